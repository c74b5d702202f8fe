#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/TableView.h"

class RetinueUI;

/// The training tab's list: one row per entry of the screen's train list, the owned retinues first. The row chosen is
/// the one that the tab shows. Main thread only.
class RetinueMosterListView : public engine::Layer,
                              public engine::TableViewDataSource,
                              public engine::TableViewDelegate {
 public:
  static constexpr engine::Size kViewSize{215, 480};
  static constexpr engine::Size kRowSize{215, 120};

  explicit RetinueMosterListView(RetinueUI* owner) : mOwner(*owner) {}

  /// Chooses the first row again.
  void addDatas();
  void refreshData(int index);
  void setCellSeleted(int index, bool on);
  int selectedIndex() const { return mSelected; }
  engine::TableView* table() const { return mTable; }

  int numberOfCellsInTableView(engine::TableView*) override;
  engine::Size cellSizeForTable(engine::TableView*) override { return kRowSize; }
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
  void tableCellTouched(engine::TableView*, engine::TableViewCell* cell) override;

 private:
  void fillRow(engine::TableViewCell& cell, int index);

  RetinueUI& mOwner;
  engine::TableView* mTable = nullptr;
  int mSelected = 0;
};
