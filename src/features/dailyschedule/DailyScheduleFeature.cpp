// The one place that joins the daily schedule and the daily quests to the game.

#include <utility>

#include "config/event/ActivityCfg.h"
#include "core/CoreSide.h"
#include "core/Tips.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "features/GameManagers.h"
#include "features/dailypvp/DailyPvp.h"
#include "features/dailyschedule/DailySchedule.h"
#include "features/dailyschedule/DailyScheduleMgr.h"
#include "features/dailyschedule/DailyScheduleUI.h"
#include "features/dailyschedule/DailyTaskUI.h"
#include "features/famoushall/FamousHall.h"
#include "features/guild/Guild.h"
#include "features/guildactivity/GuildActivity.h"
#include "features/quest/Quest.h"
#include "features/social/Social.h"
#include "graph/Kit.h"
#include "hooks/ActivityListEvents.h"
#include "hooks/CopyResultEvents.h"
#include "hooks/Feature.h"
#include "hooks/GuildEvents.h"
#include "hooks/HudEvents.h"
#include "hooks/ModeEvents.h"
#include "hooks/RedDots.h"
#include "hooks/ScheduleEvents.h"
#include "protocol/messages/Guild.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"

namespace {

DailyScheduleMgr*& manager() { return DailyScheduleMgr::mCurrent; }

enum TextId { kTextGuildLevelTooLow = 11899 };

/// The guild boss or the guild training that a shortcut of the schedule asked the guild's record for. Outside a guild
/// either leads to the directory.
void openWhatWasPending(const GuildRecordArrived& record) {
  DailyScheduleMgr* schedule = manager();
  if (!schedule) return;
  if (const int activity = std::exchange(schedule->mGuildBossActivityId, 0); activity != 0) {
    const ActivityCfgDef* row = ActivityCfg::getGuildActivityData(activity);
    if (record.guildId == 0) {
      showGuildList(false);
    } else if (row && record.guildLevel < row->guildlvl) {
      failTip(kTextGuildLevelTooLow);
    } else {
      uiMgr().moveTownHud(kParkingPlace);
      showGuildBossUI();
      Tcp::send(req_guild_boss_exp());
    }
  }
  if (std::exchange(schedule->mGuildChallengePending, false)) {
    if (record.guildId == 0) {
      showGuildList(false);
    } else if (ChallengeMgr* training = ChallengeMgr::mCurrent) {
      training->reqChallengeTimes();
    }
  }
}

void openSchedule() {
  manager()->reqDailyScheduleList();
  manager()->mNewEventMark = false;
  RedDots::refresh("dailySchedule");
}

}  // namespace

ZORQ_FEATURE(DailySchedule) {
  feature.manager(DailyScheduleMgr::mCurrent, ManagerRank::DailySchedule);
  feature.button({.handler = "onMenuItemDailyScheduleClicked",
                  .action = openSchedule,
                  .steps = kStandFirst,
                  .arrow = "dailySchedule"});
  feature.button({.handler = "onMenuItemDailytaskClicked", .action = [] { showDailyTask(); }, .arrow = "daily"});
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
  // The daily quests' page shows the daily quests and the daily PvP; a daily quest that is done is handed in there.
  feature.on<DailyQuestsLed>([](const DailyQuestsLed&) { showDailyTask(); });
  feature.on<DailyQuestsChanged>([](const DailyQuestsChanged&) {
    if (DailyTaskUI* page = uiMgr().find<DailyTaskUI>()) page->setShowContent();
  });
  feature.on<DailyPvpFiguresChanged>([](const DailyPvpFiguresChanged& changed) {
    DailyTaskUI* page = uiMgr().find<DailyTaskUI>();
    if (!page) return;
    switch (changed.what) {
      case DailyPvpFiguresChanged::kPage: return page->showDailyPvpUIInfo();
      case DailyPvpFiguresChanged::kPageUnlessShown:
        if (!page->isDailyPvpUI()) page->showDailyPvpUIInfo();
        return;
      case DailyPvpFiguresChanged::kRoomCount: return page->showDailyPvpRoomRoleCount();
      case DailyPvpFiguresChanged::kMonstersWoken: return page->refreshAfterWakeMonster();
    }
  });
  // A wave of the hall of fame holds the schedule aside, and gives it back as the hall shows again.
  feature.on<FamousHallEntered>([](const FamousHallEntered& entered) {
    if (DailyScheduleMgr* schedule = manager(); schedule && std::exchange(schedule->mReopen, false)) {
      *entered.scheduleHeld = true;
    }
  });
  feature.on<FamousHallScheduleReleased>([](const FamousHallScheduleReleased&) {
    if (DailyScheduleMgr* schedule = manager()) schedule->mReopen = true;
  });
  feature.on<ScheduleRefreshDue>([](const ScheduleRefreshDue& due) {
    DailyScheduleMgr* schedule = manager();
    if (!schedule || !schedule->mReopen) return;
    const bool chatOutsideTown = !World::mainRoleIsInTown() && isChatingDialog(due.closed);
    if (!chatOutsideTown) schedule->reqDailyScheduleList();
  });
  feature.on<ScheduleShortcutEnded>([](const ScheduleShortcutEnded&) {
    if (DailyScheduleMgr* schedule = manager()) schedule->mReopen = false;
  });
  feature.on<GuildRecordArrived>(openWhatWasPending);
  feature.on<LevelAnnounced>([](const LevelAnnounced& announced) {
    if (DailyScheduleMgr* schedule = manager()) schedule->onLevelUp(announced.level);
  });
  feature.on<ActivityListOpenAsked>([](const ActivityListOpenAsked& asked) {
    if (uiMgr().find<DailyScheduleUI>()) *asked.open = true;
  });
}
