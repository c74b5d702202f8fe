// The one place that joins the rankings to the game.

#include "features/rank/Rank.h"
#include "features/rank/RankMgr.h"
#include "hooks/Feature.h"
#include "uilogic/UIMgr.h"

ZORQ_FEATURE(Rank) {
  feature.manager(RankMgr::mCurrent, ManagerRank::Rank);
  feature.button({.handler = "onMenuItemSortClicked", .action = [] { showRankEntry(); }, .steps = kStandFirst});
}
