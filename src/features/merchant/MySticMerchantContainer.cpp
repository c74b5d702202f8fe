// The cells of the merchant's goods view, and the table of the tickets that the player owns.

#include "features/merchant/MySticMerchantContainer.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/role/ItemCfg.h"
#include "core/Tips.h"
#include "core/World.h"
#include "core/item/BackBag.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "features/merchant/MySticMerchantMgr.h"
#include "features/merchant/MySticMerchantUI.h"
#include "graph/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/PageSnap.h"

using namespace engine;

namespace {

// The selection and the press shade are direct children of the container, while the cells, tagged
// with their goods' ids, hang under the `kCells` node. A goods id equal to one of these numbers
// therefore cannot be mistaken for them.
enum Tag { kCells = 666, kSelection = 10000, kPressShade = 20000 };
enum TextId {
  kTextPrice = 12256,
  kTextOff = 12257,
  kTextLeft = 66190,
  kTextLimited = 66191,
  kTextSoldOut = 66192,
  kTextNeedLevel = 66188
};
// Tags by which `tableCellAtIndex` finds the pieces of a recycled row again.
enum RowTag { kRowBack = 3211, kRowIcon = 2001, kRowName = 2002, kRowDesc = 2003, kRowCount = 2004 };

constexpr Size kCellSize{308, 108};
constexpr Size kShadeSize{308, 106};
constexpr Size kCoverSize{320, 120};
constexpr Point kShadeParking{30000, 30000};
// Indexed by the row within a page, top row first. It needs one entry for each pair of goods on a
// page, because `cellPosition` reads it without a range check.
constexpr float kRowHeights[] = {345, 212, 79};
constexpr float kFontSize = 22;
constexpr Color kYellow{255, 255, 0};
constexpr Color kRed{255, 0, 0};
constexpr Color kCornerColour{254, 251, 0};
// The language type for which `discountCaption` turns tenths of the price into a percentage off.
constexpr int kTenthsLanguage = 4;
constexpr Point kCornerAt{117, 17};  // in the top right corner, inside the cell's gilt
constexpr Point kCornerCaptionAt{38, 38};
constexpr float kPriceGap = 6;
constexpr float kNameWidth = 190;
/// Between the end of a name and the discount's corner.
constexpr float kNameGap = 6;
/// The limited band's middle: its 30 points reach from the icon's top into the frame's border.
constexpr float kLimitBandY = 36;
constexpr float kLimitFontSize = 14;
// The cost line's labels stand on y = -30 with 22-point letters, so their middle is -30 + 11 =
// -19.
constexpr float kLevelLineY = -19;  // the middle of the cost line  // between the caption and the figure
constexpr int kDiamonds = 1;
constexpr int kGold = 2;
constexpr Size kTableSize{600, 240};

// Dereferences without a check, so each caller first makes sure that `mCurrent` is set.
MySticMerchantMgr& merchant() { return *MySticMerchantMgr::mCurrent; }

const ItemCfgDef* itemOf(int id) { return ItemCfg::getCfg(id); }

// An item without a table row gets the transparent picture, so the cell still has an icon sprite.
std::string iconOf(const ItemCfgDef* row) {
  return row ? row->ReadStr("icon") + ".png" : std::string("Transparent.png");
}

// Darkens a cell. The cover is 6 points larger than the card on each side, and `depth` decides
// which pieces stay readable above it.
void cover(Node& cell, int depth) {
  NineSlice& grey = addSlice(cell, "gray_for_dieing.png", kCoverSize);
  grey.setColor(color::kBlack);
  grey.setOpacity(170);
  grey.setDepth(depth);
}

}  // namespace

MySticMerchantContainer* MySticMerchantContainer::create() { return make<MySticMerchantContainer>(); }

// The content is built here and not in `create`, because it needs the parent view and the screen
// above it, which are known only once the container is in the scene.
void MySticMerchantContainer::onEnter() {
  Layer::onEnter();
  createControl();
}

// With six goods to a page, index 9 is on page 1, in row 9 % 6 / 2 = 1 and, being odd, in the
// right column: x is one page width + 561 and y is 212.
Point MySticMerchantContainer::cellPosition(int index) {
  const int page = index / MySticMerchantUI::kGoodsPerPage;
  const int row = index % MySticMerchantUI::kGoodsPerPage / 2;
  return {static_cast<float>(page) * MySticMerchantUI::kPageWidth + (index % 2 == 0 ? 208.0f : 561.0f),
          kRowHeights[row]};
}

