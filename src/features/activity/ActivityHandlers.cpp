// The server's lists of open activities.

#include "config/event/ActivityCfg.h"
#include "core/CoreSide.h"
#include "core/GamePacketHandlers.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "features/activity/Activity.h"
#include "features/activity/ActivityEffectMgr.h"
#include "features/activity/ActivityEvents.h"
#include "hooks/Events.h"
#include "protocol/messages/Activity.h"
#include "tcp/RequestLock.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"

namespace {

constexpr int kOpen = 1;

// Needs a game under way: mCurrent is null without one, and it is not tested here.
ActivityEffectMgr& effects() { return *ActivityEffectMgr::mCurrent; }

/// The first list is the one asked for as the game begins; every later one answers the HUD's activity button.
void hander_ack_get_act_stats(const ack_get_act_stats& answer) {
  std::vector<int> open;
  std::vector<int> guild;
  std::vector<int> synPvp;
  for (const obj_actstat& record : answer.states) {
    if (record.state != kOpen) continue;
    // The three tables are asked independently, so an id that two of them carry lands in both
    // lists.
    if (ActivityCfg::getActivityData(record.activityId)) open.push_back(record.activityId);
    if (ActivityCfg::getGuildActivityData(record.activityId)) guild.push_back(record.activityId);
    if (ActivityCfg::getSynPvpData(record.activityId)) synPvp.push_back(record.activityId);
  }
  ActivityEffectMgr& manager = effects();
  manager.getOpenActivityIDs(open);
  if (!manager.mShownOnce) {
    manager.mShownOnce = true;
  } else if (!MainUI::current()) {
    // Without the HUD no hub opens, but the lock that the button took still has to go, or the next
    // press would send nothing.
    Utils::unLockTcpMsg(RequestLock::ActStats);
    return;
  } else {
    if (World::mainRoleIsInTown()) {
      coreSide().setIsFindingPath(false);
      World::mMainRole->stand("stand");
      coreSide().setLastTownId(World::mMainRole->getSceneID());
    }
    // If the hub is open already, showActivity() leaves it as it is, and the steps below still
    // run.
    showActivity(open, answer.serverTime);
    MainUI::current()->setPosition(kParkingPlace);
    uiMgr().deleteNewguidanceArrow("activity");
    Utils::unLockTcpMsg(RequestLock::ActStats);
  }
  manager.setGuildActivityIds(guild);
  manager.setSynPvpOpenIds(synPvp);
}

void hander_ack_update_act_stats(const ack_update_act_stats& notice) {
  // A PvP state of 2 counts as open here, while the listeners of its event are told the 2 itself.
  const bool open = notice.state != 0;
  ActivityEffectMgr& manager = effects();
  if (ActivityCfg::getActivityData(notice.activityId)) {
    // The hub works on its own copy of the ids, taken when it opened, so a change of the manager's
    // list alone would not reach it.
    events::publish(ActivityHubStateChanged{notice.activityId, open});
    manager.changeActivityState(notice.activityId, open);
  }
  if (ActivityCfg::getGuildActivityData(notice.activityId)) {
    events::publish(GuildActivityStateChanged{notice.activityId, open});
    manager.changeGuildActivityState(notice.activityId, open);
  }
  if (ActivityCfg::getSynPvpData(notice.activityId)) {
    events::publish(SynPvpActivityStateChanged{notice.activityId, notice.state});
    manager.changeSynPvpOpenState(notice.activityId, open);
  }
}

// The two handlers are named here and nowhere else in the file; without this object nothing in it
// would use them.
const GamePacketHandlers<hander_ack_get_act_stats, hander_ack_update_act_stats> handlers;

}  // namespace
