/*
 * Carries a creature's blows and casts from the button press to the damage. A press raises the
 * combo's input count and, unless a strike is already playing, atkOutput takes the next step and
 * passes it to attackAction, which sets the lunge and starts the animation. In Local mode the
 * creature then resolves the hit itself, at once or by timer, through atkObjs and the victim's
 * beAtk; in Own mode the strike is reported to the sync manager instead. Skills take another path:
 * skill applies effects to the caster, beSkill applies one effect to a victim.
 */
#include <algorithm>

#include "common/Saturating.h"
#include "config/role/RoleTpltCfg.h"
#include "config/system/GameCfg.h"
#include "config/system/SeparateValues.h"
#include "config/world/SkillCfg.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/combat/SkillButtons.h"
#include "core/combat/SkillEffects.h"
#include "core/object/DebugBox.h"
#include "core/object/LivingObject.h"
#include "core/object/ObjActions.h"
#include "core/object/Scene.h"
#include "core/role/MainRole.h"
#include "core/sync/SyncFightingMgr.h"
#include "graph/MapLayer.h"

using engine::Point;
using engine::Rect;

namespace {

// Flips a box around x = 0, the creature's own position: a box from 20 to 80 becomes one from -80
// to -20, so the old right edge, negated, is the new origin.
Rect mirrored(const Rect& box) { return {{-box.maxX(), box.minY()}, box.size}; }

/// Only a character that this client drives alone decides for itself when its trigger skills fire.
void startTriggerSkills(LivingObject& creature) {
  auto* role = dynamic_cast<Role*>(&creature);
  if (role && creature.getCtrlMode() == ObjCtrlMode::Local) role->checkAndStartTriggerSkillBuff();
}

}  // namespace

int Combo::inputCombo() {
  if (mInputCount < mMaxCombo) ++mInputCount;
  return mInputCount;
}

int Combo::outputCombo() {
  if (mOutputCount < mMaxCombo) ++mOutputCount;
  return mOutputCount;
}

// Geometry

Rect LivingObject::calcAtkRect() const {
  const Rect box = isFaceLeft() ? mirrored(mAtkRect) : mAtkRect;
  return {getPosition() + box.origin, box.size};
}

// Gives the place to stand so that the centre of the attack box falls on `point`. With the centre
// 50 ahead and a point at x = 300, that is 350 when facing left and 250 when facing right.
Point LivingObject::calcNewPointByAtkRect(Point point) const {
  const float reach = mAtkRect.center().x;
  return {isFaceLeft() ? point.x + reach : point.x - reach, point.y};
}

ObjOrientation LivingObject::getAtkOrient(const LivingObject* target) const {
  return target->getPositionX() > getPositionX() ? ObjOrientation::Right : ObjOrientation::Left;
}

LivingObject* LivingObject::getNearestObj(const std::vector<LivingObject*>& candidates) const {
  return static_cast<LivingObject*>(getNearestObj(std::vector<GameObject*>(candidates.begin(), candidates.end())));
}

void LivingObject::createAtkBox() {
  if (!GameCfg::isOpenAtkBox) return;
  constexpr engine::Color kGreen{0, 255, 0};
  constexpr engine::Color kBlue{0, 0, 255};
  const Rect overhead = getUpBoundingBox();
  auto* overlay = engine::make<engine::Node>();
  overlay->addChild(engine::make<DebugBox>(mBeAtkRect, kGreen));
  overlay->addChild(engine::make<DebugBox>(mirrored(mAtkRect), kBlue));
  overlay->addChild(engine::make<DebugBox>(mAtkRect, kBlue));
  // The overlay is a child of this creature, so the overhead box has to be shifted back by the
  // creature's position.
  overlay->addChild(engine::make<DebugBox>(Rect(overhead.origin - getPosition(), overhead.size), kGreen));
  addChild(overlay, kVisibleChildTag, 0);
}

float LivingObject::getAttackMoveTime() const {
  return mRoleTplt ? mRoleTplt->attack_move_time : SeparateValues::sDefaultAttackMoveTime;
}

int LivingObject::getAttackMoveDistance() const {
  return mRoleTplt ? mRoleTplt->attack_move : saturatedInt(SeparateValues::sDefaultAttackMoveDistance);
}

