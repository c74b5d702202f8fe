// The one place that joins the fashion collection to the game.

#include "features/GameManagers.h"
#include "features/fashioncollect/FashionCollectMgr.h"
#include "features/fashioncollect/FashionCollectUI.h"
#include "hooks/Feature.h"
#include "uilogic/UIMgr.h"

ZORQ_FEATURE(FashionCollect) {
  feature.manager(GameManagers::mFashionCollectMgr, ManagerRank::FashionCollect);
  feature.startUp(BurstRank::FashionCollect, [] { GameManagers::mFashionCollectMgr->reqFashionCollectListData(); });
  feature.button({.handler = "onMenuItemFashionCollectClicked",
                  .action = [] { uiMgr().showFashionCollectUI(); },
                  .steps = kStandFirst | kHideHud});
  // Lit while some material in the box can go onto a collection.
  feature.redDot("fashionCollect", [] {
    return GameManagers::mFashionCollectMgr && GameManagers::mFashionCollectMgr->checkFashionCanPuton();
  });
}

void UIMgr::showFashionCollectUI() { show<FashionCollectUI>(); }
