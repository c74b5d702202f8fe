// The one place that joins the constellations to the game.

#include "core/World.h"
#include "core/role/MainRole.h"
#include "features/constellation/Constellation.h"
#include "features/constellation/ConstellationMgr.h"
#include "features/constellation/StarUI.h"
#include "features/guide/Guide.h"
#include "hooks/Feature.h"
#include "hooks/LedScreenEvents.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"

ZORQ_FEATURE(Constellation) {
  feature.on<ConstellationScreenLed>([](const ConstellationScreenLed&) { showStarUI(); });
  feature.roleManager(&MainRole::mConstellationMgr);
  feature.button({.handler = "onMenuItemStarUPClicked", .action = [] {
                    // Followed from the announcement that the stars are open, the screen leads on to a star to light.
                    const MainUI* hud = MainUI::current();
                    const MainRole* role = World::mMainRole;
                    if (hud && hud->announces("constellation") && role && role->mConstellationMgr &&
                        role->mConstellationMgr->checkHasStarCanUp() && NewGuildMgr::mCurrent) {
                      NewGuildMgr::mCurrent->mStarUpGuide = true;
                    }
                    showStarUI();
                  }});
  feature.redDot("star", [] {
    return World::mMainRole && World::mMainRole->mConstellationMgr &&
           World::mMainRole->mConstellationMgr->checkHasStarCanUp();
  });
}

// A new screen each time: none is kept for the answers, which reach it as a UI message.
void showStarUI() { uiMgr().show<StarUI>(); }

void MainUI::showCanStarEffect(bool show) { paintRedDot("star", show); }
