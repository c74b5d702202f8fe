// What the wake boss works out alone: when a wake and a challenge are possible, and how its countdowns read.

#include <gmock/gmock.h>

#include "features/wakeboss/WakeBossMgr.h"
#include "features/wakeboss/WakeBossUI.h"

namespace {

TEST(WakeBossRules, AWakeNeedsAnOpenActivityAndBothCountdownsRunOut) {
  struct Case {
    int open;
    float refresh;
    int bossState;
    float coolDown;
    bool canWake;
    bool canChallenge;
  };
  const Case cases[] = {
      {1, 0, 0, 0, true, false},    // all clear
      {1, -2, 0, -1, true, false},  // countdowns past zero
      {0, 0, 0, 0, false, false},   // closed
      {1, 0.5f, 0, 0, false, false}, {1, 0, 0, 0.5f, false, false},
      {1, 0, 1, 0, false, true},  // a woken boss waits to be challenged
      {2, 0, 1, 0, false, false},
  };
  for (const Case& c : cases) {
    WakeBossMgr boss;
    boss.IsOpen = c.open;
    boss.NextRefreshCd = c.refresh;
    boss.BossState = c.bossState;
    boss.WakeCd = c.coolDown;
    EXPECT_EQ(boss.isCanWakeBoss(), c.canWake) << c.open << " " << c.refresh << " " << c.bossState << " " << c.coolDown;
    EXPECT_EQ(boss.isCanChallengeWakeBoss(), c.canChallenge) << c.open << " " << c.bossState;
  }
}

TEST(WakeBossRules, CountdownsShowMinutesWithoutBound) {
  EXPECT_EQ(WakeBossUI::changeTimeForShow(9), "00:09");
  EXPECT_EQ(WakeBossUI::changeTimeForShow(70), "01:10");
  EXPECT_EQ(WakeBossUI::changeTimeForShow(600), "10:00");
  EXPECT_EQ(WakeBossUI::changeTimeForShow(4500), "75:00");
  EXPECT_EQ(WakeBossUI::changeTimeForShow(0), "00:00");
}

}  // namespace
