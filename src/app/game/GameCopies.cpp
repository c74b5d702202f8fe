/*
 * Carries a copy run from area to area and to its end, and takes the party back to town.
 * nextArea() is the hub: with an area ahead the party walks on, and after the last one the victory
 * goes out by scene type, as a floor request, an event, or a call of passLevel(), perhaps after a
 * quest's dialog. passLevel() rates the run before it reports and records it, since both read the
 * stars from the main role. The hero, the map layer and the run's state are shared through Game's
 * members.
 */
#include <algorithm>

#include "app/GameMgr.h"
#include "app/game/Game.h"
#include "common/Clock.h"
#include "common/StringTokenizer.h"
#include "config/system/GameCfg.h"
#include "config/world/NewbieCfg.h"
#include "config/world/PortalCfg.h"
#include "config/world/SceneCfg.h"
#include "core/AudioManager.h"
#include "core/combat/SkillAction.h"
#include "core/combat/SoulStarSkillMod.h"
#include "core/object/PetMonster.h"
#include "core/object/Portal.h"
#include "core/object/SceneManager.h"
#include "core/role/MainRole.h"
#include "features/copy/Copy.h"
#include "features/dungeon/Dungeon.h"
#include "features/guide/Guide.h"
#include "features/petelite/PetElite.h"
#include "features/printcopy/PrintCopy.h"
#include "features/quest/Quest.h"
#include "features/sweep/Sweep.h"
#include "features/wardrobe/Wardrobe.h"
#include "graph/MapLayer.h"
#include "hooks/Events.h"
#include "hooks/GameEvents.h"
#include "hooks/ModeEvents.h"
#include "protocol/messages/Copy.h"
#include "protocol/messages/Dungeon.h"
#include "protocol/messages/PetCopy.h"
#include "protocol/messages/Session.h"
#include "protocol/records/Role.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/DialogState.h"
#include "uilogic/hud/battle/BattleDialog.h"

