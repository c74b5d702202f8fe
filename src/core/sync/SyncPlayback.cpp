// What the own fighters of a synchronised scene report, how the server's notices are played back, and the ping.

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/Clock.h"
#include "common/Saturating.h"
#include "config/system/ConnectionCfg.h"
#include "config/system/SeparateValues.h"
#include "config/world/ResCfg.h"
#include "config/world/SkillCfg.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/combat/NoOverlapAction.h"
#include "core/combat/SoulStarSkillMod.h"
#include "core/object/Monster.h"
#include "core/object/ObjMgr.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "core/sync/SyncFightingMgr.h"
#include "graph/ObjLayer.h"
#include "hooks/Events.h"
#include "hooks/FighterEvents.h"
#include "hooks/ModeEvents.h"
#include "protocol/messages/Sync.h"
#include "tcp/Tcp.h"

namespace {

/// A stop nearer than this, or farther than kSnapFar, puts the object in place; in between it walks there.
constexpr float kSnapNear = 70;
constexpr float kSnapFar = 500;
/// The combo step of a change of hit points that is no blow.
constexpr int kNoBlow = -2;
constexpr int kTransformDepth = 100;
constexpr int kSilence = 5;
// Tested ahead of the range check on SkillAffectType, in a branch of its own that returns.
constexpr int kTransform = 8;
// 64 bits wide, because 2,200 seconds in microseconds already exceed the largest 32-bit int.
constexpr std::int64_t kMicrosPerSecond = 1'000'000;
constexpr float kMicrosPerMilli = 1000;
constexpr float kMillisPerSecond = 1000;

// None or a number outside the enum keeps the object's present facing. The range is tested before
// the cast, so no unnamed value gets into ObjOrientation.
ObjOrientation orientationOf(int facing, const LivingObject& object) {
  if (facing <= static_cast<int>(ObjOrientation::None) || facing > static_cast<int>(ObjOrientation::DownRight))
    return object.getOrient();
  return static_cast<ObjOrientation>(facing);
}

/// Miss, normal or critical; anything else that the server sends counts as a normal hit.
HitType hitTypeOf(int type) {
  if (type < static_cast<int>(HitType::Miss) || type > static_cast<int>(HitType::Critical)) return HitType::Normal;
  return static_cast<HitType>(type);
}

// A plain cast of a float beyond the range of int would be undefined; this gives the nearest limit
// instead.
int truncated(float value) { return saturatedInt(value); }

/// The server's floats pass only when they are numbers.
bool areFinite(std::initializer_list<float> values) {
  // One NaN or infinity fails the whole list, so a notice is taken entirely or not at all.
  return std::all_of(values.begin(), values.end(), [](float value) { return std::isfinite(value); });
}

// A skill without a row counts as not triggered.
bool isTriggered(int skillId) {
  const SkillCfgDef* row = SkillCfg::getCfg(skillId);
  return row && row->getSKillType() == SkillType::Trigger;
}

}  // namespace

// Reports of the own fighters

void SyncFightingMgr::reqSyncMotion(int syncId, Point speed, Point target) {
  const LivingObject* object = getObj4SyncID(syncId);
  if (!object) return;
  // Only the main character's motion is timed. While a wait runs, later motions do not restart it,
  // so it is measured from the first report that is still unanswered.
  if (object->isMainRole() && !mIsStuckTimerRunning) startRecordNetworkStuck(AntiClientCheatCfg::sSyncNetworkStuckTime);
  req_sync_motion request;
  request.syncId = syncId;
  request.x = object->getPositionX();
  request.y = object->getPositionY();
  request.speedX = speed.x;
  request.speedY = speed.y;
  request.targetX = target.x;
  request.targetY = target.y;
  Tcp::send(request);
}

void SyncFightingMgr::reqSyncStop(int syncId) {
  const LivingObject* object = getObj4SyncID(syncId);
  if (!object) return;
  req_sync_stop request;
  request.syncId = syncId;
  request.x = object->getPositionX();
  request.y = object->getPositionY();
  Tcp::send(request);
}

