#pragma once

#include "uilogic/UILayer.h"

/// The switches for music, sounds and other players, and the ways out of the game.
class SystemSettingUI : public UILayer {
 public:
  SystemSettingUI();
  void onEnter() override;

 private:
  void InitControl();
  void setEfunCenterImageState();
  void showMarks();

  void onMenuItemCloseClicked();
  void onMenuItemMusicClicked();
  void onMenuItemVolumeClicked();
  void onMenuItemHideRoleClicked();
  void onMenuItemSwitchRolesClicked();
  void onMenuItemLogBackInClicked();
};
