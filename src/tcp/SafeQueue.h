#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

/// A first-in first-out queue that any thread may use. The lock is held for one operation only.
template <typename Element>
class SafeQueue {
 public:
  void push(Element element) {
    const std::lock_guard lock(mMutex);
    mElements.push_back(std::move(element));
    mChanged.notify_one();
  }

  /// Moves the oldest element to `out`; false when there is none.
  bool pop(Element& out) {
    const std::lock_guard lock(mMutex);
    return takeOldest(out);
  }

  /// Waits until fewer than `most` elements wait, or `keepWaiting` is clear; whoever clears it then calls wake().
  void waitForRoom(std::size_t most, const std::atomic<bool>& keepWaiting) {
    std::unique_lock lock(mMutex);
    mRoom.wait(lock, [&] { return !keepWaiting || mElements.size() < most; });
  }

  /// Like pop, but waits for an element. False once `keepWaiting` is clear; whoever clears it then calls wake().
  bool waitPop(Element& out, const std::atomic<bool>& keepWaiting) {
    std::unique_lock lock(mMutex);
    mChanged.wait(lock, [&] { return !keepWaiting || !mElements.empty(); });
    return keepWaiting && takeOldest(out);
  }

  void wake() {
    const std::lock_guard lock(mMutex);
    mChanged.notify_all();
    mRoom.notify_all();
  }

  void clear() {
    const std::lock_guard lock(mMutex);
    mElements.clear();
    mRoom.notify_all();
  }

  size_t size() const {
    const std::lock_guard lock(mMutex);
    return mElements.size();
  }

  bool empty() const { return size() == 0; }

  /// Removes the oldest element that satisfies `test`, which runs under the lock; false when none does.
  template <typename Test>
  bool eraseOldest(const Test& test) {
    const std::lock_guard lock(mMutex);
    const auto found = std::find_if(mElements.begin(), mElements.end(), test);
    if (found == mElements.end()) return false;
    mElements.erase(found);
    mRoom.notify_all();
    return true;
  }

  /// Whether an element that waits satisfies `test`, which runs under the lock.
  template <typename Test>
  bool contains(const Test& test) const {
    const std::lock_guard lock(mMutex);
    return std::any_of(mElements.begin(), mElements.end(), test);
  }

 private:
  bool takeOldest(Element& out) {
    if (mElements.empty()) return false;
    out = std::move(mElements.front());
    mElements.pop_front();
    mRoom.notify_all();
    return true;
  }

  mutable std::mutex mMutex;
  std::condition_variable mChanged;  // an element came, or a waiter is to stop
  std::condition_variable mRoom;     // an element went, or a waiter is to stop
  std::deque<Element> mElements;
};
