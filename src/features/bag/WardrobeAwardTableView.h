#pragma once

#include <string>
#include <vector>

#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/TableView.h"
#include "features/bag/BagTools.h"

class BagUI;

/// The values that the wardrobe adds: with `isCurrent`, those of all levels up to the given one, on the fashion page;
/// without, those of one level, in a pop-up of its own. Two names to a row.
class WardrobeAwardTableView : public engine::Node,
                               public engine::TableViewDataSource,
                               public engine::TableViewDelegate {
 public:
  /// The handler's name of the next level's close, which the bag lists for Escape.
  static constexpr const char* kNextLevelCloser = "onMenuItemCloseNextWardrobeClicked";

  /// The values of one level, empty for a level without a row.
  static std::vector<addValueDesc> getWardrobeDesc(int level);

  WardrobeAwardTableView(BagUI* screen, bool isCurrent);

  void addDatas(int level);
  void deletAllDatas();
  void onMenuItemCloseClicked();

  const std::vector<std::string>& names() const { return mNames; }
  const std::vector<std::string>& values() const { return mValues; }

  int numberOfCellsInTableView(engine::TableView*) override { return mRows; }
  engine::Size cellSizeForTable(engine::TableView*) override { return {320, 40}; }
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
  void scrollViewDidScroll(engine::ScrollView* view) override;

 private:
  BagUI& mScreen;
  bool mIsCurrent;
  engine::TableView* mTable = nullptr;
  engine::Sprite* mArrow = nullptr;
  engine::Label* mTitle = nullptr;
  std::vector<std::string> mNames;
  std::vector<std::string> mValues;
  int mRows = 0;
  float mLastOffset = 0;
};

/// Sums the values of one name, and lists the names in byte order.
std::vector<addValueDesc> sumByName(const std::vector<addValueDesc>& values);
