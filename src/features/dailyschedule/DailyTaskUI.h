#pragma once

#include <map>

#include "engine/widgets/ScrollView.h"
#include "uilogic/UILayer.h"

/// The strip of a daily quest's reward items. It sees a touch before the screen does, and lets it pass on.
class DailyTaskView : public engine::ScrollView {
 public:
  using ScrollView::ScrollView;
};

/// The daily quests: the one under way, with its rewards, progress and the day's count out of ten; submit, go, give
/// up, and a paid reset of the day's quests once they are used up. It keeps no quest of its own: each refresh reads
/// the quest book, which calls it back when a daily quest changes. The PvP tab's page shows the daily PvP copy: its
/// room, the day's kills and award, the entry with its cool-down, the summons and the rules.
class DailyTaskUI : public UILayer, public engine::ScrollViewDelegate {
 public:
  static constexpr int kDailyLimit = 10;
  static constexpr int kItemsPerPage = 4;
  /// Longer than the gap between the taps of a double tap.
  static constexpr float kGoHeldSeconds = 0.5f;

  DailyTaskUI();
  void onEnter() override;
  void onExit() override;
  void onTouchEnded(const engine::Touch&) override { snapStrip(); }
  void onTouchCancelled(const engine::Touch&) override { snapStrip(); }
  void scrollViewDidScroll(engine::ScrollView* view) override;

  void Init() { setShowContent(); }
  void setShowContent();
  void createShowItemsScrollView(const std::map<int, int>& items);
  void deleteScrollView();
  /// `page` from 1.
  void setScrollViewArrowShow(int page);

  int currentQuest() const { return mQuestId; }
  int pageCount() const { return mPageCount; }

  // The daily PvP page, whose own file is the daily PvP's.

  /// Whether the daily quests' page is in front, so that the PvP page's tab can be pressed.
  bool isDailyPvpUI();
  void showDailyPvpUIInfo();
  void showDailyPvpRoomRoleCount();
  void refreshAfterWakeMonster();
  void setDailyPvpRuleDesc();
  void initShowRuleButton();
  void showDailyPvpEffect(bool show);

 private:
  void setgoldShow(int questId);
  void snapStrip();
  void onMenuItemDailyTaskClicked();
  void onMenuItemGoDailyTaskClicked();
  /// Notes whether Hand in is in front; as it leaves, Go takes no tap for a moment.
  void showHandIn(bool shown);
  void onMenuItemReSetDailyTaskClicked();
  void onMenuItemCloseClicked();
  void onItemTouchDown(engine::Node* sender);
  void onItemTouchUp();
  void showItemDesc();
  void hideItemDesc();
  void guildFindPath();
  void addDailyPvpHandlers();
  void onMenuItemDailyPvpIndianaClicked();
  void onEnterDailyPvpIndianaClicked();
  void onDailyPvpIndianaRewardClicked();
  void onMenuItemWakeUpMonstersClicked();
  void refreshCollingTimer();
  void setCollingControlIsShow(bool cooling);
  void showDailyPvpCosts();
  void showRuleTips();
  void hideRuleTips();

  DailyTaskView* mItemStrip = nullptr;
  int mPageCount = 1;
  int mDescItemId = 0;
  int mDescSlot = 0;
  int mQuestId = 0;
  bool mHandInShown = false;
  bool mGoHeld = false;
  bool mLessonUnderWay = false;  ///< the lesson's tip points at Go, which has not been tapped
};
