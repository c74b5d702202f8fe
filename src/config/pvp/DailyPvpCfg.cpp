/*
 * Loads the level bands of the free-for-all rooms and the awards per kill, and works out bands,
 * prices, limits and earnings from them. The band lookup relies on the order that the loader sorts
 * the rows into. Four award getters share two helpers, one for a single kill and one for all kills
 * so far, and pick the common or special column through a member pointer. The scene table has to
 * be loaded before this one, because the loader checks the rooms against it.
 */
#include "config/pvp/DailyPvpCfg.h"

#include <algorithm>
#include <climits>
#include <set>

#include "config/world/SceneCfg.h"
#include "engine/base/Diagnostics.h"

namespace {

using AwardColumn = std::vector<DataItemDef> DailyPvpAwardCfgDef::*;

// A count past the cap earns what the capped kill earns: with a cap of 10, kill 15 reads row 10. A
// kill without a row gives an empty list.
std::vector<ItemGroup> awardOfKill(AwardColumn column, int count) {
  const int kill = std::min(count, DailyPvpAwardCfg::_common_maxAwardCount);
  std::vector<ItemGroup> items;
  if (const DailyPvpAwardCfgDef* row = DailyPvpAwardCfg::getDailyPvpAwardCfgDefBy_index(kill)) {
    for (const DataItemDef& item : row->*column) addItem(items, item);
  }
  return items;
}

/// Walks the rows and not the kills: the count comes from the server, and the cap may be huge.
std::vector<ItemGroup> awardOfAllKills(AwardColumn column, int count) {
  // With a cap of 10, a count of 4 takes in the rows 1 to 4. A count or cap of 0 puts the end
  // before the start, so no row qualifies.
  const IntRange earning{1, std::min(count, DailyPvpAwardCfg::_common_maxAwardCount)};
  // The set drops repeated indexes, so a kill that has two rows is still paid once, and it yields
  // the kills in ascending order.
  std::set<int> kills;
  for (const DailyPvpAwardCfgDef& row : DailyPvpAwardCfg::mData) {
    if (earning.contains(row.index)) kills.insert(row.index);
  }
  std::vector<ItemGroup> items;
  // These kills are already within the cap, so the limit inside the single-kill helper leaves them
  // unchanged.
  for (const int kill : kills) mergeItems(awardOfKill(column, kill), items);
  return items;
}

}  // namespace

void DailyPvpCfg::load(const std::string& path) {
  readRows(Table(path), [](const Section& row) {
    return Def{
        .index = row.integer("index"),
        .copyids = readIntegers(row["copyids"]),
        .openLvl = row.integer("openLvl"),
        .roomName = row.text("roomName"),
        .maxRoles = row.integer("maxRoles"),
        .maxFightingTime = row.real("maxFightingTime"),
        .deadCoolingTime = row.real("deadCoolingTime"),
        .quitCoolingTime = row.real("quitCoolingTime"),
        .kickedCoolingTime = row.real("kickedCoolingTime"),
        .protectedTime = row.real("protectedTime"),
        .commonMonsterID = row.integer("commonMonsterID"),
        .maxCommonCount = row.integer("maxCommonCount"),
        .commonRefreshTime = row.integer("commonRefreshTime"),
        .specialMonsterID = row.integer("specialMonsterID"),
        .maxSpecialCount = row.integer("maxSpecialCount"),
        .SpecialRefreshTime = row.integer("SpecialRefreshTime"),
        .maxMonsterCount = row.integer("maxMonsterCount"),
        .openVipLvl = row.integer("openVipLvl"),
        .summonMonsterCost = readIntegers(row["summonMonsterCost"]),
        .summonMonsterCount = row.integer("summonMonsterCount"),
        .summonAward = readDataItems(row["summonAward"]),
    };
  });
  // The lookup by level keeps the last band that fits and would return a wrong one without this
  // order.
  sortRows([](const Def& a, const Def& b) { return a.openLvl < b.openLvl; });
}

