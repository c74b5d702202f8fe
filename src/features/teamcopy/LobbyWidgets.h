#pragma once

#include <map>
#include <vector>

#include "config/world/SceneType.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TableView.h"

/// The cards of a lobby, three to a page of a horizontal scroll view, as the container of that view. A tap that was no
/// swipe chooses the card's subject; lifting the finger brings the view to rest on a page, which the lobby learns.
///
/// It holds only the cards of the pages in view and of a page on either side, and builds the others as they scroll
/// in, so that a long list costs what a few pages do. A card that a finger holds stays until the finger lifts.
class CardPages : public engine::Layer {
 public:
  static constexpr int kCardsPerPage = 3;

  void setScrollView(engine::ScrollView* view) { mScrollView = view; }
  /// Brings the view to rest on a page, whose index (from 0) goes to `pageOut`.
  static void adjustScrollView(engine::ScrollView* view, int pageCount, int* pageOut);
  using Layer::setPosition;
  /// The scroll view moves its container by this: the cards near the new offset are held.
  void setPosition(engine::Point position) override;

 protected:
  virtual int ownerPageCount() const = 0;
  virtual void setOwnerPage(int page) = 0;
  /// The card of `sender` was tapped.
  virtual void choose(engine::Node* sender) = 0;
  /// Adds card `index`, in its place, and returns it.
  virtual engine::Node& addCard(int index) = 0;

  /// Sizes the view's content to `count` cards and holds those near the offset.
  void showCards(int count);
  /// The cards held, by index.
  const std::map<int, engine::Handle<engine::Node>>& cards() const { return mCards; }

  /// The transparent button over a card, tagged `tag`, that takes its touches.
  void addCardButton(engine::Node& card, int tag, engine::Point position);
  void onEventTouchInside(engine::Node* sender);
  void onEventDragInside(engine::Node* sender);
  void onEventTouchUpInside(engine::Node* sender);
  void onEventTouchUpOutside(engine::Node* sender);

  engine::ScrollView* mScrollView = nullptr;

 private:
  void snap();
  void holdCardsInView();
  /// The index of the card that `button` lies on, or -1.
  int indexOfCard(const engine::Node* button) const;

  std::map<int, engine::Handle<engine::Node>> mCards;
  int mCardCount = 0;
  int mTouchedIndex = -1;  ///< the card that a finger holds
  bool mDragging = false;
  int mTouchCount = 0;
};

/// Reloads a room table. Unless `keepTop`, a player who scrolled it keeps the place, within the bounds of the content
/// as it was before the reload.
void reloadKeepingPlace(engine::TableView& table, engine::Point saved, bool keepTop);

/// One line of a room's chat and its height.
class SyncTeamCopyChatData : public engine::Node {
 public:
  float getHeight() const { return mHeight; }
  void setHeight(float height) { mHeight = height; }

 private:
  float mHeight = 0;
};

/// The strip of player cards of a lobby's invitation panel: the player's friends or guild members, four in view, from
/// which those to invite are picked in order. The cards read the team-room manager's lists. Main thread only.
class InviteList : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
 public:
  enum inviteType { kNone = 0, kFriends = 1, kGuildMembers = 2 };
  static constexpr engine::Size kCellSize{150, 220};
  static constexpr int kCardsInView = 4;

  static InviteList* create();
  bool init() override;

  /// Reloads the cards; without `keepOffset` the current tab's last place comes back.
  void refreshList(bool keepOffset);
  /// Picks the role, or unpicks it when it was picked.
  void addNewSel(int roleId, int cellIndex);
  void clearSelList() { mSelection.clear(); }
  /// Picks every player of the tab who can come, and invites the picked.
  void selAll(SceneType type);
  const std::vector<int>& selection() const { return mSelection; }

  int getInviteType() const { return mInviteType; }
  void setInviteType(int type) { mInviteType = type; }
  engine::TableView* table() const { return mTable; }

  int numberOfCellsInTableView(engine::TableView* table) override;
  engine::Size cellSizeForTable(engine::TableView*) override { return kCellSize; }
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
  void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
  void scrollViewDidScroll(engine::ScrollView* view) override;

 private:
  void fillCell(engine::TableViewCell& cell, int index);

  int mInviteType = kNone;
  std::vector<int> mSelection;
  engine::Point mFriendsOffset;
  engine::Point mGuildOffset;
  engine::TableView* mTable = nullptr;
};

/// A room's chat: its lines stacked from the top, the newest at the bottom, the newest twenty kept. A reader who
/// scrolled up keeps the place while lines come in. Main thread only.
class ChatList : public engine::ScrollView, public engine::ScrollViewDelegate {
 public:
  static constexpr std::size_t kMaxLines = 20;

  ChatList(engine::Size viewSize, engine::Node* container);
  static ChatList* create(engine::Size viewSize, engine::Node* container = nullptr);

  void insertAtBottom(SyncTeamCopyChatData* line);
  void removeAtTop();
  void removeAll();
  void updatePositions();
  void updateContentSize();
  engine::Point offsetByHeight(float height) const { return {0, getContainerSize().height - height}; }

  std::size_t lineCount() const { return mLines.size(); }
  const std::vector<engine::Handle<SyncTeamCopyChatData>>& lines() const { return mLines; }
  void scrollViewDidScroll(engine::ScrollView* view) override;

 private:
  std::vector<engine::Handle<SyncTeamCopyChatData>> mLines;
  engine::Point mSavedOffset;
  float mTotalHeight = 0;
};
