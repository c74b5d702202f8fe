/*
 * Runs the merchant's full-screen shop: entering it asks the manager for the lists, and the
 * answers come back as events that redraw the shown page. The number of the shown list,
 * mCurrentProductType, steers tabs, refresh buttons, dialogs and requests, so a tab handler sets
 * it before calling the rest. Goods views are thrown away and rebuilt from the manager's lists,
 * never patched. A tapped item is remembered by its id and looked up again when the dialog is
 * confirmed. The print tab works apart from this: it derives its cards from the player's own
 * equipment.
 */
#include "features/merchant/MySticMerchantUI.h"

#include <algorithm>
#include <set>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Saturating.h"
#include "common/StringTokenizer.h"
#include "config/role/ItemCfg.h"
#include "config/shop/MysteriousCfg.h"
#include "config/system/GameFunctionCfg.h"
#include "config/system/SeparateValues.h"
#include "core/Tips.h"
#include "core/World.h"
#include "core/item/BackBag.h"
#include "core/item/Equipment.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "features/bag/Bag.h"
#include "features/merchant/Merchant.h"
#include "features/merchant/MySticMerchantContainer.h"
#include "features/merchant/MySticMerchantEvents.h"
#include "features/merchant/MySticMerchantMgr.h"
#include "graph/Kit.h"
#include "protocol/messages/Merchant.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"
#include "uilogic/dialogs/BuyDialogs.h"
#include "uilogic/widgets/PageSnap.h"

using namespace engine;

namespace {

// Most of these find nodes of the layout, some through a path of tags. kPrintLevelLabel and
// kDrawingSelection belong to nodes that the screen adds to itself, so they are looked up with
// getChildByTag and may be absent until first needed.
enum Tag {
  kPropsPanel = 1000,
  kPageMenuGroup = 1300,
  kPageMenu = 4001,
  kNextPage = 4002,
  kPreviousPage = 4003,
  kExchangeNote = 2000,
  kPageGroup = 3000,
  kPageLabel = 3001,
  kPrintLevelLabel = 666,
  kDrawingPlaceGroup = 1100,
  kNoDrawingLine = 6100,
  kDrawingPlace = 1110,
  kPointsGroup = 6000,
  kPointsLabel = 6001,
  kDrawingSelection = 10000,
};

enum TextId {
  kTextRefreshesLeft = 12251,
  kTextVipRefreshes = 12103,
  kTextGemProperty = 11656,
  kTextDrawingPoints = 68294,
  kTextNoDrawing = 68396,
  kTextTooFewPoints = 68398,
  kTextPrintOpensAt = 68420,
  kTextWrongList = 69961,
};

constexpr int kDepth = 161;
/// Above the print tab, clear of its frame.
constexpr float kGateRise = 32;
// Where the props panel goes while closed, far outside the window; closeShopProps also makes it
// invisible.
constexpr Point kPropsParking{30000, 30000};
// The window has room for two cells across (616 of 726) and three down (324 of 424).
constexpr Size kDrawingViewSize{726, 424};
constexpr Size kDrawingCellSize{308, 108};
// The two values of moneyType that have a currency picture; with another value showActivityDesc
// shows no price.
constexpr int kDiamonds = 1;
constexpr int kGold = 2;
constexpr int kEquipmentType = 1;
constexpr int kDrawingType = 6;
constexpr int kGemType = 5;
// initDrawingContent reads the worn slots 0 to 8.
constexpr int kEquipSlots = 9;
/// The kinds of item whose description keeps its second piece, after the '*'.
constexpr int kSecondPieceTypes[] = {3, 6, 9, 18, 25, 27, 31, 32};

// Dereferences mCurrent unchecked, so a merchant must exist. Entering, closing and refreshData can
// meet a null one and test it first.
MySticMerchantMgr& merchant() { return *MySticMerchantMgr::mCurrent; }

// Pads to two digits and cuts nothing: 7 gives "07", 12 gives "12", 100 stays "100". Negative
// values must be kept out by the caller, as paserTime does.
std::string twoDigits(int value) { return value > 9 ? Utils::makeStr("%d", value) : Utils::makeStr("0%d", value); }

// An item without a config row counts as quality 0, which is white; the other qualities take their
// colour from the configuration.
Color qualityColour(const ItemCfgDef* row) {
  const int quality = row ? row->qua : 0;
  return quality == 0 ? color::kWhite : UIMgr::getColorfromInI(quality);
}

// A missing row gives a transparent picture, so callers can build a sprite without a case of their
// own.
std::string iconOf(const ItemCfgDef* row) {
  return row ? row->ReadStr("icon") + ".png" : std::string("Transparent.png");
}

// Skips a null node, so the members bound to the layout can be passed unchecked; setEnabled does
// the same for buttons.
void setShown(engine::Node* node, bool shown) {
  if (node) node->setVisible(shown);
}

void setEnabled(MenuItem* item, bool enabled) {
  if (item) item->setEnabled(enabled);
}

}  // namespace

ZORQ_SCREEN(MySticMerchantUI, .layout = "MysticShop.layout", .depth = kDepth, .mode = ScreenMode::Full);

void showMySticMerchantUI() { uiMgr().show<MySticMerchantUI>(); }

// Lets other code learn the shown list without keeping a pointer to the screen. No value means
// that the screen is not open, which no list number could say.
std::optional<int> shownMerchantList() {
  const MySticMerchantUI* screen = uiMgr().find<MySticMerchantUI>();
  if (!screen) return std::nullopt;
  return screen->getCurrentProductType();
}

