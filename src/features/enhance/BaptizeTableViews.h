#pragma once

#include "engine/widgets/TableView.h"

class EquipTransformationUI;

/// A list of the baptism tab with an arrow that says more rows lie below or above: `v` rows are visible, and a list
/// of more turns the arrow down at its top and up at its end. Its parent is the screen, whose lists it shows.
/// Main thread only.
class BaptizeListView : public engine::Node, public engine::TableViewDataSource, public engine::TableViewDelegate {
 public:
  struct Shape {
    engine::Size cell;
    int visibleRows = 0;
    engine::Point arrow;  ///< where the arrow stands
    engine::Point table;  ///< where the table stands
    int touchPriority = 0;
  };

  BaptizeListView(EquipTransformationUI* screen, Shape shape);

  void createControl();
  void addDatas();
  void deletAllDatas();
  /// Draws row `index` again, if the table is there.
  void updateByIndex(int index);
  engine::TableViewCell* getCellByIndex(int index) const;
  void setTablePos(engine::Point at);
  engine::TableView* table() const { return mTableView; }
  engine::Node* arrow() const { return mScrollArrow; }

  engine::Size cellSizeForTable(engine::TableView*) override { return mShape.cell; }
  void scrollViewDidScroll(engine::ScrollView* view) override;

 protected:
  EquipTransformationUI& mScreen;

 private:
  Shape mShape;
  engine::TableView* mTableView = nullptr;
  engine::Node* mScrollArrow = nullptr;
  bool mIsCreated = false;
  int mLastOffsetY = 0;
};

/// The slots of the chosen piece: tiers open to its quality, and the next tier locked.
class BaptizeSlotTableView : public BaptizeListView {
 public:
  explicit BaptizeSlotTableView(EquipTransformationUI* screen);
  void updateBaptizeSlotByIndex(int index) { updateByIndex(index); }
  void setBaptizeSlotTableViewPos(engine::Point at) { setTablePos(at); }

  int numberOfCellsInTableView(engine::TableView* table) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
  void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
};

/// The baptize stones, each with the ranges it rolls.
class BaptizeRangeTableView : public BaptizeListView {
 public:
  explicit BaptizeRangeTableView(EquipTransformationUI* screen);
  void updateBaptizeRangeByIndex(int index) { updateByIndex(index); }
  void setBaptizeRangeTableViewPos(engine::Point at) { setTablePos(at); }

  int numberOfCellsInTableView(engine::TableView* table) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
  void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
};
