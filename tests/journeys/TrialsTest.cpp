// The trials: opened from the town's trial button, listed by the hero's level in two tabs, and their go button.

#include <cstddef>
#include <initializer_list>
#include <utility>

#include <fmt/format.h>

#include "app/game/Game.h"
#include "common/MultiLanguageAdapter.h"
#include "config/event/ActivityCfg.h"
#include "config/system/NewguidanceCfg.h"
#include "config/world/SceneCfg.h"
#include "engine/sprites/NineSlice.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "features/copy/LevelChooseDialog.h"
#include "features/dailyactivity/OrdinaryActivityUI.h"
#include "features/dailyactivity/OrdinaryActivityUIContainer.h"
#include "practice_server/Session.h"
#include "protocol/messages/Copy.h"
#include "protocol/messages/PetCopy.h"
#include "support/SizeNames.h"
#include "support/game/Guidance.h"
#include "support/game/Journey.h"
#include "support/game/Levels.h"
#include "support/game/TextFit.h"
#include "support/game/Town.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/widgets/ForceGuidanceTips.h"
#include "uilogic/widgets/WritingTips.h"

using namespace testing;
using test::Journey;

namespace {

enum Activity { kMystical = 1, kFriendCopy = 2, kUnder = 3, kPetCentre = 7, kPetArena = 9, kPetAdventure = 35 };

OrdinaryActivityUI* trials() { return uiMgr().find<OrdinaryActivityUI>(); }

std::string descriptionTitle() { return test::findByTags<engine::Label>(*trials(), {1400, 1401})->getString(); }

bool goIsEnabled() { return test::findByTags<engine::MenuItem>(*trials(), {1400, 1410, 1411})->isEnabled(); }
bool goIsShown() { return test::isOnScreen(*test::findByTags(*trials(), {1400, 1410, 1411})); }

std::vector<int> shownIds() {
  std::vector<int> ids;
  for (const OrdinaryActivityCfgDef* row : trials()->shownRows()) ids.push_back(row->id);
  return ids;
}

/// The grid is built a moment after the screen or a tab asks for it.
void waitForGrid(Journey& journey) {
  journey.waitUntil([] { return trials() && trials()->container() && trials()->container()->getParent(); }, "the grid");
  journey.stage().step(2);
}

void openTrials(Journey& journey, int level) {
  journey.addCharacter({.level = level});
  journey.enterTown();
  press(journey, "OnMenuItemEquipPetclicked");
  journey.waitUntil([] { return trials() != nullptr; }, "the trials");
  waitForGrid(journey);
}

}  // namespace

