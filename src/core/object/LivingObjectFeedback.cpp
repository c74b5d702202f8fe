/*
 * Shows and sounds what a hit does to a creature, and reports the damage dealt to monsters. A hit
 * reported by the server waits in the mDelayedHit fields until hittedEffectSelector() shows its
 * number, deals its damage and ends the main role's run of hits. Numbers share one queue,
 * mWordNumberEffects, which playWordNumberEffect() works off on a timer so that they rise one
 * after another. Light, tint and recoil come through a second delayed call, which keeps an
 * attacker of its own.
 */
#include <algorithm>

#include "common/Random.h"
#include "common/Saturating.h"
#include "config/system/SeparateValues.h"
#include "config/world/ResCfg.h"
#include "config/world/SeparateResIDs.h"
#include "core/object/LivingObject.h"
#include "core/object/NumberEffects.h"
#include "core/object/ObjAudio.h"
#include "core/object/ObjMgr.h"
#include "core/object/SceneManager.h"
#include "hooks/BattleHudEvents.h"
#include "hooks/Events.h"
#include "hooks/FighterEvents.h"
#include "hooks/ModeEvents.h"
#include "protocol/messages/WorldBoss.h"
#include "tcp/Tcp.h"

namespace {

constexpr float kHitRunTimeout = 5;
constexpr float kNumberInterval = 0.2f;
constexpr int kHitLightTag = 13;
constexpr float kHitTintTime = 0.5f;
constexpr engine::Color kHitTint{255, 120, 120};

bool oneTimeInThree() { return Random::below(3) == 0; }

SceneType sceneTypeOf(const GameObject& obj) {
  const Scene* scene = obj.getScene();
  return scene ? scene->getSceneType() : SceneType::Unknown;
}

}  // namespace

// The main role's run of hits

void LivingObject::addHitStat() {
  // Each hit asks for clearCurHitStat() after five seconds, which ends the run. The longest run
  // outlives that and goes only with clearHitStat().
  if (!isMainRole()) return;
  ++mHitStatistics;
  mMaxHitStatistics = std::max(mMaxHitStatistics, mHitStatistics);
  events::publish(HitRunCounted{mHitStatistics});
  scheduleOnce(&LivingObject::clearCurHitStat, kHitRunTimeout);
}

void LivingObject::clearCurHitStat(float) {
  if (!isMainRole()) return;
  mHitStatistics = 0;
  events::publish(HitRunCounted{0});
  unschedule(&LivingObject::clearCurHitStat);
}

// Forgets the longest run as well and, unlike clearCurHitStat(), publishes nothing.
void LivingObject::clearHitStat() {
  if (!isMainRole()) return;
  mHitStatistics = 0;
  mMaxHitStatistics = 0;
  unschedule(&LivingObject::clearCurHitStat);
}

void LivingObject::refreshPetHpBar() {
  if (!isMainRolesPet()) return;
  events::publish(OwnPetHpShown{getHp(), getMaxHp()});
}

// Floating numbers

void LivingObject::objWordNumberEffect(HitType type, int value, EffectWordColor color) {
  auto* effect = ObjMgr::createAs<WordNumberEffect>(ObjType::WordNumberEffect, SeparateResIDs::sBattleNumber);
  effect->setWordAndNumber(type, value, color);
  effect->setPosition(calcHittedNumberPos());
  // A number that could not join the scene is not queued, so it takes no turn from the others.
  if (SceneManager::objJoinScene(effect, this, kVisibleChildTag, 0)) addWordNumberEffect(effect);
}

engine::Point LivingObject::calcHittedNumberPos() const { return {0, 2 * getBoundingBox().size.height}; }

void LivingObject::hittedNumEffect(HitType type, int value) {
  // Only plain and critical hits of 0 are dropped; a miss is shown whatever its value, with 0 as
  // its number.
  if (value == 0 && (type == HitType::Normal || type == HitType::Critical)) return;
  // Damage comes in positive and is shown as a loss: 35 becomes -35. The product saturates because
  // the lowest int has no positive counterpart.
  objWordNumberEffect(type, type == HitType::Miss ? 0 : saturatedProduct(value, -1),
                      type == HitType::Critical ? EffectWordColor::Red : EffectWordColor::Orange);
}

void LivingObject::addHpNumberEffect(int value) {
  if (value != 0) objWordNumberEffect(HitType::None, value, EffectWordColor::Green);
}

void LivingObject::addWordNumberEffect(WordNumberEffect* effect) {
  mWordNumberEffects.emplace_back(effect);
  // The first number starts at once but keeps its place in the queue. With A and B added together,
  // A starts now, the first tick only removes A, and the second starts B, finds the queue empty
  // and stops the timer.
  if (mWordNumberEffects.size() == 1 && !effect->isStarted()) effect->startEffect();
  schedule(&LivingObject::playWordNumberEffect, kNumberInterval);
}

void LivingObject::playWordNumberEffect() {
  if (!mWordNumberEffects.empty()) {
    WordNumberEffect* next = mWordNumberEffects.front();
    if (next && !next->isStarted()) next->startEffect();
    mWordNumberEffects.pop_front();
  }
  if (mWordNumberEffects.empty()) clearWordNumberEffect();
}

void LivingObject::clearWordNumberEffect() {
  unschedule(&LivingObject::playWordNumberEffect);
  mWordNumberEffects.clear();
}

