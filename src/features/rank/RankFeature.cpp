// The one place that joins the rankings to the game.

#include "features/rank/Rank.h"
#include "features/rank/RankMgr.h"
#include "features/rank/RankUI.h"
#include "hooks/Feature.h"
#include "hooks/InspectionScreenEvents.h"
#include "uilogic/UIMgr.h"

ZORQ_FEATURE(Rank) {
  feature.manager(RankMgr::mCurrent, ManagerRank::Rank);
  feature.button({.handler = "onMenuItemSortClicked", .action = [] { showRankEntry(); }, .steps = kStandFirst});
  // The flag is only ever raised here: without a RankUI it keeps the value it came with, so this
  // answer cannot undo one that was given before.
  feature.on<HudParkedUnderInspectionAsked>([](const HudParkedUnderInspectionAsked& asked) {
    if (uiMgr().find<RankUI>()) *asked.parked = true;
  });
}
