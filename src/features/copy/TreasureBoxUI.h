#pragma once

#include "uilogic/UILayer.h"

/// Four boxes at the end of a copy, of which the player may open one. No copy ends with it at present.
class TreasureBoxUI : public UILayer {
 public:
  TreasureBoxUI();
  void onEnter() override;

  /// Opens a box, counted from 0, and shows what it held.
  void setAward(int box, int amount);

  /// Both are set before it enters the scene.
  int mChoiceSeconds = 0;
  int mStaySeconds = 0;

 private:
  void RefreshData();
  void sendMessage(int mode, int box);

  int mElapsed = 0;
  bool mHasChosen = false;
};
