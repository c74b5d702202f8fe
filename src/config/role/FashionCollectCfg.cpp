/*
 * Loads the fashion collections, with their awards, materials and bonuses, and a second table of
 * recycling levels. While collections are read, an index from each material to its uses is built
 * alongside, so that queries by material need not search all collections. The list of first stages
 * holds pointers into the collection store, so the two are cleared and filled together. Material
 * bonuses are summed once, at load, from the item table.
 */
#include "config/role/FashionCollectCfg.h"

#include "common/Log.h"
#include "common/Saturating.h"
#include "config/Table.h"
#include "config/role/ItemCfg.h"
#include "config/role/ObjJob.h"
#include "config/world/BattleFormulas.h"

namespace {

/// Reads "5001;5002*3". `label` names the list in the log.
std::vector<ItemCell> readAwards(Field list, const char* label, int collectId) {
  std::vector<ItemCell> cells;
  for (const Field item : list.split(";")) {
    const FieldList parts = item.split("*");
    if (parts.empty()) {
      Log::error("fashioncollect {} formate error: {}", label, collectId);
      continue;
    }
    // "5002*3" gives a count of 3, and "5001" alone gives 1.
    cells.emplace_back(parts[0].strict(), parts.size() == 2 ? parts[1].strict() : 1);
    // A bad id is only logged; the cell stays in the list.
    if (cells.back().itemId <= 0) Log::error("fashioncollect {} error: {}", label, collectId);
  }
  return cells;
}

// Unlike an award, a material is expected to state its count, as in "7*2".
std::vector<ItemCell> readMaterials(Field list, const char* label, int collectId) {
  std::vector<ItemCell> cells;
  for (const Field item : list.split(";")) {
    const FieldList parts = item.split("*");
    cells.emplace_back(parts[0].strict(), parts[1].strict());
    if (cells.back().itemId <= 0) Log::error("fashioncollect {} error: {}", label, collectId);
  }
  return cells;
}

BattleProp sumMaterialProps(const FashionCollectCfgDef& def) {
  BattleProp sum;
  for (const ItemCell& material : def.materials_id) {
    const ItemCfgDef* item = ItemCfg::getCfg(material.itemId);
    if (!item) {
      Log::error("fashioncollect: {}material: {} cfg not find error: ", def.id, material.itemId);
      // An unknown item is left out of the sum, and the other materials still count.
      continue;
    }
    const float count = static_cast<float>(material.count);
    BattleProp share;
    // A material with 5 "atk" and a count of 3 adds 15. The product saturates so that a large
    // count cannot overflow.
    share.setAtk(saturatedProduct(item->ReadInt("atk"), material.count));
    share.setDef(saturatedProduct(item->ReadInt("def"), material.count));
    share.setMaxHp(saturatedProduct(item->ReadInt("hp"), material.count));
    share.setHit(item->ReadFloat("hit") * count);
    share.setDodge(item->ReadFloat("dodge") * count);
    share.setCri(item->ReadFloat("cri") * count);
    sum += share;
  }
  return sum;
}

BattleProp readCollectProp(const Section& row) {
  BattleProp prop;
  prop.setAtk(row.integer("atk"));
  prop.setDef(row.integer("def"));
  prop.setHp(row.integer("hp"));
  prop.setMaxHp(row.integer("hp"));
  prop.setHit(row.real("hit"));
  prop.setDodge(row.real("dodge"));
  prop.setCri(row.real("cri"));
  return prop;
}

FashionCollectCfgDef readCollection(const Section& row) {
  FashionCollectCfgDef def;
  // A row without a type falls under the base type, and one without a stage counts as stage 1,
  // which also puts it in the list of first stages.
  def.type = row.integer("type", kFashionCollectBase);
  def.id = row.integer("id");
  def.stage = row.integer("stage", 1);
  if (row["award_fashion"].empty()) Log::error("fashioncollect award_fashion not exist: {}", def.id);
  def.award_fashion = readAwards(row["award_fashion"], "award_fashion", def.id);
  def.award_giftPackage = readAwards(row["award_giftPackage"], "award_gift", def.id);
  def.materials_id = readMaterials(row["materials_id"], "material", def.id);
  // Has to come after `materials_id` is filled, since the sum walks that list.
  def.materialProp = sumMaterialProps(def);
  // Too many materials are only reported; all of them are kept, so slots can go beyond
  // `kSlotCount`.
  if (std::ssize(def.materials_id) > FashionCollectCfg::kSlotCount) {
    Log::error("fashioncollection kinds of material are more than count of grid");
  }
  def.shareMat_id = readMaterials(row["shareMat_id"], "sharematerial", def.id);
  def.collectProp = readCollectProp(row);
  return def;
}

bool fitsRoleType(int itemId, int roleType) {
  constexpr int kAnyJob = static_cast<int>(ObjJob::Any);
  constexpr int kAnySex = static_cast<int>(ObjSex::Any);
  const ItemCfgDef* item = ItemCfg::getCfg(itemId);
  // An item missing from the item table fits no role type.
  if (!item) return false;
  const int job = item->ReadInt("job", kAnyJob);
  const int sex = item->ReadInt("sex", kAnySex);
  // Job and sex must both match, and an item that omits either one is open to all in that respect.
  return (job == kAnyJob || job == RoleType2Job(roleType)) && (sex == kAnySex || sex == RoleType2Sex(roleType));
}

}  // namespace

