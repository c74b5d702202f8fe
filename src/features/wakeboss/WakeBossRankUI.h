#pragma once

#include "hooks/Events.h"
#include "uilogic/UILayer.h"

/// Whether the fight's result is open.
bool isWakeBossRankUIOpen();
/// Closes the fight's result, if it is open.
void closeWakeBossRankUI();

/// The panel of a wake-boss fight's end: the damage ranking after a kill, or the failure view when the boss got
/// away, with the button back to town. Main thread only.
class WakeBossRankUI : public UILayer {
 public:
  WakeBossRankUI();

  void onEnter() override;
  void onExit() override;
  void initPlayDatas();
  void showWakeBossFailedUI();
  events::Listening mHeard;
};
