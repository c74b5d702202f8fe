#pragma once

#include <string>
#include <vector>

#include "common/Poster.h"
#include "engine/widgets/EditBox.h"
#include "features/social/RoleInforTableView.h"
#include "hooks/Events.h"
#include "uilogic/TagAccess.h"

/// The town HUD's social panel at its right edge: the lists of friends, of players nearby and of search results, the
/// menu of actions on the player touched in them, the friend count, the requests behind a pulsing tip, and short
/// notices when friends come online. It is part of the HUD's layout, and hears of changes from the friends, the other
/// players and the game's poster. Main thread only.
class SocialPanel : public engine::Node, public TagAccess, public Listener, public engine::EditBoxDelegate {
 public:
  /// Tabs, as setRoleTableViewShow takes them.
  enum Tab { kNearbyTab = 1, kFriendsTab = 2, kSearchTab = 3 };

  /// The one of the town HUD; null outside towns.
  static SocialPanel* current();

  SocialPanel();
  void onEnter() override;
  void onExit() override;
  void recv(int code, int roleId, engine::Point, int) override;
  using Listener::recv;

  // The lists

  void addAFriend(int roleId);
  void addASceneRole(int roleId);
  void addSearchFriend(int roleId);
  void changeFriendOnline(int roleId);
  void deleteFriends(int roleId);
  void deleteASceneRole(int roleId);
  void clearSceneRoles();
  void clearSearchFriend();
  void changeFriendRoleState(int roleId);
  void changeOtherAndSearchRoleState(int roleId);
  RoleInforTableView& list(RoleInforTableView::Kind kind) const;

  // The panel and its tabs

  void setFriendsNodeShow(bool show, bool force);
  /// Whether its search line or its role menu is out over the lists.
  bool showsSearchOrMenu() const;
  /// The HUD's friends button: opens a hidden panel, and hides an open one.
  void onMenuItemFriendClicked();
  /// Always opens it.
  void setMainUIFriendsListShow();
  void setRoleTableViewShow(int tab);
  void tableViewMove();
  bool isPanelHidden() const { return mSocialPanelHidden; }
  /// Whether the point of the window lies on the panel, its menu of actions or its search line.
  bool covers(engine::Point world) const;
  void onMenuItemNearFriendClicked();
  void onMenuItemFriendListClicked();
  void onMenuItemSearchFriendClicked();
  void onMenuItemConfirmSearchClicked();
  void onMenuItemCancelSearchClicked();
  void setSearchEditShow(bool show);

  // The role menu

  void setAddFriendTipShow(bool show, bool addMode);
  void closeUpRoleMenu(bool duels, engine::Label& intimacy);
  void setAddFriendTipsHide() { setAddFriendTipShow(false, false); }
  void onMenuItemAddToFriendClicked();
  void onMenuItemChatingClicked();
  void onMenuItemMakeDuleClicked();
  void onMenuItemCheeckRoleInforClicked();
  void onMenuItemCloseTipsClicked() { setAddFriendTipsHide(); }
  void deleteMyFriend();
  void cancelDeleteMyFriend();
  int selectedRoleId() const { return mSelectedRoleId; }

  // Counts, requests and notices

  void showMyFriendsNum();
  void showFriendsOnlineTips(int roleId);
  void removeFriendsOnlinecallback(engine::Node* label);
  void addDataToFrienfsTipslist(int roleId);
  void addFriendTips();
  /// The guild's applications take the requests' place on the HUD while they wait: the tip stops and goes.
  void hideFriendTips();
  void onMenuItemAddFriendTipsClicked();
  void confirmAddFriends();
  void cancelAddFriends();
  /// The requests that wait, the oldest first; the synchronised copies' lobbies answer them too.
  const std::vector<int>& getAddFrienfsTipslist() const { return mFriendRequests; }
  void eraseFrienfsTipslist(int roleId);

 private:
  void onTouched(RoleInforTableView::Kind kind, const tableViewData& row);
  void onScrolled();
  bool isHudParked() const;
  void putMenuAway() { setAddFriendTipShow(false, false); }
  void closeSearchLine();
  void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;

  RoleInforTableView* mFriendsView = nullptr;
  RoleInforTableView* mNearbyView = nullptr;
  RoleInforTableView* mSearchView = nullptr;
  engine::EditBox* mSearchEdit = nullptr;
  std::string mSearchText;
  int mShownTab = kFriendsTab;
  /// The tab that the search was opened from, to which a search left without a name goes back.
  int mTabBeforeSearch = kFriendsTab;
  bool mSocialPanelHidden = true;
  engine::Weak<engine::Node> mCloser;  // while the panel is out
  std::string mSelectedRoleName;
  int mSelectedRoleId = 0;
  events::Listening mHeard;
  int mSelectedRoleLvl = 0;
  int mSelectedRoleTplt = 0;
  RoleInforTableView::Kind mSelectedListKind = RoleInforTableView::kFriends;
  bool mAddFriendMode = true;
  bool mFriendTipBlinkReady = true;
  std::vector<int> mFriendRequests;
  std::vector<engine::Weak<engine::Node>> mOnlineTipLabels;
};
