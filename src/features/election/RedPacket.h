#pragma once

#include "uilogic/UILayer.h"

// The town HUD's red packet: an icon that shows while a vote-count award of the election waits for the player, and the
// panel that offers the oldest of them. Main thread only.

/// Pulses the HUD's icon between 0.78 and 0.6 of its picture, or stops it at 0.6. Nothing outside a town.
void setRedPacketIsBlink(bool blink);

/// The icon's press: the panel on the oldest award offered.
void openRedPacket();

/// Whose votes handed the award out, and the votes that it is for; Open asks the server for it.
class RedPacketAwardUI : public UILayer {
 public:
  /// Opens the panel at the window's centre, on the oldest award offered; nothing when none is.
  static void showRedPacketAward();
  /// Closes it, if it is open.
  static void hideRedPacketAward();

  RedPacketAwardUI();
  void onEnter() override;

 private:
  void onMenuItemGetRedPacketAwardClicked();
  void onMenuItemRedPacketCloseClicked();
};
