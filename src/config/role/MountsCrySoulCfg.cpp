/*
 * Loads three linked tables: hole types, fields that list the types allowed in each of their
 * holes, and mounts that list their fields and what each hole consumes. Rows are checked while
 * they load, against the hole, mount and item tables, so those must be in place first. A failed
 * check is only logged and the row is kept; a negative count, by contrast, ends the load of that
 * table.
 */
#include "config/role/MountsCrySoulCfg.h"

#include <algorithm>

#include "common/Log.h"
#include "config/Table.h"
#include "config/role/ItemCfg.h"
#include "config/role/MountsCfg.h"
#include "config/role/RowHelpers.h"

namespace {

constexpr std::size_t kFieldsPerMount = 6;

MountsFieldCfgDef readField(const Section& row) {
  MountsFieldCfgDef field;
  field.fieldId = row.integer("fieldId");
  field.holeNum = row.count("holeNum");
  // Holes count from 1 in the file but from 0 in the vector, so hole 1 is holeIds[0].
  for (int hole = 1; hole <= field.holeNum; ++hole) {
    field.holeIds.push_back(row.list(numbered("holeId", hole)).stricts());
    for (const int type : field.holeIds.back()) {
      // An unknown type is reported but stays in the list, so later users can still meet a type
      // that has no definition.
      if (!MountsHoleCfg::getMountsHoleCfgDefByType(type)) Log::error("MountsField.ini {} holeid error", field.fieldId);
    }
  }
  return field;
}

MountsCrySoulSystemCfgDef readMount(const Section& row) {
  MountsCrySoulSystemCfgDef def;
  def.id = row.integer("id");
  def.maxCrystalSoulNum = row.integer("maxCrystalSoulNum");
  def.crystalSoulLvl = row.integer("crystalSoulLvl");
  def.footprintId = row.integer("footprintId");
  def.mountIcon = row.text("mountIcon");
  def.CrystalSoulDesc = row.text("CrystalSoulDesc");
  def.resid = row.integer("resid");
  def.mountName = row.text("mountName");
  def.fieldIds = row.list("fieldIds").stricts();
  def.consumeNum = row.count("consumeNum");
  // As with the fields, the entry for hole 1 is consumes[0].
  for (int hole = 1; hole <= def.consumeNum; ++hole)
    def.consumes.push_back(row.list(numbered("consume", hole)).texts());
  return def;
}

void logMistakes(const MountsCrySoulSystemCfgDef& def) {
  const auto log = [&](const char* mistake) { Log::error("MountsCrySoulSystem.ini: {}{}", def.id, mistake); };
  const MountsDef* mount = MountsCfg::getMountsInfo(def.id);
  // An id may belong to a mount or to an item; only one that is neither is a mistake.
  if (!mount && !ItemCfg::getCfg(def.id)) log(" 配置错误");
  // Applies to mounts alone; an id known only as an item skips this check.
  if (mount && mount->canRide == 0) log(" 不能骑，不参加坐骑晶魄镶嵌。");
  if (def.fieldIds.size() != kFieldsPerMount) log(" 栏位id不是6个");
  for (std::size_t i = 0; i < def.fieldIds.size(); ++i) {
    // Comparing with earlier places only reports each equal pair once. An id that stands there
    // twice gives one message, three times gives three.
    for (std::size_t earlier = 0; earlier < i; ++earlier) {
      if (def.fieldIds[earlier] == def.fieldIds[i]) log(" 栏位id不能重复");
    }
  }
}

}  // namespace

void MountsHoleCfg::load(const std::string& path) {
  mountsHoleCfgDefs.clear();
  for (const Section& row : Table(path)) {
    const MountsHoleCfgDef def{
        .name = row.text("name"),
        .engName = row.text("engName"),
        .mountsCrystalSoulType = row.integer("mountsCrystalSoulType"),
    };
    mountsHoleCfgDefs.keepFirst(def.mountsCrystalSoulType, def);
  }
}

const MountsHoleCfgDef* MountsHoleCfg::getMountsHoleCfgDefByType(int type) { return mountsHoleCfgDefs.find(type); }

std::string MountsHoleCfg::getAttrByType(int type) {
  const MountsHoleCfgDef* def = getMountsHoleCfgDefByType(type);
  // An unknown type gives an empty name, so callers need no null check.
  return def ? def->engName : "";
}

void MountsFieldCfg::load(const std::string& path) {
  mountsFieldCfgDefs.clear();
  for (const Section& row : Table(path)) {
    const MountsFieldCfgDef field = readField(row);
    // Tests the number as written in the file. The rows before a negative one stay loaded; that
    // row and the ones after it don't.
    if (row.integer("holeNum") < 0) {
      Log::error("load MountsField.ini error");
      return;
    }
    mountsFieldCfgDefs.keepFirst(field.fieldId, field);
  }
}

const MountsFieldCfgDef* MountsFieldCfg::getMountsFieldCfgDefByFieldId(int fieldId) {
  return mountsFieldCfgDefs.find(fieldId);
}

bool MountsCrySoulSystemCfgDef::hasFieldId(int fieldId) const { return holds(fieldIds, fieldId); }

void MountsCrySoulSystemCfg::load(const std::string& path) {
  mountsCrySoulSystemCfgDefs.clear();
  mountsIds.clear();
  for (const Section& row : Table(path)) {
    const MountsCrySoulSystemCfgDef def = readMount(row);
    logMistakes(def);
    // Leaves the loop and not the function, so that the ids gathered so far are still sorted
    // below.
    if (row.integer("consumeNum") < 0) {
      Log::error("load MountsCrySoulSystem.ini failed");
      break;
    }
    mountsCrySoulSystemCfgDefs.keepFirst(def.id, def);
    mountsIds.push_back(def.id);
  }
  // Puts the ids in ascending order, whatever the order of the sections in the file.
  std::sort(mountsIds.begin(), mountsIds.end());
}

const MountsCrySoulSystemCfgDef* MountsCrySoulSystemCfg::getMountsCrySoulSystemCfgDefById(int id) {
  return mountsCrySoulSystemCfgDefs.find(id);
}
