#pragma once

#include <vector>

/// The temporary modifiers on one property: their percentages multiply, their flat values add. Each is remembered, so
/// taking them all off gives back exactly the base value, also after one of -100 %.
class BuffFactors {
 public:
  /// `percent` is a fraction: 0.2 is 20 % more. A modifier of nothing is ignored.
  void add(float percent, int value);
  /// Takes off one that was added with the same arguments, if there is one.
  void remove(float percent, int value);
  /// Drops all modifiers for this one; `factor` is the whole multiplier.
  void replace(float factor, int value);

  bool isActive() const { return !mModifiers.empty(); }
  float percentFactor() const;
  float valueFactor() const;

  float applyTo(float base) const;
  int applyTo(int base) const;

 private:
  struct Modifier {
    float factor;
    int value;

    bool operator==(const Modifier&) const = default;
  };
  static constexpr Modifier kNeutral{1, 0};

  std::vector<Modifier> mModifiers;
};
