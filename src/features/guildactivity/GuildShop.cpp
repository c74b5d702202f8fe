/*
 * Draws the guild shop's screen and its paged grid of goods, for two stocks that share one screen.
 * The kind shown is kept in the shop manager, and both the screen and the grid read it there, so a
 * tab sets it before initControl rebuilds the content. Entering the screen clears the manager's
 * data and asks for both lists; initControl then sets up the panel and, after a short delay,
 * showData creates the scroll view, whose container builds the cells on entering. A tapped cell
 * leads to a dialog, and its confirm button sends the purchase for the goods id remembered by the
 * screen.
 */
#include "features/guildactivity/GuildShop.h"

#include <algorithm>

#include "common/DateTime.h"
#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/StringTokenizer.h"
#include "config/guild/GuildCfgMgr.h"
#include "config/role/ItemCfg.h"
#include "core/Tips.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/ScrollView.h"
#include "features/guild/Guild.h"
#include "features/guildactivity/GuildActivity.h"
#include "graph/Kit.h"
#include "protocol/messages/Guild.h"
#include "uilogic/UIMgr.h"
#include "uilogic/dialogs/BuyDialogs.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/PageSnap.h"

using namespace engine;

namespace {

// The tags down to kHelpPanel lead through the layout's nodes, mostly as a path of parent and
// child, so they must agree with the layout. The last four are given to nodes that the grid makes
// itself.
enum Tag {
  kContent = 1000,
  kContribution = 1001,
  kRefreshMenu = 1254,
  kRefresh = 1255,
  kCostIcon = 1260,
  kCostCaption = 1261,
  kCost = 1262,
  kFreeCaption = 1263,
  kFree = 1264,
  kCountdownCaption = 1265,
  kCountdown = 1266,
  kLeftMenu = 1300,
  kLeft = 1301,
  kRightMenu = 1400,
  kRight = 1401,
  kOccupyPanel = 1500,
  kOccupation = 1505,
  kHelpPlace = 1506,
  kTabRoot = 2000,
  kTabMenu = 1100,
  kOrdinaryTab = 1101,
  kOccupyTab = 1102,
  kHelpPanel = 5010,
  kCells = 666,
  kSelection = 10000,
  kHighlight = 20000,
  kGreyCover = 30000,
};
// Keys for localText. Several of these texts hold a number's placeholder and pass through makeStr,
// so a changed key needs a text that takes the same arguments.
enum TextId {
  kTextPrice = 11882,
  kTextRefreshFor = 11883,
  kTextBuyFor = 11885,
  kTextNeedsGuildLevel = 11906,
  kTextDrawnOnRefresh = 11907,
  kTextFreeRefreshes = 12251,
  kTextNeedsOccupation = 66711,
  kTextNoRefreshLeft = 10969,
  kTextFewDiamonds = 60036,
  kTextOk = 10002,
  kTextCancel = 10003,
};

// The content is 395 high, so a node at a height of 3000 is out of view on whatever page the grid
// rests.
constexpr Point kParking{3000, 3000};
constexpr Point kHighlightParking{30000, 30000};
constexpr Size kCellSize{308, 106};
/// A cell's grey cover and its press highlight lie inside the card's gilt.
constexpr Size kCoverSize{300, 100};
constexpr Size kSelectionSize{308, 108};
constexpr Point kIconPlace{-104, 0};
constexpr Point kNamePlace{-49, 10};
constexpr Point kPricePlace{-49, -30};
constexpr Point kStatusPlace{-50, -30};
constexpr Color kPriceColor{243, 150, 0};
constexpr Color kLockedColor{255, 0, 0};
constexpr Color kNotDrawnColor{255, 127, 0};
constexpr unsigned char kHighlightOpacity = 150;
constexpr unsigned char kCoverOpacity = 120;
constexpr float kShowDataDelay = 0.02f;
constexpr float kHeldHelpScale = 1.2f;
constexpr int kHelpDepth = 10;
/// A cell's name lies over its grey cover: the player still reads what the guild's level or occupation opens.
constexpr int kNameDepth = 1;

// The manager must exist before this is called; the constructor, which may not rely on that, tests
// mCurrent first.
GuildShopMgr& shop() { return *GuildShopMgr::mCurrent; }
int kind() { return shop().mShopKind; }
const MainRole* role() { return World::mMainRole; }
// Without a role the contribution and the diamonds count as 0, so the labels still get a number.
int contribution() { return role() ? role()->mGuildContribution : 0; }
int diamonds() { return role() ? role()->getRmb() : 0; }

const ItemCfgDef* itemRow(int itemId) { return ItemCfg::getCfg(itemId); }
// An item without a row in the table gets the transparent picture, so its cell keeps the same
// nodes as the others.
std::string iconOf(const ItemCfgDef* row) { return row ? row->ReadStr("icon") + ".png" : "Transparent.png"; }
// A missing row counts as quality 0, and quality 0 is white without a look into the colour table.
Color qualityColor(const ItemCfgDef* row) {
  const int quality = row ? row->ReadInt("qua") : 0;
  return quality == 0 ? color::kWhite : UIMgr::getColorfromInI(quality);
}

/// The goods of the ordinary stock that the table holds and the server does not sell now.
const std::vector<const RandGoodsDef*>& remainGoods() { return GuildCfgMgr::sGoodsCfg.mRemainGoods; }

// The page count in showData and the loop in createContent both rest on this number, so the pages
// always have room for the cells. With 4 goods on sale and 3 others in the table, the ordinary
// stock counts 7.
int goodsCount() {
  if (kind() == kOccupyPrivilegeShop) return static_cast<int>(shop().getOccupyStoreGoods().size());
  return shop().getDataSize() + static_cast<int>(remainGoods().size());
}

// Only price kinds 1 and 2 show a number; for another kind the caption stands alone.
// showActivityDesc makes the same distinction for its dialog.
std::string priceText(int priceKind, int price) {
  const std::string text = localText(kTextPrice);
  return priceKind == 1 || priceKind == 2 ? text + Utils::makeStr("%d", price) : text;
}

}  // namespace

