// The answers of the daily schedule. Its manager comes with its own feature.

#include "core/GamePacketHandlers.h"
#include "protocol/messages/Activity.h"

namespace {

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

const GamePacketHandlers<hander_ack_daily_schedule_list, hander_notify_daily_schedule_point,
                         hander_ack_get_daily_schedule_award>
    handlers;

}  // namespace
