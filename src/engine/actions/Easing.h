#pragma once

#include <functional>

namespace engine {

/// Maps the share of the time that has passed to the share of the way that is done; 0 gives 0 and 1 gives 1.
using Easing = std::function<float(float)>;

/// "In" starts gently and "out" ends gently.
namespace ease {

/// Power curves: a rate of 2 is quadratic.
Easing in(float rate);
Easing out(float rate);
Easing inOut(float rate);

float sineIn(float time);
float sineOut(float time);
float sineInOut(float time);
float exponentialIn(float time);
float exponentialOut(float time);
/// These overshoot.
float backIn(float time);
float backOut(float time);
float elasticOut(float time);
float bounceOut(float time);

}  // namespace ease
}  // namespace engine
