#pragma once

#include <string>
#include <vector>

#include "config/RowStore.h"

struct TimeLimitKillCopyAward {
  int awardScore = 0;     ///< the lowest score that earns it
  std::string awardItem;  ///< the item id of the award box
  std::string awardDesc;  ///< lines, separated by ';'
};

struct TlkMonsterCfgDef {
  int monsterId = 0;
  int param1 = 0;
  int param2 = 0;
  float soulScale = 0;  ///< of the soul that flies to the HUD when it dies
};

struct TimeLimitKillCopyCfgDef {
  int lasttime = 0;
  int refreshtime = 0;
  int maxmonsternum = 0;
  std::vector<TimeLimitKillCopyAward> awardList;  ///< as numbered in the file
  std::vector<std::vector<TlkMonsterCfgDef>> monsterGroups;
  std::vector<int> needScores;  ///< one for each group
};

/// The copies in which monsters are killed for score against the clock, by scene id.
class TimeLimitKillCopyCfg {
 public:
  static void load(const std::string& path);

  /// The monster's entry in the first group that has one.
  static const TlkMonsterCfgDef* getTlkMonsterCfg(int mapId, int monsterId);
  /// The monsters of all groups, with repeats.
  static std::vector<int> getAllMonsterModByMap(int mapId);

  static inline RowStore<TimeLimitKillCopyCfgDef> sCfg;
};
