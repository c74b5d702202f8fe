#pragma once

#include <string>
#include <vector>

#include "common/ItemGroup.h"
#include "config/GeneratedTable.h"

/// A soul-star skill as the file gives it. A "...Type" of "constant", "stage" or "lvl" says whether its "...TypeVal"
/// list has one value, one for each stage or one for each level.
struct SoulStarSkillDataCfgDef {
  int skillID = 0;
  int maxStage = 0;
  int maxLvl = 0;
  std::string skillName;
  std::string skillDesc;
  std::string skillDescFormat;  ///< Names the value that fills each "%f" of `skillDesc`.
  int effect_res = 0;
  int effect_resPos = 0;
  std::string icon;
  std::string skillTriggerType;
  std::string skillTriggerTypeVal;
  std::string skillTriggerProbabilityType;
  std::string skillTriggerProbabilityTypeVal;
  std::string skillCDType;
  std::string skillCDTypeVal;
  std::string skillTargetType;
  std::string skillAffectType;
  std::string skillAffectValType;
  std::string skillAffectValTypeVal;
  std::string skillAffectDurationType;
  std::string skillAffectDurationTypeVal;
  std::vector<DataItemDef> activationUpNeedItem;
  std::vector<DataItemDef> stageUpNeedItem;
  std::vector<DataItemDef> lvlUpNeedItem;
};

/// "soulStarSkill.ini", by rising skill id. SoulStarSkillDataMgr loads it.
class SoulStarSkillDataCfg : public GeneratedTable<SoulStarSkillDataCfgDef> {
 public:
  static void load(const std::string& path);

  static const SoulStarSkillDataCfgDef* getSoulStarSkillDataCfgDefBy_skillID(int skillID);
  static std::vector<const SoulStarSkillDataCfgDef*> getAllSoulStarSkillDataCfgDef() { return allRows(); }

  static inline int _common_systemOpenLvl = 0;
  static inline int _common_maxEquipSkillCount = 0;
  static inline std::vector<int> _common_equipSkillOpenLvl;
  static inline std::vector<int> _common_equipSkillOpenCount;  ///< Paired with the levels by rank.
  static inline std::vector<int> _common_ignoreCopyTypes;      ///< The scene types in which the skills are off.
};
