/*
 * Draws the zodiac store and turns the player's taps into requests. The cards come from the
 * screen's own copy of the manager's goods, which is taken anew on entering and whenever the stock
 * changes. A tap on a card opens the shared shopping dialog and keeps the goods id; confirming
 * sends that id, and the answer returns as an event that closes the dialog. A timer on this screen
 * lowers the count that the manager holds and asks for a new stock when it runs out. Leaving the
 * store brings back the lobby beneath it.
 */
#include "features/zodiac/ZodiacStoreUI.h"

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/StringTokenizer.h"
#include "config/pve/ZodiacCfg.h"
#include "config/role/ItemCfg.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "features/zodiac/Zodiac.h"
#include "features/zodiac/ZodiacCopyMgr.h"
#include "features/zodiac/ZodiacCopyUI.h"
#include "features/zodiac/ZodiacEvents.h"
#include "protocol/messages/Zodiac.h"
#include "tcp/Tcp.h"
#include "uilogic/Kit.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/dialogs/BuyDialogs.h"

using namespace engine;

namespace {

// The lookups walk these tags as a path from a panel down to a node, so they must agree with the
// layout. The selection frame and the sold-out cover are made in code, and the lobby tags are
// looked up on the lobby's screen.
enum Tag {
  kGoodsPanel = 3000,
  kGoodsPlace = 1800,
  kRefreshArea = 1400,
  kRefreshPrice = 1401,
  kCountDownBox = 1500,
  kCountDown = 1501,
  kPointsPanel = 1100,
  kPoints = 1102,
  kConfirmPanel = 2000,
  kSelectionFrame = 10000,
  kSoldOutCover = 20000,
  kLobbyTabs = 6000,
  kLobbyTabMenu = 1000,
  kStoreTab = 1001,
  kLobbyTab = 1002,
};

enum TextId {
  kTextPrice = 68294,
  kTextCount = 68309,
  kTextSoldOut = 68308,
  kTextAlreadyBought = 68307,
  kTextNoDiamonds = 68299,
};

constexpr int kDepth = 266;
// Two cards side by side take 616 of the 766, and three in a column 324 of the 424, so a page of
// six fits.
constexpr Size kViewSize{766, 424};
constexpr Size kCellSize{308, 108};
/// The sold-out cover lies over the card inside its gilt.
constexpr Size kCoverSize{300, 100};
constexpr float kFontSize = 20;
// Where nodes are moved to be out of sight; they stay alive and are moved back when needed.
constexpr Point kParked{3000, 3000};
/// The name lies over the sold-out cover: the player still reads what is sold out.
constexpr int kNameDepth = 1;

ZodiacStoreMgr& store() { return *ZodiacStoreMgr::mCurrent; }

// 7 gives "07" and 12 gives "12". A negative value would give "0-3", so parshTime() clamps first.
std::string twoDigits(int value) { return value > 9 ? Utils::makeStr("%d", value) : Utils::makeStr("0%d", value); }

}  // namespace

ZORQ_SCREEN(ZodiacStoreUI, .layout = "ZodiacStore.layout", .depth = kDepth, .mode = ScreenMode::Stacked);

void showZodiacStoreUI() {
  if (uiMgr().find<ZodiacStoreUI>()) return;
  uiMgr().show<ZodiacStoreUI>();
}

ZodiacStoreUI::ZodiacStoreUI() {
  // Bound by name: answerKeys() below uses the same string, so the two must change together.
  on("onMenuItemGobackClicked", [this] { onMenuItemGobackClicked(); });
  on("onMenuItemShoppingClicked", [this] { onMenuItemShoppingClicked(); });
  on("onMenuItemShoppingEscClicked", [this] { onMenuItemShoppingEscClicked(); });
  on("onMenuItemDiamondRefresh", [this] { onMenuItemDiamondRefresh(); });
  on("onMenuItemCloseClicked", [this] { onMenuItemCloseClicked(); });
  answerKeys({}, "onMenuItemGobackClicked");
  takeAllTouches(2);
}

void ZodiacStoreUI::onEnter() {
  UILayer::onEnter();
  uiMgr().moveTownHud(kParked);
  // The manager fills its goods before it opens this screen, so the first drawing needs no event.
  initContent();
  mHeard.on<ZodiacStoreChanged>([this](const ZodiacStoreChanged&) { initContent(); });
  mHeard.on<ZodiacPurchaseAnswered>([this](const ZodiacPurchaseAnswered&) { purchaseAnswered(); });
  mHeard.on<ZodiacStorePointsChanged>([this](const ZodiacStorePointsChanged&) { showZodiacShoppingAccPoints(); });
}

