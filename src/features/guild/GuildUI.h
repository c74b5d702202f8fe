#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/widgets/EditBox.h"
#include "features/activity/Activity.h"
#include "features/guild/GuildData.h"
#include "hooks/Events.h"
#include "uilogic/UILayer.h"

namespace engine {
class ScrollView;
}
struct ActivityCfgDef;
class GuildUIContainer;

/// Whether the directory of guilds is open.
bool isShowingOuterGuildUI();
/// Whether a screen of the character's own guild is open: the hall, the members, the shop or the skills.
bool isShowingInnerGuildUI();
bool isShowingAnyGuildUI();

/// Whether the open hall asked for the members to bless one, which this answers: true once, then false.
bool takeHallBlessRequest();

/// Whether the hall is open.
bool isGuildHallOpen();

/// The guild's hall, for a member: the room tab with the guild's figures, its notice and the way to the other guild
/// screens, and the activity tab with the guild's activities. The records are the guild managers'.
class GuildUI : public UILayer, public engine::EditBoxDelegate {
 public:
  GuildUI();
  void onEnter() override;
  void onTouchEnded(const engine::Touch&) override { snapActivities(); }
  void onTouchCancelled(const engine::Touch&) override { snapActivities(); }

  // For the managers and handlers
  void showGuildData(const GuildRoomData& data);
  void showGuildPlayerData(const GuildPlayerData& data);
  void setDissolutionStata();
  void deleteExitGuildTimes();
  void setQuitGuildMenuState();
  void setGuildInspiredData();
  void setGuildBlessData();
  void setRefreshActivityData(int id, bool open);
  void setShowNotice(bool shown);
  void isShowNotice();

  // For the activity grid
  void showActivityDesc(const ActivityCfgDef& row);
  void snapActivities();
  engine::ScrollView* activityScroll() const { return mActivityScroll; }

  void editBoxEditingDidBegin(engine::EditBox* box) override;
  void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
  void editBoxEditingDidEnd(engine::EditBox* box) override;
  void editBoxReturn(engine::EditBox* box) override;

  bool mBlessRequested = false;
  UILayer* mNewsLayer = nullptr;
  UILayer* mPresentLayer = nullptr;

  int selectedActivity() const { return mSelectedActivityId; }
  int activityPage() const { return mCurPage; }

 private:
  void initEditNotice();
  void createDescControlButton();
  void initControl();
  void setActivityScrollViewPosition(bool shown);
  void setOpenActivity(std::vector<int> ids) { mOpenActivityIds = std::move(ids); }
  void showExitGuildTimes(int seconds);
  void showTransferTimes();
  void refreshTimer();
  void refreshTransferTimes();
  void showGuildChallengeData(bool shown);
  /// Greys Inspire once the day's inspirations are used.
  void disableInspire();
  void showGuildTreasurefightManor(bool shown);
  void setGuildDescDesc();
  void hideGuildDesc();
  std::string inspirationText() const;

  void onMenuItemCloseClick();
  void onMenuItemDismissClick();
  void onMenuItemCancelDismissClick();
  void onMenuItemQuitClick();
  bool isMasterOfOthers() const;
  void refuseMasterQuit();
  void onMenuItemQuitOK();
  void onMenuItemQuitCancel();
  void onMenuItemDevoteClick();
  void onGuildRoomUI();
  void onEnterGuildActivity();
  void onActivityLeftClicked();
  void onActivityRightClicked();
  void showActivityPage();
  void showActivityArrows();
  void onMenuItemGonowClicked();
  void onMenuItemEncourageClicked();
  void onMenuItemSureCourageClicked();
  void onMenuItemCancelCourageClicked();
  void onMenuItemSendBlessClicked();
  void onMenuItemShowManorClicked();

  int mCurPage = 1;
  int mPageCount = 0;
  int mSelectedActivityId = -1;
  engine::ScrollView* mActivityScroll = nullptr;
  std::vector<int> mOpenActivityIds;
  engine::EditBox* mNoticeEditBox = nullptr;
  engine::Point mNoticeEditPos;
  std::string mPendingNotice;
  int mDismissSecondsLeft = 0;
  events::Listening mHeard;
};

/// The hall's grid of guild activities: the content of its scroll view, whose parent is the hall.
class GuildUIContainer : public ActivityGrid {
 public:
  void onEnter() override;

 private:
  GuildUI& screen() const;
  void createContent();
  void createActivityNode(engine::Node& cell, const ActivityCfgDef& row, float nameSize);
  void onDescAwardTouchUpInsideClicked(engine::Node* button) override;
  void onDescAwardTouchUpOutsideClicked() override;

  bool mBuilt = false;
};
