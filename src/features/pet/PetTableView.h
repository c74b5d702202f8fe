#pragma once

#include "engine/widgets/TableView.h"

class PetMonster;
class PetMonsterUI;

/// The vertical table of the pet list and of the cheer positions, which is asked for touches before the screen's own
/// menus and takes those that it claims.
class PetSystemGxTableView : public engine::TableView {
 public:
  static constexpr int kTouchPriority = -127;

  PetSystemGxTableView(engine::TableViewDataSource* source, engine::Size viewSize);
  void onEnter() override;
};

/// The list of the main role's pets on the left of the pet screen, one pet to a cell, in the order of the role's list.
/// The table is rebuilt by Init and removed when the last pet goes. Main thread only.
class PetTableView : public engine::Node, public engine::TableViewDataSource, public engine::TableViewDelegate {
 public:
  static PetTableView* create();

  void setOwner(PetMonsterUI* owner) { mOwner = owner; }
  /// Builds the table anew at `position`, with nothing selected.
  void Init(engine::Point position);
  void setPetTableViewPostion(engine::Point position);
  /// For the next Init.
  void setPetTableCellSzie(engine::Size size) { mViewSize = size; }
  void setCellSeleted(int index, bool on);
  void setNoCellSelectd();
  int selectedIndex() const { return mSelectedIndex; }

  /// Adds the pet to the main role, and builds the table at its usual place if there is none.
  void addPet(PetMonster* pet);
  void deletePet(int serverId);
  void deleteAllPets();
  void refreshPet(PetMonster* pet);
  void refreshPet(int index);
  void refreshWholeList();
  void reloadAllData();
  void absortPet(int keptId, int eatenId);
  void setTableViewOffet(int index);
  /// Of the frame of the cell at `index`, which must be in view; (0, 0) otherwise.
  engine::Point getWorldPosByCellIndex(int index) const;
  PetSystemGxTableView* table() const { return mTable; }

  int numberOfCellsInTableView(engine::TableView*) override;
  engine::Size cellSizeForTable(engine::TableView*) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
  void tableCellTouched(engine::TableView*, engine::TableViewCell* cell) override;
  void tableCellHighlight(engine::TableView*, engine::TableViewCell* cell) override;
  void tableCellUnhighlight(engine::TableView*, engine::TableViewCell* cell) override;

 private:
  void removeTable();
  void fillCell(engine::TableViewCell& cell, int index) const;

  PetMonsterUI* mOwner = nullptr;
  PetSystemGxTableView* mTable = nullptr;
  engine::Size mViewSize{210, 480};
  int mSelectedIndex = -1;
};