ZORQ_SCREEN(GuildShop, .layout = "GuildShop.layout", .depth = 253, .mode = ScreenMode::Full);

void showGuildShop() { uiMgr().show<GuildShop>(); }

std::string GuildShop::getRemainingTimes(int seconds) { return Utils::remainingTimes(seconds); }

// The grid

Point ShopContainer::cellPosition(int index) {
  // Index 9 is on page 1, in column 1 and row 9 mod 6 / 2 = 1. Its centre is x = 850 + 2 x 388 -
  // 154 = 1472 and y = 395 - (2 x 131 - 53) = 186. Rows are counted from the top while y grows
  // upwards, hence the subtraction from the height.
  const int page = index / kPerPage;
  const int column = index % 2;
  const int row = index % kPerPage / 2;
  return {static_cast<float>(page) * kPageWidth + static_cast<float>((column + 1) * 388 - 154),
          kHeight - static_cast<float>(131 * (row + 1) - 53)};
}

// The container's parent is the scroll view and the scroll view's parent is the screen. The cast
// is unchecked, so the container must hang in exactly this nesting before onEnter or a touch
// handler runs.
GuildShop& ShopContainer::owner() const { return static_cast<GuildShop&>(*getParent()->getParent()); }

void ShopContainer::onEnter() {
  Layer::onEnter();
  // Entering again with the cells still there keeps them. To force a rebuild the children must be
  // removed first, as refreshData does.
  if (getChildByTag(kCells)) return;
  // The selection frame has to exist before createContent, which moves it out of view as its last
  // step.
  NineSlice& selection = addSlice(*this, "StarUp_Selected.png", kSelectionSize, {}, kSelection);
  selection.setDepth(1);
  createContent();
  NineSlice& highlight = addSlice(*this, "gray_for_dieing.png", kCoverSize, kHighlightParking, kHighlight);
  highlight.setVisible(false);
  highlight.setColor(color::kBlack);
  highlight.setOpacity(kHighlightOpacity);
}

