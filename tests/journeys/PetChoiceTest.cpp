// The pet choice of a pet trial, laid over the copy chooser: its order, the marks that the trial's manager keeps, the
// grey of the pets that may not be chosen, the badge of those that have fought today, and an empty list.

#include "practice_server/features/Pets.h"

#include "app/game/Game.h"
#include "config/world/SceneType.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "features/copy/LevelChooseDialog.h"
#include "features/petelite/OperatePetTableView.h"
#include "features/petelite/PetEliteMgr.h"
#include "protocol/messages/PetCopy.h"
#include "support/game/Journey.h"
#include "uilogic/UIMgr.h"

using namespace testing;
using test::Journey;

namespace {

constexpr int kWoods = 503001;  // its recommended battle force is 200
constexpr int kTwoPetsLevel = 12;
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

PetEliteMgr& trials() { return *Game::mActivityMgr->mPetEliteMgr; }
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
  uiMgr().showLevelChooseDialog(SceneType::PetEliteCopy);
  LevelChooseDialog* chooser = uiMgr().find<LevelChooseDialog>();
  ASSERT_NE(chooser, nullptr);
  OperatePetTableView::showOver(*chooser, kWoods, 2);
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
