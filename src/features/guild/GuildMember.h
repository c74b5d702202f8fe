#pragma once

#include <string>

#include "engine/widgets/TableView.h"
#include "hooks/Events.h"
#include "uilogic/UILayer.h"

class GuildMember;

/// The states of the impeachment information that the server gives.
enum GuildImpeachInfoError { kImpeachWaiting = 1, kImpeachReady = 2, kImpeachUnderWay = 3 };

/// The member screen's rows, which GuildMemberMgr holds, and the one that is selected.
class GuildMemberView : public engine::Node, public engine::TableViewDataSource, public engine::TableViewDelegate {
 public:
  GuildMemberView();

  void addDatas();
  void deleteAllData();
  /// Drops the row at `index`; an index outside the rows drops nothing.
  void deleteSingleData(int index);
  void setTouchable(bool touchable);

  int selectedRoleId() const { return mSelectedRoleId; }
  int selectedPosition() const { return mSelectedPosition; }
  bool selectedIsOnline() const { return mSelectedOnline; }

  int numberOfCellsInTableView(engine::TableView*) override;
  engine::Size cellSizeForTable(engine::TableView*) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
  void tableCellTouched(engine::TableView*, engine::TableViewCell* cell) override;

 private:
  void Init();
  void initString();
  void setCellSelected(int row);
  void showCheckNode(engine::TableViewCell* cell);
  void createCheckedNodeBox();
  void deleteCheckNode();
  void onCheckPlayerClick();

  engine::TableView* mTable = nullptr;
  engine::Weak<engine::TableViewCell> mCheckedCell;
  engine::Weak<engine::Node> mCheckNode;
  int mSelectedRoleId = 0;
  int mSelectedPosition = 0;
  bool mSelectedOnline = false;
  std::string mTexts[9];  ///< positions 0 to 4, then jobs 0 to 3
};

/// Whether the member screen is open.
bool isGuildMemberOpen();

/// The guild's members: appoint, kick, befriend, inspect, hand the master's office on, answer applications and
/// impeach an absent master, each as the character's position allows.
class GuildMember : public UILayer {
 public:
  static void reqImpeachInfo();

  GuildMember();
  void onEnter() override;

  void addGuildMembers();
  void deleteAllData();
  void deleteSingleData(int index);
  void setGuildPermissions();
  void showGuildMemberRank();
  void showImpeachTips(bool shown);
  void showImpeachInfo(GuildImpeachInfoError state);
  void setTableTouchable(bool touchable) { mMemberView->setTouchable(touchable); }
  /// The caption of the transfer button of the positions list.
  void setTransferCaption(const std::string& text);

  UILayer* mApplyLayer = nullptr;
  int mImpeachCount = 0;
  std::string mImpeachName;

 private:
  void onLoaded() override;
  void initMember();
  void setMemberNowNum();
  void initPositionListNode();
  void showPositionListNode();
  void showImpeachPrice();
  void reqAppointPosition(int position);

  void onMenuItemKickOutClick();
  void onMenuItemKickOutOK();
  void onMenuItemKickOutCancel();
  void onMenuItemViceMasterClicked();
  void onMenuItemGuildMemberClicked();
  void onMenuItemImpeachAboutClicked();
  void onMenuItemImpeachAboutClosedClicked();
  void onMenuItemHandleClick();
  void onMenuItemAddFriendClick();
  void onMenuItemGobackClick();
  void onMenuItemImpeachCancelClicked();
  void onMenuItemTransforClick();
  void onMenuItemTransOK();
  void onMenuItemTransCancle();
  void onMenuItemIntroduceClicked();

  GuildMemberView* mMemberView = nullptr;
  events::Listening mHeard;
};
