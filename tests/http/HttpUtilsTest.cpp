/*
 * Runs the HTTP services against a local web server and checks both sides of each exchange. The
 * server notes every request and sends the answer that the test has set, or a broken one.
 * Asynchronous services deliver their result as a message, which reaches the inbox when the test
 * pumps the message handler. Blocking services return it directly. The server works on threads of
 * its own, so what it shares with the test is guarded by one mutex.
 */
#include "http/HttpUtils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/Clock.h"
#include "common/Hashes.h"
#include "config/system/ConnectionCfg.h"
#include "config/system/GameCfg.h"
#include "config/system/SeparateValues.h"
#include "engine/files/FileUtils.h"
#include "http/Transfer.h"
#include "http/WebServer.h"
#include "support/Folders.h"
#include "support/LogLines.h"

namespace {

using test::eventually;
using testing::ElementsAre;
using testing::HasSubstr;

// The texts that the version check's alerts are made of. For the answer {"ret":"0"}, 31051 gives
// the title and 66102 the text with the channel filled in: "Network: channel ch".
constexpr char kTexts[] = R"(<plist><dict>
  <key>31051</key><string>Network</string> <key>31052</key><string>no answer</string>
  <key>66101</key><string>garbled %s</string> <key>66102</key><string>channel %s</string>
  <key>66103</key><string>result %s</string>
</dict></plist>)";

// Receives the messages of asynchronous requests. It holds one at a time, so a second message that
// came before next() was called would replace the first.
struct Inbox : ThreadDelegateProtocol {
  void recieveThreadMessage(ThreadMessage& message) override { mMessage = std::move(message); }

  ThreadMessage next() {
    // Messages are delivered from update(), so the wait has to call it again and again.
    EXPECT_TRUE(eventually([this] {
      ThreadMessageHander::instance().update();
      return mMessage.has_value();
    }));
    // Leaves the slot empty, so that the next call waits for a new message. If the wait ran out,
    // value() throws and the test fails here.
    return std::exchange(mMessage, std::nullopt).value();
  }

  std::optional<ThreadMessage> mMessage;
};

class HttpUtilsTest : public testing::Test {
 protected:
  void SetUp() override {
    mFiles.write("MultiLanguageCode.plist", kTexts);
    engine::FileUtils::setResourceRoot(mFiles.path());
    engine::FileUtils::setWritablePath(mFiles.path());
    // These values and those of the hooks below come back in the requests that the tests expect,
    // such as channel=ch and serverId=3.
    GameCfg::clientChannel = "ch";
    GameCfg::clientChildrenChannel = "sub";
    GameCfg::clientVersion = "1.2";
    GameCfg::clientPlatform = "pc";
    GameCfg::dovanuKey = "key";
    GameCfg::checkServerURL = mServer.url("/check/");
    GameCfg::bakCheckServerURL = mServer.url("/reserve/");
    GameCfg::serverMgrURL = mServer.url("/servers/");
    GameCfg::dovanuServerURL = mServer.url("/account");
    GameCfg::enterGameCollectURL = mServer.url("/collect");
    SeparateValues::platformNoticeURL = mServer.url("/notices/");
    SeparateValues::jumpWebsiteURL = mServer.url("/jump");
    SeparateValues::sPhoneCodeURL = mServer.url("/code");
    SeparateValues::sPhoneAwardURL = mServer.url("/bind");
    HttpUtils::setHooks({
        .currentServerId = [] { return 3; },
        .runUuid = [] { return "run"; },
        .autoUpdateVersion = [] { return 5; },
        .showQuitAlert = [this](const std::string& title, const std::string& text) { mAlert = title + ": " + text; },
    });
  }

  void TearDown() override {
    // Done while the inbox and the server still exist, as requests may be in flight when a test
    // ends.
    HttpUtils::cancelRequests();
    Clock::reset();
  }

  // Sets what the server sends from now on, with the first afterFailures requests cut short. With
  // 4, the fifth request is the first to get the whole answer.
  void answerWith(std::string answer, int afterFailures = 0) {
    const std::lock_guard lock(mMutex);
    mAnswer = std::move(answer);
    mFailures = afterFailures;
  }

  /// Waits for `count` requests and takes all that came, each as "METHOD target body".
  std::vector<std::string> requests(size_t count) {
    EXPECT_TRUE(eventually([&] {
      const std::lock_guard lock(mMutex);
      return mRequests.size() >= count;
    }));
    // The lock taken in the wait is gone by now, so it is taken again. More than count requests
    // may have come, and all are handed over, which lets a caller notice one too many.
    const std::lock_guard lock(mMutex);
    return std::exchange(mRequests, {});
  }

