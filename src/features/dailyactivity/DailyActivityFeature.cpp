// The one place that joins the trials to the game.

#include "hooks/Feature.h"
#include "uilogic/UIMgr.h"

ZORQ_FEATURE(DailyActivity) {
  feature.button({.handler = "OnMenuItemEquipPetclicked",
                  .action = [] { uiMgr().showOrdinaryActivityUI(); },
                  .steps = kStandFirst,
                  .arrow = "trialActivity"});
}
