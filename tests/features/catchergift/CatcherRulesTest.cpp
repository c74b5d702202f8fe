// What the gift catcher's manager works out alone: what was caught, its points, and the awards that are owned.

#include <gmock/gmock.h>

#include "features/catchergift/CatcherGiftCopyMgr.h"

namespace {

TEST(CatcherRules, CatchesGatherByKindInTheOrderOfTheFirstCatch) {
  CatcherGiftCopyMgr catcher;
  catcher.addGiftItemStruct({2, 1});
  catcher.addGiftItemStruct({1, 1});
  catcher.addGiftItemStruct({2, 3});
  ASSERT_EQ(catcher.CaughtGifts.size(), 2u);
  EXPECT_EQ(catcher.CaughtGifts[0].effectId, 2);
  EXPECT_EQ(catcher.CaughtGifts[0].count, 4);
  EXPECT_EQ(catcher.CaughtGifts[1].effectId, 1);
}

TEST(CatcherRules, OwnedAwardsMatchBothItemAndCount) {
  CatcherGiftCopyMgr catcher;
  catcher.OwnAwards = {{101, 3, 0}, {104, 1, 0}};
  EXPECT_TRUE(catcher.getIsOwnPlayerAwards(101, 3));
  EXPECT_FALSE(catcher.getIsOwnPlayerAwards(101, 1));
  EXPECT_FALSE(catcher.getIsOwnPlayerAwards(103, 1));
}

}  // namespace
