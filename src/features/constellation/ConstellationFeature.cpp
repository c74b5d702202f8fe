// The one place that joins the constellations to the game.

#include "core/World.h"
#include "core/role/MainRole.h"
#include "features/constellation/Constellation.h"
#include "features/constellation/ConstellationMgr.h"
#include "features/constellation/StarUI.h"
#include "features/quest/Quest.h"
#include "hooks/Feature.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"

ZORQ_FEATURE(Constellation) {
  feature.roleManager(&MainRole::mConstellationMgr);
  feature.button({.handler = "onMenuItemStarUPClicked", .action = [] { showStarUI(); }});
  feature.on<ConstellationLed>([](const ConstellationLed&) { showStarUI(); });
  feature.redDot("star", [] {
    return World::mMainRole && World::mMainRole->mConstellationMgr &&
           World::mMainRole->mConstellationMgr->checkHasStarCanUp();
  });
}

// A new screen each time: none is kept for the answers, which reach it as a UI message.
void showStarUI() { uiMgr().show<StarUI>(); }

void MainUI::showCanStarEffect(bool show) { paintRedDot("star", show); }
