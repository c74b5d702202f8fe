// A screen's refusal, told at the tap of one of its own buttons as a player makes it: it stands off the screen's words,
// buttons and icons where the screen has room for it off them all, at both sizes of the window.

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "app/game/Game.h"
#include "common/Clock.h"
#include "core/item/BackBag.h"
#include "core/role/MainRole.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "features/bag/BagItemsUI.h"
#include "features/bag/BagUI.h"
#include "features/copy/LevelChooseDialog.h"
#include "features/dailyactivity/OrdinaryActivityUI.h"
#include "features/welfare/LoginAwardUI.h"
#include "graph/Graph.h"
#include "practice_server/Session.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/game/Hours.h"
#include "support/game/Journey.h"
#include "support/game/TipRoom.h"
#include "support/game/Town.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/WritingTips.h"

using namespace testing;
using test::Journey;

namespace {

constexpr int kWoods = 503001;

struct Refused {
  const char* name;
  int level;
  std::function<void(practice::Character&)> stock;
  /// From the town to the screen, by taps; gives the screen.
  std::function<engine::Node*(Journey&)> open;
  /// The tap that the screen refuses.
  std::function<void(Journey&)> tap;
  std::string why;
  /// What the refusal keeps off where the screen has room off it all.
  test::Kept kept = test::Kept::Everything;
  /// What else holds of the refusal's plate.
  std::function<void(engine::Node& screen, const engine::Rect& plate)> stands = nullptr;
  /// The server's time of the journey, where it is not the journey's own.
  std::time_t at = 0;
};

/// The Login page's cards fill its panel: a grey day's refusal, and what a day gave, stand off every day's heading,
/// award and button, the tapped day's own among them.
void offEveryDaysCard(engine::Node& screen, const engine::Rect& plate) {
  for (int day = 1; day <= 8; ++day) {
    engine::Node* slot = test::findByTags(screen, {1200, 1200 + 10 * day});
    ASSERT_NE(slot, nullptr) << "day " << day;
    EXPECT_THAT(test::whatThePlateCovers(*slot, plate, test::Kept::Everything), IsEmpty())
        << "the tip at " << PrintToString(plate) << " over the card of day " << day;
  }
}

/// The gift code's refusal stands under Redeem, centred on it, as far from the panel's border on either side.
void centredUnderRedeem(engine::Node& screen, const engine::Rect& plate) {
  const engine::Node* redeem = test::findByTags(screen, {1600, 1631, 1630});
  ASSERT_NE(redeem, nullptr);
  const engine::Rect button = redeem->getWorldBoundingBox();
  EXPECT_NEAR(plate.center().x, button.center().x, 1)
      << "the refusal at " << PrintToString(plate) << " aside of Redeem at " << PrintToString(button);
  EXPECT_LE(plate.maxY(), button.minY()) << "the refusal at " << PrintToString(plate) << " over Redeem";
}

void PrintTo(const Refused& refused, std::ostream* out) { *out << refused.name; }

engine::Node* theAwards(Journey& journey) {
  press(journey, "onMenuItemAwardClicked");
  journey.waitUntil([] { return uiMgr().find<LoginAwardUI>() != nullptr; }, "the award centre");
  journey.waitForAnswers();
  journey.stage().run(0.5f);
  return uiMgr().find<LoginAwardUI>();
}

engine::Node* theCopies(Journey& journey) {
  Game::mMainRole->walkTo({1832, 215}, 0, "run");
  journey.waitUntil([] { return uiMgr().find<LevelChooseDialog>() != nullptr; }, "the copies behind the gate");
  journey.waitForAnswers();
  journey.stage().run(0.5f);
  return uiMgr().find<LevelChooseDialog>();
}

int gridOf(int itemId) {
  const BackBag& bag = *Game::mMainRole->mBackBag;
  for (int index = 0; index < bag.getCapacity(); ++index) {
    if (bag.getItem(index).itemId == itemId) return index;
  }
  return -1;
}

constexpr int kEmberBlade = 1021;

engine::Node* theBagWithTheBlade(Journey& journey) {
  test::handIn(journey, {"[Main] The Ogre Chief (Complete)", "Emberfall is safe."});
  journey.waitUntil([] { return gridOf(kEmberBlade) >= 0; }, "the quest's blade in the bag");
  journey.tapHandler("onMenuItemPeopleClicked");
  journey.waitUntil([] { return uiMgr().find<BagUI>() != nullptr; }, "the bag");
  journey.waitForAnswers();
  journey.stage().run(0.5f);
  return uiMgr().find<BagUI>();
}

/// A refusal leaves the page dots in view, which say what page of copies shows.
void offThePageDots(engine::Node& screen, const engine::Rect& plate) {
  int dots = 0;
  for (engine::Node* node : test::allNodes(screen)) {
    const auto* dot = dynamic_cast<const engine::Sprite*>(node);
    if (!dot || !test::isOnScreen(*dot) ||
        (dot->getImageName() != "Page-Selected.png" && dot->getImageName() != "Page-Unselected.png"))
      continue;
    ++dots;
    EXPECT_FALSE(plate.intersects(dot->getWorldBoundingBox()))
        << "the refusal at " << PrintToString(plate) << " over the page dot at "
        << PrintToString(dot->getWorldBoundingBox());
  }
  EXPECT_GT(dots, 0) << "the page dots";
}

/// A refusal in the hero's gear leaves the hero and his equipment's slots in view, where the bag has room for it.
void offTheHeroAndHisSlots(engine::Node& screen, const engine::Rect& plate) {
  const auto* hero = test::findByType<Graph>(screen);
  ASSERT_NE(hero, nullptr) << "the hero in his gear";
  EXPECT_FALSE(plate.intersects(hero->getFigureArea()))
      << "the refusal at " << PrintToString(plate) << " over the hero at " << PrintToString(hero->getFigureArea());
  const engine::Rect grid = test::picturesBox(uiMgr().find<BagUI>()->grid());
  EXPECT_GE(plate.minX(), grid.minX()) << "the refusal at " << PrintToString(plate) << " off the bag at "
                                       << PrintToString(grid) << ", over the hero's side";
}

/// The trials, with the mystical copies' chosen.
engine::Node* theMysticalTrial(Journey& journey) {
  constexpr int kMysticalTrial = 1;
  const auto trials = [] { return uiMgr().find<OrdinaryActivityUI>(); };
  press(journey, "OnMenuItemEquipPetclicked");
  journey.waitUntil([&] { return trials() && trials()->selectedActivity() != OrdinaryActivityUI::kNoActivity; },
                    "the trials' grid");
  const auto cell = [&] { return test::findByHandler(*trials(), "onDescAwardTouchUpInsideClicked", kMysticalTrial); };
  for (int page = 1; page < trials()->pageCount() && !test::isOnScreen(*cell()); ++page) {
    press(journey, "onMenuItemRightClicked");
  }
  press(journey, "onDescAwardTouchUpInsideClicked", kMysticalTrial);
  journey.stage().run(0.5f);
  return trials();
}

const Refused kRefused[] = {
    {"GiftCodeWithNoCode", 5, nullptr, theAwards,
     [](Journey& journey) {
       press(journey, "onMenuItemInvitationCodeUiClicked");
       journey.stage().run(0.5f);
       journey.tapHandler("onMenuItemInvitationCodeClicked");
     },
     "Type a gift code first.", test::Kept::Everything, centredUnderRedeem},
    {"LoginDaySix", 5, nullptr, theAwards,
     [](Journey& journey) { journey.tapHandler("onMenuItemRewardClicked", 1262); },
     "Log in on more days to reach this award.", test::Kept::Everything, offEveryDaysCard},
    {"LoginDayThree", 5, nullptr, theAwards,
     [](Journey& journey) { journey.tapHandler("onMenuItemRewardClicked", 1232); },
     "Log in on more days to reach this award.", test::Kept::Everything, offEveryDaysCard},
    {"LockedCopy", 1, nullptr, theCopies,
     [](Journey& journey) { journey.tapHandler("onLockedLevelItemClicked", kWoods + 1); },
     "This copy opens at level 2.", test::Kept::Everything, offThePageDots},
    {"PieceAboveTheLevel", 3,
     [](practice::Character& character) {
       for (const int quest : {101, 102}) character.saved["quests"]["finished"].append(quest);
       character.saved["quests"]["doing"]["103"].append(1);  // the Ogre Chief is down
     },
     theBagWithTheBlade,
     [](Journey& journey) {
       test::tapTags(journey.stage(), uiMgr().find<BagUI>()->grid(), {BagItemsUI::kButtonTag + gridOf(kEmberBlade)});
       journey.waitForAnswers();
       journey.stage().run(0.3f);
       journey.tapHandler("onMenuItemRaiseClicked");
     },
     "Your level is too low for this piece.", test::Kept::Everything, offTheHeroAndHisSlots},
    {"MysticalCopiesOnTheirDayOff", 25, nullptr, theMysticalTrial,
     [](Journey& journey) { press(journey, "onMenuItemGoToActivityClicked"); },
     "Not open now. Hours: Monday, Wednesday, Friday", test::Kept::WordsAndButtons, nullptr,
     test::inTheFirstWeekAt(test::Weekday::Tuesday, 12, 0)},
};

class ScreenRefusals : public Journey, public WithParamInterface<std::tuple<Refused, engine::Size>> {};

TEST_P(ScreenRefusals, StandOffTheScreensWordsButtonsAndIcons) {
  const Refused& refused = std::get<0>(GetParam());
  setWindowSize(std::get<1>(GetParam()));
  if (refused.at != 0) Clock::set(refused.at);
  addCharacter({.level = refused.level}, [&](practice::Character& character) {
    if (refused.stock) refused.stock(character);
  });
  enterTown();
  engine::Node* screen = refused.open(*this);
  ASSERT_NE(screen, nullptr);
  refused.tap(*this);
  waitForText(refused.why);
  stage().run(0.2f);
  stage().savePng(fmt::format("refusals/{}-{}.png", refused.name, engine::winSize().width));
  test::expectTheStandingTipLeavesTheScreen(*screen, refused.why, refused.kept);
  if (refused.stands) {
    const std::optional<engine::Rect> plate = uiMgr().getWritingTips()->failPlate();
    ASSERT_TRUE(plate);
    refused.stands(*screen, *plate);
  }
}

INSTANTIATE_TEST_SUITE_P(Journey, ScreenRefusals,
                         Combine(ValuesIn(kRefused), Values(engine::Size{1136, 640}, engine::Size{960, 640})),
                         [](const TestParamInfo<std::tuple<Refused, engine::Size>>& param) {
                           return test::sizeName(std::get<0>(param.param).name, std::get<1>(param.param));
                         });

// What the day's Take gave, told as the day is taken, keeps off every day's card for all of its time, standing or
// rising: no way up from the middle spares the lower row.
class LoginAwardsNotice : public Journey, public WithParamInterface<engine::Size> {};

TEST_P(LoginAwardsNotice, KeepsOffEveryDaysCard) {
  setWindowSize(GetParam());
  addCharacter({.level = 5});
  enterTown();
  engine::Node* screen = theAwards(*this);
  ASSERT_NE(screen, nullptr);
  tapHandler("onMenuItemRewardClicked", 1212);
  const std::string notice = "You took this day's award: Iron Ore.";
  waitForText(notice);
  int told = 0;
  for (int frame = 0; frame < 150 && !HasFailure(); ++frame) {
    std::vector<engine::Rect> plates = uiMgr().getWritingTips()->tipsRisingNow();
    if (const std::optional<engine::Rect> standing = uiMgr().getWritingTips()->failPlate()) plates.push_back(*standing);
    for (const engine::Rect& plate : plates) {
      ++told;
      SCOPED_TRACE(fmt::format("frame {}", frame));
      offEveryDaysCard(*screen, plate);
    }
    if (frame == 30) stage().savePng(fmt::format("refusals/LoginNotice-{}.png", GetParam().width));
    stage().step();
  }
  EXPECT_GT(told, 0) << notice;
}

INSTANTIATE_TEST_SUITE_P(Journey, LoginAwardsNotice, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         [](const TestParamInfo<engine::Size>& param) { return test::sizeName(param.param); });

}  // namespace
