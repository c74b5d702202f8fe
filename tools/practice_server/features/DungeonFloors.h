#pragma once

#include <vector>

#include "config/world/SceneType.h"
#include "protocol/records/Copy.h"

struct DungeonCfgDef;
struct SceneCfgDef;

namespace practice {

struct Character;
class Session;

/// The dungeon of `dungeons` of which `sceneId` is a floor: a dungeon's floors are its maps from its first one on, as
/// many as it has floors (one at least). Null for none.
const DungeonCfgDef* dungeonOfFloor(const std::vector<const DungeonCfgDef*>& dungeons, int sceneId);

/// Whether a run of one of `dungeons` that stands on `runSceneId` may report from `sceneId`, a scene that the scenes
/// list as of `type`: from the floor it stands on, or from the next floor of its dungeon once `wayDownOpen`, its floor
/// reported cleared where the scenes give it a portal. The client walks through a floor's portal to the next one
/// without a word, so a run's floor follows its reports, a floor at a time, and no report skips one.
bool isFloorOfRun(const std::vector<const DungeonCfgDef*>& dungeons, SceneType type, int runSceneId, bool wayDownOpen,
                  int sceneId);

/// Whether a report from `sceneId` of `dungeon` opens the way down to the next floor: an area cleared (`areaCleared`)
/// on a floor that the scenes give a portal, short of the last one.
bool opensTheWayDown(const DungeonCfgDef& dungeon, int sceneId, bool areaCleared);

/// The floor's number in its dungeon, 1 on its first map. The record that ends a run names it: the result's panel
/// reads its floor from the record's last two figures, and a scene id reads right only where the dungeon's first map
/// ends in 01 (the friend and pet dungeons' follow the ordinary ones in the same hundred, and read as floor 11 or 21).
int floorNumber(const DungeonCfgDef& dungeon, int sceneId);

/// Why the character may not enter what asks `minLevel` and costs `energy`: LevelTooLow below the level, else NoEnergy
/// short of the energy; None where he may.
int entryRefusal(const Character& character, int minLevel, int energy);

/// Why the character may not begin a run of `dungeon` at `sceneId`, a scene of `type`: Refused where the scenes do not
/// list it as one (or there is no dungeon), else the entry's refusal for the dungeon's level and, where the run costs
/// it, its energy.
int startRefusal(const Character& character, const DungeonCfgDef* dungeon, int sceneId, SceneType type,
                 bool costsEnergy = true);

/// Whether `sceneId` is the last floor of `dungeon`, the one that ends a run cleared.
bool isLastFloor(const DungeonCfgDef& dungeon, int sceneId);

/// What the dungeon's floor pays the character, given to it: the floor's gold and experience and one of each of its
/// drops, the items that the dungeon's card names. The drops go to the bag only where they all fit; the record names
/// what was given.
obj_dungeawawrd floorAward(Session& session, const DungeonCfgDef& dungeon, const SceneCfgDef& floor);

}  // namespace practice