// Sends place and facing along with the step, the same data by which notifySyncAttack lines a
// fighter up before its blow.
void SyncFightingMgr::reqSyncAttack(const LivingObject* object, int comboStep) {
  if (!object) return;
  req_sync_attack request;
  request.syncId = object->getSyncID();
  request.comboStep = comboStep;
  request.x = truncated(object->getPositionX());
  request.y = truncated(object->getPositionY());
  request.facing = static_cast<int>(object->getOrient());
  Tcp::send(request);
}

// The skill is not held back for the answer; if the server refuses it, ackSyncSkill takes it back.
void SyncFightingMgr::reqSyncSkill(const LivingObject* object, int skillId) {
  if (!object) return;
  req_sync_skill request;
  request.syncId = object->getSyncID();
  request.skillId = skillId;
  request.x = truncated(object->getPositionX());
  request.y = truncated(object->getPositionY());
  request.facing = static_cast<int>(object->getOrient());
  Tcp::send(request);
}

void SyncFightingMgr::reqEndInvincibleState(const LivingObject* object) {
  if (!object) return;
  req_remove_invincible_state request;
  request.objType = static_cast<int>(object->getObjType());
  request.syncId = object->getSyncID();
  Tcp::send(request);
}

void SyncFightingMgr::startRecordNetworkStuck(float seconds) {
  coreSide().startRecordNetworkStuck(seconds);
  // The timer itself runs in coreSide(); this flag only keeps reqSyncMotion from starting it
  // again.
  mIsStuckTimerRunning = true;
}

// Ends a running wait and a stuck state alike. It is also called when neither holds, for instance
// on leaving the scene.
void SyncFightingMgr::endRecordNetworkStuck() {
  mIsStuckTimerRunning = false;
  mIsNetworkStuck = false;
  coreSide().endRecordNetworkStuck();
}

void SyncFightingMgr::networkStucked() {
  // The wait is over, so the next motion report can start a new one. The stuck state itself lasts
  // until endRecordNetworkStuck.
  mIsStuckTimerRunning = false;
  mIsNetworkStuck = true;
}

// Movement

void SyncFightingMgr::notifySyncMotion(const notify_sync_motion& notice) {
  LivingObject* object = getObj4SyncID(notice.syncId);
  // Tested before the wait is ended, so a notice with a non-finite number does not count as the
  // echo.
  if (!object || !areFinite({notice.speedX, notice.speedY, notice.targetX, notice.targetY})) return;
  if (isMyself(notice.syncId)) endRecordNetworkStuck();
  // The length of the speed vector: 30 and 40 give 50. The direction comes from the target point.
  const float speed = std::hypot(notice.speedX, notice.speedY);
  // The own character and pet already move by local control. Only their pace is taken over, and
  // only while they walk, so an echo that comes after a stop does not set them going again.
  if (isMyself(notice.syncId) || isMyPet(notice.syncId)) {
    if (object->getState() == ObjState::Walk) object->setActionMoveSpeed(speed);
    return;
  }
  object->walkTo({notice.targetX, notice.targetY}, speed, "run");
}

void SyncFightingMgr::ackSyncMotion(const ack_sync_motion& answer) {
  // An accepted motion needs nothing here, as its echo comes with notifySyncMotion. A refusal ends
  // the wait as well and puts the object where the server has it.
  if (answer.errorCode == 0) return;
  if (isMyself(answer.syncId)) endRecordNetworkStuck();
  LivingObject* object = getObj4SyncID(answer.syncId);
  if (object && areFinite({answer.x, answer.y})) object->setPosition(answer.x, answer.y);
}

