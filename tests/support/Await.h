#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>

namespace test {

/// The harness's waits on other threads wake when one of them tells that it has moved on, rather than looking again
/// and again: the client's receive thread after each frame it has queued and as it stops, the practice server's after
/// each request it has handled, each frame it has sent and each session it has let go. Any thread.
void tellProgress();

/// How often progress has been told so far. Read it before a look, and wait after that count: what is told during the
/// look then ends the wait at once.
std::uint64_t progressTold();

/// Waits until progress has been told more often than `seen`, or until `until`. Whether it was told.
bool awaitProgressAfter(std::uint64_t seen, std::chrono::steady_clock::time_point until);

/// Looks at `condition` each time progress is told, and also every `relook` for a condition that no thread tells of,
/// until it holds (true) or `until` has passed (false).
template <typename Condition>
[[nodiscard]] bool awaitProgress(
    Condition condition, std::chrono::steady_clock::time_point until,
    std::chrono::steady_clock::duration relook = std::chrono::steady_clock::duration::max()) {
  for (;;) {
    const std::uint64_t seen = progressTold();
    if (condition()) return true;
    const auto now = std::chrono::steady_clock::now();
    if (now > until) return false;
    awaitProgressAfter(seen, relook < until - now ? now + relook : until);
  }
}

/// Waits until another thread has made `condition` true; false when it still has not after two minutes of the wall
/// clock. What it waits for is another thread's work of a few milliseconds (bytes on a socket, a server up, a file
/// loaded), not the game's time, whose waits are bounded in frames (`Stage::runUntil`, `Journey::waitUntil`). So the
/// bound is only a guard against a true hang, far above any honest wait on a loaded machine or under a sanitizer, and
/// it says so when it gives up. The client's receive thread ends the wait as soon as it tells of a frame; the threads
/// of the rest (a web server's, a loader's) tell nothing, so the condition is also looked at every millisecond.
template <typename Condition>
[[nodiscard]] bool eventually(Condition condition) {
  constexpr auto kHang = std::chrono::minutes(2);
  if (awaitProgress(condition, std::chrono::steady_clock::now() + kHang, std::chrono::milliseconds(1))) return true;
  std::fprintf(stderr,
               "Waited two minutes of the wall clock for another thread, which no honest wait takes: "
               "taken for a hang\n");
  return false;
}

}  // namespace test
