/*
 * Lays out the grids of the retinue bag from marker nodes, puts a button and a hidden tick on each
 * filled one, and handles taps and long presses. Init must compute the places before buttons are
 * made, because placeOf reads them. A bag message rebuilds the buttons from the bag, so nothing
 * here keeps item data. The list of ticked grids is a static of RetinueUI, shared with the screen;
 * the screen's transform mode decides whether a tap describes an item or ticks it.
 */
#include "features/retinue/RetinueBagContainer.h"

#include <algorithm>

#include "common/Log.h"
#include "config/role/ItemCfg.h"
#include "core/item/BackBag.h"
#include "features/GameManagers.h"
#include "features/UiMessage.h"
#include "features/retinue/RetinueMgr.h"
#include "features/retinue/RetinueUI.h"
#include "uilogic/Tips.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/PageSnap.h"

using namespace engine;

namespace {

// The numbers up to 1600 are looked up as nodes of the layout. Buttons and ticks are made here,
// with the grid added to their base: grid 47 has button 30047 and tick 40047.
enum Tag {
  kMarkerA = 1100,
  kMarkerColumn = 1200,
  kMarkerRow = 1300,
  kMarkerPage = 1400,
  kDesc = 1500,
  kName = 1501,
  kDescText = 1503,
  kDescBack = 1510,
  kClickFlag = 1600,
  kButtonBase = 30000,
  kCheckBase = 40000,
};
enum TextId { kTextNoSuchItem = 11001, kTextConvertsToNothing = 68243 };

constexpr Point kCheckOffset{18, -18};
constexpr int kDescDepth = 200;
constexpr float kLongPressStep = 0.2f;
/// A double: the sixth step of the float count, 1.2000000477, passes it and shows the description on the sixth frame.
constexpr double kLongPressShown = 1.2;

const BackBag& bag() { return RetinueMgr::mCurrent->bag(); }

// The list holds grid indexes, despite its name, so two grids with the same item are ticked
// separately.
bool isChosen(int grid) {
  const std::vector<int>& chosen = RetinueUI::mTransformMaterialIdVec;
  return std::ranges::find(chosen, grid) != chosen.end();
}

}  // namespace

ZORQ_LAYOUT_CLASS(RetinueBagContainer);

RetinueUI* RetinueBagContainer::screen() const {
  Node* view = getParent();
  return view ? dynamic_cast<RetinueUI*>(view->getParent()) : nullptr;
}

void RetinueBagContainer::onEnter() {
  UILayer::onEnter();
  if (GameManagers::mUpdateUIPoster) GameManagers::mUpdateUIPoster->addListener(this);
  setTouchEnabled(true);
  // Touches pass on to what lies below, while onTouchBegan still sees them and puts the
  // description away.
  setSwallowsTouches(false);
  setTouchPriority(0);
  Init();
}

void RetinueBagContainer::onExit() {
  if (GameManagers::mUpdateUIPoster) GameManagers::mUpdateUIPoster->removeListener(this);
  unschedule(&RetinueBagContainer::showLongTouchSchedule);
  UILayer::onExit();
}

bool RetinueBagContainer::onTouchBegan(const Touch&) {
  hideMaterialDesc();
  return true;
}

// Marker A stands in the last column of the first page, the column marker one column to its left,
// the row marker one row below and the page marker in the first column of the next page. The
// differences are cut to whole numbers. With a column of 60 and a gap of 90, the places of a row
// lie at 0, 60, 120, 180, 240 and then 330 from the first.
void RetinueBagContainer::Init() {
  const Point a = node(kMarkerA).getPosition();
  const int column = static_cast<int>(a.x - node(kMarkerColumn).getPositionX());
  const int row = static_cast<int>(a.y - node(kMarkerRow).getPositionY());
  const int gap = static_cast<int>(node(kMarkerPage).getPositionX() - a.x);
  const Point first(a.x - 4 * static_cast<float>(column), a.y - 80);
  for (int r = 0; r < kRows; ++r) {
    for (int k = 0; k < kPlaces; ++k) {
      const float x =
          k == 0 ? first.x : mSlotPositions[r][k - 1].x + static_cast<float>(k % kColumns == 0 ? gap : column);
      mSlotPositions[r][k] = {x, first.y - static_cast<float>(r * row)};
    }
  }
  // Init runs at each entry, but the grid backgrounds stay children of this layer, so they are
  // added once.
  if (!std::exchange(mBuilt, true)) {
    for (const auto& line : mSlotPositions) {
      for (const Point place : line) addSprite(*this, "BagGrid.png", place);
    }
  }
  loadItemRetinueItem();
}

