// The one place that joins the soul stars to the game.

#include "app/game/Game.h"
#include "features/soulstar/SoulStarMgr.h"
#include "features/soulstar/SoulStarUI.h"
#include "hooks/Feature.h"
#include "uilogic/UIMgr.h"

ZORQ_FEATURE(SoulStar) {
  feature.manager(Game::mSoulStarMgr, ManagerRank::SoulStar);
  feature.startUp(BurstRank::SoulStar, [] { Game::mSoulStarMgr->reqSoulstarSkillList(); });
  feature.button({.handler = "onMenuItemSoulStarSysClicked", .action = [] {
                    Game::mSoulStarMgr->reqSoulstarSkillList();
                    uiMgr().showSoulStarUI();
                  }});
  feature.redDot("soulStar", [] { return Game::mSoulStarMgr && Game::mSoulStarMgr->isShowSoulStarRedpointOnMainUI(); });
}

void UIMgr::showSoulStarUI() { show<SoulStarUI>(); }
