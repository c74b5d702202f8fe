// The arena's ladder with a full page of opponents of long names, a log that names one of them, and a cool-down.

#include "app/game/Game.h"
#include "features/arena/PvPMgr.h"
#include "sweep/Openers.h"

ZORQ_SWEEP_OPENER(ArenaUI) {
  const char* names[] = {"Robin", "龍騎士龍騎士", "Ashen Blade", "100% %s%n", "Brisk Arrow", "東方"};
  std::vector<obj_pvp_role> opponents;
  for (int i = 0; i < 6; ++i) {
    opponents.push_back({.roleId = 800000 + i,
                         .name = names[i],
                         .level = 9 + i,
                         .templateId = 1 + i,
                         .echoValue = i,
                         .rank = 40 - i,
                         .battleForce = 1800 + 37 * i});
  }
  const std::vector<obj_pvp_log> log = {
      {.opponentName = "龍騎士龍騎士", .outcome = 1, .initiator = 1, .rank = 39, .rankChange = 1},
      {.opponentName = "Ashen Blade", .outcome = 0, .initiator = 0, .rank = 40, .rankChange = 2}};
  PvPMgr::mCurrent->ackGetPvpData(40, 1, opponents, log, 65, 2, 5);
}
