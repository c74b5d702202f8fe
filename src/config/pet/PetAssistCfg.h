#pragma once

#include <string>
#include <vector>

#include "config/RowStore.h"

/// A battle property that a cheering pet lends.
struct PetAssistAddPropDef {
  std::string prop;  ///< its key, such as "atk"
  std::string name;  ///< what the screen calls it
};

/// One position for a cheering pet.
struct PetAssistDef {
  int pos = 0;

  // What the player must have reached to open it.
  int lvl = 0;
  int awakelvl = 0;
  int mountLvl = 0;
  int castNum = 0;
  int allianceNum = 0;

  std::string openDesc;  ///< shown while it is locked
  std::string openType;  ///< shown once it is open
  std::vector<PetAssistAddPropDef> addPropDefVec;
  std::vector<std::vector<float>> ratios;  ///< the share that is lent, by quality - 1 and then by band of stages
};

/// The positions of cheering pets, numbered from 1. A position without a row gives null, 0, false or nothing.
class PetAssistCfg {
 public:
  static void load(const std::string& path);

  /// The help text; '&' starts a paragraph.
  static std::string getPetAssistDesc() { return propDec; }
  /// The number of positions.
  static int getMaxPos() { return static_cast<int>(petAssistDefMap.size()); }
  static const RowStore<PetAssistDef>& getPetAssistDefMap() { return petAssistDefMap; }

  static const PetAssistDef* getPetAssistDefByPos(int pos) { return petAssistDefMap.find(pos); }
  static int getPetAssistDefLvlByPos(int pos);
  static int getPetAssistDefAwakeLvlByPos(int pos);
  static const std::vector<PetAssistAddPropDef>& getPetAssistAddPropDefVecByPos(int pos);

  /// The share of its properties that a pet of that quality and stage lends; 0 when the table has none.
  static float getStagePropRatio(int pos, int quality, int stageLvl);

  static bool isPositionOpen(int level, int awakeLvl, int mountLvl, int castNum, int allianceNum, int pos);
  /// The positions whose two level requirements are met, ascending.
  static std::vector<const PetAssistDef*> getOpenPetAssistDefVec(int level, int awakeLvl);

 private:
  static inline RowStore<PetAssistDef> petAssistDefMap;
  static inline std::string propDec;
  static inline int starinterval = 1;  ///< stages in one band; at least 1
};
