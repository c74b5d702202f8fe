#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "engine/widgets/TableView.h"

class PetMonster;
class RetinueBiology;
class RetinueUI;

/// The pick list of the spirit-speak tab: the player's pets for a step, or the retinues that fit one place, of which
/// the player chooses one or none and confirms. It is used once: confirming or closing removes it. Main thread only.
class PetListView : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
 public:
  struct petListViewData {
    PetMonster* pet = nullptr;
    bool chosen = false;
    int step = 0;  ///< that the pet is bound to; 0 for none
  };
  struct retinueListViewData {
    RetinueBiology* retinue = nullptr;
    bool chosen = false;
    bool placed = false;
  };

  static PetListView* create(RetinueUI* owner);
  explicit PetListView(RetinueUI* owner);

  void onEnter() override;
  bool onTouchBegan(const engine::Touch&) override { return true; }
  /// Escape closes the list, as its close button does, and leaves the screen under it.
  bool onDialogKey(engine::EditKey key) override;

  void addDatas();
  void getPetList();
  void getRetinueList();
  const std::vector<int>& chosenIds() const { return mChosenIds; }
  int candidateCount() const;

  int numberOfCellsInTableView(engine::TableView*) override { return getParent() ? candidateCount() : 0; }
  engine::Size cellSizeForTable(engine::TableView*) override { return kCellSize; }
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
  void tableCellTouched(engine::TableView*, engine::TableViewCell* cell) override;
  void tableCellHighlight(engine::TableView*, engine::TableViewCell* cell) override;
  void tableCellUnhighlight(engine::TableView*, engine::TableViewCell* cell) override;

 private:
  static constexpr engine::Size kCellSize{200, 200};

  bool petMode() const;
  void initControl();
  void fillPetCell(engine::TableViewCell& cell, const petListViewData& entry);
  void fillRetinueCell(engine::TableViewCell& cell, const retinueListViewData& entry);
  void refreshCell(int index);
  void onMenuConfirmClicked();
  void onMenuItemCloseClicked();
  void finish();

  RetinueUI& mOwner;
  engine::TableView* mTable = nullptr;
  std::vector<int> mChosenIds;
  std::vector<petListViewData> mPets;
  std::vector<retinueListViewData> mRetinues;
  bool mCreated = false;
};
