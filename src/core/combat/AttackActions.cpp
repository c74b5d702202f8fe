/*
 * Carries out the effects of skills as timed actions: dashes, missiles, effects in place,
 * knock-backs, screen shakes and the balancing of hit points. perform() sets how long an effect
 * lasts, starts its checks and shows it; checkAttack() then looks for victims at each check, and
 * finish() undoes what must not outlast the action. Several effects schedule their blows only
 * where isLocal() holds, while their movement and graphics run everywhere.
 */
#include "core/combat/AttackActions.h"

#include <algorithm>

#include "common/Saturating.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/combat/Damage.h"
#include "core/object/GxShake.h"
#include "core/object/LivingObject.h"
#include "core/object/ObjActions.h"
#include "core/object/SceneManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "graph/MapLayer.h"

using engine::Point;

namespace {

constexpr float kKnockBackReach = 2000;
constexpr float kKnockBackCheckSeconds = 0.025f;
constexpr float kLongestKnockBackSeconds = 3;
constexpr float kShakeStrength = 10;
constexpr float kShakesPerSecond = 25;
constexpr int kPercent = 100;
/// What a dash may miss of its end by the rounding of its steps.
constexpr float kDashSlack = 0.5f;

/// What has no speed gets nowhere, and is over at once.
float travelSeconds(const SkillEffectVal& effect) {
  // A length of 300 at a speed of 600 takes half a second.
  return effect.getSpeed() > 0 ? effect.getMoveLength() / effect.getSpeed() : 0;
}

float hpShare(const LivingObject& creature) {
  // Both sides are cast first, as an integer division would give 0 for anything short of full hit
  // points.
  return static_cast<float>(creature.getHp()) / static_cast<float>(creature.getMaxHp());
}

/// Nearest first.
struct LockTargetCmp {
  Point origin;

  bool operator()(const LivingObject* a, const LivingObject* b) const {
    return origin.distanceTo(a->getPosition()) < origin.distanceTo(b->getPosition());
  }
};

}  // namespace

void Rush::perform() {
  lastFor(travelSeconds(*mEffect));
  mTarget->setActionMoveSpeed(mEffect->getSpeed());
  // With several blows the first check comes at once and may end the action, so nothing below may
  // run before isEnded() has been asked. With a single blow the check is only scheduled.
  if (isLocal() && mEffect->getAttackCount() > 1) {
    scheduleRepeatedChecks();
    checkAttack();
    if (isEnded()) return;  // the blow has come back and killed it
  } else if (isLocal()) {
    scheduleOneCheck();
  }

  if (!mEffect->CharacterAnimation.empty()) {
    mTarget->clearState();
    mDashEnd = mTarget->getForwardPos(dashLength());
    mTarget->skillWalkTo(mDashEnd, mEffect->CharacterAnimation, mEffect->getSpeed(), true);
    mTarget->setIsKeepStateWhenAnimationEnd(true);
    schedule(&Rush::keepShortOfTheFoes);
  }
  playSkillGraphic(attachGraphic(), false);
  playSound();
}

// The attack area is stretched forwards by the whole dash to find who stands in the way. For an
// area from x 100 to 180 and a dash of 200, that is 100 to 380 facing right and -100 to 180 facing
// left.
float Rush::dashLength() {
  const float length = mEffect->getMoveLength();
  engine::Rect way = calAttackArea(mTarget);
  way.size.width += length;
  if (mTarget->isFaceLeft()) way.origin.x -= length;
  return mTarget->shortOfTheFoesWhoStand(length, foesOnTheWay(way));
}

void Rush::keepShortOfTheFoes(float seconds) {
  // Once a blow has broken the dash off, what the caster does next is no longer the dash's to stop.
  if (!mTarget || mTarget->getState() != ObjState::Skill) return unschedule(&Rush::keepShortOfTheFoes);
  const float ahead = mTarget->isFaceLeft() ? -1 : 1;
  // Positive until the end is passed, whichever way the caster faces: facing left at 250 with the
  // end at 100, 150 are left.
  const float left = (mDashEnd.x - mTarget->getPositionX()) * ahead;
  if (left <= 0) return unschedule(&Rush::keepShortOfTheFoes);
  engine::Rect way = calAttackArea(mTarget);
  way.size.width += left;
  if (mTarget->isFaceLeft()) way.origin.x -= left;
  // A foe who walks up while the dash is on its way comes nearer than he stood at its start: the dash ends where the
  // next frame's step would take the caster into the push's distance of him.
  const float allowed = mTarget->shortOfTheFoesWhoStand(left, foesOnTheWay(way));
  // Goes on while no foe shortens the rest of the way, or while the free stretch is longer than
  // this frame's step. At a speed of 600 and 60 frames a second a step is 10, so 30 free units let
  // the dash run and 8 stop it.
  if (allowed > left - kDashSlack || allowed > mEffect->getSpeed() * seconds) return;
  unschedule(&Rush::keepShortOfTheFoes);
  mTarget->skillStand(mEffect->CharacterAnimation);
}

