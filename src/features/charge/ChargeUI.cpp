/*
 * Fills the top-up screen with the products that suit the language and the build, and hands a
 * chosen product's price to the platform bridge. onEnter() picks the lists to show, and the init
 * methods fill their rows from ChargeCfg. A tap finds its product again from the last digits of
 * the button's tag, so the order of a list must match the order of its buttons. Role and payment
 * events refresh the money and switch the buy buttons while the screen is on the stage.
 */
#include "features/charge/ChargeUI.h"

#include <cmath>
#include <vector>

#include "common/MultiLanguageAdapter.h"
#include "common/Utils.h"
#include "config/shop/ChargeCfg.h"
#include "config/system/GameCfg.h"
#include "config/system/RegionalCfg.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "features/charge/Charge.h"
#include "features/charge/ChargeActivityMgr.h"
#include "features/charge/TopUp.h"
#include "hooks/PlatformEvents.h"
#include "hooks/RoleEvents.h"
#include "platform/AndroidPlatFormManage.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/MaskingButton.h"

using namespace engine;

namespace {

// clang-format off
enum Tag {
  kStandardList = 100,
    // Standard rows count from 1, and each cell's tag is its base plus the row: row 3 is 103, with
    // its name at 1013 and its price at 1043.
    kStandardName = 1010, kStandardDiamonds = 1020, kStandardHot = 1030, kStandardPrice = 1040,
  kMyCardList = 200,
  kEnglishList = 500,
    kFirstListRow = 201,
    // The MyCard and English rows count from 0: row 2 is 203, with its name at 10103 and its price
    // at 10403.
    kListName = 10101, kListDiamonds = 10201, kListHot = 10301, kListPrice = 10401,
  kChannelPanel = 300,
    kGoogleArea = 310, kOtherArea = 320, kChannelName = 322,
  kMoney = 1600,
    kRmbLabel = 1601, kGoldLabel = 1602,
};
// clang-format on

enum Text { kTextHot = 11301, kTextPrice = 11304 };
enum LanguageType { kTraditionalChinese = 1, kEnglish = 2 };

constexpr int kMaskPriority = -128;
constexpr const char* kMyCard = "mycard";

AndroidPlatFormManage& bridge() { return *AndroidPlatFormManage::sharedAndroidPlatFormManage(); }

template <std::size_t N>
void bindNumbered(ChargeUI& screen, const char* format, engine::MenuItem* (&members)[N],
                  void (*binder)(ChargeUI&, const std::string&, engine::MenuItem*&)) {
  for (std::size_t i = 0; i < N; ++i) binder(screen, Utils::makeStr(format, static_cast<int>(i + 1)), members[i]);
}

}  // namespace

ZORQ_SCREEN(ChargeUI, .layout = "ChargeUI.layout", .depth = 200, .mode = ScreenMode::Full);

void showChargeUI() { uiMgr().show<ChargeUI>(); }

void tellRechargeSucceeded() {
  // The balance is refreshed only if the screen is open, but the activities' award data is asked
  // for either way.
  if (ChargeUI* screen = uiMgr().find<ChargeUI>()) screen->upDateMoney();
  chargeActivityMgr::reqInitRedSprAwardData();
}

void charge::openTopUp() {
  // With fixed pay the player chooses a product on this screen first. Otherwise the bridge is
  // called at once with an amount of 0, as no product has been chosen.
  if (bridge().isFixedPay()) return showChargeUI();
  bridge().pay(0);
}

// A price such as 4.99 has no exact float, so the product may land slightly off 499. Rounding
// brings it back, where cutting the fraction could give 498.
float ChargeUI::myCardAmount(float price) { return std::round(price * 100.0f); }

ChargeUI::ChargeUI() {
  on("onMenuItemSeleteClicked", &ChargeUI::onMenuItemSeleteClicked);
  // The English rows share the standard handler because both lists are filled from the client
  // channel's products.
  on("onMenuItemEnSeleteClicked", &ChargeUI::onMenuItemSeleteClicked);
  on("onMenuItemSeleteMyCardPayNodeClicked", &ChargeUI::onMenuItemSeleteMyCardPayNodeClicked);
  on("onMenuItemGooglePayBtnClicked", &ChargeUI::onMenuItemGooglePayBtnClicked);
  on("onMenuItemMyCardPayBtnClicked", &ChargeUI::onMenuItemMyCardPayBtnClicked);
  on("onTw177PayClicked", [] {
    bridge().setPayDirection(PayDirection::Channel);
    bridge().pay(0);
  });
  on("onMenuItemTopupClicked", [] { bridge().otherPayMode(1); });
  on("onMenuItemMobileTopupClicked", [] { bridge().otherPayMode(0); });
  on("onMenuItemCloseClicked", [this] { uiMgr().removeLayer(this, true); });
  static const char* const kStandardNames[] = {"menuChargeOne",  "menuChargeTwo",  "menuChargeThree",
                                               "menuChargeFour", "menuChargeFive", "menuChargeSix"};
  // The standard buttons are bound by written-out names, the other two sets by a number from 1, so
  // array index 0 is mMyCardMenuCharge1 or mEnMenuCharge1.
  for (int i = 0; i < kStandardRows; ++i) bind(kStandardNames[i], mStandardButtons[i]);
  for (int i = 0; i < kMyCardRows; ++i) bind(Utils::makeStr("mMyCardMenuCharge%d", i + 1), mMyCardButtons[i]);
  for (int i = 0; i < kEnglishRows; ++i) bind(Utils::makeStr("mEnMenuCharge%d", i + 1), mEnglishButtons[i]);
  bind("mGooglePayBtn", mGooglePayBtn);
  bind("mMyCardPayBtn", mMyCardPayBtn);
  bind("nodeEnPayment", mEnPayment);
  bind("nodeTw177Pay", mTw177Pay);
  MaskingButton::createMaskingButton(this, screenCenter(), 0, kMaskPriority);
}