// The discount is a number as text. For the tenths language "8" gives 100 - 8 * 10, shown as "20
// %", and "8.5" gives "15 %". In other languages the text stays as it is, with the localized
// ending after it.
std::string MySticMerchantContainer::discountCaption(const std::string& discount, int languageType) {
  if (languageType == kTenthsLanguage) {
    return Utils::makeStr("%0.0f %%", 100 - std::strtod(discount.c_str(), nullptr) * 10);
  }
  return discount + localText(kTextOff);
}

void MySticMerchantContainer::createControl() {
  if (mCellsNode) return;  // the cells are made once, when the container first enters
  // Both casts give null when the container hangs anywhere but in the screen's scroll view.
  // `createContent` then builds no cells, and `snapPage` does nothing.
  mScrollView = dynamic_cast<ScrollView*>(getParent());
  mMerchantUI = mScrollView ? dynamic_cast<MySticMerchantUI*>(mScrollView->getParent()) : nullptr;
  addSlice(*this, "StarUp_Selected.png", kCellSize, {}, kSelection).setDepth(1);
  createContent();
  NineSlice& shade = addSlice(*this, "gray_for_dieing.png", kShadeSize, kShadeParking, kPressShade);
  shade.setColor(color::kBlack);
  shade.setOpacity(150);
  shade.setVisible(false);
}

// Builds one cell for each of the goods in the list that the screen shows. The list type is read
// once, so count, lookup and cell kind agree throughout the loop.
void MySticMerchantContainer::createContent() {
  if (!mMerchantUI || !MySticMerchantMgr::mCurrent) return;
  const int list = mMerchantUI->getCurrentProductType();
  const int count = merchant().getDataSize(list);
  mCellsNode = &addNode(*this, {}, kCells);
  std::vector<Label*> names;
  for (int i = 0; i < count; ++i) {
    Node& cell = addNode(*mCellsNode, cellPosition(i));
    // The manager has a separate getter for exchange goods, and each getter gives null for the
    // other's list. The branch must match the list type, or the cells stay empty.
    if (list == MySticMerchantMgr::kExchange) {
      if (const MysteriousInfo* info = merchant().getMysticMerchantPropsDataByIndex(i, list)) {
        names.push_back(&createPropsExchangeNode(cell, *info));
      }
    } else if (const MysteriousInfo* info = merchant().getMySticMerchantDataByIndex(i, list)) {
      names.push_back(&createMySticMerchantNode(cell, *info));
    }
  }
  fitInOneType(names);  // the grid's names read as one kind, a long one beside a discount's corner too
  // Keeps the selection frame out of sight until a cell is tapped.
  showSelectEffect(kParkingPlace);
}

// Must run first for a cell: the functions that add the price, the corner and the covers rely on
// the tags, the name label and the depth set here.
Label& MySticMerchantContainer::fillCommon(Node& cell, const MysteriousInfo& info) {
  cell.setTag(info.goodsId);
  // The button's own picture is invisible and stretched. What the player sees are the slices and
  // sprites added after it.
  CItemButton* button = CItemButton::create("Transparent.png", "0", kUiFont, 20);
  button->setScaleX(3.65f);
  button->setScaleY(1.18f);
  // The tag carries the goods id to `onTouchUpInside`, and `createPropsExchangeNode` finds the
  // button by it.
  button->setTag(info.goodsId);
  button->addHandler(ControlEvent::TouchDown, {this, &MySticMerchantContainer::onTouchDown}, "onTouchDown");
  button->addHandler(ControlEvent::DragInside, {this, &MySticMerchantContainer::onDragInside}, "onDragInside");
  button->addHandler(ControlEvent::TouchUpInside, {this, &MySticMerchantContainer::onTouchUpInside}, "onTouchUpInside");
  button->addHandler(ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
                     {this, &MySticMerchantContainer::onTouchUpOutside}, "onTouchUpOutside");
  cell.addChild(button);

  // May be null when the item table lacks the id. The icon is then transparent, the name empty and
  // its colour that of quality 0.
  const ItemCfgDef* row = itemOf(info.itemId);
  addSlice(cell, "AllianceBG.png", kCellSize);
  addSprite(cell, "BagGrid.png", {-104, 0});
  addSprite(cell, iconOf(row), {-104, 0}).setTag(info.itemId);
  if (info.isLimited) {
    // Along the top of the icon's frame, inside the cell's gilt, so that most of the icon stays in view.
    addSprite(cell, "MysticShop_limitbuy.png", {-104, kLimitBandY});
    // The two captions sit 7 points above and below the band's middle, at y = 43 and y = 29.
    addLabel(cell, localText(kTextLimited), kLimitFontSize, {-104, kLimitBandY + 7}, kYellow).setMaxWidth(76);
    addLabel(cell, localText(kTextLeft, info.remainNum), kLimitFontSize, {-104, kLimitBandY - 7}, kYellow)
        .setMaxWidth(76);
  }
  // The outlines keep the cell's letters crisp on the card.
  Label& name = outline(addLabel(cell, row ? row->ReadStr("name") : std::string(), kFontSize, {-43, 10},
                                 UIMgr::getColorfromInI(row ? row->qua : 0), {0, 0}));
  name.setMaxWidth(kNameWidth);
  // Depth 10 leaves the name under the sold-out cover, at 21 or 30. A locked exchange cell lifts
  // it to 23.
  name.setDepth(10);
  return name;
}

