/*
 * Loads the tables of mounts, mount levels and mount stages into static stores and answers lookups
 * and running totals over them. A stage names its mount by id, and that link is followed at the
 * time of each lookup, so these two tables may load in either order. MountsCfgMgr::loadAllCfg also
 * brings in the hole, field and crystal soul tables, where the order does matter. Pointers from
 * the lookups refer to the stored rows and must not be kept across a reload.
 */
#include "config/role/MountsCfg.h"

#include <algorithm>

#include "config/Table.h"
#include "config/role/MountsCrySoulCfg.h"
#include "config/role/WingsRefinementCfg.h"

namespace {

// Adds up the rows numbered 1 to `last`. With rows 0, 1, 2 and 5 and a `last` of 3 it adds 1 and
// 2: row 0 is left out, and the missing 3 adds nothing. A `last` below 1 gives the empty sum.
template <typename Row>
BattleProp sumUpTo(const RowStore<Row>& rows, int last) {
  BattleProp sum;
  for (const auto& [number, row] : rows) {
    if (number >= 1 && number <= last) sum += row.propAdd;
  }
  return sum;
}

}  // namespace

void MountsCfg::load(const std::string& path) {
  mountsDatas.clear();
  for (const Section& row : Table(path)) {
    const MountsDef def{
        .mountsid = row.integer("mountsid"),
        .resid = row.integer("resid"),
        .name = row.text("name"),
        .canRide = row.integer("canRide"),
        .mount_speed = row.integer("mount_speed"),
    };
    // Here a later row replaces an earlier one with the same id; the level and stage tables do the
    // same.
    mountsDatas.keepLast(def.mountsid, def);
  }
}

const MountsDef* MountsCfg::getMountsInfo(int mountId) { return mountsDatas.find(mountId); }

const MountsDef* MountsCfg::getMountsInfoByStage(int stage) {
  const MountsStageDef* def = MountsStageCfg::getMountsStageInfo(stage);
  // Null can mean an unknown stage or a stage whose achieveMount isn't in the mount table.
  return def ? getMountsInfo(def->achieveMount) : nullptr;
}

void MountsLvlCfg::load(const std::string& path) {
  mountsLvlDatas.clear();
  for (const Section& row : Table(path)) {
    const MountsLvlDef def{
        .lvl = row.integer("lvl"),
        .needExp = row.integer("needExp"),
        .propAdd = WingsRefinementCfgMgr::readPropAdd(row),
    };
    mountsLvlDatas.keepLast(def.lvl, def);
    maxLvl = std::max(maxLvl, def.lvl);
  }
}

const MountsLvlDef* MountsLvlCfg::getMountsLvlInfo(int lvl) { return mountsLvlDatas.find(lvl); }

int MountsLvlCfg::getExpByLvl(int lvl) {
  const MountsLvlDef* def = getMountsLvlInfo(lvl);
  // A level that is negative or not in the table costs 0, so 0 alone doesn't show that the level
  // exists.
  return def && lvl >= 0 ? def->needExp : 0;
}

const BattleProp* MountsLvlCfg::getPropAddByLvl(int lvl) {
  const MountsLvlDef* def = getMountsLvlInfo(lvl);
  return def ? &def->propAdd : nullptr;
}

BattleProp MountsLvlCfg::getAccumulatedPropsAddByLvl(int lvl) { return sumUpTo(mountsLvlDatas, lvl); }

void MountsStageCfg::load(const std::string& path) {
  mountsStageDatas.clear();
  for (const Section& row : Table(path)) {
    const MountsStageDef def{
        .mountsStageid = row.integer("mountsStageid"),
        .maxLvl = row.integer("maxLvl"),
        .sysOpenLvl = row.integer("sysOpenLvl"),
        .onceEatBtnOpen = row.integer("onceEatBtnOpen"),
        .stageUpMaterialsid = row.integer("stageUpMaterialsid"),
        .needMaterials = row.integer("needMaterials"),
        .achieveMount = row.integer("achieveMount"),
        .propAdd = WingsRefinementCfgMgr::readPropAdd(row),
    };
    mountsStageDatas.keepLast(def.mountsStageid, def);
    // getBeginOfCanRideLvl takes this as its upper bound.
    maxStage = std::max(maxStage, def.mountsStageid);
  }
}

const MountsStageDef* MountsStageCfg::getMountsStageInfo(int stage) { return mountsStageDatas.find(stage); }

const BattleProp* MountsStageCfg::getPropAddByStage(int stage) {
  const MountsStageDef* def = getMountsStageInfo(stage);
  return def ? &def->propAdd : nullptr;
}

int MountsStageCfg::getMaxLvlByStage(int stage) {
  const MountsStageDef* def = getMountsStageInfo(stage);
  return def ? def->maxLvl : 0;
}

int MountsStageCfg::getMountsSysOpenLvl() {
  // The row of stage 1 speaks for the whole system; without it the answer is 0.
  const MountsStageDef* first = getMountsStageInfo(1);
  return first ? first->sysOpenLvl : 0;
}

BattleProp MountsStageCfg::getAccumulatedPropsAddByStage(int stage) { return sumUpTo(mountsStageDatas, stage); }

int MountsStageCfg::getBeginOfCanRideLvl() {
  for (const auto& [stage, def] : mountsStageDatas) {
    const MountsDef* mount = MountsCfg::getMountsInfo(def.achieveMount);
    // The highest stage is left out. If stages run from 1 to 5 and the first mount with canRide 1
    // comes at stage 3, the answer is 3; if it comes only at stage 5, the answer is 0.
    if (stage >= 1 && stage < maxStage && mount && mount->canRide == 1) return stage;
  }
  return 0;
}

// The parameters name the field path before the hole path, the reverse of the loading order. All
// are strings, so the compiler won't notice a swap.
void MountsCfgMgr::loadAllCfg(const std::string& lvlPath, const std::string& stagePath, const std::string& mountPath,
                              const std::string& fieldPath, const std::string& holePath,
                              const std::string& crySoulPath) {
  MountsLvlCfg::load(lvlPath);
  MountsStageCfg::load(stagePath);
  MountsCfg::load(mountPath);
  MountsHoleCfg::load(holePath);  // before the fields, which are checked against it
  MountsFieldCfg::load(fieldPath);
  // Comes after the mounts, because each row is checked against them; earlier, valid mounts that
  // aren't items as well would be logged as mistakes.
  MountsCrySoulSystemCfg::load(crySoulPath);
}
