// The one place that joins the trials to the game.

#include "features/dailyactivity/DailyActivity.h"
#include "features/dailyactivity/OrdinaryActivityUI.h"
#include "hooks/ActivityListEvents.h"
#include "hooks/Feature.h"
#include "uilogic/UIMgr.h"

ZORQ_FEATURE(DailyActivity) {
  feature.button({.handler = "OnMenuItemEquipPetclicked",
                  .action = [] { showOrdinaryActivityUI(); },
                  .steps = kStandFirst,
                  .arrow = "trialActivity"});
  // Sets the flag only to true and otherwise leaves it alone, so an answer already given by
  // another listener stands. A question that does not include the trials is passed over.
  feature.on<ActivityListOpenAsked>([](const ActivityListOpenAsked& asked) {
    if (asked.trialsToo && uiMgr().find<OrdinaryActivityUI>()) *asked.open = true;
  });
}
