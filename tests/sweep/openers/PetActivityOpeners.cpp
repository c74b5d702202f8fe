// The pet match and the pet arena as the activity hub opens them, with the server's data: the match's pets and
// their captions fill the bracket, and the arena opens with the standing and formation that the server tells. The
// match lets in a hero of its level only, which the hero who sweeps has reached.

#include <algorithm>

#include "app/game/Game.h"
#include "config/event/ActivityCfg.h"
#include "core/role/MainRole.h"
#include "features/petarena/PetArenaMgr.h"
#include "features/petmatch/PetMatch.h"
#include "sweep/Openers.h"

namespace {

constexpr int kPetMatchActivity = 5;  // its row of the activities' table

}  // namespace

ZORQ_SWEEP_OPENER(PetMatchUI) {
  if (const ActivityCfgDef* row = ActivityCfg::getActivityData(kPetMatchActivity)) {
    Game::mMainRole->setLvl(std::max(Game::mMainRole->getLvl(), row->lvl));
  }
  showPetMatchUI();
}

ZORQ_SWEEP_OPENER(PetArenaUI) { PetArenaMgr::reqGetPetArenaData(); }
