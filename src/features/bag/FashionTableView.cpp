/*
 * Draws the two scrolling lists of the bag's fashion page: the cards of one body part's fashions,
 * and the lines of values that a fashion adds. Cards are filled from the wardrobe at each draw, so
 * the card list itself holds little more than the chosen row and the last scroll offset. Choosing
 * another card hands its id to the screen for model, values and description. Callers set the part
 * or the fashion first, then call addDatas, which makes the table when it needs one; deletAllDatas
 * drops it again.
 */
#include "features/bag/FashionTableView.h"

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/role/ItemCfg.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "engine/sprites/NineSlice.h"
#include "features/bag/BagTools.h"
#include "features/bag/BagUI.h"
#include "features/wardrobe/Wardrobe.h"
#include "uilogic/Kit.h"

using namespace engine;

namespace {

// Tags of a card's parts: set when tableCellAtIndex makes a cell, and used to find the parts again
// at each draw, so they must differ within one cell.
enum Cell { kIcon = 1001, kBadge = 1002, kTime = 1003, kName = 1005, kOverlay = 1006, kSelection = 1007 };
constexpr Size kSliceSize{226, 82};
/// The worn or expired badge, 28 high, on the icon's top. Its upper edge stands 8 px under the card's top (at 92),
/// clear of the shining border that marks the chosen card.
constexpr Point kBadgePlace{54, 70};
/// The name fills the card's right column; a fashion that runs out shares it with its time left, on the column's foot
/// inside the card's lower border (at 10), its letters' feet 4 px or more over the gilt's inner line, and its name
/// takes the room above. Every card's name is set in one type, one that two lines of a name fit the smaller room in,
/// so that none reads smaller than its neighbours.
constexpr Point kNamePlace{162.5f, 51};
constexpr Size kNameBox{130, 66};
constexpr Point kTimedNamePlace{162.5f, 61};
constexpr Size kTimedNameBox{130, 50};
constexpr float kNameSize = 20;
constexpr Point kTimePlace{162.5f, 26};
constexpr float kTimeSize = 18;
enum TextId { kTextDaysLeft = 66236, kTextHoursLeft = 66237 };
constexpr int kVisibleRows = 4;
// Must equal the height that cellSizeForTable returns, as the scroll limits are worked out from
// it.
constexpr float kRowHeight = 102;
constexpr int kSecondsADay = 86400;
constexpr int kSecondsAnHour = 3600;
constexpr int kVisibleValueRows = 6;
constexpr float kValueRowHeight = 32;

WardrobeMgr& wardrobe() { return *WardrobeMgr::mCurrent; }
Point pageCorner() { return {World::getWidth() / 2 - 433, World::getHeight() * 0.826f - 450}; }

}  // namespace

void FashionTableView::createControl() {
  mTable = make<TableView>(this, Size(248, kVisibleRows * kRowHeight));
  mTable->setDelegate(this);
  mTable->setPosition(pageCorner());
  addChild(mTable);
  mArrow = &addSprite(*this, "Activity_Arrow.png", pageCorner() + Point(124, -14));
  mArrow->setDepth(10);
  mArrow->setVisible(false);
}

int FashionTableView::numberOfCellsInTableView(TableView*) { return wardrobe().getFashionModelCount(mPart); }

void FashionTableView::addDatas() {
  // Reset before reloadData, because tableCellAtIndex frames the card whose index equals
  // mSelectedRow.
  mSelectedRow = 0;
  if (!mTable) createControl();
  mTable->reloadData();
  const int rows = numberOfCellsInTableView(mTable);
  // The offset at which the first row stands at the top, 6 rows giving (4 - 6) * 102 = -204;
  // scrollViewDidScroll compares the next offset with it to tell the direction.
  mLastOffset = (kVisibleRows - rows) * kRowHeight;
  mArrow->setVisible(rows > kVisibleRows);
  mArrow->setRotation(90);
  const int first = wardrobe().getFashionDataByIndex(0, mPart).id;
  preview(first);
  mScreen.showFashionDesc(first, mPart);
  mScreen.showFashinAddValue(first);
}

