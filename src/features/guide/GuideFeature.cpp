// The one place that joins the guidances to the game.

#include "features/guide/Guide.h"
#include "hooks/BattleHudScreenEvents.h"
#include "hooks/Feature.h"

ZORQ_FEATURE(Guidance) {
  feature.manager(NewGuildMgr::mCurrent, ManagerRank::Guidance);
  feature.on<OperationGuideDue>([](const OperationGuideDue&) { showoperateUI(); });
}
