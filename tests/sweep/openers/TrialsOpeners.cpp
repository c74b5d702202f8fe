// The trials, for a hero who has reached a few of them.

#include "app/game/Game.h"
#include "core/role/MainRole.h"
#include "features/dailyactivity/DailyActivity.h"
#include "sweep/Openers.h"

ZORQ_SWEEP_OPENER(OrdinaryActivityUI) {
  Game::mMainRole->setLvl(12);
  showOrdinaryActivityUI();
}
