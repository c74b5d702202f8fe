#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "engine/widgets/TableView.h"
#include "features/teamcopy/LobbyWidgets.h"
#include "features/teamcopy/RoomLobby.h"
#include "hooks/Events.h"

namespace engine {
class ScrollView;
}

class RoomList;

/// The lobby of the team copies: the open rooms with quick join, the copy from which a room is made, and the room
/// itself (RoomLobby). Its count figure is what the server reports of the team copy. `showSyncTeamCopy`. It hears the
/// manager's events of TeamCopyEvents.h.
class SyncTeamCopyUI : public RoomLobby {
 public:
  using operateMoudle = RoomLobby::operateMoudle;
  enum seatState { kSeatsUnused = 0 };
  static constexpr float kRedrawSeconds = 2.2f;

  SyncTeamCopyUI();

  void refreshCopyList(const std::vector<int>& sceneIds);
  void refreshRoomInfo(int count, int, int);
  void refreshRoomListByOrder(bool keepTop);
  void initMapInfo(const SceneCfgDef* scene) override;
  const SceneCfgDef* changeMap(int sceneId);
  void updateSubLimit(float seconds);

  int getGuildAdd() const { return mGuildAdd; }
  void setGuildAdd(int count) { mGuildAdd = count; }
  int getCloseAdd() const { return mCloseAdd; }
  void setCloseAdd(int sum) { mCloseAdd = sum; }
  int getInviteLimit() const { return mInviteLimit; }
  void setInviteLimit(int limit) { mInviteLimit = limit; }
  void setRoomId(int roomId) { mRoomId = roomId; }
  void setLeftBen(int value) { mLeftBen = value; }
  int pageCount() const { return mPageCount; }
  void setPageCount(int count) { mPageCount = count; }
  int currentPage() const { return mCurrentPage; }
  /// Also shows the page arrows that lead somewhere from `page`, from 1.
  void setCurrentPage(int page);
  engine::ScrollView* copyScrollView() const { return mCopyScroll; }
  RoomList* roomList() const { return mRoomList; }

 protected:
  void onEnter() override;
  void onExit() override;
  void showModule(int module) override;
  void refreshRubishInfo(int roleId, bool leaving) override;
  float friendPanelX(int index) const override { return static_cast<float>(index) * 210 - 90; }
  int worldAdvertText() const override;
  bool tipsAdvertPosted() const override { return true; }

 private:
  void reqRoomList();
  void refreshRoomListSchedule();
  void shutRefreshRoomListSchedule();
  void refreshRoomList(float);
  void turnPage(int step);
  void createDescControlButton();
  void otherInfo(int, int, int);
  void hearManager();

  events::Listening mHeard;  ///< the team-room manager's answers for this lobby alone, while it is on the stage
  RoomList* mRoomList = nullptr;
  engine::ScrollView* mCopyScroll = nullptr;
  int mSeatState = kSeatsUnused;
  int mRoomId = 0;
  int mPageCount = 0;
  int mCurrentPage = 0;
  int mLeftBen = 0;
  int mGuildAdd = 0;
  int mCloseAdd = 0;
  int mInviteLimit = 0;
};

/// The row of copy cards, three to a page, from which a room's copy is chosen; the container of the lobby's copy
/// scroll view. A tap makes a room from the room list, or changes the copy from the room.
class CopyList : public CardPages {
 public:
  static CopyList* create();
  void setOwner(SyncTeamCopyUI* owner) { mOwner = owner; }
  void Init(const std::vector<int>& sceneIds);
  void createContent(engine::Node& node, const SceneCfgDef* scene);

 private:
  int ownerPageCount() const override { return mOwner ? mOwner->pageCount() : 0; }
  void setOwnerPage(int page) override {
    if (mOwner) mOwner->setCurrentPage(page);
  }
  void choose(engine::Node* sender) override;
  engine::Node& addCard(int index) override;

  SyncTeamCopyUI* mOwner = nullptr;
  std::vector<int> mSceneIds;
};

/// The table of the open rooms, a join button to each; a redraw keeps the player's place in it.
class RoomList : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
 public:
  static constexpr engine::Size kCellSize{820, 40};
  static constexpr engine::Size kTableSize{820, 360};

  static RoomList* create();
  bool init() override;
  void refreshList(bool keepTop);
  void callBackJoinRoom(engine::Node* sender);
  engine::TableView* table() const { return mTable; }

  int numberOfCellsInTableView(engine::TableView* table) override;
  engine::Size cellSizeForTable(engine::TableView*) override { return kCellSize; }
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
  void scrollViewDidScroll(engine::ScrollView* view) override;

 private:
  engine::Point mSavedOffset;
  engine::TableView* mTable = nullptr;
};
