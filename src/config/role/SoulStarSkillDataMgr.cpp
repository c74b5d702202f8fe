/*
 * Expands each skill row into one ready entry for every stage and level, so that lookups need no
 * parsing. Loading first fills SoulStarSkillDataCfg, then builds a skill from each of its rows.
 * For each entry the numbers are picked from the row's text lists, and the description is then
 * filled in from those numbers. The getters search the finished skills, except for the slot count,
 * which comes straight from the common settings.
 */
#include "config/role/SoulStarSkillDataMgr.h"

#include <algorithm>

#include "common/Rewards.h"
#include "common/String.h"
#include "config/RowStore.h"
#include "config/Table.h"
#include "config/role/SoulStarSkillDataCfg.h"

namespace {

constexpr std::string_view kPlaceholder = "%f";
// As a long long it also widens the subtractions below, so a very low stage or level cannot
// overflow an int.
constexpr long long kFirstRaise = 2;  // a skill starts at stage 1 and level 1

/// The item of `values` that `kind` selects for the entry; nothing for an unknown kind.
std::optional<Field> selectValue(std::string_view kind, Field values, const SoulStarSkillDataDef& entry) {
  if (kind == "constant") return values.split(",")[0];
  // Stages and levels count from 1 and list items from 0: at stage 3, "5,8,12" gives 12.
  if (kind == "stage") return values.split(",")[entry.stage - 1];
  if (kind == "lvl") return values.split(",")[entry.lvl - 1];
  return std::nullopt;
}

// An unknown kind gives 0. The entry must already have its stage and level, as they choose the
// item.
float selectReal(const std::string& kind, const std::string& values, const SoulStarSkillDataDef& entry) {
  const std::optional<Field> value = selectValue(kind, Field(values), entry);
  return value ? String(value->text()).toFloat() : 0;
}

void readTriggerParams(const SoulStarSkillDataCfgDef& row, SoulStarSkillDataDef& entry) {
  std::vector<std::string> params;
  SplitStr(row.skillTriggerType.c_str(), ';', params);
  // Semicolons separate the parameters and commas the values of one parameter. With
  // "a,constant;b,stage" and "5;1,2,3", stage 2 gives a = 5 and b = 2.
  const FieldList values = Field(row.skillTriggerTypeVal).split(";");
  for (std::size_t i = 0; i < params.size(); ++i) {
    std::vector<std::string> nameAndKind;
    SplitStr(params[i].c_str(), ',', nameAndKind);
    if (nameAndKind.size() == 1) {
      // A name without a kind is recorded as 0, and it still takes up its position in the value
      // list, since both lists are read with the same index. A name with an unknown kind gets no
      // record at all.
      entry.triggerParams[nameAndKind[0]] = 0;
    } else if (const auto value = selectValue(nameAndKind[1], values[i], entry)) {
      entry.triggerParams[nameAndKind[0]] = String(value->text()).toInt();
    }
  }
}

/// What one item of "skillDescFormat" puts into the description; nothing for an unknown item.
std::optional<std::string> placeholderText(const FieldList& item, const SoulStarSkillDataDef& entry) {
  if (item[0] == "skillTriggerType") {
    const auto param = entry.triggerParams.find(item[1].text());
    // A missing parameter gives empty text, which still uses up a placeholder. The nullopt at the
    // end uses up none, so the next item takes that place.
    return param == entry.triggerParams.end() ? "" : std::to_string(param->second);
  }
  if (item[0] == "skillTriggerProbabilityType") return String().valueOf(entry.triggerProbability).str();
  if (item[0] == "skillAffectDurationType") return String().valueOf(entry.affectDuration).str();
  if (item[0] == "skillCDType") return String().valueOf(entry.cd).str();
  if (item[0] == "skillAffectValType") return String().valueOf(entry.affectValue).str();
  return std::nullopt;
}

std::string describe(const SoulStarSkillDataCfgDef& row, const SoulStarSkillDataDef& entry) {
  std::string description = row.skillDesc;
  for (const Field item : Field(row.skillDescFormat).split(";")) {
    const auto text = placeholderText(item.split(","), entry);
    // The search restarts at the beginning each time, and replaced placeholders are gone, so items
    // fill the "%f" marks from left to right. Surplus items change nothing, and surplus marks stay
    // in the text.
    const std::size_t place = description.find(kPlaceholder);
    if (text && place != std::string::npos) description.replace(place, kPlaceholder.size(), *text);
  }
  return description;
}

// The order matters: stage and level come first because they select the values, and the
// description comes last because it prints them.
SoulStarSkillDataDef makeEntry(const SoulStarSkillDataCfgDef& row, int stage, int lvl) {
  SoulStarSkillDataDef entry;
  entry.stage = stage;
  entry.lvl = lvl;
  readTriggerParams(row, entry);
  entry.triggerProbability = selectReal(row.skillTriggerProbabilityType, row.skillTriggerProbabilityTypeVal, entry);
  entry.cd = selectReal(row.skillCDType, row.skillCDTypeVal, entry);
  entry.affectValue = selectReal(row.skillAffectValType, row.skillAffectValTypeVal, entry);
  entry.affectDuration = selectReal(row.skillAffectDurationType, row.skillAffectDurationTypeVal, entry);
  entry.skillTargetType = row.skillTargetType;
  entry.skillAffectType = row.skillAffectType;
  entry.skillDesc = describe(row, entry);
  return entry;
}

SoulStarSkillData makeSkill(const SoulStarSkillDataCfgDef& row) {
  std::vector<SoulStarSkillDataDef> entries;
  // A skill with 2 stages and 3 levels gets 6 entries, running through the levels of stage 1
  // before those of stage 2. A maximum of 0 in either gives none.
  for (int stage = 1; stage <= row.maxStage; ++stage) {
    for (int lvl = 1; lvl <= row.maxLvl; ++lvl) entries.push_back(makeEntry(row, stage, lvl));
  }
  return {
      .skillID = row.skillID,
      .skillName = row.skillName,
      .maxStage = row.maxStage,
      .maxLvl = row.maxLvl,
      .activationUpNeedItem = row.activationUpNeedItem,
      .stageUpNeedItem = row.stageUpNeedItem,
      .lvlUpNeedItem = row.lvlUpNeedItem,
      .effect_res = row.effect_res,
      .effect_resPos = row.effect_resPos,
      .icon = row.icon,
      .stageLvlDefs = std::move(entries),
  };
}

}  // namespace

