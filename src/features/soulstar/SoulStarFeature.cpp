// The one place that joins the soul stars to the game.

#include "features/GameManagers.h"
#include "features/soulstar/SoulStarMgr.h"
#include "features/soulstar/SoulStarUI.h"
#include "hooks/Feature.h"
#include "uilogic/UIMgr.h"

ZORQ_FEATURE(SoulStar) {
  feature.manager(GameManagers::mSoulStarMgr, ManagerRank::SoulStar);
  feature.startUp(BurstRank::SoulStar, [] { GameManagers::mSoulStarMgr->reqSoulstarSkillList(); });
  feature.button({.handler = "onMenuItemSoulStarSysClicked", .action = [] {
                    GameManagers::mSoulStarMgr->reqSoulstarSkillList();
                    uiMgr().showSoulStarUI();
                  }});
  feature.redDot("soulStar", [] {
    return GameManagers::mSoulStarMgr && GameManagers::mSoulStarMgr->isShowSoulStarRedpointOnMainUI();
  });
}

void UIMgr::showSoulStarUI() { show<SoulStarUI>(); }
