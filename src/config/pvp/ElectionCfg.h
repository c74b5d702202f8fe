#pragma once

#include <set>
#include <string>
#include <vector>

#include "common/ItemGroup.h"
#include "config/RowStore.h"

/// An office that is won in the election.
struct ElectionOffice {
  static constexpr int kUnlimitedSeats = 99999;

  int id = 0;
  std::string name;
  int need_min_votes = 0;
  int own_max_role = 0;  ///< its seats
  int own_title_id = 0;
  std::string own_awards;
  std::vector<ItemGroup> ownAwardItems;  ///< `own_awards`, parsed
  std::vector<std::string> descs;        ///< its privileges, a line each
  double votePercent = 0;
};

using HoldVoteInfo = ElectionOffice;  ///< won by the votes that a role holds
using CastVoteInfo = ElectionOffice;  ///< won by the votes that a role casts

struct ElectionVoteAwardsInfo {
  int id = 0;
  std::string name;
  std::vector<ItemGroup> awards;
  std::string desc;
};

/// An award for reaching a number of votes.
struct VoteNumArwardInfo {
  int id = 0;
  std::string name;
  int vote_num = 0;
  std::vector<ItemGroup> awards;
  std::string awards_desc;
};

/// The offices, awards and tickets of the cross-server election. The offices of a ranking are numbered from 1.
class ElectionDataMgr {
 public:
  static void loadHoldVoteAndCastVoteFile(const std::string& holdPath, const std::string& castPath,
                                          const std::string& awardsPath, const std::string& voteNumPath);

  static const HoldVoteInfo* getHoldVoteInfoByType(int type) { return mHoldVoteData.find(type); }
  static const CastVoteInfo* getCastVoteInfoByType(int type) { return mCastVoteData.find(type); }
  /// The office with the lowest number for which `votes` suffice.
  static const HoldVoteInfo* getHoldVoteInfoByVoteCount(int votes);
  static const CastVoteInfo* getCastVoteInfoByVoteCount(int votes);
  static const HoldVoteInfo* getLastHoldVoteInfo() { return mHoldVoteData.last(); }
  static const CastVoteInfo* getLastCastVoteInfo() { return mCastVoteData.last(); }
  static int getHoldVoteDataSize() { return static_cast<int>(mHoldVoteData.size()); }
  static int getCastVoteDataSize() { return static_cast<int>(mCastVoteData.size()); }
  static const RowStore<HoldVoteInfo>& getAllHoldVoteData() { return mHoldVoteData; }
  static const RowStore<CastVoteInfo>& getAllCastVoteData() { return mCastVoteData; }

  /// The item ids of the two tickets.
  static int getTempTicketid() { return tempTicketid; }
  static int getPerpetualTicketid() { return perpetualTicketid; }

  /// What a vote earns: the file's first row. "common" is a row too, so the award's section must sort before it.
  static const ElectionVoteAwardsInfo* getVoteAwardsInfo() { return findItem(mVoteAwards, 0); }
  static std::vector<ItemGroup> getVoteAwards();

  static const VoteNumArwardInfo* getVoteNumArwardInfoByAwardsID(int id);
  /// The awards that `votes` reach.
  static std::vector<const VoteNumArwardInfo*> getVoteNumArwardInfosByVoteNum(int votes);

 private:
  static inline RowStore<HoldVoteInfo> mHoldVoteData;
  static inline RowStore<CastVoteInfo> mCastVoteData;
  static inline std::vector<ElectionVoteAwardsInfo> mVoteAwards;
  static inline std::vector<VoteNumArwardInfo> mVoteNumArwardData;
  static inline int tempTicketid = 0;
  static inline int perpetualTicketid = 0;
};

/// Servers that hold an election together.
struct ElectionSystemCfgDef {
  int groupId = 0;
  std::set<int> serverIds;
  int isOpen = 0;
  bool allServers = false;
  int beginDay = 0;         ///< 1 to 7
  int beginDaySeconds = 0;  ///< after midnight
  int continuingSeconds = 0;
};

/// The settings and server groups of the election. Not loaded at start-up.
class ElectionSystemCfg {
 public:
  static void load(const std::string& path);

  static const ElectionSystemCfgDef* getGroupCfg(int groupId);
  static const ElectionSystemCfgDef* getGroupCfgByServerId(int serverId);
  static std::vector<const ElectionSystemCfgDef*> getAllGroupCfgByServerId(int serverId);
  static const std::vector<ElectionSystemCfgDef>& getAllGroup() { return mAllCfg; }

  static inline int lvl = 0;
  static inline int reFreshTime = 0;  ///< seconds between two refreshes of the rank list
  static inline int robTicketsCd = 0;
  static inline int lowerBoundVotes = 0;
  static inline int freshRankingLogTime = 0;

 private:
  static inline std::vector<ElectionSystemCfgDef> mAllCfg;
};