bool soulStarcompare(int a, int b) { return a > b; }

void SoulStarSkillDataMgr::load(const std::string& path) {
  // Clearing destroys the old skills, so pointers obtained from the getters must not be kept
  // across a load.
  m_Data.clear();
  SoulStarSkillDataCfg::load(path);
  for (const SoulStarSkillDataCfgDef& row : SoulStarSkillDataCfg::mData) m_Data.push_back(makeSkill(row));
}

const SoulStarSkillData* SoulStarSkillDataMgr::getSoulStarSkillData(int skillID) {
  return findRow(m_Data, &SoulStarSkillData::skillID, skillID);
}

const SoulStarSkillDataDef* SoulStarSkillDataMgr::getSoulStarSkillDataDef(int skillID, int stage, int lvl) {
  const SoulStarSkillData* skill = getSoulStarSkillData(skillID);
  if (!skill) return nullptr;
  for (const SoulStarSkillDataDef& entry : skill->stageLvlDefs) {
    if (entry.stage == stage && entry.lvl == lvl) return &entry;
  }
  return nullptr;
}

std::vector<const SoulStarSkillData*> SoulStarSkillDataMgr::getAllSoulStarSkillData() { return pointersTo(m_Data); }

DataItemDef SoulStarSkillDataMgr::getStageUpNeedItem(int skillID, int stage) {
  const SoulStarSkillData* skill = getSoulStarSkillData(skillID);
  // Stage 2 takes the item at index 0 and stage 3 the one at index 1. Stage 1 gives -1, which is
  // no step.
  return skill ? itemAt(skill->stageUpNeedItem, stage - kFirstRaise) : DataItemDef();
}

DataItemDef SoulStarSkillDataMgr::getLvlUpNeedItem(int skillID, int lvl) {
  const SoulStarSkillData* skill = getSoulStarSkillData(skillID);
  return skill ? itemAt(skill->lvlUpNeedItem, lvl - kFirstRaise) : DataItemDef();
}

// Sorts copies of both lists downwards and takes the count at the rank of the highest level
// reached. With levels 10, 30, 50 and counts 1, 2, 3, role level 35 stops at 30, rank 1, and gets
// 2; level 9 gets 0. Pairing by rank relies on counts that grow with the levels.
int SoulStarSkillDataMgr::getOpenEquipSkillCountByLvl(int roleLvl) {
  std::vector<int> levels = SoulStarSkillDataCfg::_common_equipSkillOpenLvl;
  std::vector<int> counts = SoulStarSkillDataCfg::_common_equipSkillOpenCount;
  std::sort(levels.begin(), levels.end(), soulStarcompare);
  std::sort(counts.begin(), counts.end(), soulStarcompare);
  for (std::size_t rank = 0; rank < levels.size(); ++rank) {
    if (levels[rank] <= roleLvl) return itemAt(counts, rank);
  }
  return 0;
}
