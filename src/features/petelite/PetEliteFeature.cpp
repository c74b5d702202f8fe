// The one place that joins the pet elite copy to the game.

#include "core/World.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "features/activity/Activity.h"
#include "features/copy/Copy.h"
#include "features/dailyactivity/DailyActivity.h"
#include "features/pet/Pet.h"
#include "features/petelite/OperatePetTableView.h"
#include "features/petelite/PetEliteMgr.h"
#include "features/petgear/PetGear.h"
#include "hooks/BattleHudEvents.h"
#include "hooks/CopyChooserEvents.h"
#include "hooks/CopyResultEvents.h"
#include "hooks/Feature.h"
#include "hooks/ModeEvents.h"
#include "hooks/PetEliteEvents.h"
#include "hooks/TestToolEvents.h"
#include "hooks/WaveCopyEvents.h"
#include "uilogic/Tips.h"
#include "uilogic/hud/battle/FightingUI.h"
#include "uilogic/hud/battle/PetEliteSkillMgr.h"

namespace {

// With three pets the panels stand 300 left of the middle, on it and 300 right of it: the shift by
// one step puts index 1 in the centre.
constexpr float kPanelStep = 300;  // between the panels of the pets, centred on the HUD's middle
constexpr float kPanelHeight = 55;
constexpr int kTextNoEntries = 66085;
// What the test tool's one-key pass tells of the copy it passes.
constexpr int kOneKeyStars = 2;
constexpr int kOneKeyKills = 20;

// A reference to the pointer itself, not a copy of it. The handlers below are registered once but
// run later, so each has to read the manager that exists at the moment of its event, and it is
// null while no game is under way.
PetEliteMgr*& manager() { return PetEliteMgr::mCurrent; }

/// A skill panel on the battle HUD for each chosen pet, in their order.
void addSkillPanels(FightingUI& hud) {
  // Needs a manager; the caller tests for one first.
  const PetEliteMgr& lineUp = *manager();
  for (int i = 0; i < lineUp.getCurPetListSize(); ++i) {
    PetMonster* pet = lineUp.getPetBeFight(i);
    // A chosen pet that the role no longer owns gets no panel. Its place stays empty, since the
    // position follows the index and not the number of panels added.
    if (!pet) continue;
    PetEliteSkillMgr* panel = PetEliteSkillMgr::create();
    panel->setPetID(pet->getServerInstID());
    panel->addListener(pet);
    panel->setPosition(World::getWidth() / 2 + kPanelStep * static_cast<float>(i) - kPanelStep, kPanelHeight);
    hud.addChild(panel);
  }
}

}  // namespace

ZORQ_FEATURE(PetElite) {
  addTrialEntry(kTrialPetElite, [](int) { PetEliteMgr::mCurrent->reqShowPetEliteUI(); });
  feature.manager(PetEliteMgr::mCurrent, ManagerRank::PetElite);
  // The activity hub's Go: the list answer opens the chooser.
  addActivityHubEntry(19, [](int) { PetEliteMgr::mCurrent->reqShowPetEliteUI(); });
  feature.on<PetInTrialsAsked>([](const PetInTrialsAsked& asked) {
    // With no manager the asker's own default stays in place. The same holds for the question
    // about death below.
    if (manager() && asked.held) *asked.held = manager()->bHaveThisPet(asked.petId);
  });
  feature.on<BattleHudBuilt>([](const BattleHudBuilt& built) {
    if (built.type == SceneType::PetEliteCopy && manager()) addSkillPanels(*built.hud);
  });
  feature.on<PetEliteFell>([](const PetEliteFell& fell) {
    if (manager()) manager()->petFell(fell.petId);
  });
  feature.on<PetEliteDeathAsked>([](const PetEliteDeathAsked& asked) {
    // A pet outside the line-up is answered as dead, not left unanswered.
    if (manager() && asked.dead) *asked.dead = manager()->petIsDead(asked.petId);
  });
  feature.on<TestToolOneKeyPassed>([](const TestToolOneKeyPassed& pass) {
    if (pass.type != SceneType::PetEliteCopy || !manager()) return;
    manager()->reqLeavePetEliteCopy(true, kOneKeyStars, World::mMainRole->getSceneID(), kOneKeyKills);
  });
  feature.on<CopyGivenUp>([](const CopyGivenUp& given) {
    if (given.sceneType != static_cast<int>(SceneType::PetEliteCopy) || !manager()) return;
    manager()->reqLeavePetEliteCopy(false, 0, World::mMainRole->getSceneID(), 0);
  });
  feature.on<CopyLostLeft>([](const CopyLostLeft& left) {
    if (left.type != SceneType::PetEliteCopy || !manager()) return;
    // The scene id is taken from the event, not from the main role as in the two handlers above.
    manager()->reqLeavePetEliteCopy(false, 0, left.sceneId, 0);
    *left.reported = true;
  });
  feature.on<ChooserPetHeadsAsked>([](const ChooserPetHeadsAsked& asked) {
    if (!manager()) return;
    // Pushes three entries in every case, with an empty string for a place without a pet, so that
    // an entry's position still tells its place in the line-up.
    for (int place = 0; place < 3; ++place) {
      const PetMonster* pet = manager()->getPetBeFight(place);
      asked.heads->push_back(pet ? petcard::headOf(*pet) : std::string());
    }
  });
  feature.on<ChooserPetsWanted>([](const ChooserPetsWanted& wanted) {
    if (!wanted.chooser) return;
    OperatePetTableView& pets = *OperatePetTableView::showOver(*wanted.chooser, wanted.copyId, 2);
    *wanted.firstCard = pets.cardBoxOf(0);
    *wanted.chooseFirst = {&pets, &OperatePetTableView::touchFirstCell};
  });
  feature.on<ChooserPetEliteEntered>([](const ChooserPetEliteEntered& entered) {
    // A full pet bag ends the entry here, before the entry lock is taken or anything is sent.
    if (PetSystemMgr::mCurrent && PetSystemMgr::mCurrent->petBagIsFull()) return;
    if (manager()) manager()->reqIntoPetEliteCopy(entered.copyId, false);
  });
  feature.on<ChosenCopyCompany>([](const ChosenCopyCompany& company) {
    if (company.kind == SceneType::PetEliteCopy && company.chooser)
      OperatePetTableView::showOver(*company.chooser, company.copyId, 0);
  });
  feature.on<CopyPlayAgain>([](const CopyPlayAgain& again) {
    if (again.type != SceneType::PetEliteCopy || !manager() || !World::mMainRole) return;
    // Tested before the run is cleared up, so that a role without entries keeps its pets and their
    // state as they are.
    if (World::mMainRole->getPetEliteTimes() <= 0) return failTip(kTextNoEntries);
    manager()->takePetsOutOfScene();
    // The answer to an entry does not reset these flags. Without this a pet that fell in the last
    // run would count as dead from the start of the next one.
    manager()->clearPetDeadState();
    manager()->reqIntoPetEliteCopy(again.sceneId, true);
  });
  feature.on<AwardSentByMail>([](const AwardSentByMail& mailed) {
    if (World::getMainRoleSceneType() == SceneType::PetEliteCopy) holdAwardMailedForThePass(mailed);
  });
}
