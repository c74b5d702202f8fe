/*
 * Turns the properties of attacker and target into rolls and damage, and applies the results to
 * hit points. Properties are weighed against constants from the level table, so the same value
 * counts for less at a higher level. A skill hit is rolled with IsHited() and
 * GetSkillDamageValue() and applied by DecHp(), which leaves the loss to the target's own
 * damage(). Healing and percentage losses go through changeHp() instead and then refresh the HUD
 * themselves. The Change and Resume functions are inverse pairs for properties altered by an
 * effect.
 */
#include "core/combat/Damage.h"

#include <algorithm>
#include <cmath>

#include "common/Random.h"
#include "common/Saturating.h"
#include "config/pvp/PvpCfg.h"
#include "config/world/BattleFormulas.h"
#include "config/world/DamageCalCfg.h"
#include "config/world/SceneCfg.h"
#include "core/CoreSide.h"
#include "core/combat/SkillAction.h"
#include "core/combat/SkillHurt.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "core/role/Role.h"
#include "hooks/BattleHudEvents.h"
#include "hooks/Events.h"
#include "hooks/FighterEvents.h"
#include "hooks/ModeEvents.h"
#include "protocol/messages/WorldBoss.h"
#include "tcp/Tcp.h"

namespace {

constexpr int kPercent = 100;
constexpr int kCriticalRollSides = 10000;
constexpr double kBaseCriticalFactor = 1.5;
constexpr float kLeastCriticalFactor = 1;
constexpr float kGreatestCriticalFactor = 3;
constexpr int kPoisonDefMultiple = 60;
constexpr int kPoisonDefValue = 500;

/// The last row serves all levels above it.
DamageCalDef bandOf(const LivingObject& creature) {
  // A level without a row falls back to the last one, and an empty table gives a default row, so
  // callers need no null test.
  if (const DamageCalDef* band = DamageCalCfg::getDataByLvl(creature.getLvl())) return *band;
  return DamageCalCfg::datas.empty() ? DamageCalDef() : DamageCalCfg::datas.back();
}

/// A property measured against what is usual at the creature's level.
float perLevel(float value, const LivingObject& creature, int multiple) {
  // A value of 300 at level 50 with a multiple of 10 gives 300 / 500 = 0.6.
  return value / static_cast<float>(saturatedProduct(creature.getLvl(), multiple));
}

/// What `attack` does with the effect's bonus against `defence`; at least 1.
int damageAfterDefence(int attack, const SkillEffectVal* effect, int defence, int level, int multiple, int constant) {
  // Attack 1000 with factor 0.5 and flat 100 makes raw 1600. Defence 500 at level 50, multiple 60
  // and constant 500 makes total 4000, so 1 - 500 / 4000 = 0.875 passes and the damage is 1400.
  // The sums saturate, so huge properties cannot wrap round to negative.
  const int raw = saturatedInt(ChangeAttribute(static_cast<float>(attack), effect));
  const int total = saturatedSum(saturatedSum(defence, saturatedProduct(level, multiple)), constant);
  const float passed = 1.0f - static_cast<float>(defence) / static_cast<float>(total);
  return std::max(1, saturatedInt(static_cast<float>(raw) * passed));
}

// The attacker's side is a square root, so doubling the property does not double the chance. A
// measure of 0.25 gives rate 0.5, and against resistance 0.2 about 3000 of the 10000 sides are
// critical. Resistance equal to the rate or above it rules a critical out.
bool rollCritical(const LivingObject& attacker, const LivingObject& target) {
  const float rate = std::pow(perLevel(attacker.getCri(), attacker, bandOf(attacker).getCriMultiple()), 0.5f);
  const float resistance = perLevel(static_cast<float>(target.getBeatCri()), target, bandOf(target).getCriValue());
  return Random::below(kCriticalRollSides) < saturatedInt((rate - resistance) * kCriticalRollSides);
}

float criticalFactor(const LivingObject& attacker, const LivingObject& target) {
  const double bonus =
      perLevel(static_cast<float>(attacker.getCriHurt()), attacker, bandOf(attacker).getActualCriMultiple());
  const double tenacity =
      perLevel(static_cast<float>(target.getTenacity()), target, bandOf(target).getActualCriValue());
  const auto factor = static_cast<float>(bonus + kBaseCriticalFactor - tenacity);
  // The test is written so that a NaN, as from 0 / 0 in perLevel(), fails it and yields the least
  // factor.
  return factor > kLeastCriticalFactor ? std::min(factor, kGreatestCriticalFactor) : kLeastCriticalFactor;
}

bool isDuel(SceneType type) { return type == SceneType::Arena || type == SceneType::CrossServerWar; }

void reportBossHit(const LivingObject& attacker, const LivingObject& target, int skillId, int effectIndex,
                   HitType hitType, int damage) {
  // Hits by other players and their pets are left to their own clients to report.
  if (!attacker.isMainRole() && !attacker.isMainRolesPet()) return;
  const SceneType scene = coreSide().getMainRoleSceneType();
  if (scene == SceneType::WorldBoss) {
    req_skill_hurt report =
        SkillHurt::create(&attacker, &target, skillId, effectIndex, hitType, damage).toSkillHurtMsg();
    // The subscriber fills in the elapsed time through the pointer, so this has to come before the
    // send.
    events::publish(BossSceneValuesWanted{.elapsedSeconds = &report.elapsedSeconds});
    Tcp::send(report);
  }
  // This goes out in every kind of scene, and carries the scene so that subscribers can choose.
  events::publish(BossSkillHurt{scene, static_cast<int>(attacker.getObjType()), skillId, effectIndex,
                                hitType == HitType::Critical, damage});
}

/// Brings the creature's bar on the battle HUD up to date.
void refreshHpBar(LivingObject& creature, int lost) {
  // A positive `lost` is a loss and a negative one a gain. The main role's pet gets its own bar
  // refreshed here in addition to whatever the scene's branch below does.
  if (auto* pet = dynamic_cast<PetMonster*>(&creature); pet && pet->isOwnedByMainRole()) pet->refreshPetHP(lost);
  const SceneType type = coreSide().getMainRoleSceneType();
  const bool isOtherRole = !creature.isMainRole() && dynamic_cast<Role*>(&creature);
  if (creature.isMainRole()) {
    events::publish(MainRoleHpChanged{});
  } else if (isDuel(type) && (isOtherRole || (creature.isPet() && !creature.isOwnedByMainRole()))) {
    events::publish(OpponentHpShown{creature.getHp(), creature.getMaxHp(), true, false});
    events::publish(OpponentShown{&creature});
  } else if (isOtherRole && type != SceneType::DefendStatue) {
    events::publish(PartnerHpShown{creature.getHp(), creature.getMaxHp()});
  } else if (creature.isMonster() && type == SceneType::TortureCopy) {
    events::publish(TargetRowShown{creature.getTpltID(), type});
    events::publish(TargetHpShown{creature.getMaxHp(), creature.getMaxHp(), true});
  }
}

void changeHp(LivingObject& creature, int64_t change) {
  // The running total is clamped to the range of int, while the hit points themselves are changed
  // in 64 bits.
  creature.setChangedHp(saturatedInt(static_cast<double>(creature.getChangedHp() + change)));
  creature.setHp(creature.getHp() + change);
}

/// The hit points after one tick of healing, before the cap.
int healedHp(const LivingObject& target, const SkillEffectVal* effect) {
  const auto hp = static_cast<float>(target.getHp());
  const auto maxHp = static_cast<float>(target.getMaxHp());
  const SceneCfgDef* scene = SceneCfg::getCfg(target.getSceneID());
  const auto* role = dynamic_cast<const Role*>(&target);
  // Duels have a formula of their own, which also weighs battle force, and it applies to roles
  // alone. Elsewhere 400 of 1000 hit points with factor 0.25 and flat 50 become 50 + 250 + 400 =
  // 700.
  if (!role || !scene || !isDuel(scene->getSceneType())) {
    return saturatedInt(ChangeAttributeWithAnotherAttribute(hp, maxHp, effect));
  }
  float ratio1 = 0;
  float ratio2 = 0;
  PvpCfg::getHpIncrRatio(ratio1, ratio2);
  return pvpBackBloodFormula(hp, maxHp, effect->getAffectFloat(), effect->getAffectValue(), role->getBattleForce(),
                             ratio1, ratio2);
}

}  // namespace

