#pragma once

#include "engine/widgets/TableView.h"

class AllianceUI;

/// The log of the alliances on the bonds page: one row a record, its date and its coloured sentence, each row as
/// high as its sentence. The alliance screen measures the sentences before the view is made. Main thread only.
class AllianceNewsView : public engine::Node, public engine::TableViewDataSource, public engine::TableViewDelegate {
 public:
  static AllianceNewsView* create(AllianceUI* screen);
  explicit AllianceNewsView(AllianceUI* screen);

  void deleteAllData();
  engine::TableView* table() const { return mTable; }
  bool ready() const { return mReady; }

  int numberOfCellsInTableView(engine::TableView* table) override;
  engine::Size cellSizeForTable(engine::TableView*) override { return mCellSize; }
  engine::Size tableCellSizeForIndex(engine::TableView* table, int index) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

 private:
  /// The row's sentence height; 0 when the screen has gone.
  float heightOf(int index) const;

  AllianceUI* mScreen;
  engine::TableView* mTable = nullptr;
  engine::Size mCellSize{770, 40};
  bool mReady = false;
};
