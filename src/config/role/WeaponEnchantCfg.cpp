/*
 * Turns each section except "common" into one enchantment type, whose lists hold an item for each
 * level, and puts "common" into static fields. The static getters find their row through rowOf,
 * which answers an unknown type with a row of empty lists. They can therefore pass the level on to
 * the row's own getters without a null check.
 */
#include "config/role/WeaponEnchantCfg.h"

#include <climits>

#include "common/Saturating.h"
#include "config/RowStore.h"
#include "config/Table.h"
#include "config/role/RoleTpltCfg.h"
#include "config/world/SkillCfg.h"

namespace {

std::vector<EnchantPropertyAddDef> readPropertyAdds(const Section& row, int levels) {
  const FieldList hp = row.list("hp");
  const FieldList atk = row.list("atk");
  const FieldList def = row.list("def");
  const FieldList dodge = row.list("dodge");
  std::vector<EnchantPropertyAddDef> adds;
  for (int i = 0; i < levels; ++i) {
    EnchantPropertyAddDef& add = adds.emplace_back();
    add.setHp(hp[i].atoi());
    add.setAtk(atk[i].atoi());
    add.setDef(def[i].atoi());
    add.setDodge(dodge[i].atof());
  }
  return adds;
}

WeaponEnchantCfgDef readEnchant(const Section& row) {
  WeaponEnchantCfgDef def;
  def.typeId = row.integer("typeId");
  def.lvl = row.count("lvl");
  def.icon = row.text("icon");
  def.cost = row.list("cost").atois();
  // Each job has its own key, made of the job's string and "_resID".
  for (const ObjJob job : kAllJobs) def.resIds[job] = row.list(RoleTpltCfg::objJobToString(job) + "_resID").atois();
  // The list holds what getFactorSkillID returns, not the ids as written in the file.
  for (const Field id : row.list("skill_id")) def.skill_id.push_back(SkillCfg::getFactorSkillID(id.atoi()));
  def.probability = row.list("probability").atofs();
  // Needs def.lvl, so that must be read first. This list gets exactly lvl entries, while the other
  // lists are as long as the file makes them.
  def.propertyAdds = readPropertyAdds(row, def.lvl);
  def.desc = row.text("desc");
  return def;
}

/// The type's row, or one without levels.
const WeaponEnchantCfgDef& rowOf(int typeId) {
  // Static because the function returns a reference, which would dangle with a plain local.
  static const WeaponEnchantCfgDef kNoLevels;
  const WeaponEnchantCfgDef* row = WeaponEnchantCfg::getWeaponEnchantCfgDef(typeId);
  return row ? *row : kNoLevels;
}

}  // namespace

// Level 3 reads cost[2]. The fallback is INT_MAX because 0 would make a missing level look free.
int WeaponEnchantCfgDef::getCost(int level) const { return itemAt(cost, level - 1LL, INT_MAX); }
int WeaponEnchantCfgDef::getSkillid(int level) const { return itemAt(skill_id, level - 1LL); }
float WeaponEnchantCfgDef::getProbability(int level) const { return itemAt(probability, level - 1LL); }

int WeaponEnchantCfgDef::getResourcesId(int level, ObjJob job) const {
  // A job without a list and a level outside the list both end in 0.
  return itemAt(valueAt(resIds, job), level - 1LL);
}

const EnchantPropertyAddDef* WeaponEnchantCfgDef::getEnchantPropertyAddDef(int level) const {
  return findItem(propertyAdds, level - 1LL);
}

void WeaponEnchantCfg::load(const std::string& path) {
  cfg.clear();
  const Table table(path);
  const Section common = table["common"];
  mTypeNum = common.count("typenum");
  mEffectValue = common.integer("effectValue");
  mLowestPro = common.real("lowestPro");
  mEnchantTimes = common.integer("enchantTimes");
  for (const Section& row : table) {
    // "common" lies in the same table as the types and would otherwise be stored as one of them.
    if (row.name() == "common") continue;
    const WeaponEnchantCfgDef def = readEnchant(row);
    cfg.keepLast(def.typeId, def);
  }
}

const WeaponEnchantCfgDef* WeaponEnchantCfg::getWeaponEnchantCfgDef(int typeId) { return cfg.find(typeId); }

int WeaponEnchantCfg::getCost(int typeId, int level) { return rowOf(typeId).getCost(level); }
int WeaponEnchantCfg::getSkillid(int typeId, int level) { return rowOf(typeId).getSkillid(level); }
float WeaponEnchantCfg::getProbability(int typeId, int level) { return rowOf(typeId).getProbability(level); }

int WeaponEnchantCfg::getResourcesId(int typeId, int level, ObjJob job) {
  return rowOf(typeId).getResourcesId(level, job);
}

const EnchantPropertyAddDef* WeaponEnchantCfg::getEnchantPropertyAddDef(int typeId, int level) {
  return rowOf(typeId).getEnchantPropertyAddDef(level);
}

// Adds to what the caller passes in, so the four variables need a starting value. With hp bonuses
// of 10, 20 and 30, level 2 raises hp by 30.
void WeaponEnchantCfg::getAllEnchantPropertyAddDef(int typeId, int level, int& hp, int& atk, int& def, float& dodge) {
  const std::vector<EnchantPropertyAddDef>& adds = rowOf(typeId).propertyAdds;
  // A level above the list takes the whole list; a level below 1 or an unknown type changes
  // nothing.
  for (int i = 0; i < level && i < std::ssize(adds); ++i) {
    hp = saturatedSum(hp, adds[i].getHp());
    atk = saturatedSum(atk, adds[i].getAtk());
    def = saturatedSum(def, adds[i].getDef());
    dodge += adds[i].getDodge();
  }
}
