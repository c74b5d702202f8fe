#pragma once

#include <cstdint>
#include <string>

#include "uilogic/DialogCallback.h"
#include "uilogic/UILayer.h"

/// What the two dialogs that confirm a purchase share. Neither closes itself: the callbacks do that.
class BuyDialog : public UILayer {
 public:
  /// Null leaves the place empty.
  void setProductLogo(Node* icon);
  void setShoppingImageDialog(DialogCallback buy);
  void setCancelIamgeDialog(DialogCallback cancel);

  /// Return buys, Escape cancels.
  bool onDialogKey(engine::EditKey key) override;

 protected:
  BuyDialog();

  /// Adds the price after its caption, with its lower edge at `y`.
  engine::Label& addPriceLabel(const std::string& text, float y);

  Node* mDialog = nullptr;
  engine::Sprite* mProductBg = nullptr;
  engine::Label* mName = nullptr;
  engine::Label* mDescription = nullptr;
  engine::Label* mPriceCaption = nullptr;
  engine::MenuItem* mBuyButton = nullptr;
  engine::MenuItem* mCancelButton = nullptr;
};

/// Buys one product.
class ShoppingCommonDialogUI : public BuyDialog {
 public:
  void setProdectName(const std::string& name) { mName->setString(name); }
  void setProdectColor(engine::Color color) { mName->setColor(color); }
  void setProdectDic(const std::string& text) { mDescription->setString(text); }
  void setProdectPrice(const std::string& text);
  /// Follows setProdectPrice. Null is ignored.
  void setProdectPriceLogo(Node* icon);

 private:
  engine::Label* mPriceLabel = nullptr;
};

enum class enStoreGoodsType { Plain = 0, Described = 4 };

/// Buys a quantity of a product; the buy callback reads it with getBuyTimes().
class BulkPurchaseDialogUI : public BuyDialog {
 public:
  static constexpr int kNoLimit = -1;

  BulkPurchaseDialogUI();
  void onEnter() override;

  void setProdectInfor(const std::string& name, engine::Color color);
  void setProdectDesc(const std::string& text) { mDescription->setString(text); }
  void setProdectPriceDesc(const std::string& text);

  void setPrice(int price) { mPrice = price; }
  int getPrice() const { return mPrice; }
  /// How much of the currency the player has.
  void setRemainingCount(int count) { mRemainingCount = count; }
  int getRemainingCount() const { return mRemainingCount; }
  void setBuyTimes(int times) { mBuyTimes = times; }
  int getBuyTimes() const { return mBuyTimes; }
  void setMaxBuyCount(int count) { mMaxBuyCount = count; }
  int getMaxBuyCount() const { return mMaxBuyCount; }

  bool isEnoughToBuyItems(int count) const;

  void setBulkNum(int count);
  void setAllPrice(int count);
  /// Shows the quantity and its total.
  void setNeedTotalMoney(int count);
  void setShoppingImageState(bool enabled) { mBuyButton->setEnabled(enabled); }
  void setTotalMoneyLableState(bool affordable);

  enStoreGoodsType mType = enStoreGoodsType::Plain;
  std::string mPriceLogoName;
  bool mCanBuy = true;
  /// What a tap on the grey Buy says where the player has too little to pay, in the store's words; empty for the
  /// plain reason.
  std::string mTooLittleTip;
  /// What described goods show while a finger rests on their name.
  std::string mDescTitle;
  std::string mDescText;

 private:
  /// The one-more or the one-less button.
  struct Stepper {
    int direction;
    const char* timer;
    int repeats = 0;
    bool held = false;  // so the release makes no step of its own
  };

  /// What a tap on the grey Buy shows: why the player cannot buy the goods.
  void setRefusalTip(const std::string& tip);
  void setProductSingleItemIcon(const std::string& name);
  void setProductRemainingItemIcon(const std::string& name);
  void setProductAllItemsIcon(const std::string& name);
  void placeTotalIcon();
  void createButton();
  void addStepper(Stepper& stepper, int tag);
  void repeatStep(Stepper& stepper);
  bool chooseIfAllowed(int count);
  void onMenuItemBuyMaxItemsClicked();
  void onMenuItemBuyMinItemsClicked();

  int mPrice = 0;
  int mRemainingCount = 0;
  int mBuyTimes = 1;
  int mMaxBuyCount = 0;
  Stepper mAdd{1, "add"};
  Stepper mReduce{-1, "reduce"};
  engine::Label* mUnitPriceLabel = nullptr;
  engine::Label* mQuantity = nullptr;
  engine::Label* mTotal = nullptr;
  engine::Sprite* mTotalIcon = nullptr;
};
