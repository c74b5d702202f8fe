/*
 * Turns orders to walk or stand, from code or from the player's input, into a target, a speed and
 * a queued action. recv() sorts the input, and onJoystick() turns a direction into a destination
 * for walkTo(). walkTo() and stand() share mLastWalkDest and mActionMoveSpeed, by which a repeated
 * order is recognised. The variants named Strongly clear the state first and answer true whatever
 * comes of the order.
 */
#include "config/world/SkillCfgDef.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/object/LivingObject.h"
#include "core/object/ObjAudio.h"
#include "core/object/ObjMotionUtils.h"

using engine::Point;

namespace {

constexpr float kSameDestinationSquared = 2;
constexpr float kLowestGivenSpeed = 0.5f;

/// The joystick's direction when it was last acted on, whichever creature that moved.
ObjOrientation lasting = ObjOrientation::None;

}  // namespace

bool LivingObject::walkTo(Point destination, float speed, const std::string& animation) {
  if (noOverlapActionIsExist(SkillAffect::Control)) return false;
  const Point shift = destination - mLastWalkDest;
  // Repeated orders must not restart a walk under way, so one less than about 1.4 units from the
  // last is dropped. After (100, 100), a walk to (101, 100) gives 1 and is dropped, while (101,
  // 101) gives 2 and counts as new.
  const bool isOnItsWay = shift.x * shift.x + shift.y * shift.y < kSameDestinationSquared && mActionMoveSpeed > 1;
  if (isOnItsWay) return false;
  mLastWalkDest = destination;

  ObjState newState = ObjState::Walk;
  // A creature that may not change to Walk can still move inside a skill that allows it. It then
  // keeps the Skill state while the walk runs.
  if (!canChangeToState(newState) && World::getState() != GameState::MovingOn) {
    if (!mayMoveInSkill()) return false;
    newState = ObjState::Skill;
  }
  mActionTarget = destination;
  // A speed below 0.5, such as the 0 that the callers here pass, stands for the creature's own.
  mActionMoveSpeed = speed < kLowestGivenSpeed ? getCurSpeed() : speed;
  action(ObjState::Walk, newState, animation);
  objWalkToCallBack();
  return true;
}

bool LivingObject::walkToStrongly(Point destination, const std::string& animation) {
  clearState();
  mActionMoveSpeed = 0;  // or a walk to the same point, which has just been stopped, would seem to be under way
  walkTo(destination, 0, animation);
  return true;
}

bool LivingObject::stepBackTo(Point destination, const std::string& animation) {
  if (!walkTo(destination, 0, animation)) return false;
  // For this walk alone, which starts on the next update; whatever replaces it turns again.
  if (mHasPendingAction && mPendingActionState == ObjState::Walk) mOrientOnWalk = false;
  return true;
}

bool LivingObject::skillWalkTo(Point destination, const std::string& animation, float speed, bool turn) {
  if (!canChangeToState(ObjState::Skill)) return false;
  mActionTarget = destination;
  mActionMoveSpeed = speed;
  action(ObjState::Walk, ObjState::Skill, animation);
  // Must follow action(), because readyToRunAction() sets the flag back to true.
  mOrientOnWalk = turn;
  return true;
}

bool LivingObject::stand(const std::string& animation) {
  mActionTarget = getPosition();
  mLastWalkDest = getPosition();
  const bool mayIdle = canChangeToState(ObjState::Idle);
  if (!mayIdle && !mayMoveInSkill()) return false;
  // With a speed of 0 walkTo() no longer takes the creature to be on its way, so a new order to
  // the same place gets through.
  mActionMoveSpeed = 0;
  action(ObjState::Idle, mayIdle ? ObjState::Idle : ObjState::Skill, animation);
  objStopWalkToCallBack();
  return true;
}

bool LivingObject::standStrongly(const std::string& animation) {
  clearState();
  stand(animation);
  return true;
}

bool LivingObject::skillStand(const std::string& animation) {
  if (!canChangeToState(ObjState::Skill)) return false;
  mActionMoveSpeed = 0;
  action(ObjState::Idle, ObjState::Skill, animation);
  return true;
}

bool LivingObject::skillStandStrongly(const std::string& animation) {
  clearState();
  skillStand(animation);
  return true;
}

Point LivingObject::getCurDest(Point from, ObjOrientation direction) {
  const Point offset = ObjMotionUtils::longWalkOffset(direction);
  // A direction without an offset gives Point(), not the starting point, so None has to be ruled
  // out first, as onJoystick() does.
  return offset == Point() ? Point() : from + offset;
}

void LivingObject::adjustPositionAndOriention(Point position, ObjOrientation orient) {
  setPosition(position);
  if (isRetinue()) {
    // The qualified call runs Graph's own setOrient() for a retinue, passing by any override.
    Graph::setOrient(orient);
  } else {
    setOrient(orient);
  }
}

// The player's input

void LivingObject::recv(int event, int value, Point vector, int /*extra*/) {
  if (World::mIsSwitchingScene) return;
  switch (event) {
    // Returns at once because onJoystick() looks after the walking sound itself. The attack and
    // skill inputs, even a refused attack, go on to stop that sound below.
    case kInputJoystick: onJoystick(vector); return;
    case kInputAttack:
    case kInputAttackHeld:
      if (!acceptsAttackButton()) break;
      if (event == kInputAttackHeld) startAttactContinue();
      atkInput();
      break;
    case kInputAttackReleased:
      endAttackContinue();
      stand("stand");
      break;
    case kInputSkill: emitSkill(value); break;
    default: return;
  }
  if (mAudio) mAudio->stopWalk();
}

bool LivingObject::acceptsAttackButton() const {
  return !noOverlapActionIsExist(SkillAffect::Control) && !(isMainRole() && mIsInvincibleState);
}

void LivingObject::onJoystick(Point vector) {
  const SceneType sceneType = coreSide().getMainRoleSceneType();
  const ObjOrientation direction = sceneType == SceneType::CatcherGiftCopy
                                       ? ObjMotionUtils::catchCopyCalculateOrientation(vector)
                                       : ObjMotionUtils::calculateOrientationRadian(vector);
  const bool wasHeld = std::exchange(mJoystickControlled, isHeldInPlace());
  const bool released = wasHeld && !mJoystickControlled;
  // The same direction is acted on again when the creature is not walking, as after a skill, or
  // has just ceased to be held in place. Otherwise a stick held steady would leave it standing.
  if (direction == lasting && mState == ObjState::Walk && !released) return;
  lasting = direction;
  if (mState == ObjState::Skill && !mIsSkillMoveState) return;

  if (direction == ObjOrientation::None) {
    stand("stand");
    if (mAudio) mAudio->stopWalk();
    return;
  }
  setOrient(direction);
  walkTo(getCurDest(getPosition(), direction), 0, "run");
  if (mAudio && sceneType == SceneType::Town) mAudio->playWalk();
}
