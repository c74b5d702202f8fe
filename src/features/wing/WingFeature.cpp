// The one place that joins the wings to the game.

#include "app/game/Game.h"
#include "features/wing/WingMgr.h"
#include "hooks/Feature.h"
#include "uilogic/UIMgr.h"

ZORQ_FEATURE(Wing) {
  feature.manager(Game::mWingMgr, ManagerRank::Wing);
  feature.startUp(BurstRank::Wing, [] {
    Game::mWingMgr->reqWingsGetData();
    Game::mWingMgr->reqWingsRefinementInfo(-1);
    Game::mWingMgr->reqWingsRefinementMaterials();
  });
  feature.button({.handler = "onMenuItemWingsClicked", .action = [] { uiMgr().showWingUI(false); }});
}