void SyncFightingMgr::notifySyncStop(const notify_sync_stop& notice) {
  // The own fighters stand where this client stopped them; only a refusal in ackSyncStop moves
  // them.
  if (isMyself(notice.syncId) || isMyPet(notice.syncId)) return;
  LivingObject* object = getObj4SyncID(notice.syncId);
  if (!object || !areFinite({notice.x, notice.y})) return;
  const Point there{notice.x, notice.y};
  const float distance = object->getPosition().distanceTo(there);
  // At a distance of 40 or 600 the object is set down and stands; at 300 it walks. Exactly 70 and
  // exactly 500 still walk.
  if (distance < kSnapNear || distance > kSnapFar) {
    object->setPosition(there);
    object->standStrongly("stand");
  } else {
    object->walkTo(there, 0, "run");
  }
}

void SyncFightingMgr::ackSyncStop(const ack_sync_stop& answer) {
  if (answer.errorCode == 0) return;
  LivingObject* object = getObj4SyncID(answer.syncId);
  if (object && areFinite({answer.x, answer.y})) object->setPosition(answer.x, answer.y);
}

void SyncFightingMgr::notifySyncChangeSpeed(const notify_sync_changespeed& notice) {
  LivingObject* object = getObj4SyncID(notice.syncId);
  // A finite number can still be too large for an int, hence the saturation after the check.
  if (object && areFinite({notice.speedFactor, notice.addedSpeed}))
    object->setSpeedFactor(notice.speedFactor, saturatedInt(notice.addedSpeed));
}

// Attacks and skills

void SyncFightingMgr::notifySyncAttack(const notify_sync_attack& notice) {
  // The own blow was played when it was struck, so its echo is dropped.
  if (isMyself(notice.syncId)) return;
  LivingObject* object = getObj4SyncID(notice.syncId);
  if (!object) return;
  // The old state is cleared and the fighter placed and turned before the input, so the blow
  // starts from where the server saw it.
  object->clearState();
  object->adjustPositionAndOriention({static_cast<float>(notice.x), static_cast<float>(notice.y)},
                                     orientationOf(notice.facing, *object));
  object->atkInput();
}

void SyncFightingMgr::notifySyncSkill(const notify_sync_skill& notice) {
  // For the own fighters one case is left to play: a triggered skill of the main character, which
  // starts on the server's word.
  if (isMyself(notice.syncId) || isMyPet(notice.syncId) || isMyRetinue(notice.syncId)) {
    // Its other skills were played when they were cast.
    if (isMyself(notice.syncId) && isTriggered(notice.skillId)) World::mMainRole->skill(notice.skillId);
    return;
  }
  LivingObject* object = getObj4SyncID(notice.syncId);
  if (!object || !SkillCfg::getCfg(notice.skillId)) return;
  object->adjustPositionAndOriention({static_cast<float>(notice.x), static_cast<float>(notice.y)},
                                     orientationOf(notice.facing, *object));
  // A fighter that is busy is brought to a stand first, so a skill that the server has announced
  // still plays. A triggered skill leaves the current action alone.
  if (!object->canChangeToState(ObjState::Skill) && !isTriggered(notice.skillId)) {
    object->clearState();
    object->standStrongly("stand");
  }
  object->skill(notice.skillId);
}

void SyncFightingMgr::ackSyncSkill(const ack_sync_skill& answer) {
  if (answer.errorCode == 0) return;
  // Undoes what was played ahead of the answer: the skill's actions, and its cooling, so it can be
  // cast again.
  if (LivingObject* object = getObj4SyncID(answer.syncId)) {
    object->removeNewSkillActionsBySkillID(answer.skillId);
    object->cancelSkillCooling(answer.skillId);
  }
}

// Hits

