#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace test {

/// Names the case that a sweep is in, so that a crash, a sanitizer's report, an escaped exception or a hang says which
/// one it was: each of them prints "The sweep was in case: ..." to standard error before the process ends. A case
/// that runs longer than `limit` of wall time is taken for a hang, and aborts the process. One at a time; main thread.
class SweepCase {
 public:
  explicit SweepCase(std::chrono::seconds limit = std::chrono::seconds(90));
  ~SweepCase();
  SweepCase(const SweepCase&) = delete;
  SweepCase& operator=(const SweepCase&) = delete;

  /// Begins a case, which also restarts the watchdog's count.
  void begin(std::string what);
  const std::string& what() const { return mWhat; }

 private:
  void watch();

  std::chrono::seconds mLimit;
  std::string mWhat;
  std::mutex mMutex;
  std::condition_variable mWake;
  std::chrono::steady_clock::time_point mStarted;
  bool mEnding = false;
  std::thread mWatchdog;
};

/// The number in the environment variable `name`, or `fallback` when it is not set or is not a number.
unsigned long environmentNumber(const char* name, unsigned long fallback);

}  // namespace test