// Rolls

bool IsHited(const LivingObject* attacker, const LivingObject* target) {
  // The constant comes from the attacker's level row, not the target's. Hit 300 against dodge 200
  // and constant 200 gives 0.75, so 75 rolls of 100 land. A target without dodge is hit without a
  // roll.
  const float dodge = target->getDodge();
  if (dodge <= 0) return true;
  const float ratio = attacker->getHit() / (dodge + static_cast<float>(bandOf(*attacker).getHitValue()));
  return ratio >= 1 || Random::below(kPercent) < saturatedInt(double{ratio} * kPercent);
}

HitType GetSkillDamageValue(const LivingObject* attacker, const LivingObject* target, const SkillEffectVal* effect,
                            int& damage) {
  // The attack varies between about 0.95 and 1.049 of its value. The mix of float and double is
  // part of the result, so tidying the types could shift the damage by a point.
  const double spread = 0.1 * double{static_cast<float>(Random::below(kPercent)) / kPercent} + double{0.95f};
  const DamageCalDef band = bandOf(*target);
  damage = damageAfterDefence(saturatedInt(attacker->getAtk() * spread), effect, target->getDef(), target->getLvl(),
                              band.getDefMultiple(), band.getDefValue());
  if (!rollCritical(*attacker, *target)) return HitType::Normal;
  // The factor comes after defence and is at least 1, so a critical hit does not fall below the
  // normal one.
  damage = saturatedInt(static_cast<float>(damage) * criticalFactor(*attacker, *target));
  return HitType::Critical;
}