// Ties the layout's names to handlers and members, and the manager's events to redraws. The
// strings must match the layout's names exactly, since they are the only link.
MySticMerchantUI::MySticMerchantUI() {
  on("onMenuItemCloseClicked", &MySticMerchantUI::onMenuItemCloseClicked);
  // Both paid refreshes share one handler, because the request carries the number of the shown
  // list and not the currency of the button.
  on("onMenuItemDiamondRefresh", &MySticMerchantUI::onMenuItemOK);
  on("onMenuItemGoldRefresh", &MySticMerchantUI::onMenuItemOK);
  on("onMenuItemFreeRefresh", &MySticMerchantUI::onMenuItemRefreshClicked);
  on("onMenuItemNextClicked", &MySticMerchantUI::onMenuItemNextClicked);
  on("onMenuItemPreClicked", &MySticMerchantUI::onMenuItemPreClicked);
  on("onMenuItemDiamondClicked", &MySticMerchantUI::onMenuItemDiamondClicked);
  on("onMenuItemGoldProductClicked", &MySticMerchantUI::onMenuItemGoldProductClicked);
  on("onMenuItemOnsaleClicked", &MySticMerchantUI::onMenuItemOnsaleClicked);
  on("onMenuItemPropsExchangeClicked", &MySticMerchantUI::onMenuItemPropsExchangeClicked);
  on("onMenuItemExchangeNextQuaClicked", &MySticMerchantUI::onMenuItemExchangeNextQuaClicked);
  on("onMenuItemSeeProps", [this] { showProps(true); });
  on("onMenuItemProCloseClicked", [this] { showProps(false); });
  on("onMenuItemShoppingClicked", &MySticMerchantUI::onMenuItemShoppingClicked);
  on("onMenuItemShoppingEscClicked", &MySticMerchantUI::onMenuItemShoppingEscClicked);
  bind("lblUpdateTime", lblUpdateTime);
  bind("lblDiamond", lblDiamond);
  bind("lblGold", lblGold);
  bind("nodeDiamondRefresh", nodeDiamondRefresh);
  bind("nodeGoldRefresh", nodeGoldRefresh);
  bind("nodeFreeRefresh", nodeFreeRefresh);
  bind("lblFreeUpdateNum", lblFreeUpdateNum);
  bind("lblDiamondSum", lblDiamondSum);
  bind("lblGoldSum", lblGoldSum);
  bind("menuFreeRefresh", menuFreeRefresh);
  bind("menuDiamondRefresh", menuDiamondRefresh);
  bind("menuGoldRefresh", menuGoldRefresh);
  bind("menuDiamondProduct", menuDiamondProduct);
  bind("menuGoldProduct", menuGoldProduct);
  bind("menuDisable", menuDisable);
  bind("menuOnsaleProduct", menuOnsaleProduct);
  bind("nodeAutoRefresh", nodeAutoRefresh);
  bind("vipfresh", vipfresh);
  bind("menuPropsExchange", menuPropsExchange);
  bind("menuDrawingExchange", menuDrawingExchange);
  bind("mNodeDrawingPoints", mNodeDrawingPoints);
  closesPopUps({"onMenuItemProCloseClicked"});
  takeAllTouches(1);
  mHeard.on<MerchantListAsked>([this](const MerchantListAsked&) { setBtnEnable(0); });
  mHeard.on<MerchantMenusEnabled>([this](const MerchantMenusEnabled&) { setMenuEnable(true, true, true); });
  mHeard.on<MerchantListAnswered>([this](const MerchantListAnswered&) {
    setMenuEnable(true, true, true);
    setBtnEnable(getCurrentProductType());
  });
  // With the ordinary page shown, its goods redraw everything. On another page only the countdown
  // is made sure of, so the goods the player is looking at are not rebuilt.
  mHeard.on<MerchantOrdinaryGoodsCame>([this](const MerchantOrdinaryGoodsCame&) {
    if (getCurrentProductType() == MySticMerchantMgr::kNormal) {
      initControl();
    } else {
      keepCountingDown();
    }
  });
  mHeard.on<MerchantListRefreshed>([this](const MerchantListRefreshed&) { upMysteriousList(); });
  // Goods for a list that is not shown need no drawing now: opening that tab builds its view from
  // the manager's list anyway.
  mHeard.on<MerchantGoodsCame>([this](const MerchantGoodsCame& goods) {
    if (getCurrentProductType() == goods.list) initScrollView();
  });
  mHeard.on<MerchantGoodsBought>([this](const MerchantGoodsBought&) { buyGoodsSuccess(); });
  mHeard.on<MerchantPrintShopCame>([this](const MerchantPrintShopCame& shop) {
    mPrintPoints = shop.points;
    mMinPrintQuality = shop.minQuality;
    mPrintShopOpenLevel = shop.openLevel;
    showMyPrintAccpoints();
  });
  // The points change only when the purchase went through, but the selection frame is put away
  // after either answer.
  mHeard.on<MerchantPrintAnswered>([this](const MerchantPrintAnswered& answer) {
    printAnswered();
    if (answer.bought) {
      mPrintPoints = answer.points;
      if (auto* points = find<engine::Label>(kPointsGroup, kPointsLabel)) {
        points->setString(Utils::makeStr("%d", answer.points));
      }
    }
    if (engine::Node* selection = getChildByTag(kDrawingSelection)) selection->setPosition(kParkingPlace);
  });
  mHeard.on<MerchantMessage>([this](const MerchantMessage& message) { showPromptMsg(message.text); });
}

MySticMerchantUI::~MySticMerchantUI() = default;

void MySticMerchantUI::onEnter() {
  UILayer::onEnter();
  // The town's HUD is moved out of the way here and put back by onMenuItemCloseClicked.
  uiMgr().moveTownHud(kParkingPlace);
  setShown(menuGoldProduct, false);
  if (MySticMerchantMgr::mCurrent) {
    // Every list is asked for at the start, so that a tab can draw from what the manager already
    // holds. Until an answer comes its list is empty and the page label reads 0/0.
    merchant().reqMysteriousDrawingDada();
    merchant().reqMysteriousList(MySticMerchantMgr::kNormal);
    merchant().reqMysteriousList(MySticMerchantMgr::kGold);
    merchant().reqMysteriousSpecialGoodsList();
    merchant().reqMysteriousExchangeGoodsList();
  }
  // Made once and kept, so entering again does not add a second container. Its 201 is one above
  // the depth that showProps gives the panel, which keeps the rows in front of it.
  if (!mPropsContainer) {
    mPropsContainer = MysticalShopPropsContainer::create();
    addChild(mPropsContainer, 201);
  }
  mPropsContainer->setPosition(kParkingPlace);
  closeShopProps();
  refreshGoldAndRmb();
  setCurPage();
}

