/*
 * Runs the two purchase dialogs: one confirms a single product, the other lets the player choose a
 * quantity first. The UIMgr functions at the end fill a dialog through its setters, and the bulk
 * dialog's onEnter then builds what depends on those values. From there the plus and minus buttons
 * and the minimum and maximum buttons change the quantity through chooseIfAllowed, which refuses
 * what the player cannot buy and otherwise refreshes number, total and icon together. The buy
 * callback is supplied by the caller and reads the chosen quantity from the dialog.
 */
#include "uilogic/dialogs/BuyDialogs.h"

#include <algorithm>

#include "common/MultiLanguageAdapter.h"
#include "core/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"

using namespace engine;

ZORQ_SCREEN(ShoppingCommonDialogUI, .layout = "ShoppingTip.layout", .depth = 500, .whenOpen = WhenOpen::Replace);
ZORQ_SCREEN(BulkPurchaseDialogUI, .layout = "GoodsAmount.layout", .depth = 500, .whenOpen = WhenOpen::Replace);

namespace {

enum Tag {
  kRoot = 1200,
  kDescriptionPanel = 14000,
  kDescriptionTitle = 4001,
  kDescriptionText = 4002,
  kOneLess = 50000,
  kOneMore = 60000,
  kUnitPriceIcon = 100000,
};

constexpr int kTextYouHave = 66107;
constexpr int kTextTooLittle = 70637;
constexpr int kTextNotForSale = 70638;
constexpr float kPriceFontSize = 21;
constexpr float kSinglePriceY = 42;
constexpr Color kCaptionColor{254, 251, 0};
// Where the description panel is parked while it is hidden, far outside the screen.
constexpr Point kHiddenPanel{50000, 5000};

constexpr float kPressedScale = 1.2f;
constexpr float kFirstRepeatSeconds = 0.5f;
constexpr float kFastestRepeatSeconds = 0.1f;

/// Currencies come in three sizes of picture, and items are the largest. Null for an empty name.
Sprite* makeCurrencyIcon(const std::string& name) {
  // Every caller that positions the icon tests for this null first.
  if (name.empty()) return nullptr;
  auto* icon = make<Sprite>(name);
  // The scale depends on the picture's name alone: 0.6 for these two, full size for the three
  // names below, and 0.45 for any other, which is taken to be an item picture.
  if (name == "PVP_Honor.png" || name == "pvp_points.png") {
    icon->setScale(0.6f);
  } else if (name != "Diamond.png" && name != "Gold.png" && name != "mountsdefcrystal.png") {
    icon->setScale(0.45f);
  }
  return icon;
}

/// For a label that is anchored at its lower left corner.
Point middleRightOf(const Label& label) {
  return label.getPosition() + Point(label.getContentSize().width, label.getContentSize().height / 2);
}

}  // namespace

// Runs the same handler as a tap on the button. While the dialog is hidden or the button is
// disabled it returns false and leaves the key unhandled, so Return cannot buy when Buy is grey.
bool BuyDialog::onDialogKey(engine::EditKey key) {
  engine::MenuItem* button = key == engine::EditKey::Return ? mBuyButton : mCancelButton;
  if (!isVisibleInTree() || !button || !button->isEnabled()) return false;
  button->activate();
  return true;
}

BuyDialog::BuyDialog() {
  takeAllTouches(kModalPriority);
  bind("nodeShoppingDialog", mDialog);
  bind("sprProductBg", mProductBg);
  bind("lblProductName", mName);
  bind("lblproductDic", mDescription);
  bind("lblProductPrice", mPriceCaption);
  bind("menuShopping", mBuyButton);
  bind("menuCancel", mCancelButton);
}

void BuyDialog::setProductLogo(Node* icon) {
  // Clears the old picture first, so a later call replaces it and a null just removes it.
  mProductBg->removeAllChildren();
  if (!icon) return;
  icon->setPosition(mProductBg->getContentSize().center());
  mProductBg->addChild(icon);
}

void BuyDialog::setShoppingImageDialog(DialogCallback buy) { mBuyButton->setHandler(std::move(buy)); }

void BuyDialog::setCancelIamgeDialog(DialogCallback cancel) { mCancelButton->setHandler(std::move(cancel)); }

Label& BuyDialog::addPriceLabel(const std::string& text, float y) {
  // Measured from the caption's present width, so a longer translation pushes the price to the
  // right.
  const float x = mPriceCaption->getPositionX() + mPriceCaption->getContentSize().width + 6;
  return addLabel(*mDialog, text, kPriceFontSize, {x, y}, color::kWhite, anchor::kBottomLeft);
}

