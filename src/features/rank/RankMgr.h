#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/role/Role.h"
#include "protocol/messages/Ranking.h"

/// Which boards a page belongs to: this server's or all servers'.
enum class RankType : int { Server = 0, CrossServer = 1 };

/// One row of a ranking board.
struct RankData {
  int objId = 0;  ///< the role's id; on pet boards the pet's
  int rank = 0;
  std::string name;      ///< the role's name; on pet boards the owner's
  std::string kindName;  ///< the job of the role's template; on pet boards the pet's kind
  int value1 = 0;        ///< on player boards the level
  int value2 = 0;        ///< on player boards the battle force
  int flag = 0;          ///< handed back when the player is looked at
  int serverId = 0;      ///< boards of all servers only
  int value3 = 0;        ///< the recharge
  int value4 = 0;        ///< the consumption
  std::string serverName;
};

/// Told when the looks of cross-server players were asked for, of `kind` (a sort type or one of RankMgr's kinds).
struct CrossServerLooksAsked {
  int kind = 0;
};

/// Told when the looks of cross-server players arrived for a kind that another feature shows: the dragon trial's top
/// three (RankMgr::kDragonTrialLooks) and the alliance's (RankMgr::kAllianceLooks).
struct CrossServerLooksArrived {
  int kind = 0;
  const std::vector<obj_crossServiceRoleFashion_info>* records = nullptr;
};

/// The ranking boards: this server's battle force, level, pet and arena boards, and the boards of all servers (battle
/// force, pet, recharge, consumption), each filled page by page up to a hundred rows; the player's own rank on each;
/// which boards of all servers are open; and the looks of their first three, which the boards draw as figures. It
/// also asks to look at a player or a pet of another server, and hands the looks of the dragon trial's, the
/// election's and the alliance's first three to them. Main thread only.
class RankMgr {
 public:
  /// The boards of the game under way; null while there is none.
  static inline RankMgr* mCurrent = nullptr;

  /// A board holds at most this many rows, asked for ten at a time.
  static constexpr int kMostRows = 100;
  static constexpr int kPageRows = 10;
  /// The kinds of look answers that belong to other features.
  static constexpr int kDragonTrialLooks = 14;
  static constexpr int kElectionLooks = 15;
  static constexpr int kAllianceLooks = 16;

  // Requests
  void reqRankDatas(SortType sort, int first, int last, RankType scope);
  void reqCheckCrossServiceRankListOpen(const std::vector<int>& sorts);
  /// `records` need only their server and role; `kind` is a SortType or one of the kinds above.
  void reqCrossServiceRoleFashion(const std::vector<obj_crossServiceRoleFashion_info>& records, int kind);
  void reqCrossServerPersonAttribute(int serverId, int roleId);
  void reqCrossServerPetAttribute(int petId, int serverId);

  // Answers
  void ackPersonRankDatas(int sort, const std::vector<obj_paihangdata>& rows, int first, int ignored, int arenaRank,
                          RankType scope, int myRank);
  void ackPetRankDatas(const std::vector<obj_Petpaihangdata>& rows, int first, int ignored, RankType scope, int myRank);
  void ackCheckCrossServerRankListOpen(const std::vector<int>& sorts, const std::vector<int>& openFlags,
                                       const std::vector<int>& topThreeFlags, const std::vector<std::string>& captions);
  void ackCrossServiceRoleFashion(const std::vector<obj_crossServiceRoleFashion_info>& records, int kind);

