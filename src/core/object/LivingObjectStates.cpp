/*
 * Keeps a creature's state and turns requested actions into running ones. action() checks whether
 * the change is allowed, readyToRunAction() changes the state at once and leaves the animation
 * pending, and doRunAction() later builds and runs it. Target and speed travel beside it in
 * mActionTarget and mActionMoveSpeed, so they are set before action() is called. Stops and walks
 * of creatures controlled from here are reported to World::mSyncFightingMgr as they start.
 */
#include "core/World.h"
#include "core/object/LivingObject.h"
#include "core/object/Monster.h"
#include "core/object/ObjActions.h"
#include "core/object/ObjAudio.h"
#include "core/object/ObjMotionUtils.h"
#include "core/sync/SyncFightingMgr.h"
#include "tcp/Tcp.h"

// Makes no check of its own, so callers ask canChangeToState() first where it matters. Leaving for
// anything but Attack also cancels the scheduled blows, which would otherwise land in the new
// state.
bool LivingObject::chgState(ObjState next) {
  if (next != ObjState::Attack) {
    if (isRole() && askStateMutexTable(ObjState::Attack, next)) endAttackContinue();
    if (isMonster()) clearCombo();
    unschedule(&LivingObject::attack);
    unschedule(&LivingObject::lastAttack);
  }
  mState = next;
  return true;
}

void LivingObject::clearState() {
  // Set directly, not through chgState(), so scheduled attacks and a monster's combo are left as
  // they are.
  mState = ObjState::None;
  mHasPendingAction = false;
  mPendingActionState = ObjState::None;
  mPendingAnimName.clear();
  mOrientOnWalk = true;
  mIsKeepStateWhenAnimationEnd = false;
  stopAllActions();
}

void LivingObject::startSkillMoveState() {
  chgState(ObjState::Skill);
  mIsSkillMoveState = true;
}

// Actions

void LivingObject::action(ObjState actionState, ObjState newState, const std::string& animation) {
  const bool standsOrWalks = actionState == ObjState::Idle || actionState == ObjState::Walk;
  // The second way in lets a creature stand or walk during a skill. walkTo() and stand() then pass
  // Skill as the new state, so the skill goes on.
  if (canChangeToState(newState) || (standsOrWalks && mayMoveInSkill())) {
    readyToRunAction(actionState, newState, animation);
  }
}

void LivingObject::readyToRunAction(ObjState actionState, ObjState newState, const std::string& animation) {
  chgState(newState);
  // One action can be pending; a later request replaces it before it has run.
  mPendingActionState = actionState;
  mPendingAnimName = animation;
  mHasPendingAction = true;
  mOrientOnWalk = true;  // a walk that keeps its facing says so once it is queued, for itself alone
}

void LivingObject::doRunAction(ObjState actionState, const std::string& animation) {
  engine::Action* next = nullptr;
  switch (actionState) {
    case ObjState::Idle:
      next = Stand::create(animation);
      if (reportsAction(actionState)) reportStop();
      break;
    case ObjState::Walk: {
      const ObjOrientation heading = ObjMotionUtils::calculateOrientation(getPosition(), mActionTarget);
      // The exchange makes a kept facing last for one walk. A heading of None leaves the facing
      // alone.
      if (std::exchange(mOrientOnWalk, true) && heading != ObjOrientation::None) setOrient(heading);
      next = WalkTo::create(mActionTarget, animation);
      if (reportsAction(actionState)) reportMotion();
      break;
    }
    case ObjState::Attack:
    case ObjState::Dead: next = Attack::create(mActionTarget, animation); break;
    case ObjState::Hitted: next = BeAttack::create(mActionTarget, animation); break;
    default: break;
  }
  stopAllActions();
  runAction(next, kStateActionTag);
}

// What a synchronised scene is told

bool LivingObject::reportsAction(ObjState actionState) const {
  // Inside a skill, standing and walking are reported only during a skill move, because mState is
  // then Skill and does not match the action.
  return mCtrlMode == ObjCtrlMode::Own && !isRetinue() && (mState == actionState || mIsSkillMoveState);
}

void LivingObject::reportStop() {
  // Stopping again on the same spot is not reported unless the creature is held in place. The spot
  // is remembered even when nothing is sent.
  const bool moved = std::exchange(mLastSyncStopPos, getPosition()) != getPosition();
  if (!moved && !isHeldInPlace()) return;
  if (SyncFightingMgr* sync = World::mSyncFightingMgr) sync->reqSyncStop(mSyncID);
}

void LivingObject::reportMotion() {
  SyncFightingMgr* sync = World::mSyncFightingMgr;
  if (!sync) return;
  const engine::Point velocity =
      ObjMotionUtils::walkDestinationToSpeedVector(getPosition(), mActionTarget, getCurSpeed());
  sync->reqSyncMotion(mSyncID, velocity, mActionTarget);
}

float LivingObject::getHalfPing() {
  constexpr float kMillisecondsPerSecond = 1000;
  // mPingSec is divided as milliseconds: 120 gives 0.06 seconds.
  return Tcp::mPingSec / kMillisecondsPerSecond / 2;
}

// Being thrown

/// Has the next action move it `distance` ahead or back.
void LivingObject::aimDisplacement(float seconds, float distance, bool forward) {
  // A throw of 60 in 0.3 seconds gives a speed of 200. A time of 0 gives a speed of 0 instead of a
  // division by zero.
  mActionTarget = getForwardPos(forward ? distance : -distance);
  mActionMoveSpeed = seconds > 0 ? distance / seconds : 0;
}

void LivingObject::deadAction(LivingObject* killer, float seconds, float distance) {
  mLastAttacker = killer;
  // Facing the same way as the killer counts as being struck from behind. A monster is then turned
  // round, unless its orientation is fixed, and thrown back; any other creature keeps its facing
  // and is thrown ahead.
  const bool fromBehind = killer && killer->isFaceLeft() == isFaceLeft();
  if (fromBehind && isMonster()) {
    const auto* monster = dynamic_cast<const Monster*>(this);
    if (!monster || monster->getOrientFixed() == 0) reverseOrient();
  }
  aimDisplacement(seconds, distance, fromBehind && !isMonster());
  deadAction(killer);
}

void LivingObject::deadAction(LivingObject* /*killer*/) {
  action(ObjState::Dead, ObjState::Dead, animateNames[kAnimDead]);
  if (mAudio) mAudio->playDead();
}

void LivingObject::hittedAction(LivingObject* attacker, float seconds, float distance, const std::string& animation) {
  if (!canChangeToState(ObjState::Hitted) || mIsUnhurtState) return;
  mLastAttacker = attacker;
  const float offset = attacker ? attacker->getPositionX() - getPositionX() : 0;
  // Judged by place, unlike in deadAction(): a victim at 200 facing left with the attacker at 260
  // is hit from behind.
  const bool fromBehind = isFaceLeft() ? offset > 0 : offset < 0;
  // Turned or not, the victim flies away from the attacker: one that turns is thrown back, one
  // that does not is thrown ahead. Without an attacker the offset is 0, so fromBehind is false and
  // the attacker is not read here.
  const bool turns = fromBehind && (isMonster() || (isRole() && attacker->isRole()));
  if (turns) reverseOrient();
  aimDisplacement(seconds, distance, fromBehind && !turns);
  action(ObjState::Hitted, ObjState::Hitted, animation);
  playHittedScream();
}

void LivingObject::hittedAction(LivingObject* attacker, float seconds, float distance, eAnimationID animation) {
  hittedAction(attacker, seconds, distance, animateNames[animation]);
}
