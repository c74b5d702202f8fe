// The screens of the copies fought against a clock, with what their managers hold once the server has answered.

#include "app/game/Game.h"
#include "config/pve/MysticalCopyCfg.h"
#include "features/limittimer/LimitTimer.h"
#include "features/limittimer/TicketsAcounts.h"
#include "features/mysticalcopy/FailAwardUI.h"
#include "features/mysticalcopy/MysticalCopy.h"
#include "features/mysticalcopy/MysticalCopyMgr.h"
#include "features/mysticalcopy/MysticalCopyTipsUI.h"
#include "sweep/Openers.h"
#include "uilogic/UIMgr.h"

namespace {

constexpr int kOpenList = 1;

}  // namespace

ZORQ_SWEEP_OPENER(MysticalCopyUI) {
  MysticalCopyMgr& copies = *MysticalCopyMgr::mCurrent;
  obj_mysticalcopy open;
  open.listId = kOpenList;
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds, so each part of a countdown has a figure
  // other than zero.
  open.secondsUntilClose = 3725;
  open.isOpen = 1;
  copies.mNormalCopyList = {open};
  // Likewise 90061 seconds are 1 day, 1 hour, 1 minute and 1 second.
  copies.mRefreshSeconds = 90061;
  // The call gets the same id as the record above, so both agree on which list is open.
  MysticalCopyListCfg::findNoOpenList({kOpenList});
  showMysticalCopyUI();
}

ZORQ_SWEEP_OPENER(MysticalCopyTipsUI) {
  MysticalCopyTipsUI::showMysticalCopyTimer(12);
  MysticalCopyTipsUI::showKillMonsterNum(2, 1);
}

ZORQ_SWEEP_OPENER(FailAwardUI) {
  showFailAward();
  // The awards go to the panel itself, so it has to be on screen first; if it is not found, they
  // are skipped.
  if (FailAwardUI* panel = uiMgr().find<FailAwardUI>()) {
    panel->setreward({{103, 2}, {101, 5}, {104, 1}, {107, 1}, {102, 9}}, 3);
  }
}

ZORQ_SWEEP_OPENER(TicketsAcounts) {
  LimitTimerMgr& hunt = *LimitTimerMgr::mCurrent;
  hunt.setKillsCount(14);
  hunt.setScore(170);
  showTicketsAcounts();
  // The kills and the score sit in the manager and are set before the panel shows, but the button
  // belongs to the panel and can be enabled only afterwards.
  if (TicketsAcounts* accounts = uiMgr().find<TicketsAcounts>()) accounts->setMenuItemCancelGotoCityEnable(true);
}
