// What single channels, the manager and the natives do beyond the common flow.

#include "ChannelFixture.h"
#include "common/Settings.h"
#include "config/system/GameCfg.h"
#include "config/system/RegionalCfg.h"
#include "engine/text/Label.h"
#include "http/WebServer.h"
#include "platform/AndroidPlatformMgr.h"
#include "platform/PlatformConfig.h"
#include "platform/channels/SdkUtil.h"
#include "protocol/messages/ChannelLogin.h"
#include "support/Await.h"
#include "support/Stage.h"

namespace {

using Channels = test::ChannelFixture;
using engine::Point;
using testing::HasSubstr;

// Each pass logs in, registers and logs out before it takes the trace, so one line covers both
// requests and their order ahead of the leave. The hex strings are what the two passwords become
// on the way out; the plain text must not appear there.
TEST_F(Channels, AnUnknownTagUsesOwnAccountsAndSendsOnlyADigest) {
  EXPECT_EQ(PlatformConfig::getPlatformTag(" an fan "), 99);
  for (const char* tag : {"raw", "", "Anfan"}) {
    start(tag);
    EXPECT_TRUE(manager.isUsePlatformLogin());
    manager.loginDovAnu(nullptr, "ann", "abc");
    manager.reqRegisterDovAnu(nullptr, "bo", "");
    manager.logout();
    EXPECT_EQ(game.take(), "0/3[ann,900150983cd24fb0d6963f7d28e17f72] 0/1[bo,d41d8cd98f00b204e9800998ecf8427e] leave");
  }
  // A login holds its password apart until it is kept. "bo" registers with an empty password after
  // the last login, yet "abc" is what gets kept, so a registration does not replace what the login
  // holds.
  EXPECT_EQ(Settings::getPassword(), "") << "kept only once the server lets the player in";
  Settings::keepHeldAccountAndPassword();
  EXPECT_EQ(Settings::getPassword(), "abc");
}

// Follows one channel from login through payment to logout. The three configuration values are set
// before the start and come back in the requests: 55 in the order, the other two in the login.
TEST_F(Channels, TheMakersLibraryServesTheCommonChannel) {
  AndroidPlatformCfg::mClientChannel = "shop";
  AndroidPlatformCfg::mChannelId = 55;
  AndroidPlatformCfg::mPackageName = "a.b";
  start("common", "org/vdovanu/zorq/sdk/lib/SDKReceive");
  manager.platformAccountLogin();
  manager.loginDovAnuSuccessCallback("to\"ken");
  // The token contains a quote, so it has to arrive escaped, or the JSON text around it would end
  // too early.
  EXPECT_EQ(game.take(), R"(getSDKReceiveObj.login 0/250[channel_shop,{"session":"to\"ken"},android,a.b,shop])");

  ack_login_sdk_channel answer;
  answer.loginBackInfo = "back";
  // The answer goes in as a copy because it is sent again below with an error code; only its last
  // use moves it.
  EXPECT_EQ(receive(ack_login_sdk_channel(answer)), "closeLogin 1/11[] setLoginBackInfo('back')");
  answer.errorCode = 4;
  EXPECT_EQ(receive(std::move(answer)), "box(提示) buttons+");
  // The trace shows no more than the title of a box, so the message with the code 4 in it is read
  // from lastBox.
  EXPECT_EQ(javaSide->lastBox, "登录出错,ErrCode=4");

  manager.pay(6.9f);
  // The amount goes out as a whole number: 6.9 loses its fraction and becomes 6. With the answer 2
  // a box opens and Java is not asked to pay.
  EXPECT_EQ(answerOrder(2), "18/21[55,6] box(Tips)");
  EXPECT_EQ(answerOrder(0, "A1"), "getSDKReceiveObj.pay(650,0)");
  manager.logout();
  EXPECT_EQ(game.take(), "leave getSDKReceiveObj.logout");
}

