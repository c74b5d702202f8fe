#pragma once

#include <string>
#include <vector>

#include "config/RowStore.h"
#include "config/world/SceneType.h"

struct DungeonCfgDef {
  int dungeonid = 0;
  int difficulty = 0;
  int floor = 0;
  std::string dungeonname;
  int firstmap = 0;  ///< the scene in which a run without progress starts
  int minlvl = 0;
  int energy_consumption = 0;
  std::string dropname;
  std::vector<int> rmbcost;  ///< the price of each reset, the first one first
  std::string icon;
};

/// The dungeons, in five lists. A list is reached by its name or by its scene type; "pet_dungeons" has only a name.
class DungeonCfg {
 public:
  static void load(const std::string& path);

  /// Of two dungeons with one id, the one read last.
  static const DungeonCfgDef* getDungeonCfg(int id) { return cfgIdIndex.find(id); }
  static const DungeonCfgDef* getDungeonCfg(SceneType type, int id);

  static std::vector<const DungeonCfgDef*> getDungeonDatasByType(const std::string& name);
  static std::vector<const DungeonCfgDef*> getDungeonDatasByType(SceneType type);

  /// The price of the reset after `count` earlier ones; -1 when there is none to be had.
  static int getResetCost(int id, int count);

  /// What entering costs, by id or by position in a list. Without such a dungeon: 0 by scene type, otherwise -1.
  static int getEnergyConsumption(int id);
  static int getEnergyConsumption(SceneType type, int index);
  static int getEnergyConsumption(const std::string& name, int index);

 private:
  static const std::vector<DungeonCfgDef>& listNamed(const std::string& name);

  static inline RowStore<std::vector<DungeonCfgDef>, std::string> cfg;
  static inline RowStore<DungeonCfgDef> cfgIdIndex;
};