TEST_F(Journey, TrialsListWhatTheLevelReachesInBothTabs) {
  openTrials(*this, 12);
  EXPECT_TRUE(MainUI::current()->getPositionX() >= 3000);
  // Equipment first, by their sort keys, up to the hero's level; the first is chosen.
  EXPECT_THAT(shownIds(), ElementsAre(kFriendCopy, kMystical, kUnder, 10));
  EXPECT_EQ(trials()->pageCount(), 1);
  EXPECT_EQ(trials()->selectedActivity(), kFriendCopy);
  EXPECT_EQ(descriptionTitle(), "Hired Allies");
  press(*this, "onDescAwardTouchUpInsideClicked", kMystical);
  EXPECT_EQ(trials()->selectedActivity(), kMystical);
  EXPECT_EQ(descriptionTitle(), "Mystical Copies");
  EXPECT_THAT(texts(),
              IsSupersetOf({"Level 5", "The chiefs of the copies, stronger than before.\nA few entries a day.\n",
                            "Gold, Ember Shards and Moon Dust", "Hired Allies"}));
  EXPECT_FALSE(test::findByTags<engine::MenuItem>(*trials(), {1300, 1400, 1410, 1411})->isEnabled());
  stage().savePng("trials/equipment.png");
  // With the new style of activities, the first trial is the mystical copies.
  ASSERT_TRUE(goIsShown());
  press(*this, "onMenuItemGoToActivityClicked");
  waitUntil([] { return uiMgr().isOpen("MysticalCopyUI"); }, "the mystical copies");
  EXPECT_EQ(test::screenTitle(*uiMgr().find("MysticalCopyUI")), "Mystical Copies")
      << "the screen bears the trial's name";
  press(*this, "onMenuItemCloseClicked");
  waitUntil([] { return !uiMgr().isOpen("MysticalCopyUI"); }, "the close of the mystical copies");
  if (!trials()) {
    press(*this, "OnMenuItemEquipPetclicked");
    waitUntil([] { return trials() != nullptr; }, "the trials again");
    waitForGrid(*this);
  }

  press(*this, "onDescAwardTouchUpInsideClicked", kUnder);
  EXPECT_EQ(descriptionTitle(), "Dungeons");
  EXPECT_TRUE(goIsShown());

  press(*this, "onMenuItemPetActClicked");
  waitForGrid(*this);
  EXPECT_THAT(shownIds(), ElementsAre(kPetCentre, 8, kPetArena));
  EXPECT_EQ(descriptionTitle(), "Pet Centre");
  EXPECT_FALSE(test::findByTags<engine::MenuItem>(*trials(), {1300, 1400, 1410, 1412})->isEnabled());
  EXPECT_TRUE(test::findByTags<engine::MenuItem>(*trials(), {1300, 1400, 1410, 1411})->isEnabled());
  stage().savePng("trials/pets.png");

  // With the new style of activities, the pet centre leads to the elite copies' chooser.
  EXPECT_TRUE(goIsShown());
  press(*this, "onMenuItemGoToActivityClicked");
  waitUntil([] { return uiMgr().find<LevelChooseDialog>() != nullptr; }, "the elite copies");
  EXPECT_EQ(uiMgr().find<LevelChooseDialog>()->mCopyKind, SceneType::EliteCopy);
  EXPECT_TRUE(shows("Hollow Heart"));
  EXPECT_EQ(test::findByTags<engine::Label>(*uiMgr().find<LevelChooseDialog>(), {19000, 19001})->getString(),
            "Elite Copies")
      << "the chooser names these copies as the daily schedule does";

  // Back in the trials, the go button takes a tap again.
  press(*this, "onMenuItemCloseClicked");
  press(*this, "OnMenuItemEquipPetclicked");
  waitUntil([] { return trials() != nullptr; }, "the trials again");
  waitForGrid(*this);
  press(*this, "onMenuItemPetActClicked");
  waitForGrid(*this);
  EXPECT_TRUE(goIsShown() && goIsEnabled());
}

// Each trial's name keeps its type, takes a second line when it is long, and keeps clear of its cell's frame and icon.
TEST_F(Journey, TrialsNamesFitTheirCellsInFullType) {
  openTrials(*this, 16);
  stage().savePng("trials/names.png");
  ASSERT_GE(shownIds().size(), 6u);
  constexpr float kMargin = 16;  ///< the frame's gilt border, and a little room inside it
  for (const OrdinaryActivityCfgDef* row : trials()->shownRows()) {
    SCOPED_TRACE(row->name);
    engine::Node* cell = nullptr;  // the first of that tag: its button inside has the same
    for (engine::Node* node : test::allNodes(*trials()->container())) {
      if (!cell && node->getTag() == row->id) cell = node;
    }
    ASSERT_NE(cell, nullptr);
    const engine::Label* name = nullptr;
    engine::Rect frame;
    engine::Rect icon;
    for (engine::Node* part : cell->getChildren()) {
      if (const auto* label = dynamic_cast<engine::Label*>(part); label && label->getString() == row->name)
        name = label;
      if (dynamic_cast<engine::NineSlice*>(part)) frame = part->getBoundingBox();
      if (const auto* sprite = dynamic_cast<engine::Sprite*>(part); sprite && !dynamic_cast<engine::Label*>(part))
        icon = icon.size.width > 0 ? icon.united(part->getBoundingBox()) : part->getBoundingBox();
    }
    ASSERT_NE(name, nullptr);
    EXPECT_FALSE(name->isCut());
    const engine::Label oneLine(row->name, name->getFontName(), name->getFontSize());
    EXPECT_GE(name->getContentSize().height, oneLine.getContentSize().height * name->getLineCount() - 1)
        << "set in smaller type";
    const engine::Rect box = name->getBoundingBox();
    EXPECT_GE(frame.maxX() - box.maxX(), kMargin) << "flush with the frame";
    EXPECT_GE(box.minX() - icon.maxX(), 0) << "over the icon";
  }
}

