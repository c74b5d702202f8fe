#pragma once

#include <map>
#include <vector>

#include "engine/widgets/ScrollView.h"

namespace engine {

class TableView;

/// One row or column of a table. Its origin is its lower left corner.
class TableViewCell : public Node {
 public:
  static constexpr int kNoIndex = -1;

  /// kNoIndex while the table does not show it.
  int getIndex() const { return mIndex; }

 private:
  friend class TableView;
  int mIndex = kNoIndex;
};

class TableViewDataSource {
 public:
  virtual int numberOfCellsInTableView(TableView* table) = 0;
  /// Override this one for cells of one size, or the next one for a size per cell.
  virtual Size cellSizeForTable(TableView* /*table*/) { return {}; }
  virtual Size tableCellSizeForIndex(TableView* table, int /*index*/) { return cellSizeForTable(table); }
  /// Fills the cell that dequeueCell() gives, or a new one. Null leaves a gap.
  virtual TableViewCell* tableCellAtIndex(TableView* table, int index) = 0;

 protected:
  ~TableViewDataSource() = default;
};

class TableViewDelegate : public ScrollViewDelegate {
 public:
  /// A finger came down on the cell and lifted without scrolling.
  virtual void tableCellTouched(TableView* /*table*/, TableViewCell* /*cell*/) {}
  virtual void tableCellHighlight(TableView* /*table*/, TableViewCell* /*cell*/) {}
  virtual void tableCellUnhighlight(TableView* /*table*/, TableViewCell* /*cell*/) {}

 protected:
  ~TableViewDelegate() = default;
};

enum class FillOrder { TopDown, BottomUp };

/// A list that holds only the cells in view, and asks its data source for the others as they scroll in. It starts
/// vertical and filled from the top. It first asks for data in reloadData(), or else when it enters the scene.
class TableView : public ScrollView {
 public:
  /// The data source and the delegate are not owned.
  TableView(TableViewDataSource* source, Size viewSize);

  void setDelegate(TableViewDelegate* delegate);
  void setDirection(ScrollDirection direction) override;
  void setFillOrder(FillOrder order);

  /// Asks for the count, the sizes and the cells again, and shows the top or left end.
  void reloadData();
  /// The same, but stays as far from the first cell as it was.
  void reloadDataInPlace();
  /// Asks for one cell again, if it is in view.
  void updateCellAtIndex(int index);

  /// A cell that has left the view, with all its children; null when there is none.
  TableViewCell* dequeueCell();
  /// Null unless it is in view.
  TableViewCell* cellAtIndex(int index) const;
  int getCellCount() const { return static_cast<int>(mEdges.size()) - 1; }

  void onEnter() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;

 protected:
  void onScrolled() override;

 private:
  static constexpr size_t kMaxSpareCells = 32;

  bool isHorizontal() const { return getDirection() == ScrollDirection::Horizontal; }
  bool isTopDown() const { return !isHorizontal() && mFillOrder == FillOrder::TopDown; }
  float distanceFromFirst(Point inContainer) const;
  void measure();
  void show(int index);
  void recycle(int index);
  void unhighlight();

  TableViewDataSource* mSource;
  TableViewDelegate* mTableDelegate = nullptr;
  FillOrder mFillOrder = FillOrder::TopDown;
  std::vector<float> mEdges{0};  // where each cell begins, and where the last one ends
  std::map<int, Handle<TableViewCell>> mShown;
  std::vector<Handle<TableViewCell>> mSpare;
  int mTouchedIndex = TableViewCell::kNoIndex;
  bool mLoaded = false;
};

}  // namespace engine
