// The one place that joins the pet adventure to the game.

#include "config/world/SceneType.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "features/copy/Copy.h"
#include "features/dailyactivity/DailyActivity.h"
#include "features/petadventure/PetAdventure.h"
#include "features/petadventure/PetAdventureMgr.h"
#include "features/quest/Quest.h"
#include "graph/MapLayer.h"
#include "hooks/BattleHudEvents.h"
#include "hooks/CopyResultEvents.h"
#include "hooks/Feature.h"
#include "hooks/ModeEvents.h"
#include "uilogic/Tips.h"
#include "uilogic/hud/battle/FightingUI.h"

namespace {

constexpr auto kAdventure = SceneType::PetAdventure;
constexpr int kTextNoEntries = 66686;

// Returns the pointer itself by reference. It is null while no adventure manager exists, so the
// handlers below test it; reportPass and walkOn rely on the test made by their callers.
PetAdventureMgr*& manager() { return PetAdventureMgr::mCurrent; }

/// The run was won: the server hears of it with the pet that fought, and the adventure's quest counts it.
void reportPass(const CopyPassed& passed) {
  PetAdventureMgr& adventure = *manager();
  adventure.reqFinishPetAdventureCopy(passed.sceneId, passed.stars, passed.monstersKilled, 1, adventure.mIsRobotPet);
  // The event is const, but its sender lends a flag through a pointer; setting it tells the sender
  // that the pass has been reported.
  if (passed.reported) *passed.reported = true;
  RoleQuestMgr* book = World::mMainRole ? World::mMainRole->mRoleQuestMgr : nullptr;
  // The quest is finished only if the book confirms that this scene completes it.
  if (book && book->checkFinishPetAdventure(passed.sceneId)) book->finishPetAdventureQuest(passed.sceneId);
}

/// The fighting pet runs on to the next area in place of the character's battle pet.
void walkOn(const PartyMovingOn& moving) {
  // Cleared before the early returns, so the battle pet stays put even when the adventure's pet is
  // dead or missing.
  if (moving.petWalks) *moving.petWalks = false;
  PetMonster* pet = manager()->getFightingPet();
  if (!pet || pet->isDead() || !World::mMapLayer) return;
  // The old target is dropped before the pet is sent walking.
  pet->mAiTarget = nullptr;
  pet->walkToStrongly(World::mMapLayer->getNextAreaPoint(), "run");
}

}  // namespace

ZORQ_FEATURE(PetAdventure) {
  // From the trials, the hero stands still first.
  addTrialEntry(kTrialPetAdventure, [](int) {
    CoreSide& game = coreSide();
    if (game.getIsFindingPath()) game.setIsFindingPath(false);
    if (World::mMainRole) World::mMainRole->stand("stand");
    showPetAdventureUI();
  });
  feature.manager(PetAdventureMgr::mCurrent, ManagerRank::PetAdventure);
  feature.on<PetAdventureLed>([](const PetAdventureLed&) { showPetAdventureUI(); });
  feature.on<CopyPassed>([](const CopyPassed& passed) {
    // These events come from other kinds of copy as well, so each handler first compares the type.
    if (passed.type == kAdventure && manager()) reportPass(passed);
  });
  feature.on<PartyMovingOn>([](const PartyMovingOn& moving) {
    if (moving.type == kAdventure && manager()) walkOn(moving);
  });
  feature.on<PartyPlaced>([](const PartyPlaced& placed) {
    PetMonster* pet = placed.type == kAdventure && manager() ? manager()->getFightingPet() : nullptr;
    if (pet) pet->setPosition({placed.petX, placed.petY});
  });
  feature.on<PartyJoinedScene>([](const PartyJoinedScene& joined) {
    // A rented robot is created in this call; until then getFightingPet gives null for a rental.
    if (joined.type == kAdventure && manager()) manager()->addFigtingPetToScene();
  });
  feature.on<CopyLeaving>([](const CopyLeaving& leaving) {
    // Takes the character's own pet out of the scene; a rented robot is left alone by the call.
    if (leaving.type == kAdventure && manager()) manager()->activeFightingPetBoneAnimation();
  });
  feature.on<BattleHudBuilt>([](const BattleHudBuilt& built) {
    PetMonster* pet = built.type == kAdventure && manager() ? manager()->getFightingPet() : nullptr;
    if (pet && built.hud) built.hud->showPetProgress(*pet);
  });
  feature.on<CopyGivenUp>([](const CopyGivenUp& given) {
    if (given.sceneType != static_cast<int>(kAdventure) || !manager() || !World::mMainRole) return;
    // Giving up is reported with no stars, no kills and success 0. The event is used only for its
    // type, so the scene id comes from the character.
    manager()->reqFinishPetAdventureCopy(World::mMainRole->getSceneID(), 0, 0, 0, manager()->mIsRobotPet);
  });
  feature.on<CopyLostLeft>([](const CopyLostLeft& left) {
    if (left.type != kAdventure || !manager()) return;
    // A lost run is reported like one given up, but with the scene id that the event carries.
    manager()->reqFinishPetAdventureCopy(left.sceneId, 0, 0, 0, manager()->mIsRobotPet);
    *left.reported = true;
  });
  feature.on<CopyPlayAgain>([](const CopyPlayAgain& again) {
    if (again.type != kAdventure || !manager() || !World::mMainRole) return;
    // Without entries the player gets the tip and no request is sent, so comeAgain leaves the
    // choice of pet untouched.
    if (World::mMainRole->getPetAdventureTimes() <= 0) return failTip(kTextNoEntries);
    manager()->comeAgain(again.sceneId);
  });
  feature.on<AwardSentByMail>([](const AwardSentByMail& mailed) {
    // Asks for the character's present scene type, as the handler takes no type from the event.
    if (World::getMainRoleSceneType() == SceneType::PetAdventure) holdAwardMailedForThePass(mailed);
  });
}