float LivingObject::getLastAttackHitBackTime() const {
  return mRoleTplt ? mRoleTplt->last_attack_hit_back_time : getAttackMoveTime();
}

int LivingObject::getLastAttackHitBackDistance() const {
  return mRoleTplt ? mRoleTplt->last_attack_hit_back : getAttackMoveDistance();
}

// Steps count from 1 and are clamped to the table: with three delays, step 5 takes the third. The
// empty check must come first, since std::clamp needs its upper bound to be no lower than 1. The 0
// returned there makes attackAction resolve the hit at once.
float LivingObject::getAttackDelay(int step) const {
  if (mAttackTimes.empty()) return 0;
  return mAttackTimes[std::clamp(step, 1, static_cast<int>(mAttackTimes.size())) - 1];
}

// Striking

bool LivingObject::atkInput() {
  if (!canChangeToState(ObjState::Attack)) return false;
  mCombo.inputCombo();
  // Each accepted press restarts the countdown that resets the combo. During a continuous attack
  // no countdown is started, and endAttackContinue does the reset.
  unschedule(&LivingObject::clearCombo);
  if (!mIsAttackContinue) scheduleOnce(&LivingObject::clearCombo, SeparateValues::sCombeTime);
  // A press during a running strike is just counted, so it doesn't cut that strike short.
  if (mState != ObjState::Attack) atkOutput();
  return true;
}

bool LivingObject::atkOutput() {
  startTriggerSkills(*this);
  const int step = mCombo.outputCombo();
  attackAction("physical_" + std::to_string(step), getAttackDelay(step), step, getAttackMoveTime(),
               static_cast<float>(getAttackMoveDistance()));
  playAttackSound(step);
  return true;
}

namespace {

/// Whether a blow that lands on `foe` pushes him out to its distance from the attacker. An armoured foe stands his
/// ground, so does one whose state takes no flinch, and one whom the end of the area ahead, at `end`, leaves less room
/// behind him than the push. In a synchronised scene the foes that the server plays back are moved by the server alone,
/// to where its notices place them; a blow of ours does not push them, so they stand where they are.
bool givesGround(const LivingObject& foe, float end) {
  return foe.getCtrlMode() != ObjCtrlMode::Remote && !foe.getIsUnhurtState() &&
         foe.canChangeToState(ObjState::Hitted) &&
         std::abs(end - foe.getPositionX()) >= BeAttack::sMinDistanceWithAttacker;
}

/// How far a lunge of `distance` may carry `attacker` past the foes in his reach: short of those who give no ground,
/// and at a foe's body where the whole lunge would carry the attacker past him and out of his reach.
float lungeShortOfTheFoes(const LivingObject& attacker, float distance) {
  const Scene* scene = attacker.getScene();
  if (!scene || !World::mMapLayer) return distance;
  const std::vector<LivingObject*> foes = scene->atkObjs(&attacker);
  const float ahead = attacker.isFaceLeft() ? -1 : 1;
  // This is the attack box as it would lie after the whole lunge; a foe outside it would have been
  // overrun.
  Rect reachAfter = attacker.calcAtkRect();
  reachAfter.origin.x += ahead * distance;
  float allowed = attacker.shortOfTheFoesWhoStand(distance, foes);
  for (const LivingObject* foe : foes) {
    const float gap = (foe->getPositionX() - attacker.getPositionX()) * ahead;
    // If the box reaches from 0 to 60 ahead, a lunge of 100 moves it to 100 to 160, so a slim foe
    // 30 ahead cuts the lunge to 30. A foe slightly behind has a negative gap and cuts it to 0.
    // `distance` must not be negative, or the clamp's bounds would cross.
    if (!foe->calcBeAtkRect().intersects(reachAfter)) allowed = std::clamp(gap, 0.0f, allowed);
  }
  return allowed;
}

}  // namespace

