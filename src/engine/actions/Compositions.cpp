// The actions that are made of other actions.

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/scene/Scheduler.h"

namespace engine::act {
namespace {

using Parts = std::vector<Handle<TimedAction>>;

// An empty result is allowed: the actions built from it have no length and do nothing.
Parts withoutNulls(const std::vector<TimedAction*>& actions) {
  Parts parts;
  std::copy_if(actions.begin(), actions.end(), std::back_inserter(parts), [](auto* action) { return action; });
  return parts;
}

/// Runs its steps in turn, a number of rounds.
class Sequence final : public TimedAction {
 public:
  // Rounds are counted in steps: 3 steps for 2 rounds make 6. The count reads mSteps, which is
  // declared first and so already filled, because `steps` has been moved from.
  Sequence(float seconds, Parts steps, std::size_t rounds)
      : TimedAction(seconds), mSteps(std::move(steps)), mStepCount(mSteps.size() * rounds) {}

  void update(float progress) override {
    const float time = progress * getDuration();
    // A step may restart this very sequence; then the new run is left for the next frame.
    for (const int run = mRun; run == mRun && mIndex < mStepCount;) {
      TimedAction& step = *mSteps[mIndex % mSteps.size()];
      const float length = step.getDuration();
      const bool startsRound = mIndex % mSteps.size() == 0;
      // Once stopped, the sequence still runs the steps without length that follow in the same
      // round, and leaves at the first step that takes time or opens a round.
      if (isStopped() && (length > 0 || startsRound)) return;
      if (!std::exchange(mStepStarted, true)) step.start(target(), this);

      // With steps of 1 s and 2 s, progress 0.5 is 1.5 s: the first step finishes and the second
      // gets (1.5 - 1) / 2 = 0.25. Progress 1 skips this exit, so rounding cannot leave the last
      // step unfinished.
      if (progress < 1 && length > 0 && time + kTimeSlack < mStepStart + length) {
        return step.update((time - mStepStart) / length);
      }
      // The state moves on before the step's last update, since that may restart the sequence, and
      // changes made afterwards would spoil what onStart() has reset.
      ++mIndex;
      mStepStart += length;
      mStepStarted = false;
      step.update(1);
    }
  }

 private:
  void onStart() override {
    ++mRun;
    mIndex = 0;
    mStepStart = 0;
    mStepStarted = false;
  }

  Parts mSteps;
  std::size_t mStepCount;
  std::size_t mIndex = 0;
  float mStepStart = 0;
  bool mStepStarted = false;
  int mRun = 0;
};

class Spawn final : public TimedAction {
 public:
  Spawn(float seconds, Parts parts) : TimedAction(seconds), mParts(std::move(parts)) {}

  void update(float progress) override {
    const float time = progress * getDuration();
    for (std::size_t i = 0; i < mParts.size(); ++i) {
      TimedAction& part = *mParts[i];
      const float length = part.getDuration();
      if (mFinished[i] || (isStopped() && length > 0)) continue;
      if (length > 0 && length == getDuration()) {
        part.update(progress);  // overshoot and all
      } else {
        // In a spawn of 2 s, a part of 1 s gets 0.5 at progress 0.25 and a single 1 once the time
        // reaches its length; the flag then keeps it from further updates.
        mFinished[i] = length == 0 || time + kTimeSlack >= length;
        part.update(mFinished[i] ? 1 : time / length);
      }
    }
  }

 private:
  void onStart() override {
    mFinished.assign(mParts.size(), false);
    for (TimedAction* part : mParts) part->start(target(), this);
  }

  Parts mParts;
  std::vector<bool> mFinished;
};

class Eased final : public TimedAction {
 public:
  Eased(TimedAction& inner, Easing easing)
      : TimedAction(inner.getDuration()), mInner(&inner), mEasing(std::move(easing)) {}

  // The end is passed on as exactly 1, whatever the curve's rounding. A progress below 0 is raised
  // to 0, where a power curve with a fractional rate still has a value.
  void update(float progress) override { mInner->update(progress >= 1 ? 1 : mEasing(std::max(progress, 0.f))); }

 private:
  void onStart() override { mInner->start(target(), this); }

  Handle<TimedAction> mInner;
  Easing mEasing;
};

class Forever final : public Action {
 public:
  explicit Forever(TimedAction& inner) : mInner(&inner) {}

  bool isDone() const override { return false; }

  void step(float seconds) override {
    if (mInner->isDone()) onStart();
    mInner->step(seconds);
    const float length = mInner->getDuration();
    // A round without length has no remainder to compute, so its restart waits for the next
    // step(): it runs once a frame.
    if (!mInner->isDone() || isStopped() || length == 0) return;

    // The next round gets what is left of this frame, so that the loop keeps its pace.
    const float rest = std::fmod(std::max(0.f, mInner->getElapsed() - length), length);
    // With a length of 1 s and 2.3 s elapsed, `rest` is 0.3: rounds that a long frame covers whole
    // are skipped.
    onStart();
    mInner->step(rest);
  }

 private:
  void onStart() override { mInner->start(target(), this); }

  Handle<TimedAction> mInner;
};

TimedAction* inTurn(Parts steps, int rounds) {
  float seconds = 0;
  for (const TimedAction* step : steps) seconds += step->getDuration();
  return make<Sequence>(seconds * static_cast<float>(rounds), std::move(steps), static_cast<std::size_t>(rounds));
}

}  // namespace

TimedAction* sequence(const std::vector<TimedAction*>& steps) { return inTurn(withoutNulls(steps), 1); }

// A negative count becomes 0, as its cast to an unsigned type would be huge.
TimedAction* repeat(TimedAction* action, int times) { return inTurn(withoutNulls({action}), std::max(times, 0)); }

TimedAction* spawn(const std::vector<TimedAction*>& parts) {
  Parts held = withoutNulls(parts);
  float seconds = 0;
  for (const TimedAction* part : held) seconds = std::max(seconds, part->getDuration());
  return make<Spawn>(seconds, std::move(held));
}

Action* forever(TimedAction* action) { return action ? make<Forever>(*action) : nullptr; }

TimedAction* eased(TimedAction* action, Easing easing) {
  return action ? make<Eased>(*action, std::move(easing)) : nullptr;
}

}  // namespace engine::act
