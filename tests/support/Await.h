#pragma once

#include <chrono>
#include <cstdio>
#include <thread>

namespace test {

/// Polls until another thread has made `condition` true; false when it still has not after two minutes of the wall
/// clock. What it waits for is another thread's work of a few milliseconds (bytes on a socket, a server up, a file
/// loaded), not the game's time, whose waits are bounded in frames (`Stage::runUntil`, `Journey::waitUntil`). So the
/// bound is only a guard against a true hang, far above any honest wait on a loaded machine or under a sanitizer, and
/// it says so when it gives up.
template <typename Condition>
[[nodiscard]] bool eventually(Condition condition) {
  constexpr auto kHang = std::chrono::minutes(2);
  const auto deadline = std::chrono::steady_clock::now() + kHang;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) {
      std::fprintf(stderr,
                   "Waited two minutes of the wall clock for another thread, which no honest wait takes: "
                   "taken for a hang\n");
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace test