void ChargeUI::onEnter() {
  UILayer::onEnter();
  uiMgr().moveTownHud({});
  upDateMoney();
  mHeard.onAny<PaidCurrencyChanged, GoldChanged>([this] { upDateMoney(); });
  mHeard.on<PaymentButtonsEnabled>([this](const PaymentButtonsEnabled& event) {
    // Events meant for the VIP screen are ignored here, so its payments do not switch these
    // buttons.
    if (!event.vipScreen) setBtnEnable(event.enabled);
  });

  switch (MultiLanguageAdapter::Instance().getLanguageType()) {
    case kTraditionalChinese:
      if (bridge().isMySelfGoogleChargeUI()) {
        initTxt();
      } else if (isShowGooglePay()) {
        initTxt();
        // This has to run before initGooglePay(): it hides the standard list and shows the MyCard
        // one, and initGooglePay() then reverses both, so that the screen opens on the Google
        // products. The MyCard rows are filled as well, ready for a change of tab.
        initFantiPay();
        initGooglePay();
        initMyCardChargeView();
      } else {
        // The standard list stays hidden on this path, so its rows are not filled.
        initFantiPay();
        initMyCardChargeView();
      }
      break;
    case kEnglish:
      if (isShowGooglePay()) {
        if (mEnPayment) mEnPayment->setVisible(false);
        node(kStandardList).setVisible(false);
        node(kEnglishList).setVisible(true);
        initEnChargeView();
      } else if (mEnPayment) {
        // Without Google pay the payment node takes the place of both product lists.
        node(kStandardList).setVisible(false);
        node(kEnglishList).setVisible(false);
        mEnPayment->setVisible(true);
      }
      break;
    default: initTxt();
  }
}

void ChargeUI::onExit() {
  // The listeners capture this screen, so they are dropped as it leaves the stage.
  mHeard.clear();
  UILayer::onExit();
}

bool ChargeUI::isShowGooglePay() { return bridge().isGoogleApk(); }

void ChargeUI::upDateMoney() {
  const MainRole* role = World::mMainRole;
  // Without a role the labels keep the text they have.
  if (!role) return;
  label(kMoney, kRmbLabel).setString(Utils::makeStr("%d", role->getRmb()));
  label(kMoney, kGoldLabel).setString(UIMgr::setShowNum(role->getGold()));
}

void ChargeUI::setBtnEnable(bool enable) {
  // The arrays start out null and are filled by name from the layout, so each entry is checked
  // before use.
  for (MenuItem* button : mStandardButtons) {
    if (button) button->setEnabled(enable);
  }
  for (MenuItem* button : mMyCardButtons) {
    if (button) button->setEnabled(enable);
  }
  for (MenuItem* button : mEnglishButtons) {
    if (button) button->setEnabled(enable);
  }
}

void ChargeUI::fillRow(Node& row, const ChargeCfgDef& product, int nameTag, int diamondTag, int hotTag, int priceTag) {
  const TagAccess cells = under(row);
  cells.label(nameTag).setString(product.product_name);
  cells.label(diamondTag).setString(Utils::makeStr("%d", product.diamond_num));
  cells.label(priceTag).setString(localText(kTextPrice, static_cast<double>(product.rmb_num)));
  // The hot label is written only for a hot product; for others the cell is left untouched.
  if (product.is_hot) cells.label(hotTag).setString(localText(kTextHot));
}

void ChargeUI::initTxt() {
  const std::vector<const ChargeCfgDef*> products = ChargeCfg::getChargeList(GameCfg::clientChannel);
  std::vector<Label*> names;
  for (int i = 1; i <= kStandardRows; ++i) {
    Node& row = node(kStandardList, kStandardList + i);
    // Product i - 1 fills row i. With four products rows 101 to 104 show and 105 and 106 are
    // hidden, and products past the sixth get no row.
    const bool filled = static_cast<int>(products.size()) >= i;
    row.setVisible(filled);
    if (filled) {
      fillRow(row, *products[i - 1], kStandardName + i, kStandardDiamonds + i, kStandardHot + i, kStandardPrice + i);
      names.push_back(&under(row).label(kStandardName + i));
    }
  }
  fitInOneType(names);  // a longer name does not read smaller than the cards beside it
}

