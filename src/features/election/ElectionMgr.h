#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "protocol/records/Pvp.h"

struct ack_cross_server_election_vote;
struct ack_cross_server_election_person_data;
struct ack_cross_server_election_common_data;
struct notify_cross_server_soliciting_votes;

/// One row of an election's list, or a player's own place in it.
struct ElectionRankData {
  int rank = 0;
  std::string serverName;
  std::string name;
  int votes = 0;  ///< held in the candidates' list, cast in the voters'
  int serverId = 0;
  int roleId = 0;
  int voterRank = 0;
  int details = -1;
  bool chosen = false;
  int candidateOffice = 0;
  int voterOffice = 0;
  int votesCast = 0;
  // The look of a leading role, as the ranking manager reports it.
  int templateId = 0;
  int townBody = 0;
  int body = 0;
  int weaponFashion = 0;
  int weapon = 0;
  int wings = 0;
  int wingsDye = 0;
  int wingsRefine = 0;
};

struct FashionKey {
  int serverId = 0;
  int roleId = 0;
  auto operator<=>(const FashionKey&) const = default;
};

/// Eight numbers of a player's look: town body, body, weapon fashion, template, wings, wings dye, refinement, weapon.
struct ElectionFashionData {
  std::array<int, 8> values{};
};

/// The cross-server election: candidates ranked by the votes they hold, voters by the votes they cast, for five
/// offices; the last election's ranks give daily awards, vote counts give awards that the town HUD offers, and a
/// canvass goes into every player's world chat. It keeps the lists, the player's own places, the leading roles of
/// each office with their looks, the award flags and the canvass's time, and drives the two election screens.
/// `GameManagers::mElectionMgr`. Main thread only.
class ElectionMgr {
 public:
  static constexpr int kPageRows = 7;
  enum ListType { kCandidates = 1, kVoters = 2 };
  enum ListKind { kLastElection = 0, kRunning = 1 };
  enum Context { kNoScreen = 0, kOverview = 1, kRankScreen = 2 };

  virtual ~ElectionMgr();

  // Requests

  static void reqCrossServerElectionCommonData();
  static void reqCrossServerElectionAttendElectionActivity();
  void reqGetVotesRankList();
  void reqVoteRankList();
  void reqCrossServerElectionPersonData(int serverId, int roleId, int lastElection, int mode);
  void reqCrossServerElectionSearchRole(const std::string& name);
  void reqCrossServerSolicitingVotes();
  static void reqCrossServerGetLastRobTicketsTimestamp();
  static void reqCrossServerElectionGetLastRankPosition();
  static void reqCrossServerElectionGetDailyAward(int kind);
  static void reqCrossServerElectionGetRoleVoteNumAwardNotifys();
  void reqCrossServerElectionGetRoleVoteNumAward();
  /// Votes for the shown row with `votes`, 1 or 10; nothing while a vote waits.
  void reqVote(int votes);

  // Answers

  void ackCrossServerElectionCommonData(int state, int attended);
  void ackCrossServerElectionAttendElectionActivity(int errorCode);
  void ackGetVotesRankList(int running, const std::vector<obj_role_server>& rows, int pageCount);
  void ackVoteRankList(int running, const std::vector<obj_role_server>& rows, int pageCount);
  void ackCrossServerElectionPersonData(int election, const obj_role_server& role);
  void ackCrossServerElectionSearchRole(const std::vector<obj_role_server>& roles);
  void ackVoteRole(const ack_cross_server_election_vote& answer);
  void ackCrossServerSolicitingVotes(int errorCode, int time);
  void notifyCrossServerSolicitingVotes(const notify_cross_server_soliciting_votes& notice);
  void ackCrossServerGetLastRobTicketsTimestamp(int time);
  void ackCrossServerElectionGetLastRankPosition(int candidateRank, int voterRank);
  void ackCrossServerElectionGetDailyAwardState(int voterTaken, int candidateTaken);
  void ackCrossServerElectionGetDailyAward(int errorCode, int kind,
                                           const std::vector<obj_cross_server_election_award>& awards);
  void notifyCrossServerElectionRoleVoteNumAwardNotify(const obj_cross_server_election_role_vote_num_award_notify& n);
  void ackCrossServerElectionGetRoleVoteNumAwardNotifys(
      int errorCode, const std::vector<obj_cross_server_election_role_vote_num_award_notify>& notices);

  // Queries

  bool electionHasRedPoint() const;
  int myPostionIsInElectionRankData(const std::vector<ElectionRankData>& list) const;
  bool canReqRoleAndFashionDatas(int listType, int office) const;
  std::vector<ElectionRankData> getHoldRoleAndFashionDatasByOfficalType(int office) const;
  std::vector<ElectionRankData> getCastRoleAndFashionDatasByOfficalType(int office) const;
  const ElectionFashionData* getFashionData(const FashionKey& key) const;
  void addFashionDataToCache(const FashionKey& key, const ElectionFashionData& data);
  void deleteFashionDataByKey(const FashionKey& key) { mFashionCache.erase(key); }
  void clearFashionCache() { mFashionCache.clear(); }
  void cleanRoleAndFashionDatas();
  bool crossServerElectionRoleDetailsIsExist(int index) const;
  int setElectionChoosed(int index);
  bool myElectionDataIsChange(int target, const std::vector<ElectionRankData>& rows, int listType, bool takeFirst);
  static void showElectionAward(const std::vector<obj_cross_server_election_award>& awards, float interval);
  /// The seconds left of the election tick each second; at 0 the pending vote awards are let go.
  void tickSecond();

  std::vector<ElectionRankData> mLastList;
  std::vector<ElectionRankData> mRunningList;
  std::vector<ElectionRankData> mSearchResults;
  ElectionRankData mMyElectionData;      ///< the running election
  ElectionRankData mMyLastElectionData;  ///< the last one
  ElectionRankData mChosen;
  ElectionRankData mVotedCandidate;
  std::vector<ElectionRankData> mShownRows;                     ///< the first is the role on display
  std::map<int, std::vector<ElectionRankData>> mTopVoters;      ///< by office
  std::map<int, std::vector<ElectionRankData>> mTopCandidates;  ///< by office
  int mVoterRank = 0;
  int mCandidateRank = 0;
  int mVoterAwardTaken = 1;
  int mCandidateAwardTaken = 1;
  int mLastVoterOffice = 0;
  int mLastCandidateOffice = 0;
  int mRequestMode = kNoScreen;
  int mRankScreenList = 0;   ///< a ListType
  int mCurrentElection = 0;  ///< a ListKind
  int mRankScreenOffice = 0;
  int mSelectedOffice = 1;
  int mElectionState = 0;
  int mActRemainSeconds = 0;
  int mCanvassCooldown = 0;
  int mLastCanvassTime = 0;
  bool mAttended = false;
  bool mCommonDataReceived = false;
  int mOpenRankScreen = 0;
  bool mSelfShown = false;
  std::vector<obj_cross_server_election_role_vote_num_award_notify> mVoteNumNotices;
  int mPersonDataMode = 0;
  int mRememberedServerId = 0;
  int mRememberedRoleId = 0;
  int mPageCount = 0;

 private:
  void listArrived(int listType, const std::vector<obj_role_server>& rows, int pageCount);

  std::map<FashionKey, ElectionFashionData> mFashionCache;
};
