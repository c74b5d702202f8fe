// The one place that joins the rankings to the game.

#include "features/GameManagers.h"
#include "features/rank/RankMgr.h"
#include "hooks/Feature.h"
#include "uilogic/UIMgr.h"

ZORQ_FEATURE(Rank) {
  feature.manager(GameManagers::mRankMgr, ManagerRank::Rank);
  feature.button({.handler = "onMenuItemSortClicked", .action = [] { uiMgr().showRankEntry(); }, .steps = kStandFirst});
}
