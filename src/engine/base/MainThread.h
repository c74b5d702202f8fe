#pragma once

#include <functional>

namespace engine {

/// How other threads get work onto the one that runs the frames. Unlike a timer, it goes on while the director is
/// paused or its animation is stopped.
class MainThread {
 public:
  MainThread() = delete;

  /// Runs `task` now on the main thread, and on any thread before there is one; else queues it for the next frame.
  static void run(std::function<void()> task);

  /// Runs the queued tasks in order, and makes the caller the main thread. The main loop calls it.
  static void runQueued();
};

}  // namespace engine
