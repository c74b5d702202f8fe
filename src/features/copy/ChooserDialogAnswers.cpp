// The common dialog's answers that act on the copy chosen in the copies' chooser, and the answer to the elite runs
// that the chooser buys.

#include "core/GamePacketHandlers.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "features/copy/Copy.h"
#include "features/copy/LevelChooseDialog.h"
#include "protocol/messages/Purchase.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"
#include "uilogic/dialogs/CommonDialogPerform.h"

namespace {

enum Text { kTextEliteRunsBought = 40810 };

/// The runs left follow the server's notice of them; the answer tells the purchases made today.
void hander_ack_buy_elitetimes(const ack_buy_elitetimes& answer) {
  if (!tellEntryPurchase(answer.errorCode, answer.costType, answer.cost, kTextEliteRunsBought)) return;
  if (World::mMainRole) World::mMainRole->setEliteBuyTimes(answer.boughtTimes);
}

const GamePacketHandlers<hander_ack_buy_elitetimes> handlers;

}  // namespace

void CommonDialogPerform::addFriendCopyTimes() {
  if (const auto* chooser = uiMgr().find<LevelChooseDialog>()) {
    req_teamcopy_reset request;
    request.copyId = chooser->mChosenCopy;
    Tcp::send(request);
  }
  uiMgr().closeCommonDialog();
}
