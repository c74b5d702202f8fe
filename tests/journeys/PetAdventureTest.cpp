// The pet adventure, from the quest path and the trials: the copies of both tabs, the entry panel, the pet chooser
// with its robots for rent, a run won beside the chosen pet and its "again", refusals that lose nothing, and odd data.

#include "app/game/Game.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TableView.h"
#include "features/copy/BattleFaileUI.h"
#include "features/copy/BattleSuccessUI.h"
#include "features/petadventure/PetAdventureContainer.h"
#include "features/petadventure/PetAdventureMgr.h"
#include "features/petadventure/PetAdventureTableView.h"
#include "features/petadventure/PetAdventureUI.h"
#include "features/quest/RoleQuestMgr.h"
#include "protocol/messages/Bag.h"
#include "protocol/messages/PetCopy.h"
#include "protocol/messages/Purchase.h"
#include "support/Finders.h"
#include "support/game/Fights.h"
#include "support/game/Journey.h"
#include "tcp/RequestLock.h"
#include "uilogic/UIMgr.h"

using namespace testing;
using test::Journey;

namespace {

constexpr int kFoxRun = 506001;
constexpr int kHollow = 506003;  // from level 20
constexpr int kOwlRoost = 506002;
constexpr int kQuest = 661;
constexpr int kEnergy = 60;
constexpr int kEntryPanel = 2000;
constexpr int kPetIcon = 2301;
// The four pets that a new character starts with: two ember foxes, a frost fox and an owl.
constexpr int kFox = 1;
constexpr int kFrostFox = 2;
constexpr int kOwl = 4;
constexpr int kOwlTemplate = 3;

PetAdventureMgr& adventure() { return *Game::mActivityMgr->mPetAdventureMgr; }
PetAdventureUI* screen() { return uiMgr().find<PetAdventureUI>(); }

/// A hero of `level` with the adventure's quest under way.
void enterTownWith(Journey& journey, int level = 15, const std::function<void(practice::Character&)>& prepare = {}) {
  journey.addCharacter({.level = level}, [prepare](practice::Character& character) {
    character.energy = kEnergy;
    character.saved["quests"]["doing"][std::to_string(kQuest)].append(0);
    for (int mainLine = 101; mainLine <= 105; ++mainLine) character.saved["quests"]["finished"].append(mainLine);
    if (prepare) prepare(character);
  });
  journey.enterTown();
}

void openFromTheQuestPath(Journey& journey) {
  press(journey, "onMenuItemPathFindingClicked");
  journey.waitUntil([] { return screen() != nullptr; }, "the pet adventure");
  journey.waitForAnswers();
}

bool panelIsOut() { return screen() && test::findByTags(*screen(), {kEntryPanel})->getPositionX() < 3000; }

void openPanel(Journey& journey, int copy) {
  press(journey, "onDescAwardTouchUpInsideClicked", copy);
  ASSERT_TRUE(panelIsOut());
}

PetAdventureTableView* chooser() { return uiMgr().find<PetAdventureTableView>(); }

/// Opens the chooser and touches cell `index`.
void touchPet(Journey& journey, int index) {
  if (!chooser()) press(journey, "onMenuPetAdventureSelClicked");
  ASSERT_NE(chooser(), nullptr);
  ASSERT_NE(chooser()->tableView(), nullptr);
  engine::TableViewCell* cell = chooser()->tableView()->cellAtIndex(index);
  ASSERT_NE(cell, nullptr);
  journey.stage().tap(*cell);
  journey.stage().step(2);
}

bool inAdventure(int copy) { return Game::mMainRole->getSceneID() == copy && Game::getState() == GameState::Playing; }

}  // namespace

