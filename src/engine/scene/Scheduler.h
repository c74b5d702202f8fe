#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Timers.h"

namespace engine {

class Action;

/// Sums of frame lengths fall a little short of round times; a wait this close to its end is over.
inline constexpr float kTimeSlack = 1e-4f;

/// One timer, shared by the Timers that made it and the scheduler that runs it. What each tick reads lies in its first
/// cache line, of its own, the callback too; the key, which only a search reads, comes after it.
struct alignas(64) Timer {
  TimerCallback callback;  // empty while it runs, so that a running callback survives its replacement
  Ref* owner = nullptr;
  float interval = 0;
  float waited = 0;     // towards the next call
  float sinceCall = 0;  // what the callback is told
  bool repeats = false;
  bool paused = false;
  bool ended = false;
  TimerKey key;
};

/// Moves all actions and then all timers on, once a frame, each in the order in which they were started.
/// Game code reaches it through Node and Timers, and comes here only for the time scale.
class Scheduler {
 public:
  /// Below 1 is slow motion.
  void setTimeScale(float scale) { mTimeScale = scale; }
  float getTimeScale() const { return mTimeScale; }

  void tick(float seconds);
  /// Told by a node that stops a running action.
  void noteStop() { ++mStops; }

  void add(std::shared_ptr<Timer> timer);
  void add(Action& action);

  /// Ends every timer and action.
  void clear();

 private:
  void dropStopped();
  void stepActions(std::size_t count, float seconds);
  void stepTimers(std::size_t count, float seconds);

  std::vector<Handle<Action>> mActions;
  std::vector<std::shared_ptr<Timer>> mTimers;
  float mTimeScale = 1;
  std::uint64_t mStops = 0;  // actions stopped by their nodes, ever
};

}  // namespace engine
