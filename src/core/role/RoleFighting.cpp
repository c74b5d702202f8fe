// A role's combo, its enchanted weapon, its death and its rating.

#include <algorithm>
#include <array>
#include <cmath>

#include "common/Random.h"
#include "config/role/WeaponEnchantCfg.h"
#include "config/system/SeparateValues.h"
#include "config/world/ResCfg.h"
#include "config/world/SceneCfg.h"
#include "config/world/SeparateResIDs.h"
#include "config/world/SkillCfg.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/object/ObjAudio.h"
#include "core/object/ObjMgr.h"
#include "core/object/SceneManager.h"
#include "core/role/MainRole.h"
#include "core/sync/SyncFightingMgr.h"
#include "graph/MapLayer.h"
#include "hooks/BattleHudEvents.h"
#include "hooks/Events.h"
#include "hooks/FighterEvents.h"
#include "hooks/ModeEvents.h"
#include "protocol/messages/Link.h"
#include "tcp/Tcp.h"

namespace {

// The rolls are whole numbers, so a chance is resolved in steps of 1/10000.
constexpr int kTriggerRollRange = 10000;

/// The score of the first of the thresholds, listed best first, that is beaten.
template <typename Beats>
int tierScore(const std::vector<int>& thresholds, Beats beats) {
  // The caller's test decides whether lower or higher is better. With limits of 60, 90 and 120 and
  // a time of 80, the first one beaten is 90, at index 1, which scores 8000. Beating none, or only
  // one past the fifth, scores 2000.
  constexpr std::array kScores{10000, 8000, 6000, 4000, 2000};
  const auto beaten = std::find_if(thresholds.begin(), thresholds.end(), beats);
  const auto tier = static_cast<std::size_t>(beaten - thresholds.begin());
  return beaten != thresholds.end() && tier < kScores.size() ? kScores[tier] : kScores.back();
}

void celebrateVictory() {
  coreSide().playKOEffect();
  events::publish(VictoryBoxDue{});
}

}  // namespace

void Role::animationHandler(BoneAniEventType type, const std::string& movement, const std::string& frameEvent,
                            bool loop) {
  LivingObject::animationHandler(type, movement, frameEvent, loop);
  // Only the end of a movement matters here; the base class has already handled the other events.
  if (type != BoneAniEventType::Complete) return;

  if (movement == animateNames[kAnimDead]) {
    finishDying();
  } else if (World::getState() == GameState::MovingOn) {
    // While moving on, a finished movement doesn't carry on the combo: it is dropped and the role
    // runs to the middle of the current area.
    clearCombo();
    walkTo(World::mMapLayer->getCurArea().center(), 0, animateNames[kAnimRun]);
  } else {
    continueCombo();
  }
}

void Role::continueCombo() {
  // The input count is the blows asked for, the output count those made. A full combo starts over,
  // and under continuous attack the input is filled up again at once, so that the check below goes
  // straight on to the next blow.
  if (mCombo.mOutputCount >= mCombo.mMaxCombo) {
    clearCombo();
    if (getIsAttackContinue()) mCombo.mInputCount = SeparateValues::sRoleMaxCombo;
  }
  if (isDead()) return;
  if (mCombo.mOutputCount < mCombo.mInputCount) {
    atkOutput();
  } else if (!getIsKeepStateWhenAnimationEnd()) {
    // Reached when no blow is waiting. A role told to keep its state stays in the pose the
    // animation ended with.
    standStrongly(animateNames[kAnimStand]);
  }
}

// The skill of the weapon's enchantment

void Role::checkAndStartTriggerSkillBuff() {
  const float chance = WeaponEnchantCfg::getProbability(getEnchantId(), getEnchantLvl());
  // A chance this close to zero counts as none. While the skill is cooling there is no roll at
  // all.
  if (std::abs(chance) < 0.000001f || mTriggerSkillIsCooling) return;
  // A chance of 0.25 becomes 2500, so rolls of 0 to 2499 out of 10000 start the skill.
  if (Random::below(kTriggerRollRange) < static_cast<int>(chance * kTriggerRollRange)) {
    skillTriggerSkill(WeaponEnchantCfg::getSkillid(getEnchantId(), getEnchantLvl()));
  }
}