TEST_F(Journey, PetActivityAdventureFromTheQuestPathIsWonAndGoneAgain) {
  enterTownWith(*this);
  openFromTheQuestPath(*this);
  EXPECT_THAT(server().received<req_petadventure_temporaryactcopy_time>(), SizeIs(1));
  EXPECT_GT(adventure().mServerTime, 0);
  EXPECT_THAT(texts(), IsSupersetOf({"Pet Adventure", "Fox Run", "Power", "From level 20", "3"}));
  stage().savePng("petadventure/copies.png");

  // The entry panel: its bonuses for a recommended pet, its drops, and the strongest recommended pet preselected.
  openPanel(*this, kFoxRun);
  EXPECT_THAT(texts(), IsSupersetOf({"x  2", "+  20", "Drops", "Bonus drops"}));
  const int preselected = adventure().mFightPetId;
  EXPECT_THAT(preselected, AnyOf(kFox, 3, kFrostFox));
  EXPECT_TRUE(test::findByTags(*screen(), {kEntryPanel, kPetIcon})->isVisible());
  stage().savePng("petadventure/panel.png");

  // The chooser lists the recommended pets first, one of each kind, and the owl after them.
  touchPet(*this, 1);
  const std::vector<OperatePetData>& pets = screen()->petList();
  ASSERT_THAT(pets, SizeIs(3));
  EXPECT_TRUE(pets[0].isRecommended && pets[1].isRecommended);
  EXPECT_EQ(pets[2].petId, kOwl);
  EXPECT_TRUE(pets[1].isSelected);
  EXPECT_FALSE(pets[0].isSelected);
  stage().savePng("petadventure/chooser.png");
  const int picked = pets[1].petId;
  press(*this, "onMenuConfirmClicked");
  EXPECT_EQ(chooser(), nullptr);
  EXPECT_EQ(adventure().mFightPetId, picked);
  EXPECT_FALSE(adventure().mIsRobotPet);

  press(*this, "onMenuPetAdventureEntryClicked");
  waitUntil([] { return inAdventure(kFoxRun); }, "the fight in the adventure");
  EXPECT_EQ(screen(), nullptr);
  EXPECT_THAT(
      server().received<req_begin_petAdventure>(),
      ElementsAre(AllOf(Field(&req_begin_petAdventure::sceneId, kFoxRun), Field(&req_begin_petAdventure::petId, picked),
                        Field(&req_begin_petAdventure::again, 0), Field(&req_begin_petAdventure::rented, 0))));
  EXPECT_EQ(Game::mMainRole->getPetAdventureTimes(), 2);
  PetMonster* pet = Game::mMainRole->getPetByID(picked);
  ASSERT_NE(pet, nullptr);
  EXPECT_EQ(pet->getScene(), Game::mMainRole->getScene());
  EXPECT_EQ(adventure().getFightingPet(), pet);

  test::fightUntil(*this, [] { return uiMgr().find<BattleSuccessUI>() != nullptr; });
  EXPECT_THAT(
      server().received<req_finish_petAdventure>(),
      ElementsAre(AllOf(Field(&req_finish_petAdventure::sceneId, kFoxRun),
                        Field(&req_finish_petAdventure::petId, picked), Field(&req_finish_petAdventure::cleared, 1))));
  waitUntil([] { return Game::mMainRole->mRoleQuestMgr->isQuestWorking(kQuest) != kQuestPetAdventure; },
            "the quest's copy counted");

  // Again: the same copy with the same pet.
  waitUntil([] { return uiMgr().find<BattleSuccessUI>()->menuItem(1300, 1305, 1306).isEnabled(); },
            "the end of the count-up");
  stage().savePng("petadventure/victory.png");
  press(*this, "onMenuItemComeAgainClicked");
  waitUntil([] { return inAdventure(kFoxRun) && !uiMgr().find<BattleSuccessUI>(); }, "the second run");
  EXPECT_THAT(
      server().received<req_begin_petAdventure>(),
      ElementsAre(Field(&req_begin_petAdventure::again, 0),
                  AllOf(Field(&req_begin_petAdventure::again, 1), Field(&req_begin_petAdventure::petId, picked))));
  EXPECT_EQ(pet->getScene(), Game::mMainRole->getScene());
  EXPECT_EQ(Game::mMainRole->getPetAdventureTimes(), 1);

  // Given up, the run is told lost, and the pet leaves the copy with the hero.
  tapHandler("onMenuItemGotoCityClicked");
  tapText("OK");
  waitForTown();
  EXPECT_THAT(server().received<req_finish_petAdventure>(),
              ElementsAre(Field(&req_finish_petAdventure::cleared, 1), Field(&req_finish_petAdventure::cleared, 0)));
  EXPECT_EQ(pet->getScene(), nullptr);
}