void ShopContainer::createContent() {
  // The cells get a parent of their own at the origin. Their positions therefore hold in the
  // container too, where the frame and the highlight lie, and goods ids used as tags cannot be
  // confused with the container's own tags.
  addNode(*this, {}, kCells);
  // New content starts on the first page, so a page remembered from the other stock or from a
  // longer list does not survive.
  owner().setCurPage(1);
  const int onSale = shop().getDataSize();
  for (int index = 0; index < goodsCount(); ++index) {
    if (kind() == kOccupyPrivilegeShop) {
      if (const auto* goods = shop().getOccupyStoreGoodInfoByIndex(index)) initOccupyPrivilegeNode(index, *goods);
    } else if (index < onSale) {
      if (const GuildShopData* goods = shop().getGuildShopDataByIndex(index)) initGoodsNode(index, *goods);
    } else {
      // The indexes run on from the goods on sale: with 4 on sale, index 5 is entry 1 of the
      // table's others.
      const RandGoodsDef* row = remainGoods()[index - onSale];
      initRemainGoodsNode(index, row->id, row->lvl);
    }
  }
  if (Node* selection = getChildByTag(kSelection)) selection->setPosition(kParking);
}

// Builds what the cells of both stocks have in common and returns the cell for the price or status
// line. The tag goes to the cell and to its button alike, and the tap handler reads the goods id
// back from the button. With nameFromServer the given name wins; otherwise the table's name does,
// and the given one serves only when the item has no row.
Node& ShopContainer::initCell(int index, int tag, int itemId, const std::string& name, bool nameFromServer) {
  Node& cell = addNode(*getChildByTag(kCells), cellPosition(index), tag);
  CItemButton* button = CItemButton::create("Transparent.png", "0", "Helvetica-Bold", 20);
  button->setScale(3.65f, 1.17f);
  button->setTag(tag);
  button->addHandler(ControlEvent::TouchDown, {this, &ShopContainer::onCellTouchDown});
  button->addHandler(ControlEvent::DragInside, {this, &ShopContainer::onCellDragInside});
  button->addHandler(ControlEvent::TouchUpInside, {this, &ShopContainer::onCellTouchUpInside}, "onShopCellClicked");
  button->addHandler(ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
                     {this, &ShopContainer::onCellTouchUpOutside});
  cell.addChild(button);
  addSlice(cell, "AllianceBG.png", kCellSize);
  addSprite(cell, "BagGrid.png", kIconPlace);
  const ItemCfgDef* row = itemRow(itemId);
  addSprite(cell, iconOf(row), kIconPlace).setTag(itemId);
  const std::string shown = nameFromServer || !row ? name : row->ReadStr("name");
  Label& label = outline(addLabel(cell, shown, 22, kNamePlace));
  label.setAnchorPoint({0, 0});
  label.setColor(nameFromServer && !row ? color::kWhite : qualityColor(row));
  label.setMaxWidth(240);
  // The raised depth counts among the cell's children, so it keeps the name above a cover that is
  // added later.
  label.setDepth(kNameDepth);
  return cell;
}

void ShopContainer::addGreyCover(Node& cell) {
  NineSlice& cover = addSlice(cell, "gray_for_dieing.png", kCoverSize, {}, kGreyCover);
  cover.setColor(color::kBlack);
  cover.setOpacity(kCoverOpacity);
}

void ShopContainer::initGoodsNode(int index, const GuildShopData& goods) {
  Node& cell = initCell(index, goods.goodsId, goods.itemId, {}, false);
  Label& price = outline(addLabel(cell, priceText(goods.priceKind, goods.price), 20, kPricePlace));
  price.setAnchorPoint({0, 0});
  price.setColor(kPriceColor);
}

