#include <atomic>
#include <chrono>
#include <cstdint>
#include <ostream>
#include <stop_token>
#include <thread>

#include <gtest/gtest.h>

#include "app/game/Game.h"
#include "common/Clock.h"
#include "common/Random.h"
#include "core/role/MainRole.h"
#include "hooks/Events.h"
#include "hooks/GameEvents.h"
#include "practice_server/Session.h"
#include "protocol/messages/Copy.h"
#include "support/Stage.h"
#include "support/game/Fights.h"
#include "support/game/Journey.h"
#include "uilogic/hud/battle/FightingUI.h"

namespace {

using namespace std::chrono_literals;
using test::Journey;

constexpr int kWoods = 503001;

/// Where a journey stands at its end: the frames it took, the game's clock and the next draw of chance; and the clock
/// that the server read as its answer to the copy's end left.
struct Trace {
  std::uint64_t frames = 0;
  std::int64_t clock = 0;
  int nextDraw = 0;
  std::int64_t answered = 0;
  bool operator==(const Trace&) const = default;
};

void PrintTo(const Trace& trace, std::ostream* out) {
  *out << trace.frames << " frames, clock " << trace.clock << ", next draw " << trace.nextDraw
       << ", the copy's end answered at " << trace.answered;
}

/// One journey of its own, with its own client, server and pinned clock and chance.
class Run : public Journey {
  void TestBody() override {}
};

/// How a loaded machine slows a journey.
enum class Slow {
  Nothing,
  /// The game's thread, between the request of the copy's end and the frame's round of handlers.
  Game,
  /// The server's threads: a thread of the test holds the server's lock for most of each millisecond, and the answer
  /// to the copy's end leaves 100 ms late, long after the frame that asked for it would have gone on without it.
  Server,
};

/// From the login through the first copy won and home again.
Trace playTheWoods(Slow slow) {
  std::atomic<std::int64_t> answered = 0;  // on the server's thread
  Run run;
  const auto pausing = events::subscribe<CopyWon>([slow](const CopyWon&) {
    if (slow == Slow::Game) std::this_thread::sleep_for(20ms);
  });
  std::jthread holder([&](const std::stop_token& stop) {
    while (slow == Slow::Server && !stop.stop_requested()) {
      {
        const auto held = run.server().server().lock();
        std::this_thread::sleep_for(700us);
      }
      std::this_thread::sleep_for(300us);
    }
  });
  const std::uint64_t start = test::Stage::framesBegun();
  run.enterTown();
  run.server().withSession([slow, &answered](practice::Session& session) {
    session.filterOutgoing([slow, &answered](INetPacket& message) {
      if (message.key() != ack_finishcopy::kKey) return true;
      if (slow == Slow::Server) std::this_thread::sleep_for(100ms);
      answered = Clock::nowMicros();
      return true;
    });
  });
  Game::mMainRole->walkTo({1832, 215}, 0, "run");
  run.waitForText("Whispering Woods");
  run.tapHandler("onGoLevelItemTouchUpInsideClicked", kWoods);
  run.tapText("Enter");
  run.waitUntil([] { return FightingUI::current() && Game::getState() == GameState::Playing; }, "the fight");
  test::fightUntil(run, [] { return Game::getState() == GameState::Won; });
  test::takeTheAwardHome(run, nullptr);
  run.waitForAnswers();
  return {test::Stage::framesBegun() - start, Clock::nowMicros(), Random::next(), answered};
}

}  // namespace

TEST(JourneyPace, ASlowGameOrServerLeavesTheFramesTheClockAndChanceAsTheyWere) {
  const Trace quick = playTheWoods(Slow::Nothing);
  if (testing::Test::HasFatalFailure()) return;
  EXPECT_EQ(playTheWoods(Slow::Game), quick) << "a slow game";
  EXPECT_EQ(playTheWoods(Slow::Server), quick) << "a slow server";
}