void SyncFightingMgr::notifySyncBeAttack(const notify_sync_beatk& notice) {
  // Plays the reaction to each blow and sets no hit points itself; the server's figures come with
  // notifySyncDamage.
  for (const obj_beAttacked& hit : notice.hits) {
    LivingObject* attacker = getObj4SyncID(hit.attackerSyncId);
    LivingObject* target = getObj4SyncID(hit.targetSyncId);
    if (!attacker || !target) continue;
    // The own character and pet keep their place, since their movement is led from here; other
    // targets are moved to where the server saw them hit.
    if (!isMyself(hit.targetSyncId) && !isMyPet(hit.targetSyncId)) {
      target->adjustPositionAndOriention({static_cast<float>(hit.targetX), static_cast<float>(hit.targetY)},
                                         orientationOf(hit.targetFacing, *target));
    }
    // The last step of a combo takes effect after the attacker's delay for that step. Earlier
    // steps react at once, with a push by the attacker's move time and distance.
    if (hit.comboStep == SeparateValues::sRoleMaxCombo) {
      target->beAtkEffectDelay(attacker, attacker->getAttackDelay(hit.comboStep));
    } else {
      target->hittedLight(attacker);
      target->hittedAction(attacker, attacker->getAttackMoveTime(),
                           static_cast<float>(attacker->getAttackMoveDistance()), kAnimBruise);
    }
  }
}

void SyncFightingMgr::notifySyncBeSkill(const notify_sync_beskill& notice) {
  for (const obj_beSkilled& hit : notice.hits) {
    LivingObject* caster = getObj4SyncID(hit.casterSyncId);
    LivingObject* target = getObj4SyncID(hit.targetSyncId);
    if (!caster || !target) continue;
    if (!isMyself(hit.targetSyncId) && !isMyPet(hit.targetSyncId)) {
      target->adjustPositionAndOriention({static_cast<float>(hit.targetX), static_cast<float>(hit.targetY)},
                                         orientationOf(hit.targetFacing, *target));
    }
    // The record names its effect. The first match among the skill's effects on enemies is played
    // and ends the search; without a match nothing is played.
    for (const SkillEffectVal* effect : SkillCfg::GetEffectFuncByTargetType(hit.skillId, kForEnemies)) {
      if (effect->EffectName != hit.effectKey) continue;
      target->beSkill(caster, hit.skillId, effect);
      break;
    }
  }
}

void SyncFightingMgr::notifySyncDamage(const notify_sync_damage& notice) {
  for (const obj_attackedTarget& hit : notice.hits) {
    LivingObject* attacker = getObj4SyncID(hit.attackerSyncId);
    LivingObject* target = getObj4SyncID(hit.targetSyncId);
    if (!attacker || !target) continue;
    // The server's figure already counts a blow that is still on its way.
    target->settleDelayedHit();
    // The record carries the target's new total, not the loss. With 500 points here, a figure of
    // 620 gives +120 and heals, while 420 gives -80 and counts as a loss of 80. This is worked out
    // only after the delayed hit is settled, or that hit would be taken twice.
    const std::int64_t delta = hit.hp - target->getHp();
    // Zero is not a gain: such a record goes on to the branches below, so a blow that costs
    // nothing is still shown.
    if (delta > 0) {
      target->addHpNumberEffect(saturatedInt(static_cast<double>(delta)));
      target->setHp(target->getHp() + delta);
      refreshHud(*target);
      continue;
    }
    // A loss without a blow shows its number and sets the points directly, with no hit type and no
    // attacker involved.
    if (hit.comboStep == kNoBlow) {
      target->objWordNumberEffect(HitType::None, saturatedInt(static_cast<double>(-delta)), EffectWordColor::Orange);
      target->setHp(target->getHp() + delta);
      refreshHud(*target);
      continue;
    }

    const HitType type = hitTypeOf(hit.hitType);
    // A miss shows its word and takes no hit points.
    if (type == HitType::Miss) {
      target->hittedNumEffect(HitType::Miss, 0);
    } else if (hit.comboStep == SeparateValues::sRoleMaxCombo) {
      // Handed over as a delayed hit, to land with the animation. If the next record for this
      // target comes first, settleDelayedHit takes it early.
      target->hittedEffectDelay(type, saturatedInt(static_cast<double>(-delta)), attacker,
                                attacker->getAttackDelay(hit.comboStep));
    } else {
      target->hittedNumEffect(type, saturatedInt(static_cast<double>(-delta)));
      target->damage(saturatedInt(static_cast<double>(-delta)), attacker, true);
      target->clearCurHitStat(0);
    }
    // A blow during the walk between areas ends the walking state. If it strikes the main
    // character, the sign to go on is stopped too; if it strikes the object that the camera
    // follows, only the state changes. Gains and losses without a blow do not get this far.
    if (World::getState() == GameState::MovingOn) {
      if (target->isMainRole()) {
        coreSide().stopGoGo();
        World::setState(GameState::Playing);
      } else if (coreSide().getCameraControlObj() == target) {
        World::setState(GameState::Playing);
      }
    }
  }
}

