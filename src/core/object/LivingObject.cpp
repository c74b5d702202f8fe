#include "core/object/LivingObject.h"

#include <algorithm>

#include "app/game/Game.h"
#include "common/Saturating.h"
#include "config/role/RoleTpltCfg.h"
#include "config/world/SkillCfgDef.h"
#include "core/object/Monster.h"
#include "protocol/records/Role.h"

namespace {

constexpr float kDefaultSpeed = 100;
constexpr int kDefaultHp = 500;
constexpr int kHeadAnchorOffset = 81;

}  // namespace

LivingObject::LivingObject(ObjType type, int resID, int arg) : GameObject(type, resID, arg) {
  setSpeed(kDefaultSpeed);
  setHp(kDefaultHp);
  initHeadStuffNode(kHeadAnchorOffset);
  initFootStuffNode(0);
}

LivingObject::~LivingObject() = default;

void LivingObject::update(float seconds) {
  GameObject::update(seconds);
  if (std::exchange(mHasPendingAction, false)) doRunAction(mPendingActionState, std::string(mPendingAnimName));
  checkSoulStarSkillEffectRemove();
  // TODO(SoulStarSkillMod::update): unless mWasInTown, update it.
  updateStealth(seconds);
}

void LivingObject::updateStealth(float seconds) {
  if (mStealthTime > 0) {
    mStealthTime = std::max(mStealthTime - seconds, 0.0f);
    if (mStealthTime == 0) {
      if (mStealthEffect) mStealthEffect->removeFromParent();
      mStealthEffect = nullptr;
      setVisible(true);
      auto* pet = dynamic_cast<Monster*>(this);
      if (pet && isMainRolesPet()) pet->MonsterAIStart();
    }
  }
  if (mStealthEffect) mStealthEffect->setPosition(getPosition());
}

// Who it is

void LivingObject::setObjTpltID(int id) {
  setTpltID(id);
  mRoleTplt = isRole() ? RoleTpltCfg::getCfg(id) : nullptr;
  if (mRoleTplt) mAttackTimes = mRoleTplt->attack_delay_times;
  if (const MonsterCfgDef* row = isMonster() ? MonsterCfg::getCfg(id) : nullptr) mAttackTimes = row->attackDelayTimes;
}

bool LivingObject::isOwnedByMainRole() const { return mOwner && mOwner->isMainRole(); }

// Life and death

void LivingObject::damage(int amount, LivingObject* attacker, bool raiseEvents) {
  if (attacker) attacker->recordDamageDealt(amount);
  // TODO(SoulStarSkillMod::getSkillAffectDuration): return while SkillAffectType::invincible has time left.
  const bool survived = loseHp(amount, attacker);
  if (raiseEvents || !survived) checkSoulStarSkillEvent(attacker, amount, !survived);
}

void LivingObject::SoulStarSkillDamage(int damage, LivingObject* attacker) {
  if (attacker) attacker->recordDamageDealt(damage);
  if (loseHp(damage, attacker)) hittedNumEffect(HitType::Normal, damage);
}

void LivingObject::recordDamageDealt(int amount) {
  if (mHasRecordDmgOther) mDmgOtherNum = saturatedSum(mDmgOtherNum, amount);
}

/// False when that was its death.
bool LivingObject::loseHp(int amount, LivingObject* attacker) {
  const bool survives = amount < getHp();
  const int lost = survives ? amount : static_cast<int>(getHp());
  collectAttackdDamage(attacker, lost);
  mChangedHp = saturatedInt(static_cast<double>(mChangedHp) - lost);
  if (survives) {
    setHp(getHp() - lost);
  } else {
    death(attacker);
  }
  return survives;
}

void LivingObject::death(LivingObject* /*killer*/) {
  removeAllSkillAction();
  setHp(0);
  chgState(ObjState::Dead);
}

void LivingObject::rebirth(float hpShare, int) {
  clearState();
  setHp(static_cast<int64_t>(static_cast<float>(getMaxHp()) * hpShare));
  setVisible(true);
  refreshPetHpBar();
}

// TODO(SkillAction): define addSkillAction, removeSkillAction, removeNewSkillActionsBySkillID,
// hasChangeBodySkillAction and getObjCurrentSkillEffectList; removeAllSkillAction first ends each running action.

void LivingObject::removeAllSkillAction() {
  mSkillActions.clear();
  removeAllNoOverlapAction();
}

// Control states

bool LivingObject::noOverlapActionIsExist(SkillAffect kind) const {
  return mNoOverlapActions.contains(kind) && !Game::mainRoleIsInTown();
}

bool LivingObject::isHeldInPlace() const {
  return noOverlapActionIsExist(SkillAffect::Control) || noOverlapActionIsExist(SkillAffect::Constraint);
}

NoOverlapAction* LivingObject::getNOoverlapActionByType(SkillAffect kind) const {
  const auto found = mNoOverlapActions.find(kind);
  return found == mNoOverlapActions.end() ? nullptr : found->second.get();
}

// TODO(NoOverlapAction): define addNoOverlapAction, deleteNoOverlapActionByType and deleteNoOverlapActionBySkillID;
// removeAllNoOverlapAction first ends each of them.

void LivingObject::removeAllNoOverlapAction() { mNoOverlapActions.clear(); }
