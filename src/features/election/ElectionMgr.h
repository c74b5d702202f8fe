#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Timers.h"
#include "protocol/records/Pvp.h"

struct ack_cross_server_election_vote;
struct notify_cross_server_soliciting_votes;
struct notify_cross_server_election_can_get_daily_awards;

/// One row of an election's list, or a player's own place in it.
struct ElectionRankData {
  int rank = 0;
  std::string serverName;
  std::string name;
  int votes = 0;  ///< held in the candidates' list, cast in the voters'; the search keeps the votes held
  int serverId = 0;
  int roleId = 0;
  int voterRank = 0;  ///< own records only
  int details = -1;
  bool chosen = false;
  int candidateOffice = 0;
  int voterOffice = 0;
  int votesCast = 0;  ///< own records only
  // The look of a leading role, once the ranking manager has reported it; a template of 0 or below is no role.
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
  auto operator<=>(const FashionKey&) const = default;  // NOLINT(modernize-use-nullptr): a false finding
};

/// The eight numbers of a player's look, in the order of its record: weapon fashion, body fashion, town body,
/// weapon, template, wings, wings dye and wings refinement.
struct ElectionFashionData {
  std::array<int, 8> values{};

  int weaponFashion() const { return values[0]; }
  int body() const { return values[1]; }
  int townBody() const { return values[2]; }
  int weapon() const { return values[3]; }
  int templateId() const { return values[4]; }
  int wings() const { return values[5]; }
  int wingsDye() const { return values[6]; }
  int wingsRefine() const { return values[7]; }
};

/// The cross-server election: candidates ranked by the votes they hold, voters by the votes they cast, for five
/// offices; the last election's offices give daily awards, vote counts give awards that the town HUD offers, and a
/// canvass goes into every player's world chat. It keeps the lists, the player's own places, the leading roles of
/// each office with their looks, the award flags and the canvass's time, and drives the two election screens.
/// Main thread only.
///
/// Two numberings meet here and are never converted: a list type (`mRankScreenList`, and the lists' answers) is 1 for
/// the candidates and 2 for the voters; a ranking of the overview (`ElectionUI::mRankKind`, and the leading roles'
/// maps) is 1 for the voters and 2 for the candidates.
class ElectionMgr {
 public:
  /// The election of the game under way; null while there is none.
  static inline ElectionMgr* mCurrent = nullptr;

  static constexpr int kPageRows = 7;
  static constexpr int kTopRows = 5;
  enum ListType { kCandidates = 1, kVoters = 2 };
  enum Ranking { kVoterRanking = 1, kCandidateRanking = 2 };
  enum ListKind { kLastElection = 0, kRunning = 1 };
  enum RequestMode { kNoScreen = 0, kOverview = 1, kRankScreen = 2 };
  enum PersonDataMode { kPlainLookUp = 0, kCanvasserLookUp = 1, kOwnVoterPlace = 2 };

  /// Starts the count of the election's seconds, which runs for as long as the game.
  ElectionMgr();
  ~ElectionMgr();

  // Requests

  static void reqCrossServerElectionCommonData();
  static void reqCrossServerElectionAttendElectionActivity();
  /// The candidates' list, and reqVoteRankList the voters', of the office, page and election that the screen that
  /// asks (`mRequestMode`) shows.
  void reqGetVotesRankList();
  void reqVoteRankList();
  /// Nothing while a look-up waits.
  void reqCrossServerElectionPersonData(int serverId, int roleId, int lastElection, int mode);
  /// A name of two bytes or less is refused with a tip and not sent; nothing while a search waits.
  void reqCrossServerElectionSearchRole(const std::string& name);
  void reqCrossServerSolicitingVotes();
  static void reqCrossServerGetLastRobTicketsTimestamp();
  static void reqCrossServerElectionGetLastRankPosition();
  /// 0 the voters' award, 1 the candidates'.
  static void reqCrossServerElectionGetDailyAward(int kind);
  static void reqCrossServerElectionGetRoleVoteNumAwardNotifys();
  /// Opens the vote-count award of that role and number. It is no longer offered, and leaves the list when the
  /// server gives it; a refusal offers it again, unless the server has none such.
  void reqCrossServerElectionGetRoleVoteNumAward(int roleId, int awardNumber);
  /// Votes for the shown row with `votes`, 1 or 10; nothing while a vote waits.
  void reqVote(int votes);
  /// The overview's openers: the voters' leading roles of office 1, and the overview, once the common data came.
  void openOverview();

  // Answers

  void ackCrossServerElectionCommonData(int state, int attended);
  void ackCrossServerElectionAttendElectionActivity(int errorCode);
  void ackGetVotesRankList(int running, const std::vector<obj_role_server>& rows, int pageCount);
  void ackVoteRankList(int running, const std::vector<obj_role_server>& rows, int pageCount);
  void ackCrossServerElectionPersonData(int election, const obj_role_server& role);
  void ackCrossServerElectionSearchRole(const std::vector<obj_role_server>& roles);
  void ackVoteRole(const ack_cross_server_election_vote& answer);
  /// The server mailed the vote's award, the bag being full: the vote's answer tells it after its outcome.
  void awardSentByMail(bool* told);
  void ackCrossServerSolicitingVotes(int errorCode, int time);
  void notifyCrossServerSolicitingVotes(const notify_cross_server_soliciting_votes& notice);
  void ackCrossServerGetLastRobTicketsTimestamp(int time);
  void ackCrossServerElectionGetLastRankPosition(int candidateOffice, int voterOffice);
  void ackCrossServerElectionGetDailyAwardState(int voterTaken, int candidateTaken);
  void notifyCrossServerElectionCanGetDailyAwards(const notify_cross_server_election_can_get_daily_awards& notice);
  void ackCrossServerElectionGetDailyAward(int errorCode, int kind,
                                           const std::vector<obj_cross_server_election_award>& awards);
  void notifyCrossServerElectionRoleVoteNumAwardNotify(const obj_cross_server_election_role_vote_num_award_notify& n);
  void ackCrossServerElectionGetRoleVoteNumAwardNotifys(
      int errorCode, const std::vector<obj_cross_server_election_role_vote_num_award_notify>& notices);
  /// The answer to the oldest award asked for: what it held, or why not.
  void ackCrossServerElectionGetRoleVoteNumAward(int errorCode,
                                                 const std::vector<obj_cross_server_election_award>& awards);
  /// The looks that the ranking manager brought: cached, and drawn where a screen shows them.
  void takeLooks(const std::vector<obj_crossServiceRoleFashion_info>& records);
  /// A canvassing line of the world chat was touched; `fromOther` when another player canvassed.
  void canvassLineTouched(int serverId, int roleId, bool fromOther);