namespace {

constexpr int kNewbieSpeaker = 10000;
/// The guide's words when the opening fight is won, which also say that the lent strength goes back.
constexpr int kNewbieFarewell = 3;
constexpr int kCountDownSeconds = 3;  // the copy's clock runs during the count-down, which the player is not charged
constexpr int kFloorCleared = 0;
constexpr int kCopyPassed = 2;

void endAllSkills() {
  SkillAction::clearAllSkillAction();
  Game::clearNoOverlapActions();
}

// The list may hold the dead as well, so an area counts as cleared once nobody in it is alive; an
// empty list also gives false.
bool enemiesRemain(const MainRole& role, const Scene& scene) {
  const std::vector<LivingObject*> enemies = scene.getAreaCanAttackObjs(&role, role.getGroupInfor(), false);
  return std::any_of(enemies.begin(), enemies.end(), [](const LivingObject* enemy) { return !enemy->isDead(); });
}

// Takes null, so callers pass getPet() or a place of the line-up without testing it first, and
// leaves the dead where they fell.
void walkOn(LivingObject* creature) {
  if (creature && !creature->isDead()) creature->walkToStrongly(Game::mMapLayer->getNextAreaPoint(), "run");
}

void moveOn(SceneType type) {
  if (type == SceneType::KingsWarBreakingOut) return;  // one long run, in which the player keeps the controls

  Game::setState(GameState::MovingOn);
  endAllSkills();
  if (type == SceneType::PetEliteCopy) {
    const PetEliteMgr& lineUp = *PetEliteMgr::mCurrent;
    // In this mode the pets of the line-up are the party, so the hero gets no order to walk.
    for (int i = 0; i < lineUp.getCurPetListSize(); ++i) walkOn(lineUp.getPetBeFight(i));
  } else {
    walkOn(Game::mMainRole);
    // A subscriber can keep the pet back by clearing this through the pointer. The value is read
    // right after publish(), so a later answer has no effect, and the pointer must not be kept, as
    // it leads to a local.
    bool petWalks = true;
    events::publish(PartyMovingOn{type, &petWalks});
    if (PetMonster* pet = Game::mMainRole->getPet(); pet && petWalks) {
      pet->mAiTarget = nullptr;
      walkOn(pet);
    }
  }
  // The friend's hero of a team copy or a dungeon walks on with the party, unless it fell.
  const bool withPartner =
      type == SceneType::HireCopy || type == SceneType::FriendDungeon || type == SceneType::PetDungeon;
  if (Role* partner = Game::mFriendRole; partner && withPartner) {
    walkOn(partner);
    // Asked separately, so the partner's pet walks on even when its owner has fallen.
    walkOn(partner->getPet());
  }
  uiMgr().showGoGo();
}

// mUsedTime serves as the start mark of the run: with 1000 there and 1093 now, the pass time is 93
// - 3 = 90 seconds.
void rateRun() {
  Game::mNowTime = Clock::now();
  Game::mMainRole->setPassTime(static_cast<int>(Game::mNowTime - Game::mUsedTime) - kCountDownSeconds);
  Game::mMainRole->calcBattleStar();
}

// A scene without a config row counts as the last floor, so clearing it is reported as a pass.
bool hasNextFloor() {
  const SceneCfgDef* scene = SceneCfg::getCfg(Game::mMainRole->getSceneID());
  return scene && scene->hasPortal;
}

// Works for a request type that has result, sceneId and monstersKilled; the dungeon kinds differ
// here only in the message they send.
template <typename Request>
void reportFloor() {
  Request request;
  request.result = hasNextFloor() ? kFloorCleared : kCopyPassed;
  request.sceneId = Game::mMainRole->getSceneID();
  request.monstersKilled = Game::mMainRole->getMonsterDeadNum();
  Tcp::send(request);
}

/// For the copies that may end with a quest's dialog.
void passAfterDialog(SceneType type) {
  int speaker = 0;
  int dialog = 0;
  if (Game::mMainRole->mRoleQuestMgr->checkHasCopyQuestDialog(Game::mMainRole->getSceneID(), RoleQuestMgr::kOnVictory,
                                                              &speaker, &dialog)) {
    return uiMgr().showBattleDialog(speaker, dialog, DialogState::PassLevel);
  }
  switch (type) {
    case SceneType::NormalCopy:
    case SceneType::EliteCopy:
    case SceneType::HireCopy:
    case SceneType::BlueprintCopy:
    case SceneType::PetCopy:  // as an ordinary copy: its pass brings its victory and its award
    case SceneType::PetEliteCopy:
    case SceneType::PetAdventure: Game::passLevel(); break;
    default: events::publish(CopyCleared{type}); break;
  }
}

void reportVictory(SceneType type) {
  switch (type) {
    case SceneType::Dungeon: reportFloor<req_finish_dungecopy>(); break;
    case SceneType::FriendDungeon: reportFloor<req_finish_friend_dunge>(); break;
    case SceneType::PetDungeon:
      reportFloor<req_finish_pet_dunge>();
      // Value 0 shows the portals whose mIsShow is 0 and leaves one with mIsShow 1 hidden, since 0
      // >= 1 fails.
      if (hasNextFloor()) Game::checkOpenPortal(Game::mMainRole->getSceneID(), 0);
      break;
    case SceneType::MysticalCopy:
      // This path bypasses passLevel(), so the run is rated here, and before the event:
      // CopyCleared carries just the type, while time and stars are found on the main role.
      rateRun();
      events::publish(CopyCleared{type});
      break;
    case SceneType::FamousDungeon:
    case SceneType::Arena:
    case SceneType::TortureCopy:
    case SceneType::CrossServerWar:
    case SceneType::DragonTrial:
    case SceneType::Challenge:
    case SceneType::DefendStatue:
    case SceneType::PetArena:
    case SceneType::KingsWarBreakingOut:
    case SceneType::KingsWarThird:
    case SceneType::KingsWarFourth: events::publish(CopyCleared{type}); break;
    default: passAfterDialog(type);
  }
}

void reportPass(const MainRole& role, SceneType type) {
  if (type == SceneType::PetEliteCopy) {
    PetEliteMgr::mCurrent->reqLeavePetEliteCopy(true, role.getStar(), role.getSceneID(), role.getMonsterDeadNum());
    return;
  }
  // A mode that sends its own request sets this flag during publish(), and the common request is
  // then left out, so the pass is not reported twice. PetAdventure does not send the common
  // request even when the flag stays false.
  bool reported = false;
  events::publish(CopyPassed{type, role.getSceneID(), role.getStar(), role.getMonsterDeadNum(), &reported});
  if (!reported && type != SceneType::PetAdventure) {
    req_finishcopy request;
    request.sceneId = role.getSceneID();
    request.stars = role.getStar();
    request.maxCombo = role.getMaxHitStatistics();
    request.monstersKilled = role.getMonsterDeadNum();
    request.outcome = kCopyPassed;
    Tcp::send(request);
  }
}

void recordPass(MainRole& role, SceneType type) {
  const int sceneId = role.getSceneID();
  if (type == SceneType::NormalCopy) {
    // A replay must not lower the progress: with 105 finished, passing 102 again keeps 105.
    role.setLastFinishCopy(std::max(role.getLastFinishCopy(), sceneId));
    events::publish(CopyWon{sceneId, false, role.getStar(), role.getMaxHitStatistics()});
  } else if (type == SceneType::EliteCopy) {
    role.mFinishedEliteCopies.insert(sceneId);
    events::publish(CopyWon{sceneId, true, role.getStar(), role.getMaxHitStatistics()});
  }
  // A blueprint copy is entered twice, here and in the manager below; a manager that does not
  // exist is passed over.
  if ((type == SceneType::HireCopy || type == SceneType::BlueprintCopy) && SweepMgr::mCurrent) {
    SweepMgr::mCurrent->addFinishCopy(sceneId);
  }
  if (type == SceneType::BlueprintCopy && MakeprintMgr::mCurrent) {
    MakeprintMgr::mCurrent->insterHasCompleteCopy(sceneId);
  }
}

// The first positive id wins: with townFashionId 0 and bodyId 7 the hero gets 7, and with both at
// 0 the wardrobe's current choice decides.
int ownBody() {
  const obj_role& record = GameMgr::mRoleData;
  if (record.townFashionId > 0) return record.townFashionId;
  return record.bodyId > 0 ? record.bodyId : WardrobeMgr::mCurrent->getCurrentBodyFashion();
}

/// The opening fight's pet, look, enchantment and wings were the guide's loan.
void giveBackWhatWasLent(MainRole& role) {
  if (PetMonster* pet = role.getPet()) {
    // The hero lets go of the pet before it leaves the scene, so getPet() does not return an
    // object on its way out.
    role.setPet(nullptr);
    pet->setIsBattlePet(false);
    SceneManager::objLeaveScene(pet);
    role.deleteAllPets();
  }
  role.changeCloth(BodyPart::WholeBody, ownBody());
  role.stopWeaponEnchant();
  role.setEnchantLvl(0);
  role.stopShowWingsEffect();
}

Portal* findPortal(const Scene& scene, int portalId) {
  for (GameObject* portal : scene.getObjsByType(ObjType::Portal)) {
    if (portal->getTpltID() == portalId) return static_cast<Portal*>(portal);
  }
  return nullptr;
}

}  // namespace