// Each row of the table runs across all pages. Grid 47 is on page 2, row 1, column 2, so it is
// found at [1][12]. The grid must be within 0 to 199.
Point RetinueBagContainer::placeOf(int grid) const {
  return mSlotPositions[rowOf(grid)][pageOf(grid) * kColumns + columnOf(grid)];
}

// Gives 0 for a grid outside the bag's capacity, which can be smaller than the number of grids
// drawn.
int RetinueBagContainer::itemAt(int grid) const {
  return grid >= 0 && grid < bag().getCapacity() ? bag().getItem(grid).itemId : 0;
}

void RetinueBagContainer::createItemBtn(int grid, int itemId, int count) {
  CItemButton* button = CItemButton::create(itemId, count, kUiFont, 20, color::kWhite);
  button->addHandler(ControlEvent::TouchDown, {this, &RetinueBagContainer::onItemTouchDownClicked});
  button->addHandler(ControlEvent::DragInside, {this, &RetinueBagContainer::onItemDragInsideClicked});
  button->addHandler(ControlEvent::TouchUpInside, {this, &RetinueBagContainer::onItemTouchUpInsideClicked},
                     "onItemTouchUpInsideClicked");
  button->addHandler(ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
                     {this, &RetinueBagContainer::onItemTouchUpOutsideClicked});
  button->setPosition(placeOf(grid));
  addChild(button, 1, kButtonBase + grid);
  Sprite& check = addSprite(*this, "PetEvolev_check.png", placeOf(grid) + kCheckOffset);
  check.setTag(kCheckBase + grid);
  check.setDepth(2);
  check.setVisible(false);
}

void RetinueBagContainer::LoadBagMaterials() {
  const int grids = std::min(bag().getCapacity(), kGrids);
  for (int grid = 0; grid < grids; ++grid) {
    const ItemGroup& item = bag().getItem(grid);
    // A grid that has a button is skipped, so a changed item or count does not show unless
    // clearBagMaterial ran before.
    if (item.itemId > 0 && !getChildByTag(kButtonBase + grid)) createItemBtn(grid, item.itemId, item.count);
  }
}

void RetinueBagContainer::clearBagMaterial() {
  // Goes through all grids rather than the present capacity, so leftovers go even if the bag has
  // shrunk.
  for (int grid = 0; grid < kGrids; ++grid) {
    for (const int tag : {kButtonBase + grid, kCheckBase + grid}) {
      if (Node* old = getChildByTag(tag)) old->removeFromParent();
    }
  }
}

void RetinueBagContainer::loadItemRetinueItem(int) {
  // The order matters: loading before clearing would keep the old buttons. The click flag is
  // parked because its grid may now be empty.
  clearBagMaterial();
  node(kClickFlag).setPosition(kParkingPlace);
  LoadBagMaterials();
}

// Changes the pictures and leaves the list of ticked grids as it is; a caller that ends a
// selection has to clear that as well.
void RetinueBagContainer::resetFlagSpr() {
  for (int grid = 0; grid < kGrids; ++grid) {
    if (Node* check = getChildByTag(kCheckBase + grid)) check->setVisible(false);
  }
}

void RetinueBagContainer::recv(int event, void*) {
  if (event == UiMessage::RetinueBagChanged) {
    // The manager has written the changes into the bag already; what the grid shows is rebuilt from it.
    RetinueUI::mTransformMaterialIdVec.clear();
    // The list cleared above held grid indexes, which may stand for other items after the change,
    // so the yield worked out from them goes too.
    if (RetinueUI* owner = screen()) owner->clearTransformYield();
  } else if (event != UiMessage::BagLoaded) {
    return;
  }
  loadItemRetinueItem();
}

// Touches

void RetinueBagContainer::hideMaterialDesc() { node(kDesc).setPosition(kParkingPlace); }

