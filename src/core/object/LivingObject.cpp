/*
 * Keeps the vital state of a creature: its hit points, its hiding time, its running skills and its
 * control states. Each update first starts the action that was requested since the last one, then
 * advances the soul-star effects and the hiding. Both kinds of damage go through one loss routine,
 * which calls death when the hit points run out; death ends the skills and control states before
 * it sets the dead state. Running actions are held in maps by handle, and they can leave those
 * maps while they are being ended.
 */
#include "core/object/LivingObject.h"

#include <algorithm>

#include "common/Saturating.h"
#include "config/role/RoleTpltCfg.h"
#include "config/world/SkillCfgDef.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/combat/NoOverlapAction.h"
#include "core/combat/SkillAction.h"
#include "core/combat/SoulStarSkillMod.h"
#include "core/object/Monster.h"
#include "protocol/records/Role.h"

namespace {

constexpr float kDefaultSpeed = 100;
constexpr int kDefaultHp = 500;

}  // namespace

LivingObject::LivingObject(ObjType type, int resID, int arg)
    : GameObject(type, resID, arg), mSoulStarSkillMod(std::make_unique<SoulStarSkillMod>()) {
  setSpeed(kDefaultSpeed);
  setHp(kDefaultHp);
  initHeadStuffNode(kHeadAnchorOffset);
  initFootStuffNode(0);
}

LivingObject::~LivingObject() = default;

void LivingObject::update(float seconds) {
  GameObject::update(seconds);
  // The flag is cleared before the action starts, so that a request made while it starts is kept
  // for the next update. The name is copied because such a request may overwrite it.
  if (std::exchange(mHasPendingAction, false)) doRunAction(mPendingActionState, std::string(mPendingAnimName));
  checkSoulStarSkillEffectRemove();
  if (!mWasInTown) mSoulStarSkillMod->update(seconds);
  updateStealth(seconds);
}

void LivingObject::updateStealth(float seconds) {
  // What stands in its place is there only while it is hidden, so one that is not reads no further.
  if (mStealthTime <= 0) return;
  // Stopping at exactly zero lets the next test see the end; the early return above then keeps the
  // ending from running twice.
  mStealthTime = std::max(mStealthTime - seconds, 0.0f);
  if (mStealthTime == 0) {
    if (mStealthEffect) mStealthEffect->removeFromParent();
    mStealthEffect = nullptr;
    setVisible(true);
    auto* pet = dynamic_cast<Monster*>(this);
    if (pet && isMainRolesPet()) pet->MonsterAIStart();
  }
  if (mStealthEffect) mStealthEffect->setPosition(getPosition());
}

// Who it is

void LivingObject::setObjTpltID(int id) {
  setTpltID(id);
  mRoleTplt = isRole() ? RoleTpltCfg::getCfg(id) : nullptr;
  // Without a row the earlier hit delays stay in force.
  if (mRoleTplt) mAttackTimes = mRoleTplt->attack_delay_times;
  if (const MonsterCfgDef* row = isMonster() ? MonsterCfg::getCfg(id) : nullptr) mAttackTimes = row->attackDelayTimes;
}

bool LivingObject::isOwnedByMainRole() const { return mOwner && mOwner->isMainRole(); }

// Life and death

void LivingObject::damage(int amount, LivingObject* attacker, bool raiseEvents) {
  // The attacker is credited with the full amount before invincibility is asked, so a blow that
  // takes no hit points still counts as damage dealt.
  if (attacker) attacker->recordDamageDealt(amount);
  if (mSoulStarSkillMod->getSkillAffectDuration(SkillAffectType::invincible) > 0) return;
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
  // A hit equal to the remaining hit points kills. With 100 left, a hit of 250 is booked as a loss
  // of 100, so overkill does not enter the sums.
  const bool survives = amount < getHp();
  const int lost = survives ? amount : static_cast<int>(getHp());
  collectAttackdDamage(attacker, lost);
  mChangedHp = saturatedInt(static_cast<double>(mChangedHp) - lost);
  if (survives) {
    setHp(getHp() - lost);
  } else {
    death(attacker);
  }
  // Returns the verdict taken before the loss, so whatever death() sets off cannot change the
  // answer.
  return survives;
}

