/*
 * Starts actions and advances timed ones: start() sets the target and rewinds before onStart(),
 * and each step() turns the summed time into progress for update().
 */
#include "engine/actions/Action.h"

#include "engine/scene/Scheduler.h"

namespace engine {

void Action::start(Node& target, const Action* outer) {
  mTarget = &target;
  mRunningOn = &target;
  mOuter = outer;
  rewind();
  onStart();
}

void TimedAction::rewind() {
  mElapsed = 0;
  mDone = false;
}

void TimedAction::step(float seconds) {
  mElapsed += seconds;
  mDone = mElapsed + kTimeSlack >= mDuration;
  update(mDone ? 1 : mElapsed / mDuration);
}

}  // namespace engine