// A body fashion and a weapon go in separate arguments, with 0 for the other; further parts leave
// the model alone.
void FashionTableView::preview(int fashionId) {
  if (mPart == BodyPart::WholeBody || mPart == BodyPart::TownBody) mScreen.showFashionModel(fashionId, 0, mPart);
  if (mPart == BodyPart::Weapon) mScreen.showFashionModel(0, fashionId, mPart);
}

void FashionTableView::refreshData(int fashionId) {
  if (!mTable) return;
  // A fashion outside this part's list gives a negative row, and nothing is redrawn or described.
  const int row = wardrobe().getIndexByFashion(fashionId, mPart);
  if (row < 0) return;
  mTable->updateCellAtIndex(row);
  mScreen.showFashionDesc(fashionId, mPart);
}

void FashionTableView::deletAllDatas() {
  // Table and arrow must go together: a null mTable makes addDatas call createControl, which makes
  // both.
  if (mTable) std::exchange(mTable, nullptr)->removeFromParent();
  if (mArrow) std::exchange(mArrow, nullptr)->removeFromParent();
}

// A row without a cell at the moment needs no frame change, since tableCellAtIndex sets the frame
// from mSelectedRow when it draws the row.
void FashionTableView::setCellSeleted(int row, bool selected) {
  if (TableViewCell* cell = mTable ? mTable->cellAtIndex(row) : nullptr)
    under(cell).node(kSelection).setVisible(selected);
  if (selected) mSelectedRow = row;
}

void FashionTableView::tableCellTouched(TableView*, TableViewCell* cell) {
  const int row = cell->getIndex();
  // Deselecting leaves mSelectedRow as it was, so the comparison below still sees the former row.
  // Touching the chosen card again therefore starts no new preview.
  setCellSeleted(mSelectedRow, false);
  if (row != mSelectedRow) {
    const int fashion = wardrobe().getFashionDataByIndex(row, mPart).id;
    preview(fashion);
    mScreen.showFashinAddValue(fashion);
    mScreen.showFashionDesc(fashion, mPart);
  }
  setCellSeleted(row, true);
}

// Turns the arrow at the ends of the list. The offset grows as later rows come up: with 6 rows it
// runs from -204 at the top to 0 at the bottom. Rising to 0 gives 270 degrees, falling back to
// -204 gives 90, and in between the angle stays.
void FashionTableView::scrollViewDidScroll(ScrollView* view) {
  const int rows = mTable ? numberOfCellsInTableView(mTable) : 0;
  if (view != mTable || rows <= kVisibleRows || !mArrow) return;
  const float y = view->getContentOffset().y;
  if (y - mLastOffset > 0) {
    if (y >= 0) mArrow->setRotation(270);
  } else if (y <= (kVisibleRows - rows) * kRowHeight) {
    mArrow->setRotation(90);
  }
  mLastOffset = y;
}

TableViewCell* FashionTableView::tableCellAtIndex(TableView* table, int index) {
  TableViewCell* cell = table->dequeueCell();
  if (!cell) {
    cell = make<TableViewCell>();
    const Point centre{124, 51};
    addSlice(*cell, "TicketCharge_giveup.png", kSliceSize, centre, 0);
    addSprite(*cell, "Fashion_clothesBG.png", {54, 51});
    addSprite(*cell, "Transparent.png", {54, 51}).setTag(kIcon);
    Label& name = addLabel(*cell, "", kNameSize, kNamePlace);
    name.setTag(kName);
    name.setDimensions(kNameBox);
    addSlice(*cell, "TransBtn_Clicked.png", kSliceSize, centre, kOverlay);
    addSlice(*cell, "StarUp_Selected.png", kSliceSize, centre, kSelection);
    addSprite(*cell, "Fashion_wearing.png", kBadgePlace).setTag(kBadge);
    Label& time = outline(addLabel(*cell, "", kTimeSize, kTimePlace, color::kRed));
    time.setTag(kTime);
    time.setDepth(10);
  }
  // A dequeued cell still holds another row's content, so whatever depends on the row is set at
  // each draw, visibility included.
  const FashionData entry = wardrobe().getFashionDataByIndex(index, mPart);
  const int worn = wardrobe().getWearedFashionID(mPart);
  const ItemCfgDef* item = ItemCfg::getCfg(entry.id);
  under(cell).sprite(kIcon).setImage(item ? item->ReadStr("icon") + ".png" : "Transparent.png");
  Sprite& badge = under(cell).sprite(kBadge);
  // Worn goes before expired: a worn fashion shows the worn badge whatever its state.
  badge.setImage(entry.id == worn ? "Fashion_wearing.png" : "Fashion_overdue.png");
  badge.setVisible(entry.id == worn || entry.state == FashionData::kExpired);
  Label& time = under(cell).label(kTime);
  time.setVisible(entry.state == FashionData::kOwned && entry.expiry != FashionData::kNeverExpires);
  if (time.isVisible()) {
    // Rounded up to whole units: 90000 seconds read as 2 days, 86400 as 1 day, 3601 as 2 hours. At
    // 0 or below the division gives no hour, and the count is raised to 1.
    const int left = entry.expiry - coreSide().getFashTimerCount();
    time.setString(left < kSecondsADay
                       ? localText(kTextHoursLeft, std::max(1, (left + kSecondsAnHour - 1) / kSecondsAnHour))
                       : localText(kTextDaysLeft, (left + kSecondsADay - 1) / kSecondsADay));
  }
  Label& name = under(cell).label(kName);
  name.setDimensions(time.isVisible() ? kTimedNameBox : kNameBox);
  name.setPosition(time.isVisible() ? kTimedNamePlace : kNamePlace);
  name.setString(item ? item->ReadStr("name") : std::string());
  under(cell).node(kOverlay).setVisible(entry.state != FashionData::kOwned);
  under(cell).node(kSelection).setVisible(index == mSelectedRow);
  return cell;
}

