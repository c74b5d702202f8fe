/*
 * Maps each kind of skill effect to a plain function that applies it. Moving and standing effects
 * put an action on the object layer and start it; hits settle reaction and damage within the call;
 * buffs are actions whose callbacks change the target and later change it back. The hits and buffs
 * built here touch hit points and properties only when the effect's target is under local control.
 * InitEffectTable() has to run before the first lookup, which gives null until then.
 */
#include "core/combat/SkillEffects.h"

#include "common/Saturating.h"
#include "core/World.h"
#include "core/combat/AttackActions.h"
#include "core/combat/BuffActions.h"
#include "core/combat/NoOverlapAction.h"
#include "core/object/LivingObject.h"
#include "core/object/Scene.h"
#include "graph/ObjLayer.h"

namespace {

using Effect = const SkillEffectVal*;

/// In a synchronised scene the server owns hit points and properties, and effects are only shown.
bool isLocal(const LivingObject* creature) { return creature->getCtrlMode() == ObjCtrlMode::Local; }

/// The target, and for an effect on a group also the caster's allies or everybody.
std::vector<LivingObject*> receivers(const LivingObject* caster, LivingObject* target, Effect effect) {
  const bool everybody = effect->TargetType == kForActiveEveryObj;
  const Scene* scene = caster ? caster->getScene() : nullptr;
  // Allies are gathered through the caster's scene, so without a caster or a scene even a group
  // effect reaches the target alone.
  if (!scene || (!everybody && effect->TargetType != kForSelfGroup)) return {target};
  std::vector<LivingObject*> all = scene->getAreaSelfGroup(caster, everybody);
  // The target goes in front, so the result is never empty and the target is served first.
  all.insert(all.begin(), target);
  return all;
}

// Actions

template <typename Action>
Action* addAction(LivingObject* caster, LivingObject* target, int skillId, Effect effect) {
  // The action is returned unstarted, so that a caller can still give it callbacks or an owner
  // before it calls start().
  auto* action = engine::make<Action>(caster, target, skillId, effect);
  World::mObjLayer->addChild(action);
  return action;
}

// Each receiver gets an action of its own, with its own timers, so one that ends early does not
// stop the others.
template <typename Action>
void startOnGroup(LivingObject* caster, LivingObject* target, int skillId, Effect effect) {
  for (LivingObject* receiver : receivers(caster, target, effect)) {
    addAction<Action>(caster, receiver, skillId, effect)->start();
  }
}

void ShakeScreen(LivingObject*, LivingObject* target, int skillId, Effect effect) {
  // The target also stands in as caster, so this action does not depend on the real one.
  addAction<ShakeScreenEffect>(target, target, skillId, effect)->start();
}

void StartBuffNewBody(LivingObject*, LivingObject* target, int, Effect) { target->setIsUnhurtState(true); }

void EndBuffNewBody(LivingObject*, LivingObject* target, int, Effect) { target->setIsUnhurtState(false); }

void BuffNewBody(LivingObject* caster, LivingObject*, int skillId, Effect effect) {
  // Bound to the caster at both ends, whatever target was passed: the callbacks therefore switch
  // the unhurt state of the caster.
  auto* action = addAction<NewBodyEffect>(caster, caster, skillId, effect);
  action->setCallbacks({.start = StartBuffNewBody, .end = EndBuffNewBody});
  action->start();
}

void MovableNewBodyAttack(LivingObject* caster, LivingObject*, int skillId, Effect effect) {
  addAction<MovableNewBodyAttackEffect>(caster, caster, skillId, effect)->start();
}

// Hits

/// Rolls the damage, lets the target react, and then takes its hit points.
template <typename Reaction>
void hurt(LivingObject* attacker, LivingObject* target, int skillId, Effect effect, Reaction react) {
  // A target that the server controls only shows its reaction; nothing is rolled or subtracted
  // here.
  if (!isLocal(target)) return react();
  int damage = 0;
  const HitType type = GetSkillDamageValue(attacker, target, effect, damage);
  // Holy damage is added whatever the hit type. The sum stops at the limit of int instead of
  // wrapping into a negative number.
  damage = saturatedSum(damage, target->calHolyDamage(attacker, effect->getAffectFloat()));
  // The roll is already done, so nothing that the reaction changes in the target can alter the
  // damage of this hit.
  react();
  DecHp(attacker, target, skillId, effect, type, damage);
}

void flinch(LivingObject* attacker, LivingObject* target, Effect effect, const std::string& animation) {
  target->hittedAction(attacker, effect->getHitBackTime(), static_cast<float>(effect->getHitBackDistance()), animation);
}

void UniversalHurt(LivingObject* attacker, LivingObject* target, int skillId, Effect effect, eAnimationID animation) {
  // The lambda borrows the parameters by reference, which holds because hurt() runs it before
  // returning and does not keep it.
  hurt(attacker, target, skillId, effect, [&] {
    flinch(attacker, target, effect, Graph::animateNames[animation]);
    target->hittedLight(attacker);
  });
}

void Hitted(LivingObject* attacker, LivingObject* target, int skillId, Effect effect) {
  UniversalHurt(attacker, target, skillId, effect, kAnimBruise);
}

void KnockDown(LivingObject* attacker, LivingObject* target, int skillId, Effect effect) {
  UniversalHurt(attacker, target, skillId, effect, kAnimFell);
}

void KnockBack(LivingObject* attacker, LivingObject* target, int skillId, Effect effect) {
  // An unhurt target is never pushed: a synchronised one shows nothing at all, while a local one
  // still goes through hurt() below. A target that is not unhurt but cannot enter the skill state
  // stays where it is too, and yet takes the hit.
  if (target->getIsUnhurtState()) {
    if (!isLocal(target)) return;
  } else if (target->canChangeToState(ObjState::Skill)) {
    auto* action = addAction<KnockBackAction>(attacker, target, skillId, effect);
    action->setOwner(attacker);
    action->start();
  }
  hurt(attacker, target, skillId, effect, [&] { target->hittedLight(attacker); });
}

void BigFireExplosion(LivingObject* attacker, LivingObject* target, int skillId, Effect effect) {
  // The explosion's graphic is an action of its own, apart from the damage. Unlike the other hits,
  // this one takes the pose from the effect itself and changes the target's colour instead of
  // calling hittedLight().
  addAction<HurtEffect>(attacker, target, skillId, effect)->start();
  hurt(attacker, target, skillId, effect, [&] {
    flinch(attacker, target, effect, effect->CharacterAnimation);
    target->hittedChangeColor();
  });
}

/// Counts as a hit, and does nothing.
void Dizzy(LivingObject*, LivingObject*, int, Effect) {}

// Buffs

void UniversalAddBuff(LivingObject* caster, LivingObject* target, int skillId, Effect effect,
                      const BuffCallbacks& callbacks) {
  // The callbacks must be in place before start(), which sets the action going.
  auto* buff = addAction<BuffEffect>(caster, target, skillId, effect);
  buff->setCallbacks(callbacks);
  buff->start();
}

// The three steps are template arguments, so every combination becomes a separate plain function
// that fits the table without carrying any state.
template <SkillEffectFunc Start, SkillEffectFunc Interval, SkillEffectFunc End>
void buffGroup(LivingObject* caster, LivingObject* target, int skillId, Effect effect) {
  // The control mode of the original target decides for the whole group. With empty callbacks the
  // buff still runs its time and is shown, but changes nothing.
  const BuffCallbacks callbacks = isLocal(target) ? BuffCallbacks{Start, Interval, End} : BuffCallbacks{};
  for (LivingObject* receiver : receivers(caster, target, effect)) {
    UniversalAddBuff(caster, receiver, skillId, effect, callbacks);
  }
}

using PropertyChange = void (LivingObject::*)(float percent, int value);

// Adapts a member function to the table's signature: with 0.2 and 50 in the effect, changeAtk gets
// (0.2, 50). A change and its undoing read the same effect, so both receive the same numbers.
template <PropertyChange Change>
void changeProperty(LivingObject*, LivingObject* target, int, Effect effect) {
  (target->*Change)(effect->getAffectFloat(), effect->getAffectValue());
}

// Changes once at the start and resumes at the end, with no interval step, so the change does not
// pile up while the buff lasts.
template <PropertyChange Change, PropertyChange Resume>
constexpr SkillEffectFunc kPropertyBuff = buffGroup<changeProperty<Change>, nullptr, changeProperty<Resume>>;

constexpr SkillEffectFunc BuffEffectOnly = buffGroup<nullptr, nullptr, nullptr>;
// The same step serves as start and interval, so the first dose comes at once: a start and three
// intervals give four doses. Healing is not taken back, hence no end step.
constexpr SkillEffectFunc BuffIncrHp = buffGroup<IncrHp, IncrHp, nullptr>;
constexpr SkillEffectFunc BuffReduceHpByPer = buffGroup<ReduceHpByPer, ReduceHpByPer, nullptr>;
constexpr SkillEffectFunc BuffSuckBlood = kPropertyBuff<&LivingObject::addSuckBlood, &LivingObject::resumeSuckBlood>;

void IntervalBuffPoisoned(LivingObject* attacker, LivingObject* target, int skillId, Effect effect) {
  // The poison may outlast its caster. The damage is calculated from the attacker, so such an
  // interval passes without loss.
  if (!attacker) return;
  DecHp(attacker, target, skillId, effect, HitType::Normal, CalDecrHpBuffDamage(attacker, target, effect));
}

void BuffPoisoned(LivingObject* attacker, LivingObject* target, int skillId, Effect effect) {
  // Only the interval step is set, so the first damage comes after one interval and not with the
  // hit. The target alone is poisoned, even if the effect names a group.
  UniversalAddBuff(attacker, target, skillId, effect, {.interval = isLocal(target) ? IntervalBuffPoisoned : nullptr});
}

}  // namespace

