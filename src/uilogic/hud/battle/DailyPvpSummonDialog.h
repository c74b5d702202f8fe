#pragma once

#include "uilogic/UILayer.h"

/// Asks before a summon in the daily PvP copy, with the price of the next one and the summons left today. It works
/// for the battle HUD, which keeps its check mark ("do not ask again") from one showing to the next.
class DailyPvpSummonDialog : public UILayer {
 public:
  DailyPvpSummonDialog();
  /// -1 for a figure without its row.
  void setFigures(int cost, int left) {
    mCost = cost;
    mLeft = left;
  }
  void onEnter() override;

 private:
  void showTip();

  int mCost = -1;
  int mLeft = -1;
};
