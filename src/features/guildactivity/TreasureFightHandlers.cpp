// The treasure fight's answers and notices: the lobby, the rooms, the points, the kills and the rankings of a room,
// and the fight's result and manors.

#include "core/GamePacketHandlers.h"
#include "core/World.h"
#include "core/sync/SyncFightingMgr.h"
#include "features/guildactivity/TreasureFightMgr.h"
#include "features/guildactivity/TreasureResultMgrs.h"
#include "protocol/messages/Sync.h"
#include "protocol/messages/TreasureFight.h"

namespace {

// The manager is read from its static pointer at each message and not kept, because it is null
// while no treasure fight is under way.
TreasureFightMgr* fights() { return TreasureFightMgr::mCurrent; }
TreasureScoreMgr* scores() { return TreasureScoreMgr::mCurrent; }
TreasureManorsMgr* manors() { return TreasureManorsMgr::mCurrent; }

/// Hands the message to the treasure fight's manager when there is one.
template <auto method, typename Message>
void toFights(const Message& message) {
  // The method is a template argument and the message type is deduced from the call, so a method
  // that takes another message fails to compile. A message that arrives without a manager is
  // dropped.
  if (TreasureFightMgr* manager = fights()) (manager->*method)(message);
}

// The error code is passed on unread. Deciding what a refusal means is left to the manager, here
// and in the other handlers that carry an answer.
void hander_ack_enter_guild_treasurefight_activity(const ack_enter_guild_treasurefight_activity& answer) {
  toFights<&TreasureFightMgr::ackEnterTreasureFightActUI>(answer);
}
// The manager's method takes no argument, so it cannot go through toFights, which always hands
// over the message.
void hander_ack_leave_guild_treasure_activity(const ack_leave_guild_treasure_activity&) {
  if (TreasureFightMgr* manager = fights()) manager->ackLeaveTreasureFightActUI();
}
void hander_ack_get_treasure_copy_data(const ack_get_treasure_copy_data& answer) {
  toFights<&TreasureFightMgr::ackGetTreasureFightCopyData>(answer);
}
void hander_ack_enter_guild_treasurecopy(const ack_enter_guild_treasurecopy& answer) {
  toFights<&TreasureFightMgr::ackEnterTreasureFightCopy>(answer);
}
void hander_ack_quick_enter_guild_treasurecopy(const ack_quick_enter_guild_treasurecopy& answer) {
  toFights<&TreasureFightMgr::ackQuickEnterTreasureFightCopy>(answer);
}
void hander_notify_guild_treasurefight_data_change(const notify_guild_treasurefight_data_change& notice) {
  toFights<&TreasureFightMgr::notifyTreasureFightInfoChange>(notice);
}
void hander_notify_guild_treasurecopy_change(const notify_guild_treasurecopy_change& notice) {
  toFights<&TreasureFightMgr::notifyTreasureFightCopyDataChange>(notice);
}
void hander_notify_guild_new_treasurecopy(const notify_guild_new_treasurecopy& notice) {
  toFights<&TreasureFightMgr::notifyTreasureFightNewRoomOpen>(notice);
}
void hander_ack_sync_treasurefight_rank_data(const ack_sync_treasurefight_rank_data& answer) {
  toFights<&TreasureFightMgr::ackRankData>(answer);
}
void hander_ack_treasurecopy_get_fighting_points(const ack_treasurecopy_get_fighting_points& answer) {
  toFights<&TreasureFightMgr::ackTreasurecopyGetFightingPoints>(answer);
}
void hander_notify_sync_treasurefight_kill_player(const notify_sync_treasurefight_kill_player& notice) {
  toFights<&TreasureFightMgr::ntyTreasureFightKillPlayer>(notice);
}
void hander_notify_sync_treasurefight_kill_npc(const notify_sync_treasurefight_kill_npc& notice) {
  toFights<&TreasureFightMgr::ntyTreasureFightKillNpc>(notice);
}
// This notice goes to the synchronised fight instead of the treasure fight's manager, with the id
// of the one who left and the scores. The ranking that the manager holds does not change by it;
// that is replaced by the next ackRankData.
void hander_notify_sync_treasurefight_player_leave(const notify_sync_treasurefight_player_leave& notice) {
  if (SyncFightingMgr* sync = World::mSyncFightingMgr)
    sync->notifyRoleLeaveTreasureFightScene(notice.syncId, notice.scores);
}
void hander_ack_treasurecopy_get_guild_rank(const ack_treasurecopy_get_guild_rank& answer) {
  toFights<&TreasureFightMgr::ackTreasurecopyGetGuildRank>(answer);
}
void hander_ack_treasurecopy_get_palyer_killer_rank(const ack_treasurecopy_get_palyer_killer_rank& answer) {
  toFights<&TreasureFightMgr::ackTreasurecopyGetPalyerKillerRank>(answer);
}
// The result has a manager of its own with its own pointer, so it is delivered whether or not a
// TreasureFightMgr exists at that moment.
void hander_notify_treasurecopy_activity_result(const notify_treasurecopy_activity_result& notice) {
  if (TreasureScoreMgr* manager = scores()) manager->ntyTreasureScoreData(notice);
}
// Both manor answers, the list and the award, go to the manors' manager, under the same null test
// as the fight's messages.
void hander_ack_treasurecopy_get_manors(const ack_treasurecopy_get_manors& answer) {
  if (TreasureManorsMgr* manager = manors()) manager->ackTreasureManorData(answer);
}
void hander_ack_treasurecopy_get_guildmanor_award(const ack_treasurecopy_get_guildmanor_award& answer) {
  if (TreasureManorsMgr* manager = manors()) manager->ackTreasureAwardComfort(answer);
}

// The handlers sit in an unnamed namespace, so no other source file can name them, and this list
// is what refers to them. A new handler has to be added here as well as written above; without an
// entry nothing would use it.
const GamePacketHandlers<hander_ack_enter_guild_treasurefight_activity, hander_ack_leave_guild_treasure_activity,
                         hander_ack_get_treasure_copy_data, hander_ack_enter_guild_treasurecopy,
                         hander_ack_quick_enter_guild_treasurecopy, hander_notify_guild_treasurefight_data_change,
                         hander_notify_guild_treasurecopy_change, hander_notify_guild_new_treasurecopy,
                         hander_ack_sync_treasurefight_rank_data, hander_ack_treasurecopy_get_fighting_points,
                         hander_notify_sync_treasurefight_kill_player, hander_notify_sync_treasurefight_kill_npc,
                         hander_notify_sync_treasurefight_player_leave, hander_ack_treasurecopy_get_guild_rank,
                         hander_ack_treasurecopy_get_palyer_killer_rank, hander_notify_treasurecopy_activity_result,
                         hander_ack_treasurecopy_get_manors, hander_ack_treasurecopy_get_guildmanor_award>
    handlers;

}  // namespace
