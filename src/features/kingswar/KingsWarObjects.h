#pragma once

#include <string>

#include "core/object/Monster.h"
#include "graph/Graph.h"

/// A mortar army of a kings' war level: it runs in a straight line to the right and, on reaching its target, blows up
/// itself and the target. Made from the map's "mortarArmy" objects. Main thread only.
class MortarArmyObj : public Monster {
 public:
  MortarArmyObj(ObjType type, int resId);

  void updateState(float seconds) override;
  void MonsterAIStart() override;
  /// Stands still, and runs no more.
  virtual void MonsterAIStop();

  void setTarget(LivingObject* target) { mTarget = target; }

 private:
  engine::Weak<LivingObject> mTarget;  // the main character; not owned
  bool mWalkingStarted = false;
};

/// The obstruction of a siege: a monster without AI whose pose shows its wounds, and whose fall wins the level. Made
/// from the map's "obstructions" objects. Main thread only.
class ObstructionsObj : public Monster {
 public:
  static constexpr const char* kWhole = "stand1";
  static constexpr const char* kCracked = "stand2";    ///< below two thirds of its hit points
  static constexpr const char* kCrumbling = "stand3";  ///< below one third
  static constexpr int kEffectTag = 987654;

  ObstructionsObj(ObjType type, int resId);

  void death(LivingObject* killer) override;
  void damage(int amount, LivingObject* attacker, bool raiseEvents) override;
  void hittedLight(LivingObject* attacker) override;
  bool fallsOnTheSpot() const override;

  /// Shows this stand from now on.
  void stronglyRunAnimation(const std::string& name);
  const std::string& standName() const { return mStandName; }

 private:
  std::string mStandName;
};

/// The spark of a blow on an obstruction, which takes itself away when it has played.
class ObstructionsEffect : public Graph {
 public:
  ObstructionsEffect(int resId, ObjType type, int arg) : Graph(resId, type, arg) {}
  static ObstructionsEffect* create(int resId, ObjType type, int arg);

  void animationHandler(BoneAniEventType type, const std::string& movement, const std::string& frameEvent,
                        bool loop) override;
};