  // Reading the boards
  const RankData* getFightDataByIndex(int index) const { return rowOf(mFightList, index); }
  const RankData* getLevelDataByIndex(int index) const { return rowOf(mLevelList, index); }
  const RankData* getPetDataByIndex(int index) const { return rowOf(mPetList, index); }
  const RankData* getArenaDataByIndex(int index) const { return rowOf(mArenaList, index); }
  const RankData* getCrossSeverFightRankByIndex(int index) const { return rowOf(mCsFightList, index); }
  const RankData* getCrossSeverPetRankByIndex(int index) const { return rowOf(mCsPetList, index); }
  const RankData* getCrossSeverAddChargeByIndex(int index) const { return rowOf(mCsChargeList, index); }
  const RankData* getCrossSeverAddConsumeByIndex(int index) const { return rowOf(mCsConsumeList, index); }
  /// The row of a board by its sort and scope, or null.
  const RankData* rowAt(SortType sort, RankType scope, int index) const;
  /// The quality of a pet row, 1 outside the board.
  int getQualityColorByIndex(int index) const;
  int getCrossServerQualityColorByIndex(int index) const;
  int getDataSizeByType(SortType sort, RankType scope) const;
  void clearRankData(SortType sort, RankType scope);
  /// The player's own rank on that board as the server last told it; -1 before.
  int myRank(SortType sort, RankType scope) const;

  /// Whether a board of all servers is open (the answer to the open check), its caption, and whether it shows its
  /// first three as figures.
  bool isCrossServerOpen(SortType sort) const;
  const std::string& crossServerCaption(SortType sort) const;
  bool hasTopThree(SortType sort) const;

  /// Whether the look of that place of that board was asked for already; marks it asked. False for other sorts.
  bool fashionInforHasReq(SortType sort, int place);
  void clearFashionMarks();
  /// The look of a top-three role, or null until its answer came.
  const obj_crossServiceRoleFashion_info* topThreeFashion(int serverId, int roleId) const;
  const std::vector<obj_crossServiceRoleFashion_info>& topThreeFashions() const { return mTopThreeFashions; }
  const std::array<obj_crossServiceRoleFashion_info, 3>& dragonTopThree() const { return mDragonTopThree; }
  std::array<obj_crossServiceRoleFashion_info, 3>& dragonTopThree() { return mDragonTopThree; }

  int mMyArenaRank = -1;

 private:
  /// One board's rows, the qualities of a pet board's rows, and the player's own rank on it.
  struct Board {
    std::vector<RankData>* rows;
    std::vector<int>* qualities;  ///< null but on pet boards
    int* myRank;                  ///< null on the arena board, whose rank is mMyArenaRank
  };
  /// A board of all servers: whether it is open, its caption, whether it shows its first three as figures, and which
  /// of their looks were asked for.
  struct CrossServerState {
    int* open;
    std::string* caption;
    int* topThree;              ///< null on the pet board
    std::array<int, 3>* asked;  ///< null on the pet board
  };

  static const RankData* rowOf(const std::vector<RankData>& rows, int index);
  /// The readers share these with the writers, and only read through them.
  std::optional<Board> boardOf(SortType sort, RankType scope) const;
  std::optional<CrossServerState> crossServerStateOf(SortType sort) const;
  /// The board's table on the open ranking screen is told of the rows from `first` on.
  static void tellScreen(SortType sort, RankType scope, bool wasEmpty, int first, int size);
  void takeTopThreeLooks(const std::vector<obj_crossServiceRoleFashion_info>& records, int kind);

  std::vector<RankData> mFightList, mLevelList, mPetList, mArenaList;
  std::vector<int> mPetQualities;
  std::vector<RankData> mCsFightList, mCsPetList, mCsChargeList, mCsConsumeList;
  std::vector<int> mCsPetQualities;
  int mCsOpen1 = 0, mCsOpen3 = 0, mCsOpen5 = 0, mCsOpen6 = 0;
  std::string mCsCaption1, mCsCaption3, mCsCaption5, mCsCaption6;
  int mCsTopThree1 = 0, mCsTopThree5 = 0, mCsTopThree6 = 0;
  std::array<int, 3> mFashionAsked1{}, mFashionAsked5{}, mFashionAsked6{};
  std::vector<obj_crossServiceRoleFashion_info> mTopThreeFashions;  ///< one per role of boards 1, 5 and 6
  std::array<obj_crossServiceRoleFashion_info, 3> mDragonTopThree{};
  int mMyFightRank = -1, mMyLevelRank = -1, mMyPetRank = -1, mMyCsFightRank = -1, mMyCsPetRank = -1;
  int mMyChargeRank = -1, mMyConsumeRank = -1;
};
