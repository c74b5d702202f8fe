#pragma once

#include "uilogic/UILayer.h"

/// The wait to revive after a death in a boss scene: it counts the seconds down and goes at zero. The revive itself
/// is the role's, scheduled for the same time.
class WorldBossRestoreUI : public UILayer {
 public:
  WorldBossRestoreUI();
  void onEnter() override;

  int mReviveCountdown = 0;  // seconds
  int mReviveExtra = 0;      // shown once

 private:
  void refreshTimer();
  void standBesideTheRanking();
};
