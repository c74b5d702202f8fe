#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/actions/Action.h"

namespace engine {

void Scheduler::tick(float seconds) {
  // Callbacks append to both lists; what they add waits for the next tick.
  const std::size_t actions = mActions.size();
  const std::size_t timers = mTimers.size();
  stepActions(actions, seconds * mTimeScale);
  stepTimers(timers, seconds * mTimeScale);
}

void Scheduler::add(std::shared_ptr<Timer> timer) { mTimers.push_back(std::move(timer)); }

void Scheduler::add(Action& action) {
  if (!std::exchange(action.mScheduled, true)) mActions.emplace_back(&action);
}

void Scheduler::clear() {
  for (const Handle<Action>& action : std::exchange(mActions, {})) {
    action->mScheduled = false;
    if (Node* target = action->getTarget()) target->stopAction(action);
  }
  for (const auto& timer : std::exchange(mTimers, {})) {
    timer->ended = true;
    timer->callback = {};
  }
  mTimeScale = 1;
}

void Scheduler::stepActions(std::size_t count, float seconds) {
  for (std::size_t i = 0; i < count; ++i) {
    Action& action = *mActions[i];
    if (!action.mRunning) continue;
    const Handle<Node> target = action.getTarget();
    if (target->isPaused()) continue;
    action.step(seconds);
    if (action.isDone()) target->stopAction(&action);
  }
  std::erase_if(mActions, [](const Handle<Action>& action) {
    if (action->mRunning) return false;
    action->mScheduled = false;
    action->keepForFrame();  // so that no destructor runs while the list is being closed up
    return true;
  });
}

void Scheduler::stepTimers(std::size_t count, float seconds) {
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
    if (!timer.ended && !timer.callback) timer.callback = std::move(callback);
  }
  std::erase_if(mTimers, [](const auto& timer) { return timer->ended; });
}

}  // namespace engine
