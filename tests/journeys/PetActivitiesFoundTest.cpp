// The pet activities as a hero of their levels finds them from the town: the arena by the guidance of the level that
// opens it, the pet trials beside it in the trials' pets tab, the pet camp in the activity hub. Below its level each is
// refused with the level that the trials and the hub both name.

#include <algorithm>
#include <string>
#include <vector>

#include "app/game/Game.h"
#include "core/role/MainRole.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/TableView.h"
#include "features/activity/ActivityUI.h"
#include "features/copy/BattleSuccessUI.h"
#include "features/copy/LevelChooseDialog.h"
#include "features/dailyactivity/OrdinaryActivityUI.h"
#include "features/guide/Guide.h"
#include "features/petarena/PetArenaMgr.h"
#include "features/petarena/PetArenaTableView.h"
#include "features/petarena/PetArenaUI.h"
#include "features/petelite/OperatePetTableView.h"
#include "features/petelite/PetEliteMgr.h"
#include "features/printcopy/PetCopyMgr.h"
#include "protocol/messages/Copy.h"
#include "protocol/messages/PetArena.h"
#include "protocol/messages/PetCopy.h"
#include "protocol/messages/Property.h"
#include "support/Finders.h"
#include "support/game/Fights.h"
#include "support/game/Journey.h"
#include "support/game/Levels.h"
#include "support/game/Places.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/widgets/ForceGuidanceTips.h"

using namespace testing;
using test::Journey;
using test::putAwayAnnouncements;
using test::reachLevel;
using test::places::kFoxDen;
using test::places::kHubPetArena;
using test::places::kHubPetCamp;
using test::places::kOwlRoost;
using test::places::kPetArenaScene;

namespace {

// The activities' places in the hub and in the trials.
constexpr int kHubPetTrials = 19;
constexpr int kTrialsPetTrials = 8;
constexpr int kTrialsPetArena = 9;

constexpr int kThornfield = 506961;
constexpr int kResetButton = 2000;  // a cleared copy's reset button, after its id

LevelChooseDialog* chooser() { return uiMgr().find<LevelChooseDialog>(); }

/// The tip that blocks the open screen, if it shows one: the town's HUD for "MainUI".
ForceGuidanceTips* tipOn(const char* screen) {
  engine::Node* open = std::string(screen) == "MainUI" ? MainUI::current() : uiMgr().find(screen);
  return open ? test::findByType<ForceGuidanceTips>(*open) : nullptr;
}

/// The hub's cell of the activity, shown by its name, and its go button.
void goFromTheHub(Journey& journey, int activity, const std::string& name) {
  press(journey, "onMenuItemActivityClicked");
  journey.waitUntil([] { return uiMgr().find<ActivityUI>() != nullptr; }, "the activity hub");
  for (int page = 0; page < 3 && !journey.shows(name); ++page) press(journey, "onMenuItemRightClicked");
  press(journey, "onDescAwardTouchUpInsideClicked", activity);
  press(journey, "onMenuItemGoToActivityClicked");
}

void closeTheHub(Journey& journey) {
  press(journey, "onMenuItemCloseClicked");
  journey.waitUntil([] { return uiMgr().find<ActivityUI>() == nullptr; }, "the town");
}

/// The trials, from the HUD's button, on their pets tab.
void openThePetTrials(Journey& journey) {
  press(journey, "OnMenuItemEquipPetclicked");
  journey.waitUntil([] { return uiMgr().find<OrdinaryActivityUI>() != nullptr; }, "the trials");
  press(journey, "onMenuItemPetActClicked");
  journey.stage().run(0.2f);  // the grid is built again
}

}  // namespace

// At level 11 the hub names level 12 for the pet arena. At 12 the trials' pets tab lists it beside the pet trials, and
// its go button opens the arena, where the hero's strongest pet is put in the formation and fights a rival's.
TEST_F(Journey, PetActivitiesFoundArenaInThePetsTabAtItsLevel) {
  addCharacter({.level = 11}, [](practice::Character& character) { character.saved["petArena"]["rivalPets"] = 1; });
  enterTown();
  goFromTheHub(*this, kHubPetArena, "Pet Arena");
  waitForText("Reach level 12 to join this activity.");
  EXPECT_EQ(uiMgr().find<PetArenaUI>(), nullptr);
  EXPECT_THAT(server().received<req_get_petpvp_data>(), IsEmpty());
  closeTheHub(*this);

  // The hero comes back a level on.
  server().withSession([](practice::Session& session) { session.character().level = 12; });
  enterTown();
  openThePetTrials(*this);
  waitForText("Pet Arena");
  press(*this, "onDescAwardTouchUpInsideClicked", kTrialsPetArena);
  EXPECT_TRUE(shows("Level 12"));
  stage().savePng("pet-activities/trials-arena.png");
  press(*this, "onMenuItemGoToActivityClicked");
  waitUntil([] { return uiMgr().find<PetArenaUI>() != nullptr; }, "the pet arena");
  EXPECT_THAT(server().received<req_get_petpvp_data>(), SizeIs(1));
  EXPECT_THAT(PetArenaMgr::mCurrent->getFormation(), ElementsAre(0, 0, 0)) << "three places at level 12";
  stage().savePng("pet-activities/arena.png");

  press(*this, "onMenuItemAddAllPetClicked");
  engine::TableView* list = uiMgr().find<PetArenaUI>()->picker()->tableView();
  ASSERT_NE(list, nullptr);
  engine::TableViewCell* strongest = list->cellAtIndex(0);
  ASSERT_NE(strongest, nullptr);
  stage().tap(*strongest);
  stage().step(2);
  press(*this, "onMenuConfirmClicked");
  waitUntil([] { return PetArenaMgr::mCurrent->isMyPetsInList(); }, "the saved formation");
  press(*this, "onMenuItemShowMatchingPetClicked");
  waitUntil([] { return Game::mMainRole->getSceneID() == kPetArenaScene; }, "the pets' fight", 30);
  waitUntil([] { return uiMgr().isOpen("ArenaTipUI"); }, "the end of the pets' fight", 180);
}