void ZodiacStoreUI::initContent() {
  // The scroll view's callbacks pass an index, which must point into the same stock that the cards
  // were drawn from. The copy keeps the two together until the view is built anew.
  mGoods = store().mGoods;
  if (mGoodsView) mGoodsView->removeFromParent();
  mGoodsView = HorizontalScrollView::create(
      &node(kGoodsPanel, kGoodsPlace), kViewSize, kCellSize, static_cast<int>(mGoods.size()), 2, 3,
      "Activity_Arrow.png", "Activity_Arrow.png", 10, "Page-Unselected.png", "Page-Selected.png", 3, 10);
  mGoodsView->setDelegate(this);
  addChild(mGoodsView);
  schedule("countDown", 1.0f, [this](float) { changeUpdateTime(); });
  showZodiacShoppingAccPoints();
  showNeedRmb();
  addSelectImage();
}

void ZodiacStoreUI::showZodiacShoppingAccPoints() {
  // The balance lives in the copy manager, not in the store's; without one, 0 is shown.
  const int points = ZodiacCopyMgr::mCurrent ? ZodiacCopyMgr::mCurrent->mStorePoints : 0;
  label(kPointsPanel, kPoints).setString(Utils::makeStr("%d", points));
}

void ZodiacStoreUI::showNeedRmb() {
  label(kGoodsPanel, kRefreshArea, kRefreshPrice).setString(Utils::makeStr("%d", ZodiacCommonCfg::manuallyRefreshRmb));
}

void ZodiacStoreUI::addSelectImage() {
  // initContent() comes here at each change of stock, but the frame is made once. Its depth keeps
  // it above a goods view that is added after it.
  if (getChildByTag(kSelectionFrame)) return;
  addSlice(*this, "StarUp_Selected.png", kCellSize, kParked, kSelectionFrame).setDepth(1);
}

void ZodiacStoreUI::showSelectEffect(Point point) {
  if (engine::Node* frame = getChildByTag(kSelectionFrame)) frame->setPosition(point);
}

std::string ZodiacStoreUI::parshTime(int seconds) {
  // 3725 gives "01:02:05". The hours do not wrap into days: 90000 gives "25:00:00".
  const int s = std::max(seconds, 0);
  return Utils::makeStr("%s:%s:%s", twoDigits(s / 3600).c_str(), twoDigits(s % 3600 / 60).c_str(),
                        twoDigits(s % 60).c_str());
}

void ZodiacStoreUI::changeUpdateTime() {
  // The count is shown first and lowered after. A count of 1 is drawn as "00:00:01" and stored as
  // 0, and the next tick asks for the new stock instead of drawing zeros.
  const int seconds = store().nextUpdateTime();
  // A count that the server sent below 0 has run out too.
  if (seconds <= 0) return store().reqAutoFreshGoodsList();
  label(kGoodsPanel, kRefreshArea, kCountDownBox, kCountDown).setString(parshTime(seconds));
  store().setNextUpdateTime(seconds - 1);
}

void ZodiacStoreUI::createContainerContent(ScrollViewBase*, engine::Node* cell, int index) {
  if (!cell || index < 0 || index >= static_cast<int>(mGoods.size())) return;
  const ZodiacStoreMgr::Good& good = mGoods[static_cast<std::size_t>(index)];
  // Either table may lack the id. Without a store row the price and the number read 0; without an
  // item the name and the icon are left out, and the rest of the card is still drawn.
  const ZodiacStoreCfgDef* row = ZodiacStoreCfg::getCfgDefByGoodsId(good.goodsId);
  const ItemCfgDef* item = ItemCfg::getCfg(good.goodsId);
  NineSlice& back = *make<NineSlice>("AllianceBG.png");
  back.setContentSize(kCellSize);
  // The outlines keep the letters crisp on the card.
  outline(addLabel(back, localText(kTextPrice), kFontSize, {125, 30}));
  outline(addLabel(back, localText(kTextCount), kFontSize, {125, 55}));
  if (item) {
    outline(addLabel(back, item->ReadStr("name"), kFontSize, {100, 70}, UIMgr::getColorfromInI(item->qua), {0, 0}))
        .setDepth(kNameDepth);
  }
  outline(addLabel(back, Utils::makeStr("%d", row ? row->points : 0), kFontSize, {180, 30}));
  outline(addLabel(back, Utils::makeStr("%d", row ? row->goodsNum : 0), kFontSize, {180, 55}));
  Sprite& grid = addSprite(back, "BagGrid.png", {10, 13.5f});
  grid.setAnchorPoint({0, 0});
  if (item) {
    // The icon is a child of the grid, so its place counts from the grid's corner: 10, 10 here is
    // 20, 23.5 on the card.
    Sprite& icon = addSprite(grid, item->ReadStr("icon") + ".png", {10, 10});
    icon.setAnchorPoint({0, 0});
  }
  if (!good.canBuy) {
    addSprite(back, "MysticShop_limitbuy.png", {25, 85});
    addLabel(back, localText(kTextSoldOut), kFontSize, {25, 85}, {255, 255, 0});
    // 300 by 100, centred on a card of 308 by 108, leaves 4 uncovered on each side. The opacity
    // lets the card show through, dimmed.
    NineSlice& cover = addSlice(back, "gray_for_dieing.png", kCoverSize, kCellSize.center(), kSoldOutCover);
    cover.setColor(color::kBlack);
    cover.setOpacity(170);
  }
  cell->addChild(&back);
}

