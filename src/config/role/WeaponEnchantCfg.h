#pragma once

#include <climits>
#include <map>
#include <string>
#include <vector>
#include "config/RowStore.h"

#include "config/Property.h"
#include "config/role/ObjJob.h"

class EnchantPropertyAddDef {
 public:
  ZORQ_PROPERTY(int, Hp)
  ZORQ_PROPERTY(int, Atk)
  ZORQ_PROPERTY(int, Def)
  ZORQ_PROPERTY(float, Dodge)
};

/// One kind of enchantment. Levels count from 1; a level that a list lacks costs INT_MAX and gives 0 or null.
struct WeaponEnchantCfgDef {
  int getCost(int level) const;
  int getResourcesId(int level, ObjJob job) const;
  int getSkillid(int level) const;
  float getProbability(int level) const;
  const EnchantPropertyAddDef* getEnchantPropertyAddDef(int level) const;

  int typeId = 0;
  int lvl = 0;  ///< The highest level.
  std::string icon;
  std::vector<int> cost;
  std::map<ObjJob, std::vector<int>> resIds;
  std::vector<int> skill_id;
  std::vector<float> probability;  ///< That the skill triggers, as a fraction.
  std::vector<EnchantPropertyAddDef> propertyAdds;
  std::string desc;
};

/// "weaponEnchants.ini". An unknown type answers as an unknown level does.
class WeaponEnchantCfg {
 public:
  static void load(const std::string& path);

  static const WeaponEnchantCfgDef* getWeaponEnchantCfgDef(int typeId);
  static const RowStore<WeaponEnchantCfgDef>& getEnchantCfgData() { return cfg; }

  static int getCost(int typeId, int level);
  static int getResourcesId(int typeId, int level, ObjJob job);
  static int getSkillid(int typeId, int level);
  static float getProbability(int typeId, int level);
  static const EnchantPropertyAddDef* getEnchantPropertyAddDef(int typeId, int level);
  /// Adds the bonuses of the levels 1 to `level`.
  static void getAllEnchantPropertyAddDef(int typeId, int level, int& hp, int& atk, int& def, float& dodge);

  static inline int mTypeNum = 0;
  static inline int mEffectValue = 0;
  static inline float mLowestPro = 0;
  static inline int mEnchantTimes = 0;  ///< Tries in one press of the multi-try button.

 private:
  static inline RowStore<WeaponEnchantCfgDef> cfg;
};
