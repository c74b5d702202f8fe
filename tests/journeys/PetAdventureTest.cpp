// The pet adventure, from the quest path and the trials: the copies of both tabs, the entry panel, the pet chooser
// with its robots for rent, a run won beside the chosen pet and its "again", refusals that lose nothing, and odd data.

#include <optional>

#include <fmt/format.h>

#include "app/game/Game.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TableView.h"
#include "features/copy/BattleFaileUI.h"
#include "features/copy/BattleSuccessUI.h"
#include "features/dailyactivity/OrdinaryActivityUI.h"
#include "features/guide/Guide.h"
#include "features/petadventure/PetAdventureContainer.h"
#include "features/petadventure/PetAdventureMgr.h"
#include "features/petadventure/PetAdventureTableView.h"
#include "features/petadventure/PetAdventureUI.h"
#include "features/quest/QuestMgr.h"
#include "features/quest/RoleQuestMgr.h"
#include "features/quest/TaskDialog.h"
#include "practice_server/features/Pets.h"
#include "protocol/messages/Bag.h"
#include "protocol/messages/PetCopy.h"
#include "protocol/messages/Purchase.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/game/Fights.h"
#include "support/game/Journey.h"
#include "support/game/TextFit.h"
#include "tcp/RequestLock.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/widgets/ForceGuidanceTips.h"

using namespace testing;
using test::Journey;

