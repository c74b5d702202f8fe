#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>

/// The client's one source of time. It follows the system's clocks until a test sets it. Any thread.
class Clock {
 public:
  Clock() = delete;

  /// Wall time since 1970. It jumps when the user sets the device's clock.
  static std::time_t now();
  static std::int64_t nowMillis();
  static std::int64_t nowMicros();

  /// Time since some moment in the past, for measuring spans. It never goes back.
  static std::int64_t monotonicMillis();
  static std::int64_t monotonicMicros();
  static double monotonicSeconds();

  /// Sets the wall time and stops both clocks: from now on only advance moves them.
  static void set(std::time_t wallTime);

  /// Moves both clocks on, whether they run or stand.
  static void advance(std::chrono::microseconds span);

  /// Moves the wall time alone, on or back, whether it runs or stands: for a program that keeps a time of its own.
  /// The monotonic clock stays where it is, so that spans measured across the move are not touched.
  static void shiftWallTime(std::chrono::seconds span);

  /// Back to the system's wall time; the monotonic clock runs on from where it stands.
  static void reset();
};
