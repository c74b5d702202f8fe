#pragma once

#include "engine/sprites/Sprite.h"
#include "engine/widgets/TableView.h"

class FashionCollectUI;

/// The list of the fashion collection screen: the collections of the shown kind that the role can wear. Touching one
/// shows it on the collection panel. It also keeps what the panel's model shows. Main thread only.
class FashionListView : public engine::Node, public engine::TableViewDataSource, public engine::TableViewDelegate {
 public:
  static constexpr engine::Size kCellSize{248, 95};

  FashionListView();

  /// Fills the list for the kind, selects the first row and shows it; collects it when it is complete.
  void addDatas();
  /// Redraws the collection's row and shows it on the panel.
  void refreshData(int id);
  void deletAllDatas();
  void setCellSeleted(int index, bool on);
  void reloadData();
  engine::TableView* table() const { return mTableView; }
  engine::Node& arrowHolder() const { return *mArrowHolder; }

  int mType = 1;  ///< the kind on show; 0 on the material tab
  int getClickedFashionId() const { return mClickedFashionId; }
  void setClickedFashionId(int id) { mClickedFashionId = id; }
  int getLastRes_id() const { return mLastResId; }
  void setLastRes_id(int id) { mLastResId = id; }
  int getBodyPart() const { return mBodyPart; }
  void setBodyPart(int part) { mBodyPart = part; }

  int numberOfCellsInTableView(engine::TableView*) override;
  engine::Size cellSizeForTable(engine::TableView*) override { return kCellSize; }
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
  void tableCellTouched(engine::TableView*, engine::TableViewCell* cell) override;
  void scrollViewDidScroll(engine::ScrollView* view) override;

 private:
  FashionCollectUI& screen() const;
  void createControl();
  void showOnPanel(int id);

  engine::TableView* mTableView = nullptr;
  engine::Sprite* mArrow = nullptr;
  engine::Node* mArrowHolder = nullptr;
  int mClickedFashionId = 0;
  int mLastResId = 0;
  int mBodyPart = 5;
  int mSelectedIndex = 0;
  float mLastOffsetY = 0;
  int mCellCount = 0;
};
