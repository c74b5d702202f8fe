#pragma once

// The week of the cross-server war, and the awards of the cross-server rankings.

#include <string>
#include <vector>

#include "config/Field.h"
#include "config/RowStore.h"

struct CrossServiceWarWorshipCfgDef {
  double specialWorshipPlus = 0;  ///< the bonus of a worship, as a fraction
  double commonWorshipPlus = 0;
  std::string awards;        ///< reward commands
  std::string worshipTimes;  ///< "day-hour:minute" of the start and of the end, separated by ';'
  std::string csPvpTimes;
  int id = 0;
};

/// The weekly windows for fighting and for worship. A `day` is 1 for Monday to 7, or 0, for Sunday.
class CrossServiceWarWorshipCfg {
 public:
  /// Week times. The minute of `end` is outside the window, yet not past it.
  struct Period {
    bool holds(int weekTime) const { return begin <= weekTime && weekTime < end; }

    int begin;
    int end;
  };

  /// The table-wide values are those of the last section.
  static void load(const std::string& path);

  static int getOpenLvl() { return openLvl; }

  /// A moment of the week as a number that compares in time order: Friday 20:30 is 52030.
  static int genWeekTimeCmp(int day, int hour, int minute);

  static bool canWorship(int day, int hour, int minute);
  static bool isWorshipEnd(int day, int hour, int minute);
  static bool canBattle(int day, int hour, int minute);
  /// Whether even a fight that began in the window's last minute is over.
  static bool isBattleEnd(int day, int hour, int minute);

  static inline RowStore<CrossServiceWarWorshipCfgDef> worshipcfg;
  static inline float sCommonWorshipPlus = 0;
  static inline float sSpecialWorshipPlus = 0;
  static inline std::vector<std::string> sAwards;

 private:
  static inline int openLvl = 0;
  static inline Period sWorshipPeriod{};
  static inline Period sBattlePeriod{};
};

struct RankBracketDef {
  std::string index;   ///< the ranks as written and as shown: "4" or "4-10"
  std::string awards;  ///< reward commands
};

/// The awards of one ranking. Iterating gives a row for each `index`, in byte order of that text.
class RankBrackets {
 public:
  void load(const std::string& path);

  /// The awards of the first bracket that holds `rank`; empty when none does.
  std::string awardsOf(int rank) const;
  /// How many lines the awards fill on screen, when each bracket starts a line.
  int lineCount() const;

  auto begin() const { return mRows.begin(); }
  auto end() const { return mRows.end(); }

 private:
  struct Bracket {
    IntRange ranks;
    std::string awards;
  };

  RowStore<RankBracketDef, std::string> mRows;
  std::vector<Bracket> mBrackets;  ///< in section order
};

using CrossServiceWarRankingserviceCfgDef = RankBracketDef;
using CrossServiceWarRankingsimpleCfgDef = RankBracketDef;
using CsDragonTrialRankingCfgDef = RankBracketDef;

/// The war's ranking of servers.
class CrossServiceWarRankingserviceCfg {
 public:
  static void load(const std::string& path) { rankingservicecfg.load(path); }
  static std::string getAwardByRank(int rank) { return rankingservicecfg.awardsOf(rank); }
  static int getAwardsCount() { return rankingservicecfg.lineCount(); }

  static inline RankBrackets rankingservicecfg;
};

/// The war's ranking of roles.
class CrossServiceWarRankingsimpleCfg {
 public:
  static void load(const std::string& path) { rankingsimplecfg.load(path); }
  static std::string getAwardByRank(int rank) { return rankingsimplecfg.awardsOf(rank); }
  static int getRankingSimpleAwardCount() { return rankingsimplecfg.lineCount(); }

  static inline RankBrackets rankingsimplecfg;
};

/// The ranking of the cross-server dragon trial. Not loaded at start-up.
class CsDragonTrialRankingCfg {
 public:
  static void load(const std::string& path) { rankingcfg.load(path); }
  static std::string getAwardByRank(int rank) { return rankingcfg.awardsOf(rank); }

  static inline RankBrackets rankingcfg;
};
