/*
 * Treats a dungeon as consecutive scene ids starting at its firstmap, and derives from that a
 * scene's floor, whether a run may start or move there, and when the way down opens. The checks
 * only answer; floorAward alone changes the character. A floor count below one is taken as one
 * throughout.
 */
#include "practice_server/features/DungeonFloors.h"

#include <algorithm>
#include <string>

#include "config/pve/DungeonCfg.h"
#include "config/world/SceneCfg.h"
#include "practice_server/Store.h"
#include "practice_server/features/Copies.h"
#include "practice_server/features/Growth.h"
#include "protocol/ErrorCode.h"

namespace practice {

// With firstmap 100 and floor 3, scenes 100 to 102 match and 103 does not. Where ranges overlap,
// the first row wins.
const DungeonCfgDef* dungeonOfFloor(const std::vector<const DungeonCfgDef*>& dungeons, int sceneId) {
  for (const DungeonCfgDef* row : dungeons) {
    if (sceneId >= row->firstmap && sceneId < row->firstmap + std::max(row->floor, 1)) return row;
  }
  return nullptr;
}

bool isFloorOfRun(const std::vector<const DungeonCfgDef*>& dungeons, SceneType type, int runSceneId, bool wayDownOpen,
                  int sceneId) {
  const DungeonCfgDef* run = dungeonOfFloor(dungeons, runSceneId);
  const SceneCfgDef* floor = SceneCfg::getCfg(sceneId);
  // The next id may already belong to another dungeon, so the return also compares the rows, by
  // pointer.
  const bool ownOrNext = sceneId == runSceneId || (wayDownOpen && sceneId == runSceneId + 1);
  return run && ownOrNext && dungeonOfFloor(dungeons, sceneId) == run && floor && floor->getSceneType() == type;
}

bool opensTheWayDown(const DungeonCfgDef& dungeon, int sceneId, bool areaCleared) {
  const SceneCfgDef* floor = SceneCfg::getCfg(sceneId);
  return areaCleared && floor && floor->hasPortal && !isLastFloor(dungeon, sceneId);
}

int floorNumber(const DungeonCfgDef& dungeon, int sceneId) { return sceneId - dungeon.firstmap + 1; }

// Level is tested before energy, so a character short of both is told of the level. Energy equal
// to the cost suffices; none is taken here.
int entryRefusal(const Character& character, int minLevel, int energy) {
  if (character.level < minLevel) return ErrorCode::LevelTooLow;
  return character.energy < energy ? ErrorCode::NoEnergy : ErrorCode::None;
}

int startRefusal(const Character& character, const DungeonCfgDef* dungeon, int sceneId, SceneType type,
                 bool costsEnergy) {
  // A null dungeon leaves scene null too, so the refusal below also guards the later reads of
  // dungeon.
  const SceneCfgDef* scene = dungeon ? SceneCfg::getCfg(sceneId) : nullptr;
  if (!scene || scene->getSceneType() != type) return ErrorCode::Refused;
  return entryRefusal(character, dungeon->minlvl, costsEnergy ? dungeon->energy_consumption : 0);
}

bool isLastFloor(const DungeonCfgDef& dungeon, int sceneId) {
  return floorNumber(dungeon, sceneId) == std::max(dungeon.floor, 1);
}

obj_dungeawawrd floorAward(Session& session, const DungeonCfgDef& dungeon, const SceneCfgDef& floor) {
  obj_dungeawawrd award;
  award.firstNumber = floorNumber(dungeon, floor.getSceneID());
  award.gold = floor.copyGold;
  award.exp = floor.copyExp;
  // The text sent to the client is the very one handed to giveDrops, so what is shown and what is
  // given agree.
  award.awardText = lootOf(floor, 0);
  giveDrops(session, award.awardText);
  giveGold(session, award.gold);
  giveExp(session, award.exp);
  return award;
}

}  // namespace practice