void Role::skillTriggerSkill(int skillId) {
  const SkillCfgDef* row = SkillCfg::getCfg(skillId);
  if (isDead() || !row || row->getSKillType() != SkillType::Trigger || mTriggerSkillIsCooling) return;

  // A cast rolls for the trigger skill too, so this one must be cooling before it starts.
  mTriggerSkillIsCooling = true;
  // A failed cast costs no cooldown, and the server is not told of it.
  if (!LivingObject::skill(skillId)) return clearTriggerSkillColding();
  scheduleOnce(&Role::triggerColdingScheduleCallBack, row->getSkillCD());

  notify_role_release_triggerskill notice;
  notice.roleId = getServerInstID();
  notice.skillId = skillId;
  Tcp::send(notice);
}

// The timer is cancelled together with the flag; left running, it could end a later cooldown too
// early.
void Role::clearTriggerSkillColding() {
  mTriggerSkillIsCooling = false;
  unschedule(&Role::triggerColdingScheduleCallBack);
}

// Damage and death

void Role::damage(int amount, LivingObject* attacker, bool raiseEvents) {
  // Comes first, so that the health published below is what is left after the blow.
  LivingObject::damage(amount, attacker, raiseEvents);
  using enum SceneType;
  // The main role's scene decides which health display hears of the blow.
  switch (const SceneType type = coreSide().getMainRoleSceneType()) {
    case HireCopy:
    case FriendDungeon:
    case PetDungeon: return events::publish(PartnerHpShown{getHp(), getMaxHp()});
    case Arena:
    case CrossServerWar:
      events::publish(OpponentHpShown{getHp(), getMaxHp(), true, false});
      return events::publish(OpponentShown{this});
    case TortureCopy: return events::publish(TargetHpShown{getHp(), getMaxHp(), true});
    case SyncPvp:
    case SyncArena:
    case GuildTreasureFight:
    case DailyPvp:
    case FamousDungeon:
      // These scenes can hold several roles, and a teammate must not take the opponent's place in
      // the target display.
      if (mIsTeammate) return;
      events::publish(TargetShown{this});
      return events::publish(TargetHpShown{getHp(), getMaxHp(), type == SyncPvp || type == SyncArena});
    default: return events::publish(PartnerHpChanged{type, this});
  }
}

// The part of dying that concerns the role's own body: the base class's death, the death movement
// and the end of its AI. Followers and the outcome of the scene are left to death.
void Role::fall(LivingObject* killer) {
  LivingObject::death(killer);
  deadAction(killer, SeparateValues::sDeadMoveTime, SeparateValues::sDeadMoveDistance);
  RolesAIStop();
}

void Role::death(LivingObject* killer) {
  // Must precede reportDeathToCopy, whose check of the opponents includes this role.
  fall(killer);
  if (mAudio) mAudio->playDead();
  killFollowers(killer);
  World::mFriendRole = nullptr;
  if (mPet) World::mFriendPet = nullptr;
  if (mRetinue) World::mFriendRetinueObj = nullptr;
  if (mCutePet) World::mFriendCutepetObj = nullptr;
  reportDeathToCopy();
}

void Role::reportDeathToCopy() {
  const SceneType type = coreSide().getMainRoleSceneType();
  switch (type) {
    case SceneType::FriendDungeon:
    case SceneType::HireCopy:
      events::publish(PartnerFell{type});
      // The dialog is scheduled from here only if the main role is already dead; while it lives,
      // the fight goes on without the partner.
      if (World::mMainRole->isDead()) World::mMainRole->scheduleDeathDialog();
      break;
    case SceneType::PetDungeon: events::publish(PartnerFell{type}); break;
    case SceneType::WorldBoss:
      // The role isn't lost here: worldBossDeath revives it after the wait and starts its AI
      // again.
      scheduleOnce(&Role::worldBossDeath, static_cast<float>(bossReviveSeconds(SeparateValues::sWorldbossWaitTime)));
      break;
    case SceneType::Arena:
    case SceneType::CrossServerWar:
    case SceneType::TortureCopy: celebrateVictory(); break;
    case SceneType::FamousDungeon:
    case SceneType::SyncArena:
      // Victory needs the last opponent to fall: a teammate's death, a living opponent or a fight
      // already lost ends the matter here.
      if (mIsTeammate || !allOpponentsAreDead() || World::getState() == GameState::Lost) break;
      if (type == SceneType::FamousDungeon) World::setState(GameState::Won);
      celebrateVictory();
      break;
    default: break;
  }
}