void MySticMerchantUI::onMenuItemCloseClicked() {
  unschedule("countDown");
  removeGoodsView();
  // Must come before close: the manager empties lists only while the screen is open. 0 names no
  // single list and therefore empties them all.
  if (MySticMerchantMgr::mCurrent) merchant().clearData(0);
  close(true);
  uiMgr().moveTownHud({0, 0});
}

// Locks or frees just the three refresh buttons. They are locked when a refresh is sent and freed
// by the events that answer it.
void MySticMerchantUI::setMenuEnable(bool free, bool diamond, bool gold) {
  setEnabled(menuFreeRefresh, free);
  setEnabled(menuDiamondRefresh, diamond);
  setEnabled(menuGoldRefresh, gold);
}

// Brings tabs and refresh area in line with the given list. The chosen tab is the disabled one, so
// it cannot be tapped again. Numbers outside 1 to 5 change nothing.
void MySticMerchantUI::setBtnEnable(int list) {
  if (list < MySticMerchantMgr::kNormal || list > MySticMerchantMgr::kPrint) return;
  setShown(menuGoldProduct, false);
  setEnabled(menuDiamondProduct, list != MySticMerchantMgr::kNormal);
  if (list != MySticMerchantMgr::kGold) setEnabled(menuPropsExchange, list != MySticMerchantMgr::kExchange);
  setEnabled(menuOnsaleProduct, list != MySticMerchantMgr::kSpecial);
  const bool ordinary = list == MySticMerchantMgr::kNormal || list == MySticMerchantMgr::kGold;
  setShown(nodeAutoRefresh, ordinary);
  // Only hides. On the ordinary pages initRefreshBtn decides which of the three nodes is seen,
  // since that depends on the refreshes used.
  if (!ordinary) {
    setShown(nodeFreeRefresh, false);
    setShown(nodeGoldRefresh, false);
    setShown(nodeDiamondRefresh, false);
  }
  // On its own page the print tab is disabled as the chosen one; elsewhere the player's level
  // decides whether it can be tapped.
  if (list == MySticMerchantMgr::kPrint) {
    setEnabled(menuDrawingExchange, false);
  } else {
    isOpenPrintExchangeShop();
  }
  setShown(mNodeDrawingPoints, list == MySticMerchantMgr::kPrint);
}

// Chooses between the free and the paid refresh of an ordinary page; on other pages it does
// nothing. With 3 free refreshes and 1 used, the free button shows with 2 left; once 3 are used,
// the paid button takes its place.
void MySticMerchantUI::initRefreshBtn() {
  const MysteriousCfg& table = MysteriousCfgMgr::sCfg;
  if (mCurrentProductType == MySticMerchantMgr::kNormal) {
    setShown(nodeGoldRefresh, false);
    if (lblFreeUpdateNum) lblFreeUpdateNum->setString(Utils::makeStr("%d", table.mFree));
    const int used = merchant().getUpdateNum();
    if (used < table.mFree) {
      setShown(nodeFreeRefresh, true);
      setShown(nodeDiamondRefresh, false);
      // Here used is below mFree, so at least 1 is left. The saturating difference keeps a count
      // far below zero from overflowing.
      if (lblFreeUpdateNum)
        lblFreeUpdateNum->setString(localText(kTextRefreshesLeft, saturatedDifference(table.mFree, used), table.mFree));
      return;
    }
    setShown(nodeFreeRefresh, false);
    // In this version the paid button is not turned on once the free refreshes are gone.
    if (SeparateValues::isGovernmentVersion()) return;
    if (lblDiamondSum) lblDiamondSum->setString(Utils::makeStr("%d", table.mRmb));
    setShown(nodeDiamondRefresh, true);
    if (GameFunctionCfg::functionData.equip == FunctionType::MultipleEquipDrop && table.isUseViplvlRefreshLimit() &&
        vipfresh) {
      // The VIP level adds to the free refreshes: with 3 free, 2 extra and 4 used, 3 + 2 - 4
      // leaves 1. Without a main role the level counts as 0.
      const int extra = table.getVipRefreshTimes(World::mMainRole ? World::mMainRole->getVipLvl() : 0);
      vipfresh->setString(localText(kTextVipRefreshes) +
                          localText(kTextRefreshesLeft, table.mFree + extra - used, table.mFree));
    }
    return;
  }
  if (mCurrentProductType != MySticMerchantMgr::kGold) return;
  setShown(nodeDiamondRefresh, false);
  if (lblFreeUpdateNum) lblFreeUpdateNum->setString(Utils::makeStr("%d", table.mFree));
  // The gold page follows the same rule with a counter of its own, so refreshes used on one page
  // do not shorten the other's.
  const int used = merchant().getUpdateGoldNum();
  if (used < table.mFree) {
    setShown(nodeFreeRefresh, true);
    setShown(nodeGoldRefresh, false);
    if (lblFreeUpdateNum)
      lblFreeUpdateNum->setString(localText(kTextRefreshesLeft, saturatedDifference(table.mFree, used), table.mFree));
    return;
  }
  setShown(nodeFreeRefresh, false);
  setShown(nodeGoldRefresh, true);
  if (lblGoldSum) lblGoldSum->setString(Utils::makeStr("%d", table.mGold));
}

