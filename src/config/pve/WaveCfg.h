#pragma once

// The two copies that are fought in waves. A row's id is its level times 100 plus its wave, counted from 1.

#include <string>
#include <vector>

#include "config/RowStore.h"

/// Monsters that a wave launches.
struct monsterWave {
  static constexpr int kAnywhere = -1;  ///< a coordinate that is drawn at random

  int monsterId = 0;
  int count = 0;
  int x = 0;
  int y = 0;
};

/// One wave of the guild training.
struct ChallengeCfgDef {
  int id = 0;
  int time = 0;  ///< seconds
  int addcontribute = 0;
  int addfeats = 0;
  int addwealth = 0;
  int addoverbuild = 0;
  int failsNum = 0;  ///< how many monsters may still live when the time is up
  std::vector<monsterWave> monsters;
  int min_guild_lvl = 0;
};

/// Limits and prices of blessing and inspiring in a guild.
struct ChallengeGuildCfg {
  int traintNum = 0;
  int blessingNum = 0;
  int blessedNum = 0;
  float blessedAward = 0;
  int blessingRmb = 0;
  int inspireNum = 0;
  int inspiredNum = 0;
  float inspiredfighting = 0;  ///< the battle bonus of one inspiration, as a fraction
  int inspireRmb = 0;
  std::string blesser_get_award;  ///< reward commands
};

class ChallengeCfg {
 public:
  static void load(const std::string& path);

  /// Never null.
  static const ChallengeGuildCfg* getGuildDef() { return &guildcfg; }
  static const ChallengeCfgDef* getChallengeCfg(int level, int wave);
  /// The waves from 1 up to the first that is missing.
  static int getWaveSumforChallengeLvl(int level);

 private:
  static inline RowStore<ChallengeCfgDef> cfg;
  static inline ChallengeGuildCfg guildcfg;
};

/// One wave of the statue defence.
struct DefendStatueCfgDef {
  int id = 0;
  std::string dese;
  int time = 0;
  int points = 0;
  int minpoints = 0;
  int maxpoints = 0;
  int coefficient = 0;
  std::vector<monsterWave> monsters;
  int gold_coef = 0;
  int exp_coef = 0;
  int batpoint_coef = 0;
  int petexp_coef = 0;
};

class DefendStatueCfg {
 public:
  static void load(const std::string& path);

  static const DefendStatueCfgDef* getDefendStatueCfg(int level, int wave);
  /// The waves from 1 up to the first that is missing.
  static int getWaveSumforDefengLvl(int level);

 private:
  static inline RowStore<DefendStatueCfgDef> cfg;
};