bool SkillEffectMgr::InitEffectTable() {
  using Kind = SkillAffect;
  using L = LivingObject;
  // Assigning the whole map discards earlier entries, so a repeated call leaves the same table. A
  // new kind has no effect function until it gets a line here.
  sTable = {
      {Kind::Rush, startOnGroup<Rush>},
      {Kind::StaticEffect, startOnGroup<StaticEffect>},
      {Kind::FlyOnce, startOnGroup<Fly>},
      {Kind::FlyContinue, startOnGroup<ContinueFly>},
      {Kind::BuffEffect, BuffEffectOnly},
      {Kind::NewBody, BuffNewBody},
      {Kind::MovableNewBodyAttack, MovableNewBodyAttack},
      {Kind::LockTarget, startOnGroup<LockTargetEffect>},
      {Kind::BalanceHp, startOnGroup<BalanceHpAction>},
      {Kind::ShakeScreen, ShakeScreen},
      {Kind::HurtHitted, Hitted},
      {Kind::HurtKnockBack, KnockBack},
      {Kind::HurtKnockDown, KnockDown},
      {Kind::HurtDizzy, Dizzy},
      {Kind::HurtFireExplosion, BigFireExplosion},
      {Kind::HurtPoisoned, BuffPoisoned},
      {Kind::Silence, Silence},
      {Kind::Control, Control},
      {Kind::Constraint, Constraint},
      {Kind::BuffIncrHp, BuffIncrHp},
      {Kind::BuffReduceHpByPer, BuffReduceHpByPer},
      {Kind::BuffSuckBlood, BuffSuckBlood},
      {Kind::BuffChangeAttack, kPropertyBuff<&L::changeAtk, &L::resumeAtk>},
      {Kind::BuffChangeDodge, kPropertyBuff<&L::changeDodge, &L::resumeDodge>},
      {Kind::BuffChangeCri, kPropertyBuff<&L::changeCri, &L::resumeCri>},
      {Kind::BuffChangeDef, kPropertyBuff<&L::changeDef, &L::resumeDef>},
      {Kind::BuffChangeHit, kPropertyBuff<&L::changeHit, &L::resumeHit>},
      {Kind::BuffChangeBeatCri, kPropertyBuff<&L::changeBeatCri, &L::resumeBeatCri>},
      {Kind::BuffChangeCriHurt, kPropertyBuff<&L::changeCriHurt, &L::resumeCriHurt>},
      {Kind::BuffChangeTenacity, kPropertyBuff<&L::changeTenacity, &L::resumeTenacity>},
      {Kind::BuffChangeHolyHurt, kPropertyBuff<&L::changeHolyHurt, &L::resumeHolyHurt>},
      {Kind::BuffChangeHolyDef, kPropertyBuff<&L::changeHolyDef, &L::resumeHolyDef>},
      {Kind::BuffChangeSpeed, kPropertyBuff<&L::changeSpeed, &L::resumeSpeed>},
  };
  return !sTable.empty();
}

