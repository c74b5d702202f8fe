/*
 * Produces pseudo-random numbers from one 48-bit state behind a mutex, and builds ranges, weighted
 * draws and evenly spaced hits on them. Every number comes from Random::next, which advances the
 * state under the lock, so threads share one sequence. Seeding restarts that sequence until it is
 * pinned.
 */
#include "common/Random.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <numeric>

namespace {

constexpr std::uint64_t kMultiplier = 0x5DEECE66D;
constexpr std::uint64_t kIncrement = 0xB;
constexpr std::uint64_t kStateMask = (std::uint64_t{1} << 48) - 1;

// The seed fills the upper 32 bits above a fixed low part: seed 1 gives 0x1330E.
constexpr std::uint64_t stateOf(std::uint32_t seed) { return std::uint64_t{seed} << 16 | 0x330E; }

struct Generator {
  std::mutex mutex;
  std::uint64_t state = stateOf(0x1234ABCD);
  bool pinned = false;
};

constinit Generator generator;

std::int64_t sumOf(std::span<const int> weights) {
  return std::accumulate(weights.begin(), weights.end(), std::int64_t{0});
}

std::span<const int> spanOf(const int* weights, int count) {
  return {weights, static_cast<std::size_t>(std::max(count, 0))};
}

}  // namespace

void Random::seed(std::uint32_t seed) {
  const std::lock_guard lock(generator.mutex);
  if (!generator.pinned) generator.state = stateOf(seed);
}

void Random::pin(std::uint32_t seed) {
  const std::lock_guard lock(generator.mutex);
  generator.state = stateOf(seed);
  generator.pinned = true;
}

int Random::next() {
  const std::lock_guard lock(generator.mutex);
  generator.state = (generator.state * kMultiplier + kIncrement) & kStateMask;
  // Dropping 17 of the 48 bits leaves 31, so the result is never negative.
  return static_cast<int>(generator.state >> 17);
}

int Random::below(int limit) { return limit > 0 ? next() % limit : 0; }

int Random::between(int low, int high) {
  return high > low ? static_cast<int>(low + next() % (std::int64_t{high} - low + 1)) : low;
}

float Random::unit() { return static_cast<float>(next() >> 7) * 0x1p-24f; }  // the 24 bits that a float holds exactly

int getRand(std::span<const int> weights) {
  const std::int64_t sum = sumOf(weights);
  // Covers an empty list too, and keeps the remainder below from dividing by 0.
  if (sum <= 0) return 0;
  // With weights 2, 0, 5 a rest of 4 becomes 2 after index 0, passes the zero weight and stops at
  // index 2.
  std::int64_t rest = Random::next() % sum;
  int index = 0;
  while (rest >= weights[index]) rest -= weights[index++];
  return index;
}

int getRand(const int* weights, int count) { return getRand(spanOf(weights, count)); }

int getRands(int* weights, int count, int draws, int* out, bool withRepeats) {
  int drawn = 0;
  for (; drawn < draws && sumOf(spanOf(weights, count)) > 0; ++drawn) {
    out[drawn] = getRand(weights, count);
    // This changes the caller's array, and the sum is taken anew before the next draw.
    if (!withRepeats) weights[out[drawn]] = 0;
  }
  return drawn;
}

bool randomHit(float probability, int& counter) {
  constexpr int kPeriod = 10'000'000;
  constexpr float kLeastProbability = 0.0000001f;
  probability = std::max(probability, kLeastProbability);
  if (counter < 0) counter = Random::below(kPeriod);
  if (counter > kPeriod) counter %= kPeriod;

  const auto calls = static_cast<float>(counter++);
  // A hit falls where calls times probability reaches the next whole number: at 0.25, counters 3
  // and 7 hit, 0 to 2 do not.
  return std::trunc(calls * probability) + 1 <= (calls + 1) * probability;
}
