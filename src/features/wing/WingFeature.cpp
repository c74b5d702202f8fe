// The one place that joins the wings to the game.

#include "features/wing/Wing.h"
#include "features/wing/WingMgr.h"
#include "hooks/Feature.h"

ZORQ_FEATURE(Wing) {
  feature.manager(WingMgr::mCurrent, ManagerRank::Wing);
  feature.startUp(BurstRank::Wing, [] {
    WingMgr::mCurrent->reqWingsGetData();
    WingMgr::mCurrent->reqWingsRefinementInfo(-1);
    WingMgr::mCurrent->reqWingsRefinementMaterials();
  });
  feature.button({.handler = "onMenuItemWingsClicked", .action = [] { showWingUI(false); }});
}