void FashionCollectCfg::load(const std::string& path) {
  mFirstStageIds.clear();
  mMaterialInfo.clear();
  cfg.clear();
  for (const Section& row : Table(path)) {
    const FashionCollectCfgDef def = readCollection(row);
    // A repeated id is dropped before the steps below, or its materials would be indexed a second
    // time.
    if (!cfg.keepFirst(def.id, def)) continue;
    // The pointer is taken from the store because the local `def` ends with this pass of the loop.
    if (def.stage == 1) mFirstStageIds.push_back(cfg.find(def.id));
    for (int slot = 0; slot < std::ssize(def.materials_id); ++slot) {
      // If collection 101 needs "7*2;8*1", material 7 gets the use {101, 2, 0} and material 8 gets
      // {101, 1, 1}.
      addMaterialInfo(def.materials_id[slot].itemId, {def.id, def.materials_id[slot].count, slot});
    }
  }
}

void FashionCollectCfg::addMaterialInfo(int materialId, const TargetOfFashionCollectMaterial& target) {
  mMaterialInfo[materialId].push_back(target);
}

const FashionCollectCfgDef* FashionCollectCfg::getCfg(int id) { return cfg.find(id); }

std::vector<int> FashionCollectCfg::getFashionCollectItemByType(int type) {
  std::vector<int> ids;
  for (const auto& [id, def] : cfg) {
    if (def.type == type) ids.push_back(id);
  }
  return ids;
}

std::vector<const TargetOfFashionCollectMaterial*> FashionCollectCfg::getMaterialTargets(int materialId) {
  // `find` is used because the index operator would add an empty entry for each unknown material
  // asked about.
  const auto uses = mMaterialInfo.find(materialId);
  if (uses == mMaterialInfo.end()) return {};
  // These pointers lead into the index itself, so they must not outlive the next `load`.
  return pointersTo(uses->second);
}

const TargetOfFashionCollectMaterial* FashionCollectCfg::getMaterialInfowithTarget(int materialId, int collectId) {
  const auto uses = mMaterialInfo.find(materialId);
  if (uses == mMaterialInfo.end()) return nullptr;
  return findRow(uses->second, &TargetOfFashionCollectMaterial::collectId, collectId);
}

std::vector<ItemGroup> FashionCollectCfg::getFashionCollectProduct(int id, int roleType) {
  const FashionCollectCfgDef* def = getCfg(id);
  if (!def) return {};
  std::vector<ItemGroup> products;
  for (const ItemCell& fashion : def->award_fashion) {
    if (fitsRoleType(fashion.itemId, roleType)) products.emplace_back(fashion.itemId, fashion.count);
  }
  // Gift packages are added whatever the role type; only fashions are filtered.
  for (const ItemCell& gift : def->award_giftPackage) products.emplace_back(gift.itemId, gift.count);
  return products;
}

void FashionMaterialRecycleCfg::load(const std::string& path) {
  mCfg.clear();
  for (const Section& row : Table(path)) {
    const FashionMaterialRecycleCfgDef def{
        .Lvl = row.integer("Lvl"),
        .exp = row.integer("exp"),
        .improve_Attri = row.real("improve_Attri"),
    };
    // If a level appears twice, the first row counts.
    mCfg.keepFirst(def.Lvl, def);
  }
}

const FashionMaterialRecycleCfgDef* FashionMaterialRecycleCfg::getCfg(int lvl) { return mCfg.find(lvl); }
