// The one place that joins the activity hub to the game.

#include "features/activity/Activity.h"
#include "features/activity/ActivityEffectMgr.h"
#include "hooks/ActivityEvents.h"
#include "hooks/ActivityListEvents.h"
#include "hooks/Feature.h"
#include "protocol/messages/Activity.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"

ZORQ_FEATURE(Activity) {
  feature.manager(ActivityEffectMgr::mCurrent, ManagerRank::ActivityEffect);
  // The answer opens the hub and releases the lock.
  feature.button({.handler = "onMenuItemActivityClicked",
                  .action =
                      [] {
                        if (Utils::lockTcpMsg(RequestLock::ActStats)) Tcp::send(req_get_act_stats{});
                      },
                  .steps = kStandFirst});
  feature.on<ActivityMarksDue>([](const ActivityMarksDue&) {
    if (const ActivityEffectMgr* activities = ActivityEffectMgr::mCurrent) activities->addActivityEffect();
  });
  feature.on<ActivityListOpenAsked>([](const ActivityListOpenAsked& asked) {
    if (isActivityHubOpen()) *asked.open = true;
  });
}