// Settles the scroll view on a page, moves the page mark to it and returns that page, counted from
// 0. Without a screen the answer is 0.
int RetinueBagContainer::snap() {
  int page = 0;
  RetinueUI* owner = screen();
  if (!owner) return page;
  PageSnap::adjustScrollView(owner->bagView(), kPages, &page);
  owner->setscrollSpritePosition(page);
  return page;
}

void RetinueBagContainer::showMaterialDesc(const ItemCfgDef& row) {
  label(kDesc, kName).setString(row.ReadStr("name"));
  label(kDesc, kDescText).setString(row.shownDesc());
}

// Keeps the description towards the middle of the page: below the grid for the upper two rows,
// above it for the lower two, to the right for the first three columns and else to the left. Grid
// 8, in row 1 and column 3, gets it below and to the left.
void RetinueBagContainer::placeDescBeside(int grid) {
  const Size size = node(kDesc, kDescBack).getContentSize();
  Point place = placeOf(grid);
  place.y += rowOf(grid) < 2 ? -size.height / 2 : size.height / 2 - 20;
  place.x += columnOf(grid) < 3 ? size.width / 2 : -size.width / 2;
  Node& desc = node(kDesc);
  desc.setPosition(place);
  desc.setDepth(kDescDepth);
}

void RetinueBagContainer::onItemTouchDownClicked(Node* button) {
  const int grid = button->getTag() - kButtonBase;
  // A neighbouring page can be partly in view during a scroll; a press on it settles the view and
  // does nothing more.
  if (pageOf(grid) != snap()) return;
  node(kClickFlag).setPosition(placeOf(grid));
  const ItemCfgDef* row = ItemCfg::getCfg(itemAt(grid));
  RetinueUI* owner = screen();
  if (!row || !owner) return;
  Node& desc = node(kDesc);
  if (!owner->isTransforming()) {
    // A press in the transform may have left the description invisible. The release fills and
    // places it.
    desc.setVisible(true);
    return;
  }
  showMaterialDesc(*row);
  placeDescBeside(grid);
  // Text and place are ready at once, but the description stays invisible until
  // showLongTouchSchedule has counted enough frames.
  desc.setVisible(false);
  mLongPress = 0;
  schedule(&RetinueBagContainer::showLongTouchSchedule);
}

// Counts frames, not time, as the argument is unused: at 60 frames a second the six come to a
// tenth of a second.
void RetinueBagContainer::showLongTouchSchedule(float) {
  mLongPress += kLongPressStep;
  if (static_cast<double>(mLongPress) <= kLongPressShown) return;
  Node& desc = node(kDesc);
  desc.setDepth(kDescDepth);
  desc.setVisible(true);
  unschedule(&RetinueBagContainer::showLongTouchSchedule);
}

void RetinueBagContainer::stopLongTouch() {
  unschedule(&RetinueBagContainer::showLongTouchSchedule);
  mLongPress = 0;
}

void RetinueBagContainer::onItemTouchUpInsideClicked(Node* button) {
  const int page = snap();
  const int grid = button->getTag() - kButtonBase;
  RetinueUI* owner = screen();
  // The exchange comes first, so the drag flag is cleared whichever of the other tests fails.
  if (!std::exchange(mDragged, false) && pageOf(grid) == page && owner) {
    node(kClickFlag).setPosition(placeOf(grid));
    const ItemCfgDef* row = ItemCfg::getCfg(itemAt(grid));
    if (!row) {
      failTip(kTextNoSuchItem);
    } else if (!owner->isTransforming()) {
      showMaterialDesc(*row);
      placeDescBeside(grid);
    } else {
      hideMaterialDesc();
      Node* check = getChildByTag(kCheckBase + grid);
      // Asked before the screen hears of the tap below, so a grid found in the list is one that
      // this tap takes back.
      if (isChosen(grid)) {
        if (check) check->setVisible(false);
      } else if (row->ReadInt("factor") == 0) {
        if (check) check->setVisible(false);
        failTip(kTextConvertsToNothing);
      } else if (check) {
        check->setVisible(true);
      }
      owner->isHasPushBackMaterialId(grid);
    }
  }
  // Runs on every path; otherwise the count would go on and show the description after the finger
  // has left.
  stopLongTouch();
}

void RetinueBagContainer::onItemTouchUpOutsideClicked() {
  snap();
  mDragged = false;
  stopLongTouch();
}
