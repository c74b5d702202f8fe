#pragma once

#include <climits>
#include <map>
#include <string>
#include <vector>
#include "config/RowStore.h"

#include "common/ItemGroup.h"

struct DyeinInfor {
  int materialId = 0;
  int materialCount = 0;
  int resId = 0;
};

struct WingsInforDef {
  const DyeinInfor* getDyeinResID(int dyeId) const;
  std::vector<int> getAllDyeinMaterialID() const;

  /// Star levels count from 0; a level that a list lacks adds 0.
  int getAddAtkByLvl(int lvl) const;
  int getAddDefByLvl(int lvl) const;
  int getAddHpByLvl(int lvl) const;
  float getAddHitByLvl(int lvl) const;
  float getAddDodgeByLvl(int lvl) const;
  float getAddCriByLvl(int lvl) const;

  int wingid = 0;
  std::string name;
  std::string wingsIcon;
  int res_id = 0;
  int max_star_lvl = 0;
  int star_up_material = 0;
  int first_wing = 0;
  int open_lvl = 0;
  int reduction = 0;  ///< The dye that stands for the undyed wing.
  std::vector<ItemCell> decompose;
  std::map<int, DyeinInfor> dyeinInfors;  ///< By material.
  std::vector<int> atk;
  std::vector<int> def;
  std::vector<int> hp;
  std::vector<float> hit;
  std::vector<float> dodge;
  std::vector<float> cri;
};

/// "wingsmod.ini": the wings that a character can own.
class WingsInforCfg {
 public:
  static void load(const std::string& path);

  static const WingsInforDef* getWingsInfor(int wingId);
  /// The model in that dye, else the undyed one; 0 for an unknown wing.
  static int getResIDByWingsidAndDyeinid(int wingId, int dyeId);
  static std::vector<int> getAllTheWingsId();

  static inline const WingsInforDef* mFirstWing = nullptr;

 private:
  static inline RowStore<WingsInforDef> wingsDatas;
};

/// "wingsstar.ini": the step to each star level. An unknown level gives INT_MAX, and no restitution.
class WingsUpStarCfg {
 public:
  static void load(const std::string& path);

  static int getNeedMateriaCountlByLvl(int lvl);
  static int getProbabilityByLvl(int lvl);  ///< In percent.
  static int getFailureRestitutionCount(int lvl);

 private:
  static inline std::map<int, int> upStarMaterials;
  static inline std::map<int, int> upStarProbabilitys;
  static inline std::map<int, int> failureRestitutions;
};

/// "wingscheer.ini": the step to each cheer level. An unknown level takes more of item 0 than anyone has.
class WingsCheerCfg {
 public:
  static void load(const std::string& path);

  static int getMaxWingsCheerCount() { return static_cast<int>(cheerMaterialIds.size()); }
  static int getCheerMaterialIdByLvl(int lvl);
  static int getCheerMaterialCountByLvl(int lvl);

 private:
  static inline std::map<int, int> cheerMaterialIds;
  static inline std::map<int, int> cheerMaterialCounts;
};

class WingsFunction {
 public:
  static void loadAll(const std::string& wingPath, const std::string& starPath, const std::string& cheerPath,
                      const std::string& baptizePath, const std::string& baptizeCommonPath);
};