// The buttons stay locked until an event frees them, so impatient taps do not ask for several
// refreshes.
void MySticMerchantUI::onMenuItemRefreshClicked() {
  merchant().reqUpMysteriousList(mCurrentProductType);
  setMenuEnable(false, false, false);
}

void MySticMerchantUI::onMenuItemOK() {
  if (uiMgr().find<MySticMerchantUI>() == this) setMenuEnable(false, false, false);
  merchant().reqUpMysteriousList(mCurrentProductType);
}

// The answer to a refresh brings counts but no goods, so the list is emptied and asked for again.
// The countdown stops meanwhile and starts anew when the goods arrive.
void MySticMerchantUI::upMysteriousList() {
  unschedule("countDown");
  merchant().clearData(mCurrentProductType);
  merchant().reqMysteriousList(mCurrentProductType);
}

// Redraws the whole ordinary page once its goods are in. initScrollView only schedules the new
// view, so the refresh button and the countdown are up to date before the goods appear.
void MySticMerchantUI::initControl() {
  setBtnEnable(mCurrentProductType);
  setMenuEnable(true, true, true);
  refreshGoldAndRmb();
  uiMgr().closeCommonDialog();
  initRefreshBtn();
  initScrollView();
  startCountdown();
}

// A running countdown needs no restart, because each tick reads the remaining time from the
// manager and so picks up a new value by itself.
void MySticMerchantUI::keepCountingDown() {
  if (!isScheduled("countDown")) startCountdown();
}

// Shows the full time at once and stores one second less for the first tick. With 90 the label
// reads 00:01:30 and 89 is stored; a second later the tick shows 00:01:29 and stores 88.
void MySticMerchantUI::startCountdown() {
  const int seconds = merchant().getNextUpdateTime();
  if (lblUpdateTime) lblUpdateTime->setString(paserTime(seconds));
  merchant().setNextUpdateTime(seconds - 1);
  schedule("countDown", 1.0f, [this](float) { changeUpdateTime(); });
}

// The tick that finds 1 shows 00:00:01 and stores 0; the next one finds 0 and asks for new goods.
// A start of 90 seconds thus asks after 90 ticks.
void MySticMerchantUI::changeUpdateTime() {
  const int seconds = merchant().getNextUpdateTime();
  // A time that the server sent at or below 0 has run out as well: asking again is the only way on.
  if (seconds <= 0) return reReqMysteriousList();
  if (lblUpdateTime) lblUpdateTime->setString(paserTime(seconds));
  merchant().setNextUpdateTime(seconds - 1);
}

// The countdown has to stop first. The stored time stays at or below 0 until the answer, so a tick
// still running would send the requests again every second.
void MySticMerchantUI::reReqMysteriousList() {
  unschedule("countDown");
  merchant().clearData(MySticMerchantMgr::kNormal);
  merchant().clearData(MySticMerchantMgr::kGold);
  merchant().reqMysteriousList(MySticMerchantMgr::kNormal);
  merchant().reqMysteriousList(MySticMerchantMgr::kGold);
}

// 3725 seconds give 3725 / 3600 = 1 hour, 125 / 60 = 2 minutes and 5 seconds: "01:02:05". Hours do
// not roll over into days, and negative times show as 00:00:00.
std::string MySticMerchantUI::paserTime(int seconds) {
  const int s = std::max(seconds, 0);
  return Utils::makeStr("%s:%s:%s", twoDigits(s / 3600).c_str(), twoDigits(s % 3600 / 60).c_str(),
                        twoDigits(s % 60).c_str());
}

void MySticMerchantUI::refreshGoldAndRmb() {
  if (!World::mMainRole) return;
  if (lblDiamond) lblDiamond->setString(UIMgr::setShowNum(World::mMainRole->getRmb()));
  if (lblGold) lblGold->setString(UIMgr::setShowNum(World::mMainRole->getGold()));
}

// A purchase changes both the money and the goods' remaining counts, so both are redrawn. mCurPage
// is left alone, which brings the player back to the same page as long as it still exists.
void MySticMerchantUI::buyGoodsSuccess() {
  refreshGoldAndRmb();
  initScrollView();
}

void MySticMerchantUI::showPromptMsg(const std::string& text) { uiMgr().showPromptTips(text, true); }

// The pointer is cleared together with the view, because the other methods take a non-null
// mGoodsView for a live one.
void MySticMerchantUI::removeGoodsView() {
  if (!mGoodsView) return;
  mGoodsView->removeFromParent();
  mGoodsView = nullptr;
}

// The old view goes at once and the new one comes later, so in between mGoodsView is null and its
// users have to check it.
void MySticMerchantUI::initScrollView() {
  removeGoodsView();
  // The view is built a moment later, so that all the answers of one frame make one view.
  scheduleOnce("refreshData", 0.02f, [this](float) { refreshData(); });
}

void MySticMerchantUI::refreshData() {
  removeGoodsView();
  // Tested here and not when scheduling, since the player may switch to the prints, or the game
  // may end, in the moment before this runs.
  if (mCurrentProductType == MySticMerchantMgr::kPrint || !MySticMerchantMgr::mCurrent) return;
  const int goods = merchant().getDataSize(mCurrentProductType);
  // Rounds up, so a partly filled page counts: if a page held 8, 9 goods would give (9 + 7) / 8 =
  // 2 pages. No goods give 0 pages.
  mPageCount = (goods + kGoodsPerPage - 1) / kGoodsPerPage;
  showPageMenuView(true);
  const Size content{static_cast<float>(mPageCount) * kPageWidth, kPageHeight};
  MySticMerchantContainer* container = MySticMerchantContainer::create();
  container->setContentSize(content);
  mGoodsView = make<ScrollView>(Size(kPageWidth, kPageHeight), container);
  mGoodsView->setContainerSize(content);
  mGoodsView->setDirection(ScrollDirection::Horizontal);
  mGoodsView->setPosition({World::getWidth() * 0.5f - 383, World::getHeight() * 0.84f - 432});
  addChild(mGoodsView);
  mGoodsView->setTouchEnabled(true);
  // setCurPage comes first because it corrects mCurPage against the new page count; turnToPage
  // would otherwise scroll to a page that the shorter list no longer has.
  setCurPage();
  turnToPage(mCurPage);
}