// Shortens `length` so that the mover stops sMinDistanceWithAttacker before the nearest foe ahead
// who gives no ground. If that distance were 50, a foe 120 ahead would cut a length of 100 to 70,
// and one 30 ahead would cut it to 0. Foes behind have a negative gap and are ignored.
float LivingObject::shortOfTheFoesWhoStand(float length, const std::vector<LivingObject*>& foes) const {
  if (!World::mMapLayer) return length;
  const engine::Rect area = World::mMapLayer->getCurArea();
  const float ahead = isFaceLeft() ? -1 : 1;
  const float end = ahead < 0 ? area.minX() : area.maxX();
  float allowed = length;
  for (const LivingObject* foe : foes) {
    const float gap = (foe->getPositionX() - getPositionX()) * ahead;
    if (!givesGround(*foe, end) && gap >= 0)
      allowed = std::clamp(gap - BeAttack::sMinDistanceWithAttacker, 0.0f, allowed);
  }
  return allowed;
}

void LivingObject::attackAction(const std::string& animation, float hitDelay, int comboNo, float moveTime,
                                float moveDistance) {
  aimDisplacement(moveTime, moveDistance, true);
  // Set after aimDisplacement and before action, so the strike starts with the shortened lunge as
  // its target.
  mActionTarget = getForwardPos(lungeShortOfTheFoes(*this, moveDistance));
  action(ObjState::Attack, ObjState::Attack, animation);
  if (SyncFightingMgr* sync = World::mSyncFightingMgr; sync && mCtrlMode == ObjCtrlMode::Own)
    sync->reqSyncAttack(this, comboNo);
  if (mCtrlMode != ObjCtrlMode::Local) return;  // the server resolves the hit

  // The step equal to sRoleMaxCombo is the finishing blow and goes to lastAttack, which has its
  // own push values.
  const auto resolve = comboNo == SeparateValues::sRoleMaxCombo ? &LivingObject::lastAttack : &LivingObject::attack;
  if (hitDelay > 0) {
    scheduleOnce(resolve, hitDelay);
  } else {
    (this->*resolve)(0);
  }
}

void LivingObject::attack(float) {
  // Drops a hit that is still pending when this one was called directly, so that it doesn't land a
  // second time.
  unschedule(&LivingObject::attack);
  atkObjs(getAttackMoveTime(), static_cast<float>(getAttackMoveDistance()), false);
}

void LivingObject::lastAttack(float) {
  unschedule(&LivingObject::lastAttack);
  // The final `true` reaches beAtk as `critical`, so the finishing blow is a critical without a
  // roll for it.
  atkObjs(getLastAttackHitBackTime(), static_cast<float>(getLastAttackHitBackDistance()), true);
}

// Looks up the targets when the hit fires, not when the animation starts, so the creature's place
// at that moment counts. Targets of the attacker's own object type are skipped. A swing that lands
// on two foes and misses a third still calls addHitStat once; one that misses everybody doesn't
// call it.
void LivingObject::atkObjs(float hitBackTime, float hitBackDistance, bool isLast) {
  const Scene* scene = getScene();
  if (!scene) return;
  int hits = 0;
  for (LivingObject* target : scene->atkObjs(this)) {
    if (target->getObjType() != getObjType()) hits += target->beAtk(this, hitBackTime, hitBackDistance, isLast);
  }
  if (hits > 0) addHitStat();
}

void LivingObject::clearCombo(float) {
  unschedule(&LivingObject::clearCombo);
  mCombo.mInputCount = 0;
  mCombo.mOutputCount = 0;
}

void LivingObject::startAttactContinue() {
  mIsAttackContinue = true;
  // Fills the input count as if the presses for a whole combo had already been made.
  mCombo.mInputCount = SeparateValues::sRoleMaxCombo;
}

void LivingObject::endAttackContinue() {
  mIsAttackContinue = false;
  clearCombo();
}

// Being struck

int LivingObject::beAtk(LivingObject* attacker, float hitBackTime, float hitBackDistance, bool critical) {
  // Returns 1 for a blow that landed and 0 otherwise, which atkObjs adds up. A miss ends here
  // without flinch or damage.
  if (isDead() || !attacker) return 0;
  if (!IsHited(attacker, this)) {
    miss(attacker);
    return 0;
  }
  int amount = 0;
  HitType type = HitType::Critical;
  if (critical) {
    amount = calCriDamage(attacker);
  } else {
    // calDamage returns the hit type and writes the damage into `amount`. Holy damage is then
    // added to either kind of blow.
    type = static_cast<HitType>(calDamage(attacker, amount));
  }
  amount = saturatedSum(amount, calHolyDamage(attacker, 0));

  hittedAction(attacker, hitBackTime, hitBackDistance, kAnimBruise);
  hittedLight(attacker);
  hittedNumEffect(type, amount);
  damage(amount, attacker, true);
  countHitTaken();
  submitAttack(attacker, type, amount);
  return 1;
}

