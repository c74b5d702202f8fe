#pragma once

#include <optional>
#include <string>
#include <vector>

#include "features/arena/Arena.h"
#include "protocol/records/Pvp.h"

struct ack_begin_cspvp;
struct ack_cspvp_result;

/// A player whom the worship list offers, with the four figures that its columns show.
struct WorshipData {
  int roleId = 0;
  std::string name;
  int values[4] = {};
  bool enabled = true;  ///< the row's worship button
};

struct RankingServiceData {
  int rank = 0;
  int serverId = 0;
  std::string serverName;
  int score = 0;
};

struct RankingSimpleData {
  int rank = 0;
  int roleId = 0;
  int serverId = 0;
  std::string name;
  std::string serverName;
  int score = 0;
};

/// The cross-server war: a challenge ladder that several servers share, its rankings of servers and of players, and
/// the worship of the season's best. It keeps the opponents, the log, the three ranked lists, which fill themselves a
/// page of ten at a time, and the chosen opponent's fighting record; it enters the fight and reports the outcome. The
/// war screen opens the tabs and is refreshed by it. `CrossServiceWarMgr::mCurrent`. Main thread only.
class CrossServiceWarMgr {
 public:
  /// The cross-server war of the game under way; null while there is none.
  static inline CrossServiceWarMgr* mCurrent = nullptr;

  static constexpr int kPageSize = 10;

  virtual ~CrossServiceWarMgr() = default;

  // Requests

  /// The ladder: the panel's values, then the opponents, then the log.
  static void reqRoleInfo();
  static void reqWorshipInfo();
  /// Worships `roleId` (the player's own id for the two kinds of the worship tab); `kind` is "common", "special" or
  /// empty.
  static void reqWorship(int roleId, const std::string& kind);
  void reqWorshipDatas(int first, int last);
  void reqRankingServiceDatas(int first, int last);
  void reqRankingSimpleDatas(int first, int last);
  /// Challenges the opponent at 1-based `position`; another position does nothing.
  void chooseRoleChanllenge(int position);
  /// Nothing is sent while the opponents are being refreshed or a challenge waits, or for a role not in the list.
  void reqBeginCS(int roleId, int serverId);
  void reqCSResult(bool won);

  // Answers

  void ackGetCrossServiceWarRoleData(int rank, int unused3, int unused4, int pricePerMinute, int coolDownSeconds,
                                     int shownNumber);
  void ackGetCrossServiceWarChallengeData(const std::vector<obj_crossservicewar_role>& opponents);
  void ackGetCrossServiceWarLogData(const std::vector<obj_crossservicewar_log>& log);
  void ackBeginCS(const ack_begin_cspvp& answer, int sceneId);
  void ackCSResult(const ack_cspvp_result& answer);
  void ackWorshipDatas(const std::vector<obj_beworship_member>& rows, int first, int last);
  void ackRankingServiceDatas(const std::vector<obj_cspvp_serverrank_member>& rows, int first, int last, int errorCode);
  void ackRankingSimpleDatas(const std::vector<obj_cspvp_rolerank_member>& rows, int first, int last, int errorCode);
  void ackIsWorshipDatas(int worshippedRoleId, int errorCode);

  // The exchange shop of the war sells nothing: these stay empty.

  static void reqExchangeShopData() {}
  static void reqSureMedalExchange(int /*goodsId*/, int /*count*/) {}
  std::vector<PvpShopData> getCsPvpShopData() const { return {}; }
  std::optional<PvpShopData> getCsPvpGoodsData(int /*goodsId*/) const { return std::nullopt; }

  // Lookups

  /// The server's clock, in seconds, as the charge activities keep it.
  static int getServerTime();
  std::optional<obj_crossservicewar_role> getEnemyInfo(int roleId, int serverId) const;
  int getWorshipDataSize() const { return static_cast<int>(mWorshipDatas.size()); }
  int getRankingServiceDataSize() const { return static_cast<int>(mRankingServiceDatas.size()); }
  int getRankingSimpleDataSize() const { return static_cast<int>(mRankingSimpleDatas.size()); }
  const ArenaOpponent& opponent() const { return mOpponent; }
  int rank() const { return mRank; }
  int coolDownSeconds() const { return mCoolDownSeconds; }
  int shownNumber() const { return mShownNumber; }
  const std::vector<obj_crossservicewar_role>& enemies() const { return mEnemies; }
  const std::vector<obj_crossservicewar_log>& battleLog() const { return mLog; }
  int getCsPvpPoints() const { return mCsPvpPoints; }

  std::vector<WorshipData> mWorshipDatas;
  std::vector<RankingServiceData> mRankingServiceDatas;
  std::vector<RankingSimpleData> mRankingSimpleDatas;

 private:
  void showWorshipAward() const;

  int mRank = 0;
  int mUnused3 = 0;
  int mUnused4 = 0;
  int mPricePerMinute = 0;
  int mCoolDownSeconds = 0;
  int mShownNumber = 0;
  std::vector<obj_crossservicewar_role> mEnemies;
  std::vector<obj_crossservicewar_log> mLog;
  ArenaOpponent mOpponent;
  int mCsPvpPoints = 0;
  /// A fight's result came: the ladder that the next log brings opens the war screen again.
  bool mBackFromFight = false;
};
