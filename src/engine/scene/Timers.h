#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Ref;
struct Timer;

/// Tells one owner's timers apart: a name, or the member function that the timer calls.
class TimerKey {
 public:
  TimerKey(const char* name) : mBytes(name) {}
  TimerKey(std::string name) : mBytes(std::move(name)) {}
  template <typename Method>
  requires std::is_member_function_pointer_v<Method> TimerKey(Method method)
      : mBytes(reinterpret_cast<const char*>(&method), sizeof method) {}

  bool operator==(const TimerKey&) const = default;

 private:
  std::string mBytes;
};

/// What a timer calls: any callable that takes the seconds since its last call, or nothing.
class TimerCallback {
 public:
  /// Calls nothing.
  TimerCallback() = default;
  template <typename Function>
  requires std::is_invocable_v<Function&, float> TimerCallback(Function function) : mFunction(std::move(function)) {}
  template <typename Function>
  requires(std::is_invocable_v<Function&> && !std::is_invocable_v<Function&, float>) TimerCallback(Function function)
      : mFunction([function = std::move(function)](float) mutable { function(); }) {}

  void operator()(float seconds) const { mFunction(seconds); }
  /// False for one that calls nothing.
  explicit operator bool() const { return static_cast<bool>(mFunction); }

 private:
  std::function<void(float)> mFunction;
};

/// The timers of one owner; they end with it. Every node has a set, and any other object may hold one as a member.
/// A callback may cancel or re-arm any timer, its own too, and may destroy the owner. A timer runs at most once a
/// frame, and one that is set during a tick waits for the next.
class Timers {
 public:
  Timers() = default;
  /// `owner` is kept alive while one of its callbacks runs.
  Timers(Ref& owner, bool paused) : mOwner(&owner), mPaused(paused) {}
  ~Timers();
  Timers(const Timers&) = delete;
  Timers& operator=(const Timers&) = delete;

  /// Calls back every `interval` seconds; 0 is every frame. A repeating timer of the same key takes over the new
  /// interval and callback, and keeps the time that it has waited.
  void schedule(const TimerKey& key, float interval, TimerCallback callback);
  /// Calls back once, `delay` seconds from now, in place of any timer of the same key.
  void scheduleOnce(const TimerKey& key, float delay, TimerCallback callback);
  void unschedule(const TimerKey& key);
  void unscheduleAll();
  bool isScheduled(const TimerKey& key) const { return find(key) != nullptr; }

  void setPaused(bool paused);

 private:
  Timer* find(const TimerKey& key) const;
  void add(const TimerKey& key, float interval, bool repeats, TimerCallback callback);

  std::vector<std::shared_ptr<Timer>> mTimers;
  Ref* mOwner = nullptr;
  bool mPaused = false;
};

}  // namespace engine
