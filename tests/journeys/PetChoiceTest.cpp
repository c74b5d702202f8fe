// The pet choice of a pet trial, laid over the copy chooser: its order, the marks that the trial's manager keeps, the
// grey of the pets that may not be chosen, the badge of those that have fought today, and an empty list.

#include "features/copy/Copy.h"
#include "practice_server/features/Pets.h"

#include "app/game/Game.h"
#include "common/MultiLanguageAdapter.h"
#include "config/world/SceneType.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "engine/widgets/ScrollView.h"
#include "features/activity/ActivityUI.h"
#include "features/copy/LevelChooseDialog.h"
#include "features/guide/Guide.h"
#include "features/petelite/OperatePetTableView.h"
#include "features/petelite/PetEliteMgr.h"
#include "protocol/messages/PetCopy.h"
#include "support/Finders.h"
#include "support/game/Guidance.h"
#include "support/game/Journey.h"
#include "support/game/Levels.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/ForceGuidanceTips.h"

using namespace testing;
using test::Journey;

namespace {

constexpr int kThornfield = 506961;  // a pet trial whose recommended battle force is 400
constexpr int kTwoPetsLevel = 15;    // the trials open at 15, and take two pets below 20
constexpr const char* kEnoughTip =
    "You have chosen as many pets as the trial takes. Tap a chosen pet to take it out first.";

enum CellTag {
  kForce = 1003,
  kChosenFrame = 1006,
  kChosenTick = 1007,
  kBadge = 1021,
  kBadgeText = 1022,
  kGrey = 20000
};

PetEliteMgr& trials() { return *PetEliteMgr::mCurrent; }
OperatePetTableView* view() { return uiMgr().find<OperatePetTableView>(); }

/// The four pets of a new character (two ember foxes, a frost fox, an owl), given the battle forces `forces` in their
/// order in the role's list. The forces are set here, where the server would have its figures worked out.
std::vector<int> setForces(const std::vector<int>& forces) {
  std::vector<int> ids;
  const MainRole::PetList& pets = Game::mMainRole->getPetList();
  EXPECT_EQ(pets.size(), forces.size());
  for (size_t i = 0; i < pets.size() && i < forces.size(); ++i) {
    pets[i]->setBattleForce(forces[i]);
    ids.push_back(pets[i]->getServerInstID());
  }
  return ids;
}

/// The chooser of the pet trials, and the choice over it.
void openChoice(Journey& journey, const std::vector<int>& chosenBefore = {}) {
  ack_get_petidlist_copy list;
  list.petIds = chosenBefore;
  trials().ackShowPetEliteUI(list);
  showLevelChooseDialog(SceneType::PetEliteCopy);
  LevelChooseDialog* chooser = uiMgr().find<LevelChooseDialog>();
  ASSERT_NE(chooser, nullptr);
  OperatePetTableView::showOver(*chooser, kThornfield, 2);
  journey.stage().step(2);
  ASSERT_NE(view(), nullptr);
}

engine::TableViewCell& cell(int index) {
  engine::TableViewCell* found = view()->tableView()->cellAtIndex(index);
  EXPECT_NE(found, nullptr) << "cell " << index;
  return *found;
}

bool shown(int index, int tag) {
  const engine::Node* node = cell(index).getChildByTag(tag);
  return node && node->isVisible();
}

std::vector<int> forcesShown() {
  std::vector<int> forces;
  for (int i = 0; i < view()->tableView()->getCellCount(); ++i) {
    forces.push_back(std::stoi(cell(i).getChildByTag<engine::Label>(kForce)->getString()));
  }
  return forces;
}

std::vector<bool> greyed() {
  std::vector<bool> grey;
  for (int i = 0; i < view()->tableView()->getCellCount(); ++i) grey.push_back(shown(i, kGrey));
  return grey;
}

int petAt(int index) { return view()->rows()[index].pet->getServerInstID(); }

void touch(Journey& journey, int index) {
  journey.stage().tap(cell(index));
  journey.stage().step(2);
}

// The way a player comes: the town, the activity hub, the pet trials' chooser, a trial's panel and its pet button.

constexpr int kPetTrials = 19;
constexpr int kEnergy = 60;
constexpr int kLessonLevel = 18;  // whose guidance row starts the pet trials' lesson
constexpr int kNoEntriesLeft = 44;
constexpr int kPanel = 2000;
constexpr int kFirstIcon = 2300;
// Two of the four pets that a new character starts with: 1 and 3 are ember foxes.
constexpr int kFrostFox = 2;
constexpr int kOwl = 4;

LevelChooseDialog* chooser() { return uiMgr().find<LevelChooseDialog>(); }

/// `lineUp` are the pets that the server remembers as last sent in.
void enterTownWith(Journey& journey, const std::vector<int>& lineUp) {
  journey.addCharacter({.level = kTwoPetsLevel}, [=](practice::Character& character) {
    character.energy = kEnergy;
    for (const int id : lineUp) character.saved["petElite"]["lineUp"].append(id);
  });
  journey.enterTown();
}

void openChooserByTaps(Journey& journey) {
  press(journey, "onMenuItemActivityClicked");
  journey.waitUntil([] { return uiMgr().find<ActivityUI>() != nullptr; }, "the activity hub");
  for (int page = 0; page < 3 && !journey.shows("Pet Trials"); ++page) press(journey, "onMenuItemRightClicked");
  press(journey, "onDescAwardTouchUpInsideClicked", kPetTrials);
  press(journey, "onMenuItemGoToActivityClicked");
  journey.waitUntil([] { return chooser() != nullptr; }, "the copy chooser");
}

void openByTaps(Journey& journey) {
  openChooserByTaps(journey);
  press(journey, "onGoLevelItemTouchUpInsideClicked", kThornfield);
  press(journey, "onMenuPetEliteSelClicked");
  ASSERT_NE(view(), nullptr);
  EXPECT_EQ(view()->getParent(), chooser());
  EXPECT_EQ(view()->mCopy, kThornfield);
}

bool iconShows(int place) { return test::findByTags(*chooser(), {kPanel, kFirstIcon + place})->isVisible(); }

int rowOf(int petId) {
  for (int i = 0; i < std::ssize(view()->rows()); ++i) {
    if (petAt(i) == petId) return i;
  }
  ADD_FAILURE() << "no row for pet " << petId;
  return 0;
}

}  // namespace