TEST_F(Journey, TrialsTabBelowItsFirstLevelDescribesNothing) {
  // A table whose first trial of the pets opens a level after the trials do.
  overrideValue("daily_activity.ini", std::to_string(kPetCentre), "lvl", "6");
  openTrials(*this, 5);
  EXPECT_EQ(descriptionTitle(), "Mystical Copies");
  press(*this, "onMenuItemPetActClicked");
  waitForGrid(*this);
  EXPECT_THAT(shownIds(), IsEmpty());
  EXPECT_EQ(descriptionTitle(), "");
  EXPECT_FALSE(shows("The chiefs of the copies, stronger than before.\nA few entries a day.\n"));
  EXPECT_FALSE(goIsShown());
  // The tab says why it is empty, with no frame around nothing nor an awards caption over no awards.
  EXPECT_TRUE(shows("These trials open from level 6."));
  EXPECT_EQ(test::findByTags(*trials()->container(), {10000}), nullptr);
  EXPECT_FALSE(shows("Awards"));
  stage().savePng("trials/empty-tab.png");
  press(*this, "onMenuItemEquipActClicked");
  waitForGrid(*this);
  EXPECT_EQ(descriptionTitle(), "Mystical Copies");
  EXPECT_TRUE(goIsShown());
  EXPECT_TRUE(shows("Awards"));
}

// A page turned, by its arrow or by a swipe, chooses its first activity: the description and the go button speak of
// what the page shows, and the frame stands on it.
TEST_F(Journey, TrialsTurnedToAPageChooseItsFirstActivity) {
  openTrials(*this, 25);
  ASSERT_GE(trials()->pageCount(), 2);
  const auto expectChosenFirstOf = [](int page) {
    SCOPED_TRACE(fmt::format("page {}", page));
    EXPECT_EQ(trials()->currentPage(), page);
    const OrdinaryActivityCfgDef& first =
        *trials()->shownRows()[static_cast<std::size_t>(page - 1) * ActivityGrid::kCellsPerPage];
    EXPECT_EQ(trials()->selectedActivity(), first.id);
    EXPECT_EQ(descriptionTitle(), first.name);
    const engine::Node& frame = *test::findByTags(*trials()->container(), {10000});
    EXPECT_TRUE(test::isOnScreen(frame));
    const engine::Point cell = trials()->container()->getNodePostionByTag(first.id).value_or(engine::Point{});
    EXPECT_LT(frame.getPosition().distanceTo(cell), 2) << "the frame on the first cell";
  };
  expectChosenFirstOf(1);
  press(*this, "onMenuItemRightClicked");
  expectChosenFirstOf(2);
  EXPECT_FALSE(shows("Mystical Copies"));

  const engine::Point middle =
      test::findByHandler(*trials(), "onDescAwardTouchUpInsideClicked", trials()->selectedActivity())
          ->getWorldPosition();
  stage().drag(middle, middle + engine::Point{500, 0});
  stage().step(30);
  expectChosenFirstOf(1);
  stage().drag(middle, middle - engine::Point{500, 0});
  stage().step(30);
  expectChosenFirstOf(2);
}