void Game::nextArea() {
  // Set before the check for enemies, so the arrival is on record even while the area is still
  // being fought over.
  mIsAreaReached = true;
  const Scene* scene = mMainRole->getScene();
  if (!scene || enemiesRemain(*mMainRole, *scene)) return;

  // A fallen hero's party waits in its area: the revival asks again, and the loss must stand until then.
  if (mState == GameState::Lost && !mMapLayer->isLastArea()) return;
  const SceneType type = getMainRoleSceneType();
  if (mMapLayer->goNextArea()) return moveOn(type);

  if (type == SceneType::Newbie) {
    newBieFightingEnd();
  } else {
    endAllSkills();
    // A lost run has its skills ended but claims no victory, reports nothing and plays no winning
    // sound.
    if (mState == GameState::Lost) return;
    // The run's end answers any question that was open. A floor that goes on through a portal ends no run: a player
    // who was asked whether to give up still answers, and his OK is not lost with the dialog.
    if (!hasNextFloor()) uiMgr().closeCommonDialog();
    mState = GameState::Won;
    reportVictory(type);
  }
  const bool wavesFollow = type == SceneType::DefendStatue || type == SceneType::Challenge;
  if (!wavesFollow) AudioManager::playAudio(AudioManager::sWinAudioID);
}

void Game::passLevel() {
  MainRole& role = *mMainRole;
  mState = GameState::Won;
  rateRun();
  // Offline, the result is shown at once from the local counts, which are read before the hits
  // taken are reset; neither a report nor a progress record follows.
  if (GameCfg::isOffline()) {
    showPass(role.getSceneID(), role.getPassTime(), role.getMaxHitStatistics(), role.getBeHitStatistics(), true, true);
    role.ResetBeHitStatistic();
    return;
  }
  role.RolesAIStop();
  reportPass(role, role.getSceneType());
  recordPass(role, role.getSceneType());
}

