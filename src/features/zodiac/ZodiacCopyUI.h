#pragma once

#include "common/Poster.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/TableView.h"
#include "features/teamcopy/TeamCopy.h"
#include "hooks/Events.h"

namespace engine {
class ScrollView;
}

class ZodiacRoomList;

/// The lobby of the zodiac copies: the open rooms, the zodiac cards with their progress at the chosen degree, from
/// which a room is made or its copy changed, the room (RoomLobby) with the copy's degree and progress, and the tab of
/// the zodiac store. `showZodiacCopyUI`.
class ZodiacCopyUI : public RoomLobby, public Listener {
 public:
  using operateMoudle = RoomLobby::operateMoudle;
  static constexpr float kRedrawSeconds = 1.0f;
  static constexpr int kDegrees = 5;

  ZodiacCopyUI();

  void refreshCopyList();
  void refreshZodiacInfo(int zodiacId);
  void gainCopyProgress();
  void initMapInfo(const SceneCfgDef* scene) override;
  void refreshRoomListByOrder(bool keep);
  using Listener::recv;
  void recv(int, int, engine::Point, int) override {}

  int degree() const { return mDegree; }
  int selectedZodiac() const { return mSelectedZodiac; }
  void setSelectedZodiac(int zodiacId) { mSelectedZodiac = zodiacId; }
  int pageCount() const { return mPageCount; }
  void setPageCount(int count) { mPageCount = count; }
  int currentPage() const { return mCurrentPage; }
  /// Also shows the page arrows that lead somewhere from `page`, from 1.
  void setCurrentPage(int page);
  engine::ScrollView* zodiacScrollView() const { return mZodiacScroll; }
  ZodiacRoomList* roomList() const { return mRoomList; }

 protected:
  void onEnter() override;
  void onExit() override;
  void showModule(int module) override;
  void refreshRubishInfo(int roleId, bool leaving) override;
  float friendPanelX(int index) const override { return static_cast<float>(index) * 210 - 300; }
  int worldAdvertText() const override;
  bool tipsAdvertPosted() const override { return false; }

 private:
  void hearManagers();
  void reqRoomList();
  void refreshRoomListSchedule();
  void shutRefreshRoomListSchedule();
  void turnPage(int step);
  void onMenuItemDiffDegreeClicked(engine::Node* sender);
  void onMenuItemSureClicked();
  void onMenuItemDegreeClicked(engine::Node* sender);
  void onMenuItemPropertyClicked(engine::Node* sender);
  void onMenuItemStartClick();
  void showCurrentDegree();
  void createDescControlButton();

  events::Listening mHeard;  ///< the managers' answers, while the lobby is on the stage
  ZodiacRoomList* mRoomList = nullptr;
  engine::ScrollView* mZodiacScroll = nullptr;
  int mPageCount = 0;
  int mCurrentPage = 0;
  int mDegree = 0;
  int mSelectedZodiac = 0;
  bool mRefreshing = false;
};

/// The zodiac cards, three to a page, each with its progress at the lobby's degree and the button that resets it;
/// the container of the lobby's zodiac scroll view. A tap chooses the zodiac.
class ZodiacList : public CardPages {
 public:
  static ZodiacList* create();
  void setOwner(ZodiacCopyUI* owner) { mOwner = owner; }
  void onEnter() override;
  void Init();
  void createContent(engine::Node& card, const struct ZodiacInfo& zodiac);
  void refreshZodiac(int zodiacId);
  void showSelectEffect(engine::Point point);

 private:
  int ownerPageCount() const override { return mOwner ? mOwner->pageCount() : 0; }
  void setOwnerPage(int page) override {
    if (mOwner) mOwner->setCurrentPage(page);
  }
  void choose(engine::Node* sender) override;
  engine::Node& addCard(int index) override;
  /// The centre of card `index`.
  engine::Point placeOf(int index) const;
  void onMenuItemResetProgressClick(engine::Node* sender);
  void showProgress(engine::Node& card, int zodiacId);

  ZodiacCopyUI* mOwner = nullptr;
};

/// The table of the open zodiac rooms: the zodiac, the degree, the members and a join button to each row.
class ZodiacRoomList : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
 public:
  static constexpr engine::Size kCellSize{818, 120};
  static constexpr engine::Size kTableSize{818, 360};

  static ZodiacRoomList* create();
  bool init() override;
  void refreshList(bool keep);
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