TEST_F(Journey, TrialsTakeAFriendAlongOrWaitForWhatIsNotBuilt) {
  overrideValue("gameFunction.ini", "activitychoose", "state", "oldSuperActivity");
  // An activity still to come has no go button: the guild's training, on the second page.
  for (const auto& [key, value] :
       std::initializer_list<std::pair<const char*, const char*>>{{"id", "46"},
                                                                  {"type", "1"},
                                                                  {"name", "Guild Training"},
                                                                  {"lvl", "1"},
                                                                  {"sort", "10"},
                                                                  {"icon", "DailyAct_kings.png"}}) {
    overrideValue("daily_activity.ini", "46", key, value);
  }
  openTrials(*this, 25);
  press(*this, "onMenuItemRightClicked");
  stage().run(0.5f);
  press(*this, "onDescAwardTouchUpInsideClicked", 46);
  EXPECT_FALSE(goIsShown());
  EXPECT_NE(trials(), nullptr);
  press(*this, "onMenuItemLeftClicked");
  stage().run(0.5f);

  press(*this, "onDescAwardTouchUpInsideClicked", kFriendCopy);
  press(*this, "onMenuItemGoToActivityClicked");
  waitUntil([] { return uiMgr().find<LevelChooseDialog>() != nullptr; }, "the hired allies' copies");
  EXPECT_EQ(uiMgr().find<LevelChooseDialog>()->mCopyKind, SceneType::HireCopy);
  EXPECT_THAT(server().received<req_doublePotionNum>(), SizeIs(1));
  press(*this, "onMenuItemCloseClicked");

  // The old style: the elite copies come from the mystical copies' trial.
  press(*this, "OnMenuItemEquipPetclicked");
  waitUntil([] { return trials() != nullptr; }, "the trials again");
  waitForGrid(*this);
  press(*this, "onDescAwardTouchUpInsideClicked", kMystical);
  press(*this, "onMenuItemGoToActivityClicked");
  waitUntil([] { return uiMgr().find<LevelChooseDialog>() != nullptr; }, "the elite copies");
  EXPECT_EQ(uiMgr().find<LevelChooseDialog>()->mCopyKind, SceneType::EliteCopy);
  waitForAnswers();
  stage().run(1);
  stage().savePng("trials/elite-copies.png");
  EXPECT_THAT(test::textFitFindings(*uiMgr().find<LevelChooseDialog>(), "LevelChooseDialog", {}), IsEmpty());
  // A copy's name keeps inside the gilt of its card's frame, the longest name too.
  constexpr engine::Size kCard{180, 150};  // a card's frame
  constexpr float kGilt = 8;
  int names = 0;
  for (engine::Node* node : test::allNodes(*uiMgr().find<LevelChooseDialog>())) {
    if (!dynamic_cast<engine::NineSlice*>(node) || node->getContentSize() != kCard) continue;
    const engine::Rect frame = node->getWorldBoundingBox();
    const engine::Rect inside(frame.origin + engine::Point(kGilt, kGilt),
                              {frame.size.width - 2 * kGilt, frame.size.height - 2 * kGilt});
    for (engine::Node* sibling : node->getParent()->getChildren()) {
      const auto* name = dynamic_cast<const engine::Label*>(sibling);
      const engine::Rect box = sibling->getWorldBoundingBox();
      if (!name || !frame.contains(box.center())) continue;
      EXPECT_TRUE(inside.contains(box.origin) && inside.contains({box.maxX(), box.maxY()}))
          << "\"" << name->getString() << "\" in " << testing::PrintToString(box) << ", out of the gilt "
          << testing::PrintToString(inside);
      ++names;
    }
  }
  EXPECT_GT(names, 0) << "the copies' names";
}

