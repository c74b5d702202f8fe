#pragma once

#include <map>
#include <string>
#include <vector>
#include "config/RowStore.h"

#include "common/ItemGroup.h"
#include "config/role/ObjJob.h"

struct AwakeSkillReplace {
  int oldSkillId = 0;
  int newSkillId = 0;
  std::string desc;
};

struct AwakePropAddtion {
  std::string propName;
  float propValue = 0;
};

/// What an awakening level is for every job.
struct RoleAwakeLevel {
  int awakeLvl = 0;
  int lvl = 0;                  ///< The role level that it needs.
  int resid = 0;                ///< The effect on an awakened role.
  float fashionCollectAdd = 0;  ///< Both rates are fractions.
  float weaponEnchantsAdd = 0;
  std::string names;
  std::vector<ItemCell> needItems;
};

/// An awakening level as one job gets it.
struct RoleAwakeAddtionInfo : RoleAwakeLevel {
  std::vector<AwakePropAddtion> propAddtions;
  std::vector<AwakeSkillReplace> skillReplaces;
  int lightResId = 0;
};

struct RoleAwakeCfgDef : RoleAwakeLevel {
  /// Each reads one list of the file. A piece without its two parts is logged and left out.
  void addSkillReplace(ObjJob job, const std::string& skills, const std::string& descs);
  void addPropAddtion(ObjJob job, const std::string& additions);
  void addNeedItemInfo(const std::string& items, const std::string& descs);

  std::map<ObjJob, std::vector<AwakeSkillReplace>> skillReplaces;
  std::map<ObjJob, std::vector<AwakePropAddtion>> propAddtions;
  std::map<ObjJob, int> lightResIds;
};

/// "roleawake.ini". The lookups add to the lists and maps that they are given.
class RoleAwakeCfg {
 public:
  static void load(const std::string& path);

  /// False, with `info` untouched, when the level has no row.
  static bool getRoleAwakeInfo(ObjJob job, int awakeLvl, RoleAwakeAddtionInfo& info);
  /// The attack light of exactly that level, or 0.
  static int getRoleAwakeLightResId(ObjJob job, int awakeLvl);
  /// The replacements of the levels 1 to `awakeLvl`.
  static void getAlreadySkillReplace(ObjJob job, int awakeLvl, std::vector<AwakeSkillReplace>& out);
  static void getAllAwakeSkillReplace(ObjJob job, std::vector<AwakeSkillReplace>& out);
  static void getAllAwakePropAddtion(ObjJob job, std::map<std::string, AwakePropAddtion>& sums);

 private:
  static inline RowStore<RoleAwakeCfgDef> mAwakeCfgData;
};
