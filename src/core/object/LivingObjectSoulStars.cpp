/*
 * Lets hits set off the soul star skills of pets and carries out what those skills do.
 * checkSoulStarSkillEvent() names the event, the bearer's mSoulStarSkillMod answers with the
 * skills that fire, and each is applied to the targets its type picks out. An affect that lasts is
 * registered with the target's mSoulStarSkillMod, along with the method that undoes it and the
 * graphic to remove. Rebirth alone is put aside in mDelayedSoulStarEvent until
 * onSoulStarSkillDelayEvent() starts it.
 */
#include <cmath>

#include "common/Saturating.h"
#include "config/world/ResCfg.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/combat/NoOverlapAction.h"
#include "core/combat/SkillEffects.h"
#include "core/combat/SoulStarSkillMod.h"
#include "core/object/LivingObject.h"
#include "core/object/ObjMgr.h"
#include "core/object/PetMonster.h"
#include "core/role/Role.h"
#include "graph/ObjLayer.h"

/// The hit that has made skills fire.
struct LivingObject::SoulStarEvent {
  LivingObject* a;  ///< on the side of the skills' bearer
  LivingObject* b;  ///< the opponent; null when that is gone
  int amount;
};

namespace {

constexpr int kRebirthEffectDepth = 100;

LivingObject* petOf(LivingObject* creature) {
  auto* role = dynamic_cast<Role*>(creature);
  return role ? role->getPet() : nullptr;
}

LivingObject* ownerOf(const LivingObject* creature) {
  return creature && creature->isPet() ? creature->getOwner() : nullptr;
}

// For a role this is its living pet, for a pet its owner. A role whose pet has no hit points left
// gets null, since ownerOf() answers only for pets.
LivingObject* friendOf(LivingObject* creature) {
  LivingObject* pet = petOf(creature);
  return pet && pet->getHp() > 0 ? pet : ownerOf(creature);
}

// The list may hold nulls, which getSoulStarSkillTargets() strips. Only friend_ works without an
// opponent; the other types give nothing unless b is a role, a pet or a monster.
std::vector<LivingObject*> listTargets(SkillTargetType type, LivingObject* a, LivingObject* b) {
  if (type == SkillTargetType::friend_) return {friendOf(a)};
  const bool isPlayer = b && (b->isRole() || b->isPet());
  if (!isPlayer && !(b && b->isMonster())) return {};
  switch (type) {
    case SkillTargetType::pet: return {a};
    case SkillTargetType::owner: return {ownerOf(a)};
    case SkillTargetType::pet_owner: return {a, ownerOf(a)};
    case SkillTargetType::enemy_pet: return {b->isPet() ? b : petOf(b)};
    case SkillTargetType::enemy_owner: return {b->isRole() ? b : ownerOf(b)};
    // A role as b gives the role and its pet, a pet gives itself and its owner. A monster is never
    // a target itself.
    case SkillTargetType::enemy_pet_owner: return {isPlayer ? b : nullptr, petOf(b), ownerOf(b)};
    default: return {};
  }
}

int durationInMilliseconds(const SoulStarSkillObj& fired) { return saturatedInt(fired.affectDuration * 1000); }

int percentOf(int64_t amount, float percent) { return saturatedInt(static_cast<float>(amount) * percent / 100); }

}  // namespace

// Raising events

void LivingObject::checkSoulStarSkillEvent(LivingObject* attacker, int amount, bool died) {
  if (!attacker) return;
  // The same hit seen from both sides: the victim is a in the first and the attacker is a in the
  // second, so that friend and enemy are worked out from the side of the skill's bearer.
  const SoulStarEvent taken{this, attacker, amount};
  const SoulStarEvent dealt{attacker, this, amount};
  if (isRole()) {
    if (attacker->isPet()) raiseSoulStarEvent(*attacker, SkillAtkEventType::atkRole, *attacker, 0, dealt);
    // The pet bears the skill, but the conditions look at the attacker's hit points and the event
    // has the role as a.
    if (LivingObject* pet = petOf(this)) raiseSoulStarEvent(*pet, SkillAtkEventType::roleBeAtk, *attacker, 0, taken);
  } else if (isPet() && (attacker->isPet() || attacker->isRole() || attacker->isMonster())) {
    SkillAtkEventType type = SkillAtkEventType::beMonsterAtk;
    if (attacker->isPet()) type = SkillAtkEventType::bePetAtk;
    if (attacker->isRole()) type = SkillAtkEventType::beRoleAtk;
    // A death takes the place of the event for being struck; the two are not both raised. Only
    // here do the conditions get the real hurt, as the other events pass 0.
    raiseSoulStarEvent(*this, died ? SkillAtkEventType::petDie : type, *this, amount, taken);
    if (attacker->isPet()) raiseSoulStarEvent(*attacker, SkillAtkEventType::atkPet, *attacker, 0, dealt);
  }
}

