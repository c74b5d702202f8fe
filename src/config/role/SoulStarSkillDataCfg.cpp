/*
 * Loads the soul-star skill rows and the settings of the "common" section from one file. The rows
 * are read first and then sorted by skill id, and lookups go through the inherited row store. The
 * value lists stay as text here, because the item that applies depends on a stage and level, which
 * SoulStarSkillDataMgr works out later.
 */
#include "config/role/SoulStarSkillDataCfg.h"

#include "config/Table.h"

namespace {

SoulStarSkillDataCfgDef readSkill(const Section& row) {
  // Designated initialisers must follow the order in which the struct declares its fields, so a
  // new column goes at the same place in both.
  return {
      .skillID = row.integer("skillID"),
      .maxStage = row.count("maxStage"),
      .maxLvl = row.count("maxLvl"),
      .skillName = row.text("skillName"),
      .skillDesc = row.text("skillDesc"),
      .skillDescFormat = row.text("skillDescFormat"),
      .effect_res = row.integer("effect_res"),
      .effect_resPos = row.integer("effect_resPos"),
      .icon = row.text("icon"),
      .skillTriggerType = row.text("skillTriggerType"),
      .skillTriggerTypeVal = row.text("skillTriggerTypeVal"),
      .skillTriggerProbabilityType = row.text("skillTriggerProbabilityType"),
      .skillTriggerProbabilityTypeVal = row.text("skillTriggerProbabilityTypeVal"),
      .skillCDType = row.text("skillCDType"),
      .skillCDTypeVal = row.text("skillCDTypeVal"),
      .skillTargetType = row.text("skillTargetType"),
      .skillAffectType = row.text("skillAffectType"),
      .skillAffectValType = row.text("skillAffectValType"),
      .skillAffectValTypeVal = row.text("skillAffectValTypeVal"),
      .skillAffectDurationType = row.text("skillAffectDurationType"),
      .skillAffectDurationTypeVal = row.text("skillAffectDurationTypeVal"),
      .activationUpNeedItem = readDataItems(row["activationUpNeedItem"]),
      .stageUpNeedItem = readDataItems(row["stageUpNeedItem"]),
      .lvlUpNeedItem = readDataItems(row["lvlUpNeedItem"]),
  };
}

// The strict comparison is what a sort needs: two rows with the same id count as equal, neither
// before the other.
bool SoulStarSkillDataCfgDef_sort_asc(const SoulStarSkillDataCfgDef& a, const SoulStarSkillDataCfgDef& b) {
  return a.skillID < b.skillID;
}

}  // namespace

void SoulStarSkillDataCfg::load(const std::string& path) {
  const Table table(path);
  readRows(table, readSkill);
  sortRows(SoulStarSkillDataCfgDef_sort_asc);

  // These settings are static members beside the rows, so each load overwrites them. A getter
  // elsewhere sorts and pairs the two slot lists, so they are kept here in file order.
  const Section common = table["common"];
  _common_systemOpenLvl = common.integer("systemOpenLvl");
  _common_maxEquipSkillCount = common.count("maxEquipSkillCount");
  _common_equipSkillOpenLvl = common.list("equipSkillOpenLvl", ";", EmptyItems::Skip).atois();
  _common_equipSkillOpenCount = common.list("equipSkillOpenCount", ";", EmptyItems::Skip).atois();
  _common_ignoreCopyTypes = common.list("ignoreCopyTypes", ";", EmptyItems::Skip).atois();
}

const SoulStarSkillDataCfgDef* SoulStarSkillDataCfg::getSoulStarSkillDataCfgDefBy_skillID(int skillID) {
  return findBy(&SoulStarSkillDataCfgDef::skillID, skillID);
}