// Makes a new label each time and removes the old one. The price logo is placed from this label,
// so the logo has to be set afterwards.
void ShoppingCommonDialogUI::setProdectPrice(const std::string& text) {
  mDialog->removeChild(mPriceLabel);
  mPriceLabel = &addPriceLabel(text, kSinglePriceY);
}

void ShoppingCommonDialogUI::setProdectPriceLogo(Node* icon) {
  if (!icon || !mPriceLabel) return;
  icon->setPosition(middleRightOf(*mPriceLabel) + Point(19, 0));
  mDialog->addChild(icon);
}

BulkPurchaseDialogUI::BulkPurchaseDialogUI() {
  bind("bulkNum", mQuantity);
  bind("bulkTotalMoney", mTotal);
  bind("bulkLogoSpr", mTotalIcon);
  on("onMenuItemBuyMinItemsClicked", &BulkPurchaseDialogUI::onMenuItemBuyMinItemsClicked);
  on("onMenuItemBuyMaxItemsClicked", &BulkPurchaseDialogUI::onMenuItemBuyMaxItemsClicked);
}

// Works from the price, the currency held, the limit and the currency picture, so these must be
// set before the dialog enters the scene; setting them later does not redo the icons or the state
// of the Buy button.
void BulkPurchaseDialogUI::onEnter() {
  UILayer::onEnter();
  // The unit price icon is placed beside this label, so an empty one stands in when no price text
  // was given.
  if (!mUnitPriceLabel) setProdectPriceDesc({});
  addStepper(mReduce, kOneLess);
  addStepper(mAdd, kOneMore);
  // Must come before setProductRemainingItemIcon, which finds its place by looking up this icon's
  // tag.
  setProductSingleItemIcon(mPriceLogoName);
  if (mType == enStoreGoodsType::Described) {
    createButton();
    setProductRemainingItemIcon(mPriceLogoName);
  }

  // The buttons never reach a quantity that cannot be bought, so this holds for as long as the dialog does.
  const bool canBuy = mCanBuy && isEnoughToBuyItems(1);
  // A grey Buy says why; a store that knows its currency's name says it in its own words.
  if (!canBuy) {
    // Goods that are not for sale say so even when the player is also short of money.
    setRefusalTip(!mCanBuy                ? localText(kTextNotForSale)
                  : mTooLittleTip.empty() ? localText(kTextTooLittle)
                                          : mTooLittleTip);
  }
  setShoppingImageState(canBuy);
  setTotalMoneyLableState(canBuy);
  // Shown even when nothing can be bought, so the player sees the price of the starting quantity,
  // in red.
  setNeedTotalMoney(mBuyTimes);
  setProductAllItemsIcon(mPriceLogoName);
}

void BulkPurchaseDialogUI::setProdectInfor(const std::string& name, Color color) {
  mName->setString(name);
  mName->setColor(color);
}

void BulkPurchaseDialogUI::setProdectPriceDesc(const std::string& text) {
  mDialog->removeChild(mUnitPriceLabel);
  mUnitPriceLabel = &addPriceLabel(text, mPriceCaption->getPositionY() - mPriceCaption->getContentSize().height / 2);
}

void BulkPurchaseDialogUI::setProductSingleItemIcon(const std::string& name) {
  Sprite* icon = makeCurrencyIcon(name);
  if (!icon) return;
  icon->setPosition(middleRightOf(*mUnitPriceLabel) + Point(32, 0));
  mDialog->addChild(icon, 0, kUnitPriceIcon);
}

void BulkPurchaseDialogUI::setProductRemainingItemIcon(const std::string& name) {
  Sprite* icon = makeCurrencyIcon(name);
  const Node* unitIcon = mDialog->getChildByTag(kUnitPriceIcon);
  if (!icon || !unitIcon) return;

  // Starts the line to the right of the unit price icon; caption, count and icon then follow one
  // another, each placed from the measured width of the one before.
  const Point start(unitIcon->getPositionX() + 0.6f * icon->getContentSize().width, mUnitPriceLabel->getPositionY());
  const Label& caption =
      addLabel(*mDialog, localText(kTextYouHave), kPriceFontSize, start, kCaptionColor, anchor::kBottomLeft);
  const Label& count =
      addLabel(*mDialog, std::to_string(mRemainingCount), kPriceFontSize, {middleRightOf(caption).x + 15, start.y},
               mRemainingCount >= mPrice ? color::kWhite : color::kRed, anchor::kBottomLeft);
  icon->setAnchorPoint(anchor::kLeft);
  icon->setPosition(middleRightOf(count) + Point(10, 0));
  mDialog->addChild(icon);
}

