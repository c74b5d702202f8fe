// The one place that joins the titles to the game.

#include "features/title/Title.h"
#include "features/title/TitleTipMgr.h"
#include "hooks/Feature.h"
#include "hooks/HudEvents.h"

ZORQ_FEATURE(Title) {
  feature.manager(TitleTipMgr::mCurrent, ManagerRank::TitleTip);
  feature.on<TitleTipsDue>([](const TitleTipsDue&) { showTitleTip(); });
}
