// The damage formulas. Each step keeps its precision: single unless a double is spelled out.

#include <cmath>

#include "common/Random.h"
#include "common/Saturating.h"
#include "config/Arithmetic.h"
#include "config/world/BattleProp.h"
#include "config/world/DamageCalCfg.h"

namespace {

// The coefficients of a level that the damage table does not reach.
constexpr int kDefMultiple = 60;
constexpr int kDefValue = 500;
constexpr int kHolyHurtMultiple = 50;

constexpr int kCriticalRatePerLevel = 50;  // the rate at which every hit is critical
constexpr int kCriticalRollSides = 10000;
constexpr float kCriticalFactor = 1.5f;

/// The share of the damage that `defence` lets through.
float sharePassed(int defence, int level, int multiple, int constant) {
  const int total = wrappedSum(wrappedSum(defence, wrappedProduct(level, multiple)), constant);
  return 1.0f - static_cast<float>(defence) / static_cast<float>(total);
}

/// `attack` times `share`, spread over 95 % to 105 %; at least 1.
int rollDamage(int attack, float share) {
  const float base = static_cast<float>(attack) * share;
  const double spread = 0.1 * double{static_cast<float>(Random::below(100)) / 100.0f} + double{0.95f};
  return std::max(1, saturatedInt(base * spread));
}

bool rollCritical(const BattleProp& attacker) {
  const float certain = static_cast<float>(wrappedProduct(attacker.getLvl(), kCriticalRatePerLevel));
  const float chance = std::pow(attacker.getCri() / certain, 0.5f);
  return Random::below(kCriticalRollSides) < saturatedInt(chance * kCriticalRollSides);
}

int critical(int damage) { return saturatedInt(static_cast<float>(damage) * kCriticalFactor); }

}  // namespace

HitKind BattleProp::calDamage(const BattleProp* attacker, int& damage) const {
  const DamageCalDef* band = DamageCalCfg::getDataByLvl(mLvl);
  const float share = band ? sharePassed(mDef, mLvl, band->getDefMultiple(), band->getDefValue())
                           : sharePassed(mDef, mLvl, kDefMultiple, kDefValue);
  damage = rollDamage(attacker->getAtk(), share);
  if (!rollCritical(*attacker)) return kOrdinaryHit;
  damage = critical(damage);
  return kCriticalHit;
}

int BattleProp::calCriDamage(const BattleProp* attacker) const {
  return critical(rollDamage(attacker->getAtk(), sharePassed(mDef, mLvl, kDefMultiple, kDefValue)));
}

int BattleProp::calHolyDamage(const BattleProp* attacker, float bonus) const {
  const DamageCalDef* band = DamageCalCfg::getDataByLvl(mLvl);
  const float share = sharePassed(mHolyDef, mLvl, band ? band->getHolyHurtMultiple() : kHolyHurtMultiple, 0);
  return saturatedInt(static_cast<float>(attacker->getHolyHurt()) * share * (bonus + 1.0f));
}