void ShopContainer::initRemainGoodsNode(int index, int itemId, int level) {
  // These goods have no goods id, so the tag is 0. The next line finds the button by that tag and
  // disables it, which keeps tag 0 from reaching the purchase path.
  Node& cell = initCell(index, 0, itemId, {}, false);
  if (auto* button = dynamic_cast<Control*>(cell.getChildByTag(0))) button->setEnabled(false);
  // A guild at exactly the required level is not locked: at level 3, goods of level 3 show the
  // text about the refresh and goods of level 4 the level they need.
  const bool locked = GuildRoomMgr::mCurrent->guildLevel() < level;
  const std::string text =
      locked ? Utils::makeStr(localText(kTextNeedsGuildLevel), level) : localText(kTextDrawnOnRefresh);
  Label& status = outline(addLabel(cell, text, 20, kStatusPlace));
  status.setAnchorPoint({0, 0});
  status.setColor(locked ? kLockedColor : kNotDrawnColor);
  status.setMaxWidth(240);
  addGreyCover(cell);
}

void ShopContainer::initOccupyPrivilegeNode(int index, const obj_occupy_store_goods_info& goods) {
  Node& cell = initCell(index, goods.goodsId, goods.itemId, goods.name, true);
  // An occupation equal to the requirement unlocks the goods. Locked ones get the cover but their
  // button stays enabled, so a tap still opens the dialog, which is told separately whether the
  // occupation suffices.
  const bool locked = shop().mOccupation < goods.requiredOccupation;
  const std::string text = locked ? Utils::makeStr(localText(kTextNeedsOccupation), goods.requiredOccupation)
                                  : Utils::makeStr("%s%d", localText(kTextPrice), goods.price);
  Label& status = outline(addLabel(cell, text, 20, kStatusPlace));
  status.setAnchorPoint({0, 0});
  status.setColor(locked ? kLockedColor : kPriceColor);
  status.setMaxWidth(240);
  if (locked) addGreyCover(cell);
}

void ShopContainer::onCellTouchDown(Node* button) {
  Node* highlight = getChildByTag(kHighlight);
  if (!highlight || !button || !button->getParent()) return;
  // The button sits at its cell's origin, so the place in the grid is that of the button's parent.
  highlight->setPosition(button->getParent()->getPosition());
  highlight->setVisible(true);
}

void ShopContainer::onCellDragInside(Node* button) {
  // The mark outlives this event: the release that follows reads it and treats the touch as a
  // scroll, not as a tap.
  mDragging = true;
  Node* highlight = getChildByTag(kHighlight);
  if (!highlight || !button || !button->getParent()) return;
  highlight->setVisible(false);
  highlight->setPosition(button->getParent()->getPosition());
}

void ShopContainer::onCellTouchUpOutside() {
  owner().snap();
  // Cleared here as well, since a release outside does not reach onCellTouchUpInside and the next
  // tap would be taken for a drag.
  mDragging = false;
}

void ShopContainer::onCellTouchUpInside(Node* button) {
  if (Node* highlight = getChildByTag(kHighlight)) {
    highlight->setVisible(false);
    highlight->setPosition(kHighlightParking);
  }
  GuildShop& screen = owner();
  screen.snap();
  // The exchange stands first in the condition so that the mark is cleared on every release
  // inside, whether or not the rest holds.
  if (!std::exchange(mDragging, false) && button && button->getParent()) {
    if (Node* selection = getChildByTag(kSelection)) selection->setPosition(button->getParent()->getPosition());
    const int goodsId = button->getTag();
    if (kind() == kOccupyPrivilegeShop) {
      if (const auto* goods = shop().getOccupyGoodInfoByGoodIndex(goodsId)) screen.showOccupyGoodInfo(*goods);
    } else if (const int at = shop().getGuildShopDataIndex(goodsId); at >= 0) {
      screen.showActivityDesc(*shop().getGuildShopDataByIndex(at));
    }
  }
}

// The screen

