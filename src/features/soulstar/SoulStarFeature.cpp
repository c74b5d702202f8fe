// The one place that joins the soul stars to the game.

#include "features/soulstar/SoulStar.h"
#include "features/soulstar/SoulStarMgr.h"
#include "features/soulstar/SoulStarUI.h"
#include "hooks/Feature.h"
#include "uilogic/UIMgr.h"

ZORQ_FEATURE(SoulStar) {
  feature.manager(SoulStarMgr::mCurrent, ManagerRank::SoulStar);
  feature.startUp(BurstRank::SoulStar, [] { SoulStarMgr::mCurrent->reqSoulstarSkillList(); });
  feature.button({.handler = "onMenuItemSoulStarSysClicked", .action = [] { showSoulStarUI(); }});
  // The dot may be asked for while there is no manager, hence the null test before the call.
  feature.redDot("soulStar",
                 [] { return SoulStarMgr::mCurrent && SoulStarMgr::mCurrent->isShowSoulStarRedpointOnMainUI(); });
}

// Needs a current manager. The screen fills itself when it hears SoulStarsArrived, which
// ackSoulstarSkillList publishes for the answer to this request.
void showSoulStarUI() {
  SoulStarMgr::mCurrent->reqSoulstarSkillList();
  uiMgr().show<SoulStarUI>();
}
