// The cross-server war's ladder with a full page of opponents of long names, a log that names one of them, and a
// cool-down.

#include "app/game/Game.h"
#include "features/crosswar/CrossServiceWarMgr.h"
#include "features/crosswar/CrossServiceWarUI.h"
#include "features/crosswar/CrossWar.h"
#include "sweep/Openers.h"

ZORQ_SWEEP_OPENER(CrossServiceWarUI) {
  // The screen goes up before the three answers, so the role data, the opponents and the log come
  // to it in the order in which a running game would receive them.
  showCrossServiceWarUI();
  const char* names[] = {"Iron Wolf", "龍騎士龍騎士", "Silent Bow", "100% %s%n", "A very long name of a knight",
                         "東方"};
  std::vector<obj_crossservicewar_role> opponents;
  // Six rounds match the six names, so a name added to the array needs a higher bound here. Ranks
  // fall from 40 to 35 while battle forces climb from 1800 to 1985.
  for (int i = 0; i < 6; ++i) {
    opponents.push_back({.roleId = 810000 + i,
                         .serverId = 2,
                         .name = names[i],
                         .level = 19 + i,
                         .templateId = 1 + i,
                         .rank = 40 - i,
                         .battleForce = 1800 + 37 * i});
  }
  CrossServiceWarMgr& war = *CrossServiceWarMgr::mCurrent;
  war.ackGetCrossServiceWarRoleData(41, 0, 0, 5, 65, 120);
  war.ackGetCrossServiceWarChallengeData(opponents);
  // Both entries repeat names from the ladder, the second and the fifth, so list and log show the
  // same long texts.
  war.ackGetCrossServiceWarLogData(
      {{.opponentName = "龍騎士龍騎士", .outcome = 1, .initiator = 1, .rank = 39, .rankChange = 1},
       {.opponentName = "A very long name of a knight", .outcome = 0, .initiator = 0, .rank = 40, .rankChange = 2}});
}
