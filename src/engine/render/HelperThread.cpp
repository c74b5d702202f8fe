#include "engine/render/HelperThread.h"

#include <atomic>
#include <system_error>
#include <utility>

namespace engine {

struct HelperThread::List {
  std::vector<std::function<void()>> tasks;
  std::atomic<std::size_t> next{0};

  /// Runs the tasks that nobody has begun, one by one, until none is left.
  void work() {
    for (std::size_t task = next++; task < tasks.size(); task = next++) tasks[task]();
  }
};

HelperThread::HelperThread(Start start) : mStart(std::move(start)) {}

HelperThread::~HelperThread() {
  if (!mThread.joinable()) return;
  {
    const std::scoped_lock lock(mMutex);
    mStopping = true;
  }
  mWake.notify_one();
  mThread.join();
}

void HelperThread::run(std::vector<std::function<void()>> tasks) {
  auto list = std::make_shared<List>();
  list->tasks = std::move(tasks);
  if (list->tasks.size() > 1 && startHelper()) {
    {
      // A list that the helper has not taken yet has been begun whole by this thread: it is replaced.
      const std::scoped_lock lock(mMutex);
      mHanded = list;
    }
    mWake.notify_one();
  }
  list->work();
}

bool HelperThread::startHelper() {
  if (mThread.joinable()) return true;
  try {
    mThread = mStart([this] { serve(); });
  } catch (const std::system_error&) {
    return false;  // the machine has no thread to spare: this thread does it all
  }
  return mThread.joinable();
}

void HelperThread::serve() {
  for (;;) {
    std::shared_ptr<List> list;
    {
      std::unique_lock lock(mMutex);
      mWake.wait(lock, [this] { return mStopping || mHanded; });
      if (mStopping) return;
      list = std::exchange(mHanded, nullptr);
    }
    list->work();
  }
}

}  // namespace engine
