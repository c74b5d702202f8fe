// The soul stars' screen, with its skills asked for, as the town's button opens it.

#include "app/game/Game.h"
#include "features/soulstar/SoulStarMgr.h"
#include "sweep/Openers.h"
#include "uilogic/UIMgr.h"

ZORQ_SWEEP_OPENER(SoulStarUI) {
  Game::mSoulStarMgr->reqSoulstarSkillList();
  uiMgr().showSoulStarUI();
}