TEST_F(Channels, QiHooPaysAfterASecondRoundTrip) {
  start("360", "sdk/qihoo/QiHooGameSdk");
  ack_recharge_360 answer;
  answer.accessToken = "T";
  answer.notifyUrl = "U";
  // The recharge answer has nothing to pay for until an order has been answered, so it is ignored.
  // The same answer after answerOrder(0) leads to the payment.
  EXPECT_EQ(receive(ack_recharge_360(answer)), "") << "without an order";
  answerOrder(0);
  EXPECT_EQ(receive(ack_recharge_360(answer)),
            "pay(true,sdk/qihoo/common/QihooPayInfo{accessToken=T;appExt1=81x;appExt2=efg;appName=岚锋之冕;appOrderId=;"
            "appUserId=1;appUserName=Ann;exchangeRate=10;moneyAmount=0;notifyUri=U;productId=1;productName=金钻;})");
  answer.errorCode = 1;
  EXPECT_EQ(receive(std::move(answer)), "");
}

TEST_F(Channels, TwoChannelsPickAVariantAtEachLogin) {
  start("cw", "cw/CwInterface");
  // The trace cuts one final comma, so the comma left after "t" stands for a fifth field that is
  // empty.
  EXPECT_EQ(loginResult({{"isDX", "0"}, {"openId", "o"}, {"IP", "i"}, {"port", "p"}, {"timestamp", "t"}}),
            "connect buttons+ 0/192[o,i,p,t,]");
  EXPECT_EQ(receive(ack_login_cw2()), "closeLogin 1/11[]");
  EXPECT_FALSE(manager.isFixedPay());
  manager.logout();
  // The trace was not taken after logout(), so it opens with the leave. The pay view gets the
  // server's id 7, the role's id 42 and the order's id.
  EXPECT_EQ(answerOrder(0), "leave CWLogout CWShowPayView(7,42,'81x')");
  game.inLoginScene = false;
  // Without "isDX" in the result and away from the login scene, the game connects but sends no
  // login, and the answer that follows has no effect.
  EXPECT_EQ(loginResult({}) + receive(ack_login_cw2()), "connect");

  GameCfg::clientChannel = "duoku";
  start("duoku", "sdk/duoku/DuokuGameSdk");
  EXPECT_EQ(loginResult({{"session_id", "s"}, {"user_id", "u"}}), "0/56[s,u]");
  manager.pay(6);
  // The same refusal, 2, that opens a box on the common channel is handed to this channel's own
  // Java dialog.
  EXPECT_EQ(answerOrder(2), "18/21[17,6] payReqOrderStatusDialog('次数频繁')");
}

TEST_F(Channels, SomeLoginsTakeADetour) {
  start("baiduyun", "sdk/baiduyun/BaiduGameSdk");
  ack_login_baiduyun_sign sign;
  sign.firstArgument = "a";
  sign.secondArgument = "b";
  // The server's signature answer does not finish the login; its two arguments go back to Java,
  // which is asked to log in with them.
  EXPECT_EQ(receive(std::move(sign)), "login('a','b')");

  start("coolpad", "sdk/coolpad/CoolpadGameSdk");
  EXPECT_EQ(loginResult({{"authCode", "c"}}), "connect 0/264[c]");
  ack_login_coolpad2 coolpad;
  coolpad.authToken = "t";
  coolpad.openId = "o";
  EXPECT_EQ(receive(std::move(coolpad)), "closeLogin 1/11[] getLoginfo('true','o','t')");

  start("dcgame");
  // An open connection leads to the old server, so it must be closed before the game connects to
  // the address in the login result.
  game.connected = true;
  EXPECT_EQ(loginResult({{"ip", "there"}, {"port", "8001"}, {"uid", "u"}}), "close connect 0/166[u,,]");
  // The result replaces the host and the port, while the id and the name of the chosen server
  // stay.
  EXPECT_EQ(game.currentServer, (Server{.id = 7, .name = "Oak", .host = "there", .port = 8001}));

  start("oppo");
  EXPECT_EQ(loginResult({{"success", "true"}}), "buttons+ box(错误)");
  start("ouwan");
  EXPECT_EQ(loginResult({{"type", "2"}}), "0/70[,,]");
  start("uc", "sdk/uc/UCPlugin");
  EXPECT_EQ(loginResult({{"sid", "s"}}), "buttons+ connect showUserCenter") << "the player has not asked to log in";
  manager.platformLogoutCallback();
  // The role switch is not forgotten here, so the trace keeps "close back" and is not shortened to
  // "leave".
  EXPECT_EQ(game.take(), "close back");

  start("moqi", "sdk/moqi/MoqiSdk");
  // Java now answers true to every call but a message box, so isLogin reports a player who is
  // logged in already and reLogin follows.
  javaSide->result = true;
  manager.login("", "");
  EXPECT_EQ(game.take(), "isLogin reLogin");
}

