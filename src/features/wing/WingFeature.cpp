// The one place that joins the wings to the game.

#include "features/GameManagers.h"
#include "features/wing/WingMgr.h"
#include "hooks/Feature.h"
#include "uilogic/UIMgr.h"

ZORQ_FEATURE(Wing) {
  feature.manager(GameManagers::mWingMgr, ManagerRank::Wing);
  feature.startUp(BurstRank::Wing, [] {
    GameManagers::mWingMgr->reqWingsGetData();
    GameManagers::mWingMgr->reqWingsRefinementInfo(-1);
    GameManagers::mWingMgr->reqWingsRefinementMaterials();
  });
  feature.button({.handler = "onMenuItemWingsClicked", .action = [] { uiMgr().showWingUI(false); }});
}