// The totems open at level 11 with a guidance on the HUD; a server that tells the level twice leaves one guidance, and
// once it is followed the town is clear.
TEST_F(Journey, PetActivitiesFoundTotemsOnceWhenTheLevelIsToldTwice) {
  addCharacter({.level = 10});
  enterTown();
  const auto tipsOnTheHud = [] {
    const std::vector<engine::Node*> hud = test::allNodes(*MainUI::current());
    return std::ranges::count_if(hud, [](engine::Node* node) { return dynamic_cast<ForceGuidanceTips*>(node); });
  };
  reachLevel(*this, 11);
  notify_lvl_up again;
  again.level = 11;
  server().push(again);
  waitForAnswers();
  stage().run(1);
  putAwayAnnouncements(*this);
  EXPECT_EQ(tipsOnTheHud(), 1);
  // The tip's copy of the totems' button follows the icon as it slides out.
  engine::Node* totems = test::findByHandler(*MainUI::current(), "onMenuItemPetTotemClicked");
  ASSERT_NE(totems, nullptr);
  const auto copy = [] {
    ForceGuidanceTips* tip = tipOn("MainUI");
    return tip ? test::findByType<engine::MenuItem>(*tip) : nullptr;
  };
  waitUntil([&] { return totems->getActionCount() == 0 && copy() && test::isOnScreen(*copy()); },
            "the copy at its icon");
  stage().run(0.5f);
  EXPECT_TRUE(shows("Make offerings at the pet totems."));
  stage().tap(*copy());
  waitUntil([] { return uiMgr().isOpen("PetTotemUI"); }, "the totems");
  EXPECT_EQ(tipsOnTheHud(), 0);
}

// The pet trials open at level 10 in the trials and in the hub alike; at that level the trials' pets tab lists them,
// and a hero's pet wins the first trial.
TEST_F(Journey, PetActivitiesFoundTrialsInThePetsTabAtTheirLevel) {
  addCharacter({.level = 9}, [](practice::Character& character) { character.energy = 60; });
  enterTown();
  openThePetTrials(*this);
  EXPECT_FALSE(shows("Pet Trials")) << "not listed below their level";
  press(*this, "onMenuItemCloseClicked");
  goFromTheHub(*this, kHubPetTrials, "Pet Trials");
  waitForText("Reach level 10 to join this activity.");
  EXPECT_EQ(chooser(), nullptr);
  closeTheHub(*this);

  // The hero comes back a level on.
  server().withSession([](practice::Session& session) { session.character().level = 10; });
  enterTown();
  openThePetTrials(*this);
  waitForText("Pet Trials");
  press(*this, "onDescAwardTouchUpInsideClicked", kTrialsPetTrials);
  EXPECT_TRUE(shows("Your chosen pets fight a copy alone."));
  press(*this, "onMenuItemGoToActivityClicked");
  waitUntil([] { return chooser() != nullptr; }, "the pet trials' chooser");
  EXPECT_THAT(texts(), IsSupersetOf({"Pet Trials", "Thornfield Trial", "Cinder Ring"}));
  stage().savePng("pet-activities/trials.png");

  press(*this, "onGoLevelItemTouchUpInsideClicked", kThornfield);
  press(*this, "onMenuPetEliteEntryClicked");
  waitForText("Choose at least one pet first.");
  // The first place, and the first pet of the choice.
  press(*this, "onMenuPetEliteSelClicked");
  OperatePetTableView* choice = uiMgr().find<OperatePetTableView>();
  ASSERT_NE(choice, nullptr);
  ASSERT_NE(choice->tableView(), nullptr);
  engine::TableViewCell* first = choice->tableView()->cellAtIndex(0);
  ASSERT_NE(first, nullptr);
  stage().tap(*first);
  stage().step(2);
  EXPECT_EQ(PetEliteMgr::mCurrent->getCurPetListSize(), 1);
  tapText("OK");
  stage().step(2);
  press(*this, "onMenuPetEliteEntryClicked");
  waitUntil([] { return Game::mMainRole->getSceneID() == kThornfield; }, "the trial", 30);
  waitUntil([] { return uiMgr().find<BattleSuccessUI>() != nullptr; }, "the pets' win", 240);
  test::takeTheAwardHome(*this, nullptr);

  // A line-up remembered with its pet twice goes in with the pet once, as the server allows, on a day on which the pet
  // has not fought yet.
  const int sent = server().received<req_enter_petelite_copy>().front().petIds.front();
  server().withSession([sent](practice::Session& session) {
    Json::Value& trials = session.character().saved["petElite"];
    trials["lineUp"].append(sent);
    trials.removeMember("fought");
  });
  openThePetTrials(*this);
  press(*this, "onDescAwardTouchUpInsideClicked", kTrialsPetTrials);
  press(*this, "onMenuItemGoToActivityClicked");
  waitUntil([] { return chooser() != nullptr; }, "the pet trials' chooser again");
  press(*this, "onGoLevelItemTouchUpInsideClicked", kThornfield);
  press(*this, "onMenuPetEliteEntryClicked");
  waitUntil([] { return Game::mMainRole->getSceneID() == kThornfield; }, "the trial again", 30);
  EXPECT_THAT(server().received<req_enter_petelite_copy>().back().petIds, ElementsAre(sent));
}

