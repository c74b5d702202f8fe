// The one place that joins the synchronised fights to the game.

#include "config/world/SceneType.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/sync/SyncFightingMgr.h"
#include "hooks/Feature.h"

ZORQ_FEATURE(SyncFighting) {
  feature.manager(World::mSyncFightingMgr, ManagerRank::SyncFighting);
  // The ping that the fight shows is renewed each second.
  feature.everySecond([] {
    if (isSynchronised(coreSide().getMainRoleSceneType())) World::mSyncFightingMgr->refreshPing();
  });
}
