/*
 * Keeps a list of modifiers and applies them together: factors multiply, values add up, and the
 * sum is added last. After add(0.5, 10) and add(1, 5), a base of 100 becomes 100 * 3 + 15 = 315.
 */
#include "core/object/BuffFactors.h"

#include <algorithm>

#include "common/Saturating.h"

void BuffFactors::add(float percent, int value) {
  const Modifier modifier{1 + percent, value};
  if (modifier != kNeutral) mModifiers.push_back(modifier);
}

void BuffFactors::remove(float percent, int value) {
  // The factor is computed just as in add, so exact comparison finds it. Of several equal
  // modifiers one goes.
  const auto found = std::find(mModifiers.begin(), mModifiers.end(), Modifier{1 + percent, value});
  if (found != mModifiers.end()) mModifiers.erase(found);
}

// Takes the finished factor: 1.5 here is 0.5 in add.
void BuffFactors::replace(float factor, int value) {
  mModifiers.clear();
  const Modifier modifier{factor, value};
  if (modifier != kNeutral) mModifiers.push_back(modifier);
}

float BuffFactors::percentFactor() const {
  float product = 1;
  for (const Modifier& modifier : mModifiers) product *= modifier.factor;
  return product;
}

float BuffFactors::valueFactor() const {
  float sum = 0;
  for (const Modifier& modifier : mModifiers) sum += static_cast<float>(modifier.value);
  return sum;
}

float BuffFactors::applyTo(float base) const { return isActive() ? base * percentFactor() + valueFactor() : base; }

// Without modifiers the base skips the conversion to float, which would round large numbers.
int BuffFactors::applyTo(int base) const { return isActive() ? saturatedInt(applyTo(static_cast<float>(base))) : base; }