GuildShop::GuildShop() {
  on("onMenuItemRefreshClick", &GuildShop::onMenuItemRefreshClick);
  on("onMenuItemCloseClicked", &GuildShop::onMenuItemCloseClick);
  on("onMenuItemLeftClick", [this] { turnTo(mCurPage - 1); });
  on("onMenuItemRightClick", [this] { turnTo(mCurPage + 1); });
  on("onMenuItemPresentClick", &GuildShop::onMenuItemPresentClick);
  on("onMenuItemOrdinaryShopClick", &GuildShop::onMenuItemOrdinaryShopClick);
  on("onMenuItemOccupyPrivilegeShopClick", &GuildShop::onMenuItemOccupyPrivilegeShopClick);
  bind("lblUpdateTime", lblUpdateTime);
  bind("lblDiamond", lblDiamond);
  bind("lblGold", lblGold);
  bind("nodeDiamondRefresh", nodeDiamondRefresh);
  bind("nodeFreeUpdateNum", nodeFreeUpdateNum);
  bind("lblFreeUpdateNum", lblFreeUpdateNum);
  bind("lblDiamondSum", lblDiamondSum);
  takeAllTouches(1);
  // The kind outlives the screen in the manager, so it is set back here to match the tab that
  // onEnter marks as shown.
  if (GuildShopMgr::mCurrent) shop().mShopKind = kOrdinaryShop;
}

void GuildShop::onEnter() {
  UILayer::onEnter();
  uiMgr().moveTownHud(kParkingPlace);
  createInstructionBtn();
  setMenuItemState(kOrdinaryShop);
  node(kContent, kOccupyPanel).setVisible(false);
  node(kHelpPanel).setVisible(false);
  refreshGoldAndRmb();
  refreshPersonContirbute();
  // The old lists go before the new ones are asked for. No cells are built here; that waits for
  // initControl.
  shop().clearData();
  shop().reqGuildShopDataList();
  shop().reqGuildOccupyStoreList();
}

void GuildShop::setMenuItemState(int shown) {
  // The tab of the stock shown is disabled, so only the other one can be tapped.
  menuItem(kTabRoot, kTabMenu, kOrdinaryTab).setEnabled(shown != kOrdinaryShop);
  menuItem(kTabRoot, kTabMenu, kOccupyTab).setEnabled(shown != kOccupyPrivilegeShop);
}

void GuildShop::initControl() {
  refreshGoldAndRmb();
  refreshPersonContirbute();
  uiMgr().closeCommonDialog();
  // onMenuItemBuyOK reads the kind of stock when it is tapped. A bulk dialog left open across a
  // change of tab would send its goods id to the wrong store's request.
  if (BulkPurchaseDialogUI* dialog = uiMgr().find<BulkPurchaseDialogUI>()) dialog->close();
  if (kind() == kOccupyPrivilegeShop) {
    showSomeThingAboutOccupyShop();
  } else {
    showSomeThingAboutOrdinaryShop();
  }
  initScrollView();
}

void GuildShop::showSomeThingAboutOrdinaryShop() {
  refreshTimer(shop().getNextUpdateTime());
  // The full time is shown at once, so the first tick already shows one second less. From 3 the
  // label reads 3, 2, 1, and the third tick finds 0 and asks for the list again.
  mCountdown = shop().getNextUpdateTime() - 1;
  schedule(&GuildShop::changeUpdateTime, 1);
  for (const int tag : {kCountdownCaption, kCountdown, kRefreshMenu}) node(kContent, tag).setVisible(true);
  showFreshMenuLabl();
  node(kContent, kOccupyPanel).setVisible(false);
}

void GuildShop::changeUpdateTime() {
  if (mCountdown != 0) {
    refreshTimer(mCountdown);
    --mCountdown;
    return;
  }
  reqShopList();
}

void GuildShop::refreshTimer(int seconds) { lblUpdateTime->setString(getRemainingTimes(seconds)); }

void GuildShop::reqShopList() {
  // The timer stops until showSomeThingAboutOrdinaryShop starts it with a new time. The grid goes
  // together with the data, so no cell remains whose goods id the manager has dropped.
  unschedule(&GuildShop::changeUpdateTime);
  removeScrollView();
  shop().clearData();
  shop().reqGuildShopDataList();
}

