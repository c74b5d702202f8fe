/*
 * Carries out the scene side of a copy for both managers: it stops the hero, opens the chooser and
 * enters the chosen copy.
 */
#include "features/printcopy/ClearedCopies.h"

#include "config/world/SceneCfg.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/base/Diagnostics.h"
#include "features/copy/Copy.h"
#include "uilogic/UIMgr.h"

void ClearedCopies::openChooser(SceneType kind) {
  coreSide().setLastTownId(World::mMainRole->getSceneID());
  showCopyChooserOnAll(kind, std::nullopt);
}

void ClearedCopies::standStill() {
  if (coreSide().getIsFindingPath()) coreSide().setIsFindingPath(false);
  World::mMainRole->stand("stand");
}

bool ClearedCopies::enterCopy(int sceneId) {
  const SceneCfgDef* scene = SceneCfg::getCfg(sceneId);
  if (!scene) {
    engine::reportFault("scene.ini has no row {}", sceneId);
    return false;
  }
  // The chooser closes only once the scene row was found, so a failed entry leaves it open.
  coreSide().enterScene(sceneId, {static_cast<float>(scene->bornX), static_cast<float>(scene->bornY)});
  closeCopyChooser();
  return true;
}
