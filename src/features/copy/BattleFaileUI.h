#pragma once

#include <string>

#include "uilogic/UILayer.h"

/// The defeat screen. It also tells of a death in the treasure fight, and of the outcome of a duel.
class BattleFaileUI : public UILayer {
 public:
  BattleFaileUI();
  void onEnter() override;

  /// An empty text keeps the usual one.
  void setValue(const std::string& text, int count);
  void setPetEliteCopyFailTips();
  void setValueForSynPvp(bool won);
  void setTreasureFightDetail(const std::string& killer);

 private:
  void setcomeAgainImageIsShow(bool show);
  void onMenuItemsGoLifeClicked();
  void onMenuItemGoCityClicked();
  void onMenuItemComeAgainClicked();
};
