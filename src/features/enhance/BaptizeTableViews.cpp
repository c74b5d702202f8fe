/*
 * Fills the two lists of the baptism tab from vectors that the screen owns: the slots of a piece,
 * and the stones with their ranges. The shared base builds the table on the first addDatas,
 * reloads it and turns the arrow, while the subclasses supply the row count, the cells and the
 * answer to a touch. A cell asks the screen for a copy of the entry at its row, and a touch goes
 * back to the screen as a row number. Neither view keeps rows or a selection of its own, so
 * whoever changes the screen's vectors or its chosen entry must have the table drawn again.
 */
#include "features/enhance/BaptizeTableViews.h"

#include <algorithm>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/role/EquipBaptizeCfg.h"
#include "config/role/ItemCfg.h"
#include "core/World.h"
#include "engine/sprites/NineSlice.h"
#include "features/enhance/EquipTransformationUI.h"
#include "uilogic/Kit.h"
#include "uilogic/TagAccess.h"

using namespace engine;

namespace {

// These values must stay contiguous, because tableCellAtIndex hides everything from kAttribute to
// kHighlight in one loop before it shows what the row needs.
enum SlotTag {
  kAttribute = 1001,
  kValue = 1002,
  kRange = 1003,
  kLockText = 1004,
  kEmptyText = 1005,
  kHighlight = 1006
};
// The five range labels take kFirstRange + 0 to + 4, that is 1001 to 1005, so another tag in a
// range cell has to stay out of that span.
enum RangeTag { kStoneIcon = 1000, kFirstRange = 1001, kRangeHighlight = 1006, kRangeFrame = 1007 };
enum TextId { kTextAtMaximum = 68154, kTextNotYet = 68155 };
constexpr Color kCream{254, 240, 187};
constexpr Color kLockColor{254, 251, 0};
constexpr Color kMaxColor{255, 254, 0};
// The x of each range label, in the order in which tableCellAtIndex lists its texts: attack,
// defence, hit, dodge, hp.
constexpr float kRangeColumns[] = {112, 240, 361, 470, 605};

// In a row 358 wide the name starts at 358 / 11 = 32.5 and the figure at 358 / 3 - 8 = 111.3. A
// name 100 wide ends at 132.5, so with this gap the figure moves to 138.5.
constexpr float kNameGap = 6;

/// Where a slot's figure starts in its row.
float valueColumn(Size cell) { return cell.width / 3 - 8; }

// Read while the views are constructed, so the places in their shapes are fixed from then on.
float width() { return World::getWidth(); }
float height() { return World::getHeight(); }

}  // namespace

// The screen is kept as a reference: it must not be null and must outlive the view. The arrow
// stays hidden until addDatas knows how many rows there are.
BaptizeListView::BaptizeListView(EquipTransformationUI* screen, Shape shape) : mScreen(*screen), mShape(shape) {
  Sprite& arrow = addSprite(*this, "DroplistUI_Arrow.png", mShape.arrow);
  arrow.setDepth(10);
  arrow.setVisible(false);
  mScrollArrow = &arrow;
}

// Adds a new table on each call without looking for an old one; addDatas guards it with
// mIsCreated.
void BaptizeListView::createControl() {
  mTableView = make<TableView>(this, Size(mShape.cell.width, mShape.cell.height * mShape.visibleRows));
  mTableView->setDirection(ScrollDirection::Vertical);
  mTableView->setFillOrder(FillOrder::TopDown);
  mTableView->setDelegate(this);
  mTableView->setPosition(mShape.table);
  if (mShape.touchPriority != 0) mTableView->setTouchPriority(mShape.touchPriority);
  addChild(mTableView);
  mIsCreated = true;
}

// The screen's vector must be filled before this call, since both the reload and the row count
// read it.
void BaptizeListView::addDatas() {
  if (!mIsCreated) createControl();
  mTableView->reloadData();
  const int rows = numberOfCellsInTableView(mTableView);
  // The offset at the top of the list: 5 slots with 3 visible rows of 58 give (3 - 5) * 58 = -116,
  // and the end of the list is at 0. With fewer rows than fit the value is positive, but then
  // scrollViewDidScroll returns before using it.
  mLastOffsetY = static_cast<int>(static_cast<float>(mShape.visibleRows - rows) * mShape.cell.height);
  mScrollArrow->setVisible(rows > mShape.visibleRows);
  mScrollArrow->setRotation(180);
}

