/*
 * Loads two tables, the falling effects and the copies in which they fall, and answers lookups and
 * card flop questions from them. The manager's load fills the effects first and the copies second,
 * then compares them, so a wrong reference is reported at load time and not during play. The flop
 * count and the flop price both start from the copy's row and have a fixed answer for a scene that
 * has none.
 */
#include "config/pve/CatcherGiftCfg.h"

#include <climits>

#include "engine/base/Diagnostics.h"

void CatcherGiftEffectCfg::load(const std::string& path) {
  readRows(Table(path), [](const Section& row) {
    return Def{
        .index = row.integer("index"),
        .effect = row.integer("effect"),
        .firstTrigger = row.real("firstTrigger"),
        .triggerInterval = row.real("triggerInterval"),
        .baseCount = row.integer("baseCount"),
        .factor = row.real("factor"),
        .dropResid = row.integer("dropResid"),
        .dropAction = row.text("dropAction"),
        .touchResid = row.integer("touchResid"),
        .touchAction = row.text("touchAction"),
        .effectValue = row.real("effectValue"),
        .effectTime = row.real("effectTime"),
        .dropPoint = row.integer("dropPoint"),
        .dropItem = row.integer("dropItem"),
        .dropObjSpeed = row.real("dropObjSpeed"),
        .roleResid = row.integer("roleResid"),
        .roleAction = row.text("roleAction"),
        .icon = row.text("icon"),
        .name = row.text("name"),
        .desc = row.text("desc"),
    };
  });
  sortRows([](const Def& a, const Def& b) { return a.index < b.index; });
}

void CatcherCopyCfg::load(const std::string& path) {
  readRows(Table(path), [](const Section& row) {
    return Def{
        .sceneid = row.integer("sceneid"),
        .icon = row.text("icon"),
        .sceneTitle = row.text("sceneTitle"),
        .openLvl = row.integer("openLvl"),
        .enterCostItems = readDataItems(row["enterCostItems"]),
        .dropItemDesc = readDataItems(row["dropItemDesc"]),
        .roleOriginalSpeed = row.real("roleOriginalSpeed"),
        .roleMaxSpeed = row.real("roleMaxSpeed"),
        .roleMinSpeed = row.real("roleMinSpeed"),
        .copyinitialtime = row.integer("copyinitialtime"),
        .effects = readIntegers(row["effects"]),
        .flopNeedPoint = readIntegers(row["flopNeedPoint"]),
        .flopItmes = readDataItems(row["flopItmes"]),
        .props = readIntegers(row["props"]),
        .extraflopCost = readIntegers(row["extraflopCost"]),
        .roleFashions = readIntegers(row["roleFashions"]),
    };
  });
  sortRows([](const Def& a, const Def& b) { return a.sceneid < b.sceneid; });
}

void CatcherGiftCfgMgr::load(const std::string& effectPath, const std::string& copyPath) {
  CatcherGiftEffectCfg::load(effectPath);
  CatcherCopyCfg::load(copyPath);
  // Needs both tables in place, because each copy's effect numbers are looked up among the
  // effects.
  checkConfigTableError();
}

void CatcherGiftCfgMgr::checkConfigTableError() {
  for (const CatcherCopyCfgDef& copy : CatcherCopyCfg::mData) {
    for (const int index : copy.effects) {
      if (!getCatcherGiftEffectCfg(index)) engine::reportFault("接宝副本:{} 没找到对应{}的效果", copy.sceneid, index);
    }
    // The three lists run in parallel: one position stands for one flop, with its score, its
    // reward and its price. A different length in either of the other two reports the copy once.
    const std::size_t flops = copy.flopNeedPoint.size();
    if (copy.flopItmes.size() != flops || copy.extraflopCost.size() != flops) {
      engine::reportFault("接宝副本:{} 翻牌奖励错误", copy.sceneid);
    }
  }
}

const CatcherGiftEffectCfgDef* CatcherGiftCfgMgr::getCatcherGiftEffectCfg(int index) {
  return CatcherGiftEffectCfg::getCatcherGiftEffectCfgDefBy_index(index);
}

const CatcherCopyCfgDef* CatcherGiftCfgMgr::getCatcherCopyCfg(int sceneId) {
  return CatcherCopyCfg::getCatcherCopyCfgDefBy_sceneid(sceneId);
}

int CatcherGiftCfgMgr::getCanTopKickCountByPoint(int sceneId, int points) {
  const CatcherCopyCfgDef* copy = getCatcherCopyCfg(sceneId);
  if (!copy) return 0;
  // Walks back from the last threshold to the first one that the points reach. With thresholds 10,
  // 20, 30 and 25 points, 30 is dropped and 20 holds, so the answer is 2. An empty list gives 0.
  int flops = static_cast<int>(copy->flopNeedPoint.size());
  while (flops > 0 && points < copy->flopNeedPoint[flops - 1]) --flops;
  return flops;
}

int CatcherGiftCfgMgr::getTopKickCost(int sceneId, int n) {
  const CatcherCopyCfgDef* copy = getCatcherCopyCfg(sceneId);
  // The 1 is taken off as a long long, so even the smallest int does not overflow. With prices 5
  // and 10, flop 1 costs 5, flop 2 costs 10, and so does flop 3.
  const int* price = copy ? findItemOrLast(copy->extraflopCost, n - 1LL) : nullptr;
  // Without a price the result is INT_MAX, so a caller must not add to it.
  return price ? *price : INT_MAX;
}
