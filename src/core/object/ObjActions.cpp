/*
 * Carries out what a creature is doing as engine actions: starting an animation, walking to a
 * point, lunging, being knocked back. The moving actions share a destination and a done flag; each
 * step fetches the target anew, works out how far it may go in that time and has the map layer
 * check the new position against the area. A walk snaps onto its destination, whereas lunge and
 * knock-back end just before theirs. A hit also rearranges both fighters before the first step, so
 * that they don't overlap.
 */
#include "core/object/ObjActions.h"

#include <cmath>

#include "common/Log.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/object/LivingObject.h"
#include "core/object/SceneManager.h"
#include "graph/MapLayer.h"

using engine::Point;

namespace {

// A retinue keeps this far behind its owner, give or take the check distance.
constexpr float kIAKeepDistance = 100;
constexpr float kIACheckDistance = 20;

/// Retinues and cute pets keep pace with their owner.
float walkingSpeed(const LivingObject& walker) {
  const bool follows = walker.isRetinue() || walker.getObjType() == ObjType::CutePet;
  const LivingObject* owner = follows ? walker.getOwner() : nullptr;
  if (!owner) return walker.getActionMoveSpeed();
  // An owner whose action move speed is 0 still gives a pace through his current speed, so a
  // follower isn't left standing.
  return owner->getActionMoveSpeed() != 0 ? owner->getActionMoveSpeed() : owner->getCurSpeed();
}

// Doesn't look whether the step overshoots. Both callers first make sure that the length is
// smaller than the distance left, which also rules out a zero vector here.
void advance(LivingObject& creature, Point destination, float length) {
  const Point position = creature.getPosition();
  creature.setPosition(position + (destination - position).normalized() * length);
}

}  // namespace

Animate* Animate::create(const std::string& animation) { return engine::make<Animate>(animation); }

Stand* Stand::create(const std::string& animation) { return engine::make<Stand>(animation); }

WalkTo* WalkTo::create(Point destination, const std::string& animation) {
  return engine::make<WalkTo>(destination, animation);
}

Attack* Attack::create(Point destination, const std::string& animation) {
  return engine::make<Attack>(destination, animation);
}

BeAttack* BeAttack::create(Point destination, const std::string& animation) {
  return engine::make<BeAttack>(destination, animation);
}

void Animate::onStart() {
  auto* graph = dynamic_cast<Graph*>(getTarget());
  // A target that is no Graph, or an empty name, simply starts nothing; the moving actions built
  // on this still move.
  if (graph && !mAnimationName.empty()) graph->runAnimation(mAnimationName, true, false);
}

LivingObject* MoveAction::movableTarget(const char* actionName) const {
  auto* creature = dynamic_cast<LivingObject*>(getTarget());
  if (!creature) Log::info("{} action: target is null!", actionName);
  // A creature that is held in place gives null without a log line. The callers then return with
  // the done flag untouched, so the action waits and goes on once the creature is free.
  return creature && !creature->isHeldInPlace() ? creature : nullptr;
}

void MoveAction::displace(const char* actionName, float seconds) {
  LivingObject* creature = movableTarget(actionName);
  if (!creature) return;
  const float length = creature->getActionMoveSpeed() * seconds;
  // At speed 300 a step of 0.1 seconds covers 30. With 40 to go the creature advances and has 10
  // left; the next step would reach the point, so the action ends there, 10 short.
  mDone = length >= creature->getPosition().distanceTo(mDestination);
  if (mDone) return;
  advance(*creature, mDestination, length);
  World::mMapLayer->outOfArea(creature);
}

void WalkTo::step(float seconds) {
  LivingObject* walker = movableTarget("WalkTo");
  if (!walker) return;
  const float length = walkingSpeed(*walker) * seconds;
  const float distance = walker->getPosition().distanceTo(mDestination);
  if (length >= distance) {
    arrive(*walker);
    return;
  }
  if (distance > 1) advance(*walker, mDestination, length);
  World::mMapLayer->outOfArea(walker);
}

