#pragma once

#include <climits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/role/EquipGroup.h"

/// The fusion levels of one group of equipment. Outside 1 to `maxLvl` the factor is 1, the count INT_MAX, the rest 0.
struct EquipFusionDef {
  float getEffect(int fusionLvl) const;
  int getNeedEquipsCount(int fusionLvl) const;
  int getGold(int fusionLvl) const;
  int getRMB(int fusionLvl) const;
  int getReturnGold(int fusionLvl) const;

  int maxLvl = 0;
  std::vector<float> effects;
  std::vector<int> needEquipsCount;
  std::vector<int> gold;
  std::vector<int> rmb;
  std::vector<int> returnGold;  ///< When the equipment is sold.
};

/// "fuse_cost.ini", in the mode where equipment drops. An unknown group costs INT_MAX and gives 0.
class EquipFusionCfg {
 public:
  using FusionKey = EquipGroupKey;

  static void load(const std::string& path);

  static float getFusionEffect(int fusionLvl, int itemLvl, int qua, int part);
  static int getNeedEquipCount(int fusionLvl, int itemLvl, int qua, int part);
  static int getCostGold(int fusionLvl, int itemLvl, int qua, int part);
  static int getCostRMB(int fusionLvl, int itemLvl, int qua, int part);
  static int getReturnGold(int fusionLvl, int itemLvl, int qua, int part);
  static int getMaxLvl(int itemLvl, int qua, int part);

 private:
  static const EquipFusionDef* find(int itemLvl, int qua, int part);

  static inline std::map<FusionKey, std::shared_ptr<const EquipFusionDef>> costCfg;
};