void SyncFightingMgr::refreshHud(LivingObject& target) const {
  const SceneType type = coreSide().getMainRoleSceneType();
  // In the arena the opponent's own display is filled, elsewhere that of the current target. The
  // lambda is called only within this method, so its references stay valid.
  const auto showEnemy = [&](ObjType kind) {
    if (type == SceneType::SyncArena) {
      events::publish(OpponentHpShown{target.getHp(), target.getMaxHp(), true, kind == ObjType::Pet});
      events::publish(OpponentShown{&target});
    } else {
      events::publish(TargetShown{&target});
      events::publish(TargetHpShown{target.getHp(), target.getMaxHp(), false});
    }
  };
  // The kind of object picks the display. Monsters and other kinds fall to the default and update
  // none here.
  switch (target.getObjType()) {
    case ObjType::MainRole: events::publish(MainRoleHpChanged{}); break;
    case ObjType::Role:
      if (isMyPartner(&target)) {
        events::publish(PartnerHpChanged{type, dynamic_cast<const Role*>(&target)});
      } else {
        showEnemy(ObjType::Role);
      }
      break;
    case ObjType::Pet:
      if (isMyPet(target.getSyncID())) events::publish(OwnPetHpShown{target.getHp(), target.getMaxHp()});
      if (!isMyPartner(&target)) showEnemy(ObjType::Pet);
      break;
    default: break;
  }
}

// Buffs and invincibility

void SyncFightingMgr::notifySynSoulSkillEffect(const notify_sync_soulskill_buff& notice) {
  LivingObject* object = getObj4SyncID(notice.syncId);
  if (!object) return;
  // Divided as floats, so 1500 ms become 1.5 seconds and not 1.
  const float seconds = static_cast<float>(notice.durationMs) / kMillisPerSecond;
  if (notice.effectKind == kTransform) {
    if (seconds <= 0) return;  // hidden, it would never be seen again
    GameObject* effect = nullptr;
    // Without a row or an object layer the graphic stays null, and the object is still hidden for
    // its time.
    if (const ResCfg* resource = ResCfg::getCfg(notice.resourceId); resource && World::mObjLayer) {
      effect = ObjMgr::create(ObjType::SkillEffect, notice.resourceId);
      effect->setSceneID(object->getSceneID());
      effect->setPosition(object->getPosition());
      World::mObjLayer->addChild(effect, kTransformDepth);
      effect->runAnimation(resource->getAnimationName());
    }
    // Only the main character's pet has its AI stopped, so it does not go on acting while hidden.
    if (auto* pet = dynamic_cast<Monster*>(object); pet && object->isMainRolesPet()) pet->MonsterAIStop();
    object->setVisible(false);
    object->mStealthTime = seconds;
    // The former graphic is removed before its pointer is overwritten; otherwise nothing here
    // could take it off the layer any more.
    if (object->mStealthEffect) object->mStealthEffect->removeFromParent();
    object->mStealthEffect = effect;
    return;
  }

  // A kind that no soul star has could never be timed, nor its graphic taken away.
  if (notice.effectKind < static_cast<int>(SkillAffectType::none) ||
      notice.effectKind > static_cast<int>(SkillAffectType::reduceSpeed))
    return;
  engine::Node* graphic = nullptr;
  if (notice.effectKind == kSilence) {
    // Silence yields no graphic here, so the null from above goes into the callback.
    SoulStarSilence(object, seconds, notice.resourceId, false);
  } else {
    graphic = object->getSoulSkillEffect(object, notice.resourceId, notice.effectParam);
  }
  const auto kind = static_cast<SkillAffectType>(notice.effectKind);
  // One of no duration would never run out, and its graphic would stay.
  object->mSoulStarSkillMod->setSkillAffectDuration(kind, std::max(notice.durationMs, 1), 0, 0);
  // Leaves the graphic with the function that takes it away when the effect ends.
  object->mSoulStarSkillMod->setSkillAffectCallBack(kind, object, &LivingObject::emptySkillAffectCallback, graphic,
                                                    &LivingObject::removeSoulStarSkillEffect);
}

