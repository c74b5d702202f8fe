#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// Runs lists of tasks on the calling thread and one helper, each taking the next task that neither has begun. The
/// caller waits for none of the helper's tasks, so a helper that the machine keeps from running costs no more than
/// handing it the list: whoever needs a task's result must cope with a task that has not finished (a texture makes its
/// pixels itself then). One thread uses it.
///
/// The helper's thread is made at the first list of more than one task and lives until this is destroyed, which waits
/// for the task that it may be running. Where no thread can be made, the caller runs every task itself, and the next
/// list tries again.
class HelperThread {
 public:
  /// Starts a thread that runs `body`; throws std::system_error when it cannot, as std::thread does.
  using Start = std::function<std::thread(std::function<void()> body)>;

  explicit HelperThread(Start start = [](const std::function<void()>& body) { return std::thread(body); });
  ~HelperThread();

  HelperThread(const HelperThread&) = delete;
  HelperThread& operator=(const HelperThread&) = delete;

  /// Returns once every task has been begun, and all that the caller took have ended.
  void run(std::vector<std::function<void()>> tasks);

 private:
  struct List;

  /// True once the helper is there to be handed lists.
  bool startHelper();
  void serve();

  Start mStart;
  std::thread mThread;
  std::mutex mMutex;
  std::condition_variable mWake;
  std::shared_ptr<List> mHanded;  ///< the list that the helper has not taken yet
  bool mStopping = false;
};

}  // namespace engine
