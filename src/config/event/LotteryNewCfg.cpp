/*
 * Loads the prizes of the lottery's wheels, keyed by uniqueid, and the limits that hold for the
 * lottery as a whole from the section [common].
 */
#include "config/event/LotteryNewCfg.h"

#include "config/Table.h"

void lotteryNewCfg::load(const std::string& path) {
  const Table table(path);
  lotteryNewDatas.clear();
  for (const Section& row : table) {
    const lotteryNewCfgDef def{
        .uniqueid = row.integer("uniqueid"),
        .index = row.integer("index"),
        .itemid = row.integer("itemid"),
        .itemnum = row.integer("itemnum"),
        .effectid = row.integer("effectid"),
        .prop = row.integer("prop"),
        .isgift = row.integer("isgift"),
        .type = row.integer("type"),
        .broadcast = row.integer("broadcast"),
    };
    // Wheels count from 1, so a section whose index reads as 0 or less is no prize and is left
    // out.
    if (def.index >= 1) lotteryNewDatas.keepLast(def.uniqueid, def);
  }

  const Section common = table["common"];
  maxTimes = common.integer("maxtime");
  freshtime = common.integer("freshtime");
  maxServerMsg = common.integer("maxServerMsg");
}

std::vector<const lotteryNewCfgDef*> lotteryNewCfg::getLotteryNewGroupData(int wheel) {
  // The pointers lead into the store that load clears, so they must not be kept across a reload.
  return lotteryNewDatas.select([=](const lotteryNewCfgDef& prize) { return prize.index == wheel; });
}
