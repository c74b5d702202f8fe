// The kings' war's chain, with a war under way: the third list, one level of four taken.

#include "app/game/Game.h"
#include "features/kingswar/KingsWar.h"
#include "features/kingswar/KingsWarsMgr.h"
#include "sweep/Openers.h"
#include "uilogic/UIMgr.h"

ZORQ_SWEEP_OPENER(KingsWarsChooseUI) {
  KingsWarsMgr& kingsWar = *KingsWarsMgr::mCurrent;
  kingsWar.WarId = 1;
  kingsWar.LevelListId = 3;
  kingsWar.LevelsTaken = 1;
  kingsWar.LastLevelIndex = 1;
  kingsWar.KingCards = 2;
  showKingsWarsChooseUI();
}
