/*
 * Loads the fusion costs and effects of equipment and answers queries by item level, quality, part
 * and fusion level. Each query first finds the group's definition and then reads the entry for the
 * fusion level from one of its lists. The two steps have separate fallbacks, so an unknown group
 * and an unknown level can give different answers.
 */
#include "config/role/EquipFusionCfg.h"

#include <climits>

#include "common/Log.h"
#include "config/RowStore.h"
#include "config/Table.h"

namespace {

std::vector<int> readPrices(const Section& row, const char* key, float rate) {
  std::vector<int> prices = row.list(key).stricts();
  for (int& price : prices) price = scaledPrice(price, rate);
  return prices;
}

/// The level's place in the lists; none for a level that the group lacks.
int indexOf(const EquipFusionDef& def, int fusionLvl) {
  // With a `maxLvl` of 5, level 1 gives place 0 and level 5 gives place 4, while 0 and 6 give -1,
  // for which the getters return their fallback.
  return fusionLvl >= 1 && fusionLvl <= def.maxLvl ? fusionLvl - 1 : -1;
}

}  // namespace

float EquipFusionDef::getEffect(int fusionLvl) const { return itemAt(effects, indexOf(*this, fusionLvl), 1); }
int EquipFusionDef::getGold(int fusionLvl) const { return itemAt(gold, indexOf(*this, fusionLvl)); }
int EquipFusionDef::getRMB(int fusionLvl) const { return itemAt(rmb, indexOf(*this, fusionLvl)); }
int EquipFusionDef::getReturnGold(int fusionLvl) const { return itemAt(returnGold, indexOf(*this, fusionLvl)); }

int EquipFusionDef::getNeedEquipsCount(int fusionLvl) const {
  return itemAt(needEquipsCount, indexOf(*this, fusionLvl), INT_MAX);
}

void EquipFusionCfg::load(const std::string& path) {
  costCfg.clear();
  const Table table(path);
  for (const auto& [row, rate] : readEquipGroups(table)) {
    const int maxLvl = row.integer("max_fuse_lvl");
    // A group whose price or count lists are shorter than its top level is logged and skipped
    // whole, so its equipment counts as unknown unless another group covers it.
    if (!hasLevels(row, {"fuse_cost_rmb", "fuse_cost_gold", "fuse_sell_gold", "need_equip_num"}, maxLvl)) {
      Log::info("{}", kGroupSizeError);
      continue;
    }
    // One definition is shared by every key of the group: 2 levels, 3 qualities and 2 parts make
    // 12 keys that point to the same object.
    const auto def = std::make_shared<EquipFusionDef>(EquipFusionDef{
        .maxLvl = maxLvl,
        .effects = row.list("effects").atofs(),
        .needEquipsCount = row.list("need_equip_num").stricts(),
        .gold = readPrices(row, "fuse_cost_gold", rate),
        .rmb = readPrices(row, "fuse_cost_rmb", rate),
        .returnGold = readPrices(row, "fuse_sell_gold", rate),
    });
    for (const int lvl : row.list("lvl").stricts()) {
      for (const int qua : row.list("qua").stricts()) {
        // Assignment lets a later group replace an earlier one that has the same key.
        for (const int part : row.list("part").stricts(-1)) costCfg[{lvl, part, qua}] = def;
      }
    }
  }
}

const EquipFusionDef* EquipFusionCfg::find(int itemLvl, int qua, int part) {
  // The map owns the definition, so the plain pointer must not be kept across another `load`.
  return valueAt(costCfg, FusionKey{itemLvl, part, qua}).get();
}

float EquipFusionCfg::getFusionEffect(int fusionLvl, int itemLvl, int qua, int part) {
  const EquipFusionDef* def = find(itemLvl, qua, part);
  // An unknown group gives 0 here, whereas a known group with a level out of range gives the
  // neutral factor 1.
  return def ? def->getEffect(fusionLvl) : 0;
}

int EquipFusionCfg::getNeedEquipCount(int fusionLvl, int itemLvl, int qua, int part) {
  const EquipFusionDef* def = find(itemLvl, qua, part);
  return def ? def->getNeedEquipsCount(fusionLvl) : INT_MAX;
}

int EquipFusionCfg::getCostGold(int fusionLvl, int itemLvl, int qua, int part) {
  const EquipFusionDef* def = find(itemLvl, qua, part);
  // INT_MAX stands only for an unknown group; a level outside a known group costs 0.
  return def ? def->getGold(fusionLvl) : INT_MAX;
}

int EquipFusionCfg::getCostRMB(int fusionLvl, int itemLvl, int qua, int part) {
  const EquipFusionDef* def = find(itemLvl, qua, part);
  return def ? def->getRMB(fusionLvl) : INT_MAX;
}

int EquipFusionCfg::getReturnGold(int fusionLvl, int itemLvl, int qua, int part) {
  const EquipFusionDef* def = find(itemLvl, qua, part);
  return def ? def->getReturnGold(fusionLvl) : 0;
}

int EquipFusionCfg::getMaxLvl(int itemLvl, int qua, int part) {
  const EquipFusionDef* def = find(itemLvl, qua, part);
  return def ? def->maxLvl : 0;
}
