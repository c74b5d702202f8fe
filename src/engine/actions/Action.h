#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {

/// Something that a node does over time. Derive from this for an action without a set length, and from TimedAction for
/// one that has a length and can be part of a sequence. An action that has ended can be run again.
///
/// An action starts on a cache line of its own, so that what a step reads of it, its state and a short action's own
/// fields, spans two lines and no more.
class alignas(64) Action : public Ref {
 public:
  /// The node that it runs on, or last ran on. While the action runs, its node lives, since a node stops its actions
  /// before it dies: only a stopped action asks whether its node is still there.
  Node* getTarget() const { return isStopped() ? mTarget.get() : mRunningOn; }

  void setTag(int tag) { mTag = tag; }
  int getTag() const { return mTag; }

  /// Starts the action from its beginning. `outer` is the action that it is a part of.
  void start(Node& target, const Action* outer = nullptr);

  /// Moves on by one frame.
  virtual void step(float seconds) = 0;
  virtual bool isDone() const = 0;

 protected:
  /// Reads what the action needs of its target, each time it starts.
  virtual void onStart() {}

  Node& target() const { return *getTarget(); }
  /// Whether the node has stopped this action, or the one that it is a part of.
  bool isStopped() const { return mOuter ? mOuter->isStopped() : !mRunning; }

 private:
  friend class Node;
  friend class Scheduler;

  virtual void rewind() {}

  Weak<Node> mTarget;
  Node* mRunningOn = nullptr;  // the same node, read without asking whether it lives
  const Action* mOuter = nullptr;
  int mTag = kNoTag;
  bool mRunning = false;
  bool mScheduled = false;
};

/// An action of a set length, which may be 0.
class TimedAction : public Action {
 public:
  explicit TimedAction(float seconds) : mDuration(seconds > 0 ? seconds : 0) {}

  float getDuration() const { return mDuration; }
  float getElapsed() const { return mElapsed; }

  void step(float seconds) final;
  bool isDone() const final { return mDone; }

  /// Shows the state at `progress`, which runs from 0 to 1 and ends at exactly 1. An easing may overshoot on the way.
  virtual void update(float progress) = 0;

 private:
  void rewind() final;

  float mDuration;
  float mElapsed = 0;
  bool mDone = false;
};

}  // namespace engine