void LivingObject::clearHitEffects() {
  // Emptying the queue as well keeps the timer from starting a number that has left the scene.
  clearWordNumberEffect();
  for (engine::Node* child : getChildren()) {
    auto* effect = dynamic_cast<GameObject*>(child);
    const ObjType type = effect ? effect->getObjType() : ObjType::None;
    if (type == ObjType::WordNumberEffect || type == ObjType::HitEffect) SceneManager::objLeaveScene(effect);
  }
}

// Hits that the server has reported

void LivingObject::hittedEffectDelay(HitType type, int value, LivingObject* attacker, float delay) {
  // There is one slot for a delayed hit: a second call before the first is due overwrites its
  // type, value and attacker. settleDelayedHit() applies the waiting hit early.
  mDelayedHitType = type;
  mDelayedHitValue = value;
  mDelayedHitAttacker = attacker;
  scheduleOnce(&LivingObject::hittedEffectSelector, delay);
}

void LivingObject::settleDelayedHit() {
  if (!isScheduled(&LivingObject::hittedEffectSelector)) return;
  unschedule(&LivingObject::hittedEffectSelector);
  hittedEffectSelector();
}

// Discards what is waiting, with no number and no damage, where settleDelayedHit() would apply it.
void LivingObject::dropDelayedHits() {
  unschedule(&LivingObject::hittedEffectSelector);
  unschedule(&LivingObject::beAtkEffectSelector);
}

void LivingObject::hittedEffectSelector() {
  hittedNumEffect(mDelayedHitType, mDelayedHitValue);
  // The number appears over a dead creature too, but only a living one takes the damage; it may
  // have died during the delay.
  if (!isDead()) damage(mDelayedHitValue, mDelayedHitAttacker, true);
  clearCurHitStat();
}

void LivingObject::beAtkEffectDelay(LivingObject* attacker, float delay) {
  mDelayedBeAtkAttacker = attacker;
  scheduleOnce(&LivingObject::beAtkEffectSelector, delay);
}

void LivingObject::beAtkEffectSelector() {
  LivingObject* attacker = mDelayedBeAtkAttacker;
  if (!attacker) return;
  hittedLight(attacker);
  hittedAction(attacker, attacker->getLastAttackHitBackTime(),
               static_cast<float>(attacker->getLastAttackHitBackDistance()), kAnimBruise);
}

// Light and sound

void LivingObject::hittedLight(LivingObject* attacker) { showHitLight(attacker, SeparateResIDs::sBruiseEffect); }

void LivingObject::showHitLight(LivingObject* attacker, int effectResId) {
  if (!attacker) return;
  // Without a row for the effect only the spark is missing; the tint and the attacker's sound
  // still follow.
  if (const ResCfg* resource = ResCfg::getCfg(effectResId)) {
    GameObject* spark = ObjMgr::create(ObjType::HitEffect, resource->resID);
    spark->setPosition(0, getBoundingBox().size.height);
    SceneManager::objJoinScene(spark, this, kHitLightTag, 0);
    spark->runAnimation(resource->getAnimationName());
  }
  hittedChangeColor();
  attacker->playAttackHittedSound();
}

void LivingObject::hittedChangeColor() { changeColorATime(kHitTintTime, kHitTint); }

void LivingObject::playAttackSound(int step) {
  if (!mAudio) return;
  mAudio->playAttack(step);
  // A role screams on the last step of its combo alone, a monster on about one attack in three
  // whatever the step, anything else not at all.
  if (isRole() ? step == SeparateValues::sRoleMaxCombo : isMonster() && oneTimeInThree()) mAudio->playAttackScream();
}

void LivingObject::playHittedScream() {
  if (mAudio && (isRole() || (isMonster() && oneTimeInThree()))) mAudio->playHittedScream();
}

void LivingObject::playAttackHittedSound() {
  if (mAudio && oneTimeInThree()) mAudio->playAttackHitted();
}

// Damage reports

void LivingObject::submitAttack(LivingObject* attacker, HitType hitType, int damage) {
  // Only blows on a monster by the main role or its pet get through. The local event goes out in
  // every type of scene, the request to the server in the world boss scene alone.
  if (!isMonster() || !attacker || !(attacker->isMainRole() || attacker->isMainRolesPet())) return;
  const SceneType type = sceneTypeOf(*this);
  events::publish(MonsterHurt{type, static_cast<int>(attacker->getObjType()), hitType == HitType::Critical, damage});
  if (type != SceneType::WorldBoss) return;
  req_attack request;
  request.attackerType = static_cast<int>(attacker->getObjType());
  request.critical = hitType == HitType::Critical ? 1 : 0;
  request.damage = damage;
  // Listeners write the elapsed time through this pointer into the local request, so they must do
  // it before publish() returns: the request is sent straight after.
  events::publish(BossSceneValuesWanted{.elapsedSeconds = &request.elapsedSeconds});
  Tcp::send(request);
}

void LivingObject::collectAttackdDamage(LivingObject* attacker, int damage) {
  if (!isMonster() || !attacker) return;
  // Wider than submitAttack(): the main role's retinues count here too.
  const bool fightsForPlayer = (attacker->isPet() || attacker->isRetinue()) && attacker->isOwnedByMainRole();
  if (!attacker->isMainRole() && !fightsForPlayer) return;
  events::publish(DamageCollected{sceneTypeOf(*this), damage});
}
