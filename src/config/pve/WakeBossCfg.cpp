/*
 * Loads the tables of the boss-waking activity: awards by attack rank, the score store, awards for
 * waking, and the server groups. Rows go into storage inherited from the table base, while single
 * values from a common section go into static members. WakeBossCfg adds only a lookup and inherits
 * its load, so it shares the rows and settings of _WakeBossCfg.
 */
#include "config/pve/WakeBossCfg.h"

void _WakeBossCfg::load(const std::string& path) {
  const Table table(path);
  readRows(table, [](const Section& row) {
    // The awards key is read twice, once parsed into items and once as plain text for awardsText.
    return WakeBossCfgDef{
        .index = row.integer("index"),
        .atkRank = row["atkRank"].range(),
        .awards = readDataItems(row["awards"]),
        .awardMultiple = readTexts(row["awardMultiple"]),
        .awardsText = row.text("awards"),
    };
  });

  const Section common = table["common"];
  _common_lvl = common.integer("lvl");
  _common_joinTimes = common.integer("joinTimes");
  _common_bossWakeCD = common.integer("bossWakeCD");
  _common_bossWakeNeedRmb = common.integer("bossWakeNeedRmb");
  _common_bossWakeNeedItem = readDataItems(common["bossWakeNeedItem"]);
  _common_bossFinalStrikeBonus = readDataItems(common["bossFinalStrikeBonus"]);
}

int WakeBossCfg::getMultipleByRank(int atkRank, int value) {
  const WakeBossCfgDef* def = getWakeBossCfgDefByAtkRank(atkRank);
  // A rank without a row gives 1, so the result can be multiplied in without a check.
  if (!def) return 1;
  // The entry "1-10 2" gives 2 for a value from 1 to 10, both ends included. An entry that does
  // not split into one range and one multiple is passed over.
  for (const std::string& entry : def->awardMultiple) {
    const FieldList words = Field(entry).split(" ");
    const FieldList bounds = words[0].split("-");
    if (words.size() != 2 || bounds.size() != 2) continue;
    if (bounds[0].strict() <= value && value <= bounds[1].strict()) return words[1].strict();
  }
  return 1;
}

void WakeBossStoreCfg::load(const std::string& path) {
  readRows(Table(path), [](const Section& row) {
    return Def{
        .index = row.integer("index"),
        .itemid = row.integer("itemid"),
        .needScore = row.integer("needScore"),
        .desc = row.text("desc"),
    };
  });
  sortRows([](const Def& a, const Def& b) { return a.index < b.index; });
}

void WakeBossWakeAwardCfg::load(const std::string& path) {
  readRows(Table(path), [](const Section& row) {
    // Here lvl is a range, so the lookup by level finds a row whose range holds the level, not one
    // with an equal number.
    return Def{
        .index = row.integer("index"),
        .lvl = row["lvl"].range(),
        .awards = readDataItems(row["awards"]),
        .awardsText = row.text("awards"),
    };
  });
}

void _WakeBossSystemCfg::load(const std::string& path) {
  const Table table(path);
  readRows(table, [](const Section& row) {
    return Def{
        .groupid = row.integer("groupid"),
        .server_list = readIntegers(row["server_list"]),
        .openTime = readTexts(row["openTime"]),
    };
  });

  // The common section comes from the table already built for the rows, so the file is not parsed
  // again.
  const Section common = table["common"];
  _common_bossCD = common.integer("bossCD");
  _common_bossSynTime = common.integer("bossSynTime");
  _common_roleRankNum = common.integer("roleRankNum");
  _common_bossKilledRoleRankNum = common.integer("bossKilledRoleRankNum");
  _common_boss_list = readTexts(common["boss_list"]);
  _common_bossPrepareTime = common.integer("bossPrepareTime");
  _common_roleLimit = common.integer("roleLimit");
  _common_bossFailRollBackNum = common.integer("bossFailRollBackNum");
  _common_bossModelIdList = readIntegers(common["bossModelIdList"]);
}
