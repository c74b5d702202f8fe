#pragma once

#include "uilogic/UILayer.h"

/// The panel of a wake-boss fight's end: the damage ranking after a kill, or the failure view when the boss got
/// away, with the button back to town. Main thread only.
class WakeBossRankUI : public UILayer {
 public:
  WakeBossRankUI();

  void onEnter() override;
  void onExit() override;
  void initPlayDatas();
  void showWakeBossFailedUI();
};
