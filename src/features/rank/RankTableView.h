#pragma once

#include <array>

#include "core/role/Role.h"
#include "engine/scene/Node.h"
#include "engine/widgets/TableView.h"

class Graph;
class RankUI;
struct RankData;
struct obj_crossServiceRoleFashion_info;
enum class RankType : int;

/// One board of one scope on the ranking screen: a table of striped rows, whose first row merges the first three
/// places of the battle-force, recharge and consumption boards of all servers into one tall row of standing figures.
/// A tap picks a row and shows its check button, which asks to look at that player or pet; a server board asks for
/// its next ten rows when its last row comes into view. The rows are RankMgr's. Made and held by RankUI.
class RankTableView : public engine::Node, public engine::TableViewDelegate, public engine::TableViewDataSource {
 public:
  static constexpr engine::Size kCellSize{680, 54};
  /// Where the table's left edge stands from the middle of the window, as the headers over it do.
  static constexpr float kLeftOfTheMiddle = -230;
  /// The tall first row is this many rows high.
  static constexpr int kTopThreeRows = 6;

  static RankTableView* create(SortType sort, RankUI* owner);

  /// Builds the table from the manager's rows.
  void Init();
  /// Told by RankMgr of the rows from `first` to `size` - 1 after an answer; builds the table when it has none.
  void addDatas(int first, int size);
  /// Makes the table unbuilt; the next answer builds it anew.
  void deletAllData();
  /// Rebuilds the row of the first three, when a look arrived.
  void refreshFirstRow();
  void clearPageMarks() { mPageRequested = {}; }

  engine::TableView* table() const { return mTableView; }
  SortType sortType() const { return mSortType; }
  /// Whether the first row holds the first three: boards 1, 5 and 6 of all servers whose mark says so.
  bool hasTopThreeRow() const;

  int numberOfCellsInTableView(engine::TableView* table) override;
  engine::Size cellSizeForTable(engine::TableView*) override { return kCellSize; }
  engine::Size tableCellSizeForIndex(engine::TableView* table, int index) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
  void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

 private:
  RankType scope() const;
  /// The board's row that a table row shows, or null when the board changed under the table.
  const RankData* rowOfCell(int index) const;
  void askNextPage(int index);
  void askTopThreeLooks();
  void fillRow(engine::TableViewCell& cell, const RankData& row, int index);
  void fillTopThree(engine::TableViewCell& cell);
  static void removeTopThree(engine::Node& cell);
  static void removeLabels(engine::Node& cell);
  void showCheckPlayerNode(engine::TableViewCell& cell, int index);
  void deleteCheckPlayerNode();
  void checkRow(const RankData& row) const;
  void onMenuCheckPlayerClicked(engine::Node* sender);
  void onItemTochDownClicked(engine::Node*) {}
  void onItemlDragInsideClicked(engine::Node*) { mIsDragging = true; }
  void onItemTouchUpOutsideClicked(engine::Node*) { mIsDragging = false; }
  void onItemTouchUpInsideClicked(engine::Node* sender);

  engine::TableView* mTableView = nullptr;
  bool mIsDragging = false;
  SortType mSortType = SortType::BattleForce;
  std::array<bool, 10> mPageRequested{};
  RankUI* mRankUI = nullptr;  // the owner, which holds this table
  engine::Size mCellSize = kCellSize;
  bool mIsInited = false;
  engine::Node* mCheckPlayerNode = nullptr;  // in a row cell while a row is picked
};