// The pet camp opens at level 14 in the hub: its chooser offers the camps, the hero wins the first, and comes back to
// find it cleared, to be reset for diamonds.
TEST_F(Journey, PetActivitiesFoundCampInTheHubAtItsLevel) {
  addCharacter({.level = 13}, [](practice::Character& character) {
    character.energy = 60;
    character.rmb = 10;
  });
  enterTown();
  goFromTheHub(*this, kHubPetCamp, "Pet Camp");
  waitForText("Reach level 14 to join this activity.");
  EXPECT_THAT(server().received<req_get_petcamp_data>(), IsEmpty());
  closeTheHub(*this);

  server().withSession([](practice::Session& session) { session.character().level = 14; });
  enterTown();
  goFromTheHub(*this, kHubPetCamp, "Pet Camp");
  waitUntil([] { return chooser() != nullptr; }, "the pet camp's chooser");
  EXPECT_EQ(chooser()->mCopyKind, SceneType::PetCopy);
  EXPECT_THAT(texts(), IsSupersetOf({"Fox Den", "Stormnest Crag"}));
  stage().savePng("pet-activities/camp.png");
  press(*this, "onGoLevelItemTouchUpInsideClicked", kFoxDen);
  tapText("Enter");
  waitUntil([] { return Game::mMainRole->getSceneID() == kFoxDen; }, "the fox den", 30);
  int lastCopy = 0;
  server().withSession([&](practice::Session& session) { lastCopy = session.character().saved["lastCopy"].asInt(); });
  test::fightUntil(*this, [] { return uiMgr().find<BattleSuccessUI>() != nullptr; });
  EXPECT_THAT(server().received<req_finishcopy>(), ElementsAre(testing::Field(&req_finishcopy::sceneId, kFoxDen)));
  test::takeTheAwardHome(*this, "pet-activities/camp-won.png");
  server().withSession([&](practice::Session& session) {
    EXPECT_EQ(session.character().saved["lastCopy"].asInt(), lastCopy) << "the main line where it was";
  });

  goFromTheHub(*this, kHubPetCamp, "Pet Camp");
  waitUntil([] { return chooser() != nullptr; }, "the pet camp's chooser again");
  EXPECT_TRUE(PetCopyMgr::mCurrent->isHasCompleteCopy(kFoxDen));
  EXPECT_FALSE(PetCopyMgr::mCurrent->isHasCompleteCopy(kOwlRoost));
  stage().savePng("pet-activities/camp-cleared.png");
  press(*this, "onMenuItemCloseClicked");

  // Reset more often than its prices run, the camp costs the last of them; too few diamonds say so and send nothing.
  server().withSession(
      [](practice::Session& session) { session.character().saved["petcamp"]["resets"][std::to_string(kFoxDen)] = 7; });
  goFromTheHub(*this, kHubPetCamp, "Pet Camp");
  waitUntil([] { return chooser() != nullptr; }, "the pet camp's chooser, a third time");
  press(*this, "refreshTouchUpInsideClicked", kFoxDen + kResetButton);
  waitForText("Reset this copy for 20 diamonds, to play it again today?");
  tapText("OK");
  waitForText("Not enough diamonds.");
  EXPECT_THAT(server().received<req_petcamp_reset>(), IsEmpty());
}
