#pragma once

#include <string>
#include <vector>

#include "engine/sprites/Sprite.h"
#include "engine/widgets/TableView.h"

class BagUI;
enum class BodyPart : int;

/// The fashions of one body part on the bag's fashion page; its rows draw the wardrobe's list of that part.
class FashionTableView : public engine::Node, public engine::TableViewDataSource, public engine::TableViewDelegate {
 public:
  explicit FashionTableView(BagUI* screen) : mScreen(*screen) {}

  void setPart(BodyPart part) { mPart = part; }
  BodyPart getPart() const { return mPart; }
  /// Selects the first row and shows its fashion.
  void addDatas();
  /// Redraws the fashion's row, and describes it.
  void refreshData(int fashionId);
  void deletAllDatas();
  int selectedRow() const { return mSelectedRow; }

  int numberOfCellsInTableView(engine::TableView*) override;
  engine::Size cellSizeForTable(engine::TableView*) override { return {248, 102}; }
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
  void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
  void scrollViewDidScroll(engine::ScrollView* view) override;

 private:
  void createControl();
  void setCellSeleted(int row, bool selected);
  void preview(int fashionId);

  BagUI& mScreen;
  engine::TableView* mTable = nullptr;
  engine::Sprite* mArrow = nullptr;
  BodyPart mPart{};
  int mSelectedRow = 0;
  float mLastOffset = 0;
};

/// The values that the fashion looked at adds, six rows at a time; an arrow tells of more.
class FashionAwardTableView : public engine::Node,
                              public engine::TableViewDataSource,
                              public engine::TableViewDelegate {
 public:
  FashionAwardTableView();

  void setFashionID(int id) { mFashionId = id; }
  int getFashionID() const { return mFashionId; }
  void addDatas();
  void deletAllDatas();
  const std::vector<std::string>& lines() const { return mLines; }
  /// The arrow that tells of rows below or above, or null.
  const engine::Sprite* arrow() const { return mArrow->isVisible() ? mArrow : nullptr; }

  int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(mLines.size()); }
  engine::Size cellSizeForTable(engine::TableView*) override { return {220, 32}; }
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
  void scrollViewDidScroll(engine::ScrollView* view) override;

 private:
  engine::TableView* mTable = nullptr;
  engine::Sprite* mArrow = nullptr;
  std::vector<std::string> mLines;
  int mFashionId = 0;
  float mLastOffset = 0;
};
