// The one place that joins the trials to the game.

#include "features/dailyactivity/DailyActivity.h"
#include "hooks/Feature.h"

ZORQ_FEATURE(DailyActivity) {
  feature.button({.handler = "OnMenuItemEquipPetclicked",
                  .action = [] { showOrdinaryActivityUI(); },
                  .steps = kStandFirst,
                  .arrow = "trialActivity"});
}