  // For a service that succeeds with the default answer. The request list must be empty
  // beforehand, as exactly one request is expected in it.
  void expectExchange(int type, const std::string& request) {
    const ThreadMessage message = mInbox.next();
    EXPECT_EQ(static_cast<int>(message.type), type);
    EXPECT_EQ(message.value, 0);
    EXPECT_EQ(message.text, "answer");
    EXPECT_THAT(requests(1), ElementsAre(request));
  }

  // Called on the server's threads. The request is noted before it is answered, so a test that has
  // its answer also finds the request in the list.
  void serve(const httplib::Request& request, httplib::Response& response) {
    const std::lock_guard lock(mMutex);
    mRequests.push_back(request.method + " " + request.target + (request.body.empty() ? "" : " " + request.body));
    // Compares first and then counts down. Starting from 2, two requests fail, the third sees 0
    // and is answered, and the count stays at or below zero from there on.
    if (mFailures-- <= 0) return response.set_content(mAnswer, "text/plain");
    // Announces 100 bytes, sends 9 and gives up, so the client gets the start of an answer and
    // then a broken transfer.
    response.set_content_provider(100, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
      sink.write("cut short", 9);
      return false;
    });
  }

  test::TempDir mFiles;
  test::LogLines mLog;
  Inbox mInbox;
  std::string mAlert;

  std::mutex mMutex;
  std::string mAnswer = "answer";
  int mFailures = 0;
  std::vector<std::string> mRequests;
  // Declared last, so that it is made after the members that its handler uses and destroyed before
  // them.
  test::WebServer mServer{[this](const auto& request, auto& response) { serve(request, response); }};
};

TEST_F(HttpUtilsTest, EachServiceAsksItsAddressAndAnswersWithItsType) {
  const std::string build = "?channel=ch&version=1.2&platform=pc";
  const struct {
    void (*start)(HttpUtils::Receiver*);
    int type;
    std::string request;
  } services[] = {
      {HttpUtils::asynRequestAutoUpdatePackageList, 1, "GET /check/auto.php" + build},
      {HttpUtils::asynRequestServerList, 2, "GET /servers/lfzm_serverlist.php" + build},
      {HttpUtils::asynRequestDefaulServer, 3, "GET /servers/lfzm_serverlist.php" + build},
      {HttpUtils::asynRequestPlatformNotice, 10, "GET /notices/notice_msg.php?channel=ch&serverId=3&platform=pc"},
      {HttpUtils::asynRequestJumpWebsite, 14, "GET /jump"},
      {HttpUtils::asynCheckClientVersionByOriginalUrl, 17, "GET /check/" + build + "&subChannel=sub"},
      {HttpUtils::asynCheckClientVersionByReserveUrl, 18, "GET /reserve/" + build + "&subChannel=sub"},
  };
  // Each exchange is finished before the next begins, so a message or request can't be counted for
  // the wrong service.
  for (const auto& service : services) {
    service.start(&mInbox);
    expectExchange(service.type, service.request);
  }
  HttpUtils::asynRequestServerInfo(8, 9, &mInbox);
  expectExchange(4, "GET /servers/serverinfo.php?serverId=8&viewId=9");
  HttpUtils::asynPostRequest(&mInbox, mServer.url("/pay"), "a=1");
  expectExchange(7, "POST /pay a=1");
}

TEST_F(HttpUtilsTest, AccountRequestsAreSignedAndWhatThePlayerTypedAddsNoField) {
  // Fixes the time that goes into the signature. The clock is set in seconds and the request
  // carries milliseconds, so 1700000000 becomes 1700000000000, and the signature is the MD5 of the
  // key followed by that number.
  Clock::set(1700000000);
  const std::string signature = "&time=1700000000000&sign=" + md5("key1700000000000");
  HttpUtils::asynRequestTouristsAccountAndPassWord(&mInbox);
  expectExchange(19, "POST /account do=auto_reg" + signature);
  HttpUtils::asynRequestDovAnuRegist(&mInbox, "a&do=x", "p w&");
  // The typed "&" and "=" arrive as %26 and %3D, so "a&do=x" stays one value and can't add a
  // second "do" field. The space becomes "+".
  expectExchange(7, "POST /account do=reg&uname=a%26do%3Dx&pwd=p+w%26" + signature);
  HttpUtils::asynRequestDovAnuLogin(&mInbox, "a&b", "abc");
  // The login sends the MD5 of the password "abc", whereas the registration above sends the
  // password itself in encoded form.
  expectExchange(6, "POST /account do=login&type=2&uname=a%26b&pwd=900150983cd24fb0d6963f7d28e17f72" + signature);
  HttpUtils::asynRequestphoneVerificationCode(&mInbox, 10001, "+86");
  expectExchange(21, "GET /code?game_mark=10001&phone_number=%2B86");
  HttpUtils::asynRequestphoneVerificationCode(&mInbox, 10001, false, 2, 3, "1#", "4&", "5=");
  expectExchange(22, "GET /bind?game_mark=10001&os=android&server_id=2&role_id=3&phone_number=1%23&code=4%26&qq=5%3D");
}