namespace {

/// A hero of level 16 past the forge and the side quests of the town, so that the next level raises the pet arena's
/// lesson and no quest's: the town's tip then leads to the trials.
void reachTheArenasLesson(Journey& journey) {
  journey.addCharacter({.level = 16},
                       [](practice::Character& character) { test::finishTheQuestsUpTo(character, 3508); });
  journey.enterTown();
  test::riseALevel(journey);
  journey.waitUntil([] { return test::findByType<ForceGuidanceTips>(*MainUI::current()) != nullptr; },
                    "the town's tip on the trials");
  journey.stage().run(1);
  EXPECT_TRUE(journey.shows("Your pets can fight in the arena."));
  test::tapWhatTheGuidanceNames(journey, *MainUI::current(), "the trials");
  journey.waitUntil([] { return trials() != nullptr; }, "the trials");
  waitForGrid(journey);
}

/// The tip that blocks the trials, if they show one.
ForceGuidanceTips* trialsTip() { return trials() ? test::findByType<ForceGuidanceTips>(*trials()) : nullptr; }

}  // namespace

// The level that raises the pet arena's lesson: the town's tip opens the trials on their pets tab, where the arena's
// cell is pointed at and takes a tap anywhere on it, not only at its middle; the go button is pointed at next, and
// opens the arena.
TEST_F(Journey, TrialsFollowTheArenasGuidanceFromTheLevelThatRaisesIt) {
  reachTheArenasLesson(*this);
  EXPECT_THAT(shownIds(), ElementsAre(kPetCentre, 8, kPetArena, kPetAdventure));
  waitUntil([] { return trialsTip() != nullptr; }, "the tip on the arena's cell");
  stage().run(1);
  EXPECT_TRUE(shows("The pet arena opens here."));
  stage().savePng("trials/arena-guided.png");
  const engine::Rect cell = trials()->container()->cellFrame(kPetArena)->getWorldBoundingBox();
  stage().tap({cell.minX() + cell.size.width * 0.15f, cell.minY() + cell.size.height * 0.15f});
  stage().run(0.5f);
  EXPECT_EQ(trials()->selectedActivity(), kPetArena);
  EXPECT_EQ(descriptionTitle(), "Pet Arena");
  waitUntil([] { return trialsTip() != nullptr; }, "the tip on the go button");
  EXPECT_TRUE(shows("Tap to go in."));
  engine::Node* pointedAt = test::guidedControl(*trialsTip(), scene());
  EXPECT_EQ(pointedAt, test::findByTags(*trials(), {1400, 1410, 1411})) << "the tip points at the go button";
  test::tapWhatTheGuidanceNames(*this, *trials(), "the go button");
  waitUntil([] { return uiMgr().isOpen("PetArenaUI"); }, "the pet arena");
}

namespace {

constexpr const char* kArenaAboveItsLesson = "18";  ///< a level past the one that raises the arena's lesson

class TrialsAtSize : public Journey, public WithParamInterface<engine::Size> {};

/// The plate of the refusal that stands on the layer of tips.
engine::Rect refusalsPlate() {
  engine::Rect plate;
  for (engine::Node* part : uiMgr().getWritingTips()->getChildren()) {
    if (dynamic_cast<engine::NineSlice*>(part) && part->isVisible()) plate = part->getWorldBoundingBox();
  }
  return plate;
}

}  // namespace

