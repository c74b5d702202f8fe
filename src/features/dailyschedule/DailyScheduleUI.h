#pragma once

#include <functional>
#include <map>

#include "engine/scene/Layer.h"
#include "hooks/Events.h"
#include "uilogic/UILayer.h"

namespace engine {
class MenuItem;
class ScrollView;
}  // namespace engine
class DailyScheduleUI;
struct ScheduleEvent;

/// One cell of the schedule's strip, from its own layout: an activity's icon, title, points, progress and go button.
class DailyScheduleEvent : public UILayer {
 public:
  DailyScheduleEvent();
  std::function<void(engine::MenuItem*)> onGo;
};

/// The strip's content: the shown events, four to a page.
class DailyScheduleContainer : public engine::Layer {
 public:
  static constexpr engine::Size kPageSize{850, 270};

  explicit DailyScheduleContainer(DailyScheduleUI& screen) : mScreen(screen) {}
  void onEnter() override;

 private:
  void createControl();
  void onMenuItemClicked(engine::MenuItem* button);
  void onReceiveTouchDownClicked(engine::Node* icon);
  void onReceiveDragInsideClicked(engine::Node* icon);
  void onReceiveTouchUpInsideClicked(engine::Node* icon);
  void onReceiveTouchUpOutsideClicked(engine::Node* icon);
  bool liesInStrip(const engine::Node& node) const;

  DailyScheduleUI& mScreen;
  bool mBuilt = false;
  bool mDragged = false;
  float mPressScale = 1;
};

/// The day's schedule: a paged strip of the activities that give points today, the bar of the day's points with its
/// treasure boxes, and a go button on every activity. DailyScheduleMgr opens it with its list answer.
class DailyScheduleUI : public UILayer {
 public:
  /// Stops the hero and opens the chooser of the copies of a scene type, filled; nothing while one is open.
  static void openCopyChooser(int sceneType);
  static constexpr int kEventsPerPage = 4;
  static constexpr int kGlowTagShift = 27810;

  DailyScheduleUI();
  void onEnter() override;

  void treasureBoxOpen(int awardId);
  void gotoClicked(int type);
  void showEventDesc(int type, const engine::Node& icon);
  void showAwardDesc(int awardId, const engine::Node& box);
  void onMenuItemHideClicked();
  void showPagePoint(int page);

  engine::ScrollView* strip() const { return mStrip; }
  int pageCount() const { return mPageCount; }
  int currentPage() const { return mCurPage; }

  // The shortcuts, by schedule type
  void goDungeon(int type);
  void goGuildDonate(int type);
  void goAnswer(int type);
  void goMysteriousShop(int type);
  void goDailyQuest(int type);
  void goTeamCopy(int type);
  void goMysteriousCopy(int type);
  void goEliteCopy(int type);
  void goWorldBoss(int type);
  void goCapsuleToy(int type);
  void goPetMatch(int type);
  void goPetAdventure(int type);
  void goDefendStatue(int type);
  void goPrintCopy(int type);
  void goFriendDungeon(int type);
  void goGuildChallenge(int type);
  void goArena(int type);
  void goSyncTeamCopy(int type);
  void goPetElite(int type);
  void goFamousHall(int type);
  void goGuildBoss(int type);
  void goPetArena(int type);
  void goSyncTreasureFight(int type);
  void goSyncPvp(int type);
  void goCsPvp(int type);
  void goRetinue(int type);

 private:
  using Shortcut = void (DailyScheduleUI::*)(int);

  void initControl();
  void initGotoFunc();
  void addBox(const struct ScheduleAward& box, engine::Point position);
  void treasureBoxClicked(engine::Node* box);
  /// Sizes the box's reward panel to its rows, whose pictures and figures span `left` to `right`, and stands it by
  /// the box.
  void placeAwardDesc(const engine::Node& box, float left, float right, int rows);
  void onMenuItemLeftClicked();
  void onMenuItemRightClicked();
  void onMenuItemCloseClicked();
  void turnToPage(int page);
  /// A finger that came down on the strip lifts: the strip comes to rest on a page, and the count follows.
  void stripTouchEnded();

  int mPageCount = 0;
  int mCurPage = 0;
  bool mTouchInStrip = false;
  engine::ScrollView* mStrip = nullptr;
  std::map<int, Shortcut> mGotoFuncs;
  events::Listening mHeard;
};
