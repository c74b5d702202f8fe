// The one place that joins the daily schedule and the daily quests to the game.

#include "core/CoreSide.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "features/GameManagers.h"
#include "features/dailyschedule/DailyScheduleMgr.h"
#include "features/social/ChatingUI.h"
#include "hooks/CopyResultEvents.h"
#include "hooks/Feature.h"
#include "hooks/HudEvents.h"
#include "hooks/ModeEvents.h"
#include "hooks/RedDots.h"
#include "hooks/ScheduleEvents.h"
#include "uilogic/UIMgr.h"

namespace {

DailyScheduleMgr*& manager() { return GameManagers::mActivityMgr->mDailyScheduleMgr; }

void openSchedule() {
  manager()->reqDailyScheduleList();
  manager()->mNewEventMark = false;
  RedDots::refresh("dailySchedule");
}

}  // namespace

ZORQ_FEATURE(DailySchedule) {
  feature.manager(
      +[]() -> DailyScheduleMgr*& { return manager(); }, ManagerRank::DailySchedule);
  feature.button({.handler = "onMenuItemDailyScheduleClicked",
                  .action = openSchedule,
                  .steps = kStandFirst,
                  .arrow = "dailySchedule"});
  feature.button(
      {.handler = "onMenuItemDailytaskClicked", .action = [] { uiMgr().showDailyTask(); }, .arrow = "daily"});
  // A box that the day's points open, or events that a level opened since the schedule was last looked at.
  feature.redDot("dailySchedule", [] { return manager()->isCanGetDailyScheduleAward() || manager()->mNewEventMark; });
  // Back in town after a shortcut led away, the schedule comes back.
  feature.on<TownHudBuilt>([](const TownHudBuilt&) {
    DailyScheduleMgr* schedule = manager();
    if (!schedule || !schedule->mReopen) return;
    if (schedule->mRequestOnMainUI) schedule->reqDailyScheduleList();
    schedule->mRequestOnMainUI = true;
  });
  // Back from a team copy's room, the town does not ask for the schedule: it would open over the room.
  feature.on<CopyLeaving>([](const CopyLeaving& left) {
    if (DailyScheduleMgr* schedule = manager(); schedule && left.type == SceneType::SyncTeamCopy) {
      schedule->mRequestOnMainUI = false;
    }
  });
  // A team copy with a friend played again from its result screen goes on in the copy's chooser, not the schedule.
  feature.on<CopyPlayAgain>([](const CopyPlayAgain& again) {
    if (DailyScheduleMgr* schedule = manager(); schedule && again.type == SceneType::HireCopy) {
      schedule->mReopen = false;
    }
  });
  feature.on<ScheduleRefreshDue>([](const ScheduleRefreshDue& due) {
    DailyScheduleMgr* schedule = manager();
    if (!schedule || !schedule->mReopen) return;
    const bool chatOutsideTown =
        !World::mainRoleIsInTown() && due.closed && dynamic_cast<const ChatingUI*>(due.closed) != nullptr;
    if (!chatOutsideTown) schedule->reqDailyScheduleList();
  });
  feature.on<LevelAnnounced>([](const LevelAnnounced& announced) {
    if (DailyScheduleMgr* schedule = manager()) schedule->onLevelUp(announced.level);
  });
}