// The role is gone by the time the report goes out, so its id 42 must have been noted when the
// character was created. The second finishMainUI() adds nothing, as the first used up the report.
TEST_F(Channels, ANewCharacterIsReportedOnceAtTheNextLoginScreen) {
  start("dovanusdk", "dovanusdk/DovanuGameSdk");
  manager.gameAckCreateRoleCallback();
  game.mainRole.reset();
  manager.finishMainUI();
  manager.finishMainUI();
  EXPECT_EQ(game.take(), "submitAdInfo('','7','42')");
}

TEST_F(Channels, NamedValuesGoOutInOrderAndUnknownOnesAreSkipped) {
  start("pptv", "sdk/pptv/SdkGameInfo");
  SdkUtil("pptv").sendGameInfo(
      {{"roleLevel", "x"}, {"orderId", "9"}, {"extraInfo", "auto"}, {"isBackToSelectServer", "1"}, {"", "?"}});
  // The setters run in the alphabetical order of their names, not in the order given. Some given
  // values are replaced: the level "x" by the role's level 5, and the extra info "auto" by the
  // order's id.
  EXPECT_EQ(game.take(), "setExtraInfo_('9') setOrderId_('9') setRoleLevel_('5')");
}

TEST_F(Channels, LogosAndButtonsArePlaced) {
  test::Stage stage({1000, 600});
  // On this stage {500, 300} is the middle, and {} in the table means that the logo stays where it
  // was. The height of 600 over a logo of 100 gives the vertical scale of 6.
  const std::pair<const char*, Point> places[] = {
      {"anfan", {}}, {"anzhi", {500, 300}}, {"coolpad", {500, 60}}, {"shuyou", {500, 300}}};
  for (const auto& [tag, place] : places) {
    start(tag);
    auto* logo = stage.add<engine::Sprite>();
    logo->setContentSize({100, 100});
    manager.setPlatformLogo(*logo, 1000, 600);
    EXPECT_EQ(logo->getPosition(), place) << tag;
    // One side has to be a std::string, since comparing two char pointers would compare addresses
    // and not text.
    EXPECT_EQ(logo->getScaleY(), tag == std::string("shuyou") ? 6 : 1) << tag;
  }

  auto* panel = stage.add<engine::Node>();
  panel->setTag(1100);
  auto* group = engine::make<engine::Node>();
  panel->addChild(group, 0, 2000);
  // Odd tags stand at 100 and even ones at 300. Only 2002 and 2012 remain afterwards: the first
  // takes the custom name, and the second moves to 200, halfway between the two places.
  for (const int tag : {2001, 2002, 2011, 2012}) {
    group->addChild(engine::make<engine::Label>(), 0, tag);
    group->getChildByTag(tag)->setPosition(tag % 2 == 1 ? 100 : 300, 0);
  }
  AndroidPlatformCfg::mCustomBtn2Name = "Forum";
  AndroidPlatformMgr::setPlatformBtnVisuable(&stage.scene());
  ASSERT_EQ(group->getChildCount(), 2);
  EXPECT_EQ(group->getChildByTag<engine::Label>(2002)->getString(), "Forum");
  EXPECT_EQ(group->getChildByTag(2012)->getPositionX(), 200);
}

// Writes the calls to a Google adapter into the game's trace, so that they can be compared in
// order with requests and Java calls. It keeps a reference to the game, which must outlive it.
struct GoogleAdapter : AndroidPlatFormInterface {
  explicit GoogleAdapter(test::TracedGame& traced) : game(traced) {}
  void reqGameServerOrderCallback(int, const std::string& id, float) override { game.note("google:" + id); }
  void googleVerifyPurchaseData() override { game.note("again"); }
  void googleRemovePurchaseData(const std::string& id) override { game.note("remove:" + id); }
  void setGameServerTimes(int count) override { attempts = count; }
  int getGameServerTimes() override { return attempts; }

  test::TracedGame& game;
  int attempts = 0;
};

