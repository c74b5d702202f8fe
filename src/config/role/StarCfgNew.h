#pragma once

#include <climits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/role/EquipGroup.h"

/// The strengthening levels of one group of equipment. Levels count from 1, and the lists may run past `maxLvl`.
struct StarCostCfgDef {
  int getMaxLvl() const { return maxLvl; }
  int getSellGold(int starLvl) const;
  /// False, with both prices INT_MAX, for a level without a price.
  bool getUpgCost(int starLvl, int& gold, int& rmb) const;
  int getExp(int starLvl) const;
  int getTotalExp(int starLvl) const;
  float getEffect(int starLvl) const;

  int maxLvl = 0;
  std::vector<int> sellGold;
  std::vector<int> upgCost;
  std::vector<int> upgRmb;
  std::vector<int> needExp;
  std::vector<float> effects;
};

/// "strengthen_cost.ini": strengthening by experience, in the mode where equipment drops.
class StarCfgNew {
 public:
  using StarCostKey = EquipGroupKey;

  /// Reads only the second file.
  static void load(const std::string& strengthenPath, const std::string& costPath);

  /// An unknown group has no row, the factor 0, no sell gold, no price and the highest level INT_MAX.
  static const StarCostCfgDef* getCostCfg(int itemLvl, int qua, int part);
  static float getEffect(int starLvl, int itemLvl, int qua, int part);
  static int getSellGold(int starLvl, int itemLvl, int qua, int part);
  static bool getUpgCost(int starLvl, int itemLvl, int qua, int part, int& gold, int& rmb);
  static int getMaxLvl(int itemLvl, int qua, int part);

  /// The experience that one strengthening adds, for a roll from 0 to 1.
  static int getRollExp(float roll);

  // Parallel lists: the amounts of experience, their cumulative chances and their tips.
  static inline std::vector<int> sExps;
  static inline std::vector<float> sPros;
  static inline std::vector<std::string> sTips;

 private:
  static inline std::map<StarCostKey, std::shared_ptr<const StarCostCfgDef>> costCfg;
};
