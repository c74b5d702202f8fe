#pragma once

#include <string>

#include "engine/widgets/TableView.h"
#include "hooks/Events.h"
#include "uilogic/UILayer.h"

/// The treasure fight's rooms as houses on a map, eight to a page, loaded eight at a time as the player scrolls. A
/// touch on a house enters its room.
class TreasureFightView : public engine::Node, public engine::TableViewDataSource, public engine::TableViewDelegate {
 public:
  static constexpr engine::Size kCellSize{910, 415};

  /// A page of rooms came: the table is made, or reloaded where it stands.
  void addDatas();
  void reloadRoomData();
  void deleteAllData();
  bool hasTable() const { return mRoomTable != nullptr; }
  engine::TableView* table() const { return mRoomTable; }

  int numberOfCellsInTableView(engine::TableView*) override;
  engine::Size cellSizeForTable(engine::TableView*) override { return kCellSize; }
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
  void scrollViewDidScroll(engine::ScrollView* view) override;

 private:
  void Init();
  engine::TableViewCell* makeCell();
  void onDescAwardTouchDownClicked(engine::Node* button);
  void onDescAwardDragInsideClicked(engine::Node* button);
  void onDescAwardTouchUpOutsideClicked(engine::Node* button);
  void onDescAwardTouchUpInsideClicked(engine::Node* button);

  engine::TableView* mRoomTable = nullptr;
  bool mDragged = false;
};

/// Closes the lobby, if it is open.
void closeTreasureFightUI();

/// Whether the lobby is open and shows its table of rooms.
bool isTreasureRoomTableShown();

/// The lobby of the guild treasure fight: the player's and the guild's points and rank, the time left, the rooms,
/// quick entry (locked while the player waits to revive), the rules and a way to the chat. Main thread only.
class TreasureFightUI : public UILayer {
 public:
  TreasureFightUI();
  void onEnter() override;

  void addRoomDatas(int from, int count);
  void deleteAllDatas();
  void setInfoData();
  void initRoomViews();
  /// "mm:ss" of the minutes and seconds within the hour.
  static std::string freshTime(int seconds);
  void hideRules();

  TreasureFightView* mRoomView = nullptr;

 private:
  void setChatingMenuOrder();
  void setResurgenceState(float);
  void setRemainActTimes(float);
  void onMenuItemCloseClick();
  void onMenuItemQuickEnterClick();

  events::Listening mHeard;
  void onMenuItemChatClick();
  void onMenuItemOpenRuleClicked();
};
