// The one place that joins the town HUD's marks, guidances and notices to the game.

#include "features/hudmarks/ExpandMark.h"
#include "features/hudmarks/HudNotices.h"
#include "features/hudmarks/LevelGuidances.h"
#include "hooks/Feature.h"
#include "hooks/GameEvents.h"
#include "hooks/HudEvents.h"
#include "hooks/HudMarkEvents.h"
#include "hooks/RedDots.h"
#include "uilogic/hud/MainUI.h"

ZORQ_FEATURE(HudMarks) {
  // The name given here must match the one refreshed below, or the refresh would not reach this
  // check.
  feature.redDot("expand", checkExpandButtonHasEffect);
  feature.on<RoleMarksDue>([](const RoleMarksDue&) {
    RedDots::refresh("expand");
    RedDots::refresh("pets");
  });
  // Opening may wait behind another pop-up, and the icon stays until the panel shows. The other
  // two buttons both put the panel away.
  feature.button({.handler = "onMenuItemWakeBossNtyClicked", .action = hudnotices::openWakeBossNotice});
  feature.button({.handler = "onMenuItemWakeBossChallengeClicked", .action = hudnotices::challengeWakeBoss});
  feature.button({.handler = "onMenuItemWakeBossNtyCloseClicked", .action = hudnotices::closeWakeBossNotice});
  // A newly built HUD takes its notice icons from what the managers still hold, so a pending
  // notice outlives the HUD that showed it.
  feature.on<TownHudBuilt>([](const TownHudBuilt&) {
    MainUI* hud = MainUI::current();
    if (!hud) return;
    hudnotices::showWaitingNotices(*hud);
    levelguidances::replay(*hud);
  });
  // Needs no HUD, unlike the two handlers below, which do nothing when none exists.
  feature.on<LevelReached>([](const LevelReached& reached) { levelguidances::raiseFlags(reached.level); });
  feature.on<LevelGuidanceDue>([](const LevelGuidanceDue& due) {
    if (MainUI* hud = MainUI::current()) levelguidances::show(*hud, due.level);
  });
  feature.on<LevelAnnounced>([](const LevelAnnounced& announced) {
    if (MainUI* hud = MainUI::current()) levelguidances::showFunctionOpen(*hud, announced.level);
  });
}
