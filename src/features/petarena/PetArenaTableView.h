#pragma once

#include "engine/scene/Node.h"
#include "engine/widgets/TableView.h"

class PetArenaUI;
struct PetChooseData;

/// The strongest first; pets of equal battle force keep no defined order.
bool choosePetCmp(const PetChooseData& a, const PetChooseData& b);
bool addPetCmp(int a, int b);

/// The formation picker of the pet arena: a row of the character's pets over the arena screen, in which the player
/// marks pets for one formation place or for the whole formation, and confirms. The marks live in the screen's choose
/// list; the formation changes when the server agrees. It is off screen at (3000, 3000) and shown at (0, 0); a
/// full-screen mask under it keeps the arena behind from being touched. Main thread only.
class PetArenaTableView : public engine::Node, public engine::TableViewDataSource, public engine::TableViewDelegate {
 public:
  static constexpr engine::Size kCellSize{165, 184};

  static PetArenaTableView* create();
  PetArenaTableView();

  void setOwner(PetArenaUI* owner) { mOwner = owner; }
  /// 0 while the whole formation is edited, else the one place (1 to 5).
  int mode() const { return mMode; }
  void setMode(int mode) { mMode = mode; }
  /// Makes the table on first use, else reloads it.
  void addDatas();
  engine::TableView* tableView() const { return mTable; }
  /// The world position of the icon of that cell; (0, 0) while the table or the cell does not exist.
  engine::Point getWorldPosByCellIndex(int index) const;
  /// The world box of that cell's card; empty while the table or the cell does not exist.
  engine::Rect cardBoxOf(int index) const;
  /// The confirm button's box in the window.
  engine::Rect confirmBox() const;
  /// What a touch of the cell does; the guidance taps the first.
  void touchCell(int index);
  /// The next free place of the whole formation, from 1; 0 when none is free.
  int gobackChooseIndex() const;

  void onMenuConfirmClicked();
  void onMenuItemCloseClicked();

  int numberOfCellsInTableView(engine::TableView*) override;
  engine::Size cellSizeForTable(engine::TableView*) override { return kCellSize; }
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
  void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
  void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
  void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;

 private:
  void initControl();
  void createControl();
  void fillCell(engine::TableViewCell& cell, int index) const;

  PetArenaUI* mOwner = nullptr;  ///< the screen, its parent
  int mMode = 0;
  engine::TableView* mTable = nullptr;
  bool mCreated = false;
};
