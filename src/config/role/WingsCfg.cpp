/*
 * Holds the tables of the wings, of their star steps and of their cheer steps, and loads them
 * together with the two baptism tables. Wing rows pass through readWing, whose helpers split the
 * dyes and the bonuses; the bonus lists are indexed by star level. Star and cheer steps are plain
 * maps from level to number. Lookups of an unknown wing or level don't fail but give null, 0 or a
 * huge number.
 */
#include "config/role/WingsCfg.h"

#include <climits>

#include "common/Log.h"
#include "config/RowStore.h"
#include "config/Table.h"
#include "config/role/WingBaptizeCfg.h"

namespace {

// The material count for a cheer level without a row. It lies below INT_MAX, which leaves some
// room for adding to it.
constexpr int kUnaffordableCheer = 0x7EEEEEEE;

/// Reads "501*3", or "501" for one.
ItemCell readCell(Field item) {
  const FieldList parts = item.split("*");
  return {parts[0].strict(), parts.size() > 1 ? parts[1].strict() : 1};
}

void readDyes(const Section& row, WingsInforDef& wing) {
  const FieldList materials = row.list("dyeingID");
  const FieldList models = row.list("dyeingRes");
  for (std::size_t i = 0; i < materials.size(); ++i) {
    // Materials and models are matched by index. An empty material is passed over but keeps its
    // place, so the next one still meets its own model.
    if (materials[i].empty()) continue;
    const ItemCell material = readCell(materials[i]);
    // When a material is listed twice, try_emplace keeps the first dye.
    wing.dyeinInfors.try_emplace(material.itemId, DyeinInfor{material.itemId, material.count, models[i].strict()});
  }
}

/// A bonus list, which should have an item for each star level.
FieldList starList(const Section& row, const char* key, const char* countLabel, const WingsInforDef& wing) {
  FieldList list = row.list(key);
  // Levels start at 0, so a highest level of 10 needs 11 items. ssize is signed, so an empty list
  // gives -1 here instead of wrapping round. A wrong length is only logged, and the list is used
  // as it is.
  if (std::ssize(list) - 1 != wing.max_star_lvl) {
    Log::error("wingsmod.ini--wingId:{}{}{}maxStarLvl:{}", wing.wingid, countLabel, list.size(), wing.max_star_lvl);
  }
  return list;
}

WingsInforDef readWing(const Section& row) {
  WingsInforDef wing;
  wing.wingid = row.integer("wingid");
  wing.name = row.text("name");
  wing.wingsIcon = row.text("wingsIcon");
  wing.res_id = row.integer("res_id");
  // Must be read before the starList calls, which compare the lists with it; their log line also
  // needs wingid.
  wing.max_star_lvl = row.integer("max_star_lvl");
  wing.star_up_material = row.integer("star_up_material");
  wing.first_wing = row.integer("first_wing");
  wing.open_lvl = row.integer("open_lvl");
  wing.reduction = row.integer("reduction");
  for (const Field item : row.list("decompose", ";", EmptyItems::Skip)) wing.decompose.push_back(readCell(item));
  readDyes(row, wing);
  wing.atk = starList(row, "atk", "atkCount:", wing).stricts();
  wing.def = starList(row, "def", "defCount:", wing).stricts();
  wing.hp = starList(row, "hp", "hpsCount:", wing).stricts();
  wing.hit = starList(row, "hit", "hitCount:", wing).atofs();
  wing.dodge = starList(row, "dodge", "dodgeCount:", wing).atofs();
  wing.cri = starList(row, "cri", "criCount:", wing).atofs();
  return wing;
}

}  // namespace

// The result points into this wing's own map, so it lives no longer than the wing does.
const DyeinInfor* WingsInforDef::getDyeinResID(int dyeId) const {
  const auto dye = dyeinInfors.find(dyeId);
  return dye == dyeinInfors.end() ? nullptr : &dye->second;
}

// The ids come out in ascending order, as the map is sorted by them.
std::vector<int> WingsInforDef::getAllDyeinMaterialID() const {
  std::vector<int> ids;
  for (const auto& [id, dye] : dyeinInfors) ids.push_back(id);
  return ids;
}