void ChargeUI::initMyCardChargeView() {
  Node* list = find(kMyCardList);
  if (!list) return;
  const std::vector<const ChargeCfgDef*> products = ChargeCfg::getChargeList(kMyCard);
  for (int i = 0; i < kMyCardRows; ++i) {
    Node* row = list->getChildByTag(kFirstListRow + i);
    // Rows are found by consecutive tags, so the first missing one ends the list.
    if (!row) break;
    const bool filled = i < static_cast<int>(products.size());
    row->setVisible(filled);
    if (filled) fillRow(*row, *products[i], kListName + i, kListDiamonds + i, kListHot + i, kListPrice + i);
  }
}

void ChargeUI::initEnChargeView() {
  Node* list = find(kEnglishList);
  if (!list) return;
  const std::vector<const ChargeCfgDef*> products = ChargeCfg::getChargeList(GameCfg::clientChannel);
  // Runs over the products, not the rows, so a row without a product stays as the layout has it.
  for (int i = 0; i < static_cast<int>(products.size()); ++i) {
    Node* row = list->getChildByTag(kFirstListRow + i);
    if (!row) break;
    fillRow(*row, *products[i], kListName + i, kListDiamonds + i, kListHot + i, kListPrice + i);
  }
}

void ChargeUI::initFantiPay() {
  label(kChannelPanel, kOtherArea, kChannelName).setString(bridge().getPayName());
  node(kStandardList).setVisible(false);
  if (Node* list = find(kMyCardList)) list->setVisible(true);
}

void ChargeUI::initGooglePay() {
  node(kStandardList).setVisible(true);
  if (Node* list = find(kMyCardList)) list->setVisible(false);
  const MainRole* role = World::mMainRole;
  // The standard list is already showing by now. Without a role, or below the level set in the
  // config, the method ends here and leaves the channel tabs as they were.
  if (!role || role->getLvl() < AndroidFantiCfg::openMyCardPayNeedLevel) return;
  for (int tag : {kGoogleArea, kOtherArea}) node(kChannelPanel, tag).setVisible(true);
  node(kChannelPanel).setVisible(true);
  // The disabled tab is the one being shown, the same state that a tap on the Google tab leaves.
  if (mGooglePayBtn) mGooglePayBtn->setEnabled(false);
  if (mMyCardPayBtn) mMyCardPayBtn->setEnabled(true);
}

void ChargeUI::onMenuItemSeleteClicked(MenuItem* sender) {
  const std::vector<const ChargeCfgDef*> products = ChargeCfg::getChargeList(GameCfg::clientChannel);
  // The last digit of the tag is the row, counted from 1: a tag ending in 3 buys products[2]. A 0,
  // or a row past the end of the list, is ignored.
  const int row = sender->getTag() % 10;
  if (row < 1 || row > static_cast<int>(products.size())) return;
  const ChargeCfgDef& product = *products[row - 1];
  if (product.product_id.empty()) return;
  // The product id and the direction must be set before pay(), which is given only the amount.
  // Outside the Google build the direction is left as it was.
  bridge().setPayGoogleProductName(product.product_id);
  if (isShowGooglePay()) bridge().setPayDirection(PayDirection::Google);
  bridge().pay(product.rmb_num);
}

void ChargeUI::onMenuItemSeleteMyCardPayNodeClicked(MenuItem* sender) {
  const std::vector<const ChargeCfgDef*> products = ChargeCfg::getChargeList(kMyCard);
  // Two digits are read here because this list has 12 rows: a tag ending in 12 buys products[11].
  const int row = sender->getTag() % 100;
  if (row < 1 || row > static_cast<int>(products.size())) return;
  bridge().setPayDirection(PayDirection::Channel);
  bridge().pay(myCardAmount(products[row - 1]->rmb_num));
  // The buy buttons stay disabled until a PaymentButtonsEnabled event for this screen enables
  // them, so one tap does not start a second payment.
  setBtnEnable(false);
}

void ChargeUI::onMenuItemGooglePayBtnClicked() {
  if (mGooglePayBtn) mGooglePayBtn->setEnabled(false);
  if (mMyCardPayBtn) mMyCardPayBtn->setEnabled(true);
  // The MyCard tab may have opened either the payment node or the product list, so both are
  // hidden.
  if (mTw177Pay) mTw177Pay->setVisible(false);
  if (Node* list = find(kMyCardList)) list->setVisible(false);
  node(kStandardList).setVisible(true);
}

void ChargeUI::onMenuItemMyCardPayBtnClicked() {
  if (mGooglePayBtn) mGooglePayBtn->setEnabled(true);
  if (mMyCardPayBtn) mMyCardPayBtn->setEnabled(false);
  Node* myCard = find(kMyCardList);
  // With fixed pay abroad the tab shows the MyCard products with their prices. Otherwise it shows
  // the node mTw177Pay and keeps the product list hidden.
  if (bridge().isOverseaUseFixedPay()) {
    if (myCard) myCard->setVisible(true);
    node(kStandardList).setVisible(false);
    return;
  }
  node(kStandardList).setVisible(false);
  if (mTw177Pay) mTw177Pay->setVisible(true);
  if (myCard) myCard->setVisible(false);
}
