#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/RankBand.h"

struct PvpAward {
  int protoss = 0;
  int gold = 0;
  std::string awarditem;  ///< empty in the award of a fight
};

using PvpAwardDef = RankBand<PvpAward>;

struct PvpRankDataDef {
  int max = 0;
  int min = 0;
  int space = 0;
};

/// The rules of a ranked arena.
struct PvpCfgDef {
  /// `itemSeparator` cuts the "awarditem" lists.
  static PvpCfgDef read(const Table& table, std::string_view itemSeparator);

  const PvpAward* rankAwardOf(int rank) const;
  void copyRankRule(int rank, PvpRankDataDef& out) const;

  std::vector<int> ranges;  ///< boundaries: band k takes the ranks above item k, up to and including item k + 1
  std::vector<PvpAwardDef> rankAward;
  std::vector<PvpAward> resultAward;  ///< for a lost fight, then for a won one
  int freetimes = 0;
  int openlvl = 0;
  int timeout = 0;  ///< the length of a fight, in seconds
  std::vector<PvpRankDataDef> rankDataRule;
  std::vector<int> cooldownTime;
  std::vector<int> freshCost;
  int robotCount = 0;
  int awardPointPeriod = 0;
};

/// The lookups that the two ranked arenas share. Each `Arena` has rules of its own.
template <typename Arena>
class RankedArenaCfg {
 public:
  static int getTimeout() { return mCfg.timeout; }
  static int getRobotCount() { return mCfg.robotCount; }
  static int getfreeTimes() { return mCfg.freetimes; }
  static int getOpenLvl() { return mCfg.openlvl; }

  /// Null when the table has no such award. Ranks beyond the first or the last band count as theirs.
  static const PvpAward* getResultAward(bool win) { return findItem(mCfg.resultAward, win ? 1 : 0); }
  static const PvpAward* getRankAward(int rank) { return mCfg.rankAwardOf(rank); }

  /// Stores the last rule that covers `rank`; leaves `out` alone when none does.
  static void getRankRule(int rank, PvpRankDataDef& out) { mCfg.copyRankRule(rank, out); }

  static inline PvpCfgDef mCfg;
};

/// The arena of one server. Its time-out and ratios also hold for the cross-server war.
class PvpCfg : public RankedArenaCfg<PvpCfg> {
 public:
  static void load(const std::string& path);

  /// A `count` outside the list takes the nearest item; 0 without a list.
  static int getCoolDownTime(int count);
  static int getFreshCost(int count);

  static void getMaxHpAdjustRatio(float& ratio1, float& ratio2);
  /// The share that a heal restores is divided by 1 + battle force / `ratio2` * `ratio1`.
  static void getHpIncrRatio(float& ratio1, float& ratio2);

 private:
  static inline float maxhpAdjustRatio1 = 0;
  static inline float maxhpAdjustRatio2 = 0;
  static inline float hpIncrRatio1 = 0;
  static inline float hpIncrRatio2 = 0;
};

using CrossServiceWarAward = PvpAward;
using CrossServiceWarAwardDef = PvpAwardDef;
using CrossServiceWarRankDataDef = PvpRankDataDef;

/// The arena whose opponents come from other servers.
class CrossServiceWarCfg : public RankedArenaCfg<CrossServiceWarCfg> {
 public:
  static void load(const std::string& path);
};

struct VariousPVPSuppressCfgDef {
  int lvl = 0;  ///< the highest level of its bracket
  double unitValue = 0;
  double upLimit = 0;
  double atk = 0;
  double def = 0;
  double holyHurt = 0;
  double holyDef = 0;
};

/// How a difference in level weighs in fights between players. Not loaded at start-up.
class VariousPVPSuppressCfg {
 public:
  static void load(const std::string& path);

  /// Null above the last bracket.
  static const VariousPVPSuppressCfgDef* getVariousPVPSuppressCfgDefByLvl(int level) {
    return variousPVPSuppressCfgDefs.atOrAbove(level);
  }

 private:
  static inline RowStore<VariousPVPSuppressCfgDef> variousPVPSuppressCfgDefs;
};
