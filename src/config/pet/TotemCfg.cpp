/*
 * Loads the totems, their level ladders and the group bonuses, and sums up what a player's totem
 * levels add to the battle properties. Levels are stored inside their totem, so readInfo stores
 * the totems before it reads the ladders. Groups are kept apart and are checked against the
 * player's levels only when calculate runs. The translated texts come from files of their own and
 * fall back to the name ids held in the totem tables.
 */
#include "config/pet/TotemCfg.h"

#include <algorithm>

#include "common/Log.h"
#include "config/Cfgable.h"
#include "config/Table.h"
#include "config/world/BattleProp.h"

namespace {

/// For each material of a ladder, the counts that its levels need.
std::map<int, std::vector<int>> readMaterials(const Section& ladder, int levels) {
  // The complaints only write to the log; reading goes on after each of them.
  const auto complain = [&](const char* problem, const std::string& key) {
    Log::info("filename:TotemLvl.ini {}:{} sections:{}", problem, key, ladder.name().view());
  };
  std::map<int, std::vector<int>> materials;
  for (int slot = 1; slot <= ladder.count("materialsNum"); ++slot) {
    const std::string idKey = numbered("materials_", slot);
    const std::string countsKey = idKey + "_need_num";
    const int item = ladder.integer(idKey);
    const std::vector<int> counts = ladder.list(countsKey).stricts();
    if (item <= 0) complain("materials id error", idKey);
    // try_emplace leaves an existing entry alone, so a repeated material keeps the counts of its
    // first slot.
    if (!materials.try_emplace(item, counts).second) complain("same materials id found", idKey);
    if (std::ssize(counts) != levels) complain("materials need num error", countsKey);
  }
  return materials;
}

// A missing translation file is allowed and gives an empty map, which makes the lookups fall back
// to the name ids.
std::map<int, std::string> readTranslations(const std::string& file) {
  std::map<int, std::string> texts;
  if (!Cfgable::exists(file)) return texts;
  for (const Section& row : Table(Cfgable::getFullFilePath(file)))
    texts.try_emplace(row.integer("id"), row.text("desc"));
  return texts;
}

}  // namespace

// Going through a separate BattleProp makes this an addition; calling the setters on `prop` itself
// would replace what it already holds.
void SysTotemBonus::addTo(BattleProp& prop) const {
  BattleProp bonus;
  bonus.setAtk(mAtk);
  bonus.setDef(mDef);
  bonus.setMaxHp(mAddMaxHp);
  bonus.setHit(mHit);
  bonus.setDodge(mDodge);
  bonus.setCri(mCri);
  prop += bonus;
}

// Each member must be owned and at its level or above. A group without members counts as met,
// since all_of is true for an empty range.
bool SysTotemGroup::isMeetGroup(const TotemLevels& levels) const {
  return std::all_of(mTotems.begin(), mTotems.end(), [&](const SysTotemGroupTotem& member) {
    return levels.contains(member.totemID) && levels.at(member.totemID) >= member.lvl;
  });
}

void SysTotemCfg::readGroup(const Table& groups) {
  mTotemGroups.clear();
  for (const Section& row : groups) {
    SysTotemGroup group;
    group.index = row.integer("index");
    group.groupname_id = row.text("groupname_id");
    // The row has a single totem_lvl, which becomes the required level of each totem it lists.
    for (const int totem : row.list("totem_id").stricts()) group.mTotems.push_back({totem, row.integer("totem_lvl")});
    group.setAtk(row.integer("atk"));
    group.setDef(row.integer("def"));
    group.setAddMaxHp(row.integer("hp"));
    group.setHit(row.real("hit"));
    group.setDodge(row.real("dodge"));
    group.setCri(row.real("cri"));
    mTotemGroups.keepFirst(group.index, group);
  }
}

