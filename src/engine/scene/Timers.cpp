/*
 * Keeps one owner's timers by key and hands each new one to the director's scheduler, which counts
 * its time and calls it. Both sides share the timer object, so cancelling only marks it here, and
 * the scheduler drops it from its own list when it next steps its timers.
 */
#include "engine/scene/Timers.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

void cancel(Timer& timer) {
  timer.ended = true;
  timer.callback = {};
}

}  // namespace

Timers::~Timers() { unscheduleAll(); }

void Timers::schedule(const TimerKey& key, float interval, TimerCallback callback) {
  // A repeating timer is changed in place: one that has waited 0.4 s and now gets an interval of
  // 0.5 s is due after 0.1 s. A one-shot of the same key is replaced instead.
  if (Timer* timer = find(key); timer && timer->repeats) {
    timer->interval = interval;
    timer->callback = std::move(callback);
  } else {
    add(key, interval, true, std::move(callback));
  }
}

void Timers::scheduleOnce(const TimerKey& key, float delay, TimerCallback callback) {
  add(key, delay, false, std::move(callback));
}

void Timers::unschedule(const TimerKey& key) {
  if (Timer* timer = find(key)) cancel(*timer);
}

void Timers::unscheduleAll() {
  // The member list is emptied first, so a callback's destructor that comes back here cannot
  // disturb the walk.
  for (const auto& timer : std::exchange(mTimers, {})) cancel(*timer);
}

void Timers::setPaused(bool paused) {
  mPaused = paused;
  for (const auto& timer : mTimers) timer->paused = paused;
}

Timer* Timers::find(const TimerKey& key) const {
  for (const auto& timer : mTimers) {
    if (!timer->ended && timer->key == key) return timer.get();
  }
  return nullptr;
}

void Timers::add(const TimerKey& key, float interval, bool repeats, TimerCallback callback) {
  unschedule(key);
  // One-shots that have run stay listed until this sweep, which is why find() skips ended timers.
  std::erase_if(mTimers, [](const auto& timer) { return timer->ended; });
  mTimers.push_back(std::make_shared<Timer>(Timer{
      .callback = std::move(callback),
      .owner = mOwner,
      .interval = interval,
      .repeats = repeats,
      .paused = mPaused,
      .key = key,
  }));
  Director::get().getScheduler().add(mTimers.back());
}

}  // namespace engine
