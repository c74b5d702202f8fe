// What the election's manager works out alone: when the HUD's dot lights, which numbering each list speaks, the
// player's own figures, and the vote-count awards that wait, are asked for and given.

#include <gmock/gmock.h>

#include "features/election/ElectionMgr.h"
#include "support/Faults.h"

namespace {

using testing::ElementsAre;
using testing::Field;

// The dot needs seconds left above 0 and, for the voter or the candidate, an office other than 0
// whose taken flag is 0. In the first row the voter's 5 and 0 light it, while the candidate's
// office 0 counts for nothing.
TEST(ElectionRules, TheDotWantsARunningElectionAndAnUntakenAwardOfAnOfficeWon) {
  struct Case {
    int secondsLeft;
    int voterOffice, voterTaken;
    int candidateOffice, candidateTaken;
    bool lit;
  };
  const Case cases[] = {
      {100, 5, 0, 0, 1, true},   // an Elector's award waits
      {100, 0, 0, 2, 0, true},   // a Councillor's
      {100, 5, 1, 2, 1, false},  // both taken
      {100, 0, 0, 0, 0, false},  // no office won
      {0, 5, 0, 2, 0, false},    // whatever the flags, not between elections
      {-3, 5, 0, 2, 0, false},
  };
  for (const Case& c : cases) {
    // A new manager for each row, so no flag is carried over from the row before.
    ElectionMgr election;
    election.mActRemainSeconds = c.secondsLeft;
    election.mLastVoterOffice = c.voterOffice;
    election.mVoterAwardTaken = c.voterTaken;
    election.mLastCandidateOffice = c.candidateOffice;
    election.mCandidateAwardTaken = c.candidateTaken;
    EXPECT_EQ(election.electionHasRedPoint(), c.lit) << c.secondsLeft << " " << c.voterOffice << " " << c.voterTaken
                                                     << " " << c.candidateOffice << " " << c.candidateTaken;
  }
}

TEST(ElectionRules, TheLeadingRolesAreKeptByRankingWhoseNumbersRunTheOtherWay) {
  ElectionMgr election;
  // Fills the voters' list of office 2 alone. A request is refused when its own list is already
  // held, so the other ranking and office 3 may still ask.
  election.mTopVoters[2].resize(ElectionMgr::kTopRows);
  EXPECT_FALSE(election.canReqRoleAndFashionDatas(ElectionMgr::kVoterRanking, 2)) << "1 is the voters' ranking";
  EXPECT_TRUE(election.canReqRoleAndFashionDatas(ElectionMgr::kCandidateRanking, 2));
  EXPECT_TRUE(election.canReqRoleAndFashionDatas(ElectionMgr::kVoterRanking, 3));
  EXPECT_TRUE(election.canReqRoleAndFashionDatas(7, 2)) << "another value asks";
  // The Cast getter reads the voters' lists and the Hold getter the candidates', which is why the
  // same office gives five rows here and none on the next line.
  EXPECT_EQ(election.getCastRoleAndFashionDatasByOfficalType(2).size(), 5u);
  EXPECT_TRUE(election.getHoldRoleAndFashionDatasByOfficalType(2).empty());
  // Emptying the lists is what allows the same request again.
  election.cleanRoleAndFashionDatas();
  EXPECT_TRUE(election.canReqRoleAndFashionDatas(ElectionMgr::kVoterRanking, 2));
}

TEST(ElectionRules, OwnFiguresComeFromTheListThatNamesThePlayer) {
  // Without a main character the player is role 0 of server 0.
  ElectionRankData other;
  // An id and a server other than 0, so that this row cannot be taken for the player's. The row
  // named own leaves both at their defaults and so matches.
  other.roleId = 920001;
  other.serverId = 2;
  ElectionRankData own;
  own.name = "Robin";
  own.rank = 4;
  own.votes = 33;
  own.candidateOffice = 3;
  own.voterOffice = 5;
  own.voterRank = 9;
  own.votesCast = 12;

  ElectionMgr election;
  // The last argument tells whether the list's first row may stand for the player when no row
  // matches. Without it nothing changes; with it the row is used, but roleId stays the player's
  // own 0 and does not become 920001.
  EXPECT_FALSE(election.myElectionDataIsChange(1, {other}, ElectionMgr::kCandidates, false));
  EXPECT_TRUE(election.myElectionDataIsChange(1, {other}, ElectionMgr::kCandidates, true)) << "the first counts";
  EXPECT_EQ(election.mMyElectionData.roleId, 0) << "as the player";

  ElectionMgr candidates;
  // The player's row is second here, so it has to be found by role and server, not by its place. A
  // candidates' list fills the name, rank and candidateOffice and leaves voterOffice at 0,
  // although the row holds 5.
  ASSERT_TRUE(candidates.myElectionDataIsChange(1, {other, own}, ElectionMgr::kCandidates, false));
  EXPECT_EQ(candidates.mMyElectionData.name, "Robin");
  EXPECT_EQ(candidates.mMyElectionData.candidateOffice, 3);
  EXPECT_EQ(candidates.mMyElectionData.rank, 4);
  EXPECT_EQ(candidates.mMyElectionData.voterOffice, 0) << "a candidates' list leaves the voter's figures";

  ElectionMgr voters;
  // The first argument chooses the record: 0 writes the last election's figures and leaves those
  // of the current one empty, as the name at the end shows.
  ASSERT_TRUE(voters.myElectionDataIsChange(0, {own}, ElectionMgr::kVoters, false));
  EXPECT_EQ(voters.mMyLastElectionData.voterOffice, 5) << "target 0 is the last election";
  EXPECT_EQ(voters.mMyLastElectionData.votesCast, 12);
  EXPECT_EQ(voters.mMyLastElectionData.candidateOffice, 0);
  EXPECT_EQ(voters.mMyElectionData.name, "");

  ElectionMgr both;
  // A kind of 0 is neither of the two lists, and the figures of both sides are taken from the one
  // row.
  ASSERT_TRUE(both.myElectionDataIsChange(1, {own}, 0, false));
  EXPECT_EQ(both.mMyElectionData.candidateOffice, 3);
  EXPECT_EQ(both.mMyElectionData.voterRank, 9);
}

TEST(ElectionRules, AVoteCountAwardComesOnceAndTheSearchRowsChooseOne) {
  ElectionMgr election;
  // A notice is known by its role and award number together: the repeat of 7 and 1 is dropped,
  // while 7 and 2 is kept as another award.
  election.notifyCrossServerElectionRoleVoteNumAwardNotify({7, "Robin", 1});
  election.notifyCrossServerElectionRoleVoteNumAwardNotify({7, "Robin", 1});
  election.notifyCrossServerElectionRoleVoteNumAwardNotify({7, "Robin", 2});
  EXPECT_THAT(election.mVoteNumNotices,
              ElementsAre(Field(&obj_cross_server_election_role_vote_num_award_notify::awardNumber, 1),
                          Field(&obj_cross_server_election_role_vote_num_award_notify::awardNumber, 2)));
  // The result 9 is a failure and its list is empty; were it stored like a success, the two
  // notices would be lost.
  election.ackCrossServerElectionGetRoleVoteNumAwardNotifys(9, {});
  EXPECT_EQ(election.mVoteNumNotices.size(), 2u) << "a refused answer keeps them";
  // One second is left, so a single call of electionRemainingTime brings the count to 0 and clears
  // the notices.
  election.mActRemainSeconds = 1;
  election.electionRemainingTime();
  EXPECT_TRUE(election.mVoteNumNotices.empty()) << "the election's end lets them go";

  election.mSearchResults.resize(3);
  election.mSearchResults[2].details = 4;
  // setElectionChoosed returns the row that was chosen before, or -1 for none, so a caller knows
  // which row to unmark. With rows 0 to 2, choosing 1, 2 and then 5 returns -1, 1 and 2.
  EXPECT_EQ(election.setElectionChoosed(1), -1);
  EXPECT_EQ(election.setElectionChoosed(2), 1) << "the row chosen before";
  EXPECT_FALSE(election.mSearchResults[1].chosen);
  EXPECT_EQ(election.setElectionChoosed(5), 2) << "outside the rows: none chosen";
  EXPECT_FALSE(election.mSearchResults[2].chosen);
  // Row 2 was given details above, row 0 still has the default, and 3 is past the last row, which
  // counts as not there instead of being read.
  EXPECT_TRUE(election.crossServerElectionRoleDetailsIsExist(2));
  EXPECT_FALSE(election.crossServerElectionRoleDetailsIsExist(0));
  EXPECT_FALSE(election.crossServerElectionRoleDetailsIsExist(3));
}

TEST(ElectionRules, AnAwardAskedForIsNoLongerOfferedAndLeavesTheListOnlyWhenTheServerHasItNoMore) {
  using Notice = obj_cross_server_election_role_vote_num_award_notify;
  // Reduces the notices to pairs of role and award number, so that both the content and the order
  // of the list can be compared.
  const auto keys = [](const std::vector<Notice>& notices) {
    std::vector<std::pair<int, int>> pairs;
    for (const Notice& notice : notices) pairs.emplace_back(notice.roleId, notice.awardNumber);
    return pairs;
  };
  // A null offer, when no notice is free to be claimed, is turned into the pair 0 and 0, which
  // matches none of the notices used here.
  const auto offered = [](const ElectionMgr& election) {
    const Notice* notice = election.offeredVoteNumAward();
    return notice ? std::pair{notice->roleId, notice->awardNumber} : std::pair{0, 0};
  };
  test::Faults faults;  // the tips' texts are not loaded here

  ElectionMgr election;
  election.notifyCrossServerElectionRoleVoteNumAwardNotify({7, "Robin", 1});
  election.notifyCrossServerElectionRoleVoteNumAwardNotify({7, "Robin", 2});
  election.notifyCrossServerElectionRoleVoteNumAwardNotify({9, "龍%s", 1});
  // Asking keeps the notice in the list and adds a claim, which hides it from the offer. With 7/1
  // and 7/2 claimed, 9/1 is the first one free.
  election.reqCrossServerElectionGetRoleVoteNumAward(7, 1);
  election.reqCrossServerElectionGetRoleVoteNumAward(7, 2);
  election.reqCrossServerElectionGetRoleVoteNumAward(5, 5);  // none such is kept: nothing is asked
  EXPECT_EQ(offered(election), std::pair(9, 1)) << "the two asked for wait for their answers";
  EXPECT_EQ(election.mVoteNumClaims.size(), 2u);

  // The server answers in the order asked: a full bag refuses the first, the second is given.
  election.ackCrossServerElectionGetRoleVoteNumAward(17, {});
  EXPECT_EQ(offered(election), std::pair(7, 1)) << "a refusal offers it again, first as it was";
  election.ackCrossServerElectionGetRoleVoteNumAward(0, {});
  EXPECT_THAT(keys(election.mVoteNumNotices), ElementsAre(std::pair(7, 1), std::pair(9, 1)));

  // One that the server no longer has goes too; an answer to nothing asked changes nothing.
  election.reqCrossServerElectionGetRoleVoteNumAward(9, 1);
  // Result 568 is no success, yet it removes 9/1, unlike the 17 above. That was the last claim, so
  // the 0 that follows finds none to settle and 7/1 stays in the list.
  election.ackCrossServerElectionGetRoleVoteNumAward(568, {});
  election.ackCrossServerElectionGetRoleVoteNumAward(0, {});
  EXPECT_THAT(keys(election.mVoteNumNotices), ElementsAre(std::pair(7, 1)));
  EXPECT_TRUE(election.mVoteNumClaims.empty());
  faults.take();
}

}  // namespace