  // Queries

  bool electionHasRedPoint() const;
  /// The oldest vote-count award that the HUD's red packet offers: kept and not asked for. Null when none is.
  const obj_cross_server_election_role_vote_num_award_notify* offeredVoteNumAward() const;
  bool isRunning() const { return mActRemainSeconds > 0; }
  int myPostionIsInElectionRankData(const std::vector<ElectionRankData>& list) const;
  /// `ranking` 1 the voters, 2 the candidates; true for another value.
  bool canReqRoleAndFashionDatas(int ranking, int office) const;
  std::vector<ElectionRankData> getHoldRoleAndFashionDatasByOfficalType(int office) const;
  std::vector<ElectionRankData> getCastRoleAndFashionDatasByOfficalType(int office) const;
  const ElectionFashionData* getFashionData(const FashionKey& key) const;
  void addFashionDataToCache(const FashionKey& key, const ElectionFashionData& data);
  void deleteFashionDataByKey(const FashionKey& key) { mFashionCache.erase(key); }
  void clearFashionCache() { mFashionCache.clear(); }
  void cleanRoleAndFashionDatas();
  bool crossServerElectionRoleDetailsIsExist(int index) const;
  int setElectionChoosed(int index);
  /// Takes the player's own figures from the rows: `target` 1 the running election, else the last one; `listType`
  /// says which figures (another value: all). False when the player is not among them.
  bool myElectionDataIsChange(int target, const std::vector<ElectionRankData>& rows, int listType, bool takeFirst);
  static void showElectionAward(const std::vector<obj_cross_server_election_award>& awards, float interval);
  /// A vote cast: "Your votes are cast.", its awards, and with `mailed` that they went by mail, one line after another.
  static void showVoteOutcome(const std::vector<obj_cross_server_election_award>& awards, bool mailed);
  enum class Blink { Keep, Start, Stop };
  /// Draws the red packet's icon on the town HUD again, if there is one.
  static void refreshRedPacket(Blink blink);
  /// Counts the seconds left of the election down, each second wherever the character is; as they reach 0 the
  /// vote-count awards that wait are let go.
  void startElectionRemainingTime();
  void electionRemainingTime();

  std::vector<ElectionRankData> mLastList;
  std::vector<ElectionRankData> mRunningList;
  std::vector<ElectionRankData> mSearchResults;
  ElectionRankData mMyElectionData;          ///< the running election
  ElectionRankData mMyLastElectionData;      ///< the last one
  ElectionRankData mChosen;                  ///< the screens reset its role id as they change tab or office
  ElectionRankData mVotedCandidate;          ///< the rank screen shows it after a vote, once
  std::vector<ElectionRankData> mShownRows;  ///< the first is the role on display
  std::map<int, std::vector<ElectionRankData>> mTopVoters;      ///< by office
  std::map<int, std::vector<ElectionRankData>> mTopCandidates;  ///< by office
  int mLastVoterOffice = 0;      ///< the office won in the last election's voters' list; 0 none
  int mLastCandidateOffice = 0;  ///< and in its candidates' list
  int mVoterAwardTaken = 1;      ///< the day's award of that office is taken, or not due
  int mCandidateAwardTaken = 1;
  int mRequestMode = kNoScreen;  ///< which screen the next list answer is for
  int mRankScreenList = 0;       ///< a ListType
  int mCurrentElection = 0;      ///< a ListKind
  int mRankScreenOffice = 0;
  int mSelectedOffice = 1;  ///< the overview's
  int mActRemainSeconds = 0;
  int mCanvassCooldown = 0;  ///< seconds; the server tells it, and the overview counts it down
  bool mAttended = false;
  bool mVoteAwardMailed = false;  ///< told while the vote's answer is awaited
  bool mCommonDataReceived = false;
  int mOpenRankScreen = 0;
  bool mSelfShown = false;  ///< the rank screen shows the player's own row
  std::vector<obj_cross_server_election_role_vote_num_award_notify> mVoteNumNotices;
  /// The vote-count awards asked for, oldest first; the server answers them in that order.
  std::vector<obj_cross_server_election_role_vote_num_award_notify> mVoteNumClaims;
  int mPersonDataMode = kPlainLookUp;
  int mRememberedServerId = 0;
  int mRememberedRoleId = 0;

 private:
  void listArrived(int listType, int running, const std::vector<obj_role_server>& rows, int pageCount);
  void showLeadingRoles(int listType);
  void refreshHud() const;

  std::map<FashionKey, ElectionFashionData> mFashionCache;
  engine::Timers mTimers;
};
