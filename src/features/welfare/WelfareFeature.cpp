// The one place that joins the welfare awards and the queen's blessing to the game.

#include "app/game/Game.h"
#include "features/welfare/QueenBlessingMgr.h"
#include "hooks/Feature.h"
#include "hooks/GameEvents.h"
#include "hooks/HudEvents.h"
#include "uilogic/UIMgr.h"

ZORQ_FEATURE(Welfare) {
  feature.manager(Game::mQueenBlessingMgr, ManagerRank::QueenBlessing);
  feature.startUp(BurstRank::QueenBlessing, [] { Game::mQueenBlessingMgr->reqQueenBlessingDatas(); });
  feature.button({.handler = "onMenuItemQueenBlessingClicked",
                  .action = [] { uiMgr().showQueenBlessingUI(); },
                  .steps = kStandFirst,
                  .arrow = "queenblessing"});
  feature.on<TownHudBuilt>([](const TownHudBuilt&) {
    if (Game::mQueenBlessingMgr) Game::mQueenBlessingMgr->relightHud();
  });
  feature.on<LevelReached>([](const LevelReached&) {
    if (Game::mQueenBlessingMgr) Game::mQueenBlessingMgr->relightHud();
  });
}