// There is no spread and no critical roll, so ticks are equal while the properties stay the same.
// The level constants are fixed here instead of coming from the table.
int CalDecrHpBuffDamage(const LivingObject* attacker, const LivingObject* target, const SkillEffectVal* effect) {
  return damageAfterDefence(attacker->getAtk(), effect, target->getPriDef(), target->getLvl(), kPoisonDefMultiple,
                            kPoisonDefValue);
}

// Hit points

void DecHp(LivingObject* attacker, LivingObject* target, int skillId, const SkillEffectVal* effect, HitType hitType,
           int damage) {
  target->hittedNumEffect(hitType, damage);
  target->damage(damage, attacker, true);
  const int effectIndex = SkillAction::effectIndex(skillId, effect);
  // An effect that is not among the skill's own has index -1 and is not reported.
  if (attacker && effectIndex >= 0) reportBossHit(*attacker, *target, skillId, effectIndex, hitType, damage);
}

void IncrHp(LivingObject* object, int amount) {
  // Healing 80 at 950 of 1000 gains 50. At full health the gain is 0, and neither number nor bar
  // is touched.
  const int gained = saturatedInt(static_cast<double>(std::min<int64_t>(amount, object->getMaxHp() - object->getHp())));
  if (gained == 0) return;
  object->addHpNumberEffect(gained);
  changeHp(*object, gained);
  refreshHpBar(*object, saturatedProduct(gained, -1));
}

void IncrHp(LivingObject*, LivingObject* target, int, const SkillEffectVal* effect) {
  // healedHp() gives the new total, so the present hit points are taken off to leave the gain,
  // which the other overload then caps.
  IncrHp(target, saturatedInt(static_cast<double>(healedHp(*target, effect) - target->getHp())));
}

void ReduceHpByPer(LivingObject* object, LivingObject* attacker, int64_t amount) {
  // The cap keeps hit points from going below 0. A creature already at 0 ends here, so no second
  // number rises.
  amount = std::min(amount, object->getHp());
  if (amount == 0) return;
  const int shown = saturatedInt(static_cast<double>(amount));
  object->objWordNumberEffect(HitType::None, saturatedProduct(shown, -1), EffectWordColor::Orange);
  changeHp(*object, -amount);
  // Hit points are lowered before this test, and the isDead() check keeps a creature from dying
  // twice.
  if (object->getHp() == 0 && !object->isDead()) object->death(attacker);
  refreshHpBar(*object, shown);
}

void ReduceHpByPer(LivingObject* caster, LivingObject* target, int, const SkillEffectVal* effect) {
  const float share = static_cast<float>(target->getMaxHp()) * effect->getAffectFloat();
  // With a maximum of 1000 and factor 0.25 the share is 250. At 200 hit points that is lethal and
  // takes exactly the 200 left; at 600 it takes 250.
  const bool lethal = saturatedInt(static_cast<float>(target->getHp()) - share) <= 0;
  ReduceHpByPer(target, caster, lethal ? target->getHp() : saturatedInt(share));
}

// Properties

float ChangeAttribute(float value, const SkillEffectVal* effect) {
  // Value 100 with factor 0.5 and flat 20 becomes 170, and ResumeAttribute() turns it back with
  // (170 - 20) / 1.5 = 100.
  return (effect->getAffectFloat() + 1) * value + static_cast<float>(effect->getAffectValue());
}

float ResumeAttribute(float value, const SkillEffectVal* effect) {
  return (value - static_cast<float>(effect->getAffectValue())) / (effect->getAffectFloat() + 1);
}

float ChangeAttributeWithAnotherAttribute(float value, float other, const SkillEffectVal* effect) {
  return static_cast<float>(effect->getAffectValue()) + (effect->getAffectFloat() * other + value);
}

float ResumeAttributeWithAnotherAttribute(float value, float other, const SkillEffectVal* effect) {
  return (value - static_cast<float>(effect->getAffectValue())) - effect->getAffectFloat() * other;
}
