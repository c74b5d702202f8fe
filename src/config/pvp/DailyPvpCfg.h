#pragma once

#include <string>
#include <vector>

#include "config/GeneratedTable.h"

/// The free-for-all rooms of one band of levels. Times are in seconds.
struct DailyPvpCfgDef {
  int index = 0;
  std::vector<int> copyids;  ///< the scenes of its rooms
  int openLvl = 0;
  std::string roomName;
  int maxRoles = 0;
  float maxFightingTime = 0;
  float deadCoolingTime = 0;
  float quitCoolingTime = 0;
  float kickedCoolingTime = 0;
  float protectedTime = 0;
  int commonMonsterID = 0;
  int maxCommonCount = 0;
  int commonRefreshTime = 0;
  int specialMonsterID = 0;
  int maxSpecialCount = 0;
  int SpecialRefreshTime = 0;
  int maxMonsterCount = 0;
  int openVipLvl = 0;
  std::vector<int> summonMonsterCost;
  int summonMonsterCount = 0;
  std::vector<DataItemDef> summonAward;
};

/// By ascending `openLvl`.
class DailyPvpCfg : public GeneratedTable<DailyPvpCfgDef> {
 public:
  using Def = DailyPvpCfgDef;

  static void load(const std::string& path);

  static const Def* getDailyPvpCfgDefBy_index(int index) { return findBy(&Def::index, index); }
  static std::vector<const Def*> getAllDailyPvpCfgDef() { return allRows(); }
};

/// What kill number `index`, from 1, earns.
struct DailyPvpAwardCfgDef {
  int index = 0;
  std::vector<DataItemDef> commonMonsterAward;
  std::vector<DataItemDef> specailMonsterAward;
};

class DailyPvpAwardCfg : public GeneratedTable<DailyPvpAwardCfgDef> {
 public:
  using Def = DailyPvpAwardCfgDef;

  static void load(const std::string& path);

  static const Def* getDailyPvpAwardCfgDefBy_index(int index) { return findBy(&Def::index, index); }
  static std::vector<const Def*> getAllDailyPvpAwardCfgDef() { return allRows(); }

  static inline int _common_killMaxCommonMonster = 0;
  static inline int _common_killMaxSpecailMonster = 0;
  static inline int _common_maxAwardCount = 0;  ///< the last kill that earns anything
};

class DailyPvpCfgMgr {
 public:
  /// Reports the rooms that the scene table lacks, and keeps their bands all the same.
  static void load(const std::string& bandPath, const std::string& awardPath);

  /// The highest band that `level` opens.
  static const DailyPvpCfgDef* getDailyPvpCfg(int level);

  /// The price of summon number `n`, from 1, in the band of that `index`; 0 when there is no such band. The last price
  /// outside the list; the largest int without prices.
  static int getSummonCost(int index, int n);

  /// Of the day's kills of the common or the special monster, those that count: none for a count below 0, and at
  /// most the award table's most of that kind, where it names one (above 0).
  static int countedCommonKills(int kills);
  static int countedSpecialKills(int kills);

  /// Of the summons `made` today, the number of the next one, from 1, and those left of the day's `limit`: a count
  /// below 0 counts as none made, and none is left past the limit.
  static int nextSummon(int made);
  static int summonsLeft(int limit, int made);

  /// What kill number `count` earns, and what all kills up to it have; equal items are merged.
  static std::vector<ItemGroup> getCommonSingleAwardByCount(int count);
  static std::vector<ItemGroup> getSpecailSingleAllAwardByCount(int count);
  static std::vector<ItemGroup> getCommonAllAwardByCount(int count);
  static std::vector<ItemGroup> getSpecailAllAwardByCount(int count);

 private:
  static void checkConfigTableError();
};
