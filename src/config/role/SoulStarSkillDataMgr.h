#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/ItemGroup.h"

/// What a soul-star skill does at one stage and level.
struct SoulStarSkillDataDef {
  int stage = 0;
  int lvl = 0;
  std::string skillDesc;
  std::map<std::string, int> triggerParams;
  float triggerProbability = 0;
  float cd = 0;
  std::string skillTargetType;
  std::string skillAffectType;
  float affectValue = 0;
  float affectDuration = 0;
};

struct SoulStarSkillData {
  int skillID = 0;
  std::string skillName;
  int maxStage = 0;
  int maxLvl = 0;
  std::vector<DataItemDef> activationUpNeedItem;
  std::vector<DataItemDef> stageUpNeedItem;  ///< The first raises the skill to stage 2.
  std::vector<DataItemDef> lvlUpNeedItem;    ///< The first raises it to level 2.
  int effect_res = 0;
  int effect_resPos = 0;
  std::string icon;
  std::vector<SoulStarSkillDataDef> stageLvlDefs;
};

/// The descending order of the slot lists.
bool soulStarcompare(int a, int b);

/// The rows of SoulStarSkillDataCfg, worked out for every stage and level.
class SoulStarSkillDataMgr {
 public:
  static void load(const std::string& path);

  static const SoulStarSkillData* getSoulStarSkillData(int skillID);
  static const SoulStarSkillDataDef* getSoulStarSkillDataDef(int skillID, int stage, int lvl);
  static std::vector<const SoulStarSkillData*> getAllSoulStarSkillData();

  /// What reaching that stage or level takes; item 0 when there is no such step.
  static DataItemDef getStageUpNeedItem(int skillID, int stage);
  static DataItemDef getLvlUpNeedItem(int skillID, int lvl);

  static int getOpenEquipSkillCountByLvl(int roleLvl);

 private:
  static inline std::vector<SoulStarSkillData> m_Data;
};
