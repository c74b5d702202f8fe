#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/widgets/TableView.h"
#include "uilogic/UILayer.h"

class PetMonster;

/// One row of the pet choice: a pet of the main role, and whether the pet elite manager holds it as chosen.
struct OperatePetInfor {
  bool chosen = false;
  /// The main role owns the pet; a pet that leaves the role meanwhile leaves its cell blank.
  engine::Weak<PetMonster> pet;
};

/// The strongest first. Pets of equal battle force keep no defined order.
struct OperatePetCmp {
  bool operator()(const OperatePetInfor& a, const OperatePetInfor& b) const;
};

/// The choice of the pets that fight in a pet elite copy: a panel over the copy chooser with a row of the role's pets,
/// strongest first. The choice itself lives in the pet elite manager, which the panel asks and tells on every touch;
/// the panel only shows it. A full-screen mask under it keeps the chooser behind from being touched. Confirm and
/// close remove it from the chooser. Main thread only.
class OperatePetTableView : public UILayer, public engine::TableViewDataSource, public engine::TableViewDelegate {
 public:
  static constexpr engine::Size kCellSize{165, 184};

  /// Built, with its panel; the rows and the table follow when it enters the scene. The creator writes mCopy.
  static OperatePetTableView* create();
  /// A new one for `copyId`, added to the chooser at `depth` and put into its slot.
  static OperatePetTableView* showOver(engine::Node& chooser, int copyId, int depth);

  OperatePetTableView();
  void onEnter() override;

  /// The world position of the grade frame of that cell, or (0, 0) while the table or the cell does not exist; the
  /// chooser's guidance points there.
  engine::Point getWorldPosByCellIndex(int index) const;
  /// Where the card of that cell lies in the window; empty while the table or the cell does not exist.
  engine::Rect cardBoxOf(int index) const;
  /// Null until the panel has entered the scene.
  engine::TableView* tableView() const { return mTableView; }
  const std::vector<OperatePetInfor>& rows() const { return mRows; }
  /// What a touch of the first cell does; the tap of the chooser's guidance. Nothing while there is none.
  void touchFirstCell();

  int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(mRows.size()); }
  engine::Size cellSizeForTable(engine::TableView*) override { return kCellSize; }
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
  void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
  void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
  void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;

  /// The scene id of the pet elite copy that the pets are chosen for.
  int mCopy = 0;

 private:
  void initControl();
  void createControl();
  void addDatas();
  void fillCell(engine::TableViewCell& cell, int index);
  /// Whether the row's grey stays on when a press ends: its pet is too weak for the copy or has fought today.
  bool staysGrey(const OperatePetInfor& row) const;
  void onMenuConfirmClicked();
  void onMenuItemCloseClicked();

  std::vector<OperatePetInfor> mRows;
  engine::TableView* mTableView = nullptr;
  bool mCreated = false;
};
