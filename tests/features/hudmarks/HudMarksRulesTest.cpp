// The town HUD's rules that need no server: which flags of the guidances a level sets.

#include <gmock/gmock.h>

#include "config/system/NewguidanceCfg.h"
#include "features/guide/Guide.h"
#include "features/hudmarks/LevelGuidances.h"

namespace {

Newguidance row(int level, const char* type, const char* image) {
  Newguidance step;
  step.level = level;
  step.type = type;
  step.image = image;
  return step;
}

TEST(HudMarksRules, ALevelSetsTheFlagsOfTheGuidancesThatItsRowsOpen) {
  const auto kept = NewguidanceCfg::cfg;
  NewguidanceCfg::cfg = {
      {1, row(9, "guild", "guild")},
      {2, row(9, "trialActivity", "petarena")},
      {3, row(9, "trialActivity", "trialActivity")},  // the trials themselves: no guidance of their own
      {4, row(9, "twistPinkEgg", "happyAct")},
      {5, row(9, "transformBaptize", "baptize")},  // the baptism points at the equipment's icon only
      {6, row(10, "petTotem", "petTotem")},
  };
  NewguidanceCfg::cfg[7] = row(9, "daily", "daily");
  NewguidanceCfg::cfg[7].taskID = 110;  // opened by a quest, not by the level
  NewGuildMgr guides;
  NewGuildMgr::mCurrent = &guides;

  levelguidances::raiseFlags(9);

  EXPECT_TRUE(guides.mGuildGuide);
  EXPECT_TRUE(guides.mPetArenaGuide);
  EXPECT_FALSE(guides.mPetEliteGuide);
  EXPECT_TRUE(guides.mPinkEggGuide);
  EXPECT_FALSE(guides.mBaptizeGuide);
  EXPECT_FALSE(guides.mPetTotemGuide) << "a row of the next level";
  EXPECT_FALSE(guides.mDailyTaskGuide) << "a row of a quest";

  NewGuildMgr::mCurrent = nullptr;
  levelguidances::raiseFlags(9);  // without the game's guidances, nothing
  NewguidanceCfg::cfg = kept;
}

}  // namespace