int WingsInforDef::getAddAtkByLvl(int lvl) const { return itemAt(atk, lvl); }
int WingsInforDef::getAddDefByLvl(int lvl) const { return itemAt(def, lvl); }
int WingsInforDef::getAddHpByLvl(int lvl) const { return itemAt(hp, lvl); }
float WingsInforDef::getAddHitByLvl(int lvl) const { return itemAt(hit, lvl); }
float WingsInforDef::getAddDodgeByLvl(int lvl) const { return itemAt(dodge, lvl); }
float WingsInforDef::getAddCriByLvl(int lvl) const { return itemAt(cri, lvl); }

void WingsInforCfg::load(const std::string& path) {
  // Reset before the rows go, because it points at one of them. It stays null when no row sets
  // first_wing.
  mFirstWing = nullptr;
  wingsDatas.clear();
  for (const Section& row : Table(path)) {
    const WingsInforDef wing = readWing(row);
    wingsDatas.keepLast(wing.wingid, wing);
    // Takes the address of the stored row, since the local one ends with this round of the loop.
    // If several rows set first_wing, the last one wins.
    if (wing.first_wing != 0) mFirstWing = wingsDatas.find(wing.wingid);
  }
}

const WingsInforDef* WingsInforCfg::getWingsInfor(int wingId) { return wingsDatas.find(wingId); }

int WingsInforCfg::getResIDByWingsidAndDyeinid(int wingId, int dyeId) {
  const WingsInforDef* wing = getWingsInfor(wingId);
  if (!wing) return 0;
  const DyeinInfor* dye = wing->getDyeinResID(dyeId);
  // An unknown dye falls back to the wing's own model, so 0 from this line can only come from the
  // table.
  return dye ? dye->resId : wing->res_id;
}

std::vector<int> WingsInforCfg::getAllTheWingsId() { return wingsDatas.keys(); }

void WingsUpStarCfg::load(const std::string& path) {
  upStarMaterials.clear();
  upStarProbabilitys.clear();
  failureRestitutions.clear();
  for (const Section& row : Table(path)) {
    // The level is the section's name here, while the cheer table has a key for it. One row fills
    // all three maps, so they share the same levels.
    const int lvl = row.name().strict();
    upStarMaterials[lvl] = row.integer("needmaterial");
    upStarProbabilitys[lvl] = row.integer("probability");
    failureRestitutions[lvl] = row.integer("failure_restitution");
  }
}

// The fallback makes a step that has no row unaffordable; 0 would make it free.
int WingsUpStarCfg::getNeedMateriaCountlByLvl(int lvl) { return valueAt(upStarMaterials, lvl, INT_MAX); }
int WingsUpStarCfg::getProbabilityByLvl(int lvl) { return valueAt(upStarProbabilitys, lvl, INT_MAX); }
int WingsUpStarCfg::getFailureRestitutionCount(int lvl) { return valueAt(failureRestitutions, lvl); }

void WingsCheerCfg::load(const std::string& path) {
  cheerMaterialIds.clear();
  cheerMaterialCounts.clear();
  for (const Section& row : Table(path)) {
    // A repeated level overwrites the earlier one, so getMaxWingsCheerCount counts different
    // levels, not rows.
    const int lvl = row.integer("lvl");
    cheerMaterialIds[lvl] = row.integer("lvlup_material");
    cheerMaterialCounts[lvl] = row.integer("needmaterial");
  }
}

int WingsCheerCfg::getCheerMaterialIdByLvl(int lvl) { return valueAt(cheerMaterialIds, lvl); }
int WingsCheerCfg::getCheerMaterialCountByLvl(int lvl) { return valueAt(cheerMaterialCounts, lvl, kUnaffordableCheer); }

// None of the five loads reads what another has stored, so they could run in another order.
void WingsFunction::loadAll(const std::string& wingPath, const std::string& starPath, const std::string& cheerPath,
                            const std::string& baptizePath, const std::string& baptizeCommonPath) {
  WingsInforCfg::load(wingPath);
  WingsUpStarCfg::load(starPath);
  WingsCheerCfg::load(cheerPath);
  WingBaptizeCfg::load(baptizePath);
  WingBaptizeCommonCfg::load(baptizeCommonPath);
}
