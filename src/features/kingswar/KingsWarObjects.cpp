/*
 * Gives the war's two special monsters their behaviour. The mortar army runs to the right and, on
 * touching its target, deals both sides a massive blow; the obstruction changes its look as its
 * hit points fall. In the siege the obstruction also sparks when hit, and its death reports the
 * level as won. Both take their differences between levels from the scene they stand in.
 */
#include "features/kingswar/KingsWarObjects.h"

#include <climits>

#include "config/system/SeparateValues.h"
#include "config/world/ResCfg.h"
#include "config/world/SeparateResIDs.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/object/Scene.h"
#include "features/kingswar/KingsWarsMgr.h"

namespace {

constexpr float kRunDistance = 100000;  // far beyond the end of any map
constexpr double kOneThird = 0.333333;
constexpr double kTwoThirds = 0.666666666;

SceneType sceneTypeOf(const GameObject& object) {
  const Scene* scene = object.getScene();
  // An object outside any scene gives Unknown, so the level checks below fail instead of
  // dereferencing null.
  return scene ? scene->getSceneType() : SceneType::Unknown;
}

}  // namespace

// The mortar army

MortarArmyObj::MortarArmyObj(ObjType type, int resId) : Monster(type, resId) {
  setOrient(ObjOrientation::Right);
  standStrongly("stand");
}

void MortarArmyObj::MonsterAIStart() {
  // A second start while running would restart the animation and schedule the update again.
  if (isAiRunning()) return;
  runAnimation("run", true, false);
  schedule(&Monster::updateState);  // every frame
}

void MortarArmyObj::MonsterAIStop() {
  Monster::MonsterAIStop();
  standStrongly("stand");
}

void MortarArmyObj::updateState(float /*seconds*/) {
  const GameState state = World::getState();
  // Holds the army still until the fight has begun; the walk starts on the first update after
  // that.
  if (World::mIsSwitchingScene || state == GameState::Entering || state == GameState::Starting) return;
  if (!mWalkingStarted) {
    // Ordered once only. From x 300 the goal is 100300, so the army never arrives and keeps
    // running until it is stopped.
    walkTo({getPositionX() + kRunDistance, getPositionY()}, 0, "run");
    mWalkingStarted = true;
  }
  LivingObject* target = mTarget.get();
  const ResCfg* resource = getResCfg();
  if (!target || !resource) return;
  const engine::Size size{resource->bbWidth, resource->bbHeight};
  // The position is the middle of the box: a 200 by 100 figure at (500, 300) covers x 400 to 600
  // and y 250 to 350.
  const engine::Rect own{getPosition() - engine::Point(size.width / 2, size.height / 2), size};
  if (!own.intersects(target->calcBeAtkRect())) return;

  MonsterAIStop();
  target->setOrient(ObjOrientation::Left);
  // A target that is already dead isn't struck again, but the army still takes its own blow below.
  if (!target->isDead()) target->damage(INT_MAX, this, true);
  damage(INT_MAX, target, true);
  coreSide().slowDown(SeparateValues::sKOSlowMotionTime, SeparateValues::sKOSlowMotionScale);
}

// The obstruction

ObstructionsObj::ObstructionsObj(ObjType type, int resId) : Monster(type, resId), mStandName(kWhole) {
  stand(mStandName);
}

void ObstructionsObj::stronglyRunAnimation(const std::string& name) {
  mStandName = name;
  standStrongly(mStandName);
}

void ObstructionsObj::damage(int amount, LivingObject* attacker, bool raiseEvents) {
  Monster::damage(amount, attacker, raiseEvents);
  // The base call has already taken the hit points, so the share is the one after this blow. The
  // check on the maximum also keeps the division from dividing by zero.
  if (isDead() || getMaxHp() <= 0) return;
  const double share = static_cast<double>(getHp()) / static_cast<double>(getMaxHp());
  // With 900 at most, 600 left still looks whole, 500 is cracked and 250 is crumbling. The lower
  // bound is tested first, so one heavy blow from 700 to 250 skips the cracked look.
  if (share < kOneThird) {
    // Compared by name so that further hits within the same stage don't restart the animation.
    if (mStandName != kCrumbling) stronglyRunAnimation(kCrumbling);
  } else if (share < kTwoThirds) {
    if (mStandName != kCracked) stronglyRunAnimation(kCracked);
  }
  // The tag allows one spark at a time: hits that land while it is still attached add no other.
  if (sceneTypeOf(*this) != SceneType::KingsWarSiege || getChildByTag(kEffectTag)) return;
  const ResCfg* resource = ResCfg::getCfg(SeparateResIDs::sObstructionsEffect);
  if (!resource) return;
  ObstructionsEffect* spark = ObstructionsEffect::create(resource->resID, ObjType::UIEffect, 0);
  spark->loadAnimate();
  spark->setPosition(0, 0);
  addChild(spark, kEffectTag, 0);
  spark->runAnimation(resource->getAnimationName(), true, false);
}

void ObstructionsObj::hittedLight(LivingObject* attacker) { showHitLight(attacker, SeparateResIDs::sGodHit); }

bool ObstructionsObj::fallsOnTheSpot() const { return sceneTypeOf(*this) == SceneType::KingsWarBreakingOut; }

void ObstructionsObj::death(LivingObject* killer) {
  // A second call must stop here, or the siege's win would be requested again.
  if (isDead()) return;
  if (sceneTypeOf(*this) != SceneType::KingsWarSiege) return Monster::death(killer);
  // Calls LivingObject's version directly, so in the siege Monster::death is bypassed and
  // deadAction has to be called here.
  LivingObject::death(killer);
  deadAction(killer);
  if (KingsWarsMgr* kingsWar = KingsWarsMgr::mCurrent) kingsWar->reqKingswarBattleResult(true);
}

// The obstruction's spark

ObstructionsEffect* ObstructionsEffect::create(int resId, ObjType type, int arg) {
  return engine::make<ObstructionsEffect>(resId, type, arg);
}

void ObstructionsEffect::animationHandler(BoneAniEventType type, const std::string& movement,
                                          const std::string& frameEvent, bool loop) {
  Graph::animationHandler(type, movement, frameEvent, loop);
  // Detaching frees the tag, so the next hit can spark again. It comes last because the object may
  // be destroyed once its parent lets go.
  if (type == BoneAniEventType::Complete) removeFromParent();
}