int LivingObject::beSkill(LivingObject* attacker, int skillId, const SkillEffectVal* effect) {
  if (isDead() || !attacker || !SkillCfg::getCfg(skillId)) return 0;
  // The hit roll is made just for a Local victim; in the other modes the effect is applied without
  // one.
  if (mCtrlMode == ObjCtrlMode::Local && !IsHited(attacker, this)) {
    miss(attacker);
    return 0;
  }
  const auto apply = effect ? SkillEffectMgr::GetEffectFunc(effect->Affect) : nullptr;
  // A missing effect, or one whose Affect has no function, returns before the hit is counted.
  if (!apply) return 0;
  apply(attacker, this, skillId, effect);
  countHitTaken();
  return 1;
}

void LivingObject::miss(LivingObject* attacker) {
  hittedNumEffect(HitType::Miss, 0);
  checkSoulStarSkillEvent(attacker, this);
}

void LivingObject::countHitTaken() {
  clearCurHitStat();
  ++mBeHitStatistics;
}

// Casting

bool LivingObject::skill(int skillId) {
  const SkillCfgDef* row = SkillCfg::getCfg(skillId);
  if (!row) return false;
  // Trigger skills bypass the state check, the cooling display and the sync report, so they can go
  // off in the middle of another action.
  const bool triggered = row->getSKillType() == SkillType::Trigger;
  if (!triggered && !canChangeToState(ObjState::Skill)) return false;
  const auto effects = SkillCfg::GetEffectFuncByTargetType(skillId, kForSelf | kForSelfGroup);
  if (effects.empty()) return false;

  if (SkillBar* bar = coreSide().getSkillBar(); bar && !triggered && (isMainRole() || isMainRolesPet()))
    bar->playSkillCoolingEffect(skillId);
  for (const SkillEffectVal* effect : effects) {
    const auto apply = SkillEffectMgr::GetEffectFunc(effect->Affect);
    if (apply && !skillEffectIsHide(effect)) apply(this, this, skillId, effect);
  }
  // Leaving here keeps a trigger skill from starting another round of trigger skills.
  if (triggered) return true;
  startTriggerSkills(*this);
  if (SyncFightingMgr* sync = World::mSyncFightingMgr;
      sync && mCtrlMode == ObjCtrlMode::Own && (isMainRole() || isMainRolesPet() || isRetinue()))
    sync->reqSyncSkill(this, skillId);
  return true;
}

// Hides two trap effects of a Remote caster unless he shares the main role's group; with no main
// role they are hidden too. skill() then skips the effect entirely, not just its picture.
bool LivingObject::skillEffectIsHide(const SkillEffectVal* effect) const {
  if (mCtrlMode != ObjCtrlMode::Remote) return false;
  if (effect->EffectName != "assassin_trap_dmg" && effect->EffectName != "assassin_trap_dmg_awake") return false;
  return !World::mMainRole || World::mMainRole->getGroupID() != mGroupID;
}

// Stricter than the test in skill(), which looks at the state but not at silence or control.
bool LivingObject::mayCast() const {
  return canChangeToState(ObjState::Skill) && !noOverlapActionIsExist(SkillAffect::Silence) &&
         !noOverlapActionIsExist(SkillAffect::Control);
}

void LivingObject::cancelSkillCooling(int skillId) {
  SkillBar* bar = coreSide().getSkillBar();
  if (!bar) return;
  // A retinue's skill cools on its own button, so the id isn't needed, and a retinue the main role
  // doesn't own leaves the bar alone.
  if (!isRetinue()) return bar->cancelSkillCooling(skillId);
  if (isOwnedByMainRole()) bar->cancelRetinueButtonSkillCooling();
}