// The first answer uses up the direction although no adapter is there to take it, which is why it
// is set again. After the second answer an order goes to Java's pay once more, with 3 as the pay
// index and 30 as the amount.
TEST_F(Channels, ThePayDirectionHoldsForOneAnswer) {
  start("pada", "sdk/pada/PadaGameSdk");
  manager.setPayDirection(PayDirection::Google);
  EXPECT_EQ(answerOrder(0), "");
  manager.setAndroidGooglePlatFormInterface(std::make_unique<GoogleAdapter>(game));
  manager.setPayDirection(PayDirection::Google);
  EXPECT_EQ(answerOrder(0), "google:81x");
  manager.setPayIndex(3);
  manager.pay(30);
  EXPECT_EQ(answerOrder(0), "18/21[3,30] pay(650,'81x')");
}

TEST_F(Channels, AGooglePurchaseIsForgottenOnlyOnceItIsVerified) {
  std::string reply;
  std::string posted;
  // The web server runs its handler on a thread of its own, so reply and posted are touched only
  // under this lock. All three are declared before the server and so outlive it.
  std::mutex mutex;
  const test::WebServer service([&](const httplib::Request& request, httplib::Response& response) {
    const std::lock_guard lock(mutex);
    posted = request.body;
    response.body = reply;
  });
  auto owned = std::make_unique<GoogleAdapter>(game);
  // The manager takes ownership below; this reference is kept to read and set the attempts
  // afterwards.
  GoogleAdapter& adapter = *owned;
  manager.setAndroidPlatFormInterface(std::move(owned));
  // Runs the waiting messages on the test's thread before each look at the condition. The comma
  // operator discards what update() gives and returns the condition.
  const auto deliverUntil = [](auto condition) {
    return test::eventually([&] { return ThreadMessageHander::instance().update(), condition(); });
  };

  GameCfg::clientChannel = "play";
  AndroidFantiCfg::googlePayURL = service.url("/verify");
  // Only an explicit error code of 0 removes the purchase. Another code, a missing one or a reply
  // that is not JSON leaves it in place.
  const std::pair<const char*, const char*> outcomes[] = {{R"({"errorcode":0,"desc":"p1"})", " remove:p1"},
                                                          {R"({"errorcode":5,"desc":"p1"})", ""},
                                                          {R"({"desc":"p1"})", ""},
                                                          {"<html>", ""}};
  for (const auto& [text, effect] : outcomes) {
    std::unique_lock lock(mutex);
    reply = text;
    // The handler needs the same mutex, so holding it while waiting for the answer would block the
    // reply.
    lock.unlock();
    natives::sendGooglePayResultToServer("sig", "a&b");
    ASSERT_TRUE(deliverUntil([&] { return adapter.attempts == 0; }));
    EXPECT_EQ(game.take(), std::string("18/25[sig,a&b,play] 18/27[sig,a&b]") + effect);
    lock.lock();
    // The ampersand in the data must be sent as %26, or the form would be split there into another
    // field.
    EXPECT_EQ(posted, "data=a%26b&sign=sig&package_name=play");
  }

  adapter.attempts = 2;
  // Nothing is expected to listen on this port, so the post fails, and with attempts set to 2 the
  // verification is started again.
  manager.sendGooglePayResultToServer("http://127.0.0.1:1/", "");
  EXPECT_TRUE(deliverUntil([&] { return game.take() == "again"; }));
}

TEST_F(Channels, NativesDescribeTheCharacterAndMoveTheServer) {
  game.mainRole = {.job = 3, .sex = 1, .vipLevel = 2, .friends = {{{.roleId = 8, .intimacy = 9}}}};
  // The call only serves to have the Java side write out the object's constructor arguments as
  // text.
  java::call("", "new", natives::roleExtraDataObj());
  EXPECT_THAT(game.take(), HasSubstr("(3,'龙骑士','女',0,2,0,'',0,'没有公会','"
                                     R"([{"intimacy":9,"nexusid":1,"nexusname":)"));
  game.mainRole.reset();
  EXPECT_EQ(natives::exceptionInfo().fields.at("roleLvl"), "no_get_roleLvl");

  game.connected = true;
  // The id is read from the leading digits, so "12th" gives 12, and "2" counts as new. Unlike the
  // login result above, this replaces the whole server: the name "Oak" is gone.
  natives::setServerInfo({{"id", "12th"}, {"ip", "there"}, {"new", "2"}});
  natives::sendGooglePay("a", "b");
  EXPECT_EQ(game.take(), "close connect 18/31[b,a]");
  EXPECT_EQ(game.currentServer, (Server{.id = 12, .host = "there", .isNew = true}));
}

}  // namespace
