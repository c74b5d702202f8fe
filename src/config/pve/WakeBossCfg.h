#pragma once

#include <string>
#include <vector>

#include "config/GeneratedTable.h"

/// The awards of a run of attack ranks.
struct WakeBossCfgDef {
  int index = 0;
  IntRange atkRank;
  std::vector<DataItemDef> awards;
  std::vector<std::string> awardMultiple;  ///< entries "low-high multiple"
  std::string awardsText;                  ///< `awards` as written
};

class _WakeBossCfg : public GeneratedTable<WakeBossCfgDef> {
 public:
  static void load(const std::string& path);

  static const WakeBossCfgDef* getWakeBossCfgDefBy_index(int index) { return findBy(&WakeBossCfgDef::index, index); }
  static const WakeBossCfgDef* getWakeBossCfgDefByAtkRank(int rank) { return findBy(&WakeBossCfgDef::atkRank, rank); }
  static std::vector<const WakeBossCfgDef*> getAllWakeBossCfgDef() { return allRows(); }

  static inline int _common_lvl = 0;
  static inline int _common_joinTimes = 0;
  static inline int _common_bossWakeCD = 0;
  static inline int _common_bossWakeNeedRmb = 0;                    ///< the price of waking the boss ...
  static inline std::vector<DataItemDef> _common_bossWakeNeedItem;  ///< ... or the first of these instead
  static inline std::vector<DataItemDef> _common_bossFinalStrikeBonus;
};

class WakeBossCfg : public _WakeBossCfg {
 public:
  /// What the awards of `atkRank` are multiplied by: the first `awardMultiple` entry that holds `value`; else 1.
  static int getMultipleByRank(int atkRank, int value);
};

struct WakeBossStoreCfgDef {
  int index = 0;
  int itemid = 0;
  int needScore = 0;
  std::string desc;
};

/// What boss score buys, by ascending index.
class WakeBossStoreCfg : public GeneratedTable<WakeBossStoreCfgDef> {
 public:
  using Def = WakeBossStoreCfgDef;

  static void load(const std::string& path);

  static const Def* getWakeBossStoreCfgDefBy_index(int index) { return findBy(&Def::index, index); }
  static const Def* getWakeBossStoreCfgDefBy_itemid(int itemid) { return findBy(&Def::itemid, itemid); }
  static std::vector<const Def*> getAllWakeBossStoreCfgDef() { return allRows(); }
};

struct WakeBossWakeAwardCfgDef {
  int index = 0;
  IntRange lvl;
  std::vector<DataItemDef> awards;
  std::string awardsText;  ///< `awards` as written
};

/// What waking the boss earns, by the player's level.
class WakeBossWakeAwardCfg : public GeneratedTable<WakeBossWakeAwardCfgDef> {
 public:
  using Def = WakeBossWakeAwardCfgDef;

  static void load(const std::string& path);

  static const Def* getWakeBossWakeAwardCfgDefBy_lvl(int lvl) { return findBy(&Def::lvl, lvl); }
  static std::vector<const Def*> getAllWakeBossWakeAwardCfgDef() { return allRows(); }
};

struct WakeBossSystemCfgDef {
  int groupid = 0;
  std::vector<int> server_list;
  std::vector<std::string> openTime;
};

/// The server groups and timing of the activity. Not loaded at start-up.
class _WakeBossSystemCfg : public GeneratedTable<WakeBossSystemCfgDef> {
 public:
  using Def = WakeBossSystemCfgDef;

  static void load(const std::string& path);

  static const Def* getWakeBossSystemCfgDefBy_groupid(int groupid) { return findBy(&Def::groupid, groupid); }
  static std::vector<const Def*> getAllWakeBossSystemCfgDef() { return allRows(); }

  static inline int _common_bossCD = 0;
  static inline int _common_bossSynTime = 0;
  static inline int _common_roleRankNum = 0;
  static inline int _common_bossKilledRoleRankNum = 0;
  static inline std::vector<std::string> _common_boss_list;
  static inline int _common_bossPrepareTime = 0;
  static inline int _common_roleLimit = 0;
  static inline int _common_bossFailRollBackNum = 0;
  static inline std::vector<int> _common_bossModelIdList;
};
