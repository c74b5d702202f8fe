#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "engine/widgets/TableView.h"

class PetMonster;
class PetMonsterUI;

/// The pick list that the pet screen lays over its pages: a row of pet cards from the screen's candidates, in which
/// the player marks the main pet, the pets to eat or the cheering pet, and then confirms or cancels. It is shown at
/// (0, 0) and parked otherwise; the screen keeps it for its whole life. Main thread only.
class PetChooseTableView : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
 public:
  enum Mode : int {
    kSwallowMainPet = 0,
    kSwallowEatenPets = 1,
    kCheerPet = 2,
    kStageUpMainPet = 3,
    kStageUpEatenPet = 4,
  };
  static constexpr int kMaxEaten = 6;

  static PetChooseTableView* create(PetMonsterUI* owner);
  explicit PetChooseTableView(PetMonsterUI* owner);

  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const engine::Touch& touch) override;
  /// Escape cancels the list while it is out, as its close button does.
  bool onDialogKey(engine::EditKey key) override;

  void addDatas();
  void deletAllDatas();
  void setIsChooseMainPetView(bool main);
  void setIsChooseMainPetView4UpStep(bool main);
  void setCheersPetLabelShow();
  void setMode(Mode mode, int cheerPosition = 0);
  Mode mode() const { return mMode; }
  void setTeamInforViewPoint(engine::Point point);
  /// Parks the table too; the page that opens the list places it again.
  void parkTable();
  void adjustChooseTableViewLayout(bool showCheerLabel, engine::Point point);
  void setConfirmImageIsEnable(bool enabled);
  void setCloseImageIsEnable(bool enabled);
  void refreshBeabsortedPetDatas4UpStep();
  /// The cheering lesson's steps in the list, once it is filled: the first card, then OK.
  void guideCheer();
  /// Applies the chosen pets to the swallow page's slots.
  void deleteBeabsortedPetDatas();

  int numberOfCellsInTableView(engine::TableView*) override;
  engine::Size cellSizeForTable(engine::TableView*) override { return kCellSize; }
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
  void tableCellTouched(engine::TableView*, engine::TableViewCell* cell) override;
  void tableCellHighlight(engine::TableView*, engine::TableViewCell* cell) override;
  void tableCellUnhighlight(engine::TableView*, engine::TableViewCell* cell) override;

 private:
  static constexpr engine::Size kCellSize{200, 200};

  void initControl();
  void createControl();
  void fillCell(engine::TableViewCell& cell, int index);
  void refreshCell(int index);
  void setTitle(int textId);
  void changeMode(Mode mode);
  void close();
  void toggle(int index, bool chosen);
  void chooseOnly(int index);

  PetMonster* firstChosen() const;
  void onMenuConfirmClicked();
  void onMenuItemCloseClicked();
  void MainPetChoosed();
  void BeabsortedChoosed();
  void cheersPetChoosed();
  void MainPetChoosed4UpStep();
  void BeabsortedChoosed4UpStep();
  void chooseIsMainPet();
  void onMenuChooseMainPetClicked();
  void onGuidedCheerPetClicked();
  void onDialogConfirmed();

  PetMonsterUI& mOwner;
  int mCheerPosition = 0;
  Mode mMode = kSwallowMainPet;
  engine::TableView* mTable = nullptr;
  bool mCreated = false;
  std::vector<int> mTouched;
  engine::Point mTablePlace;
};
