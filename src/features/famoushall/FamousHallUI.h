#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "engine/widgets/TableView.h"
#include "uilogic/UILayer.h"

class FamousHallUI;
struct FamousData;

/// The hall's list of waves, a window of "pass_layers" of them, of which one is selected. Each cell's tag is its wave.
class FamousWave : public engine::Layer, public engine::TableViewDelegate, public engine::TableViewDataSource {
 public:
  static constexpr engine::Size kCellSize{170, 60};

  static FamousWave* create();

  /// Builds the table once, and selects the highest wave when the window is full, else the current one.
  void initData();
  void reloadData();
  /// Marks `wave` and tells the owner; nothing when it is selected already.
  void setCellSeleted(int wave, bool flag = true);
  void sendWaveSel();
  int selectedWave() const { return mSelectedWave; }
  void setOwner(FamousHallUI* owner) { mOwner = owner; }
  engine::TableView* table() const { return mTableView; }
  /// The wave that the cell at `index` lists: the window ends at the hall's last wave at most.
  static int waveAt(int index);

  int numberOfCellsInTableView(engine::TableView* table) override;
  engine::Size cellSizeForTable(engine::TableView*) override { return kCellSize; }
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
  void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

 private:
  int mSelectedWave = 0;
  FamousHallUI* mOwner = nullptr;  // the screen that holds this list
  engine::TableView* mTableView = nullptr;
};

/// The entrance of the hall of fame: the list of waves on the left, the famous players of the selected wave as
/// figures, and the start of the current wave. It reads all from FamousDungeMgr and sends only the start.
class FamousHallUI : public UILayer {
 public:
  FamousHallUI();
  ~FamousHallUI() override;

  void onEnter() override;
  /// Builds the list and the header anew from the manager's waves.
  bool initContent();
  /// Shows the figures and the name of the selected wave, and lets the player start it if it is the current one.
  void recvWaveSel();
  FamousWave* waveList() const { return mWaveList; }

 private:
  void onMenuItemCloseClicked();
  void onMenuItemPVPGotoClicked();
  /// Tells why Fight starts nothing over the stage's floor, just above the button and under the wave's heads, on one
  /// line in type as small as that takes.
  void sayOverFight(const std::string& why);
  void onMenuItemGameRuleClicked();
  void onMenuItemCloseRuleClicked();
  void createRole(Node& holder, const FamousData& figure);
  void clearRole();
  void clearAllData();

  FamousWave* mWaveList = nullptr;
  // The figures' places: one in front for the player's own job, and three around it.
  Node* mSideHolderA = nullptr;
  Node* mOwnJobHolder = nullptr;
  Node* mSideHolderB = nullptr;
  Node* mSideHolderC = nullptr;
};
