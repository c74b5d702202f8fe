#pragma once

#include "hooks/Events.h"
#include "uilogic/UILayer.h"

/// The PvP hub: the ways into the arena, the real-time arena and the cross-server war, the arena's shop, and the
/// player's arena points. The town HUD's PvP button opens it.
class ArenaActivityUI : public UILayer {
 public:
  ArenaActivityUI();

  void onEnter() override;
  void onExit() override;

  /// The real-time arena's activity opened (`state` not 0) or closed while the hub is open.
  void setRefreshActivityData(int activityId, int state);
  void showPvpPonits();

 private:
  void InitData();
  void InitCsPvpData();
  void showPvpGuid();

  void onMenuItemArenaPKClicked();
  void onMenuItemArenaPVPClicked();
  void onMenuItemServiceWarClicked();
  void onMenuItemShopClicked();
  void onMenuItemCloseClicked();

  events::Listening mHeard;  ///< the points that PvPMgr is told, while the hub is on the stage
};