// Narrows the name from the corner's left edge, measured in the cell's coordinates. If that edge
// were at x = 90, a name starting at -43 would get 90 - 6 + 43 = 127 points instead of 190.
void MySticMerchantContainer::addDiscountCorner(Node& cell, const MysteriousInfo& info, Label& name) {
  if (info.discountText.empty()) return;
  // The corner picture is a triangle in the cell's top right corner; the caption runs along its long side.
  Sprite& corner = addSprite(cell, "ChargeUI_CornerIcon.png", kCornerAt);
  corner.setFlipX(true);
  corner.setDepth(20);
  // The caption is a child of the corner, so its position is in the picture's coordinates and not
  // the cell's.
  Label& caption =
      addLabel(corner, discountCaption(info.discountText, MultiLanguageAdapter::Instance().getLanguageType()), 16,
               kCornerCaptionAt, kCornerColour);
  caption.setRotation(40.4f);
  caption.setMaxWidth(56);
  // A long name would otherwise run into the corner.
  name.setMaxWidth(std::min(kNameWidth, corner.getBoundingBox().minX() - kNameGap - name.getPositionX()));
}

// Both conditions are needed: an offer without a limit also carries 0 in `remainNum`, and testing
// the number alone would cover it as sold out.
void MySticMerchantContainer::addSoldOut(Node& cell, const MysteriousInfo& info, int depth) {
  if (info.isLimited && info.remainNum == 0) cover(cell, depth);
}

Label& MySticMerchantContainer::createMySticMerchantNode(Node& cell, const MysteriousInfo& info) {
  Label& name = fillCommon(cell, info);
  Label& caption = outline(addLabel(cell, localText(kTextPrice), kFontSize, {-43, -30}, color::kWhite, {0, 0}));
  // The caption starts at -43, so its right edge is its width - 43. A caption 50 points wide puts
  // the figure at 50 - 43 + 6 = 13.
  const float after = caption.getContentSize().width - 43 + kPriceGap;
  Label& price =
      outline(addLabel(cell, Utils::makeStr("%d", info.goodsPrice), kFontSize, {after, -30}, color::kWhite, {0, 0}));
  // Without a main character the purse counts as 0, so a price above 0 in diamonds or gold shows
  // red.
  const std::int64_t have = !World::mMainRole             ? 0
                            : info.moneyType == kDiamonds ? World::mMainRole->getRmb()
                                                          : World::mMainRole->getGold();
  // A price in some other kind of money stays white and gets no coin picture, since its purse is
  // not known here.
  if ((info.moneyType == kDiamonds || info.moneyType == kGold) && have < info.goodsPrice) price.setColor(kRed);
  if (info.moneyType == kDiamonds || info.moneyType == kGold) {
    addSprite(cell, info.moneyType == kDiamonds ? "Diamond.png" : "Gold.png",
              {after + 18 + price.getContentSize().width, caption.getContentSize().height * 0.5f - 30});
  }
  addDiscountCorner(cell, info, name);
  // Depth 30 lies above the name at 10 and the corner at 20, so the cover dims both.
  addSoldOut(cell, info, 30);
  return name;
}