void LivingObject::checkSoulStarSkillEvent(LivingObject* attacker, LivingObject* victim) {
  if (!attacker || !attacker->isPet()) return;
  // The amount is 0, so an affect that takes a share of the hit comes to nothing here. The
  // victim's hit points are read, so it must not be null.
  raiseSoulStarEvent(*attacker, SkillAtkEventType::unHit, *victim, 0, {attacker, victim, 0});
}

/// Asks the skills of `bearer`, whose conditions look at the hit points of `measured`.
void LivingObject::raiseSoulStarEvent(LivingObject& bearer, SkillAtkEventType type, const LivingObject& measured,
                                      int hurt, const SoulStarEvent& event) {
  // Hit points are capped to the range of an int before the conditions see them. The bearer must
  // have its mSoulStarSkillMod.
  const int maxHp = saturatedInt(static_cast<double>(measured.getMaxHp()));
  const int hp = saturatedInt(static_cast<double>(measured.getHp()));
  dispatchSoulStarSkillEvent(bearer.mSoulStarSkillMod->onEvent(type, maxHp, hp, hurt), event.a, event.b, event.amount);
}

void LivingObject::dispatchSoulStarSkillEvent(const std::vector<SoulStarSkillObj>& fired, LivingObject* a,
                                              LivingObject* b, int amount) {
  for (const SoulStarSkillObj& skill : fired) {
    // Targets are worked out anew for each skill, so a pet that an earlier skill left without hit
    // points no longer counts as a friend.
    for (LivingObject* target : getSoulStarSkillTargets(skill.targetType, a, b)) {
      applySoulStarAffect(skill, *target, {a, b, amount});
    }
  }
}

std::vector<LivingObject*> LivingObject::getSoulStarSkillTargets(SkillTargetType type, LivingObject* a,
                                                                 LivingObject* b) {
  std::vector<LivingObject*> targets = listTargets(type, a, b);
  std::erase(targets, nullptr);
  return targets;
}

// The affects

void LivingObject::applySoulStarAffect(const SoulStarSkillObj& fired, LivingObject& target,
                                       const SoulStarEvent& event) {
  // With an affectValue of 20 and a hit of 150, the fraction is 0.2 and the share 30.
  const float fraction = fired.affectValue / 100;
  const int share = percentOf(event.amount, fired.affectValue);
  switch (fired.affectType) {
    case SkillAffectType::invincible: startSoulStarAffect(fired, target); break;
    case SkillAffectType::addDodge:
      // The affect is started before the change in this and the following cases: starting it
      // undoes a running one of the same kind, so the new change is made to the restored value.
      startSoulStarAffect(fired, target, fraction, 0, &LivingObject::resumeDodge);
      target.changeDodge(fraction, 0);
      break;
    case SkillAffectType::addHit:
      startSoulStarAffect(fired, target, fraction, 0, &LivingObject::resumeHit);
      target.changeHit(fraction, 0);
      break;
    case SkillAffectType::reduce_hurt:
      startSoulStarAffect(fired, target, fraction, 0, &LivingObject::resumeAtk);
      target.changeAtk(fraction, 0);
      break;
    case SkillAffectType::addSpeed:
    case SkillAffectType::reduceSpeed: {
      // The sign lets both affects use changeSpeed() and resumeSpeed(): a value of 30 gives 30
      // points for addSpeed and -30 for reduceSpeed.
      const int points =
          saturatedInt(fired.affectType == SkillAffectType::addSpeed ? fired.affectValue : -fired.affectValue);
      startSoulStarAffect(fired, target, 0, points, &LivingObject::resumeSpeed);
      target.changeSpeed(0, points);
      break;
    }
    case SkillAffectType::silence:
      startSoulStarAffect(fired, target);
      SoulStarSilence(&target, fired.affectDuration, fired.effectResId, false);
      break;
    case SkillAffectType::reboundHurt:
      startSoulStarAffect(fired, target);
      // Nothing rebounds for ever between two such pets.
      if (share != 0) target.damage(share, event.a, true);
      // A share of 0 shows nothing, since hittedNumEffect() drops a plain hit of 0.
      target.hittedNumEffect(HitType::Normal, share);
      break;
    case SkillAffectType::transferHurt:
      startSoulStarAffect(fired, target);
      // The target pays for what event.a gets back: of a hit of 100 at 40 percent, the target is
      // dealt 40 and 40 goes to IncrHp() for event.a.
      target.damage(share, event.b, false);
      target.hittedNumEffect(HitType::Normal, share);
      IncrHp(event.a, share);
      refreshPetHpBar();
      break;
    case SkillAffectType::ignore_hurt:
      startSoulStarAffect(fired, target);
      // Gives back the whole hit, whatever the affectValue, so this relies on the hit having been
      // taken off already.
      target.setHp(target.getHp() + event.amount);
      refreshPetHpBar();
      break;
    case SkillAffectType::cure:
      startSoulStarAffect(fired, target);
      // The percentage is of the target's maximum, not of the hit: 10 percent of 5000 is 500.
      IncrHp(&target, percentOf(target.getMaxHp(), fired.affectValue));
      refreshPetHpBar();
      break;
    case SkillAffectType::rebirth:
      // Only noted for now. There is one slot, so a later rebirth replaces one still waiting.
      target.mDelayedSoulStarEvent = {fired.affectType, durationInMilliseconds(fired), fraction, 0, fired.effectResId};
      break;
    default: break;
  }
}

