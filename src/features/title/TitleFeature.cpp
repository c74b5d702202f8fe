// The one place that joins the titles to the game.

#include "features/GameManagers.h"
#include "features/title/TitleTipMgr.h"
#include "hooks/Feature.h"
#include "hooks/HudEvents.h"
#include "uilogic/UIMgr.h"

ZORQ_FEATURE(Title) {
  feature.manager(
      +[]() -> TitleTipMgr*& { return GameManagers::mTinySystemMgr->mTitleTipMgr; }, ManagerRank::TitleTip);
  feature.on<TitleTipsDue>([](const TitleTipsDue&) { uiMgr().showTitleTip(); });
}
