#pragma once

#include "engine/widgets/TableView.h"
#include "uilogic/UILayer.h"

class PetAdventureUI;
struct OperatePetData;

/// The pet chooser of the pet adventure: a row of the entry panel's pets over the screen, of which one may be selected,
/// with the rents left and their price while a robot is offered. Confirming records the choice in PetAdventureMgr and
/// shows it on the entry panel; closing restores the marks of the choice before. The list lives in the screen; a
/// full-screen mask under the chooser keeps the screen behind from being touched. Main thread only.
class PetAdventureTableView : public UILayer, public engine::TableViewDataSource, public engine::TableViewDelegate {
 public:
  static constexpr engine::Size kCellSize{165, 184};

  static PetAdventureTableView* create();

  PetAdventureTableView();
  void onEnter() override;

  /// The world position of the grade frame of that cell, or (0, 0) while the table or the cell does not exist.
  engine::Point getWorldPosByCellIndex(int index) const;
  /// Where the card of that cell lies in the window, or an empty box while the table or the cell does not exist.
  engine::Rect cardBoxOf(int index) const;
  /// Null until the chooser has entered the scene.
  engine::TableView* tableView() const { return mTableView; }
  int rentCost() const { return mRentCost; }
  /// The world position of the confirm button, where the guidance points.
  engine::Point confirmPosition() const;
  /// What a touch of cell `index` does.
  void touchCell(int index);

  int numberOfCellsInTableView(engine::TableView*) override;
  engine::Size cellSizeForTable(engine::TableView*) override { return kCellSize; }
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
  void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

  void onMenuConfirmClicked();
  void onMenuItemCloseClicked();
  void onMenuRentClicked() {}

  /// The name of the quality: its piece of text 66728, whose pieces are the qualities from 1.
  static std::string getPetTxtOfColor(int quality);

 private:
  PetAdventureUI* screen() const;
  OperatePetData* entry(int index) const;
  void fillCell(engine::TableViewCell& cell, int index);
  void showRentPetTimes();
  void setConfirmCaption(int textId);

  int mRentCost = 0;
  engine::TableView* mTableView = nullptr;
  engine::Size mCellSize = kCellSize;
  bool mIsCreated = false;
};
