#pragma once

#include "engine/scene/Node.h"
#include "engine/widgets/TableView.h"

class Graph;
struct CSDamageData;

/// The cross-server damage ranking of the dragon trial's ranking tab: a podium with the three best players as
/// figures, then a row for each player from the fourth on. A touch on a figure or a row's check button asks for that
/// player's attributes. Made by DragonTrialMgr once the ranking holds three rows, and held by the screen.
class DragonTrialDamageRankTableView : public engine::Node,
                                       public engine::TableViewDelegate,
                                       public engine::TableViewDataSource {
 public:
  static constexpr engine::Size kCellSize{680, 54};

  static DragonTrialDamageRankTableView* create();

  /// Builds the table and fills it from the manager's ranking.
  void Init();
  engine::TableView* table() const { return mTableView; }

  int numberOfCellsInTableView(engine::TableView* table) override;
  engine::Size cellSizeForTable(engine::TableView*) override { return kCellSize; }
  engine::Size tableCellSizeForIndex(engine::TableView* table, int index) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
  void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

  /// A figure of the podium with the look of an appearance record; the arguments follow the record's order.
  static Graph* showModel(int wholeBody, int body, int part5, int templateId, int wingId, int wingDye, int wingRefine,
                          int defaultPart5, int mountId);

 private:
  void fillRow(engine::Node& cell, const CSDamageData& record);
  void fillPodium(engine::Node& cell);
  void deleteChildNode(engine::Node& cell);
  void deleteLabelChildNode(engine::Node& cell);
  void deleteCheckPlayerNode();
  void showCheckPlayerNode(engine::Node& cell, int index);
  void onItemlDragInsideClicked(engine::Node* sender);
  void onItemTouchUpOutsideClicked(engine::Node* sender);
  void onItemTouchUpInsideClicked(engine::Node* sender);
  void onMenuCheckPlayerClicked(engine::Node* sender);
  static void checkPlayer(const CSDamageData& record);
  /// Asks once for the looks of the first three, whose answer rebuilds the podium.
  static void askTopThreeLooks();

  engine::TableView* mTableView = nullptr;
  bool mIsDragged = false;
  engine::Node* mCheckPlayerNode = nullptr;  // in a row cell while shown
  engine::Size mCellSize = kCellSize;
};
