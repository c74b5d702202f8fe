// The running game: entering a scene, watching the link, timers and error tips.

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "app/GameMgr.h"
#include "app/game/FatalAlert.h"
#include "app/game/Game.h"
#include "app/login/LoginUI.h"
#include "common/Clock.h"
#include "common/MultiLanguageAdapter.h"
#include "core/object/Scene.h"
#include "core/role/MainRole.h"
#include "engine/scene/Scheduler.h"
#include "platform/desktop/Alert.h"
#include "protocol/messages/Copy.h"
#include "protocol/messages/Link.h"
#include "protocol/messages/Scene.h"
#include "support/Await.h"
#include "support/Stage.h"
#include "support/game/Journey.h"
#include "tcp/NetProxy.h"
#include "tcp/Probe.h"
#include "tcp/Registry.h"
#include "tcp/Tcp.h"

using test::Journey;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

constexpr int kTown = 501101;

/// Each one handled brings the next, as a link that floods does: messages always wait at the end of a frame.
void hander_flood(const test::Probe&) { Tcp::pushPacket2SafeQueue(std::make_unique<test::Probe>()); }

/// A numbered message, under another kind that the game does not use; its handler notes the number.
struct Numbered : test::Probe {
  static constexpr int kId = 2;
  explicit Numbered(std::string number = "") : Probe(std::move(number)) { id = kId; }
};

std::vector<std::string> sNumbers;

void hander_numbered(Numbered& message) { sNumbers.push_back(std::move(message.text)); }

const PacketHandlers<hander_flood, hander_numbered> handlers;

/// Ends the process, as a failure, once no frame has begun for a minute of the wall clock: a wait of the harness on
/// another thread that can never end would otherwise hold the test until ctest's limit. No honest frame, nor the wait
/// before it, takes that long.
class StallGuard {
 public:
  explicit StallGuard(const char* what) : mWhat(what), mWatch([this] { watch(); }) {}
  ~StallGuard() {
    {
      const std::lock_guard lock(mMutex);
      mEnding = true;
    }
    mWake.notify_one();
    mWatch.join();
  }

 private:
  void watch() {
    constexpr auto kStalled = std::chrono::minutes(1);
    std::unique_lock lock(mMutex);
    std::uint64_t seen = test::Stage::framesBegun();
    while (!mWake.wait_for(lock, kStalled, [this] { return mEnding; })) {
      const std::uint64_t frames = test::Stage::framesBegun();
      if (frames != seen) {
        seen = frames;
        continue;
      }
      std::fprintf(stderr, "No frame has begun for a minute while %s: taken for a hang\n", mWhat);
      std::abort();
    }
  }

  const char* mWhat;
  std::mutex mMutex;
  std::condition_variable mWake;
  bool mEnding = false;
  std::thread mWatch;
};

/// Any request will do to have the link checked.
void sendARequest() {
  req_enter_scene request;
  request.sceneId = kTown;
  Tcp::send(request);
}

TEST_F(Journey, ControllerBuildsASceneBehindTheLoadingScreenWhileMessagesWait) {
  enterTown();
  const std::size_t entries = server().received<req_enter_scene>().size();
  Game::current()->enterScene(kTown, {900, 100});
  stage().step(2);
  Game::current()->enterScene(kTown, {1200, 100});  // overtakes the first
  server().push(ack_linkStateCheck());
  stage().step(4);
  EXPECT_TRUE(GameMgr::mIsLoading);
  EXPECT_TRUE(Tcp::hasPendingPackets());

  waitForTown();
  waitForAnswers();
  EXPECT_EQ(Game::getState(), GameState::Playing);
  EXPECT_EQ(Game::mMainRole->getPosition(), engine::Point(1200, 100));
  EXPECT_FLOAT_EQ(Game::mView.x, 568 - 1200);
  EXPECT_THAT(Game::mMainRole->getScene()->getObjsByType(ObjType::Npc), SizeIs(3));
  EXPECT_THAT(server().received<req_enter_scene>(), SizeIs(entries + 1));
}

TEST_F(Journey, ControllerChecksTheLinkOnlyAfterRequests) {
  enterTown();
  stage().run(11);
  ASSERT_THAT(server().received<req_linkStateCheck>(), SizeIs(1));

  stage().run(25);
  EXPECT_THAT(server().received<req_linkStateCheck>(), SizeIs(1)) << "a heartbeat is no request";
  const std::vector<req_client_heart_beat> beats = server().received<req_client_heart_beat>();
  ASSERT_THAT(beats, SizeIs(7));
  EXPECT_NEAR(beats.back().serverTime, Clock::now(), 6);
  EXPECT_EQ(desktop::Alert::front(), nullptr);
}

