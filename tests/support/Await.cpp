#include "support/Await.h"

#include <condition_variable>
#include <mutex>

namespace test {
namespace {

/// The count and its wake-up. The mutex is held only to change or read the count, never while a waiter looks at its
/// condition, which may take another lock (the practice server's) under which progress is told.
struct Progress {
  std::mutex mutex;
  std::condition_variable told;
  std::uint64_t count = 0;
};

Progress& progress() {
  static auto* shared = new Progress;  // never destroyed: threads of statics may tell it as the process ends
  return *shared;
}

}  // namespace

void tellProgress() {
  Progress& shared = progress();
  {
    const std::lock_guard held(shared.mutex);
    ++shared.count;
  }
  shared.told.notify_all();
}

std::uint64_t progressTold() {
  Progress& shared = progress();
  const std::lock_guard held(shared.mutex);
  return shared.count;
}

bool awaitProgressAfter(std::uint64_t seen, std::chrono::steady_clock::time_point until) {
  Progress& shared = progress();
  std::unique_lock held(shared.mutex);
  return shared.told.wait_until(held, until, [&] { return shared.count != seen; });
}

}  // namespace test
