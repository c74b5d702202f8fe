#pragma once

#include "core/object/Monster.h"

/// The boss that a whole server fights. Only the server can end it.
class WorldBoss : public Monster {
 public:
  using Monster::Monster;

  void damage(int amount, LivingObject* attacker, bool raiseEvents) override;
  void death(LivingObject* killer) override;
  /// The server said that the boss has fallen: it stays at 1, as ever, but its bar reads none from now on.
  void fall();

 private:
  void showHp() const;

  bool mFallen = false;
};

/// A monster of the time-limited copy, whose death is reported and wins time.
class LimitTimerMonster : public Monster {
 public:
  using Monster::Monster;

  void damage(int amount, LivingObject* attacker, bool raiseEvents) override;
  void death(LivingObject* killer) override;
  void animationHandler(BoneAniEventType type, const std::string& movement, const std::string& frameEvent,
                        bool loop) override;
};

/// A monster of the mystical copy, which runs off when its time is up.
class TimeMonster : public Monster {
 public:
  using Monster::Monster;

  void death(LivingObject* killer) override;
  virtual void escape();

  ZORQ_PROPERTY(int, AliveTimer)  // seconds
};