// Pages count from 1 and the content moves left: page 1 has offset 0, page 3 has minus two page
// widths.
void MySticMerchantUI::turnToPage(int page) {
  if (!mGoodsView) return;
  const Point offset{kPageWidth - static_cast<float>(page) * kPageWidth, 0};
  mGoodsView->setContentOffset(offset);
  mGoodsView->setRestOffset(offset);
}

// Brings mCurPage into range before showing it. A page past the end goes back to the first, not to
// the last: page 3 of a list that shrank to 2 becomes 1. Without pages it is 0, and the label
// reads "0/0".
void MySticMerchantUI::setCurPage() {
  if (mPageCount < mCurPage || (mPageCount > 0 && mCurPage == 0)) mCurPage = 1;
  if (mPageCount == 0) mCurPage = 0;
  auto& page = label(kPageGroup, kPageLabel);
  page.setString(Utils::makeStr("%d/%d", mCurPage, mPageCount));
  page.setVisible(true);
  // The prints show no pages: their tab keeps the arrows hidden.
  if (node(kPageGroup).isVisible()) {
    // PageSnap counts pages from 0 and this screen from 1, hence the minus 1; snapGoodsView adds
    // it back.
    PageSnap::showArrows(node(kPageMenuGroup), "onMenuItemPreClicked", "onMenuItemNextClicked", mCurPage - 1,
                         mPageCount);
  }
}

void MySticMerchantUI::onMenuItemNextClicked() {
  if (mCurPage >= mPageCount) return;
  ++mCurPage;
  turnToPage(mCurPage);
  setCurPage();
}

// Page 1 has nothing before it, and the 0 of an empty list is stopped by the same test.
void MySticMerchantUI::onMenuItemPreClicked() {
  if (mCurPage < 2) return;
  --mCurPage;
  turnToPage(mCurPage);
  setCurPage();
}

// Settles a scrolled view on a page and takes the page number from there, so label and arrows
// follow the scrolling as they follow the buttons.
void MySticMerchantUI::snapGoodsView() {
  if (!mGoodsView) return;
  int page = 0;
  PageSnap::adjustScrollView(mGoodsView, mPageCount, &page);
  mCurPage = page + 1;
  setCurPage();
}

// The page label shows even for a single page; only the arrows need more than one. Tab handlers
// call this while mPageCount still belongs to the list before, and refreshData calls it again with
// the new count.
void MySticMerchantUI::showPageMenuView(bool shown) {
  // On a single page the arrows would turn nowhere.
  const bool arrows = shown && mPageCount > 1;
  for (const int arrow : {kNextPage, kPreviousPage}) {
    auto& item = menuItem(kPageMenuGroup, kPageMenu, arrow);
    item.setVisible(arrows);
    item.setEnabled(arrows);
  }
  node(kPageGroup).setVisible(shown);
}

// Leaves the print tab's view, if there is one, and then sets the list number before the calls
// that read it. The page starts at 1 because the old number belonged to another list.
void MySticMerchantUI::onMenuItemDiamondClicked() {
  removeDrawingView();
  showPageMenuView(true);
  mCurrentProductType = MySticMerchantMgr::kNormal;
  setBtnEnable(mCurrentProductType);
  mCurPage = 1;
  initScrollView();
  initRefreshBtn();
  node(kExchangeNote).setVisible(false);
  closeShopProps();
}

void MySticMerchantUI::onMenuItemGoldProductClicked() {
  removeDrawingView();
  showPageMenuView(true);
  mCurrentProductType = MySticMerchantMgr::kGold;
  setBtnEnable(mCurrentProductType);
  initScrollView();
  initRefreshBtn();
}

// Needs no initRefreshBtn: for this list setBtnEnable has already hidden the refresh nodes.
void MySticMerchantUI::onMenuItemOnsaleClicked() {
  removeDrawingView();
  showPageMenuView(true);
  mCurrentProductType = MySticMerchantMgr::kSpecial;
  setBtnEnable(mCurrentProductType);
  mCurPage = 1;
  initScrollView();
  node(kExchangeNote).setVisible(false);
  closeShopProps();
}

// The one tab that shows the exchange note; the ordinary, special and print tabs hide it.
void MySticMerchantUI::onMenuItemPropsExchangeClicked() {
  removeDrawingView();
  showPageMenuView(true);
  mCurrentProductType = MySticMerchantMgr::kExchange;
  setBtnEnable(mCurrentProductType);
  mCurPage = 1;
  initScrollView();
  node(kExchangeNote).setVisible(true);
}

// The number is set first so that a refreshData still waiting from the tab before finds kPrint and
// builds no goods view over the cards. The view that is already there is removed here.
void MySticMerchantUI::onMenuItemExchangeNextQuaClicked() {
  mCurrentProductType = MySticMerchantMgr::kPrint;
  setBtnEnable(mCurrentProductType);
  removeGoodsView();
  node(kExchangeNote).setVisible(false);
  closeShopProps();
  showPageMenuView(false);
  initDrawingContent();
  showMyPrintAccpoints();
}

void MySticMerchantUI::showProps(bool shown) {
  engine::Node& panel = node(kPropsPanel);
  if (!shown) {
    closeShopProps();
    // While the panel is open the goods behind it take no touches. The tabs that close the panel
    // need not undo this, since they replace the view with a new one that does.
    if (mGoodsView) mGoodsView->setTouchEnabled(true);
    return;
  }
  panel.setPosition({World::getWidth() * 0.5f, World::getHeight() * 0.884f});
  panel.setVisible(true);
  panel.setDepth(200);
  if (mPropsContainer) {
    mPropsContainer->setPosition({0, 0});
    mPropsContainer->addDatas();
  }
  if (mGoodsView) mGoodsView->setTouchEnabled(false);
}

