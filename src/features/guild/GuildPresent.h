#pragma once

#include "features/guild/Guild.h"
#include "uilogic/UILayer.h"

/// The donation panel, on the hall, the shop or the skill screen: a personal donation in gold or in the paid
/// currency (the first one stands apart), and a donation of the paid currency to the guild.
class GuildPresent : public UILayer {
 public:
  /// The panel of the first of the hall, the shop and the skill screen that has one open.
  static GuildPresent* openPanel();

  GuildPresent();
  void onEnter() override;

  int host() const { return mPresentStata; }
  void setHost(int host) { mPresentStata = host; }
  void ackPresent(int kind);
  void showRmbTimes();
  void refreshPresentGoldAndRmb();
  static void reqPresent(int kind);

 private:
  void showPersonalGroup();
  void showPrices(int row);
  void refreshHostRecords();
  bool vipAllowsDiamonds();
  void onMenuItemPresentGoldClick();
  void onMenuItemPresentDiamondClick();
  void onMenuItemPresentBatClick();
  void onMenuItemFirstPresentClick();
  void onMenuItemCloseClick();

  int mPresentStata = 0;
};
