#pragma once

#include "hooks/Events.h"
#include "uilogic/UILayer.h"

namespace engine {
class Control;
class MenuItem;
}  // namespace engine

struct ChargeCfgDef;

/// The top-up screen: the charge products of the client's channel (or, in the traditional-Chinese edition, of MyCard)
/// with their diamonds and prices, and the player's diamonds and gold. A touched product's price goes to the platform
/// bridge, which pays through the channel; the screen sends nothing to the game server. Main thread.
class ChargeUI : public UILayer {
 public:
  static constexpr int kStandardRows = 6;
  static constexpr int kMyCardRows = 12;
  static constexpr int kEnglishRows = 7;

  ChargeUI();

  void onEnter() override;
  void onExit() override;

  void upDateMoney();
  /// Enables or disables every buy button; the tabs stay as they are.
  void setBtnEnable(bool enable);
  static bool isShowGooglePay();

  /// What the bridge is handed for a MyCard product: the price in hundredths, rounded to the nearest.
  static float myCardAmount(float price);

 private:
  void initTxt();
  void initMyCardChargeView();
  void initEnChargeView();
  void initFantiPay();
  void initGooglePay();
  void fillRow(engine::Node& row, const ChargeCfgDef& product, int nameTag, int diamondTag, int hotTag, int priceTag);

  void onMenuItemSeleteClicked(engine::MenuItem* sender);
  void onMenuItemSeleteMyCardPayNodeClicked(engine::MenuItem* sender);
  void onMenuItemGooglePayBtnClicked();
  void onMenuItemMyCardPayBtnClicked();

  engine::MenuItem* mStandardButtons[kStandardRows] = {};
  engine::MenuItem* mMyCardButtons[kMyCardRows] = {};
  engine::MenuItem* mEnglishButtons[kEnglishRows] = {};
  engine::MenuItem* mGooglePayBtn = nullptr;
  engine::MenuItem* mMyCardPayBtn = nullptr;
  engine::Node* mEnPayment = nullptr;
  engine::Node* mTw177Pay = nullptr;
  events::Listening mHeard;
};
