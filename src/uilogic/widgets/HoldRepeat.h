#pragma once

/// The pace of a button that repeats while it is held: its first step comes a fixed delay after the press, and each
/// next one sooner, until it runs at `fastest`.
namespace HoldRepeat {

/// Seconds from step `stepsTaken` (counting from 1) to the next: 1/3 after the first, down to 1/10 after the eighth,
/// then `fastest`.
constexpr float delayAfter(int stepsTaken, float fastest = 0.1f) {
  constexpr int kAcceleratingSteps = 8;
  return stepsTaken <= kAcceleratingSteps ? 1.0f / static_cast<float>(stepsTaken + 2) : fastest;
}

}  // namespace HoldRepeat
