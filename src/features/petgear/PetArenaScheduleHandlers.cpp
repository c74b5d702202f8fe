// The answers of the pet arena and of the daily schedule. Their managers come with their own features; until then each
// handler does what is its own: letting go of the request locks that the arena's requests took.

#include "app/game/GamePacketHandlers.h"
#include "protocol/messages/Activity.h"
#include "protocol/messages/PetArena.h"
#include "tcp/RequestLock.h"

namespace {

void hander_ack_get_petpvp_data(const ack_get_petpvp_data&) {
  // TODO(PetArenaMgr::ackGetPetArenaData): with a copy of the answer.
  Utils::unLockTcpMsg(RequestLock::PetPvpData);
}

void hander_ack_edit_petpvp_formation(const ack_edit_petpvp_formation&) {
  // TODO(PetArenaMgr::ackEditPetFormation): with the code and a copy of the pet ids.
}

void hander_ack_search_petpvp_enemy(const ack_search_petpvp_enemy&) {
  // TODO(PetArenaMgr::ackSearchPetArenaEnemy): with a copy of the answer; its lock stays held.
}

// The start lets go of its own lock first, then of the search's, whatever its code.
void hander_ack_begin_petpvp(const ack_begin_petpvp&) {
  // TODO(PetArenaMgr::ackBeginPetArena): with the code.
  Utils::unLockTcpMsg(RequestLock::BeginPetPvp);
  Utils::unLockTcpMsg(RequestLock::SearchPetPvpEnemy);
}

void hander_ack_commit_petpvp_battle_report(const ack_commit_petpvp_battle_report&) {
  // TODO(PetArenaMgr::ackPetArenaResult): with a copy of the answer.
}

void hander_ack_get_item_by_consum_petpvp_point(const ack_get_item_by_consum_petpvp_point&) {
  // TODO(PetArenaMgr::ackBuyItem): with the code and the points spent.
}

void hander_ack_daily_schedule_list(const ack_daily_schedule_list&) {
  // TODO(DailyScheduleMgr::ackDailyScheduleList): with a copy of the answer.
}

void hander_notify_daily_schedule_point(const notify_daily_schedule_point&) {
  // TODO(DailyScheduleMgr::notifyDailySchedulePoint): with a copy of the notice; then, with the town HUD open,
  // MainUI::showDailyScheduleAwardEffect(DailyScheduleMgr::isCanGetDailyScheduleAward()).
}

void hander_ack_get_daily_schedule_award(const ack_get_daily_schedule_award&) {
  // TODO(DailyScheduleMgr::ackGetDailyScheduleAward): with a copy of the answer.
}

const GamePacketHandlers<hander_ack_get_petpvp_data, hander_ack_edit_petpvp_formation, hander_ack_search_petpvp_enemy,
                         hander_ack_begin_petpvp, hander_ack_commit_petpvp_battle_report,
                         hander_ack_get_item_by_consum_petpvp_point, hander_ack_daily_schedule_list,
                         hander_notify_daily_schedule_point, hander_ack_get_daily_schedule_award>
    handlers;

}  // namespace
