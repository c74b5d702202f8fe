// The one place that joins the town HUD's marks, guidances and notices to the game.

#include "features/hudmarks/HudNotices.h"
#include "hooks/Feature.h"
#include "hooks/HudEvents.h"
#include "uilogic/hud/MainUI.h"

ZORQ_FEATURE(HudMarks) {
  feature.button({.handler = "onMenuItemWakeBossNtyClicked", .action = hudnotices::openWakeBossNotice});
  feature.button({.handler = "onMenuItemWakeBossChallengeClicked", .action = hudnotices::challengeWakeBoss});
  feature.button({.handler = "onMenuItemWakeBossNtyCloseClicked", .action = hudnotices::closeWakeBossNotice});
  feature.on<TownHudBuilt>([](const TownHudBuilt&) {
    if (MainUI* hud = MainUI::current()) hudnotices::showWaitingNotices(*hud);
  });
}