void BulkPurchaseDialogUI::setProductAllItemsIcon(const std::string& name) {
  mTotalIcon->removeAllChildren();
  mTotalIcon->addChild(makeCurrencyIcon(name), 2);
  placeTotalIcon();
}

// The total grows around its middle, so half its width plus a fixed gap gives the icon's place. It
// has to be called again whenever the total's text changes.
void BulkPurchaseDialogUI::placeTotalIcon() {
  mTotalIcon->setPositionX(mTotal->getPositionX() + mTotal->getContentSize().width / 2 + 50);
}

void BulkPurchaseDialogUI::setBulkNum(int count) { mQuantity->setString(std::to_string(count)); }

// Multiplied in 64 bits, since the product can pass the range of int: 50,000 pieces at 100,000
// make 5,000,000,000.
void BulkPurchaseDialogUI::setAllPrice(int count) { mTotal->setString(std::to_string(std::int64_t{count} * mPrice)); }

void BulkPurchaseDialogUI::setNeedTotalMoney(int count) {
  // The total is written first because placeTotalIcon measures its new width.
  setAllPrice(count);
  placeTotalIcon();
  setBulkNum(count);
}

void BulkPurchaseDialogUI::setRefusalTip(const std::string& tip) {
  // The tip is captured by value, since the handler runs long after this call has returned.
  mBuyButton->setRefusal([tip](MenuItem*) { failTip(tip); });
}

void BulkPurchaseDialogUI::setTotalMoneyLableState(bool affordable) {
  mTotal->setColor(affordable ? color::kWhite : color::kRed);
}

// Zero and negative counts are refused, and so are those above the limit unless it is kNoLimit.
// With a price of 30 and 100 held, 3 cost 90 and pass, while 4 cost 120 and fail. A limit of 0,
// the initial value, refuses every count.
bool BulkPurchaseDialogUI::isEnoughToBuyItems(int count) const {
  if (count <= 0 || (mMaxBuyCount != kNoLimit && count > mMaxBuyCount)) return false;
  return mRemainingCount >= std::int64_t{count} * mPrice;
}

// The gate for each change of quantity made with the dialog's buttons. On a refusal neither the
// quantity nor the display changes, and the result tells repeatStep to stop.
bool BulkPurchaseDialogUI::chooseIfAllowed(int count) {
  if (!isEnoughToBuyItems(count)) return false;
  mBuyTimes = count;
  setNeedTotalMoney(count);
  return true;
}

// The handlers keep a reference to the stepper, so it must live as long as the button; both
// steppers are members of the dialog. The direction gives the side, 100 left or right, and the
// rotation that turns one picture into either arrow.
void BulkPurchaseDialogUI::addStepper(Stepper& stepper, int tag) {
  CItemButton* button = CItemButton::create("MainUIOpenUp_Normal.png.png");
  button->setTouchPriority(kModalPriority);
  button->setPosition(100.f * stepper.direction, -14);
  button->setRotation(stepper.direction > 0 ? 90 : 270);
  mDialog->addChild(button, 0, tag);

  using enum ControlEvent;
  button->addHandler(TouchDown, [this, &stepper](Node* sender) {
    sender->setScale(kPressedScale);
    stepper.repeats = 0;
    // A finger that stays down for half a second starts the repeating; one lifted sooner cancels
    // the timer and counts as a tap.
    scheduleOnce(stepper.timer, kFirstRepeatSeconds, [this, &stepper] { repeatStep(stepper); });
  });
  button->addHandler(DragInside, [&stepper] { stepper.held = true; });
  button->addHandler(TouchUpInside | TouchUpOutside | TouchCancel, [this, &stepper](Node* sender, ControlEvent event) {
    sender->setScale(1);
    unschedule(stepper.timer);
    // A tap makes its single step here, on release. If the button was held or the finger dragged,
    // held is set and the release adds nothing.
    if (event == TouchUpInside && !stepper.held) chooseIfAllowed(mBuyTimes + stepper.direction);
    stepper.held = false;
  });
}