// The pointer is cleared before the table is removed, so the other methods already see that there
// is none. The next addDatas builds a table again at the place given in the shape.
void BaptizeListView::deletAllDatas() {
  if (mTableView) std::exchange(mTableView, nullptr)->removeFromParent();
  mIsCreated = false;
}

// A negative index is ignored, so the -1 of a failed search can be passed straight in.
void BaptizeListView::updateByIndex(int index) {
  if (index >= 0 && mTableView) mTableView->updateCellAtIndex(index);
}

TableViewCell* BaptizeListView::getCellByIndex(int index) const {
  return mTableView ? mTableView->cellAtIndex(index) : nullptr;
}

void BaptizeListView::setTablePos(Point at) {
  if (mTableView) mTableView->setPosition(at);
}

// With 5 slots the offset runs from -116 at the top to 0 at the end. Rising to 0 turns the arrow
// to 0 degrees, returning to -116 turns it to 180, and anywhere between it keeps its last
// direction.
void BaptizeListView::scrollViewDidScroll(ScrollView* view) {
  if (view != mTableView) return;
  const int rows = numberOfCellsInTableView(mTableView);
  if (rows <= mShape.visibleRows) return;
  const float y = view->getContentOffset().y;
  if (y - static_cast<float>(mLastOffsetY) > 0 && y >= 0) {
    mScrollArrow->setRotation(0);
  } else if (y <= static_cast<float>(mShape.visibleRows - rows) * mShape.cell.height) {
    mScrollArrow->setRotation(180);
  }
  mLastOffsetY = static_cast<int>(y);
}

BaptizeSlotTableView::BaptizeSlotTableView(EquipTransformationUI* screen)
    : BaptizeListView(screen, {{358, 58},
                               3,
                               {width() / 2 + 230, height() * 0.913f - 422},
                               {width() / 2 + 51, height() * 0.913f - 417},
                               -127}) {}

int BaptizeSlotTableView::numberOfCellsInTableView(TableView*) {
  return static_cast<int>(mScreen.mBaptizeSlots.size());
}

// Labels are made once per cell and a dequeued cell still carries its former row, so visibility,
// text and colour are set on each call. A row is drawn in one of three ways: locked, open with an
// attribute, or open and empty.
TableViewCell* BaptizeSlotTableView::tableCellAtIndex(TableView* table, int index) {
  const Size size = cellSizeForTable(table);
  TableViewCell* cell = table->dequeueCell();
  if (!cell) {
    cell = make<TableViewCell>();
    cell->setContentSize(size);
    const float middle = size.height / 2;
    addLabel(*cell, "", 20, {size.width / 11, middle}, kCream, {0, 0.5f}).setTag(kAttribute);
    addLabel(*cell, "", 20, {valueColumn(size), middle}, color::kWhite, {0, 0.5f}).setTag(kValue);
    addLabel(*cell, "", 20, {size.width / 2 + 30, middle}, kCream, {0, 0.5f}).setTag(kRange);
    addLabel(*cell, "", 20, {size.width / 2, middle}, kLockColor).setTag(kLockText);
    addLabel(*cell, localText(kTextNotYet), 20, {size.width / 2, middle}).setTag(kEmptyText);
    addSlice(*cell, "Chatting_Text_selected.png", size, {size.width / 2, middle}, kHighlight).setDepth(-1);
    Sprite& line = addSprite(*cell, "Attri_CutoffLine.png", {size.width / 2, 0});
    line.setAnchorPoint({0.5f, 0});
    line.setScale(0.9f);
  }
  const TagAccess in = under(cell);
  for (int tag = kAttribute; tag <= kHighlight; ++tag) in.node(tag).setVisible(false);
  bool found = false;
  const BaptizeSlot slot = mScreen.getBaptizeSlotByIdx(index, found);
  if (!slot.isOpen) {
    in.label(kLockText).setString(slot.lockDesc);
    in.node(kLockText).setVisible(true);
  } else if (!slot.attriName.empty()) {
    // Without a config row for the attribute the name stays blank, but the figure and the range
    // are still shown.
    const EquipBaptizeAttriDef* row = EquipBaptizeCfg::getEquipBaptizeAttriDefbyattriName(slot.attriName);
    Label& name = in.label(kAttribute);
    name.setVisible(true);
    name.setString(row ? Utils::makeStr("%s  +", row->attriCnName) : std::string());
    Label& value = in.label(kValue);
    value.setVisible(true);
    // The figure stands in its column, or past the end of a name too long for the room before it.
    value.setPositionX(std::max(valueColumn(size), name.getPositionX() + name.getContentSize().width + kNameGap));
    if (!slot.attriValue.empty()) {
      value.setString(Utils::makeStr("%d", BagTools::attriConversion(slot.attriName, slot.attriValue)));
    }
    Label& range = in.label(kRange);
    range.setVisible(true);
    const Color shade = slot.isMax ? kMaxColor : kCream;
    name.setColor(shade);
    value.setColor(shade);
    range.setColor(shade);
    if (slot.isMax) {
      range.setString(localText(kTextAtMaximum));
    } else if (!slot.attriRange.empty()) {
      range.setString(slot.attriRange);
    }
  } else {
    in.node(kEmptyText).setVisible(true);
  }
  // Quality and index are compared together because the index starts again at 1 in each tier. A
  // chosen quality of -1 means that no slot is chosen.
  const BaptizeSlot& chosen = mScreen.mSelectedBaptizeSlot;
  if (slot.isOpen && chosen.quality != -1 && chosen.quality == slot.quality && chosen.index == slot.index) {
    in.node(kHighlight).setVisible(true);
  }
  return cell;
}

