// The one place that joins the fashion collection to the game.

#include "features/fashioncollect/FashionCollect.h"
#include "features/fashioncollect/FashionCollectMgr.h"
#include "features/fashioncollect/FashionCollectUI.h"
#include "features/quest/Quest.h"
#include "hooks/Feature.h"
#include "hooks/RiseTipEvents.h"
#include "uilogic/UIMgr.h"

ZORQ_FEATURE(FashionCollect) {
  feature.manager(FashionCollectMgr::mCurrent, ManagerRank::FashionCollect);
  feature.startUp(BurstRank::FashionCollect, [] { FashionCollectMgr::mCurrent->reqFashionCollectListData(); });
  feature.button({.handler = "onMenuItemFashionCollectClicked",
                  .action = [] { showFashionCollectUI(); },
                  .steps = kStandFirst | kHideHud});
  // Lit while some material in the box can go onto a collection.
  feature.redDot("fashionCollect",
                 [] { return FashionCollectMgr::mCurrent && FashionCollectMgr::mCurrent->checkFashionCanPuton(); });
  feature.on<FashionCollectionLed>([](const FashionCollectionLed&) { showFashionCollectUI(); });
  feature.on<RiseTipAsked>([](const RiseTipAsked& asked) {
    if (uiMgr().find<FashionCollectUI>()) *asked.quiet = true;
  });
}

void showFashionCollectUI() { uiMgr().show<FashionCollectUI>(); }