TEST_F(HttpUtilsTest, ARequestIsTriedFiveTimesAndNeverKeepsAPartialAnswer) {
  // Four broken answers and then a whole one make five requests, and the text holds nothing of the
  // broken ones.
  answerWith("answer", 4);
  HttpUtils::asynRequestServerList(&mInbox);
  EXPECT_EQ(mInbox.next().text, "answer");
  EXPECT_EQ(requests(5).size(), 5U);

  // Now the fifth try fails as well. The receiver still gets a message, with an error value and an
  // empty text, although part of an answer had arrived each time.
  answerWith("answer", 5);
  HttpUtils::asynRequestServerList(&mInbox);
  const ThreadMessage failure = mInbox.next();
  EXPECT_NE(failure.value, 0);
  EXPECT_EQ(failure.text, "");
  EXPECT_EQ(requests(5).size(), 5U);
  EXPECT_THAT(mLog.text(), HasSubstr("HttpUtils can't get result content, error code is:"));

  // The five failures use up the tries at the first address, so the sixth request goes to the
  // reserve address and gets the answer.
  answerWith("answer", 5);
  int code = -1;
  EXPECT_EQ(HttpUtils::requestClientVersionAndAutoUpdateInfo(&code), "answer");
  EXPECT_EQ(code, 0);
  EXPECT_THAT(requests(6).back(), HasSubstr("/reserve/"));
}

// Tries both sides of each limit: 65536 bytes pass for the version check and 65537 are refused,
// and the server list has the same edge at 1048576.
TEST_F(HttpUtilsTest, AnAnswerTooLargeForItsServiceFailsAtOnce) {
  const struct {
    std::function<void()> ask;
    std::size_t fits;
  } services[] = {
      {[this] { HttpUtils::asynRequestServerList(&mInbox); }, 1024 * 1024},
      {[this] { HttpUtils::asynCheckClientVersionByOriginalUrl(&mInbox); }, 64 * 1024},
  };
  for (const auto& [ask, fits] : services) {
    answerWith(std::string(fits, 'x'));
    ask();
    EXPECT_EQ(mInbox.next().text.size(), fits);
    answerWith(std::string(fits + 1, 'x'));
    ask();
    const ThreadMessage refusal = mInbox.next();
    EXPECT_EQ(refusal.value, Transfer::kTooLarge);
    EXPECT_EQ(refusal.text, "");
    EXPECT_EQ(requests(2).size(), 2U) << "one request each: a refusal for size is not retried";
  }
  // The blocking version check has the 64 KiB limit too, and reports the refusal through its code.
  answerWith(std::string(64 * 1024 + 1, '{'));
  int code = 0;
  EXPECT_EQ(HttpUtils::requestClientVersionAndAutoUpdateInfo(&code), "");
  EXPECT_EQ(code, Transfer::kTooLarge);
}

TEST_F(HttpUtilsTest, AReceiverMayGoAwayBeforeItsAnswer) {
  {
    // The server's handler needs this mutex to answer, so no answer can be sent before the block
    // ends.
    const std::lock_guard holdTheAnswer(mMutex);
    // The temporary inbox is destroyed at the end of this statement, while the request is still
    // waiting for its answer.
    HttpUtils::asynRequestServerList(std::make_unique<Inbox>().get());
  }
  // Waits until the server has seen that request and takes it off the list, so that the exchange
  // below finds just its own.
  requests(1);
  HttpUtils::asynRequestJumpWebsite(&mInbox);
  expectExchange(14, "GET /jump");
}