void WalkTo::arrive(LivingObject& walker) {
  walker.setPosition(mDestination);
  // Must come before the retinue branch, since setRetinueWalk() may clear the flag again to keep
  // this same action going.
  mDone = true;
  if (walker.getObjType() == ObjType::FlyEffect) {
    walker.removeFromParent();
  } else if (walker.isRetinue() && walker.getOwner()) {
    setRetinueWalk(walker, *walker.getOwner());
  } else {
    walker.stand("stand");
  }
  // Only the arrival of the creature that the camera follows ends the guided walk. Others may
  // arrive in the meantime without changing the game state.
  if (World::getState() == GameState::MovingOn && coreSide().getCameraControlObj() == &walker) {
    coreSide().stopGoGo();
    World::chgState(GameState::Playing);
    coreSide().stopCutScene();
  }
}

// On arrival the owner may have moved on. The retinue stands if it is near enough to its place
// behind him; otherwise this action gets a new destination and carries on, with no new action
// made.
void WalkTo::setRetinueWalk(LivingObject& retinue, const LivingObject& owner) {
  const Point position = retinue.getPosition();
  const Point place = owner.getForwardPos(-kIAKeepDistance);
  const bool strayedAlong = std::abs(place.x - position.x) > kIACheckDistance;
  // Truncation makes this axis slightly more lenient: a difference of 20.9 counts as 20 and is
  // tolerated, while along x it is already too far.
  const bool strayedAcross = std::abs(std::trunc(place.y - position.y)) > kIACheckDistance;
  if (!strayedAlong && !strayedAcross) {
    retinue.stand("stand");
    return;
  }
  // Within the tolerance the retinue keeps its own x. With its place at x 400, one at 385 only
  // changes its y, while one at 370 walks to 400.
  mDestination = {strayedAlong ? place.x : position.x, place.y};
  mDone = false;
}

void BeAttack::onStart() {
  auto* victim = dynamic_cast<LivingObject*>(getTarget());
  if (!victim) return;
  LivingObject* attacker = victim->mLastAttacker;
  // The animation plays even when the attacker has gone, for its end is what makes the victim stand again.
  Animate::onStart();
  // The remembered attacker may have left the scene, so the pointer is only passed on until this
  // check has found him there; everything below dereferences him.
  if (!SceneManager::isContainObj(victim->getSceneID(), attacker)) return;

  const float oldX = victim->getPositionX();
  // Only the horizontal gap counts, however far apart the two are in depth.
  if (std::abs(oldX - attacker->getPositionX()) >= sMinDistanceWithAttacker) return;
  const float pushedX = attacker->getForwardPos(sMinDistanceWithAttacker).x;
  victim->setPositionX(pushedX);
  const bool clamped = World::mMapLayer->outOfArea(victim);
  // Unless the area's end interferes, the destination moves by as much as the victim did, which
  // keeps the knock-back at full length: pushed from x 60 to 100, a destination of 110 becomes
  // 150.
  mDestination.x += pushedX - (clamped ? victim->getPositionX() : oldX);
  if (clamped) standOffFromTheEnd(*attacker, *victim);
}

void BeAttack::standOffFromTheEnd(LivingObject& attacker, const LivingObject& victim) {
  // Moves only an attacker who is still attacking, is controlled on this side and is free to leave
  // his spot.
  if (attacker.getState() != ObjState::Attack || attacker.getCtrlMode() == ObjCtrlMode::Remote ||
      attacker.isHeldInPlace() || attacker.keepsToItsSpot())
    return;
  // The sign carries the direction, so one subtraction serves both ends. With the victim held at x
  // 500 and the point ahead of the attacker at 550, the shortfall is 50 and an attacker at 450
  // goes back to 400. At the left end it is negative and moves him right.
  const float shortfall = attacker.getForwardPos(sMinDistanceWithAttacker).x - victim.getPositionX();
  if (std::abs(shortfall) < 1) return;
  attacker.setPositionX(attacker.getPositionX() - shortfall);
  World::mMapLayer->outOfArea(&attacker);
  // The rest of his lunge would carry him back in.
  if (auto* lunge = dynamic_cast<Attack*>(attacker.getActionByTag(kStateActionTag))) lunge->end();
}
