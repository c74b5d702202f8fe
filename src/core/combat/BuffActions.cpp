/*
 * Buff actions run over the life that SkillAction gives them: perform() shows the effect, sets its
 * length and runs the start callback, interval checks tick in between, and finish() runs the end
 * callback. Transformations follow the same course, but swap in a graphic as the target's body and
 * take it back before the end callback. The target is held weakly, so steps that run late test it
 * again before use.
 */
#include "core/combat/BuffActions.h"

#include "config/role/WeaponEnchantCfg.h"
#include "config/world/ResCfg.h"
#include "core/role/Role.h"
#include "protocol/messages/Link.h"
#include "tcp/Tcp.h"

namespace {

/// Where on its target the graphic of a buff stands.
enum EffectPosition { kAtFeet = 1, kAtMiddle = 2, kAboveHead = 3 };

}  // namespace

void BuffEffect::perform() {
  if (!mEffect->CharacterAnimation.empty() && !mTarget->getIsUnhurtState()) {
    strikePose();
    mTarget->playHittedScream();
  }
  // This bypasses the test for local control in scheduleChecks(), so the interval callback also
  // ticks for targets that this client does not control.
  if (mEffect->getAttackCount() > 1 && mEffect->getAttackIntervalTime() > 0) scheduleRepeatedChecks();
  lastFor(mEffect->getLastTime());
  showGraphic();
  playSound();
  startWeaponEnchant();
  run(mCallbacks.start);  // last: it may kill the target, which ends this action
}

void BuffEffect::showGraphic() {
  GameObject* graphic = attachGraphic();
  if (!graphic) return;
  const auto standAt = [&](float height) {
    graphic->setPosition(mEffect->getAppearOffset(), height);
    graphic->setOrient(mTarget->getOrient());
  };
  switch (mEffect->EffectPosition) {
    case kAtFeet: standAt(layerStep().y); break;
    case kAtMiddle: standAt(mTarget->getBoundingBox().size.height); break;
    case kAboveHead: standAt(static_cast<float>(mTarget->getResCfg()->realHeight)); break;
    default: break;
  }
  playSkillGraphic(graphic, true);
}

// A dead target ends the buff in place of a tick, and finish() then still runs the end callback.
void BuffEffect::intervalBufCheck() {
  if (mTarget->isDead()) return end();
  run(mCallbacks.interval);
}

// With the target gone, run() does nothing and isOwnTriggerSkill() is false, so the lines below it
// can use mTarget untested.
void BuffEffect::finish() {
  run(mCallbacks.end);
  if (!isOwnTriggerSkill()) return;
  mTarget->stopWeaponEnchant();
  if (!isLocal()) return;
  notify_role_stop_triggerskill notice;
  notice.roleId = mTarget->getServerInstID();
  notice.skillId = mSkillID;
  Tcp::send(notice);
}

void BuffEffect::run(SkillEffectFunc callback) {
  if (callback && mTarget) callback(mCaster, mTarget, mSkillID, mEffect);
}

bool BuffEffect::isOwnTriggerSkill() const {
  return mTarget && mCaster == mTarget && mSkillRow->getSKillType() == SkillType::Trigger;
}

void BuffEffect::startWeaponEnchant() {
  auto* role = dynamic_cast<Role*>(mTarget.get());
  if (!role || !isOwnTriggerSkill()) return;
  role->startWeaponEnchant(
      WeaponEnchantCfg::getResourcesId(role->getEnchantId(), role->getEnchantLvl(), role->getJob()));
}

void SuckBloodEffect::perform() {
  lastFor(mEffect->getLastTime());
  startWeaponEnchant();
}

// Transformations

GameObject* BodyChange::putOnBody() {
  mNewBody = placeGraphic(*mTarget, mTarget->getPosition());
  if (mNewBody) mTarget->startChangeBody(mNewBody);
  return mNewBody;
}

// The body goes back first, so the end callback meets the target in its own shape.
void BodyChange::finish() {
  if (mTarget && mNewBody) mTarget->endChangeBody(mNewBody);
  run(mCallbacks.end);
}

void NewBodyEffect::perform() {
  lastFor(mEffect->getLastTime());
  if (GameObject* body = putOnBody()) body->runAnimation(Graph::animateNames[kAnimStand], true);
  playSound();
  run(mCallbacks.start);
}

void MovableNewBodyAttackEffect::perform() {
  mTarget->skillStand(mEffect->CharacterAnimation);
  scheduleChecks();
  lastFor(mEffect->getLastTime());
  if (GameObject* body = putOnBody()) {
    mTarget->startSkillMoveState();
    mTarget->setIsKeepStateWhenAnimationEnd(true);
    playSkillGraphic(body, true);
  }
  playSound();
}

// The end callback runs inside BodyChange::finish(), so the target is tested afresh after it.
void MovableNewBodyAttackEffect::finish() {
  BodyChange::finish();
  if (mTarget) mTarget->endSkillMoveState();
  release(mCaster);
}