// A table in which the pet arena asks for a level past the one that raises its lesson: the trials do not list the
// arena, so no cell is pointed at and the screen is free; a tap on any cell shows the guided arena, whose go button is
// pointed at and refuses, saying which level the arena asks for beside the go button, inside the description, and
// stays ready for another tap.
TEST_P(TrialsAtSize, FollowAGuidanceAndRefuseTooLowALevelBesideGo) {
  setWindowSize(GetParam());
  overrideValue("daily_activity.ini", "9", "lvl", kArenaAboveItsLesson);
  reachTheArenasLesson(*this);
  EXPECT_THAT(shownIds(), ElementsAre(kPetCentre, 8, kPetAdventure));
  stage().run(1);
  EXPECT_EQ(trialsTip(), nullptr) << "no tip over a cell that is not listed";
  press(*this, "onDescAwardTouchUpInsideClicked", kPetCentre);
  EXPECT_EQ(trials()->selectedActivity(), kPetArena);
  EXPECT_THAT(texts(), IsSupersetOf({"Pet Arena", "Level 18"}));
  waitUntil([] { return trialsTip() != nullptr; }, "the tip on the go button");
  EXPECT_TRUE(shows("Tap to go in."));
  test::tapWhatTheGuidanceNames(*this, *trials(), "the go button");
  waitForText("Reach level 18 to join this activity.");
  stage().step(1);
  stage().savePng(fmt::format("trials/arena-refused-{}.png", static_cast<int>(GetParam().width)));
  const engine::Node& go = *test::findByHandler(*trials(), "onMenuItemGoToActivityClicked");
  const engine::Rect button = go.getWorldBoundingBox();
  engine::Rect description;  // the picture of the panel that holds Go's menu
  for (engine::Node* part : go.getParent()->getParent()->getChildren()) {
    if (dynamic_cast<engine::NineSlice*>(part)) description = part->getWorldBoundingBox();
  }
  const engine::Rect plate = refusalsPlate();
  EXPECT_TRUE(plate.minX() >= description.minX() && plate.maxX() <= description.maxX() &&
              plate.minY() >= description.minY() && plate.maxY() <= description.maxY())
      << "the refusal at " << PrintToString(plate) << " leaves the description at " << PrintToString(description);
  EXPECT_FALSE(plate.intersects(button)) << "the refusal at " << PrintToString(plate) << " over Go";
  EXPECT_THAT(test::textFitFindings(*trials(), "OrdinaryActivityUI", {}), IsEmpty());
  EXPECT_FALSE(uiMgr().isOpen("PetArenaUI"));
  EXPECT_TRUE(goIsEnabled());
  press(*this, "onMenuItemCloseClicked");
  waitUntil([] { return trials() == nullptr; }, "the town, at a tap on the close button");
}

INSTANTIATE_TEST_SUITE_P(Journey, TrialsAtSize, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

TEST_F(Journey, TrialsTakeOddRows) {
  std::string rows;
  for (int id = 100; id < 113; ++id) {
    rows += "[" + std::to_string(id) + "]\nid=" + std::to_string(id) +
            "\ntype=1\nlvl=1\nsort=" + std::to_string(200 - id) +
            "\nname=" + (id == 100 ? "试炼 100% 之门" : "Trial " + std::to_string(id)) + "\nicon=" +
            (id == 101   ? ""
             : id == 102 ? "NoSuchIcon.png"
                         : "item_105.png") +
            "\ncontent_info=|\naward_info=\n\n";
  }
  rows += "[200]\nid=200\ntype=2\nlvl=30\nsort=1\nname=Far Off\n";
  overrideTable("daily_activity.ini", rows);
  openTrials(*this, 12);
  // Thirteen rows make three pages, in the order of their sort keys, the last row first.
  EXPECT_EQ(trials()->pageCount(), 3);
  EXPECT_EQ(shownIds().front(), 112);
  EXPECT_EQ(shownIds().back(), 100);
  press(*this, "onMenuItemRightClicked");
  press(*this, "onMenuItemRightClicked");
  EXPECT_TRUE(shows("试炼 100% 之门"));
  press(*this, "onDescAwardTouchUpInsideClicked", 100);
  EXPECT_EQ(descriptionTitle(), "试炼 100% 之门");
  stage().savePng("trials/odd.png");

  // A tab of which nothing is listed: an empty grid, and no description of the other tab's activity.
  press(*this, "onMenuItemPetActClicked");
  waitForGrid(*this);
  EXPECT_THAT(shownIds(), IsEmpty());
  EXPECT_EQ(trials()->pageCount(), 0);
  EXPECT_EQ(descriptionTitle(), "");
  EXPECT_FALSE(goIsShown()) << "the tab has nothing to go to";
  EXPECT_EQ(test::findByHandler(*trials(), "onMenuItemLeftClicked"), nullptr) << "no page to turn to";
  EXPECT_EQ(test::findByHandler(*trials(), "onMenuItemRightClicked"), nullptr);

  // Back to the equipment, which opens on its first page again: the arrows count from there.
  press(*this, "onMenuItemEquipActClicked");
  waitForGrid(*this);
  EXPECT_EQ(trials()->currentPage(), 1);
  EXPECT_EQ(test::findByHandler(*trials(), "onMenuItemLeftClicked"), nullptr) << "no page before the first";
  press(*this, "onMenuItemRightClicked");
  EXPECT_EQ(trials()->currentPage(), 2);

  // The trial guidance's bubbles: each scrolls to its cell, and only the cells on the first one's page get one.
  const std::vector<std::pair<int, int>> steps{{901, 111}, {902, 110}, {903, 100}};
  for (const auto& [key, activity] : steps) {
    NewguidanceCfg::cfg[key] = {.level = 12,
                                .type = "trial" + std::to_string(activity),
                                .content = "Try this one",
                                .direction = 3,
                                .parentType = "trialActivity",
                                .guidenLevel = 2,
                                .activityID = activity,
                                .arrowPending = true};
  }
  trials()->showArrowsPromptUI();
  for (const auto& [key, activity] : steps) NewguidanceCfg::cfg.erase(key);
  stage().step(2);
  const std::vector<std::string> shown = texts();
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "Try this one"), 2);
  // The grid stands on the last cell's page, and the arrows go on from there.
  EXPECT_EQ(trials()->currentPage(), 3);
  press(*this, "onMenuItemLeftClicked");
  EXPECT_EQ(trials()->currentPage(), 2);
  press(*this, "onMenuItemCloseClicked");
  EXPECT_EQ(trials(), nullptr);
  EXPECT_TRUE(MainUI::current()->getPositionX() < 3000);
}