// The arrow is made once and outlives the table, so deletAllDatas hides it, where the card list
// removes its own.
FashionAwardTableView::FashionAwardTableView() {
  mArrow = &addSprite(*this, "DroplistUI_Arrow.png", {World::getWidth() / 2 + 318, World::getHeight() * 0.826f - 242});
  mArrow->setDepth(10);
  mArrow->setVisible(false);
}

void FashionAwardTableView::addDatas() {
  const ItemCfgDef* item = ItemCfg::getCfg(mFashionId);
  if (mFashionId == 0 || !item) return;
  mLines.clear();
  for (const addValueDesc& line : BagTools::getAddValueDesc(*item)) {
    mLines.push_back(Utils::makeStr("%s+%d", line.text, line.value));
  }
  if (mLines.empty()) return;
  if (!mTable) {
    mTable = make<TableView>(this, Size(220, kVisibleValueRows * kValueRowHeight));
    mTable->setDelegate(this);
    mTable->setPosition({World::getWidth() / 2 + 207, World::getHeight() * 0.826f - 236});
    addChild(mTable);
  }
  // The lines must be complete by now: the table takes its row count from them and reads them by
  // index.
  mTable->reloadData();
  const int rows = std::ssize(mLines);
  mLastOffset = static_cast<float>(kVisibleValueRows - rows) * kValueRowHeight;
  mArrow->setVisible(rows > kVisibleValueRows);
  mArrow->setRotation(180);
}

void FashionAwardTableView::deletAllDatas() {
  if (mTable) std::exchange(mTable, nullptr)->removeFromParent();
  mArrow->setVisible(false);  // it tells of rows that are gone
  mLines.clear();
}

// Works like the arrow of the cards, but this picture stands at 180 for the top and 0 for the end.
// With 8 lines the offset runs from (6 - 8) * 32 = -64 to 0.
void FashionAwardTableView::scrollViewDidScroll(ScrollView* view) {
  const int rows = std::ssize(mLines);
  if (view != mTable || rows <= kVisibleValueRows) return;
  const float y = view->getContentOffset().y;
  if (y - mLastOffset > 0) {
    if (y >= 0) mArrow->setRotation(0);
  } else if (y <= static_cast<float>(kVisibleValueRows - rows) * kValueRowHeight) {
    mArrow->setRotation(180);
  }
  mLastOffset = y;
}

TableViewCell* FashionAwardTableView::tableCellAtIndex(TableView* table, int index) {
  TableViewCell* cell = table->dequeueCell();
  if (!cell) {
    cell = make<TableViewCell>();
    addLabel(*cell, "", 22, {5, 16}, color::kWhite, {0, 0.5f}).setTag(1001);
  }
  under(cell).label(1001).setString(mLines[index]);
  return cell;
}
