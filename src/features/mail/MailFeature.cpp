// The one place that joins mail to the game.

#include "features/mail/Mail.h"
#include "features/mail/MailMgr.h"
#include "hooks/Feature.h"

ZORQ_FEATURE(Mail) {
  feature.manager(MailMgr::mCurrent, ManagerRank::Mail);
  feature.startUp(BurstRank::Mail, [] { MailMgr::mCurrent->reqMailDatas(MailMgr::kInbox, 1, MailMgr::kPageSize); });
  feature.button({.handler = "onMenuItemMailClicked", .action = [] { showMailUI(); }});
  // A new mail lights it until the mailbox has been opened; then any mail unread or with its attachment does.
  feature.redDot("mail", [] { return MailMgr::mCurrent->mHasNewMail || MailMgr::mCurrent->IsExistUnReadMail(); });
}
