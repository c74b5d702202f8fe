#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "config/RowStore.h"
#include "config/world/BattleProp.h"

/// What stands for a role type in a match of the synchronised arena.
struct SyncPVPMatchingModelCfgDef {
  using Fashion = std::pair<int, double>;   ///< an item id and its weight
  using SkillPool = std::map<int, double>;  ///< weights by skill id; only their whole part counts

  /// Up to `randSkillsNum` different skills from the pool of `vipLvl`, in the order drawn.
  std::vector<int> getRandomSkills(int vipLvl) const;

  /// A fashion drawn by weight; item 0 when there is nothing to draw.
  Fashion getBodyFashionPairByWeight() const;
  Fashion getWeaponFashionPairByWeight() const;

  int lvl = 0;
  int roleType = 0;
  int randSkillsNum = 0;
  BattleProp battleProp;
  std::vector<SkillPool> skillWeights;  ///< by VIP level
  std::vector<Fashion> bodyFashions;
  std::vector<Fashion> weaponFashions;
  std::vector<int> roleTypePro;  ///< by VIP level: the weight with which this role type is drawn
};

/// Loaded after the skills and the items, against which it is checked.
class SyncPVPMatchingModelCfg {
 public:
  static void load(const std::string& path);

  static const SyncPVPMatchingModelCfgDef* getCfgDef(int roleType) { return modelCfgDefs.find(roleType); }
  /// Drawn by the weights of `vipLvl`; the lowest role type when no model has one. Null for an empty table.
  static const SyncPVPMatchingModelCfgDef* getRandomRoleModel(int vipLvl);

 private:
  static inline RowStore<SyncPVPMatchingModelCfgDef> modelCfgDefs;
  static inline std::vector<int> roleTypes;  ///< one for each section, ascending
};
