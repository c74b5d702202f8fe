/*
 * Loads the four tables of pet equipment into static stores and sums the iron that intensifying
 * costs. Each load clears what it fills, so it can be repeated. Two of them also keep a plain list
 * of keys beside the store, which is sorted once all rows are in.
 */
#include "config/pet/PetEquipCfg.h"

#include <algorithm>

#include "common/Saturating.h"
#include "config/Table.h"
#include "config/world/Columns.h"

void PetEquipQuaCfg::load(const std::string& path) {
  petEquipQuaDefs.clear();
  petEquipQuas.clear();
  for (const Section& row : Table(path)) {
    const PetEquipQuaDef def{
        .qua = row.integer("qua"),
        .intensifyMaxLvl = row.integer("intensifyMaxLvl"),
        .isAddProp = row.integer("isAddProp"),
        .prop = readBattleProp(row),
        .desc = row.text("desc"),
    };
    petEquipQuaDefs.keepLast(def.qua, def);
    // Only an exact 1 counts; a quality with another value is stored but not listed.
    if (def.isAddProp == 1) petEquipQuas.push_back(def.qua);
  }
  // Rows arrive in the order of the file, so the list is sorted afterwards.
  std::sort(petEquipQuas.begin(), petEquipQuas.end());
}

void PetEquipIntensifyCfg::load(const std::string& path) {
  petEquipIntensifyDefs.clear();
  for (const Section& row : Table(path)) {
    const PetEquipIntensifyDef def{
        .lvl = row.integer("lvl"),
        .consumeRefinedIron = row.integer("consumeRefinedIron"),
        .effPercent = row.integer("effPercent"),
        .decomposeRefinedIron = row.integer("decomposeRefinedIron"),
    };
    petEquipIntensifyDefs.keepLast(def.lvl, def);
  }
}

// The row of a level holds the price of reaching it. From level 3, two times add up the rows of 4
// and 5, not that of 3. Levels without a row cost nothing, so a goal beyond the table costs as
// much as its last level, and 0 times cost 0. Both sums saturate, so a huge `times` cannot wrap
// the goal round to a negative number.
int PetEquipIntensifyCfg::getConsumeRefinedIronBySomeTimes(int lvl, int times) {
  const int goal = saturatedSum(lvl, times);
  int cost = 0;
  for (const auto& [level, def] : petEquipIntensifyDefs) {
    if (level > lvl && level <= goal) cost = saturatedSum(cost, def.consumeRefinedIron);
  }
  return cost;
}

void PetEquipPartCfg::load(const std::string& path) {
  petEquipPartDefs.clear();
  for (const Section& row : Table(path)) {
    const PetEquipPartDef def{.partIndex = row.integer("partIndex"), .needPetStar = row.integer("needPetStar")};
    petEquipPartDefs.keepLast(def.partIndex, def);
  }
}

void PetEquipIntensifyResonanceCfg::load(const std::string& path) {
  petEquipIntensifyResonanceDefs.clear();
  deepVec.clear();
  for (const Section& row : Table(path)) {
    const PetEquipIntensifyResonanceDef def{
        .lvl = row.integer("lvl"),
        .prop = readBattleProp(row),
        .desc = row.text("desc"),
    };
    petEquipIntensifyResonanceDefs.keepLast(def.lvl, def);
    deepVec.push_back(def.lvl);
  }
  std::sort(deepVec.begin(), deepVec.end());
}

// No load reads what another fills, so their order is free. The four paths share one type, so the
// compiler will not notice two that are swapped.
void PetEquipMgr::loadAll(const std::string& resonancePath, const std::string& intensifyPath,
                          const std::string& partPath, const std::string& qualityPath) {
  PetEquipIntensifyResonanceCfg::load(resonancePath);
  PetEquipIntensifyCfg::load(intensifyPath);
  PetEquipPartCfg::load(partPath);
  PetEquipQuaCfg::load(qualityPath);
}