TEST_F(Journey, PetChoiceMarksThePetsThatTheTrialTakes) {
  addCharacter({.level = kTwoPetsLevel});
  enterTown();
  const std::vector<int> ids = setForces({500, 900, 500, 300});
  openChoice(*this, {ids[3]});  // the owl was chosen last time

  // The strongest first; the two of 500 in either order. A pet chosen before shows its mark at once.
  EXPECT_THAT(forcesShown(), ElementsAre(900, 500, 500, 300));
  EXPECT_THAT(std::vector<int>({petAt(1), petAt(2)}), UnorderedElementsAre(ids[0], ids[2]));
  EXPECT_TRUE(shown(3, kChosenFrame));
  EXPECT_TRUE(shown(3, kChosenTick));
  EXPECT_FALSE(shown(0, kChosenTick));
  EXPECT_THAT(greyed(), Each(false));
  EXPECT_TRUE(shows("Choose Your Pets"));
  stage().savePng("petchoice/chosen.png");

  // A second pet makes the two that the level takes: every other pet greys.
  touch(*this, 0);
  EXPECT_TRUE(trials().bHaveThisPet(petAt(0)));
  EXPECT_TRUE(shown(0, kChosenTick));
  EXPECT_THAT(greyed(), ElementsAre(false, true, true, false));

  // A third is refused with a tip, and stays grey.
  touch(*this, 1);
  waitForText(kEnoughTip);
  EXPECT_FALSE(trials().bHaveThisPet(petAt(1)));
  EXPECT_THAT(greyed(), ElementsAre(false, true, true, false));

  // Taking a chosen pet out lets the others be chosen again.
  touch(*this, 3);
  EXPECT_FALSE(trials().bHaveThisPet(ids[3]));
  EXPECT_FALSE(shown(3, kChosenTick));
  EXPECT_THAT(greyed(), Each(false));
  EXPECT_THAT(trials().getCurPetList(), ElementsAre(Property(&PetEliteInfor::getPetId, petAt(0))));

  tapHandler("onMenuConfirmClicked");
  stage().step();
  EXPECT_EQ(view(), nullptr);
  EXPECT_NE(uiMgr().find<LevelChooseDialog>(), nullptr);
  EXPECT_EQ(trials().getCurPetListSize(), 1);
}

