// The daily schedule as a hero of the world boss's level meets it at noon: the boss's card closed, shaded, with its
// grey Go, on the page of the cards that are open. The daily quests as a hero of the Brawl Pit's level meets them, with
// the pit's tab, its page and its rules.

#include <algorithm>

#include "app/game/Game.h"
#include "config/event/ActivityCfg.h"
#include "config/pvp/DailyPvpCfg.h"
#include "core/role/MainRole.h"
#include "features/dailyschedule/DailySchedule.h"
#include "features/dailyschedule/DailyScheduleMgr.h"
#include "sweep/Openers.h"

namespace {

constexpr int kWorldBossActivity = 2;  // its row of the activities' table, open in the evening only

}  // namespace

ZORQ_SWEEP_OPENER(DailyScheduleUI) {
  if (const ActivityCfgDef* row = ActivityCfg::getActivityData(kWorldBossActivity)) {
    Game::mMainRole->setLvl(std::max(Game::mMainRole->getLvl(), row->lvl));
  }
  DailyScheduleMgr::mCurrent->sortScheduleEvent();
  showDailyScheduleUI();
}

ZORQ_SWEEP_OPENER(DailyTaskUI) {
  if (const DailyPvpCfgDef* pit = DailyPvpCfg::getDailyPvpCfgDefBy_index(1)) {
    Game::mMainRole->setLvl(std::max(Game::mMainRole->getLvl(), pit->openLvl));
  }
  showDailyTask();
}