TEST_F(HttpUtilsTest, TheVersionCheckReportsEachOutcome) {
  const struct {
    std::string answer;
    bool strict;
    std::string result, event, alert;
  } cases[] = {
      {R"({"ret":"1","app":"new.apk"})", true, "new.apk", "caption=&channel=ch&collectId=1200", ""},
      {R"({"ret":2,"app":"new.apk"})", true, "", "caption=&channel=ch&collectId=1200", ""},
      {"", false, "", "caption=CURLcode%3A0&channel=ch&collectId=1201", "Network: no answer"},
      {"%n&", true, "", "caption=3+bytes&channel=ch&collectId=1202", "Network: garbled %n&"},
      {R"({"ret":"0"})", true, "", "caption=ch&channel=ch&collectId=1203", "Network: channel ch"},
      {R"({"ret":"3"})", true, "", "caption=3&channel=ch&collectId=1204", "Network: result 3"},
      {R"({"ret":"3"})", false, "", "caption=3&channel=ch&collectId=1204", ""},
  };
  GameCfg::bakCheckServerURL.clear();
  for (const auto& row : cases) {
    answerWith(row.answer);
    ClientPreloadCfg::isStrictCheckNetwork = row.strict;
    EXPECT_EQ(HttpUtils::checkClientVersion(), row.result);
    // The check sends its own request first and then reports the outcome, so the event is the last
    // of the two.
    EXPECT_EQ(requests(2).back(), "POST /collect " + row.event + "&guid=run&platform=pc&subChannel=sub&version=1.2");
    // Empties the alert as it is read, so that a row without one can't pass or fail by the row
    // before it.
    EXPECT_EQ(std::exchange(mAlert, ""), row.alert);
  }
}

TEST_F(HttpUtilsTest, BlockingServicesReadTheirAnswers) {
  // One answer holds the fields of all the services below, as the server sends the same text
  // whatever it is asked.
  answerWith(R"({"ret":"1","msg":{"content":"Welcome"},"serverList":[
      {"id":"1","n":"Old","h":"a","p":"70","ne":"0","d":"0"}, {"id":"2","n":"New","h":"b","p":"71","ne":"1","d":"1"}]})");
  GameCfg::isOpenAutoUpdater = false;
  EXPECT_FALSE(HttpUtils::isClientNeedToAutoUpdate());
  GameCfg::isOpenAutoUpdater = true;
  EXPECT_TRUE(HttpUtils::isClientNeedToAutoUpdate());
  // Two calls and one request: with the updater switched off, the first call asked nothing.
  EXPECT_THAT(requests(1), ElementsAre("GET /check/autoCheck.php?channel=ch&version=1.2&platform=pc&autover=5"));
  EXPECT_EQ(HttpUtils::getServerList().size(), 2U);
  // The second entry is chosen, the one whose "d" is "1". Its id and port come as strings and are
  // read as numbers.
  EXPECT_EQ(HttpUtils::getDefaultServer(), (Server{2, 0, "New", "b", 71, true, true}));
  EXPECT_EQ(HttpUtils::getPlatformNotice().content, "Welcome");

  // The first is not JSON at all, and the second is JSON with values of the wrong types. Both must
  // give the empty result and not an exception.
  for (const char* odd : {"<html>", R"({"ret":[],"msg":"text","serverList":[7]})"}) {
    answerWith(odd);
    EXPECT_FALSE(HttpUtils::isClientNeedToAutoUpdate());
    EXPECT_EQ(HttpUtils::getDefaultServer(), Server());
    EXPECT_EQ(HttpUtils::getPlatformNotice().content, "");
  }
  EXPECT_THAT(mLog.text(), HasSubstr("HttpUtils getDefaultServer can't parse result json:<html>"));
}

TEST(HttpUtilsDeathTest, TheProgramMayExitWithRequestsInFlight) {
  // In this style the child process runs the test program afresh, and does not carry on from a
  // copy of a process that may have threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto exitWhileWaiting = [] {
    // Bound to a port but never run, so the requests sent to it stay unanswered.
    httplib::Server neverAnswers;
    const int port = neverAnswers.bind_to_any_port("127.0.0.1");
    Inbox inbox;
    for (const char* scheme : {"http", "https"}) {
      HttpUtils::createRequestThread(fmt::format("{}://127.0.0.1:{}/", scheme, port), ThreadMessageType::ServerList,
                                     &inbox);
    }
    // If the exit hangs on a request, the alarm's signal kills the child, which then does not
    // count as an exit with code 0.
    alarm(9);  // shorter than one transfer's time-out
    // std::exit destroys statics but not the locals here, so the inbox and the server's socket
    // outlast the clean-up of the requests.
    std::exit(0);
  };
  EXPECT_EXIT(exitWhileWaiting(), testing::ExitedWithCode(0), "");
}

}  // namespace