// Makes one step and schedules the next at a shrinking delay: 1/3 second after the first, 1/4
// after the second, down to the floor of 0.1 from the eighth on. A refused step schedules nothing,
// so the repeating ends at the limit.
void BulkPurchaseDialogUI::repeatStep(Stepper& stepper) {
  stepper.held = true;
  ++stepper.repeats;
  if (!chooseIfAllowed(mBuyTimes + stepper.direction)) return;
  const float delay = std::max(1.f / (stepper.repeats + 2), kFastestRepeatSeconds);
  scheduleOnce(stepper.timer, delay, [this, &stepper] { repeatStep(stepper); });
}

void BulkPurchaseDialogUI::onMenuItemBuyMaxItemsClicked() {
  // Also keeps a price of zero out of the division below. With no limit either, the count passed
  // is -1, which is refused, and the quantity stays as it was.
  if (mPrice <= 0) {
    chooseIfAllowed(mMaxBuyCount);  // what is free has no maximum but its limit
    return;
  }
  const int affordable = mRemainingCount / mPrice;
  // With 100 held, a price of 30 and a limit of 2, min(3, 2) chooses 2. If not even one is
  // affordable, 0 is refused and the quantity stays.
  chooseIfAllowed(mMaxBuyCount == kNoLimit ? affordable : std::min(affordable, mMaxBuyCount));
}

void BulkPurchaseDialogUI::onMenuItemBuyMinItemsClicked() { chooseIfAllowed(1); }

// Lays an invisible button, a stretched transparent picture, over part of the dialog. The
// description panel is shown while it is touched and goes away on release, wherever the finger is
// lifted.
void BulkPurchaseDialogUI::createButton() {
  CItemButton* button = CItemButton::create("Transparent.png");
  button->setTouchPriority(kModalPriority);
  button->setScale(3.65f, 1.18f);
  button->setPosition(74.9f, 125.3f);
  node(kRoot).addChild(button);

  using enum ControlEvent;
  button->addHandler(TouchDown, [this] {
    label(kDescriptionPanel, kDescriptionTitle).setString(mDescTitle);
    label(kDescriptionPanel, kDescriptionText).setString(mDescText);
    node(kDescriptionPanel).setPosition(screenCenter());
    node(kDescriptionPanel).setVisible(true);
  });
  button->addHandler(TouchUpInside | TouchUpOutside | TouchCancel, [this] {
    node(kDescriptionPanel).setVisible(false);
    node(kDescriptionPanel).setPosition(kHiddenPanel);
  });
}

void UIMgr::showShoppingCommonDialog(Node* icon, const std::string& name, Color nameColor,
                                     const std::string& description, DialogCallback buy, DialogCallback cancel,
                                     const std::string& priceText, Node* priceIcon) {
  show<ShoppingCommonDialogUI>([&](ShoppingCommonDialogUI& dialog) {
    dialog.setProductLogo(icon);
    dialog.setProdectName(name);
    dialog.setProdectColor(nameColor);
    dialog.setProdectDic(description);
    // Comes before the price logo, which is ignored while there is no price label.
    dialog.setProdectPrice(priceText);
    dialog.setProdectPriceLogo(priceIcon);
    dialog.setShoppingImageDialog(buy);
    dialog.setCancelIamgeDialog(cancel);
  });
}

void UIMgr::showBulkPurchaseDialog(Node* icon, const std::string& name, Color nameColor, const std::string& description,
                                   const std::string& priceText, const std::string& currencyImage, int price,
                                   int remainingCount, DialogCallback buy, DialogCallback cancel, bool described,
                                   int maxBuyCount, bool canBuy, const std::string& tooLittle) {
  show<BulkPurchaseDialogUI>([&](BulkPurchaseDialogUI& dialog) {
    dialog.setProductLogo(icon);
    dialog.setProdectInfor(name, nameColor);
    dialog.setProdectDesc(description);
    dialog.setProdectPriceDesc(priceText);
    dialog.setPrice(price);
    dialog.setRemainingCount(remainingCount);
    dialog.setMaxBuyCount(maxBuyCount);
    dialog.setShoppingImageDialog(buy);
    dialog.setCancelIamgeDialog(cancel);
    dialog.mPriceLogoName = currencyImage;
    dialog.mCanBuy = canBuy;
    dialog.mTooLittleTip = tooLittle;
    if (described) dialog.mType = enStoreGoodsType::Described;
  });
}