void GuildShop::showFreshMenuLabl() {
  const GuildGoodsCfg& table = GuildCfgMgr::sGoodsCfg;
  label(kContent, kCost).setString(Utils::makeStr("%d", table.mRmb));
  // With 3 free refreshes in the table and 1 used, 2 are left; without a free refresh the count
  // shows 0.
  const int freeLeft = shop().mHasFreeRefresh ? table.mFree - shop().getUpdateNum() : 0;
  label(kContent, kFree).setString(localText(kTextFreeRefreshes, freeLeft, table.mFree));
  // The free caption and the cost share one choice, so exactly one of the two groups is visible.
  const bool free = shop().mHasFreeRefresh && shop().mHasAnyRefresh;
  for (const int tag : {kFreeCaption, kFree}) node(kContent, tag).setVisible(free);
  for (const int tag : {kCostIcon, kCostCaption, kCost}) node(kContent, tag).setVisible(!free);
}

void GuildShop::showSomeThingAboutOccupyShop() {
  for (const int tag :
       {kRefreshMenu, kCostIcon, kCostCaption, kCost, kFreeCaption, kFree, kCountdownCaption, kCountdown}) {
    node(kContent, tag).setVisible(false);
  }
  node(kHelpPanel).setVisible(false);
  node(kContent, kOccupyPanel).setVisible(true);
  label(kContent, kOccupyPanel, kOccupation).setString(Utils::makeStr("%d", shop().mOccupation));
}

void GuildShop::initScrollView() {
  removeScrollView();
  scheduleOnce(&GuildShop::showData, kShowDataDelay);
}

void GuildShop::removeScrollView() {
  // The member is emptied before the node leaves its parent, so a null mScroll means that there is
  // no grid; snap, turnTo and refreshData rely on that.
  if (mScroll) std::exchange(mScroll, nullptr)->removeFromParent();
}

void GuildShop::showData() {
  removeScrollView();
  const int count = goodsCount();
  // Rounded up: 13 goods make 13 / 6 = 2 full pages and 1 more, and 12 make exactly 2. No goods
  // give 0 pages and hide the arrows.
  mPageCount = count / ShopContainer::kPerPage + (count % ShopContainer::kPerPage != 0 ? 1 : 0);
  const bool paged = mPageCount > 1;
  for (const auto& [menu, item] : {std::pair{kLeftMenu, kLeft}, std::pair{kRightMenu, kRight}}) {
    MenuItem& arrow = menuItem(kContent, menu, item);
    arrow.setVisible(paged);
    arrow.setEnabled(paged);
  }
  const Size content{static_cast<float>(mPageCount) * ShopContainer::kPageWidth, ShopContainer::kHeight};
  auto* container = make<ShopContainer>();
  container->setContentSize(content);
  mScroll = make<ScrollView>(Size(ShopContainer::kPageWidth, ShopContainer::kHeight), container);
  mScroll->setContainerSize(content);
  mScroll->setDirection(ScrollDirection::Horizontal);
  mScroll->setRestOffset(container->getPosition());
  mScroll->setPosition({World::getWidth() * 0.5f - 425, World::getHeight() * 0.84f - 429});
  addChild(mScroll);
  mScroll->setTouchEnabled(true);
  // Comes after the grid is in place, because building the cells sets the current page back to 1.
  showPageArrows();
}

void GuildShop::showPageArrows() {
  // The helper counts pages from 0, while mCurPage counts from 1; snap converts in the other
  // direction.
  PageSnap::showArrows(*this, "onMenuItemLeftClick", "onMenuItemRightClick", mCurPage - 1, mPageCount);
}

void GuildShop::snap() {
  if (!mScroll) return;
  int page = 0;
  PageSnap::adjustScrollView(mScroll, mPageCount, &page);
  mCurPage = page + 1;
  showPageArrows();
}