// The container is a child of the screen and not of the panel, so hiding the panel would leave its
// rows standing; it has to be moved away as well.
void MySticMerchantUI::closeShopProps() {
  engine::Node& panel = node(kPropsPanel);
  panel.setPosition(kPropsParking);
  panel.setVisible(false);
  if (mPropsContainer) mPropsContainer->setPosition(kParkingPlace);
}

// A text that came with the goods wins over the item's configured one. Without it the item's type
// decides which part of the configuration is shown, and an item without a row gives an empty text.
std::string MySticMerchantUI::descriptionOf(const MysteriousInfo& info) const {
  if (!info.goodsDesc.empty()) {
    std::string text;
    // Each piece ends with a line break, the last one too: "a|b" becomes "a", break, "b", break.
    for (const std::string& piece : StrSpilt(info.goodsDesc, "|")) text += piece + "\r\n";
    return text;
  }
  const ItemCfgDef* row = ItemCfg::getCfg(info.itemId);
  if (!row) return {};
  const int type = row->ReadInt("type");
  if (std::ranges::find(kSecondPieceTypes, type) != std::end(kSecondPieceTypes)) {
    // "x*y" shows "y"; a description without a second piece shows nothing.
    const std::vector<std::string> pieces = StrSpilt(row->ReadStr("desc"), "*");
    return pieces.size() > 1 ? pieces[1] : std::string();
  }
  if (type == kGemType) {
    std::string name;
    std::string value;
    BagTools::getStoneProperty(*row, name, value);
    return localText(kTextGemProperty, value, name);
  }
  return row->shownDesc();
}

void MySticMerchantUI::showActivityDesc(const MysteriousInfo& info) {
  // The id is kept rather than the record, because the manager may replace its lists while the
  // dialog is open. onMenuItemBuyOK looks the goods up anew.
  mSelectedGoodsId = info.goodsId;
  const ItemCfgDef* row = ItemCfg::getCfg(info.itemId);
  const std::string name = row ? row->ReadStr("name") : std::string();
  const std::string currency = info.moneyType == kDiamonds ? "Diamond.png" : info.moneyType == kGold ? "Gold.png" : "";
  const std::string price = currency.empty() ? std::string() : Utils::makeStr("%d", info.goodsPrice);
  auto* icon = make<Sprite>(iconOf(row));
  // Ordinary goods are bought once per dialog; goods of the other lists get the bulk dialog, where
  // a count is chosen.
  if (mCurrentProductType == MySticMerchantMgr::kNormal) {
    uiMgr().showShoppingCommonDialog(
        icon, name, qualityColour(row), descriptionOf(info), {this, &MySticMerchantUI::onMenuItemBuyOK},
        {this, &MySticMerchantUI::onMenuItemBuyCancel}, price, currency.empty() ? nullptr : make<Sprite>(currency));
    return;
  }
  // The player's money in the goods' own currency, which is what the cells judge by too.
  const std::int64_t held = !World::mMainRole         ? 0
                            : info.moneyType == kGold ? World::mMainRole->getGold()
                                                      : World::mMainRole->getRmb();
  // The money is a 64-bit number and the dialog is given an int, so it is capped: 5000000000
  // passes as 2147483647 instead of wrapping. The remaining count limits the purchase only for
  // goods marked as limited.
  uiMgr().showBulkPurchaseDialog(icon, name, qualityColour(row), descriptionOf(info), price, currency, info.goodsPrice,
                                 static_cast<int>(std::min<std::int64_t>(held, INT32_MAX)),
                                 {this, &MySticMerchantUI::onMenuItemBuyOK},
                                 {this, &MySticMerchantUI::onMenuItemBuyCancel}, false,
                                 info.isLimited ? info.remainNum : BulkPurchaseDialogUI::kNoLimit, true);
}

// Here an item takes the place of money: costItemId gives the currency's picture, costItemNum the
// price of one, and the bag's stock what the player can pay. itemId is what the player receives.
void MySticMerchantUI::showPropsExchangeDesc(const MysteriousInfo& info) {
  mSelectedGoodsId = info.goodsId;
  const ItemCfgDef* row = ItemCfg::getCfg(info.itemId);
  const int held = World::mMainRole ? World::mMainRole->mBackBag->GetItemNum(info.costItemId) : 0;
  uiMgr().showBulkPurchaseDialog(
      make<Sprite>(iconOf(row)), row ? row->ReadStr("name") : std::string(), qualityColour(row), descriptionOf(info),
      Utils::makeStr("%d", info.costItemNum), iconOf(ItemCfg::getCfg(info.costItemId)), info.costItemNum, held,
      {this, &MySticMerchantUI::onMenuItemPropsExchangeOK}, {this, &MySticMerchantUI::onMenuItemPropsExchangeCancel},
      true, info.isLimited ? info.remainNum : BulkPurchaseDialogUI::kNoLimit, true);
}

int MySticMerchantUI::closeDialogs() {
  int count = 0;
  uiMgr().close<ShoppingCommonDialogUI>();
  if (BulkPurchaseDialogUI* dialog = uiMgr().find<BulkPurchaseDialogUI>()) {
    // Read before the dialog is closed, as the count lives in it. If only the single purchase was
    // open, the result is 0.
    count = dialog->getBuyTimes();
    uiMgr().close<BulkPurchaseDialogUI>();
  }
  return count;
}

