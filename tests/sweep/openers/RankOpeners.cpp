// The boards of all servers, whose first three stand as figures, as the answer to the menu's open check shows them;
// and the inspection of a practice hero in his gear, as the answer to a board's check button shows it.

#include "app/game/Game.h"
#include "features/inspect/CheckPlayerMgr.h"
#include "features/rank/Rank.h"
#include "features/rank/RankMgr.h"
#include "protocol/messages/Session.h"
#include "sweep/Openers.h"

ZORQ_SWEEP_OPENER(RankUI) {
  RankMgr::mCurrent->ackCheckCrossServerRankListOpen({1, 3, 5, 6}, {1, 1, 1, 1}, {1, 0, 1, 1},
                                                     {"", "", "Winter festival", ""});
}

ZORQ_SWEEP_OPENER(CheckPlayer) {
  ack_get_role_data hero;
  hero.roleId = 910001;
  hero.name = "Brann";
  hero.level = 30;
  hero.templateId = 1;
  hero.lastOnlineTime = 86400 * 3;
  hero.guildName = "Dawnwatch";
  hero.attack = 490;
  hero.defence = 245;
  hero.maxHp = 4900;
  hero.petId = 960001;
  int slot = 0;
  for (const int item : {1014, 1011, 1012, 1013, 1001, 1015}) hero.equips.push_back({slot++, item, 0, 0, 0, 1, ""});
  CheckPlayerMgr::current().ackPersonAttribute(hero);
}
