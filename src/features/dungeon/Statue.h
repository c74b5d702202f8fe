#pragma once

#include <string>

#include "core/object/LivingObject.h"

/// The statue of the statue defence. It stands on the player's side, monsters go for it, and it never moves. Its pose
/// shows how hurt it is; its one-second timer drives the copy's clock. Main thread only.
class Statue : public LivingObject {
 public:
  static constexpr const char* kWhole = "stand1";
  static constexpr const char* kCracked = "stand2";    ///< below two thirds of its hit points
  static constexpr const char* kCrumbling = "stand3";  ///< below one third

  Statue(ObjType type, int resId);

  void startDefendStatueTimer();
  void stopDefendStatueTimer();
  void defendStatueTimer();

  /// Shows its hit points on the battle HUD's partner bar and turns to the pose of its wounds.
  void damage(int amount, LivingObject* attacker, bool raiseEvents) override;
  /// The copy is lost.
  void death(LivingObject* killer) override;
  void hittedLight(LivingObject* attacker) override;

  const std::string& standPose() const { return mStandPose; }

 private:
  void switchPose(const char* pose);

  std::string mStandPose;
};
