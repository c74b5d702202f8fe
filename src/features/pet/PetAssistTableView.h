#pragma once

#include <string>

#include "engine/sprites/Sprite.h"
#include "engine/widgets/TableView.h"

class PetMonsterUI;
class PetSystemGxTableView;
struct PetAssistDef;

/// The cheer page's list of assist positions: locked, empty or taken, and what each lends. Its cells draw the main
/// role's cheer list; the pet screen owns it. Main thread only.
class PetAssistTableView : public engine::Node, public engine::TableViewDataSource, public engine::TableViewDelegate {
 public:
  static PetAssistTableView* create(PetMonsterUI* owner);
  explicit PetAssistTableView(PetMonsterUI* owner);

  /// Builds the table on first use, then reloads it.
  void addDatas();
  void updateAssistByIndex(int index);
  void deletAllDatas();
  void setPetAssistTableViewPos(engine::Point position);
  static std::string getAllAttributeName(const PetAssistDef* row);
  /// The frame of the first position's cell, if it is in view.
  engine::Node* firstFrame() const;

  int numberOfCellsInTableView(engine::TableView*) override;
  engine::Size cellSizeForTable(engine::TableView*) override { return kCellSize; }
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
  void tableCellTouched(engine::TableView*, engine::TableViewCell* cell) override;
  void tableCellHighlight(engine::TableView*, engine::TableViewCell* cell) override;
  void tableCellUnhighlight(engine::TableView*, engine::TableViewCell* cell) override;
  void scrollViewDidScroll(engine::ScrollView* view) override;

 private:
  static constexpr engine::Size kCellSize{560, 100};
  static constexpr int kVisibleCells = 4;

  void fillCell(engine::TableViewCell& cell, int index) const;

  PetMonsterUI& mOwner;
  PetSystemGxTableView* mTable = nullptr;
  bool mBuilt = false;
  int mLastOffsetY = 0;
  engine::Sprite* mArrow = nullptr;
};
