#pragma once

#include "common/Poster.h"
#include "uilogic/UILayer.h"

class TeamTableView;
struct teamInfor;

/// The panel in which the player picks a friend or a guild member to take into a copy, to sweep a copy with, to
/// bless or to worship. showTeamWithFriendsUI opens it for a kind (a scene type: 7 the friend team copy,
/// 8 the friend dungeon, 12 the pet dungeon, 18 guild bless, 36 worship), and its opener fills the list. While it is
/// open it hears the friends' intimacy change. Main thread only.
class TeamWithFriends : public UILayer, public Listener {
 public:
  /// What the panel chooses for: the scene type of the copy, or of the screen that opens it.
  enum Kind : int { kFriendTeamCopy = 7, kFriendDungeon = 8, kPetDungeon = 12, kGuildBless = 18, kWorship = 36 };

  TeamWithFriends();
  void onEnter() override;
  void onExit() override;
  void recv(int event, int roleId, engine::Point, int) override;

  /// Lists the friends (true) or the guild members (false) for the kind.
  void showFriendsListByScene(bool friends);
  void showGuildMemberBlessTo();
  void addTeamInfor(const teamInfor& card);
  /// Reads the friend's card again; nothing for a role that is not a friend.
  void refreshData(int roleId);
  /// True enables the friends' tab and disables the guild's; false the reverse.
  void setFriendImageIsEnable(bool enabled);
  void initBlessUI();

  int mKind = kFriendTeamCopy;
  TeamTableView& table() const { return *mTable; }
  int worshipTarget() const { return mWorshipTarget; }
  void setWorshipTarget(int roleId) { mWorshipTarget = roleId; }

 private:
  void createControl();
  void onMenuItemCloseClicked();
  void onMenuItemGoToItemCopyClicked();
  void onMenuItemSweepCopyClicked();
  /// A tap on Sweep Together while it is off: only a copy already won is swept.
  void onMenuItemSweepCopyOffClicked();
  void onMenuItemBlessClicked();

  TeamTableView* mTable = nullptr;
  int mWorshipTarget = 0;
};
