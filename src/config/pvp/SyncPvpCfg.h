#pragma once

// The settings, awards and military ranks of the synchronised arena.

#include <string>
#include <vector>

#include "config/RowStore.h"

struct SynPvpFunctionCfgDef {
  /// The diamonds for `count` more award times after `bought` earlier ones; the largest int when a price is missing.
  int getRmbCost(int bought, int count) const;

  int role_hp_multiple = 0;
  int pet_hp_multiple = 0;
  int fight_count_down = 0;
  int fight_countdown = 0;  ///< a setting of its own, despite the name
  int award_times = 0;
  int duel_lvl = 0;
  int matching_lvl = 0;
  int maxRankingNum = 0;  ///< the last rank that is shown as a number
  int numPerPage = 0;
  int maxBuyTimes = 0;
  std::vector<int> needGold;  ///< item i: the price after i purchases; likewise `needRMB`
  std::vector<int> needRMB;
};

struct SynPvpAward {
  int medal = 0;
  int honor = 0;
  std::string awardText;
};

class SynPvpFuntionCfg {
 public:
  static void load(const std::string& path);

  static SynPvpAward getSynPvpWinAward() { return mWinnerAward; }
  static SynPvpAward getSynPvpLoserAward() { return mLoserAward; }

  static inline SynPvpFunctionCfgDef mCfgDef;

 private:
  static inline SynPvpAward mWinnerAward;
  static inline SynPvpAward mLoserAward;
};

/// An award for having fought a number of rounds.
struct SyncPVPAccuAwardsCfgDef {
  int id = 0;
  int rounds = 0;
  std::string awards;  ///< reward commands
  std::string awardName;
  std::string awardImage;
};

class SyncPVPAccuAwardsCfg {
 public:
  static void load(const std::string& path);

  /// Both find only an award for exactly that many rounds.
  static const SyncPVPAccuAwardsCfgDef* getCfgDef(int rounds) { return awardsMap.find(rounds); }
  static const SyncPVPAccuAwardsCfgDef* getMaxCfgDef(int rounds) { return getCfgDef(rounds); }
  /// By ascending rounds.
  static const RowStore<SyncPVPAccuAwardsCfgDef>& getSyncPvpAccuAwardsInfo() { return awardsMap; }

 private:
  static inline RowStore<SyncPVPAccuAwardsCfgDef> awardsMap;
};

class SyncPVPManager {
 public:
  static void load(const std::string& modelPath, const std::string& awardsPath);
};

/// The names of the military ranks, by the honour at which each begins, and a cursor on the player's own rank.
/// Thresholds compare unsigned. An empty table gives an empty name and 0.
class MilitaryCfg {
 public:
  static void load(const std::string& path);

  static const RowStore<std::string, unsigned>& GetMilitaryCgfs() { return militaryCfgs; }

  /// Puts the cursor on the highest rank that `honour` reaches, or else on the first. Main thread.
  static void setPreMilitaryIter(int honour);
  /// The rank that `honour` reaches, but never one below the cursor's.
  static std::string GetLastMilitary(unsigned honour);
  /// The threshold of the rank after the cursor's; on the last rank, its own.
  static int getNextMilitaryValue();

 private:
  static inline RowStore<std::string, unsigned> militaryCfgs;
  static inline unsigned mPreIter = 0;  ///< the threshold of the cursor's rank
};