TEST_F(Journey, PetChoiceLeavesAFoughtPetAloneAndGreyAfterAPress) {
  addCharacter({.level = kTwoPetsLevel});
  enterTown();
  const std::vector<int> ids = setForces({500, 900, 400, 100});
  trials().fillHasFightedPet({ids[1]});
  openChoice(*this);

  EXPECT_TRUE(shown(0, kBadge));
  EXPECT_TRUE(shown(0, kBadgeText));
  EXPECT_EQ(cell(0).getChildByTag<engine::Label>(kBadgeText)->getString(), "Fought");
  EXPECT_FALSE(shown(1, kBadge));
  EXPECT_FALSE(shown(1, kBadgeText));
  stage().savePng("petchoice/fought.png");

  // Pressed, the fought pet stays out of the choice and grey; a press that slides off one too weak for the copy leaves
  // it grey too.
  touch(*this, 0);
  EXPECT_FALSE(trials().bHaveThisPet(ids[1]));
  EXPECT_TRUE(shown(0, kGrey));
  const engine::Point weak = cell(3).convertToWorld(cell(3).getContentSize().center());
  stage().touchDown(weak);
  stage().step();
  EXPECT_TRUE(shown(3, kGrey));
  for (const float away : {20.0f, 40.0f, 60.0f, 80.0f}) {
    stage().touchMove(weak - engine::Point(away, 0));
    stage().step();
  }
  stage().touchUp(weak - engine::Point(80, 0));
  stage().step();
  EXPECT_TRUE(shown(3, kGrey));
  EXPECT_FALSE(trials().bHaveThisPet(ids[3]));

  tapHandler("onMenuItemCloseClicked");
  stage().step();
  EXPECT_EQ(view(), nullptr);
}

TEST_F(Journey, PetChoiceWithoutPetsIsEmptyAndStillCloses) {
  addCharacter({}, [](practice::Character& character) { practice::removeAllPets(character); });
  enterTown();
  openChoice(*this);
  EXPECT_EQ(view()->tableView()->getCellCount(), 0);
  EXPECT_EQ(view()->getWorldPosByCellIndex(0), engine::Point());
  tapHandler("onMenuConfirmClicked");
  stage().step();
  EXPECT_EQ(view(), nullptr);
}

TEST_F(Journey, ActivityHubPetChoiceSendsTheChosenPetsIntoTheTrial) {
  enterTownWith(*this, {});
  openByTaps(*this);
  EXPECT_TRUE(shows("Choose Your Pets"));
  EXPECT_EQ(petAt(0), kOwl) << "the strongest of the four";
  EXPECT_THAT(greyed(), Each(false));
  stage().savePng("petchoice/hub.png");

  // The owl and the next pet are sent in; a third is one too many.
  touch(*this, 0);
  EXPECT_TRUE(iconShows(0)) << "the chooser's panel shows each pet as it is chosen";
  EXPECT_FALSE(iconShows(1));
  touch(*this, 1);
  EXPECT_TRUE(iconShows(1));
  const int second = petAt(1);
  touch(*this, 2);
  waitForText(kEnoughTip);
  EXPECT_EQ(trials().getCurPetListSize(), 2);

  press(*this, "onMenuConfirmClicked");
  EXPECT_EQ(view(), nullptr);
  press(*this, "onMenuPetEliteEntryClicked");
  waitUntil([] { return Game::mMainRole->getSceneID() == kThornfield; }, "the trial");
  EXPECT_THAT(server().received<req_enter_petelite_copy>(),
              ElementsAre(Field(&req_enter_petelite_copy::petIds, ElementsAre(kOwl, second))));
}

TEST_F(Journey, ActivityHubPetChoiceKeepsTheChoiceThroughARefusal) {
  enterTownWith(*this, {kFrostFox});
  server().intercept<req_enter_petelite_copy>([](practice::Session& session, const req_enter_petelite_copy& asked) {
    ack_enter_petelite_copy refusal;
    refusal.errorCode = kNoEntriesLeft;
    refusal.sceneId = asked.sceneId;
    session.send(refusal);
  });
  openByTaps(*this);
  EXPECT_TRUE(shown(rowOf(kFrostFox), kChosenTick)) << "last time's pet is chosen already";
  touch(*this, rowOf(kOwl));
  press(*this, "onMenuConfirmClicked");
  press(*this, "onMenuPetEliteEntryClicked");
  EXPECT_THAT(server().received<req_enter_petelite_copy>(), SizeIs(1));
  EXPECT_NE(chooser(), nullptr);
  EXPECT_TRUE(Game::mainRoleIsInTown());

  // Opened again, the choice is as it was left.
  press(*this, "onMenuPetEliteSelClicked");
  ASSERT_NE(view(), nullptr);
  EXPECT_TRUE(shown(rowOf(kFrostFox), kChosenTick));
  EXPECT_TRUE(shown(rowOf(kOwl), kChosenTick));
  for (int i = 0; i < std::ssize(view()->rows()); ++i) EXPECT_EQ(shown(i, kGrey), !view()->rows()[i].chosen) << i;
  press(*this, "onMenuItemCloseClicked");
  EXPECT_EQ(view(), nullptr);
  EXPECT_EQ(trials().getCurPetListSize(), 2);
}

