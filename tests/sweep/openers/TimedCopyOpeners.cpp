// The hall of fame at its first wave, before its list of famous players has come.

#include "app/game/Game.h"
#include "features/famoushall/FamousDungeMgr.h"
#include "sweep/Openers.h"
#include "uilogic/UIMgr.h"

ZORQ_SWEEP_OPENER(FamousHallUI) {
  FamousDungeMgr& hall = *Game::mActivityMgr->mFamousDungeMgr;
  hall.setCurWave(1);
  hall.setStartWave(1);
  uiMgr().showFamousHallUI(1);
}
