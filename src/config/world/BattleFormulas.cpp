/*
 * Pure functions over their arguments that compute battle force, two player-fight adjustments, and
 * the job and sex behind a role type. The pet figure builds on the general battle force; the
 * others stand alone.
 */
#include "config/world/BattleFormulas.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "common/Saturating.h"
#include "config/Arithmetic.h"
#include "config/world/BattleProp.h"

// The server computes the same figures, so each step keeps its precision: single unless a double is spelled out.

int calcObjBattleForce(const BattleProp* prop) {
  // The 64-bit operands keep the products and sums from overflowing int on the way. The hit point
  // share is an integer division, so 1009 maximum hit points add 100.
  const int64_t force = int64_t{prop->getAtk()} + int64_t{2} * prop->getDef() + prop->getMaxHp() / 10 +
                        prop->getHolyHurt() + int64_t{10} * prop->getBeatCri() + int64_t{20} * prop->getHolyDef() +
                        saturatedInt(prop->getHit() * 10.0f) + saturatedInt(prop->getDodge() * 10.0f) +
                        saturatedInt(prop->getCri() * 20.0f) + 25 * (int64_t{prop->getTenacity()} + prop->getCriHurt());
  return static_cast<int>(force);  // the low 32 bits
}

int calcPetBattleForce(const BattleProp* prop) {
  constexpr double kPetShare = 0.6;
  return saturatedInt(calcObjBattleForce(prop) * kPetShare);
}

int pvpHpMultipleAdFormula(int base, int x, float factor, float scale) {
  // With x equal to scale the exponent is -1 and the decay about 0.368, so base 100 and factor 2
  // give about 173.6 before the conversion to int.
  const float exponent = -static_cast<float>(x) / scale;
  const double decay = std::pow(std::numbers::e, double{exponent});
  return saturatedInt(base * (double{factor} * decay + 1.0));
}

int pvpBackBloodFormula(float hp, float maxHp, float percent, int flat, int battleForce, float ratio1, float ratio2) {
  // With battleForce equal to ratio2 and ratio1 at 1 the damping is 2, which halves the percentage
  // healed.
  const float damping = static_cast<float>(battleForce) / ratio2 * ratio1 + 1.0f;
  const float share = 1.0f / damping * percent;
  return saturatedInt(maxHp * share + hp + static_cast<float>(flat));
}

int RoleType2Job(int roleType) {
  constexpr std::array kJobs{0, 1, 2, 0, 1, 2, 3, 3};
  constexpr int kNoJob = 6;
  // Role types count from 1, the array from 0: type 4 reads element 3, job 0.
  return roleType >= 1 && roleType <= std::ssize(kJobs) ? kJobs[roleType - 1] : kNoJob;
}

int RoleType2Sex(int roleType) {
  // The first three jobs come as three boys and three girls; later ones alternate.
  constexpr int kFirstAlternating = 6;
  // Types 1 to 3 give 0 and types 4 and 5 give 1; from 6 on the remainder yields 1, 0, 1. The
  // wrapping sum keeps the lowest int from overflowing.
  const int position = wrappedSum(roleType, -1);
  return roleType < kFirstAlternating ? position / 3 : position % 2;
}
