// The election's answers and notices, each passed to its manager.

#include "core/GamePacketHandlers.h"
#include "features/election/ElectionMgr.h"
#include "protocol/messages/Election.h"

namespace {

// Read anew on each call, so the handlers below drop a packet that comes while no manager exists.
ElectionMgr* election() { return ElectionMgr::mCurrent; }

void hander_ack_cross_server_election_common_data(const ack_cross_server_election_common_data& answer) {
  // The state is taken as the seconds left of the election; 0 makes the manager drop the kept
  // vote-count notices.
  if (election()) election()->ackCrossServerElectionCommonData(answer.state, answer.attended);
}

void hander_ack_cross_server_election_attendElectionActivity(
    const ack_cross_server_election_attendElectionActivity& answer) {
  // Without an error the manager marks the player as attending and stops asking on later common
  // data.
  if (election()) election()->ackCrossServerElectionAttendElectionActivity(answer.errorCode);
}

void hander_ack_cross_server_election_getHoldVotesList(const ack_cross_server_election_getHoldVotesList& answer) {
  // The candidates' list. `running` only picks which of the player's own records is updated; the
  // list filled hangs on the manager's mCurrentElection.
  if (election()) election()->ackGetVotesRankList(answer.running, answer.rows, answer.pageCount);
}

void hander_ack_cross_server_election_getCastVotesList(const ack_cross_server_election_getCastVotesList& answer) {
  // The voters' list takes the same path in the manager, with the voters' rank and votes read from
  // each row.
  if (election()) election()->ackVoteRankList(answer.running, answer.rows, answer.pageCount);
}

/// Its first field tells the election, as the request's third asked it: 0 the running one. The server echoes it.
void hander_ack_cross_server_election_person_data(const ack_cross_server_election_person_data& answer) {
  // So errorCode is handed on as an election number and is not tested for failure.
  if (election()) election()->ackCrossServerElectionPersonData(answer.errorCode, answer.role);
}

void hander_ack_cross_server_election_search_role(const ack_cross_server_election_search_role& answer) {
  // An empty list means that nobody was found, and the manager answers it with a tip.
  if (election()) election()->ackCrossServerElectionSearchRole(answer.roles);
}

void hander_ack_cross_server_election_vote(const ack_cross_server_election_vote& answer) {
  // Passed whole, as the manager needs the error code, the candidate and the awards together.
  if (election()) election()->ackVoteRole(answer);
}

void hander_ack_cross_server_soliciting_votes(const ack_cross_server_soliciting_votes& answer) {
  // The time becomes the cooldown of canvassing, if there is no error and the overview is open.
  if (election()) election()->ackCrossServerSolicitingVotes(answer.errorCode, answer.time);
}

void hander_notify_cross_server_soliciting_votes(const notify_cross_server_soliciting_votes& notice) {
  if (election()) election()->notifyCrossServerSolicitingVotes(notice);
}

void hander_ack_cross_server_get_last_rob_tickets_timestamp(
    const ack_cross_server_get_last_rob_tickets_timestamp& answer) {
  // Sets the same cooldown as the answer above, but carries no error code and does not depend on
  // an open screen.
  if (election()) election()->ackCrossServerGetLastRobTicketsTimestamp(answer.time);
}

void hander_ack_cross_server_election_get_last_rank_position(
    const ack_cross_server_election_get_last_rank_position& answer) {
  // The candidate's value goes first. Both are plain numbers, so a swap would compile and exchange
  // the two offices.
  if (election()) election()->ackCrossServerElectionGetLastRankPosition(answer.candidateRank, answer.voterRank);
}

void hander_ack_cross_server_election_get_daily_award_state(
    const ack_cross_server_election_get_daily_award_state& answer) {
  // Here the voter's value goes first, the reverse of the rank positions above.
  if (election())
    election()->ackCrossServerElectionGetDailyAwardState(answer.voterAwardTaken, answer.candidateAwardTaken);
}

void hander_notify_cross_server_election_can_get_daily_awards(
    const notify_cross_server_election_can_get_daily_awards& notice) {
  // The notice tells which awards are ready, while the manager keeps which are taken, so it turns
  // the flags round.
  if (election()) election()->notifyCrossServerElectionCanGetDailyAwards(notice);
}

void hander_ack_cross_server_election_get_daily_award(const ack_cross_server_election_get_daily_award& answer) {
  // Kind 0 marks the voter's award as taken and kind 1 the candidate's.
  if (election()) election()->ackCrossServerElectionGetDailyAward(answer.errorCode, answer.awardKind, answer.awards);
}

void hander_notify_cross_server_election_role_vote_num_award_notify(
    const notify_cross_server_election_role_vote_num_award_notify& notice) {
  // Adds a single award to the manager's list, unless the list has it already.
  if (election()) election()->notifyCrossServerElectionRoleVoteNumAwardNotify(notice.notice);
}

void hander_ack_cross_server_election_get_role_vote_num_award_notifys(
    const ack_cross_server_election_get_role_vote_num_award_notifys& answer) {
  // Replaces the manager's whole list, unless an error code comes with it.
  if (election()) election()->ackCrossServerElectionGetRoleVoteNumAwardNotifys(answer.errorCode, answer.notices);
}

void hander_ack_cross_server_election_get_role_vote_num_award(
    const ack_cross_server_election_get_role_vote_num_award& answer) {
  // Nothing passed here names the award, so the manager matches the answer to its oldest open
  // claim.
  if (election()) election()->ackCrossServerElectionGetRoleVoteNumAward(answer.errorCode, answer.awards);
}

// Lists every handler above. They are local to this file and nothing else here names them, so a
// new handler must be added to this list too.
const GamePacketHandlers<
    hander_ack_cross_server_election_common_data, hander_ack_cross_server_election_attendElectionActivity,
    hander_ack_cross_server_election_getHoldVotesList, hander_ack_cross_server_election_getCastVotesList,
    hander_ack_cross_server_election_person_data, hander_ack_cross_server_election_search_role,
    hander_ack_cross_server_election_vote, hander_ack_cross_server_soliciting_votes,
    hander_notify_cross_server_soliciting_votes, hander_ack_cross_server_get_last_rob_tickets_timestamp,
    hander_ack_cross_server_election_get_last_rank_position, hander_ack_cross_server_election_get_daily_award_state,
    hander_notify_cross_server_election_can_get_daily_awards, hander_ack_cross_server_election_get_daily_award,
    hander_notify_cross_server_election_role_vote_num_award_notify,
    hander_ack_cross_server_election_get_role_vote_num_award_notifys,
    hander_ack_cross_server_election_get_role_vote_num_award>
    handlers;

}  // namespace