// Closing comes first because it yields the count, and the dialog goes away even if nothing is
// sent. For ordinary goods the count is 0, which does no harm: their request sends the list's time
// stamp instead.
void MySticMerchantUI::onMenuItemBuyOK() {
  const int count = closeDialogs();
  if (mCurrentProductType == MySticMerchantMgr::kExchange) return failTip(kTextWrongList);
  if (mCurrentProductType != MySticMerchantMgr::kNormal && mCurrentProductType != MySticMerchantMgr::kSpecial) return;
  // If the goods have left the list meanwhile, the index is -1, the lookup gives null and no
  // request goes out.
  const int index = merchant().getMySticMerchantDataIndex(mSelectedGoodsId, mCurrentProductType);
  if (const MysteriousInfo* info = merchant().getMySticMerchantDataByIndex(index, mCurrentProductType)) {
    merchant().reqBuyMysteriousGoods(info->goodsId, info->itemId, count);
  }
}

// The counterpart of onMenuItemBuyOK for the exchanges, with the refusal turned round: on the
// ordinary or special page the player gets the tip about the wrong list.
void MySticMerchantUI::onMenuItemPropsExchangeOK() {
  const int count = closeDialogs();
  if (mCurrentProductType == MySticMerchantMgr::kNormal || mCurrentProductType == MySticMerchantMgr::kSpecial) {
    return failTip(kTextWrongList);
  }
  if (mCurrentProductType != MySticMerchantMgr::kExchange) return;
  const int index = merchant().getMySticMerchantPropsDataIndex(mSelectedGoodsId, mCurrentProductType);
  if (const MysteriousInfo* info = merchant().getMysticMerchantPropsDataByIndex(index, mCurrentProductType)) {
    merchant().reqExchangeProps(info->goodsId, info->itemId, count);
  }
}

void MySticMerchantUI::onMenuItemBuyCancel() { closeDialogs(); }

void MySticMerchantUI::onMenuItemPropsExchangeCancel() { closeDialogs(); }

// The print exchange.

void MySticMerchantUI::showMyPrintAccpoints() {
  label(kPointsGroup, kPointsLabel).setString(Utils::makeStr("%d", mPrintPoints));
}

void MySticMerchantUI::isOpenPrintExchangeShop() {
  if (!menuDrawingExchange) return;
  // Without a main role the level counts as 0, so the tab stays locked unless the shop opens at 0
  // or lower.
  const int lvl = World::mMainRole ? World::mMainRole->getLvl() : 0;
  if (lvl >= mPrintShopOpenLevel) {
    menuDrawingExchange->setEnabled(true);
    if (engine::Node* gate = getChildByTag(kPrintLevelLabel)) gate->setVisible(false);
    return;
  }
  // The label is made at the first refusal and found by its tag later, so repeated calls do not
  // stack labels.
  if (!getChildByTag(kPrintLevelLabel)) {
    // The label is a child of the screen while the tab sits deeper in the layout, so the tab's
    // place is converted into the screen's coordinates.
    const Point place = convertToLocal(menuDrawingExchange->getWorldPosition());
    Label& gate = addLabel(*this, localText(kTextPrintOpensAt, mPrintShopOpenLevel), 20, {place.x, place.y + kGateRise},
                           {255, 0, 0});
    gate.setTag(kPrintLevelLabel);
    gate.setMaxWidth(160);
  }
  // Locked, the tab keeps the picture and the line of the others, greyed: its disabled picture is that of the tab
  // chosen.
  menuDrawingExchange->setDisabledImage(static_cast<engine::Node*>(nullptr));
  menuDrawingExchange->setGreysWhenDisabled(true);
  menuDrawingExchange->setEnabled(false);
}

// Each search starts with an empty way. The result comes back through mFoundDrawing and is 0 when
// the item leads to no drawing that is good enough.
int MySticMerchantUI::getGoldDrawing(int item) {
  std::set<int> way;
  searchDrawing(item, way);
  return mFoundDrawing;
}

// Looks through the materials of the item's upgrade for a drawing of at least mMinPrintQuality.
// One below that sends the search on to the recipe's target: with a minimum of 5, an item whose
// drawing has quality 3 passes the search to the target, whose own drawing of quality 5 is then
// the result.
void MySticMerchantUI::searchDrawing(int item, std::set<int>& way) {
  mFoundDrawing = 0;
  const int recipe = ItemCfg::readInt(item, "upgprint", 0);
  // An upgrade chain that leads back to an item on the way to it ends there, rather than going round for ever. Only
  // the way counts: another drawing of the same row follows the chain again as far as the first one did.
  if (recipe <= 0 || !way.insert(item).second) return;
  const MaterialData materials = BagTools::getMaterialFromInI(recipe, item);
  for (const MatElement& material : materials.materials) {
    if (ItemCfg::readInt(material.itemId, "type", 0) != kDrawingType) continue;
    if (ItemCfg::readInt(material.itemId, "qua", 0) >= mMinPrintQuality) {
      mFoundDrawing = material.itemId;
    } else {
      searchDrawing(materials.targetId, way);
    }
  }
  // Taken out on the way back, so the set holds just the items between the start and the present
  // one. The early return above must not do this, as there the entry belongs to a call further
  // out.
  way.erase(item);
}

void MySticMerchantUI::removeDrawingView() {
  // Hidden before the test for a view, because the line is shown exactly when there was no drawing
  // and therefore no view.
  node(kNoDrawingLine).setVisible(false);
  if (!mDrawingView) return;
  mDrawingView->removeFromParent();
  mDrawingView = nullptr;
}

