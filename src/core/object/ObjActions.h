#pragma once

// The actions that carry out a creature's state. They run on a LivingObject, which starts them in doRunAction().

#include <string>

#include "engine/actions/Action.h"

class LivingObject;

/// The tag of the action that carries out a creature's present state.
inline constexpr int kStateActionTag = 1;

/// Starts an animation, which plays on after the action has ended. Runs on any Graph.
class Animate : public engine::Action {
 public:
  static Animate* create(const std::string& animation);
  explicit Animate(std::string animation) : mAnimationName(std::move(animation)) {}

  void step(float /*seconds*/) override {}
  bool isDone() const override { return true; }

 protected:
  void onStart() override;

 private:
  std::string mAnimationName;
};

class Stand : public Animate {
 public:
  static Stand* create(const std::string& animation);
  using Animate::Animate;
};

/// An action that moves its creature at its action move speed, and waits while that is controlled or constrained.
class MoveAction : public Animate {
 public:
  MoveAction(engine::Point destination, std::string animation)
      : Animate(std::move(animation)), mDestination(destination) {}

  bool isDone() const override { return mDone; }

 protected:
  /// Null while it cannot move.
  LivingObject* movableTarget(const char* actionName) const;
  /// Ends short of the destination when the next step would reach it.
  void displace(const char* actionName, float seconds);

  engine::Point mDestination;
  bool mDone = false;
};

/// Walks to the point, and stands there.
class WalkTo : public MoveAction {
 public:
  static WalkTo* create(engine::Point destination, const std::string& animation);
  using MoveAction::MoveAction;

  void setDestination(engine::Point destination) { mDestination = destination; }
  void step(float seconds) override;

 private:
  void arrive(LivingObject& walker);
  void setRetinueWalk(LivingObject& retinue, const LivingObject& owner);
};

/// The lunge of an attack, and the fall of the dead.
class Attack : public MoveAction {
 public:
  static Attack* create(engine::Point destination, const std::string& animation);
  using MoveAction::MoveAction;

  void step(float seconds) override { displace("Attack", seconds); }
  /// Stops the lunge where the creature stands.
  void end() { mDone = true; }
};

/// The knock-back of a hit.
class BeAttack : public MoveAction {
 public:
  /// A victim that stands nearer to its attacker is first pushed out to this distance. Where the area's end holds the
  /// victim short of it, the attacker is set back to it instead: a crowd that presses someone against the end of a
  /// hall stands before him, not on his spot.
  static constexpr float sMinDistanceWithAttacker = 100;

  static BeAttack* create(engine::Point destination, const std::string& animation);
  using MoveAction::MoveAction;

  void step(float seconds) override { displace("BeAttack", seconds); }

 protected:
  void onStart() override;

 private:
  static void standOffFromTheEnd(LivingObject& attacker, const LivingObject& victim);
};
