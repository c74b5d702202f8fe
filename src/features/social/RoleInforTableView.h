#pragma once

#include <string>
#include <vector>

#include "engine/widgets/TableView.h"

/// One row of the social panel's lists.
struct tableViewData {
  int roleId = 0;
  std::string name;
  int level = 0;
  int templateId = 0;  ///< its head is the portrait
  int online = 0;
  int sceneId = 0;
  int index = 0;  ///< set by the cell that shows it
  bool robot = false;
};

/// One of the social panel's three lists of players. Its table exists only while it has rows. Friends are ordered
/// robot first, then online, then offline; the nearby list keeps the order of arrival. Main thread only.
class RoleInforTableView : public engine::Node, public engine::TableViewDataSource, public engine::TableViewDelegate {
 public:
  enum Kind { kFriends = 0, kNearby = 1, kSearch = 2 };
  static constexpr engine::Size kViewSize{150, 600};
  /// How far a shown panel stands left of the base point.
  static constexpr float kPanelWidth = 210;

  /// `isPanelHidden` says where a new table stands.
  RoleInforTableView(Kind kind, std::function<bool()> isPanelHidden, std::function<void(const tableViewData&)> touched,
                     std::function<void()> scrolled);

  Kind kind() const { return mKind; }
  bool hasTable() const { return mTableView != nullptr; }
  engine::TableView* getTableView() const { return mTableView; }
  /// Right of the window, where a table of a hidden panel waits.
  engine::Point basePoint() const;

  void addData(tableViewData row);
  void refreshData(const tableViewData& row);
  void deleteData(int roleId);
  void deleteAllData();
  void changeRoleState(int roleId, int sceneId);
  std::vector<tableViewData> getRoleInfor() const { return mRows; }
  const tableViewData* find(int roleId) const;
  /// Hides the selection mark of every row.
  void clearSelection();

  int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(mRows.size()); }
  engine::Size cellSizeForTable(engine::TableView*) override { return {kViewSize.width, kViewSize.height / 5}; }
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
  void tableCellTouched(engine::TableView*, engine::TableViewCell* cell) override;
  void scrollViewDidScroll(engine::ScrollView*) override;

 private:
  void Init();
  void robotDataPrority();
  void placeByState(tableViewData row);
  void reload();

  Kind mKind;
  std::function<bool()> mIsPanelHidden;
  std::function<void(const tableViewData&)> mTouched;
  std::function<void()> mScrolled;
  std::vector<tableViewData> mRows;
  engine::TableView* mTableView = nullptr;
  int mSelectedIndex = -1;
};
