// The sweep's watchdog: a step is taken for a hang by the game's time it runs, or by a wall clock with no frame.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/Stage.h"
#include "sweep/Sweep.h"

namespace {

using namespace std::chrono_literals;
using test::HangBounds;
using test::Stage;
using test::SweepCase;

/// Long enough for the watchdog, which looks ten times a second, to see any bound that is passed.
void giveTheWatchdogTime() { std::this_thread::sleep_for(2s); }

class SweepCaseDeathTest : public testing::Test {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(SweepCaseDeathTest, AStepPastItsFramesOrWithNoFrameForItsWallClockIsAHangAndNamesItself) {
  struct Hang {
    HangBounds bounds;
    int frames;
    const char* step;
    const char* said;
  };
  const Hang hangs[] = {
      {{.frames = 40, .stalled = 60s},
       41,
       "tapping the last button",
       "one step has run 41 frames, 1 s of the game's time\\.\nThe sweep was in case: tapping the last button"},
      {{.frames = 1000, .stalled = 1s},
       5,
       "waiting for the server",
       "no frame has begun for 1s of the wall clock\\.\nThe sweep was in case: waiting for the server"},
  };
  for (const Hang& hang : hangs) {
    const auto run = [&] {
      Stage stage;
      SweepCase sweepCase(hang.bounds);
      sweepCase.begin(hang.step);
      stage.step(hang.frames);
      giveTheWatchdogTime();
    };
    EXPECT_DEATH(run(), hang.said) << hang.step;
  }
}

TEST(SweepCase, SlowFramesAndManyStepsAreNoHang) {
  Stage stage;
  SweepCase sweepCase(HangBounds{.frames = 40, .stalled = 1s});
  // Frames far apart, as on a loaded machine: the step takes three times its wall bound, and goes on.
  sweepCase.begin("a slow step");
  for (int frame = 0; frame < 6; ++frame) {
    std::this_thread::sleep_for(500ms);
    stage.step();
  }
  // Steps that together run past the frames of one.
  for (int step = 0; step < 3; ++step) {
    sweepCase.begin("a step of 30 frames");
    stage.step(30);
  }
  std::this_thread::sleep_for(300ms);  // for the watchdog to look at the last step
}

}  // namespace