void GuildShop::turnTo(int page) {
  // Pages outside 1 to mPageCount are ignored, so the arrows' handlers may pass the current page
  // plus or minus 1 unchecked.
  if (!mScroll || page < 1 || page > mPageCount) return;
  mCurPage = page;
  // The content moves left as the pages go on: page 3 lies at -2 x 850 = -1700. The rest offset is
  // set to the same place, so both agree on the page.
  const Point offset{-static_cast<float>(page - 1) * ShopContainer::kPageWidth, 0};
  mScroll->setContentOffset(offset);
  mScroll->setRestOffset(offset);
  showPageArrows();
}

void GuildShop::createInstructionBtn() {
  Node& panel = node(kContent, kOccupyPanel);
  Node& place = node(kContent, kOccupyPanel, kHelpPlace);
  // The button is made once for the screen's life; entering again would otherwise add a second
  // one.
  if (std::exchange(mHelpMade, true)) return;
  CItemButton* help = CItemButton::create("PetArena_Introduce.png", "0", "Helvetica-Bold", 20);
  help->setPosition(place.getPosition());
  place.setVisible(false);
  help->addHandler(ControlEvent::TouchDown, [this](Control* button) {
    button->setScale(kHeldHelpScale);
    Node& tips = node(kHelpPanel);
    tips.setVisible(true);
    // The help shows only while the button is held. Its panel is raised to 10 and the grid set to
    // 1, so that the text lies over the goods.
    tips.setDepth(kHelpDepth);
    if (mScroll) mScroll->setDepth(1);
  });
  help->addHandler(
      ControlEvent::TouchUpInside | ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
      [this](Control* button) {
        button->setScale(1);
        node(kHelpPanel).setVisible(false);
      },
      "onOccupyHelpReleased");
  panel.addChild(help);
}

void GuildShop::buyGoodsSuccess() {
  refreshGoldAndRmb();
  refreshPersonContirbute();
  removeScrollView();
  initControl();
}

void GuildShop::setFreshImageState(bool enabled) { menuItem(kContent, kRefreshMenu, kRefresh).setEnabled(enabled); }

void GuildShop::showPromptMsg(const std::string& text) { uiMgr().showPromptTips(text, false, {}); }

void GuildShop::refreshGoldAndRmb() {
  lblDiamond->setString(Utils::makeStr("%d", diamonds()));
  lblGold->setString(UIMgr::setShowNum(role() ? role()->getGold() : 0));
}

void GuildShop::refreshPersonContirbute() {
  label(kContent, kContribution).setString(Utils::makeStr("%d", contribution()));
}

void GuildShop::refreshData() {
  if (!mScroll) return;
  Node* container = mScroll->getContainer();
  if (!container) return;
  // Without this the container's onEnter would find its cells and return. The scroll view itself
  // is kept, with its size and page count, so this suits only data whose count stays the same.
  container->removeAllChildren();
  container->onExit();
  container->onEnter();
}

void GuildShop::deleteData() {
  removeScrollView();
  shop().clearData();
}

void GuildShop::showActivityDesc(const GuildShopData& goods) {
  // The dialog's callbacks carry no goods, so the id is kept here for onMenuItemBuyOK.
  mSelectedGoodsId = goods.goodsId;
  const ItemCfgDef* row = itemRow(goods.itemId);
  auto* icon = make<Sprite>();
  icon->setImage(iconOf(row));
  const RandGoodsDef* table = RandGoodsCfgBase::getGoods(goods.itemId);
  const std::string price =
      goods.priceKind == 1 || goods.priceKind == 2 ? Utils::makeStr(localText(kTextBuyFor), goods.price) : "";
  uiMgr().showShoppingCommonDialog(icon, row ? row->ReadStr("name") : std::string(), qualityColor(row),
                                   table ? table->desc : std::string(), {this, &GuildShop::onMenuItemBuyOK},
                                   {this, &GuildShop::onMenuItemBuyCancel}, price, nullptr);
}

