/*
 * Builds a scrolling list from a data source and keeps nodes only for the cells in view. measure()
 * turns the cell sizes into running edges, and onScrolled() searches these for the visible range
 * at each change of offset. Cells move between mShown and mSpare through show() and recycle(), and
 * the source can take spare ones back with dequeueCell(). Touches build on the drag handling of
 * ScrollView and add highlighting and taps.
 */
#include "engine/widgets/TableView.h"

#include <algorithm>

namespace engine {

TableView::TableView(TableViewDataSource* source, Size viewSize) : ScrollView(viewSize), mSource(source) {
  ScrollView::setDirection(ScrollDirection::Vertical);
}

void TableView::setDelegate(TableViewDelegate* delegate) {
  mTableDelegate = delegate;
  ScrollView::setDelegate(delegate);
}

void TableView::setDirection(ScrollDirection direction) {
  ScrollView::setDirection(direction);
  if (mLoaded) reloadData();
}

void TableView::setFillOrder(FillOrder order) {
  mFillOrder = order;
  if (mLoaded) reloadData();
}

void TableView::onEnter() {
  ScrollView::onEnter();
  if (!mLoaded) reloadData();
}

void TableView::reloadData() {
  measure();
  scrollToStart();
}

void TableView::reloadDataInPlace() {
  if (!mLoaded) return reloadData();
  const float oldLength = mEdges.back();
  measure();
  // From the top down, the first cell hangs at the upper end of the container and rises as the
  // container grows. If the length goes from 500 to 560, an offset of -300 becomes -360. The other
  // layouts begin at the origin and need no shift.
  const float growth = isTopDown() ? mEdges.back() - oldLength : 0;
  setContentOffset(clampOffset(getContentOffset() - Point(0, growth)));
}

// Leaves the table without shown cells. The caller must set the offset next, since that leads to
// onScrolled(), which fills the view.
void TableView::measure() {
  mLoaded = true;
  while (!mShown.empty()) recycle(mShown.begin()->first);
  // Built aside, so that mEdges stays whole while the source is being asked.
  std::vector<float> edges{0};
  const int count = mSource->numberOfCellsInTableView(this);
  for (int index = 0; index < count; ++index) {
    const Size size = mSource->tableCellSizeForIndex(this, index);
    // Sizes of 50 and 30 give the edges 0, 50 and 80. A negative size counts as 0, which keeps the
    // edges sorted for the binary searches.
    edges.push_back(edges.back() + std::max(0.0f, isHorizontal() ? size.width : size.height));
  }
  mEdges = std::move(edges);
  const Size view = getViewSize();
  setContainerSize(isHorizontal() ? Size(mEdges.back(), view.height) : Size(view.width, mEdges.back()));
}

void TableView::updateCellAtIndex(int index) {
  if (!mShown.contains(index)) return;
  recycle(index);
  show(index);
}

TableViewCell* TableView::dequeueCell() {
  if (mSpare.empty()) return nullptr;
  TableViewCell* cell = mSpare.back();
  // Comes before pop_back(), which drops the table's own hold on the cell.
  cell->keepForFrame();
  mSpare.pop_back();
  return cell;
}

TableViewCell* TableView::cellAtIndex(int index) const {
  const auto found = mShown.find(index);
  return found == mShown.end() ? nullptr : found->second.get();
}

float TableView::distanceFromFirst(Point inContainer) const {
  if (isHorizontal()) return inContainer.x;
  return isTopDown() ? mEdges.back() - inContainer.y : inContainer.y;
}

void TableView::onScrolled() {
  const Point corner = -getContentOffset();
  const Point opposite = corner + Point(getViewSize().width, getViewSize().height);
  const auto [near, far] = std::minmax({distanceFromFirst(corner), distanceFromFirst(opposite)});
  // With cells of 50 and a view from 60 to 260, `first` is 1 and `end` is 6, so cells 1 to 5 are
  // shown. Leaving the first edge out here and the last one out below keeps both results between 0
  // and the cell count, even past the ends or in an empty table.
  const auto first = static_cast<int>(std::upper_bound(mEdges.begin() + 1, mEdges.end(), near) - mEdges.begin()) - 1;
  const auto end = static_cast<int>(std::lower_bound(mEdges.begin(), mEdges.end() - 1, far) - mEdges.begin());

  while (!mShown.empty() && mShown.begin()->first < first) recycle(mShown.begin()->first);
  while (!mShown.empty() && mShown.rbegin()->first >= end) recycle(mShown.rbegin()->first);
  for (int index = first; index < end; ++index) {
    if (!mShown.contains(index)) show(index);
  }
}

void TableView::show(int index) {
  // The owner may have dropped rows without reloading yet.
  if (index >= mSource->numberOfCellsInTableView(this)) return;
  TableViewCell* cell = mSource->tableCellAtIndex(this, index);
  // The count is checked again because the source may have reloaded the table during the call.
  if (!cell || index >= getCellCount()) return;
  // The same call may have filled this index already. The old cell goes to the spares first, so
  // that the next line also finds it there if the source returned that very cell; a shown cell
  // must not be handed out again.
  recycle(index);
  std::erase_if(mSpare, [cell](const auto& spare) { return spare == cell; });
  mShown[index] = cell;
  cell->mIndex = index;
  // A cell is placed by its lower edge. In a top-down table 500 long with cells of 50, cell 0
  // starts at 450.
  const float start = isTopDown() ? mEdges.back() - mEdges[index + 1] : mEdges[index];
  cell->setPosition(isHorizontal() ? Point(start, 0) : Point(0, start));
  addChild(cell);
}

void TableView::recycle(int index) {
  // The extracted entry keeps holding the cell while it is taken from its parent.
  const auto entry = mShown.extract(index);
  if (!entry) return;
  TableViewCell* cell = entry.mapped();
  cell->mIndex = TableViewCell::kNoIndex;
  cell->removeFromParent();
  // A source that never dequeues must not make the spare cells pile up.
  if (mSpare.size() < kMaxSpareCells) mSpare.emplace_back(cell);
}

bool TableView::onTouchBegan(const Touch& touch) {
  if (!ScrollView::onTouchBegan(touch)) return false;
  const float distance = distanceFromFirst(getContainer()->convertToLocal(touch.location));
  // A distance of 120 over cells of 50 gives index 2. Points before the first cell give -1 and
  // points past the last give the count, and cellAtIndex() finds nothing for either.
  const auto index = static_cast<int>(std::upper_bound(mEdges.begin(), mEdges.end(), distance) - mEdges.begin()) - 1;
  mTouchedIndex = cellAtIndex(index) ? index : TableViewCell::kNoIndex;
  if (mTableDelegate && cellAtIndex(index)) mTableDelegate->tableCellHighlight(this, cellAtIndex(index));
  return true;
}

void TableView::onTouchMoved(const Touch& touch) {
  ScrollView::onTouchMoved(touch);
  if (isTouchMoved()) unhighlight();
}

void TableView::onTouchEnded(const Touch& touch) {
  // Read before unhighlight() resets it. After a scroll it is already kNoIndex, so no tap follows.
  // The cell is looked up only after the delegate's calls, which may have changed the table.
  const int index = mTouchedIndex;
  ScrollView::onTouchEnded(touch);
  unhighlight();
  TableViewCell* cell = cellAtIndex(index);
  if (cell && mTableDelegate && isRunning() && isShownAt(*this, touch.location)) {
    mTableDelegate->tableCellTouched(this, cell);
  }
}

void TableView::onTouchCancelled(const Touch& touch) {
  ScrollView::onTouchCancelled(touch);
  unhighlight();
}

void TableView::unhighlight() {
  // The index is reset before the delegate is called, so a repeated call finds no cell and reports
  // nothing twice.
  TableViewCell* cell = cellAtIndex(std::exchange(mTouchedIndex, TableViewCell::kNoIndex));
  if (cell && mTableDelegate) mTableDelegate->tableCellUnhighlight(this, cell);
}

}  // namespace engine