// A touch without a cell is passed on as row -1, which the screen's lookup reports as not found.
void BaptizeSlotTableView::tableCellTouched(TableView*, TableViewCell* cell) {
  mScreen.baptizeSlotTouched(cell ? cell->getIndex() : -1);
}

// The touch priority is one less than that of the mask behind the dialog, the same as the dialog's
// own menu.
BaptizeRangeTableView::BaptizeRangeTableView(EquipTransformationUI* screen)
    : BaptizeListView(screen, {{690, 55},
                               5,
                               {width() / 2 - 1, height() / 2 - 168},
                               {width() / 2 - 346, height() / 2 - 167},
                               kModalPriority - 1}) {}

int BaptizeRangeTableView::numberOfCellsInTableView(TableView*) {
  return static_cast<int>(mScreen.mBaptizeRanges.size());
}

TableViewCell* BaptizeRangeTableView::tableCellAtIndex(TableView* table, int index) {
  const Size size = cellSizeForTable(table);
  TableViewCell* cell = table->dequeueCell();
  if (!cell) {
    cell = make<TableViewCell>();
    cell->setContentSize(size);
    const Point middle{size.width / 2, size.height / 2};
    addSlice(*cell, "SystemSetting_OptionFrame.png", size, middle, kRangeFrame).setDepth(-1);
    Sprite& icon = addSprite(*cell, "Transparent.png", {30, size.height / 2});
    icon.setTag(kStoneIcon);
    icon.setScale(0.6f);
    for (int column = 0; column < 5; ++column) {
      addLabel(*cell, "", 20, {kRangeColumns[column], size.height / 2}, kCream).setTag(kFirstRange + column);
    }
    addSlice(*cell, "StarUp_Selected.png", size, middle, kRangeHighlight).setVisible(false);
  }
  const TagAccess in = under(cell);
  in.node(kRangeHighlight).setVisible(false);
  bool found = false;
  const BaptizeRange range = mScreen.getBaptizeRangeByIndex(index, found);
  if (const ItemCfgDef* row = ItemCfg::getCfg(range.stoneId)) {
    in.sprite(kStoneIcon).setImage(row->ReadStr("icon") + ".png");
  }
  // Must keep the order of kRangeColumns, as the position in this array decides the column a text
  // lands in.
  const std::string* texts[] = {&range.atkRange, &range.defRange, &range.hitRange, &range.dodgeRange, &range.hpRange};
  for (int column = 0; column < 5; ++column) in.label(kFirstRange + column).setString(*texts[column]);
  // A stone id of 0 means none is chosen, so it must not light up a row.
  if (range.stoneId != 0 && range.stoneId == mScreen.mBaptizeStoneId) in.node(kRangeHighlight).setVisible(true);
  return cell;
}

void BaptizeRangeTableView::tableCellTouched(TableView*, TableViewCell* cell) {
  mScreen.baptizeRangeTouched(cell ? cell->getIndex() : -1);
}
