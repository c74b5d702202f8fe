// The answer to a claim of a VIP level's gift, which the VIP screen and the VIP gift screen both send. The award mask
// itself comes with the server's VIP-award notice.

#include "core/CoreSide.h"
#include "core/GamePacketHandlers.h"
#include "features/charge/ChargeEvents.h"
#include "hooks/Events.h"
#include "protocol/messages/Award.h"
#include "tcp/RequestLock.h"
#include "uilogic/Tips.h"

namespace {

constexpr int kTextClaimed = 40105;

void hander_ack_getviplvlAward(const ack_getviplvlAward& answer) {
  Utils::unLockTcpMsg(RequestLock::VipLevelAward);
  if (answer.errorCode != 0) {
    coreSide().showError(answer.errorCode);
  } else {
    successTip(kTextClaimed);
  }
  events::publish(VipLevelAwardAnswered{.enabled = answer.errorCode != 0});
}

const GamePacketHandlers<hander_ack_getviplvlAward> handlers;

}  // namespace
