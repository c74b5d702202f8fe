/*
 * Supplies the curves that bend an action's progress, each a pure function of time. The power
 * curves come from factories that capture their rate, while some "out" curves are their "in" curve
 * turned round, as 1 - in(1 - time).
 */
#include "engine/actions/Easing.h"

#include <cmath>

#include "engine/base/Geometry.h"

namespace engine::ease {

Easing in(float rate) {
  return [rate](float time) { return std::pow(time, rate); };
}

Easing out(float rate) {
  return [rate](float time) { return 1 - std::pow(1 - time, rate); };
}

Easing inOut(float rate) {
  return
      [rate](float time) { return time < 0.5f ? std::pow(2 * time, rate) / 2 : 1 - std::pow(2 - 2 * time, rate) / 2; };
}

float sineIn(float time) { return 1 - std::cos(time * kPi / 2); }

float sineOut(float time) { return std::sin(time * kPi / 2); }

float sineInOut(float time) { return (1 - std::cos(time * kPi)) / 2; }

// The power alone would give about 0.001 at 0, so the start is set apart; exponentialOut() and
// elasticOut() thereby reach exactly 1.
float exponentialIn(float time) { return time <= 0 ? 0 : std::exp2(10 * (time - 1)); }

float exponentialOut(float time) { return 1 - exponentialIn(1 - time); }

float backIn(float time) {
  constexpr float kPull = 1.70158f;  // overshoots by a tenth
  return time * time * ((kPull + 1) * time - kPull);
}

float backOut(float time) { return 1 - backIn(1 - time); }

float elasticOut(float time) {
  constexpr float kPeriod = 0.3f;
  return 1 - exponentialIn(1 - time) * std::cos(time * 2 * kPi / kPeriod);
}

float bounceOut(float time) {
  // A fall and three bounces, each half as long as the one before, in units of the fall's time.
  constexpr float kFalls = 2.75f;
  const float t = time * kFalls;
  // A parabola lowest at `top` and 1 at both ends: arc(1.5, 0.5) dips to 0.75 and is back at 1 for
  // t = 2.
  const auto arc = [t](float top, float halfLength) { return 1 - halfLength * halfLength + (t - top) * (t - top); };
  if (t < 1) return arc(0, 1);
  if (t < 2) return arc(1.5f, 0.5f);
  if (t < 2.5f) return arc(2.25f, 0.25f);
  return arc(2.625f, 0.125f);
}

}  // namespace engine::ease
