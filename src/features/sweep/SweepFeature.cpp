// The one place that joins sweeping to the game.

#include "app/game/Game.h"
#include "features/sweep/SweepMgr.h"
#include "hooks/Feature.h"

ZORQ_FEATURE(Sweep) {
  feature.manager(Game::mSweepMgr, ManagerRank::Sweep);
  feature.startUp(BurstRank::Sweep, [] { Game::mSweepMgr->reqHasFinishCopys(); });
}
