// The hall of fame at its first wave, before its list of famous players has come.

#include "app/game/Game.h"
#include "features/famoushall/FamousHall.h"
#include "sweep/Openers.h"
#include "uilogic/UIMgr.h"

ZORQ_SWEEP_OPENER(FamousHallUI) {
  FamousDungeMgr& hall = *FamousDungeMgr::mCurrent;
  hall.setCurWave(1);
  hall.setStartWave(1);
  showFamousHallUI(1);
}
