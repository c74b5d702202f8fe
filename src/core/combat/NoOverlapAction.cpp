/*
 * Applies the control states and counts them down on a node in the object layer. An effect
 * function goes through applyState(), which either gives the creature's running action of that
 * kind a new time or makes a new action, whose init() registers it with the creature. A repeated
 * tick lowers the remaining time until endNoOverlapAction() takes the action off the creature and
 * the layer. The subclasses differ only in what they tell the owner.
 */
#include "core/combat/NoOverlapAction.h"

#include "core/World.h"
#include "core/combat/SkillAction.h"
#include "core/object/LivingObject.h"
#include "graph/ObjLayer.h"

namespace {

constexpr float kTickSeconds = 0.1f;

class SilenceAction : public NoOverlapAction {
 public:
  using NoOverlapAction::NoOverlapAction;

 protected:
  void notifyActionStarted(LivingObject& owner, float seconds) override { owner.notifyCreateSilenceEffect(seconds); }
  void notifyRemainTimeRefreshed(LivingObject& owner, float seconds) override {
    constexpr double kRoundUp = 0.9;  // the count-down shows whole seconds
    // With 2.3 seconds left it passes on 3.2, so cutting off the fraction shows 3.
    owner.notifyRefreshSilenceTime(static_cast<float>(seconds + kRoundUp));
  }
  void notifyActionEnded(LivingObject& owner) override { owner.notifyEndSilenceTime(); }
};

// The owner hears of the start and the end but not of the ticks. A renewed time arrives as another
// start, through the default notifyActionTimeChanged().
class ControlAction : public NoOverlapAction {
 public:
  using NoOverlapAction::NoOverlapAction;

 protected:
  void notifyActionStarted(LivingObject& owner, float seconds) override { owner.notifyCreateControlEffect(seconds); }
  void notifyActionEnded(LivingObject& owner) override { owner.notifyEndControlTime(); }
};

/// The HUD shows nothing of it.
using ConstraintAction = NoOverlapAction;

template <typename Action>
void applyState(LivingObject* target, SkillAffect kind, NoOverlapAction::Cause cause) {
  if (NoOverlapAction* running = target->getNOoverlapActionByType(kind)) {
    running->changeActionTime(cause);
  } else {
    // The result need not be kept, as init() hands the action to the layer and the owner.
    engine::make<Action>(target, kind, cause);
  }
}

}  // namespace

NoOverlapAction::Cause NoOverlapAction::Cause::of(int skillId, const SkillEffectVal& effect) {
  return {skillId, effect.getLastTime(), effect.getEffectResId(), effect.IsBehindCharacter};
}

NoOverlapAction::NoOverlapAction(LivingObject* owner, SkillAffect kind, Cause cause)
    : mOwner(owner), mKind(kind), mCause(cause) {}

bool NoOverlapAction::init() {
  World::mObjLayer->addChild(this);
  mOwner->addNoOverlapAction(mKind, this);
  startNoOverlapAction();
  return true;
}

void NoOverlapAction::startNoOverlapAction() {
  // The countdown is set first because the start notice passes on mRemainTime.
  restartCountdown();
  performAction();
  notifyActionStarted(*mOwner, mRemainTime);
}

void NoOverlapAction::performAction() {
  mGraphic = createSkillGraphic(mCause.resId);
  // Without a graphic the state still runs and counts down.
  if (!mGraphic) return;
  attachSkillGraphic(mGraphic, mOwner, mCause.behind);
  mGraphic->setPosition(0, mOwner->getBoundingBox().size.height);
  mGraphic->setOrient(mOwner->getOrient());
  playSkillGraphic(mGraphic, true);
}

// The latest application wins even when it is shorter: with 4 seconds left, a new time of 2 ends
// the state in 2. The skill id is replaced as well.
void NoOverlapAction::changeActionTime(Cause cause) {
  mCause = cause;
  restartCountdown();
  if (mOwner) notifyActionTimeChanged(*mOwner, mRemainTime);
}

void NoOverlapAction::restartCountdown() {
  mRemainTime = mCause.seconds;
  unschedule(&NoOverlapAction::refreshRemainTime);
  schedule(&NoOverlapAction::refreshRemainTime, kTickSeconds);
}

void NoOverlapAction::refreshRemainTime(float seconds) {
  mRemainTime -= seconds;
  // The end falls on the first tick at or past zero, so a state may outlast its time by about a
  // tick. It also ends once the owner is gone.
  if (mRemainTime <= 0 || !mOwner) return endNoOverlapAction();
  notifyRemainTimeRefreshed(*mOwner, mRemainTime);
}

void NoOverlapAction::endNoOverlapAction() {
  // The guard makes a second call harmless, and keepForFrame() keeps the action alive while the
  // owner and the layer let go of it.
  if (std::exchange(mEnded, true)) return;
  keepForFrame();
  if (mGraphic) mGraphic->removeFromParent();
  if (mOwner) {
    // The entry goes before the notice, so an owner that looks up its states during the notice no
    // longer finds this one.
    mOwner->deleteNoOverlapActionByType(mKind);
    notifyActionEnded(*mOwner);
  }
  removeFromParent();
}

void Silence(LivingObject*, LivingObject* target, int skillId, const SkillEffectVal* effect) {
  applyState<SilenceAction>(target, SkillAffect::Silence, NoOverlapAction::Cause::of(skillId, *effect));
}

void Control(LivingObject*, LivingObject* target, int skillId, const SkillEffectVal* effect) {
  applyState<ControlAction>(target, SkillAffect::Control, NoOverlapAction::Cause::of(skillId, *effect));
}

void Constraint(LivingObject*, LivingObject* target, int skillId, const SkillEffectVal* effect) {
  applyState<ConstraintAction>(target, SkillAffect::Constraint, NoOverlapAction::Cause::of(skillId, *effect));
}

void SoulStarSilence(LivingObject* object, float seconds, int resId, bool behind) {
  const NoOverlapAction* running = object->getNOoverlapActionByType(SkillAffect::Silence);
  // A silence already running keeps its skill id and takes on the new time; a fresh one gets 0.
  applyState<SilenceAction>(object, SkillAffect::Silence,
                            {running ? running->getSkillID() : 0, seconds, resId, behind});
}
