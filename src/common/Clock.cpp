/*
 * Serves wall time and monotonic time from one state behind one mutex. The two microsecond readers
 * do the work, and the coarser units divide what they return. Stopping and restarting shift the
 * monotonic offset by the system's reading, so that clock carries on without a jump.
 */
#include "common/Clock.h"

#include <mutex>

namespace {

constexpr std::int64_t kMicrosPerMilli = 1000;
constexpr std::int64_t kMicrosPerSecond = 1000 * kMicrosPerMilli;

template <typename Source>
std::int64_t microsOf() {
  return std::chrono::duration_cast<std::chrono::microseconds>(Source::now().time_since_epoch()).count();
}

// A clock reads as its offset, plus the system's time while it runs.
struct State {
  std::mutex mutex;
  bool running = true;
  std::int64_t wallOffset = 0;
  std::int64_t monotonicOffset = 0;
};

// Initialized at compile time, so that initializers of other globals can already read the clock.
constinit State state;

}  // namespace

std::time_t Clock::now() { return nowMicros() / kMicrosPerSecond; }

std::int64_t Clock::nowMillis() { return nowMicros() / kMicrosPerMilli; }

std::int64_t Clock::nowMicros() {
  const std::lock_guard lock(state.mutex);
  return state.wallOffset + (state.running ? microsOf<std::chrono::system_clock>() : 0);
}

std::int64_t Clock::monotonicMillis() { return monotonicMicros() / kMicrosPerMilli; }

std::int64_t Clock::monotonicMicros() {
  const std::lock_guard lock(state.mutex);
  return state.monotonicOffset + (state.running ? microsOf<std::chrono::steady_clock>() : 0);
}

double Clock::monotonicSeconds() { return static_cast<double>(monotonicMicros()) / kMicrosPerSecond; }

void Clock::set(std::time_t wallTime) {
  const std::lock_guard lock(state.mutex);
  // Stopped at a steady reading of 50 s, the offset takes over those 50. If the clock already
  // stands, adding them again would make it leap.
  if (state.running) state.monotonicOffset += microsOf<std::chrono::steady_clock>();
  state.running = false;
  state.wallOffset = wallTime * kMicrosPerSecond;
}

void Clock::advance(std::chrono::microseconds span) {
  const std::lock_guard lock(state.mutex);
  state.wallOffset += span.count();
  state.monotonicOffset += span.count();
}

void Clock::shiftWallTime(std::chrono::seconds span) {
  const std::lock_guard lock(state.mutex);
  state.wallOffset += std::chrono::duration_cast<std::chrono::microseconds>(span).count();
}

void Clock::reset() {
  const std::lock_guard lock(state.mutex);
  // Undoes what set added: standing at 55 s with the system at 60, the offset becomes -5 and the
  // clock still reads 55.
  if (!state.running) state.monotonicOffset -= microsOf<std::chrono::steady_clock>();
  state.running = true;
  state.wallOffset = 0;
}
