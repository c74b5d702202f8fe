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

TEST_F(SweepCaseDeathTest, AStepThatRunsPastItsFramesIsAHangAndNamesItself) {
  const auto stepOn = [] {
    Stage stage;
    SweepCase sweepCase(HangBounds{.frames = 40, .stalled = 60s});
    sweepCase.begin("tapping the last button");
    stage.step(41);
    giveTheWatchdogTime();
  };
  EXPECT_DEATH(stepOn(),
               "one step has run 41 frames, 1 s of the game's time\\.\nThe sweep was in case: tapping the last");
}

TEST_F(SweepCaseDeathTest, AStepWithNoFrameForItsWallClockIsAHang) {
  const auto stall = [] {
    Stage stage;
    SweepCase sweepCase(HangBounds{.frames = 1000, .stalled = 1s});
    sweepCase.begin("waiting for the server");
    stage.step(5);
    giveTheWatchdogTime();
  };
  EXPECT_DEATH(stall(),
               "no frame has begun for 1s of the wall clock\\.\nThe sweep was in case: waiting for the server");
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