/// Shows the affect on `target` for its duration, in place of a running one of its kind, which is undone first.
void LivingObject::startSoulStarAffect(const SoulStarSkillObj& fired, LivingObject& target, float percent, int value,
                                       SoulStarRevert revert) {
  const bool showsItself = fired.affectType == SkillAffectType::silence;
  // SoulStarSilence() is handed the effect's id itself, so a graphic made here would be a second
  // one. Null is fine as the effect, because removeSoulStarSkillEffect() skips it.
  GameObject* effect = showsItself ? nullptr : getSoulSkillEffect(&target, fired.effectResId, fired.effectPosition);
  // One of no duration would never run out, and never be undone.
  const int milliseconds = std::max(durationInMilliseconds(fired), 1);
  SoulStarSkillMod& affects = *target.mSoulStarSkillMod;
  affects.setSkillAffectDuration(fired.affectType, milliseconds, percent, value);
  affects.setSkillAffectCallBack(fired.affectType, &target, revert, effect, &LivingObject::removeSoulStarSkillEffect);
}

void LivingObject::onSoulStarSkillDelayEvent() {
  // Emptying the slot while reading it makes a noted rebirth start once only, however often this
  // is called.
  const DelayedSoulStarEvent event = std::exchange(mDelayedSoulStarEvent, {});
  if (event.type == SkillAffectType::none) return;
  GameObject* effect = nullptr;
  if (const ResCfg* resource = ResCfg::getCfg(event.effectResId)) {
    effect = ObjMgr::create(ObjType::SkillEffect, event.effectResId);
    effect->setSceneID(getSceneID());
    effect->setPosition(getPosition());
    // The graphic goes on the object layer at the creature's place, not under the creature, so it
    // needs the scene id and position set above.
    World::mObjLayer->addChild(effect, kRebirthEffectDepth);
    effect->runAnimation(resource->getAnimationName(), false);
  }
  mSoulStarSkillMod->setSkillAffectDuration(event.type, std::max(event.milliseconds, 1), event.percent, event.value);
  // rebirth() stands where the other affects have the method that undoes them, so it is the end of
  // the duration that brings the creature back.
  mSoulStarSkillMod->setSkillAffectCallBack(event.type, this, &LivingObject::rebirth, effect,
                                            &LivingObject::removeSoulStarSkillEffect);
}

// Their graphics

GameObject* LivingObject::getSoulSkillEffect(LivingObject* target, int resId, int position) {
  const ResCfg* resource = ResCfg::getCfg(resId);
  if (!resource) return nullptr;
  GameObject* effect = ObjMgr::create(ObjType::SkillEffect, resId);
  // Position 0 starts from the target's full height, 1 from half of it, 2 from its feet. For a
  // target 120 high and an effect 41 high, position 1 gives 60 + 20 = 80, and position 0 gives 120
  // + 123 = 243.
  const float onTarget = target->getBoundingBox().size.height * static_cast<float>(2 - position) / 2;
  const float aboveThat = std::trunc(effect->getBoundingBox().size.height * (position != 0 ? 0.5f : 3));
  effect->setPosition(0, onTarget + aboveThat);
  target->addChild(effect, kVisibleChildTag, 0);
  effect->setSceneID(getSceneID());
  effect->runAnimation(resource->getAnimationName());
  return effect;
}

void LivingObject::removeSoulStarSkillEffect(engine::Node* effect) {
  if (effect) effect->removeFromParent();
}

void LivingObject::checkSoulStarSkillEffectRemove() {
  const bool inTown = coreSide().mainRoleIsInTown();
  // Clears on the way into town only, not on each call made there; mWasInTown remembers the last
  // answer.
  if (inTown && !mWasInTown) mSoulStarSkillMod->clearSkillEffects();
  mWasInTown = inTown;
}