// A go button whose activity opens nothing, as an answer that never comes, takes taps again.
TEST_F(Journey, TrialsGoButtonTakesATapAgainWhenNothingOpens) {
  openTrials(*this, 12);
  server().intercept<req_get_petidlist_copy>([](practice::Session&, const req_get_petidlist_copy&) {});
  press(*this, "onMenuItemPetActClicked");
  waitForGrid(*this);
  press(*this, "onDescAwardTouchUpInsideClicked", 8);
  press(*this, "onMenuItemGoToActivityClicked");
  EXPECT_FALSE(goIsEnabled()) << "while the activity opens";
  waitUntil([] { return goIsEnabled(); }, "the go button to take taps again");
}

namespace {

class TrialsFirstLesson : public Journey, public WithParamInterface<engine::Size> {};

}  // namespace

// Handing in Thornbriar Gate at the level it asks for starts the trials' lesson: the trials open on the pets' tab,
// whose pet centre leads to the elite copies, and the lesson goes on into the first of them.
TEST_P(TrialsFirstLesson, LeadsAHeroOfItsLevelIntoTheFirstEliteCopy) {
  setWindowSize(GetParam());
  addCharacter({.level = 5}, [](practice::Character& character) {
    for (int quest = 101; quest <= 109; ++quest) character.saved["quests"]["finished"].append(quest);
    character.saved["quests"]["doing"]["110"].append(1);
  });
  enterTown();
  test::handIn(*this, {"[Main] Thornbriar Gate (Complete)", "It was nothing."});
  test::followTips(
      *this, {"The trials are open: try one!", "Elite copies", "Tap to go in.", localText(68235), localText(68239)},
      fmt::format("trials/first-lesson-{}", static_cast<int>(GetParam().width)));
  if (HasFatalFailure()) return;
  waitUntil([] { return Game::getMainRoleSceneType() == SceneType::EliteCopy; }, "the first elite copy");
  std::vector<int> copies;
  SceneCfg::findSceneForType(SceneType::EliteCopy, copies);
  ASSERT_FALSE(copies.empty());
  EXPECT_THAT(server().received<req_enter_elitecopy>(), ElementsAre(Field(&req_enter_elitecopy::sceneId, copies[0])));
}

INSTANTIATE_TEST_SUITE_P(Journey, TrialsFirstLesson, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);