void SyncFightingMgr::notifyInvincibleState(const notify_sync_invincible_state& notice) {
  LivingObject* object = getObj4SyncID(notice.syncId);
  if (!object) return;
  // Whole seconds only: 2500 ms give 2, and 999 ms give 0, which ends the state just as a negative
  // value does.
  const std::int64_t seconds = notice.invincibleMs / 1000;
  if (seconds <= 0) {
    object->setInvincibleTimes(0);
    object->removeInvincibleStateCountDown();
    return;
  }
  // The limit is applied in 64 bits, before the value is narrowed to int.
  object->setInvincibleTimes(static_cast<int>(std::min<std::int64_t>(seconds, std::numeric_limits<int>::max())));
  object->showInvincibleSatrtState();
}

// The ping

void SyncFightingMgr::reqPing() {
  const std::int64_t now = Clock::nowMicros();
  // One clock reading in two parts: 12,345,678 microseconds become 12 and 345,678. ackPing knows
  // the ping again by this pair, and showPing joins the parts to get its age.
  const SentPing sent{now / kMicrosPerSecond, now % kMicrosPerSecond};
  req_ping request;
  request.seconds = static_cast<int>(sent.seconds);
  request.microseconds = static_cast<int>(sent.microseconds);
  // A ping is no request whose answer the link check should wait for.
  Tcp::mIsCheckLinkState = false;
  Tcp::send(request);
  Tcp::mIsCheckLinkState = true;
  mPings.push_back(sent);
}

void SyncFightingMgr::refreshPing(float) {
  // While a ping is unanswered no other is sent, so a slow connection does not pile them up.
  if (mPings.empty()) reqPing();
}

void SyncFightingMgr::ackPing(const ack_ping& answer) {
  // The last round trip is shown for each answer, even one that matches no ping in the list.
  events::publish(PingShown{Tcp::mPingSec, true});
  const auto echoed = std::find_if(mPings.begin(), mPings.end(), [&](const SentPing& sent) {
    return sent.seconds == answer.seconds && sent.microseconds == answer.microseconds;
  });
  // An answer to a ping that clearSyncFightingData has already forgotten finds no match and
  // removes nothing.
  if (echoed != mPings.end()) mPings.erase(echoed);
}

void SyncFightingMgr::showPing(float) {
  if (mPings.empty()) return;
  const SentPing& oldest = mPings.front();
  // Subtracted as whole microseconds and only then made a float, which could not hold a large
  // clock value exactly. 250,000 microseconds give 250, so the comparison with Tcp::mPingSec is in
  // milliseconds.
  const auto age = static_cast<float>(Clock::nowMicros() - (oldest.seconds * kMicrosPerSecond + oldest.microseconds)) /
                   kMicrosPerMilli;
  // Until the wait exceeds the last round trip, the value already on display stands.
  if (age <= Tcp::mPingSec) return;
  events::publish(PingShown{age, true});
}
