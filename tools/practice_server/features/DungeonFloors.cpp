#include "practice_server/features/DungeonFloors.h"

#include <algorithm>

#include "config/pve/DungeonCfg.h"
#include "config/world/SceneCfg.h"

namespace practice {

const DungeonCfgDef* dungeonOfFloor(const std::vector<const DungeonCfgDef*>& dungeons, int sceneId) {
  for (const DungeonCfgDef* row : dungeons) {
    if (sceneId >= row->firstmap && sceneId < row->firstmap + std::max(row->floor, 1)) return row;
  }
  return nullptr;
}

bool isFloorOfRun(const std::vector<const DungeonCfgDef*>& dungeons, SceneType type, int runSceneId, int sceneId) {
  const DungeonCfgDef* run = dungeonOfFloor(dungeons, runSceneId);
  const SceneCfgDef* floor = SceneCfg::getCfg(sceneId);
  return run && dungeonOfFloor(dungeons, sceneId) == run && sceneId >= runSceneId && floor &&
         floor->getSceneType() == type;
}

int floorNumber(const DungeonCfgDef& dungeon, int sceneId) { return sceneId - dungeon.firstmap + 1; }

}  // namespace practice
