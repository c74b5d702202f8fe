#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Timers.h"

namespace engine {

class Action;
class Node;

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

/// Moves everything on once a frame, in this order: the actions, in the order in which they were started; the timers,
/// likewise; and last the nodes of the grouped updates (the armatures), group by group in the order in which the groups
/// were first named, and within a group in the order in which they joined. A group's nodes share read-only data (a
/// skeleton's key frames), which thus stays in the cache from one of them to the next. Whatever a callback or an update
/// starts or joins waits for the next tick; whatever it ends or removes, itself too, is not run again.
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

  /// Calls `node.update()` each tick after the timers while the node is not paused, beside the other nodes of `group`;
  /// the node is kept alive while it runs. A node that has joined already stays where it is. The node leaves before
  /// it is destroyed.
  void addUpdate(Node& node, std::string_view group);
  void removeUpdate(const Node& node);

  /// Ends every timer and action, and the grouped updates. Not from an action's step, which may outlive no list.
  void clear();

 private:
  void dropStopped();
  void stepActions(std::size_t count, float seconds);
  void stepTimers(std::size_t count, float seconds);
  void stepGroups(float seconds);
  void join(Node& node, std::string_view group);

  struct UpdateGroup {
    std::string name;
    std::vector<Node*> nodes;  // null where one left during a tick
  };
  struct Joining {
    Node* node;
    std::string group;
  };

  std::vector<Handle<Action>> mActions;
  std::vector<std::shared_ptr<Timer>> mTimers;
  std::vector<UpdateGroup> mGroups;
  std::vector<Joining> mJoining;  // during a tick, for the next
  bool mTicking = false;
  float mTimeScale = 1;
  std::uint64_t mStops = 0;   // actions stopped by their nodes, ever
  std::uint64_t mClears = 0;  // times cleared, ever
};

}  // namespace engine
