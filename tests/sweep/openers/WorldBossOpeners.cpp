// The boss-style copies' result panel, with a hall of fame's paged awards, and the wait to revive.

#include "features/worldboss/WorldBoss.h"
#include "sweep/Openers.h"
#include "uilogic/UIMgr.h"

ZORQ_SWEEP_OPENER(WorldBossResultUI) {
  showFamousTips(true, "item 101*2;item 103*1;gold 500*1;exp 200*1;batpoint 30*1;item 104*3;rmb 5*1");
}

ZORQ_SWEEP_OPENER(WorldBossRestoreUI) { showWorldBossRestore(5, 0); }