void SysTotemCfg::readInfo(const Table& totems, const Table& levels) {
  // This also drops the levels of an earlier load, as they live inside the totems.
  mTotemInfos.clear();
  for (const Section& row : totems) {
    const SysTotemInfo totem{
        .totemID = row.integer("totemID"),
        .totem_name_id = row.text("totem_name_id"),
        .totem_icon = row.text("totem_icon"),
        .totem_desc_id = row.text("totem_desc_id"),
    };
    mTotemInfos.keepFirst(totem.totemID, totem);
  }
  for (const Section& ladder : levels) readLadder(ladder);
}

// One ladder can serve several totems. Item i of each list belongs to level i + 1, so the first
// item describes level 1.
void SysTotemCfg::readLadder(const Section& ladder) {
  const int levels = ladder.count("max_totem_lvl");
  const auto materials = readMaterials(ladder, levels);
  for (int i = 0; i < levels; ++i) {
    SysTotemLvl row;
    row.lvl = i + 1;
    row.need_num = ladder.list("need_num")[i].strict();
    row.setAtk(ladder.list("atk")[i].strict());
    row.setDef(ladder.list("def")[i].strict());
    row.setAddMaxHp(ladder.list("hp")[i].strict());
    row.setHit(ladder.list("hit")[i].atof());
    row.setDodge(ladder.list("dodge")[i].atof());
    row.setCri(ladder.list("cri")[i].atof());
    for (const auto& [item, counts] : materials) {
      // Zero counts are left out, so mMaterials names only what the level really takes. With
      // counts 5, 0 and 8, level 2 has no entry for the item and level 3 needs 8.
      if (const int count = itemAt(counts, i); count != 0) row.mMaterials[item] = count;
    }
    for (const int totem : ladder.list("totemID").stricts()) {
      // The same row is stamped with each totem's id in turn before it is handed over.
      row.totemID = totem;
      mTotemInfos.edit(totem).insertInfoLvl(row);
    }
  }
}

// Null when either the totem or the level is unknown.
const SysTotemLvl* SysTotemCfg::getInfoLvl(int totemID, int lvl) const {
  const SysTotemInfo* totem = getInfo(totemID);
  return totem ? totem->getLvl(lvl) : nullptr;
}

// Levels without a row add nothing. Group bonuses come on top of the single totems and stack: if
// two groups ask for the same totems at levels 5 and 10, totems at level 10 earn both.
void SysTotemCfg::calculate(BattleProp& prop, const TotemLevels& levels) const {
  BattleProp sum;
  for (const auto& [totem, lvl] : levels) {
    if (const SysTotemLvl* row = getInfoLvl(totem, lvl)) row->addTo(sum);
  }
  for (const auto& [index, group] : mTotemGroups) {
    if (group.isMeetGroup(levels)) group.addTo(sum);
  }
  prop += sum;
}

void SysTotemCfgMgr::load() {
  sCfg.readGroup(Table(Cfgable::getFullFilePath("TotemGroup.ini")));
  sCfg.readInfo(Table(Cfgable::getFullFilePath("TotemInfo.ini")), Table(Cfgable::getFullFilePath("TotemLvl.ini")));
}

void TotemMultiLanguage::load() {
  totemGroupString = readTranslations("TotemGroupMultiLanguage.ini");
  totemInfoString = readTranslations("TotemInfoMultiLanguage.ini");
}

// Prefers the translation, then the totem's name id, and gives an empty text when the totem is
// unknown as well. The fallback reads sCfg, so it works only once the totems are loaded.
std::string TotemMultiLanguage::getInfoString(int totemID) {
  const SysTotemInfo* totem = SysTotemCfgMgr::sCfg.getInfo(totemID);
  return valueAt(totemInfoString, totemID, totem ? totem->totem_name_id : "");
}

// Falls back in the same way, with the group's name id.
std::string TotemMultiLanguage::getGroupString(int index) {
  const SysTotemGroup* group = SysTotemCfgMgr::sCfg.findGroupById(index);
  return valueAt(totemGroupString, index, group ? group->groupname_id : "");
}
