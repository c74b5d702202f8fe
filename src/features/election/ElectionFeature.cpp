// The one place that joins the election to the game: its manager, what it asks after the login, its HUD button and
// dot, the red packet of its vote-count awards, and what the bag, the chat and the rankings tell it.

#include "features/copy/Copy.h"
#include "features/election/ElectionMgr.h"
#include "features/election/RedPacket.h"
#include "hooks/ElectionEvents.h"
#include "hooks/Feature.h"
#include "hooks/HudMarkEvents.h"
#include "uilogic/hud/MainUI.h"

namespace {

ElectionMgr* election() { return ElectionMgr::mCurrent; }

void openOverview() {
  if (election()) election()->openOverview();
}

}  // namespace

ZORQ_FEATURE(Election) {
  feature.manager(ElectionMgr::mCurrent, ManagerRank::Election);
  feature.startUp(BurstRank::Election, [] {
    ElectionMgr::reqCrossServerElectionGetRoleVoteNumAwardNotifys();
    ElectionMgr::reqCrossServerElectionGetLastRankPosition();
    ElectionMgr::reqCrossServerElectionCommonData();
  });
  feature.button({.handler = "onMenuItemElectionSysClicked", .action = openOverview});
  // An untaken daily award of the office won last time, while the election runs.
  feature.redDot("election", [] { return election() && election()->electionHasRedPoint(); });
  feature.button({.handler = "onMenuItemRedPacketAwardClicked", .action = openRedPacket});
  feature.on<RedPacketDue>([](const RedPacketDue&) {
    if (MainUI* hud = MainUI::current()) hud->setRedPacketImageState();
  });
  feature.on<AwardSentByMail>([](const AwardSentByMail& mailed) {
    if (election()) election()->awardSentByMail(mailed.told);
  });
  feature.on<ElectionTicketUsed>([](const ElectionTicketUsed&) { openOverview(); });
  feature.on<CanvassLineTouched>([](const CanvassLineTouched& touched) {
    if (election()) election()->canvassLineTouched(touched.serverId, touched.roleId, touched.fromOther);
  });
  feature.on<ElectionLooksArrived>([](const ElectionLooksArrived& looks) {
    if (election()) election()->takeLooks(looks.records);
  });
}