bool Role::allOpponentsAreDead() const {
  const Scene* scene = getScene();
  // Without a scene nothing can be said about the opponents, so no victory follows. A scene
  // without any opponents, however, gives true.
  if (!scene) return false;
  for (const GameObject* object : scene->getObjsByType(ObjType::Role)) {
    const auto* role = static_cast<const Role*>(object);
    if (!role->mIsTeammate && !role->isDead()) return false;
  }
  return true;
}

// Called by animationHandler when the death animation completes, so the body stays visible until
// then.
void Role::finishDying() {
  playDeadEffect();
  // The main role is only hidden, not deleted, so that reborn can bring it back.
  if (isMainRole()) return;
  // A role that is already leaving its scene is not put up for deletion here.
  if (!mIsLeavingScene) readyToDelete();
  if (SyncFightingMgr* sync = World::mSyncFightingMgr; sync && getCtrlMode() != ObjCtrlMode::Local)
    sync->removeRoleFromSyncScene(getSyncID());
}

void Role::playDeadEffect() {
  setVisible(false);
  GameObject* effect = ObjMgr::create(ObjType::HitEffect, SeparateResIDs::sRoleDead);
  effect->setPosition(getPosition());
  effect->setSceneID(getSceneID());
  SceneManager::objJoinScene(effect);
  effect->runAnimation(effect->getResCfg()->getAnimationName());
  // Kept so that reborn can take the effect out of the scene again.
  mDeadEffect = effect;
}

void Role::reborn() {
  SceneManager::objLeaveScene(mDeadEffect);
  // The effect has left the scene, so the role must not hold on to it.
  setDeadEffectNull();
  setVisible(true);
  setHp(getMaxHp());
  setChangedHp(0);
  standStrongly(animateNames[kAnimStand]);
}

void Role::worldBossDeath(float) {
  reborn();
  // Needed because fall stopped the AI, and reborn alone doesn't start it.
  RolesAIStart();
}

void Role::showRoleDeath(float) {
  // Cancels its own timer, so that the outcome is reported once.
  unschedule(&Role::showRoleDeath);
  switch (const SceneType type = coreSide().getMainRoleSceneType()) {
    case SceneType::SyncPvp:
    case SceneType::SyncArena:
    case SceneType::GuildTreasureFight:
    case SceneType::SyncTeamCopy:
    case SceneType::ZodiacCopy: events::publish(SyncFighterFell{type, this}); break;
    default: coreSide().nextArea();
  }
}

// Before and after a fight

void Role::RolePvpInit(const BattleProp& props) {
  // Only the maximum health is set here; the current health is not touched.
  setMaxHp(props.getMaxHp());
  setAtk(props.getAtk());
  setDef(props.getDef());
  setCri(props.getCri());
  setDodge(props.getDodge());
  setHit(props.getHit());
}

void Role::calcBattleStar() {
  constexpr std::array kStarTotals{10000, 16000, 22000, 26000};
  constexpr int kBestRating = 5;

  const SceneCfgDef* scene = SceneCfg::getCfg(getSceneID());
  // Without a row for the scene the earlier rating stays.
  if (!scene) return;
  // Time and hits taken are better when low, the combo when high, hence the different comparisons.
  // Equalling a limit does not beat it.
  const int time = tierScore(scene->copyPassTime, [this](int limit) { return mPassTime < limit; });
  const int combo = tierScore(scene->copyMaxHits, [this](int limit) { return getMaxHitStatistics() > limit; });
  const int hits = tierScore(scene->copyHitBy, [this](int limit) { return getBeHitStatistics() < limit; });
  // The weights add up to 3, so totals run from 6000 to 30000, and hits taken count for more than
  // half. Scores of 10000, 6000 and 6000 give 6000 + 4800 + 9600 = 20400, which reaches two of the
  // four totals: three stars where the scene lists five hit limits.
  const int total = static_cast<int>(time * 0.6 + combo * 0.8 + hits * 1.6);

  const auto reached = std::count_if(kStarTotals.begin(), kStarTotals.end(), [=](int need) { return total >= need; });
  mStar = reached >= std::ssize(scene->copyHitBy) ? kBestRating : static_cast<int>(reached) + 1;
}