void LivingObject::death(LivingObject* /*killer*/) {
  removeAllSkillAction();
  setHp(0);
  chgState(ObjState::Dead);
}

void LivingObject::rebirth(float hpShare, int) {
  clearState();
  // The fraction is cut off: a quarter of 999 gives 249.
  setHp(static_cast<int64_t>(static_cast<float>(getMaxHp()) * hpShare));
  setVisible(true);
  refreshPetHpBar();
}

// Running skills. An action that ends takes itself out of the map, so the loops that end some go over copies.

void LivingObject::addSkillAction(SkillAction* action) { mSkillActions[action->getActionID()] = action; }

void LivingObject::removeSkillAction(int actionId) {
  const auto entry = mSkillActions.extract(actionId);
  if (entry) entry.mapped()->keepForFrame();  // it is the caller
}

void LivingObject::removeAllSkillAction() {
  const auto running = mSkillActions;
  for (const auto& [id, action] : running) {
    // Actions that are already cleared are not ended a second time.
    if (!action->isCleared()) action->endStrongly();
    action->keepForFrame();  // it may have dealt the blow that has led here
  }
  // Drops whatever did not take itself out while ending.
  mSkillActions.clear();
  removeAllNoOverlapAction();
}

void LivingObject::removeNewSkillActionsBySkillID(int skillId) {
  std::map<std::string, engine::Handle<SkillAction>> newestByEffect;
  for (const auto& [id, action] : mSkillActions) {
    // The map runs in rising order of action id, so a later entry overwrites an earlier one and
    // the highest id is left for each effect. With ids 4 and 9 under one key, 9 is ended and 4
    // runs on.
    if (action->getSkillID() == skillId) newestByEffect[action->getEffectKey()] = action;
  }
  for (const auto& [key, action] : newestByEffect) action->endStrongly();
  deleteNoOverlapActionBySkillID(skillId);
}

bool LivingObject::hasChangeBodySkillAction() const {
  return std::any_of(mSkillActions.begin(), mSkillActions.end(),
                     [](const auto& entry) { return entry.second->getKind() == SkillActionKind::NewBody; });
}

std::vector<obj_skill_effect_info> LivingObject::getObjCurrentSkillEffectList() const {
  std::vector<obj_skill_effect_info> effects;
  for (const auto& [id, action] : mSkillActions) {
    obj_skill_effect_info& effect = effects.emplace_back();
    effect.skillId = action->getSkillID();
    effect.effectIndex = action->getSkillEffectIndex();
  }
  return effects;
}

// Control states

void LivingObject::addNoOverlapAction(SkillAffect kind, NoOverlapAction* action) {
  // Does nothing when the kind is present, so the caller's new action is not stored.
  mNoOverlapActions.try_emplace(kind, action);
}

bool LivingObject::noOverlapActionIsExist(SkillAffect kind) const {
  // In town the entry remains in the map and merely does not count; getNOoverlapActionByType()
  // still finds it.
  return mNoOverlapActions.contains(kind) && !coreSide().mainRoleIsInTown();
}

bool LivingObject::isHeldInPlace() const {
  return noOverlapActionIsExist(SkillAffect::Control) || noOverlapActionIsExist(SkillAffect::Constraint);
}

NoOverlapAction* LivingObject::getNOoverlapActionByType(SkillAffect kind) const {
  const auto found = mNoOverlapActions.find(kind);
  return found == mNoOverlapActions.end() ? nullptr : found->second.get();
}

void LivingObject::deleteNoOverlapActionByType(SkillAffect kind) {
  const auto entry = mNoOverlapActions.extract(kind);
  if (entry) entry.mapped()->keepForFrame();  // it is the caller
}

void LivingObject::deleteNoOverlapActionBySkillID(int skillId) {
  // Iterates over a copy because ending an action may erase its entry, which would invalidate the
  // iterator.
  const auto running = mNoOverlapActions;
  for (const auto& [kind, action] : running) {
    if (action->getSkillID() == skillId) action->endNoOverlapAction();
  }
}

void LivingObject::removeAllNoOverlapAction() {
  const auto running = mNoOverlapActions;
  for (const auto& [kind, action] : running) action->endNoOverlapAction();
  mNoOverlapActions.clear();
}
