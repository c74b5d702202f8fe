#pragma once

// What a treasure fight leaves: its result, and the manors that its days stand for, whose awards a guild claims.

#include <map>
#include <string>
#include <vector>

#include "features/guildactivity/TreasureFightMgr.h"

/// One fight's result: the notice's six figures and its last two, and the two rankings in the server's order.
struct TreasureScoreData {
  std::array<int, 8> values{};  ///< values[0] is result value 1
  std::vector<TreasureGuildResult> guilds;
  std::vector<TreasureRoleInfo> players;
};

/// The last result. Main thread only.
class TreasureScoreMgr {
 public:
  /// The last treasure fight's result of the game under way; null while there is none.
  static inline TreasureScoreMgr* mCurrent = nullptr;

  virtual ~TreasureScoreMgr() = default;

  /// Keeps the result and, in a town or a treasure room, shows it.
  void ntyTreasureScoreData(const notify_treasurecopy_activity_result& notice);
  std::vector<TreasureScoreData> getTreasureScoreVec() const { return mResults; }

 private:
  std::vector<TreasureScoreData> mResults;
};

/// A manor: the fight day that it stands for, whether its award can be claimed, and the award's commands.
struct TreasureManorData {
  int manorId = 0;
  int awardState = 0;  ///< 1 while it can be claimed
  std::vector<std::string> awards;
};

/// The manors of the fight's days. A town k of the manor screen is
/// the k-th day of the activity table's list. Main thread only.
class TreasureManorsMgr {
 public:
  /// The treasure fight's manors of the game under way; null while there is none.
  static inline TreasureManorsMgr* mCurrent = nullptr;

  TreasureManorsMgr();
  virtual ~TreasureManorsMgr() = default;

  static void reqTreasureManorData();
  /// Keeps the manors of the fight's days and opens the manor screen; an answer without any shows a tip instead.
  void ackTreasureManorData(const ack_treasurecopy_get_manors& answer);
  static void reqTreasureAwardComfort(int manorId);
  void ackTreasureAwardComfort(const ack_treasurecopy_get_guildmanor_award& answer);

  /// The town's day as a number; -1 for a town past the list.
  int findManorDataIndex(int town) const;
  bool isInManorOpenDays(int day) const;
  int findManorCanAwardByIndex(int town) const;
  void setManorCanAwardState(int manorId, int state);
  std::vector<std::string> findManorDataByOpenDays(int town) const;
  /// The awards as the player reads them, after text 66319.
  static std::string parseAwardStr(const std::string& commands);
  void setTownType();
  /// Opens the manor screen that an answer outside a town left waiting.
  void townEntered();

  const std::vector<TreasureManorData>& manors() const { return mManors; }

 private:
  const TreasureManorData* manorOfDay(int day) const;

  std::map<int, std::string> mTownDays;
  std::vector<TreasureManorData> mManors;
  bool mOpenInTown = false;
};