void Game::newBieFightingEnd() {
  endAllSkills();
  uiMgr().closeCommonDialog();
  mState = GameState::Won;
  showNewbie(false);

  // The game is joined once the guide has had the last word; without those words, at once. What was lent goes back
  // then, as the guide's last word says: until it, the fox that the HUD shows stands beside the hero who speaks of
  // "we".
  static events::Subscription farewell;
  // The subscription outlives the join, so this flag lets the farewell join just once: a later
  // DialogFinished with id 3 finds it false and sends no second request.
  static bool isJoining = false;
  const auto join = [] {
    isJoining = false;
    giveBackWhatWasLent(*mMainRole);
    req_select_role request;
    request.roleId = mainRoleID;
    request.deviceId = GameMgr::getDeviceId();
    Tcp::send(request);
  };
  uiMgr().showBattleDialog(kNewbieSpeaker, kNewbieFarewell, DialogState::Nothing);
  // If no dialog came up, there is no end of it to wait for.
  if (!uiMgr().find<BattleDialog>()) return join();
  isJoining = true;
  farewell = events::subscribe<DialogFinished>([join](const DialogFinished& done) {
    if (isJoining && done.dialogId == kNewbieFarewell) join();
  });
}

void Game::copyBackToTown() {
  MainRole& role = *mMainRole;
  role.mSoulStarSkillMod->clearBuff();
  if (PetMonster* pet = role.getPet()) pet->mSoulStarSkillMod->clearBuff();
  role.clearHitStat();
  role.shotDownShowDeathDialog();

  if (role.getSceneType() == SceneType::NormalCopy) {
    // The text is split at ; and *, and its first three numbers are scene, x and y: 101*400*300
    // leads to scene 101 at (400, 300). When that scene has a row, the function returns below,
    // before CopyLeaving goes out.
    const StringTokenizer town(SceneCfg::getCfg(role.getSceneID())->townInfo, ";*");
    // A row that names no town must not strand the player.
    if (SceneCfg::getCfg(town.integer(0))) return enterScene(town.integer(0), {town.integer(1), town.integer(2)});
  }
  if (role.getSceneType() == SceneType::PetEliteCopy) PetEliteMgr::mCurrent->takePetsOutOfScene();
  events::publish(CopyLeaving{role.getSceneType()});
  if (const SceneCfgDef* town = SceneCfg::getCfg(mLastTownId)) enterScene(mLastTownId, {town->bornX, town->bornY});
}

void Game::checkOpenPortal(int sceneId, int value) {
  const Scene* scene = SceneManager::getScene(sceneId);
  if (!scene) return;

  std::vector<int> portalIds;
  PortalCfg::findPortalsForSceneID(sceneId, &portalIds);
  for (int portalId : portalIds) {
    Portal* portal = findPortal(*scene, portalId);
    // An mIsShow of 0 opens only for value 0, another number from that value upward: with 5, a
    // value of 4 leaves the portal as it is and 5 shows it. Nothing is hidden here, so repeating a
    // call does no more.
    if (portal && (portal->mIsShow != 0 ? value >= portal->mIsShow : value == 0)) portal->setVisible(true);
  }
}

void Game::stopCutScene() {
  // Goes out for every scene type; the guide's dialog below belongs to the opening fight alone.
  events::publish(CutSceneEnded{getMainRoleSceneType()});
  if (getMainRoleSceneType() != SceneType::Newbie) return;

  mState = GameState::CutScene;
  if (const NewbieCfgDef* row = NewbieCfg::getCfg(static_cast<int>(mMainRole->getJob()))) {
    uiMgr().showBattleDialog(row->targetid, row->nextareardialogid, DialogState::ResumePlay);
  }
}

void Game::clearNoOverlapActions() {
  const Scene* scene = mMainRole ? mMainRole->getScene() : nullptr;
  if (!scene || mainRoleIsInTown()) return;

  for (const auto& [id, object] : scene->getAllObjInScene()) {
    if (!object->isLivingObject()) continue;
    auto* creature = static_cast<LivingObject*>(object);
    // The dead are passed over, so whatever a fallen creature still runs is left to it.
    if (!creature->isDead()) creature->removeAllNoOverlapAction();
  }
}
