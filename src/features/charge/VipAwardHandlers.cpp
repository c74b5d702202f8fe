// The answer to a claim of a VIP level's gift, which the VIP screen and the VIP gift screen both send. The award mask
// itself comes with the server's VIP-award notice.

#include <optional>

#include "common/MultiLanguageAdapter.h"
#include "core/CoreSide.h"
#include "core/GamePacketHandlers.h"
#include "core/Tips.h"
#include "features/charge/ChargeEvents.h"
#include "hooks/Events.h"
#include "protocol/messages/Award.h"
#include "tcp/RequestLock.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/WritingTips.h"

namespace {

constexpr int kTextClaimed = 40105;

void hander_ack_getviplvlAward(const ack_getviplvlAward& answer) {
  Utils::unLockTcpMsg(RequestLock::VipLevelAward);
  const std::optional<engine::Point> claim = vipClaimShown();
  if (answer.errorCode != 0 && claim) {
    // Inside the card of the Claim that it answers, off the button, as the reason of a grey Claim on every page.
    uiMgr().showPromptTips(errorText(answer.errorCode), false, *claim);
  } else if (answer.errorCode != 0) {
    coreSide().showError(answer.errorCode);
  } else {
    // Over the Claim that the VIP screen's page shows, in the place where a tap on the grey button then says why, and
    // in place of that reason: a page of words everywhere would send a rising tip off to a corner.
    if (claim && uiMgr().getWritingTips()) {
      uiMgr().getWritingTips()->showfail(localText(kTextClaimed), *claim, engine::color::kYellow);
    } else {
      successTip(kTextClaimed);
    }
  }
  events::publish(VipLevelAwardAnswered{.enabled = answer.errorCode != 0});
}

const GamePacketHandlers<hander_ack_getviplvlAward> handlers;

}  // namespace