Label& MySticMerchantContainer::createPropsExchangeNode(Node& cell, const MysteriousInfo& info) {
  Label& name = fillCommon(cell, info);
  Label& caption = outline(addLabel(cell, localText(kTextPrice), kFontSize, {-43, -30}, color::kWhite, {0, 0}));
  const float after = caption.getContentSize().width - 43 + kPriceGap;
  Label& cost =
      outline(addLabel(cell, Utils::makeStr("%d", info.costItemNum), kFontSize, {after, -30}, color::kWhite, {0, 0}));
  const int held = World::mMainRole ? World::mMainRole->mBackBag->GetItemNum(info.costItemId) : 0;
  if (held < info.costItemNum) cost.setColor(kRed);
  Sprite& icon = addSprite(cell, iconOf(itemOf(info.costItemId)),
                           {after + 18 + cost.getContentSize().width, caption.getContentSize().height * 0.5f - 30});
  icon.setScale(0.45f);
  addDiscountCorner(cell, info, name);
  addSoldOut(cell, info, 21);
  auto* button = dynamic_cast<CItemButton*>(cell.getChildByTag(info.goodsId));
  const int lvl = World::mMainRole ? World::mMainRole->getLvl() : 0;
  // The required level itself is enough: at level 30 goods that need 30 are open and goods that
  // need 31 are locked. Without a main character the level counts as 0.
  if (lvl >= info.needLvl) {
    if (button) button->setEnabled(true);
    return name;
  }
  // A disabled button keeps a press on a locked cell from reaching the exchange dialog.
  if (button) button->setEnabled(false);
  cover(cell, 22);
  name.setDepth(23);  // over the cover, as the level line: the player still reads what opens at that level
  // The level line takes the cost's place, which it would otherwise cross.
  for (Node* line : {static_cast<Node*>(&caption), static_cast<Node*>(&cost), static_cast<Node*>(&icon)}) {
    line->setVisible(false);
  }
  Label& need = outline(
      addLabel(cell, localText(kTextNeedLevel, info.needLvl), kFontSize, {-43, kLevelLineY}, kRed, anchor::kLeft));
  need.setMaxWidth(190);
  need.setDepth(23);
  return name;
}

// `point` is a cell's position under the cells node. It fits the selection, a child of the
// container, because that node stands at the container's origin; moving the node would shift the
// frame off its cell.
void MySticMerchantContainer::showSelectEffect(Point point) {
  if (Node* selection = getChildByTag(kSelection)) selection->setPosition(point);
}

void MySticMerchantContainer::onTouchDown(Node* button) {
  if (Node* shade = getChildByTag(kPressShade)) {
    shade->setVisible(true);
    // The button's parent is the cell, whose position is the card's centre.
    shade->setPosition(button->getParent()->getPosition());
  }
}

void MySticMerchantContainer::onDragInside(Node* button) {
  // From the first drag on, the press counts as scrolling, so `onTouchUpInside` will not choose
  // the goods under the finger.
  mDragged = true;
  if (Node* shade = getChildByTag(kPressShade)) {
    shade->setVisible(false);
    shade->setPosition(button->getParent()->getPosition());
  }
}

// `adjustScrollView` reports the page from 0 and the screen counts from 1, so a reported 2 becomes
// page 3.
void MySticMerchantContainer::snapPage() {
  if (!mMerchantUI || !mScrollView) return;
  int page = 0;
  PageSnap::adjustScrollView(mScrollView, mMerchantUI->pageCount(), &page);
  mMerchantUI->setCurPage(page + 1);
}

// Snaps the page for a tap and a drag alike, but chooses goods only after a press that never
// moved.
void MySticMerchantContainer::onTouchUpInside(Node* button) {
  snapPage();
  if (Node* shade = getChildByTag(kPressShade)) {
    shade->setVisible(false);
    shade->setPosition(kShadeParking);
  }
  if (!mDragged && mMerchantUI && MySticMerchantMgr::mCurrent) {
    showSelectEffect(button->getParent()->getPosition());
    const int list = mMerchantUI->getCurrentProductType();
    const int goodsId = button->getTag();
    const bool exchange = list == MySticMerchantMgr::kExchange;
    // The goods are looked up afresh by id, since the list may have changed after the cell was
    // built. An id that is gone gives index -1, then a null `info`, and the tap does nothing.
    const int index = exchange ? merchant().getMySticMerchantPropsDataIndex(goodsId, list)
                               : merchant().getMySticMerchantDataIndex(goodsId, list);
    const MysteriousInfo* info = exchange ? merchant().getMysticMerchantPropsDataByIndex(index, list)
                                          : merchant().getMySticMerchantDataByIndex(index, list);
    // Sold-out goods keep a working button under their cover, so the tap is answered with a tip
    // here instead of a dialog.
    if (info && info->isLimited && info->remainNum < 1) {
      failTip(kTextSoldOut);
    } else if (info && exchange) {
      mMerchantUI->showPropsExchangeDesc(*info);
    } else if (info) {
      mMerchantUI->showActivityDesc(*info);
    }
  }
  // Reset after every release, or the next plain tap would still count as a drag.
  mDragged = false;
}

