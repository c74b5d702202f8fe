#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <cstdint>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace engine {

void Scheduler::tick(float seconds) {
  // Callbacks append to both lists; what they add waits for the next tick.
  const std::size_t actions = mActions.size();
  const std::size_t timers = mTimers.size();
  // A node that joins the grouped updates during the tick, as an armature made by a timer does, waits likewise.
  mTicking = true;
  const std::uint64_t clears = mClears;
  stepActions(actions, seconds * mTimeScale);
  // A step that cleared the scheduler ended every timer: the new list holds only those set since, for the next tick.
  if (mClears == clears) stepTimers(timers, seconds * mTimeScale);
  stepGroups(seconds * mTimeScale);
  mTicking = false;
  for (UpdateGroup& group : mGroups) std::erase(group.nodes, nullptr);
  for (Joining& joining : std::exchange(mJoining, {})) join(*joining.node, joining.group);
}

void Scheduler::add(std::shared_ptr<Timer> timer) { mTimers.push_back(std::move(timer)); }

void Scheduler::add(Action& action) {
  if (!std::exchange(action.mScheduled, true)) mActions.emplace_back(&action);
}

void Scheduler::addUpdate(Node& node, std::string_view group) {
  for (const UpdateGroup& each : mGroups) {
    if (std::find(each.nodes.begin(), each.nodes.end(), &node) != each.nodes.end()) return;
  }
  if (!mTicking) return join(node, group);
  if (std::none_of(mJoining.begin(), mJoining.end(), [&node](const Joining& each) { return each.node == &node; })) {
    mJoining.push_back({&node, std::string(group)});
  }
}

void Scheduler::removeUpdate(const Node& node) {
  std::erase_if(mJoining, [&node](const Joining& each) { return each.node == &node; });
  for (UpdateGroup& group : mGroups) {
    const auto found = std::find(group.nodes.begin(), group.nodes.end(), &node);
    if (found == group.nodes.end()) continue;
    if (mTicking) {
      *found = nullptr;  // the tick's walk closes the gap
    } else {
      group.nodes.erase(found);
    }
    return;
  }
}

void Scheduler::join(Node& node, std::string_view group) {
  const auto found =
      std::find_if(mGroups.begin(), mGroups.end(), [group](const UpdateGroup& each) { return each.name == group; });
  if (found != mGroups.end()) {
    found->nodes.push_back(&node);
  } else {
    mGroups.push_back({std::string(group), {&node}});
  }
}

void Scheduler::clear() {
  ++mClears;
  for (const Handle<Action>& action : std::exchange(mActions, {})) {
    if (!action) continue;  // a slot that the actions' step has closed up behind it
    action->mScheduled = false;
    if (Node* target = action->getTarget()) target->stopAction(action);
  }
  for (const auto& timer : std::exchange(mTimers, {})) {
    timer->ended = true;
    timer->callback = {};
  }
  mJoining.clear();
  for (UpdateGroup& group : mGroups) {
    if (mTicking) {
      std::fill(group.nodes.begin(), group.nodes.end(), nullptr);
    } else {
      group.nodes.clear();
    }
  }
  mTimeScale = 1;
}

void Scheduler::stepActions(std::size_t count, float seconds) {
  // One pass steps the actions and closes the list up behind them, so that each is read once a frame.
  const std::uint64_t stopsBefore = mStops;
  const std::uint64_t clears = mClears;
  std::uint64_t ownStops = 0;
  std::size_t kept = 0;
  std::size_t i = 0;
  for (; i < count && i < mActions.size(); ++i) {
    Action& action = *mActions[i];
    if (action.mRunning) {
      const Handle<Node> target = action.getTarget();
      if (!target->isPaused()) {
        action.step(seconds);
        // One that cleared the scheduler let go of every action, perhaps this one too, and left a new list, which
        // holds only actions started since, for the next frame.
        if (mClears != clears) return;
        if (action.isDone()) {
          // Counted by what the node notes: a step that stopped all its node's actions, itself among them, has
          // noted that stop already, and this one notes none.
          const std::uint64_t before = mStops;
          target->stopAction(&action);
          ownStops += mStops - before;
        }
      }
    }
    if (!action.mRunning) {
      action.mScheduled = false;
      action.keepForFrame();  // so that no destructor runs while the list is being closed up
      continue;
    }
    if (kept != i) mActions[kept] = std::move(mActions[i]);
    ++kept;
  }
  // What the steps added waits behind the kept ones for the next frame.
  kept = std::min(kept, mActions.size());
  mActions.erase(mActions.begin() + static_cast<std::ptrdiff_t>(kept),
                 mActions.begin() + static_cast<std::ptrdiff_t>(std::min(i, mActions.size())));
  // A step that stopped another action, one already passed or one that it added, leaves it behind: it goes now, as
  // though the list had been closed up after all the steps, so that one started again goes to the end.
  if (mStops - stopsBefore != ownStops) dropStopped();
}

void Scheduler::dropStopped() {
  std::erase_if(mActions, [](const Handle<Action>& action) {
    if (action->mRunning) return false;
    action->mScheduled = false;
    action->keepForFrame();
    return true;
  });
}

void Scheduler::stepTimers(std::size_t count, float seconds) {
  const std::uint64_t clears = mClears;
  for (std::size_t i = 0; i < count; ++i) {
    Timer& timer = *mTimers[i];
    if (timer.ended || timer.paused) continue;
    timer.waited += seconds;
    timer.sinceCall += seconds;
    if (timer.waited + kTimeSlack < timer.interval) continue;

    // The remainder counts towards the next call, which keeps the rate true; a long stall is not made up for.
    timer.waited -= timer.interval;
    if (timer.waited >= timer.interval) timer.waited = 0;
    timer.ended = !timer.repeats;
    const Handle<Ref> owner = timer.owner;
    // The callback is taken out while it runs: one that replaces it or ends the timer leaves the running one alive.
    TimerCallback callback = std::exchange(timer.callback, {});
    callback(std::exchange(timer.sinceCall, 0));
    // One that cleared the scheduler ended every timer, this one too, and left a new list, which holds only timers
    // set since, for the next tick.
    if (mClears != clears) return;
    if (!timer.ended && !timer.callback) timer.callback = std::move(callback);
  }
  std::erase_if(mTimers, [](const auto& timer) { return timer->ended; });
}

void Scheduler::stepGroups(float seconds) {
  // By index: an update may remove any node, or clear everything, which leaves null in the lists until the tick ends.
  for (std::size_t group = 0; group < mGroups.size(); ++group) {
    for (std::size_t index = 0; index < mGroups[group].nodes.size(); ++index) {
      Node* node = mGroups[group].nodes[index];
      if (!node || node->isPaused()) continue;
      const Handle<Node> running = node;
      node->update(seconds);
    }
  }
}

}  // namespace engine
