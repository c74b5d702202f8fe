#pragma once

#include <cstdint>
#include <span>

/// The client's one source of chance: the 48-bit generator of lrand48. Not for secrets. Any thread.
class Random {
 public:
  Random() = delete;

  /// Starts the sequence that belongs to `seed`; ignored once a test has called pin.
  static void seed(std::uint32_t seed);

  /// Seeds for a test: the game's own seeding no longer disturbs the sequence.
  static void pin(std::uint32_t seed);

  /// From 0 to 2^31 - 1.
  static int next();

  /// From 0 to `limit` - 1; 0 when there is no such number.
  static int below(int limit);

  /// From `low` to `high`, both included; `low` when `high` is smaller.
  static int between(int low, int high);

  /// From 0 up to, but never, 1.
  static float unit();
};

/// An index drawn with a probability proportional to its weight; 0 when the weights sum to nothing.
int getRand(std::span<const int> weights);
int getRand(const int* weights, int count);

/// Draws up to `draws` indexes into `out` and returns how many. Without repeats each drawn weight is set to 0, and
/// drawing stops when none is left.
int getRands(int* weights, int count, int draws, int* out, bool withRepeats);

/// Hits a share `probability` of the calls with one `counter`, evenly spaced. A negative counter starts anywhere.
bool randomHit(float probability, int& counter);
