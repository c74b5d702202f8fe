// The one place that joins the titles to the game.

#include "features/bag/Bag.h"
#include "features/title/Title.h"
#include "features/title/TitleTip.h"
#include "features/title/TitleTipMgr.h"
#include "features/title/TitleUI.h"
#include "hooks/Feature.h"
#include "hooks/HudEvents.h"
#include "hooks/HudScreenEvents.h"
#include "uilogic/UIMgr.h"

// Registers what the title code gives the game: a maker that builds the title list as a TitleUI,
// the tip manager's slot, and handlers that show, close and count the tips as the HUD's events
// come.
ZORQ_FEATURE(Title) {
  setTitleListMaker([]() -> TitleList* { return engine::make<TitleUI>(); });
  feature.manager(TitleTipMgr::mCurrent, ManagerRank::TitleTip);
  feature.on<TitleTipsDue>([](const TitleTipsDue&) { showTitleTip(); });
  feature.on<TownHudClosing>([](const TownHudClosing&) { uiMgr().close<TitleTip>(); });
  feature.on<TitleTipsCounted>([](const TitleTipsCounted& counted) {
    // Adds to the sum and never overwrites it; with no tip layer up, the sum stays as it came.
    if (const TitleTip* tips = uiMgr().find<TitleTip>()) *counted.shown += static_cast<int>(tips->getChildren().size());
  });
}
