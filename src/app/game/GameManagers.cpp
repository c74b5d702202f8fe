#include "features/GameManagers.h"

#include "app/game/MainRolePropCheck.h"
#include "common/Poster.h"
#include "core/World.h"
#include "core/role/OtherRoleMgr.h"
#include "graph/Map.h"
#include "hooks/Feature.h"

void ManagerOwner::deleteAll() {
  for (const auto& deleteOne : std::exchange(mDeleters, {})) deleteOne();
}

// A constructor may use the managers above it. The main character does not exist yet. The features' managers come
// last, in the order of their ManagerRank (hooks/Ranks.h).
void GameManagers::createManagers() {
  mOwner.make(World::mOtherRoleMgr);
  mMainRolePropCheck = engine::make<MainRolePropCheck>();  // a node, which the scene will own
  mOwner.make(mUpdateUIPoster);
  mOwner.make(mMap);
  Feature::beginGame();
}

void GameManagers::deleteManagers() {
  Feature::endGame();
  mOwner.deleteAll();
  mMainRolePropCheck = nullptr;
}