// A release outside the button, or a cancelled touch, settles the page but never chooses goods.
void MySticMerchantContainer::onTouchUpOutside() {
  snapPage();
  mDragged = false;
}

MysticalShopPropsContainer* MysticalShopPropsContainer::create() {
  auto* container = make<MysticalShopPropsContainer>();
  container->buildTable();
  return container;
}

void MysticalShopPropsContainer::buildTable() {
  mTableView = make<TableView>(this, kTableSize);
  mTableView->setDelegate(this);
  mTableView->setDirection(ScrollDirection::Vertical);
  mTableView->setFillOrder(FillOrder::TopDown);
  const Size window{World::getWidth(), World::getHeight()};
  // 300 is half the table's width, which centres it: in a window 960 points wide the table starts
  // at x = 180.
  mTableView->setPosition({window.width * 0.5f - 300, window.height * 0.884f - 405});
  addChild(mTableView);
  mTableView->reloadData();
  mTableReady = true;
}

// Reloading makes the table ask for its rows again, so the held counts are read anew from the bag.
void MysticalShopPropsContainer::addDatas() {
  if (!mTableReady) return buildTable();
  mTableView->reloadData();
}

int MysticalShopPropsContainer::numberOfCellsInTableView(TableView*) {
  return MySticMerchantMgr::mCurrent ? merchant().getShopPropsSize() : 0;
}

// Rows are recycled, so each visible property is set on every call, including the empty case;
// anything skipped would still show the row that used the cell before.
TableViewCell* MysticalShopPropsContainer::tableCellAtIndex(TableView* table, int index) {
  const ShopPropsInfo info = MySticMerchantMgr::mCurrent ? merchant().getShopPropsByIndex(index) : ShopPropsInfo{};
  TableViewCell* cell = table->dequeueCell();
  if (!cell) {
    cell = make<TableViewCell>();
    // The strip is 44 points high and centred at 20 in a 40-point row, so it reaches 2 points past
    // the row above and below.
    addSlice(*cell, "GuilUItextframe.png", {600, 44}, {300, 20}, kRowBack);
    addSprite(*cell, "Transparent.png", {40, 20}).setTag(kRowIcon);
    addLabel(*cell, "", 20, {155, 20}).setTag(kRowName);
    addLabel(*cell, "", 20, {365, 20}).setTag(kRowDesc);
    addLabel(*cell, "", 20, {550, 20}).setTag(kRowCount);
  }
  if (auto* icon = dynamic_cast<Sprite*>(cell->getChildByTag(kRowIcon))) {
    icon->setImage(info.iconFile.empty() ? std::string("Transparent.png") : info.iconFile);
    icon->setScale(0.44f);
  }
  if (auto* name = dynamic_cast<Label*>(cell->getChildByTag(kRowName))) {
    name->setString(info.itemName);
    name->setMaxWidth(150);
  }
  if (auto* desc = dynamic_cast<Label*>(cell->getChildByTag(kRowDesc))) {
    desc->setString(info.itemDesc);
    desc->setMaxWidth(250);
  }
  if (auto* count = dynamic_cast<Label*>(cell->getChildByTag(kRowCount))) {
    count->setString(Utils::makeStr("%d", info.holdCount));
    // White is set explicitly because a recycled row may still be red from an item the player had
    // none of.
    count->setColor(info.holdCount > 0 ? color::kWhite : kRed);
  }
  if (Node* back = cell->getChildByTag(kRowBack)) {
    // Only even rows show the strip, which gives the table its stripes.
    back->setVisible(index % 2 == 0);
    back->setDepth(-1);
  }
  return cell;
}