// Collects the worn equipment and then that in the bag, and seeks a drawing for each piece. Pieces
// that lead to the same drawing are not merged: each gets its own card and its own pair.
void MySticMerchantUI::initDrawingContent() {
  mCandidateEquips.clear();
  if (World::mMainRole) {
    for (int slot = 0; slot < kEquipSlots; ++slot) {
      const int itemId = World::mMainRole->mPlayerEquip->GetEquipInfo(slot).itemId;
      if (itemId > 0) mCandidateEquips.push_back(itemId);
    }
    std::vector<ItemGroup> pieces;
    World::mMainRole->mBackBag->GetTypeItems(kEquipmentType, pieces);
    for (const ItemGroup& piece : pieces) {
      if (piece.itemId > 0) mCandidateEquips.push_back(piece.itemId);
    }
  }
  mDrawingIds.clear();
  mDrawingPairs.clear();
  for (const int equip : mCandidateEquips) {
    const int drawing = getGoldDrawing(equip);
    if (drawing == 0) continue;
    mDrawingIds.push_back(drawing);
    mDrawingPairs.push_back({equip, drawing});
  }
  // Has to come before the test for an empty list: it hides the line that the next block shows.
  removeDrawingView();
  if (mDrawingIds.empty()) {
    // The tip fades; the line keeps saying why the window is empty for as long as the tab is shown.
    node(kNoDrawingLine).setVisible(true);
    return failTip(kTextNoDrawing);
  }
  // The lists must be complete by now, because their size sets the number of cells and
  // createContainerContent reads them by the cell's index.
  mDrawingView = HorizontalScrollView::create(&node(kDrawingPlaceGroup, kDrawingPlace), kDrawingViewSize,
                                              kDrawingCellSize, static_cast<int>(mDrawingIds.size()), 2, 3, "", "", 10,
                                              "Page-Unselected.png", "Page-Selected.png", 3, 5);
  mDrawingView->setDelegate(this);
  addChild(mDrawingView);
  addSelectImage();
}

void MySticMerchantUI::addSelectImage() {
  // One frame serves all cards. It outlives the drawing view, being a child of the screen, and
  // waits at the parking place while nothing is chosen.
  if (getChildByTag(kDrawingSelection)) return;
  addSlice(*this, "StarUp_Selected.png", kDrawingCellSize, kParkingPlace, kDrawingSelection).setDepth(1);
}

void MySticMerchantUI::createContainerContent(ScrollViewBase* view, engine::Node* cell, int index) {
  // Index and view are checked because a cell is only worth filling if it belongs to the present
  // drawing view and list.
  if (view != mDrawingView || !cell || index < 0 || index >= static_cast<int>(mDrawingIds.size())) return;
  const int drawing = mDrawingIds[static_cast<std::size_t>(index)];
  NineSlice& back = *make<NineSlice>("AllianceBG.png");
  back.setContentSize(kDrawingCellSize);
  // The outlines keep the letters crisp on the card.
  outline(addLabel(back, localText(kTextDrawingPoints), 20, {125, 40}));
  if (const ItemCfgDef* row = ItemCfg::getCfg(drawing)) {
    outline(addLabel(back, row->ReadStr("name"), 20, {100, 60}, UIMgr::getColorfromInI(row->qua), {0, 0}))
        .setMaxWidth(200);
    outline(addLabel(back, Utils::makeStr("%d", row->ReadInt("accpoints")), 20, {180, 40}));
    Sprite& grid = addSprite(back, "BagGrid.png", {10, 13.5f});
    grid.setAnchorPoint({0, 0});
    Sprite& icon = addSprite(grid, iconOf(row), {10, 10});
    icon.setAnchorPoint({0, 0});
  }
  cell->addChild(&back);
}

void MySticMerchantUI::onPointAndClickCallBack(ScrollViewBase*, int index, engine::Node* button) {
  if (index < 0 || index >= static_cast<int>(mDrawingIds.size())) return;
  const int drawing = mDrawingIds[static_cast<std::size_t>(index)];
  const int need = ItemCfg::readInt(drawing, "accpoints", 0);
  // Tested before anything moves, so a drawing that is too dear leaves the frame and the earlier
  // choice as they were.
  if (mPrintPoints < need) return failTip(kTextTooFewPoints);
  if (button && button->getParent()) {
    if (engine::Node* selection = getChildByTag(kDrawingSelection)) {
      // The button lies inside the scrolled view and the frame on the screen itself, so the place
      // goes through world coordinates.
      selection->setPosition(convertToLocal(button->getWorldPosition()));
    }
  }
  const ItemCfgDef* row = ItemCfg::getCfg(drawing);
  if (!row) return;
  // The description's pieces are sentences: each takes its own line, as in the bag.
  uiMgr().showShoppingCommonDialog(make<Sprite>(iconOf(row)), row->ReadStr("name"), UIMgr::getColorfromInI(row->qua),
                                   row->shownDesc(), {this, &MySticMerchantUI::onMenuItemShoppingClicked},
                                   {this, &MySticMerchantUI::onMenuItemShoppingEscClicked}, Utils::makeStr("%d", need),
                                   nullptr);
  // onMenuItemShoppingClicked gets no argument and reads the choice from here.
  mChosenDrawing = drawing;
}

void MySticMerchantUI::onMenuItemShoppingClicked() {
  // The dialog stays open until the answer: a second tap meanwhile would buy the print twice.
  if (mPrintPending) return;
  // The request names the part of the equipment that led to the drawing. When several pieces share
  // it, the last pair counts: with pairs (11, 70) and (12, 70), print 70 goes out with the part of
  // item 12. Without a matching pair the part is 0.
  int part = 0;
  for (const DrawingPropsInfo& pair : mDrawingPairs) {
    if (pair.printItemId == mChosenDrawing) part = ItemCfg::readInt(pair.equipItemId, "part", 0);
  }
  req_buyMysterious_printbuy_buyprint request;
  request.part = part;
  request.printId = mChosenDrawing;
  request.count = 1;
  Tcp::send(request);
  mPrintPending = true;
}

// Sends nothing. mChosenDrawing keeps its value, which the next card that opens the dialog
// overwrites.
void MySticMerchantUI::onMenuItemShoppingEscClicked() {
  if (engine::Node* selection = getChildByTag(kDrawingSelection)) selection->setPosition(kParkingPlace);
  park(node(kExchangeNote));
  uiMgr().close<ShoppingCommonDialogUI>();
}
