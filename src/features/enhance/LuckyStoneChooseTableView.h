#pragma once

#include "engine/widgets/TableView.h"

class EquipTransformationUI;

/// The window in which the player marks a lucky stone for strengthening: a row of the stones of the parent's
/// mLuckyStoneList, a confirm and a cancel button, and a pop-up of the stone held under the finger. It waits at
/// (3000, 3000) when hidden. Main thread only.
class LuckyStoneChooseTableView : public engine::Node,
                                  public engine::TableViewDataSource,
                                  public engine::TableViewDelegate {
 public:
  static constexpr engine::Size kCellSize{85, 112};

  explicit LuckyStoneChooseTableView(EquipTransformationUI* screen);

  void createControl();
  void addDatas();
  void deletAllDatas();
  void showLuckStoneDetailInfo(int itemId);
  void showLuckStoneDetail(float seconds);
  void onMenuConfirmClicked();
  void onMenuItemCancelClicked();
  /// The cell's touch as the table reports it: marks or unmarks its entry.
  void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
  engine::TableView* table() const { return mTable; }

  int numberOfCellsInTableView(engine::TableView* table) override;
  engine::Size cellSizeForTable(engine::TableView*) override { return kCellSize; }
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
  void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
  void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;
  void scrollViewDidScroll(engine::ScrollView* view) override;

 private:
  void hideDetail();
  void setConfirmEnabled(bool enabled);

  EquipTransformationUI& mScreen;
  engine::TableView* mTable = nullptr;
  bool mIsCreated = false;
  int mDetailStoneId = 0;
};
