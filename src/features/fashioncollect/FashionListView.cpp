/*
 * Shows the collections of one kind as a touchable column and drives the parent screen's panel
 * from it. mType picks the ids, so it must be set before addDatas, which builds the table on first
 * use, selects row 0 and puts that collection on the panel. After that a touch or refreshData
 * changes what the panel shows. mSelectedIndex keeps the highlighted row and mClickedFashionId the
 * collection last chosen. Rows are drawn from the manager's data at the time, so a change there
 * appears only when a row or the table is loaded again.
 */
#include "features/fashioncollect/FashionListView.h"

#include "config/role/ItemCfg.h"
#include "core/World.h"
#include "engine/sprites/NineSlice.h"
#include "features/fashioncollect/FashionCollectMgr.h"
#include "features/fashioncollect/FashionCollectUI.h"
#include "uilogic/Kit.h"
#include "uilogic/TagAccess.h"

using namespace engine;

namespace {

enum Tag { kIcon = 1001, kName = 1005, kPressed = 1006, kSelection = 1007, kRedDot = 1008 };

// The arrow appears only above this many rows. The table itself is a row taller: (4 + 1) x 95 =
// 475.
constexpr int kShownRows = 4;
constexpr Size kCardSize{226, 82};
constexpr Point kCardCentre{FashionListView::kCellSize.width / 2, FashionListView::kCellSize.height / 2};
constexpr Point kIconPlace{54, 47.5f};

FashionCollectMgr& collections() { return *FashionCollectMgr::mCurrent; }

}  // namespace

FashionListView::FashionListView() {
  // 124 is half the cell width of 248, which centres the arrow on the column whose left edge is at
  // width / 2 - 442.
  mArrowHolder = &addNode(*this, {World::getWidth() / 2 - 442 + 124, World::getHeight() * 0.826f - 480});
  mArrow = &addSprite(*mArrowHolder, "Activity_Arrow.png");
  mArrow->setScale(0.75f);
  mArrow->setVisible(false);
  mArrow->setDepth(10);
}

// The cast is unchecked: the list must be a direct child of a FashionCollectUI before this is
// called, so the constructor cannot use it.
FashionCollectUI& FashionListView::screen() const { return static_cast<FashionCollectUI&>(*getParent()); }

void FashionListView::createControl() {
  mTableView = make<TableView>(this, Size(kCellSize.width, kShownRows * kCellSize.height + kCellSize.height));
  mTableView->setDirection(ScrollDirection::Vertical);
  mTableView->setDelegate(this);
  mTableView->setAnchorPoint({});
  mTableView->setPosition({World::getWidth() / 2 - 442, World::getHeight() * 0.884f - 510});
  mTableView->setFillOrder(FillOrder::TopDown);
  addChild(mTableView);
}

int FashionListView::numberOfCellsInTableView(TableView*) { return collections().getFashionCollectVecsSize(mType); }

TableViewCell* FashionListView::tableCellAtIndex(TableView* table, int index) {
  const std::vector<int> ids = collections().getJobFashionVec(mType);
  TableViewCell* cell = table->dequeueCell();
  if (!cell) {
    cell = make<TableViewCell>();
    addSlice(*cell, "TicketCharge_giveup.png", kCardSize, kCardCentre);
    addSprite(*cell, "Fashion_clothesBG.png", kIconPlace);
    addSprite(*cell, "BagGrid.png", kIconPlace).setTag(kIcon);
    Label& name = addLabel(*cell, " ", 22, {162.5f, 47.5f});
    name.setTag(kName);
    name.setMaxWidth(130);
    addSlice(*cell, "TransBtn_Clicked.png", kCardSize, kCardCentre, kPressed);
    addSlice(*cell, "StarUp_Selected.png", kCardSize, kCardCentre, kSelection);
    Sprite& dot = addSprite(*cell, "Activity_news.png", {233, 83});
    dot.setScale(0.7f);
    dot.setTag(kRedDot);
  }
  // A reused cell still carries the look of its former row. The pressed look goes off here, ahead
  // of the range check that can return early.
  under(cell).node(kPressed).setVisible(false);
  if (index < 0 || index >= std::ssize(ids)) return cell;
  const int id = ids[index];
  const std::vector<ItemCell> products = collections().getFashionProductByJob(mType, id);
  const ItemCfgDef* item = products.empty() ? nullptr : ItemCfg::getCfg(products.front().itemId);
  if (item) {
    under(cell).sprite(kIcon).setImage(item->ReadStr("icon") + ".png");
    under(cell).label(kName).setString(item->ReadStr("name"));
  }
  under(cell).node(kRedDot).setVisible(collections().checkFashionMaterialCanPuton(id));
  under(cell).node(kSelection).setVisible(index == mSelectedIndex);
  return cell;
}