namespace {

constexpr int kFoxRun = 506001;
constexpr int kHollow = 506003;  // from level 20
constexpr int kOwlRoost = 506002;
constexpr int kQuest = 661;
constexpr int kEnergy = 60;
constexpr int kExtraCopies = 506900;
constexpr int kTrialsPetAdventure = 35;  // its row among the trials
constexpr int kPurchase = 1800;
constexpr int kEntryPanel = 2000;
constexpr int kPetIcon = 2301;
// The four pets that a new character starts with: two ember foxes, a frost fox and an owl.
constexpr int kFox = 1;
constexpr int kFrostFox = 2;
constexpr int kOwl = 4;
constexpr int kOwlTemplate = 3;

PetAdventureMgr& adventure() { return *PetAdventureMgr::mCurrent; }
PetAdventureUI* screen() { return uiMgr().find<PetAdventureUI>(); }

/// A hero of `level` with the adventure's quest under way.
void enterTownWith(Journey& journey, int level = 15, const std::function<void(practice::Character&)>& prepare = {}) {
  journey.addCharacter({.level = level}, [prepare](practice::Character& character) {
    character.energy = kEnergy;
    character.saved["quests"]["doing"][std::to_string(kQuest)].append(0);
    // The main line and the quests beside it are done, so that the path leads to the adventure's quest.
    for (const auto& [id, quest] : QuestMgr::all()) {
      if (id != kQuest && quest->type != Quest::kDaily) character.saved["quests"]["finished"].append(id);
    }
    if (prepare) prepare(character);
  });
  journey.enterTown();
}

void openFromTheQuestPath(Journey& journey) {
  press(journey, "onMenuItemPathFindingClicked");
  journey.waitUntil([] { return screen() != nullptr; }, "the pet adventure");
  journey.waitForAnswers();
}

/// After the quest is accepted, the HUD points at the trials: the player taps the button that it leaves, looks at the
/// trials, which open on their pets tab with an arrow at the adventure, and goes on along the quest's path.
void openFromTheGuidance(Journey& journey) {
  engine::MenuItem* button = nullptr;
  journey.waitUntil(
      [&] {
        auto* tip = test::findByType<ForceGuidanceTips>(*MainUI::current());
        button = tip ? test::findByType<engine::MenuItem>(*tip) : nullptr;
        return button && test::isOnScreen(*button);
      },
      "the HUD's guidance to the trials");
  journey.stage().tap(button->convertToWorld(button->getContentSize().center()));
  journey.waitUntil([] { return uiMgr().isOpen("OrdinaryActivityUI"); }, "the trials");
  journey.waitForAnswers();
  journey.waitForText("Your pet's adventure starts here.", 2);
  EXPECT_EQ(uiMgr().find<OrdinaryActivityUI>()->getCurrentActType(), OrdinaryActivityUI::kPetTab);
  journey.stage().pressEditKey(engine::EditKey::Escape);
  journey.waitUntil([] { return !uiMgr().isOpen("OrdinaryActivityUI"); }, "the close of the trials");
  openFromTheQuestPath(journey);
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
  EXPECT_THAT(texts(), IsSupersetOf({"Pet Adventure", "Fox Run", "Force", "From level 20", "3"}));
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

  // A change of mind closed without confirming leaves the marks of the pet that was confirmed.
  touchPet(*this, 0);
  EXPECT_TRUE(screen()->petList()[0].isSelected);
  press(*this, "onMenuItemCloseClicked", 70001);  // the chooser's, over the screen's
  EXPECT_EQ(chooser(), nullptr);
  EXPECT_TRUE(screen()->petList()[1].isSelected);
  EXPECT_FALSE(screen()->petList()[0].isSelected);
  EXPECT_EQ(adventure().mFightPetId, picked);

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

TEST_F(Journey, PetActivityAdventureRefusalsLoseNothing) {
  setWindowSize({960, 640});  // the narrow window: every button is still tapped where it is drawn
  enterTownWith(*this);
  openFromTheQuestPath(*this);
  stage().savePng("petadventure/copies-960.png");

  // The help shows only while its button is held.
  const engine::Point help = test::findByTags(*screen(), {1900, 1911})->getWorldPosition();
  stage().touchDown(help);
  stage().step();
  EXPECT_FALSE(isParked(*test::findByTags(*screen(), {4000})));
  stage().savePng("petadventure/help-960.png");
  stage().touchUp(help);
  stage().step();
  EXPECT_TRUE(isParked(*test::findByTags(*screen(), {4000})));

  // The practice world grants no VIP level, so there is no run to buy.
  press(*this, "onMenuItemBuyNumClicked");
  EXPECT_TRUE(shows("You cannot buy more runs today."));
  EXPECT_TRUE(isParked(*test::findByTags(*screen(), {kPurchase})));

  // With three to buy, the count stays between one and three, and the price follows the list, its last price beyond.
  Game::mMainRole->setVipLvl(3);
  press(*this, "onMenuItemBuyNumClicked");
  EXPECT_FALSE(isParked(*test::findByTags(*screen(), {kPurchase})));
  press(*this, "onMenuItemLeftClicked");
  EXPECT_EQ(screen()->buyCount(), 1);
  for (int i = 0; i < 3; ++i) press(*this, "onMenuItemRightClicked");
  EXPECT_EQ(screen()->buyCount(), 3);
  EXPECT_TRUE(shows("x3"));
  EXPECT_TRUE(shows("50")) << "10 + 20 + 20 diamonds";
  stage().savePng("petadventure/purchase-960.png");
  // The server, which knows no VIP level, refuses: nothing is bought.
  press(*this, "onMenuItemBuyTimesClicked");
  EXPECT_TRUE(shows("You may buy no more entries today."));
  EXPECT_EQ(Game::mMainRole->getPetAdventureBuyTimes(), 0);
  EXPECT_EQ(Game::mMainRole->getPetAdventureTimes(), 3);
  EXPECT_EQ(screen()->buyCount(), 1);

  // The server refuses the entry: the screen, the panel, the pet and the runs stay, and the lock is let go.
  openPanel(*this, kFoxRun);
  const int chosen = adventure().mFightPetId;
  server().intercept<req_begin_petAdventure>([](practice::Session& session, const req_begin_petAdventure& asked) {
    ack_begin_petAdventure refusal;
    refusal.errorCode = 1;
    refusal.sceneId = asked.sceneId;
    session.send(refusal);
  });
  press(*this, "onMenuPetAdventureEntryClicked");
  EXPECT_TRUE(shows("This copy cannot be entered now."));
  EXPECT_NE(screen(), nullptr);
  EXPECT_TRUE(panelIsOut());
  EXPECT_EQ(adventure().mFightPetId, chosen);
  EXPECT_EQ(Game::mMainRole->getSceneType(), SceneType::Town);
  EXPECT_EQ(Game::mMainRole->getPetAdventureTimes(), 3);
  EXPECT_FALSE(Utils::TcpMsgIsLocked(RequestLock::BeginPetAdventure));

  // A second press while the first is unanswered sends nothing.
  server().intercept<req_begin_petAdventure>([](practice::Session&, const req_begin_petAdventure&) {});
  press(*this, "onMenuPetAdventureEntryClicked");
  press(*this, "onMenuPetAdventureEntryClicked");
  EXPECT_THAT(server().received<req_begin_petAdventure>(), SizeIs(2));

  // Closed, the panel forgets the pet; the close button brings the town's HUD back.
  press(*this, "onMenuClosePetAdventureEntryClicked");
  EXPECT_FALSE(panelIsOut());
  EXPECT_EQ(adventure().mFightPetId, 0);
  press(*this, "onMenuItemCloseClicked");
  EXPECT_EQ(screen(), nullptr);
  EXPECT_EQ(MainUI::current()->getPosition(), engine::Point());
}

TEST_F(Journey, PetActivityAdventureRentsARobotOfAKindThatThePlayerLacks) {
  enterTownWith(*this, 15, [](practice::Character& character) { practice::removePet(character, kOwl); });
  openFromTheQuestPath(*this);

  // The activity tab: the roost always, the glade for its season with the time left to it.
  press(*this, "onMenuItemPetAdventureActClicked");
  EXPECT_EQ(screen()->commonScrollView(), nullptr);
  ASSERT_NE(screen()->actScrollView(), nullptr);
  EXPECT_THAT(texts(), IsSupersetOf({"Owl Roost", "Moonlit Glade"}));
  // The glade's season ends at the year's end, months away: told in days, not in thousands of hours.
  EXPECT_THAT(texts(), Contains(MatchesRegex("Ends in [0-9]{3}d [0-9]{1,2}h"))) << "the glade's season";
  stage().savePng("petadventure/events.png");
  // Back on the first tab, its grid is built anew on its first page.
  press(*this, "onMenuItemPetAdventureCommonClicked");
  EXPECT_EQ(screen()->actScrollView(), nullptr);
  ASSERT_NE(screen()->commonScrollView(), nullptr);
  EXPECT_EQ(screen()->commonScrollView()->getContentOffset().x, 0);
  press(*this, "onMenuItemPetAdventureActClicked");

  // No owl: the panel asks for a pet, and the chooser offers a robot owl first, greyed until it is touched.
  openPanel(*this, kOwlRoost);
  EXPECT_EQ(adventure().mFightPetId, 0);
  EXPECT_FALSE(test::findByTags(*screen(), {kEntryPanel, kPetIcon})->isVisible());
  EXPECT_TRUE(shows("Tap to\nchoose"));
  touchPet(*this, 0);
  const std::vector<OperatePetData>& pets = screen()->petList();
  ASSERT_FALSE(pets.empty());
  EXPECT_FALSE(pets[0].isOwn);
  EXPECT_EQ(pets[0].petTemplateId, kOwlTemplate);
  EXPECT_TRUE(pets[0].isSelected);
  EXPECT_TRUE(shows("Rent"));
  EXPECT_TRUE(shows("Rents left: 4"));
  stage().savePng("petadventure/rental.png");
  press(*this, "onMenuConfirmClicked");
  EXPECT_TRUE(adventure().mIsRobotPet);
  EXPECT_EQ(adventure().mFightPetId, kOwlTemplate);
  EXPECT_FALSE(shows("Tap to\nchoose"));

  // The robot's figures come before the entry, and the robot fights beside the hero.
  press(*this, "onMenuPetAdventureEntryClicked");
  waitUntil([] { return inAdventure(kOwlRoost); }, "the fight in the roost");
  EXPECT_THAT(server().received<req_begin_petAdventure>(),
              ElementsAre(AllOf(Field(&req_begin_petAdventure::petId, kOwlTemplate),
                                Field(&req_begin_petAdventure::rented, 1))));
  PetMonster* robot = adventure().getFightingPet();
  ASSERT_NE(robot, nullptr);
  EXPECT_EQ(robot->mPetTpltID, kOwlTemplate);
  EXPECT_EQ(robot->getScene(), Game::mMainRole->getScene());
  EXPECT_EQ(Game::mMainRole->getPetAdventureRobotPetTimes(), 3);

  test::fightUntil(*this, [] { return uiMgr().find<BattleSuccessUI>() != nullptr; });
  EXPECT_THAT(server().received<req_finish_petAdventure>(),
              ElementsAre(AllOf(Field(&req_finish_petAdventure::rented, 1),
                                Field(&req_finish_petAdventure::petId, kOwlTemplate))));
  waitUntil([] { return uiMgr().find<BattleSuccessUI>()->menuItem(1300, 1305, 1306).isEnabled(); },
            "the end of the count-up");

  // Again: a rental is for one run, so the next goes with the strongest pet of the hero's own.
  press(*this, "onMenuItemComeAgainClicked");
  waitUntil([] { return inAdventure(kOwlRoost) && !uiMgr().find<BattleSuccessUI>(); }, "the second run");
  EXPECT_FALSE(adventure().mIsRobotPet);
  EXPECT_THAT(adventure().mFightPetId, AnyOf(kFox, 3, kFrostFox));
  EXPECT_THAT(server().received<req_begin_petAdventure>(),
              ElementsAre(Field(&req_begin_petAdventure::rented, 1),
                          AllOf(Field(&req_begin_petAdventure::rented, 0), Field(&req_begin_petAdventure::again, 1),
                                Field(&req_begin_petAdventure::petId, adventure().mFightPetId))));

  // The hero falls: the failure panel tells the server of the lost run, and the pet goes home with the hero.
  PetMonster* pet = adventure().getFightingPet();
  ASSERT_NE(pet, nullptr);
  Game::mMainRole->setHp(1);  // worn out, the first bite fells the hero
  pet->setAtk(1);             // and the pet is too tired to win alone, or to keep the wolves off him
  pet->setHp(1);
  waitUntil([] { return uiMgr().find<BattleFaileUI>() != nullptr; }, "the failure panel", 120);
  stage().savePng("petadventure/failure.png");
  press(*this, "onMenuItemGoCityClicked");
  waitForTown();
  EXPECT_THAT(server().received<req_finish_petAdventure>(),
              ElementsAre(Field(&req_finish_petAdventure::cleared, 1),
                          AllOf(Field(&req_finish_petAdventure::cleared, 0), Field(&req_finish_petAdventure::rented, 0),
                                Field(&req_finish_petAdventure::petId, adventure().mFightPetId))));
  EXPECT_EQ(pet->getScene(), nullptr);
}

TEST_F(Journey, PetActivityAdventureTakesOddData) {
  // Ten more normal copies, one with a CJK name and a % sign; a recommended template that the pet table lacks; and a
  // copy whose scene row is missing.
  for (int i = 0; i < 10; ++i) {
    const std::string id = std::to_string(kExtraCopies + i);
    overrideValue("scene.ini", id, "sceneId", id);
    overrideValue("scene.ini", id, "sceneType", "35");
    overrideValue("scene.ini", id, "name", i == 0 ? "狐狸 100% Run" : "Copy " + std::to_string(i));
    overrideValue("scene.ini", id, "minLv", "1");
    overrideValue("scene.ini", id, "maxLv", "150");
    overrideValue("scene.ini", id, "pet_adventure_type", "normal");
    overrideValue("scene.ini", id, "copy_icon", "Copy_adv_meadow.png");
    overrideValue("petAdventureCopy.ini", id, "sceneid", id);
  }
  overrideValue("petAdventureCopy.ini", std::to_string(kExtraCopies), "recommended_pet", "99;1");
  overrideValue("petAdventureCopy.ini", "506999", "sceneid", "506999");
  enterTownWith(*this, 15, [](practice::Character& character) { practice::removeAllPets(character); });
  openFromTheQuestPath(*this);

  // Eleven admitted copies fill page 0 and three cells of page 1; the locked one follows them.
  auto* grid = dynamic_cast<PetAdventureContainer*>(screen()->commonScrollView()->getContainer());
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->copyCount(), 12);
  EXPECT_TRUE(shows("狐狸 100% Run"));
  const engine::Node* ninth = grid->getChildByTag(kExtraCopies + 7);
  ASSERT_NE(ninth, nullptr);
  EXPECT_GT(ninth->getPositionX(), PetAdventureUI::kPageWidth) << "the ninth admitted copy opens page 1";

  // A drag turns the page and opens nothing; the marker follows.
  stage().drag({800, 300}, {200, 300});
  stage().step(30);
  EXPECT_FALSE(panelIsOut());
  EXPECT_NEAR(screen()->commonScrollView()->getContentOffset().x, -PetAdventureUI::kPageWidth, 1);
  stage().savePng("petadventure/page-2.png");
  stage().drag({200, 300}, {800, 300});
  stage().step(30);

  // No pets at all: a robot of each kind that the table knows, none for the template that it lacks.
  openPanel(*this, kExtraCopies);
  EXPECT_TRUE(shows("狐狸 100% Run"));
  EXPECT_TRUE(shows("Tap to\nchoose"));
  touchPet(*this, 0);
  ASSERT_THAT(screen()->petList(), SizeIs(1));
  EXPECT_EQ(screen()->petList()[0].petTemplateId, 1);
  EXPECT_FALSE(screen()->petList()[0].isOwn);
  stage().savePng("petadventure/odd-chooser.png");
  // Touched again, nothing is chosen; confirmed so, the entry goes with no pet.
  touchPet(*this, 0);
  EXPECT_TRUE(std::none_of(screen()->petList().begin(), screen()->petList().end(),
                           [](const OperatePetData& pet) { return pet.isSelected; }));
  press(*this, "onMenuConfirmClicked");
  EXPECT_EQ(adventure().mFightPetId, 0);
  EXPECT_FALSE(adventure().mIsRobotPet);
  // The copy has no map: the server turns it away, and the player reads why.
  server().intercept<req_begin_petAdventure>([](practice::Session& session, const req_begin_petAdventure& asked) {
    ack_begin_petAdventure refusal;
    refusal.errorCode = 1;
    refusal.sceneId = asked.sceneId;
    session.send(refusal);
  });
  press(*this, "onMenuPetAdventureEntryClicked");
  EXPECT_THAT(server().received<req_begin_petAdventure>(),
              ElementsAre(AllOf(Field(&req_begin_petAdventure::petId, 0), Field(&req_begin_petAdventure::rented, 0))));
  EXPECT_TRUE(shows("This copy cannot be entered now."));
}

// A newcomer accepts the quest that starts the adventure's guidance, and opens the adventure from it.
void acceptTheAdventuresQuest(Journey& journey, const std::function<void(practice::Character&)>& prepare = {}) {
  journey.addCharacter({.level = 15}, [prepare](practice::Character& character) {
    character.energy = kEnergy;
    for (const auto& [id, quest] : QuestMgr::all()) {
      if (id != kQuest && quest->type != Quest::kDaily) character.saved["quests"]["finished"].append(id);
    }
    if (prepare) prepare(character);
  });
  journey.enterTown();
  journey.tapHandler("onMenuItemTaskClicked");
  journey.tapHandler("onMenuItemUnacceptTaskClicked");
  journey.tapText("Accept");
  journey.waitUntil([] { return TaskDialog::mCurrent->isShowing(); }, "the captain's dialog");
  journey.tapText("[Side] A Pet's First Steps (New)");
  journey.waitForAnswers();
  for (const char* answer : {"How do I go?", "I will."}) {
    journey.tapText(answer);
    journey.waitForAnswers();
  }
  journey.waitUntil([] { return NewGuildMgr::mCurrent->mPetAdventureGuide; }, "the adventure's guidance");

  openFromTheGuidance(journey);
}

// The quest's acceptance starts the adventure's guidance: five tips lead a newcomer from the first copy to the entry.
TEST_F(Journey, PetActivityAdventureGuidesANewcomerFromTheQuestToTheEntry) {
  acceptTheAdventuresQuest(*this);
  // Step 1 points at the first copy; a tap there, or anywhere on the grid, opens it, with no pet preselected.
  const auto* grid = dynamic_cast<PetAdventureContainer*>(screen()->commonScrollView()->getContainer());
  ASSERT_NE(grid, nullptr);
  EXPECT_TRUE(shows("Tap to set off."));
  stage().savePng("petadventure/guidance-1.png");
  stage().tap(grid->getContainerFristWorldPos());
  waitForAnswers();
  ASSERT_TRUE(panelIsOut());
  EXPECT_EQ(adventure().mFightPetId, 0);
  // Step 2 points at the pet's place, step 3 at the chooser's first pet, step 4 at its confirm button.
  EXPECT_TRUE(shows("Tap here to choose your pet."));
  stage().tap(test::findByTags(*screen(), {kEntryPanel, kPetIcon})->getWorldPosition());
  stage().step(2);
  ASSERT_NE(chooser(), nullptr);
  EXPECT_TRUE(shows("Tap the pet that the copy advises."));
  stage().tap(chooser()->getWorldPosByCellIndex(0));
  stage().step(2);
  EXPECT_TRUE(screen()->petList()[0].isSelected);
  EXPECT_TRUE(shows("Tap here to take it."));
  stage().tap(chooser()->confirmPosition());
  stage().step(2);
  EXPECT_EQ(chooser(), nullptr);
  EXPECT_EQ(adventure().mFightPetId, screen()->petList()[0].petId);
  // Step 5 points at the way in, and ends the guidance.
  EXPECT_TRUE(shows("Tap here to set off."));
  EXPECT_FALSE(NewGuildMgr::mCurrent->mPetAdventureGuide);
  stage().tap(test::findByTags(*screen(), {kEntryPanel, 2200, 2210, 19999})->getWorldPosition());
  waitUntil([] { return inAdventure(kFoxRun); }, "the fight in the adventure");
}

TEST_F(Journey, PetActivityAdventureWithNoRunsLeftSendsNothing) {
  enterTownWith(*this, 15, [](practice::Character& character) {
    character.saved["petAdventure"]["used"]["day"] = static_cast<int>(kStartTime / (24 * 60 * 60));
    character.saved["petAdventure"]["used"]["count"] = 3;
  });
  // The trials open it too.
  press(*this, "OnMenuItemEquipPetclicked");
  waitUntil([] { return uiMgr().find<OrdinaryActivityUI>() != nullptr; }, "the trials");
  press(*this, "onMenuItemPetActClicked");
  waitUntil([this] { return shows("Pet Adventure"); }, "the adventure's row");
  press(*this, "onDescAwardTouchUpInsideClicked", kTrialsPetAdventure);
  press(*this, "onMenuItemGoToActivityClicked");
  waitUntil([] { return screen() != nullptr; }, "the pet adventure");
  EXPECT_TRUE(shows("0")) << "no runs left";
  openPanel(*this, kFoxRun);
  press(*this, "onMenuPetAdventureEntryClicked");
  EXPECT_TRUE(shows("No pet adventures are left today."));
  EXPECT_THAT(server().received<req_begin_petAdventure>(), IsEmpty());
}

// A chooser that lists no pet has no card for its lesson to point at: the step is skipped, and leaves no tap area that
// would block the rest of the screen. The server lists no pet of the hero's, and the first copy advises only a kind
// that the pet table lacks, so no pet for rent stands in for one.
TEST_F(Journey, PetActivityAdventureGuidanceSkipsTheFirstPetWhenTheChooserListsNone) {
  overrideValue("petAdventureCopy.ini", std::to_string(kFoxRun), "recommended_pet", "99");
  acceptTheAdventuresQuest(*this, [](practice::Character& character) { practice::removeAllPets(character); });
  const auto* grid = dynamic_cast<PetAdventureContainer*>(screen()->commonScrollView()->getContainer());
  ASSERT_NE(grid, nullptr);
  stage().tap(grid->getContainerFristWorldPos());
  waitForAnswers();
  ASSERT_TRUE(panelIsOut());
  ASSERT_THAT(screen()->petList(), IsEmpty());
  stage().tap(test::findByTags(*screen(), {kEntryPanel, kPetIcon})->getWorldPosition());
  stage().step(2);
  ASSERT_NE(chooser(), nullptr);
  EXPECT_FALSE(shows("Tap the pet that the copy advises."));
  EXPECT_EQ(test::findByType<ForceGuidanceTips>(*screen()), nullptr) << "a lesson left with nothing to point at";
}

// For a hero past every copy's level, each copy's card shows its name where a lower hero reads "From level ...": the
// names fit their cards, the longest too, in either window.
class PetAdventureCards : public Journey, public WithParamInterface<engine::Size> {};

TEST_P(PetAdventureCards, NameEachCopyInsideItsCard) {
  setWindowSize(GetParam());
  enterTownWith(*this, 30);
  openFromTheQuestPath(*this);
  ASSERT_TRUE(shows("Mushroom Hollow"));
  stage().savePng(fmt::format("petadventure/cards-{}.png", GetParam().width));
  EXPECT_THAT(test::textFitFindings(*screen(), "PetAdventureUI", {}), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Journey, PetAdventureCards, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

// The entry panel's arrows stand inside the drops' box, clear of its rim, and the grid's dots count the pages that hold
// cards: the sample's copies fill one page, which needs none, and a swipe leaves it where it is.
class PetAdventureAtSize : public Journey, public WithParamInterface<engine::Size> {};

TEST_P(PetAdventureAtSize, KeepsTheDropsArrowsInTheirBoxAndCountsThePagesThereAre) {
  constexpr int kMoreBelow = 5201;
  constexpr int kMoreAbove = 5202;
  constexpr int kAwardArea = 5111;
  constexpr int kDots = 1600;
  constexpr int kFirstDot = 1601;
  constexpr int kMarker = 1606;
  constexpr float kRim = 4;  // the inset's gilt
  setWindowSize(GetParam());
  enterTownWith(*this, 30);
  openFromTheQuestPath(*this);
  for (int dot = 0; dot < PetAdventureUI::kPages; ++dot)
    EXPECT_FALSE(test::isOnScreen(*test::findByTags(*screen(), {kDots, kFirstDot + dot}))) << "dot " << dot + 1;
  EXPECT_FALSE(test::isOnScreen(*test::findByTags(*screen(), {kDots, kMarker})));
  engine::ScrollView& grid = *screen()->commonScrollView();
  const engine::Point rest = grid.getContentOffset();
  const engine::Rect view = grid.getWorldBoundingBox();
  stage().drag(view.center() + engine::Point(300, 0), view.center() - engine::Point(300, 0));
  stage().run(1);
  EXPECT_EQ(grid.getContentOffset(), rest) << "a swipe past the one page of cards";

  openPanel(*this, kFoxRun);
  stage().run(0.5f);
  engine::Node& panel = *test::findByTags(*screen(), {kEntryPanel});
  // The drops' box is the smallest plate of the panel that holds the list's middle.
  const engine::Point list = test::findByTags(*screen(), {kEntryPanel, kAwardArea})->getWorldBoundingBox().center();
  std::optional<engine::Rect> box;
  for (engine::Node* part : panel.getChildren()) {
    const auto* plate = dynamic_cast<engine::NineSlice*>(part);
    if (!plate) continue;
    const engine::Rect drawn = plate->getWorldBoundingBox();
    if (drawn.contains(list) && (!box || drawn.size.width < box->size.width)) box = drawn;
  }
  ASSERT_TRUE(box.has_value());
  const engine::Rect inside(box->origin + engine::Point(kRim, kRim),
                            {box->size.width - 2 * kRim, box->size.height - 2 * kRim});
  for (const int arrow : {kMoreBelow, kMoreAbove}) {
    const engine::Rect drawn = test::findByTags(*screen(), {kEntryPanel, arrow})->getWorldBoundingBox();
    EXPECT_TRUE(inside.contains(drawn.origin) && inside.contains({drawn.maxX(), drawn.maxY()}))
        << "arrow " << arrow << " at " << drawn.minX() << "-" << drawn.maxX() << " x " << drawn.minY() << "-"
        << drawn.maxY() << ", the box's inside " << inside.minX() << "-" << inside.maxX() << " x " << inside.minY()
        << "-" << inside.maxY();
  }
  stage().savePng(fmt::format("petadventure/panel-{}.png", GetParam().width));
}

INSTANTIATE_TEST_SUITE_P(Journey, PetAdventureAtSize, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);
