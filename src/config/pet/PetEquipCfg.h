#pragma once

#include <string>
#include <vector>

#include "config/RowStore.h"
#include "config/world/BattleProp.h"

struct PetEquipQuaDef {
  int qua = 0;
  int intensifyMaxLvl = 0;
  int isAddProp = 0;  ///< 1 when a full set of this quality grants `prop`
  BattleProp prop;
  std::string desc;  ///< a label and a value, separated by '&'
};

/// The qualities of pet equipment.
class PetEquipQuaCfg {
 public:
  static void load(const std::string& path);

  static const PetEquipQuaDef* getPetEquipQuaDefByQua(int qua) { return petEquipQuaDefs.find(qua); }
  static const RowStore<PetEquipQuaDef>& getPetEquipQuaDefMap() { return petEquipQuaDefs; }
  /// The qualities that grant a bonus, ascending.
  static const std::vector<int>& getPetEquipQuaVec() { return petEquipQuas; }

 private:
  static inline RowStore<PetEquipQuaDef> petEquipQuaDefs;
  static inline std::vector<int> petEquipQuas;
};

struct PetEquipIntensifyDef {
  int lvl = 0;
  int consumeRefinedIron = 0;    ///< to reach this level from the one below
  int effPercent = 0;            ///< by how much the piece's attributes rise
  int decomposeRefinedIron = 0;  ///< returned on top of the piece's own worth
};

/// The levels to which pet equipment is strengthened.
class PetEquipIntensifyCfg {
 public:
  static void load(const std::string& path);

  static const PetEquipIntensifyDef* getPetEquipIntensifyDefByLvl(int lvl) { return petEquipIntensifyDefs.find(lvl); }
  /// The cost of the `times` levels above `lvl`. A level without a row adds nothing.
  static int getConsumeRefinedIronBySomeTimes(int lvl, int times);

 private:
  static inline RowStore<PetEquipIntensifyDef> petEquipIntensifyDefs;
};

struct PetEquipPartDef {
  int partIndex = 0;
  int needPetStar = 0;  ///< the stage from which a pet can wear this part
};

class PetEquipPartCfg {
 public:
  static void load(const std::string& path);

  static const PetEquipPartDef* getPetEquipPartDefByPartIndex(int partIndex) {
    return petEquipPartDefs.find(partIndex);
  }

 private:
  static inline RowStore<PetEquipPartDef> petEquipPartDefs;
};

struct PetEquipIntensifyResonanceDef {
  int lvl = 0;
  BattleProp prop;
  std::string desc;  ///< a label and a value, separated by '&'
};

/// The bonuses of a full set whose pieces have all reached a level.
class PetEquipIntensifyResonanceCfg {
 public:
  static void load(const std::string& path);

  static const PetEquipIntensifyResonanceDef* getPetEquipIntensifyResonanceDefByLvl(int lvl) {
    return petEquipIntensifyResonanceDefs.find(lvl);
  }
  static const RowStore<PetEquipIntensifyResonanceDef>& getPetEquipIntensifyResonanceDefMap() {
    return petEquipIntensifyResonanceDefs;
  }
  /// The levels that grant a bonus, ascending.
  static const std::vector<int>& getPetEquipIntensifyResonanceDeepVec() { return deepVec; }

 private:
  static inline RowStore<PetEquipIntensifyResonanceDef> petEquipIntensifyResonanceDefs;
  static inline std::vector<int> deepVec;
};

class PetEquipMgr {
 public:
  static void loadAll(const std::string& resonancePath, const std::string& intensifyPath, const std::string& partPath,
                      const std::string& qualityPath);
};
