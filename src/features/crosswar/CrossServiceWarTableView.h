#pragma once

#include "engine/scene/Node.h"
#include "engine/widgets/TableView.h"

class CrossServiceWarUI;

/// The list of the war screen's worship tab and of its two ranking tabs, as the tab in the screen's `mCurTab` says:
/// the worship list with a worship button on each row, the servers' ranking, and the players' ranking, on which a
/// touched row offers a check of that player. The rows are CrossServiceWarMgr's, which adds them a page at a time.
class CrossServiceWarTableView : public engine::Node,
                                 public engine::TableViewDelegate,
                                 public engine::TableViewDataSource {
 public:
  static constexpr engine::Size kCellSize{900, 40};

  static CrossServiceWarTableView* create(CrossServiceWarUI* screen);

  void creatContent();
  /// Builds the table on the first page; later pages redraw rows `first` to `last` - 1 and reload.
  void addDatas(int first, int last);
  void deletAllData();
  void deleteCheckPlayerNode();

  engine::TableView* table() const { return mTable; }
  bool isCreated() const { return mIsCreated; }

  int numberOfCellsInTableView(engine::TableView* table) override;
  engine::Size cellSizeForTable(engine::TableView*) override { return kCellSize; }
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
  void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

  CrossServiceWarUI* mScreen = nullptr;

 private:
  void showCheckPlayerNode(engine::TableViewCell& cell);
  void worshipCallBack(engine::Node* sender);
  void onMenuCheckPlayerClicked(engine::Node* sender);
  int tab() const;

  engine::TableView* mTable = nullptr;
  bool mIsCreated = false;
  engine::Node* mCheckPlayerNode = nullptr;
};
