#pragma once

#include <string>
#include <vector>

#include "engine/widgets/TableView.h"
#include "features/teamup/TeamUp.h"

/// The horizontal table of role cards of the team-up panel, with one selection. Its parent is the panel, whose kind
/// decides what a touch may choose. Main thread only.
class TeamTableView : public engine::Node, public engine::TableViewDataSource, public engine::TableViewDelegate {
 public:
  static constexpr int kNone = -1;
  static constexpr engine::Size kTableSize{600, 220};
  static constexpr engine::Size kCellSize{150, 220};

  /// The selected cell, and the role id of the selected card, shared by every table; kNone for none.
  static inline int mCellClickedIndex = kNone;
  static inline int mFriendID = kNone;

  TeamTableView();

  void createControl();
  /// The first card of an empty list builds the table first.
  void addTeamInfor(const teamInfor& card);
  /// Replaces the card of the same role id, if there is one.
  void refreshData(const teamInfor& card);
  void clearData();
  void setChoosedIconIsShow(int index, bool show);

  const std::vector<teamInfor>& cards() const { return mCards; }
  engine::TableView* table() const { return mTable; }
  /// The friends' list shows it, the guild's not.
  bool mShowIntimacy = true;

  int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(mCards.size()); }
  engine::Size cellSizeForTable(engine::TableView*) override { return kCellSize; }
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
  void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
  void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
  void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;

 private:
  int kind() const;
  void fillCell(engine::TableViewCell& cell, int index);

  engine::TableView* mTable = nullptr;
  std::vector<teamInfor> mCards;
};