SkillEffectFunc SkillEffectMgr::GetEffectFunc(SkillAffect kind) {
  // Uses find() because indexing would insert an empty entry for each unknown kind.
  const auto found = sTable.find(kind);
  return found == sTable.end() ? nullptr : found->second;
}

engine::Rect CalSkillCastRect(const LivingObject* caster, const SkillCfgDef* row, ObjOrientation orient) {
  if (!row) return {};
  const engine::Point at = caster->getPosition();
  const auto reach = static_cast<float>(row->getCastRangeX());
  const auto height = static_cast<float>(row->getCastRangeY());
  // The area is centred on the caster's height: at y 100 with a range of 80 it spans 60 to 140.
  const float bottom = at.y - static_cast<float>(row->getCastRangeY() / 2);
  // Both sides are covered without a gap: at x 500 with a reach of 200, from 300 to 700.
  if (row->IsBothSide) return {at.x - reach, bottom, 2 * reach, height};

  const float gap = row->getAttackRectX();
  // The gap is the dead space next to the caster and is taken off the width, so the far edge stays
  // at the full reach. At x 500 with reach 200 and gap 50, facing right covers 550 to 700 and
  // facing left 300 to 450.
  return {orient == ObjOrientation::Right ? at.x + gap : at.x - reach, bottom, reach - gap, height};
}
