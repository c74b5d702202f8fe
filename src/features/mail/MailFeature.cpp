// The one place that joins mail to the game.

#include "features/GameManagers.h"
#include "features/mail/MailMgr.h"
#include "hooks/Feature.h"
#include "uilogic/UIMgr.h"

ZORQ_FEATURE(Mail) {
  feature.manager(GameManagers::mMailMgr, ManagerRank::Mail);
  feature.startUp(BurstRank::Mail,
                  [] { GameManagers::mMailMgr->reqMailDatas(MailMgr::kInbox, 1, MailMgr::kPageSize); });
  feature.button({.handler = "onMenuItemMailClicked", .action = [] { uiMgr().showMailUI(); }});
  // A new mail lights it until the mailbox has been opened; then any mail unread or with its attachment does.
  feature.redDot("mail",
                 [] { return GameManagers::mMailMgr->mHasNewMail || GameManagers::mMailMgr->IsExistUnReadMail(); });
}
