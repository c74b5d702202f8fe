// The wardrobe's outfits on the server's clock: one that runs out comes off the hero, and the fashion page says so.

#include "practice_server/features/Wardrobe.h"

#include "app/game/Game.h"
#include "common/MultiLanguageAdapter.h"
#include "features/bag/BagUI.h"
#include "features/wardrobe/WardrobeMgr.h"
#include "support/game/Journey.h"
#include "uilogic/UIMgr.h"

using namespace testing;
using test::Journey;

namespace {

constexpr int kOutfit = 3001;
constexpr int kTextHoursLeft = 66237;

// Reads the client's wardrobe, not the server's record, so it needs a hero already in town.
int worn() { return WardrobeMgr::mCurrent->getWearedFashionID(BodyPart::WholeBody); }

TEST_F(Journey, TownWardrobeTakesOffAnOutfitWhenItsTimeRunsOut) {
  // The 60 must outlast the way to the fashion page, yet run out within the 90 that the wait below
  // allows.
  addCharacter({}, [](practice::Character& character) { practice::giveOutfit(character, kOutfit, 60, true); });
  enterTown();
  EXPECT_EQ(worn(), kOutfit);

  tapHandler("onMenuItemPeopleClicked");
  waitUntil([] { return uiMgr().find<BagUI>() != nullptr; }, "the bag");
  tapHandler("onMenuItemFashionClicked");
  waitForText("Festival Garb");
  // Ruling out the overdue mark here makes its appearance later proof of a change.
  EXPECT_THAT(test::visibleImages(scene()),
              AllOf(Contains("Fashion_wearing.png"), Not(Contains("Fashion_overdue.png"))));
  EXPECT_TRUE(shows(localText(kTextHoursLeft, 1))) << "less than an hour still reads as one";

  // The fashion page stays open through the wait, so the checks after it show that it updates
  // without being reopened.
  waitUntil([] { return worn() != kOutfit; }, "the outfit to run out", 90);
  // The wait can end as soon as the wardrobe changes; one more step lets the page catch up before
  // it is read.
  stage().step();
  EXPECT_EQ(WardrobeMgr::mCurrent->getFashionByID(kOutfit).state, FashionData::kExpired);
  EXPECT_FALSE(shows(localText(kTextHoursLeft, 1)));
  EXPECT_THAT(test::visibleImages(scene()), Contains("Fashion_overdue.png"));
  EXPECT_TRUE(shows("Festival Garb")) << "an outfit that ran out stays in the list";

  enterTown();  // the server kept it, run out and taken off
  EXPECT_EQ(WardrobeMgr::mCurrent->getFashionByID(kOutfit).state, FashionData::kExpired);
  EXPECT_NE(worn(), kOutfit);
}

}  // namespace
