#include "app/game/Game.h"
#include "features/wardrobe/WardrobeMgr.h"
#include "protocol/messages/Fashion.h"
#include "support/game/Journey.h"

using test::Journey;

namespace {

TEST_F(Journey, TownWardrobeCountsAnOutfitOnItsClockUntilItExpires) {
  constexpr int kOutfit = 3001;
  enterTown();
  WardrobeMgr& wardrobe = *Game::mWardrobeMgr;
  EXPECT_EQ(wardrobe.getFashionByID(kOutfit).sortKey, FashionData().sortKey);

  Game::current()->setFashTimerCount(100);
  obj_fashion_info outfit;
  outfit.fashionId = kOutfit;
  outfit.timeLeft = 3600;
  wardrobe.notifyAddFashion(outfit);
  EXPECT_EQ(wardrobe.getFashionByID(kOutfit).expiry, 3700);

  wardrobe.notifyExpireFashion({kOutfit});
  stage().step();
  EXPECT_EQ(wardrobe.getFashionByID(kOutfit).state, FashionData::kExpired);
}

}  // namespace