TEST_F(Journey, ControllerNoticesADeadLinkHoweverBusyThePlayerIs) {
  enterTown();
  server().intercept<req_linkStateCheck>([](practice::Session&, const req_linkStateCheck&) {});
  int seconds = 0;
  for (; seconds < 40 && !desktop::Alert::front(); ++seconds) {
    sendARequest();
    stage().run(1);
  }
  EXPECT_NEAR(seconds, 10 + 15, 3) << "the first check, and the wait for its answer";
  EXPECT_EQ(answerAlert(), localText(kTextLinkLost));
  waitUntil([] { return LoginUI::current() && !Game::current(); }, "the login screen");
}

TEST_F(Journey, ControllerNoticesADeadLinkThatFloods) {
  enterTown();
  server().intercept<req_linkStateCheck>([](practice::Session&, const req_linkStateCheck&) {});
  Tcp::pushPacket2SafeQueue(std::make_unique<test::Probe>());
  int seconds = 0;
  for (; seconds < 40 && !desktop::Alert::front(); ++seconds) {
    sendARequest();
    stage().run(1);
  }
  EXPECT_NEAR(seconds, 10 + 15, 3);
  EXPECT_EQ(answerAlert(), localText(kTextLinkLost));
}

TEST_F(Journey, ControllerWorksOffAFloodThatFillsTheQueueAndLosesNoMessage) {
  enterTown();
  sNumbers.clear();
  const StallGuard guard("the game works off a flood");
  // All of it between two frames: the receive thread stops at a full queue, and the rest waits at the server.
  constexpr int kFlood = Tcp::kMostWaiting + 2000;
  {
    const auto held = server().server().lock();
    for (int each = 0; each < kFlood; ++each) server().push(Numbered(std::to_string(each)));
  }
  ASSERT_TRUE(test::eventually([] { return Tcp::mQueue.size() >= Tcp::kMostWaiting; }));

  waitForAnswers();
  ASSERT_THAT(sNumbers, SizeIs(kFlood));
  for (int each = 0; each < kFlood; ++each) ASSERT_EQ(sNumbers[each], std::to_string(each)) << "in the order sent";
  EXPECT_TRUE(Tcp::mNetProxy.isReceiving());
  EXPECT_EQ(desktop::Alert::front(), nullptr) << "the link stays sound";

  // The receive thread reads again as soon as there is room: what follows comes at once.
  sNumbers.clear();
  server().push(Numbered("after"));
  waitForAnswers();
  EXPECT_THAT(sNumbers, ElementsAre("after"));
}

TEST_F(Journey, ControllerNoticesThatTheServersClockIsSilent) {
  overrideValue("anti_cheat.ini", "timing", "sync_client_second", "4");  // and 3 more; the server takes 30
  enterTown();
  syn_server_time notice;
  notice.serverTime = static_cast<int>(Clock::now());
  for (int repeat = 0; repeat < 2; ++repeat) {
    server().push(notice);
    stage().run(7);
    ASSERT_EQ(desktop::Alert::front(), nullptr);
  }
  stage().run(1.5f);
  ASSERT_NE(desktop::Alert::front(), nullptr);
  EXPECT_EQ(answerAlert(), localText(kTextLinkLost));
}

TEST_F(Journey, ControllerTimesSlowMotionAndTheWorldChat) {
  enterTown();
  Game& game = *Game::current();
  const engine::Scheduler& scheduler = stage().director().getScheduler();
  game.slowDown(3, 0.15f);
  stage().run(2.9f);
  EXPECT_EQ(scheduler.getTimeScale(), 0.15f);
  stage().run(0.2f);
  EXPECT_EQ(scheduler.getTimeScale(), 1);

  EXPECT_TRUE(game.roleCanSendWorldMessage());
  game.startWaitingSchedule();  // 5 seconds, of which the first is counted at once
  stage().run(3.9f);
  EXPECT_FALSE(game.roleCanSendWorldMessage());
  stage().run(0.2f);
  EXPECT_TRUE(game.roleCanSendWorldMessage());
}

TEST_F(Journey, ControllerExplainsTheErrorsThatItKnows) {
  enterTown();
  const std::vector<std::string> before = texts();
  Game::showError(0);
  stage().step(2);
  EXPECT_EQ(texts(), before);

  Game::showError(17);
  waitForText("Your bag is too full");
  for (int code = 1; code < 700; ++code) Game::showError(code);  // a text that is missing would be a fault
}

}  // namespace