void GuildShop::showOccupyGoodInfo(const obj_occupy_store_goods_info& goods) {
  mSelectedGoodsId = goods.goodsId;
  const ItemCfgDef* row = itemRow(goods.itemId);
  auto* icon = make<Sprite>();
  icon->setImage(iconOf(row));
  std::string description;
  // Each part of the description ends with a line break, the last one too: "a|b" becomes two
  // lines.
  for (const std::string& line : StringTokenizer(goods.description, "|")) description += line + "\r\n";
  uiMgr().showBulkPurchaseDialog(icon, goods.name, qualityColor(row), description,
                                 Utils::makeStr(localText(kTextBuyFor), goods.price), "", goods.price, contribution(),
                                 {this, &GuildShop::onMenuItemBuyOK}, {this, &GuildShop::onMenuItemBuyCancel}, false,
                                 BulkPurchaseDialogUI::kNoLimit, shop().mOccupation >= goods.requiredOccupation);
}

void GuildShop::onMenuItemBuyOK() {
  if (kind() == kOrdinaryShop) {
    if (auto* dialog = uiMgr().find<ShoppingCommonDialogUI>()) dialog->close();
    shop().reqBuyGuildShopGoods(mSelectedGoodsId);
    return;
  }
  BulkPurchaseDialogUI* dialog = uiMgr().find<BulkPurchaseDialogUI>();
  // The quantity is read before the dialog closes; without a dialog it is 0.
  const int count = dialog ? dialog->getBuyTimes() : 0;
  if (dialog) dialog->close();
  shop().reqGuildOccupyStoreBuy(mSelectedGoodsId, count);
}

void GuildShop::onMenuItemBuyCancel() {
  if (kind() == kOrdinaryShop) {
    if (auto* dialog = uiMgr().find<ShoppingCommonDialogUI>()) dialog->close();
  } else if (auto* dialog = uiMgr().find<BulkPurchaseDialogUI>()) {
    dialog->close();
  }
}

void GuildShop::onMenuItemRefreshClick() {
  const GuildGoodsCfg& table = GuildCfgMgr::sGoodsCfg;
  // The price is checked first, even when the refresh would be free.
  if (diamonds() < table.mRmb) return failTip(kTextFewDiamonds);
  // Both refusals return before the button is disabled, so the player can try again.
  if (!shop().mHasAnyRefresh) return failTip(kTextNoRefreshLeft);
  if (shop().mHasFreeRefresh) {
    shop().reqUpGuildShopDataList();
  } else {
    uiMgr().showCommonDialog("", Utils::makeStr(localText(kTextRefreshFor), table.mRmb),
                             {this, &GuildShop::onMenuItemFreshOK}, {this, &GuildShop::onMenuItemFreshCancel},
                             localText(kTextOk), localText(kTextCancel));
  }
  // The button stays off while the request or the question is pending, which prevents a second
  // request. Cancelling turns it on again through setFreshImageState.
  setFreshImageState(false);
}

void GuildShop::onMenuItemFreshOK() {
  uiMgr().closeCommonDialog();
  shop().reqUpGuildShopDataList();
}

void GuildShop::onMenuItemFreshCancel() {
  uiMgr().closeCommonDialog();
  setFreshImageState(true);
}

void GuildShop::onMenuItemCloseClick() {
  // Stopped before the data is cleared, so that no later tick asks for the list again on behalf of
  // a closing screen.
  unschedule(&GuildShop::changeUpdateTime);
  deleteData();
  showGuildUI();
  close();
}

void GuildShop::onMenuItemPresentClick() {
  GuildPlayerMgr::reqGuildDetail();
  GuildRoomMgr::reqGuildInfo();
  GuildPlayerMgr::mCurrent->mPresentForShop = true;
}

void GuildShop::onMenuItemOrdinaryShopClick() {
  // Set before initControl, which chooses the panel and the goods by it.
  shop().mShopKind = kOrdinaryShop;
  setMenuItemState(kOrdinaryShop);
  initControl();
}

void GuildShop::onMenuItemOccupyPrivilegeShopClick() {
  shop().mShopKind = kOccupyPrivilegeShop;
  setMenuItemState(kOccupyPrivilegeShop);
  initControl();
}
