// The common dialog's answers that act on the copy chosen in the copies' chooser.

#include "features/copy/LevelChooseDialog.h"
#include "protocol/messages/Purchase.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"
#include "uilogic/dialogs/CommonDialogPerform.h"

void CommonDialogPerform::addFriendCopyTimes() {
  if (const auto* chooser = uiMgr().find<LevelChooseDialog>()) {
    req_teamcopy_reset request;
    request.copyId = chooser->mChosenCopy;
    Tcp::send(request);
  }
  uiMgr().closeCommonDialog();
}