void ZodiacStoreUI::onPointAndClickCallBack(ScrollViewBase*, int index, engine::Node* cell) {
  if (index < 0 || index >= static_cast<int>(mGoods.size())) return;
  const int goodsId = mGoods[static_cast<std::size_t>(index)].goodsId;
  // Looks by id and not by index, so where an id is listed twice, one sold-out entry refuses both.
  // The refusal comes before the frame moves or the dialog opens.
  for (const ZodiacStoreMgr::Good& good : mGoods) {
    if (good.goodsId == goodsId && !good.canBuy) return failTip(kTextAlreadyBought);
  }
  // The cell lies inside the scroll view and the frame on this screen, so the place goes through
  // world space to fit the frame's parent.
  if (cell && cell->getParent()) showSelectEffect(convertToLocal(cell->getWorldPosition()));
  const ItemCfgDef* item = ItemCfg::getCfg(goodsId);
  if (!item) return;
  const ZodiacStoreCfgDef* row = ZodiacStoreCfg::getCfgDefByGoodsId(goodsId);
  // The description's pieces are sentences: each takes its own line, as in the bag.
  uiMgr().showShoppingCommonDialog(
      make<Sprite>(item->ReadStr("icon") + ".png"), item->ReadStr("name"), UIMgr::getColorfromInI(item->qua),
      item->shownDesc(), [this] { onMenuItemShoppingClicked(); }, [this] { onMenuItemShoppingEscClicked(); },
      Utils::makeStr("%d", row ? row->points : 0), nullptr);
  // The dialog's buttons read this only when they are pressed, so setting it after the dialog is
  // shown is early enough.
  mSelectedGoods = goodsId;
}

// Neither points nor stock are checked here: the server decides, and ackShoppingGoods() turns a
// refusal into a tip. The dialog stays until purchaseAnswered().
void ZodiacStoreUI::onMenuItemShoppingClicked() {
  req_zodiac_store_buyItem request;
  request.goodsId = mSelectedGoods;
  Tcp::send(request);
}

void ZodiacStoreUI::purchaseAnswered() {
  park(node(kConfirmPanel));
  showSelectEffect(kParked);
  uiMgr().close<ShoppingCommonDialogUI>();
}

void ZodiacStoreUI::onMenuItemShoppingEscClicked() {
  showSelectEffect(kParked);
  uiMgr().close<ShoppingCommonDialogUI>();
  park(node(kConfirmPanel));
}

void ZodiacStoreUI::onMenuItemDiamondRefresh() {
  // The price is the one that showNeedRmb() writes on the button, and having exactly that much is
  // enough. Without a main role the player counts as having too few.
  if (!World::mMainRole || World::mMainRole->getRmb() < ZodiacCommonCfg::manuallyRefreshRmb)
    return failTip(kTextNoDiamonds);
  Tcp::send(req_zodiac_store_manuallyRefresh());
}

void ZodiacStoreUI::onMenuItemGobackClicked() { close(); }

void ZodiacStoreUI::onExit() {
  // Listening ends first, so that no store event redraws a screen that is leaving the stage.
  mHeard.clear();
  // However the store goes, the lobby under it comes back, on its own tab.
  if (ZodiacCopyUI* lobby = uiMgr().find<ZodiacCopyUI>()) {
    lobby->setPosition({0, 0});
    lobby->setVisible(true);
    // The tab of the page in view is disabled and the other enabled, so the store can be opened
    // again from the lobby.
    lobby->menuItem(kLobbyTabs, kLobbyTabMenu, kLobbyTab).setEnabled(false);
    lobby->menuItem(kLobbyTabs, kLobbyTabMenu, kStoreTab).setEnabled(true);
  }
  UILayer::onExit();
}

void ZodiacStoreUI::onMenuItemCloseClicked() {
  // Going back leaves the lobby open and the town's HUD parked; this way out closes both screens
  // and so has to bring the HUD back, which onEnter() had moved away.
  close();
  if (ZodiacCopyUI* lobby = uiMgr().find<ZodiacCopyUI>()) lobby->closeLobby();
  uiMgr().moveTownHud({0, 0});
}