// A dash that is not local looks for foes too, through the scene, so that it also stops short of
// them. Without a scene nobody is in the way.
std::vector<LivingObject*> Rush::foesOnTheWay(const engine::Rect& way) const {
  if (isLocal()) return victimsIn(mTarget, way, false);
  const Scene* scene = mTarget->getScene();
  return scene ? scene->getAreaCanAttackObjsIn(mTarget, way) : std::vector<LivingObject*>{};
}

void Rush::finish() {
  // The watch may still be running when the action's time is up before the dash has reached its
  // end.
  unschedule(&Rush::keepShortOfTheFoes);
  release(mTarget);
  if (mTarget && isLocal()) mTarget->dashEnded();  // the dasher may be gone before its dash is ended
}

// Missiles

void Missile::launch() {
  const float seconds = travelSeconds(*mEffect);
  lastFor(seconds);
  const Point height(0, mTarget->getBoundingBox().size.height);
  // The graphic may be null; the action then still lasts its time and sounds, but
  // attackAroundMissile() hits nobody.
  mMissile = placeGraphic(*mTarget, mTarget->getForwardPos(mEffect->getAppearOffset()) + height);
  if (mMissile) {
    playSkillGraphic(mMissile, true);
    // The flight takes as long as the action, so the missile arrives just as the action ends.
    mMissile->runAction(engine::act::moveTo(seconds, mMissile->getForwardPos(mEffect->getMoveLength())));
  }
  playSound();
}

bool Missile::attackAroundMissile() { return mMissile && attackAround(*mMissile); }

void Fly::perform() {
  strikePose();
  scheduleCastEnd();
  if (isLocal()) scheduleRepeatedChecks();
  launch();
  // Must follow launch(), which sets the missile that the check is made around.
  checkAttack();
}

// The first hit ends the flight.
void Fly::checkAttack() {
  if (attackAroundMissile()) end();
}

void ContinueFly::perform() {
  strikePose();
  launch();
  checkAttackFirst();
}

// An attack count of 0 makes the missile mere show. Called after launch(), for the first check
// needs the missile.
void ContinueFly::checkAttackFirst() {
  if (mEffect->getAttackCount() == 0 || !isLocal()) return;
  scheduleRepeatedChecks();
  checkAttack();
}

// Effects that stay in place

void StaticEffect::perform() {
  strikePose();
  scheduleChecks();
  scheduleCastEnd();
  lastFor(mEffect->getLastTime());

  // A full-screen effect hangs on the battle HUD, at the middle of the window's lower edge. When
  // that screen is not open, it falls back to the caster's spot on the ground.
  engine::Node* hud = mEffect->IsFullScreen ? coreSide().find("FightingUI") : nullptr;
  const Point position = hud ? Point(engine::winSize().width / 2, 0) + layerStep() : groundSpot(*mTarget);
  playSkillGraphic(placeGraphic(*mTarget, position, hud), false);
  playSound();
}

void HurtEffect::perform() {
  scheduleChecks();
  lastFor(mEffect->getLastTime());
  if (GameObject* graphic = attachGraphic()) {
    graphic->setPosition(0, mTarget->getBoundingBox().size.height);
    graphic->setOrient(mTarget->getOrient());
    playSkillGraphic(graphic, false);
  }
  playSound();
}

void LockTargetEffect::perform() {
  scheduleChecks();
  lastFor(mEffect->getLastTime());
  for (const LivingObject* locked : lockedTargets()) {
    // The places are kept, not the creatures: later checks strike where the targets stood at the
    // cast, so one who walks off can escape and another who walks in can be hit.
    mLockedPositions.push_back(locked->getPosition());
    playSkillGraphic(placeGraphic(*locked, groundSpot(*locked)), false);
    playSound();
  }
}