void DailyPvpAwardCfg::load(const std::string& path) {
  const Table table(path);
  readRows(table, [](const Section& row) {
    return Def{
        .index = row.integer("index"),
        .commonMonsterAward = readDataItems(row["commonMonsterAward"]),
        .specailMonsterAward = readDataItems(row["specailMonsterAward"]),
    };
  });

  const Section common = table["common"];
  _common_killMaxCommonMonster = common.integer("killMaxCommonMonster");
  _common_killMaxSpecailMonster = common.integer("killMaxSpecailMonster");
  _common_maxAwardCount = common.integer("maxAwardCount");
}

void DailyPvpCfgMgr::load(const std::string& bandPath, const std::string& awardPath) {
  DailyPvpCfg::load(bandPath);
  DailyPvpAwardCfg::load(awardPath);
  checkConfigTableError();
}

void DailyPvpCfgMgr::checkConfigTableError() {
  for (const DailyPvpCfgDef& band : DailyPvpCfg::mData) {
    for (const int copyId : band.copyids) {
      // Only reports; the band and its list of rooms stay as loaded.
      if (!SceneCfg::getCfg(copyId)) engine::reportFault("副本:{} 不存在", copyId);
    }
  }
}

const DailyPvpCfgDef* DailyPvpCfgMgr::getDailyPvpCfg(int level) {
  const DailyPvpCfgDef* highest = nullptr;
  for (const DailyPvpCfgDef& band : DailyPvpCfg::mData) {
    // Each later match replaces the earlier one, which is the highest because the rows ascend.
    // With bands opening at 10, 30 and 50, level 42 gets the one for 30; level 5 matches none and
    // gets null.
    if (band.openLvl <= level) highest = &band;
  }
  return highest;
}

int DailyPvpCfgMgr::getSummonCost(int index, int n) {
  const DailyPvpCfgDef* band = DailyPvpCfg::getDailyPvpCfgDefBy_index(index);
  if (!band) return 0;
  // Summon 1 pays the first price. With prices 5, 10, 20, summon 2 costs 10 and summon 7 still 20.
  // The subtraction is done in long long so that it cannot overflow for any `n`.
  const int* price = findItemOrLast(band->summonMonsterCost, n - 1LL);
  // A band without prices thus looks unaffordable, not free.
  return price ? *price : INT_MAX;
}

namespace {

// A most of 0 or less means no upper limit: 25 kills count as 20 with a most of 20, but as 25 with
// a most of 0. The test also guards std::clamp, whose behaviour is undefined when the upper bound
// is below the lower.
int countedKills(int kills, int most) { return most > 0 ? std::clamp(kills, 0, most) : std::max(kills, 0); }

}  // namespace

int DailyPvpCfgMgr::countedCommonKills(int kills) {
  return countedKills(kills, DailyPvpAwardCfg::_common_killMaxCommonMonster);
}

int DailyPvpCfgMgr::countedSpecialKills(int kills) {
  return countedKills(kills, DailyPvpAwardCfg::_common_killMaxSpecailMonster);
}

// 3 made gives 4, and -2 gives 1. The largest int is returned unchanged, since adding 1 to it
// would overflow.
int DailyPvpCfgMgr::nextSummon(int made) { return made < INT_MAX ? std::max(made, 0) + 1 : made; }

// With a limit of 5, 3 made leaves 2, 9 made leaves 0 and -1 leaves 5. The limit is tested first
// because a negative one would be an invalid upper bound for std::clamp.
int DailyPvpCfgMgr::summonsLeft(int limit, int made) { return limit > 0 ? limit - std::clamp(made, 0, limit) : 0; }

std::vector<ItemGroup> DailyPvpCfgMgr::getCommonSingleAwardByCount(int count) {
  return awardOfKill(&DailyPvpAwardCfgDef::commonMonsterAward, count);
}

// Despite the "All" in its name, this gives the award of one kill only, like its common
// counterpart above.
std::vector<ItemGroup> DailyPvpCfgMgr::getSpecailSingleAllAwardByCount(int count) {
  return awardOfKill(&DailyPvpAwardCfgDef::specailMonsterAward, count);
}

std::vector<ItemGroup> DailyPvpCfgMgr::getCommonAllAwardByCount(int count) {
  return awardOfAllKills(&DailyPvpAwardCfgDef::commonMonsterAward, count);
}

std::vector<ItemGroup> DailyPvpCfgMgr::getSpecailAllAwardByCount(int count) {
  return awardOfAllKills(&DailyPvpAwardCfgDef::specailMonsterAward, count);
}
