#pragma once

#include "uilogic/UILayer.h"

/// What sharing the game earns: the first share's award in gold or diamonds, and one cell of the daily or weekly
/// award, its first currency or else its first item, whose tip a touch opens and closes. The two buttons of the
/// messenger only put the tip away: this build has no messenger to share to.
class ShareUI : public UILayer {
 public:
  ShareUI();

  void onEnter() override;
  bool onTouchBegan(const engine::Touch& touch) override;

 private:
  void showShareAward();
  void addCountLabel(engine::Node& cell, const std::string& text);
  void onDescAwardTouchUpInsideClicked(engine::Node* sender);
  void setDescTipShow(engine::Point position, int itemId);
  void removeTip();

  engine::Node* mTip = nullptr;  // in the award holder while shown
};