// A row out of view may have no cell. Its index is kept all the same, and tableCellAtIndex draws
// the highlight once the row is made. Switching off leaves mSelectedIndex alone, so that
// tableCellTouched can still compare the old row with the new one.
void FashionListView::setCellSeleted(int index, bool on) {
  if (!mTableView) return;
  if (TableViewCell* cell = mTableView->cellAtIndex(index)) under(cell).node(kSelection).setVisible(on);
  if (on) mSelectedIndex = index;
}

void FashionListView::showOnPanel(int id) {
  FashionCollectUI& panel = screen();
  const FashionCollectInfo* entry = collections().getFashionCollectInfoData(id);
  if (!entry) return;
  // A collection at its last stage gets the notice alone; for others the notice is turned off
  // before the panel is filled.
  if (entry->isLastStage) return panel.showMaxStageTips(true);
  panel.showMaxStageTips(false);
  panel.showPropsData(id);
  panel.showMaterialData(id);
  panel.showMaterialNum(id);
  panel.showFashionStage(id);
  panel.showFashionData(id);
}

void FashionListView::tableCellTouched(TableView*, TableViewCell* cell) {
  const int index = cell->getIndex();
  if (mSelectedIndex != -1) setCellSeleted(mSelectedIndex, false);
  // Touching the row that is already selected leaves the panel as it is and only puts the
  // highlight back.
  if (index != mSelectedIndex) {
    const std::vector<int> ids = collections().getJobFashionVec(mType);
    if (index >= 0 && index < std::ssize(ids) && collections().getFashionCollectInfoData(ids[index])) {
      mClickedFashionId = ids[index];
      showOnPanel(ids[index]);
    }
  }
  setCellSeleted(index, true);
}

void FashionListView::addDatas() {
  mSelectedIndex = 0;
  if (!mTableView) createControl();
  mTableView->reloadData();
  mCellCount = numberOfCellsInTableView(mTableView);
  // With 6 rows this is (4 - 6) x 95 = -190, the value that the first scroll is compared with.
  mLastOffsetY = static_cast<float>(kShownRows - mCellCount) * kCellSize.height;
  mArrow->setVisible(mCellCount > kShownRows);
  mArrow->setRotation(90);
  const std::vector<int> ids = collections().getJobFashionVec(mType);
  const FashionCollectInfo* first = ids.empty() ? nullptr : collections().getFashionCollectInfoData(ids.front());
  if (!first) return screen().resetMaterialUiData();
  mClickedFashionId = first->id;
  if (first->isLastStage) return screen().showMaxStageTips(true);
  showOnPanel(first->id);
  if (collections().isCanFashionCollect(first->id)) collections().reqCollectFashion(first->id);
}

// Of the rows shown, the one of that collection: the kind's list may hold collections that the role cannot wear.
void FashionListView::refreshData(int id) {
  if (!mTableView) return;
  const std::vector<int> ids = collections().getJobFashionVec(mType);
  const auto found = std::find(ids.begin(), ids.end(), id);
  if (found == ids.end()) return;
  mTableView->updateCellAtIndex(static_cast<int>(found - ids.begin()));
  if (collections().getFashionCollectInfoData(id)) showOnPanel(id);
  mClickedFashionId = id;
}

// Unlike addDatas, this leaves the selected row, the panel and the arrow as they are.
void FashionListView::reloadData() {
  if (mTableView) mTableView->reloadDataInPlace();
}

// Clearing the pointer makes the next addDatas build a new table; until then the guarded methods
// do nothing.
void FashionListView::deletAllDatas() {
  if (mTableView) mTableView->removeFromParent();
  mTableView = nullptr;
  mLastResId = 0;
  mBodyPart = 0;
}

// The arrow points up once the last rows are in view, and down again once the first are. The table shows a row more
// than kShownRows, so its top rests at minContentOffset, a row above (4 - rows) x the row height, which a finger
// reaches only by pulling the list a whole row past its end.
void FashionListView::scrollViewDidScroll(ScrollView* view) {
  if (view != mTableView || mCellCount <= kShownRows) return;
  const float y = view->getContentOffset().y;
  // With 6 rows the view is 475 high and the content 570, so the top rests at -95. Moving up to 0
  // turns the arrow to 270, moving back to -95 turns it to 90, and in between it keeps its angle.
  if (y - mLastOffsetY > 0 && y >= 0) {
    mArrow->setRotation(270);
  } else if (y - mLastOffsetY <= 0 && y <= view->minContentOffset().y) {
    mArrow->setRotation(90);
  }
  mLastOffsetY = y;
}
