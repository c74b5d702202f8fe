#pragma once

#include <vector>

#include "engine/widgets/TableView.h"

class ChatingUI;

/// The bubbles of one channel of the chat screen. It keeps the size of every row, so that rows of different heights
/// can be laid out, and follows the newest line while the reader has not scrolled away from it. The lines are
/// ChatDataMgr's.
class ChattingTableView : public engine::Node, public engine::TableViewDataSource, public engine::TableViewDelegate {
 public:
  static constexpr engine::Size kViewSize{720, 420};

  explicit ChattingTableView(ChatingUI& screen) : mScreen(screen) {}

  void setChannel(int channel) { mChannel = channel; }
  int getChannel() const { return mChannel; }
  bool hasTable() const { return mTableView != nullptr; }
  engine::TableView* getTableView() const { return mTableView; }

  void initLabelsHightData();
  /// Shows the channel, for the private channel that partner's conversation.
  void setTableViewShow(int roleId);
  /// A line was added to the list.
  void addchatData(int roleId);
  /// The list lost its oldest ChatDataMgr::mDeleteCount lines.
  void clearHightData();
  /// The partner's conversation lost its oldest line.
  void clearHightDataByNum(int roleId);
  void clearHightLastData();
  /// The line at `index` is gone from the list.
  void removeRow(int index);
  void deleteChatData();
  void changeTableCellHeight(int index, int width, int height);
  /// Reloads, and keeps the rows in view where they were unless the newest was in view.
  void setTableShow();
  void setTableTouchIsEnable(bool on);

  int numberOfCellsInTableView(engine::TableView*) override;
  engine::Size cellSizeForTable(engine::TableView*) override;
  engine::Size tableCellSizeForIndex(engine::TableView*, int index) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
  void scrollViewDidScroll(engine::ScrollView*) override;
  void tableCellTouched(engine::TableView*, engine::TableViewCell* cell) override;

 private:
  void Init();
  engine::Size rowSizeOf(int index);
  void sumHeights();

  ChatingUI& mScreen;  // the parent's parent
  int mChannel = 0;
  engine::TableView* mTableView = nullptr;
  std::vector<engine::Size> mCellSizes;
  int mTotalHeight = 0;
  bool mIsAtBottom = true;
  int mRoleId = 0;
};

/// The list of private partners, which pops up over the private channel.
class PrivateChatTableView : public engine::Node, public engine::TableViewDataSource, public engine::TableViewDelegate {
 public:
  explicit PrivateChatTableView(ChatingUI& screen);

  void createTableView();
  void setPrivateChatTableViewIsShow(bool show);
  bool getPrivPrivateChatTableViewIsShow() const;

  int numberOfCellsInTableView(engine::TableView*) override;
  engine::Size cellSizeForTable(engine::TableView*) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
  void tableCellTouched(engine::TableView*, engine::TableViewCell* cell) override;

 private:
  void fillCell(engine::TableViewCell& cell, int index) const;

  ChatingUI& mScreen;
  engine::TableView* mPartnerTable = nullptr;
  engine::Point mTablePos;
};
