/*
 * Runs tasks at once on the main thread and queues those of other threads until runQueued().
 */
#include "engine/base/MainThread.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {
namespace {

std::atomic<std::thread::id> mainThread;
std::mutex queueMutex;
std::vector<std::function<void()>> queue;

}  // namespace

void MainThread::run(std::function<void()> task) {
  const std::thread::id main = mainThread;
  if (main == std::thread::id() || main == std::this_thread::get_id()) return task();
  const std::lock_guard lock(queueMutex);
  queue.push_back(std::move(task));
}

void MainThread::runQueued() {
  mainThread = std::this_thread::get_id();
  std::unique_lock lock(queueMutex);
  // Takes the whole queue and unlocks before running it, so other threads can queue meanwhile;
  // their tasks wait for the next call.
  const auto tasks = std::exchange(queue, {});
  lock.unlock();
  for (const auto& task : tasks) task();
}

}  // namespace engine