// A target number of 0 means everyone, a negative one nobody. With five foes in the scene, 3 gives
// the nearest three and 0 all five.
std::vector<LivingObject*> LockTargetEffect::lockedTargets() const {
  const Scene* scene = SceneManager::getScene(mSceneID);
  const int wanted = mEffect->getTargetNum();
  if (!scene || wanted < 0) return {};
  std::vector<LivingObject*> targets = scene->getAreaCanAttackObjs(mTarget, mTarget->getGroupInfor(), false);
  // Stable, so foes at equal distances keep the scene's order.
  std::stable_sort(targets.begin(), targets.end(), LockTargetCmp{mTarget->getPosition()});
  if (wanted > 0 && wanted < std::ssize(targets)) targets.resize(wanted);
  return targets;
}

void LockTargetEffect::checkAttack() {
  // Each place strikes by itself: a foe inside two overlapping areas is struck for both, and each
  // place that hits counts towards the caster's hits.
  for (const Point position : mLockedPositions) {
    if (strikeEnemies(victimsIn(nullptr, calAttackArea(position, true), false))) mTarget->addHitStat();
  }
}

// Knock-back

void KnockBackAction::setOwner(LivingObject* attacker) { mOwner = attacker; }

void KnockBackAction::perform() {
  if (!mOwner) return end();
  release(mTarget);

  const float minDistance = BeAttack::sMinDistanceWithAttacker;
  // A victim too close to the attacker, or even behind him, is first set at the least distance in
  // front of him, so that the push starts from the right side.
  if (std::abs(mTarget->getPositionX() - mOwner->getPositionX()) < minDistance) {
    mTarget->setPositionX(mOwner->getForwardPos(minDistance).x);
    World::mMapLayer->outOfArea(mTarget);
  }
  const float seconds = mEffect->getHitBackTime();
  // A distance of 150 in 0.5 seconds gives a speed of 300. Without a time the victim is pushed at
  // the attacker's own speed.
  const float speed =
      seconds > 0 ? static_cast<float>(mEffect->getHitBackDistance()) / seconds : mOwner->getActionMoveSpeed();
  // The goal lies far ahead on purpose: checkEnd() or the time limit is meant to stop the push,
  // not arrival.
  mTarget->skillWalkTo(mOwner->getForwardPos(kKnockBackReach), Graph::animateNames[kAnimBruise], speed, false);
  mTarget->setIsKeepStateWhenAnimationEnd(true);

  scheduleChecksEvery(kKnockBackCheckSeconds);
  lastFor(kLongestKnockBackSeconds);
}

// The push lasts as long as the attacker's skill, and breaks off when he is gone or the victim
// dies.
void KnockBackAction::checkEnd() {
  if (!mOwner || mOwner->getState() != ObjState::Skill || mTarget->isDead()) end();
}

// The screen

void ShakeScreenEffect::perform() {
  const float seconds = mEffect->getLastTime();
  lastFor(seconds);
  // Tagged with the action's id, by which finish() stops this shake.
  coreSide().runAction(
      GxMyShake::create(seconds, World::mMapLayer->getViewPosition(), kShakeStrength, kShakesPerSecond), getActionID());
}

void ShakeScreenEffect::finish() { coreSide().stopActionByTag(getActionID()); }

// The balance of hit points

void BalanceHpAction::perform() {
  if (isLocal()) scheduleRepeatedChecks();
  lastFor(mEffect->getLastTime());
}

// Brings foes with a larger share of hit points down to the caster's share, but not below the
// floor. With a floor of 20, a foe at 800 of 1000 falls to 300 if the caster is at 30 percent, and
// to 200 if he is at 10.
void BalanceHpAction::checkAttack() {
  const float ownShare = hpShare(*mTarget);
  const int floorPercent = mEffect->getAffectValue();
  for (LivingObject* other : victimsIn(mTarget, calAttackArea(mTarget), false)) {
    const float share = hpShare(*other);
    // Written as a negated comparison so that a share that is not a number, from 0 of 0 hit
    // points, is skipped too.
    if (other->isDead() || !(share > ownShare) || floorPercent >= saturatedInt(share * kPercent)) continue;
    const int64_t newHp = saturatedInt(ownShare * kPercent) < floorPercent
                              ? other->getMaxHp() * floorPercent / kPercent
                              : static_cast<int64_t>(static_cast<float>(other->getMaxHp()) * ownShare);
    // The loss is kept from going negative, so rounding cannot turn it into healing.
    ReduceHpByPer(other, mTarget, std::max<int64_t>(other->getHp() - newHp, 0));
  }
}