TEST_F(Journey, ActivityHubPetChoiceTakesOddData) {
  // The server's list names a pet the character lacks, and the owl has fought today.
  enterTownWith(*this, {});
  server().intercept<req_get_petidlist_copy>([](practice::Session& session, const req_get_petidlist_copy&) {
    ack_get_petidlist_copy odd;
    odd.petIds = {999};
    session.send(odd);
    ack_petelite_fightpetlist fought;
    fought.petIds = {kOwl};
    session.send(fought);
  });
  openByTaps(*this);
  ASSERT_EQ(view()->rows().size(), 4u) << "only the character's own pets";
  EXPECT_THAT(view()->rows(), Each(Field(&OperatePetInfor::chosen, false)));
  const int owl = rowOf(kOwl);
  EXPECT_TRUE(shown(owl, kBadgeText));
  touch(*this, owl);
  EXPECT_FALSE(trials().bHaveThisPet(kOwl)) << "a pet that fought today stays out";
  EXPECT_TRUE(shown(owl, kGrey));

  // The unknown pet counts as one of the two; one more fills the trial.
  touch(*this, owl == 0 ? 1 : 0);
  EXPECT_EQ(trials().getCurPetListSize(), 2);
  const std::vector<bool> grey = greyed();
  EXPECT_EQ(std::count(grey.begin(), grey.end(), true), 3);
  press(*this, "onMenuConfirmClicked");
  EXPECT_EQ(view(), nullptr);
}

// The level of the pet trials' lesson starts it: the town leads to the trials, the trials to the pet trials' cell and
// its Go, and the chooser on through the first copy and its pets to the entry.
TEST_F(Journey, ActivityHubPetChoiceGuidesANewcomerFromTheFirstPetToTheEntry) {
  addCharacter({.level = kLessonLevel - 1}, [](practice::Character& character) { character.energy = kEnergy; });
  enterTown();
  test::reachLevel(*this, kLessonLevel);
  for (const int text : {68232, 68233, 68266}) {
    SCOPED_TRACE(localText(text));
    waitUntil([&] { return test::findByType<ForceGuidanceTips>(scene()) != nullptr && shows(localText(text)); },
              localText(text));
    stage().run(1);
    test::expectBubbleLeavesItsNeighboursInView(*this, *test::findByType<ForceGuidanceTips>(scene()), localText(text));
    test::tapWhatTheGuidanceNames(*this, scene(), localText(text));
    ASSERT_FALSE(HasFatalFailure());
  }
  waitUntil([] { return chooser() != nullptr; }, "the copy chooser");
  const NewGuildMgr& guides = *NewGuildMgr::mCurrent;
  waitForText(localText(68235));
  const auto* grid = dynamic_cast<LevelChooseContainer*>(chooser()->child<engine::ScrollView>(1500).getContainer());
  ASSERT_NE(grid, nullptr);
  stage().tap(grid->getContainerFristWorldPos());
  waitForText(localText(68236));
  stage().tap(test::findByTags(*chooser(), {kPanel, kFirstIcon})->getWorldPosition());

  // The pet choice opens with a tip at its first pet, whose tap chooses it as a touch would.
  waitForText(localText(68237));
  ASSERT_NE(view(), nullptr);
  stage().tap(view()->getWorldPosByCellIndex(0));
  stage().step(2);
  EXPECT_TRUE(trials().bHaveThisPet(kOwl));
  waitForText(localText(68238));
  stage().savePng("petchoice/guided.png");
  stage().tap(test::findByTags(*view(), {60000, 60001})->getWorldPosition());
  stage().step(2);
  EXPECT_EQ(view(), nullptr);
  waitForText(localText(68239));
  EXPECT_FALSE(guides.mPetEliteGuide);
}
