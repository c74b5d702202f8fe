/*
 * Turns the server's election answers into lists, own figures and award states, and tells the
 * screens of changes by events. A list request takes its office, page and election from the screen
 * named by mRequestMode, and its answer is filed by the manager's fields as they stand when it
 * comes, so these must be set before asking. Both kinds of list meet in listArrived; a single
 * role's record goes its own way, steered by mPersonDataMode. Answers to locked requests unlock
 * first, since some send the next request at once. A timer counts the election down each second
 * and drops the red packets at its end.
 */
#include "features/election/ElectionMgr.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Settings.h"
#include "config/pvp/ElectionCfg.h"
#include "config/role/ItemCfg.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "features/GameManagers.h"
#include "features/election/Election.h"
#include "features/election/ElectionEvents.h"
#include "features/election/RedPacket.h"
#include "features/rank/Rank.h"
#include "features/social/Social.h"
#include "hooks/Events.h"
#include "hooks/RedDots.h"
#include "protocol/messages/Election.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"

namespace {

enum Text {
  kTextNameTooShort = 68460,
  kTextNobodyFound = 68461,
  kTextCanvass = 68462,
  kTextVoteTickets = 68463,
  kTextVoteClosed = 68464,
  kTextVoteSelf = 68467,
  kTextVoted = 68468,
  kTextSentByMail = 66905,
  kTextNoElection = 68470,
  kTextRedPacketsOver = 68473,
  kTextRedPacketGone = 69998,
};

// Error codes of the server's answers. kClosed serves two of them: a vote and a red packet each
// show a text of their own for it.
enum Error { kNoTickets = 573, kClosed = 565, kNoSuchAward = 568, kOwnVote = 572 };

constexpr int kWorldChannel = 1;
constexpr int kElectionLooks = 15;
constexpr float kVoteAwardInterval = 0.5f;
constexpr float kAwardInterval = 0.2f;
constexpr float kSecond = 1;

int ownServer() { return Settings::getLastServerInfo().id; }
// Gives 0 while there is no main role; in the answers a role number of 0 stands for nobody found.
int ownRoleId() { return World::mMainRole ? World::mMainRole->getServerInstID() : 0; }
// The lists mix roles of several servers, so the role number alone does not name the player.
bool isOwn(int serverId, int roleId) { return roleId == ownRoleId() && serverId == ownServer(); }

/// A role's vote-count award comes once: its role and number name it.
bool sameAward(const obj_cross_server_election_role_vote_num_award_notify& a,
               const obj_cross_server_election_role_vote_num_award_notify& b) {
  return a.roleId == b.roleId && a.awardNumber == b.awardNumber;
}

/// In 64 bits, as the server's rank may lie at the end of the range.
int pagesOf(int rows) {
  // Rounds up: 0 rows give 0 pages, 1 to kPageRows give 1, and kPageRows + 1 gives 2. The same sum
  // turns a rank into the page it stands on; those callers raise the 0 of an unranked role to 1.
  return static_cast<int>((std::int64_t{rows} + ElectionMgr::kPageRows - 1) / ElectionMgr::kPageRows);
}

bool overviewOpen() { return electionOverviewRanking().has_value(); }

/// A row of a list from the server's record: the candidates' figures or the voters'.
ElectionRankData rowOf(const obj_role_server& record, int listType) {
  ElectionRankData row;
  row.roleId = record.roleId;
  row.name = record.name;
  row.serverId = record.serverId;
  row.serverName = record.serverName;
  // The offices, the voter's rank and the votes cast are filled for either kind of list, as
  // myElectionDataIsChange may copy them into the player's own record.
  row.candidateOffice = record.candidateOffice;
  row.voterOffice = record.voterOffice;
  row.voterRank = record.voterRank;
  row.votesCast = static_cast<int>(record.votesCast);
  // Any type but kVoters takes the candidates' rank and votes, which includes the 0 passed for a
  // single role's record.
  if (listType == ElectionMgr::kVoters) {
    row.rank = record.voterRank;
    row.votes = static_cast<int>(record.votesCast);
  } else {
    row.rank = record.candidateRank;
    row.votes = static_cast<int>(record.votesHeld);
  }
  return row;
}

/// The name without its leading spaces.
std::string withoutLeadingSpaces(const std::string& name) {
  const std::size_t first = name.find_first_not_of(' ');
  // A name of nothing but spaces becomes empty, which the search then refuses as too short.
  return first == std::string::npos ? std::string() : name.substr(first);
}

/// A trailing space goes only when it is the first space left: "a bc " is sent as it is.
std::string trimmed(const std::string& name) {
  std::string text = withoutLeadingSpaces(name);
  // "abc " becomes "abc", but "abc" followed by two spaces keeps both, as its first space is not
  // its last character.
  if (!text.empty() && text.back() == ' ' && text.find(' ') == text.size() - 1) text.pop_back();
  return text;
}

}  // namespace

// The timer runs for as long as the manager lives; electionRemainingTime ignores its ticks while
// no seconds are left.
ElectionMgr::ElectionMgr() { startElectionRemainingTime(); }

ElectionMgr::~ElectionMgr() { cleanRoleAndFashionDatas(); }

// Requests

void ElectionMgr::reqCrossServerElectionCommonData() { Tcp::send(req_cross_server_election_common_data{}); }

void ElectionMgr::reqCrossServerElectionAttendElectionActivity() {
  Tcp::send(req_cross_server_election_attendElectionActivity{});
}

namespace {

/// The office, page and election of a list request, from the screen that asks; all 0 for no screen.
template <typename Request>
Request listRequest(const ElectionMgr& election) {
  Request request;
  // The overview asks for the first page of the running election, whatever the rank screen shows.
  if (election.mRequestMode == ElectionMgr::kOverview) {
    request.office = election.mSelectedOffice;
    request.page = 1;
    request.running = ElectionMgr::kRunning;
  } else if (election.mRequestMode == ElectionMgr::kRankScreen) {
    request.office = election.mRankScreenOffice;
    // The page is read back from the open rank screen, so a caller that wants another page must
    // publish ElectionRankPageSet before it sends the request. A closed screen gives page 1.
    request.page = electionRankPage().value_or(1);
    request.running = election.mCurrentElection;
  }
  return request;
}

}  // namespace

void ElectionMgr::reqGetVotesRankList() { Tcp::send(listRequest<req_cross_server_election_getHoldVotesList>(*this)); }

void ElectionMgr::reqVoteRankList() { Tcp::send(listRequest<req_cross_server_election_getCastVotesList>(*this)); }

void ElectionMgr::reqCrossServerElectionPersonData(int serverId, int roleId, int lastElection, int mode) {
  // The lock comes before the mode is stored: a refused request must not change mPersonDataMode,
  // by which the answer still awaited will be read.
  if (!Utils::lockTcpMsg(RequestLock::ElectionPersonData)) return;
  mPersonDataMode = mode;
  req_cross_server_election_person_data request;
  request.serverId = serverId;
  request.roleId = roleId;
  request.lastElection = lastElection;
  Tcp::send(request);
}

void ElectionMgr::reqCrossServerElectionSearchRole(const std::string& name) {
  const std::string leading = withoutLeadingSpaces(name);
  const std::string sent = trimmed(name);
  // The lengths are in bytes, not characters: "abc" passes, while "ab " is cut to "ab" and
  // refused. The test stands before the lock, so a refused name leaves no lock behind.
  if (name.size() <= 2 || leading.size() <= 2 || sent.size() <= 2) return failTip(kTextNameTooShort);
  if (!Utils::lockTcpMsg(RequestLock::ElectionSearchRole)) return;
  req_cross_server_election_search_role request;
  request.name = sent;
  Tcp::send(request);
}

void ElectionMgr::reqCrossServerSolicitingVotes() {
  const MainRole* role = World::mMainRole;
  if (!role) return;
  req_cross_server_soliciting_votes request;
  request.roleId = role->getServerInstID();
  request.serverId = ownServer();
  request.templateId = role->getTpltID();
  request.name = role->getName();
  request.serverName = Settings::getLastServerInfo().name;
  request.level = role->getLvl();
  // The line is worded here from this client's texts; notifyCrossServerSolicitingVotes shows the
  // text that arrives without wording it anew.
  request.text = localText(kTextCanvass);
  Tcp::send(request);
}

void ElectionMgr::reqCrossServerGetLastRobTicketsTimestamp() {
  Tcp::send(req_cross_server_get_last_rob_tickets_timestamp{});
}

void ElectionMgr::reqCrossServerElectionGetLastRankPosition() {
  Tcp::send(req_cross_server_election_get_last_rank_position{});
}

void ElectionMgr::reqCrossServerElectionGetDailyAward(int kind) {
  req_cross_server_election_get_daily_award request;
  // 0 for the voter's award, 1 for the candidate's, as the answer's kind is read.
  request.awardKind = kind;
  Tcp::send(request);
}

void ElectionMgr::reqCrossServerElectionGetRoleVoteNumAwardNotifys() {
  Tcp::send(req_cross_server_election_get_role_vote_num_award_notifys{});
}

void ElectionMgr::reqCrossServerElectionGetRoleVoteNumAward(int roleId, int awardNumber) {
  const auto kept = std::ranges::find_if(mVoteNumNotices, [&](const auto& notice) {
    return notice.roleId == roleId && notice.awardNumber == awardNumber;
  });
  if (kept == mVoteNumNotices.end()) return;
  // The answer does not name its award, so claims are kept in the order sent and the oldest is
  // matched to the next answer. Until then the claim also keeps offeredVoteNumAward from offering
  // the same award again.
  mVoteNumClaims.push_back(*kept);
  req_cross_server_election_get_role_vote_num_award request;
  request.roleId = roleId;
  request.awardNumber = awardNumber;
  Tcp::send(request);
}

void ElectionMgr::reqVote(int votes) {
  // The rows are tested first, so that no lock is taken when there is nobody to vote for.
  if (mShownRows.empty() || !Utils::lockTcpMsg(RequestLock::ElectionVote)) return;
  const ElectionRankData& shown = mShownRows.front();
  req_cross_server_election_vote request;
  request.candidate.roleId = shown.roleId;
  request.candidate.name = shown.serverName;
  request.candidate.voteServerId = shown.serverId;
  request.votes = votes;
  Tcp::send(request);
}

void ElectionMgr::openOverview() {
  // Set before the request, since listRequest reads them: office 1 of the running election, first
  // page.
  mRequestMode = kOverview;
  mSelectedOffice = 1;
  mCurrentElection = kRunning;
  reqVoteRankList();
  showElectionUI();
}

// Answers

void ElectionMgr::ackCrossServerElectionCommonData(int state, int attended) {
  mCommonDataReceived = true;
  // The state is the number of seconds left, which the timer then takes down; 0 means that no
  // election runs.
  mActRemainSeconds = state;
  // An attendance once known is not undone by a 0 here.
  if (attended != 0) mAttended = true;
  // The player joins without being asked. If that fails, mAttended stays false and the next common
  // data tries again.
  if (!mAttended) reqCrossServerElectionAttendElectionActivity();
  // Emptied before the two refreshes, so that the HUD is brought up to date with the list already
  // cleared.
  if (mActRemainSeconds == 0) mVoteNumNotices.clear();
  refreshHud();
  refreshRedPacket(Blink::Keep);
}

void ElectionMgr::ackCrossServerElectionAttendElectionActivity(int errorCode) {
  if (!tipIfError(errorCode)) mAttended = true;
}

void ElectionMgr::listArrived(int listType, int running, const std::vector<obj_role_server>& rows, int pageCount) {
  Utils::unLockTcpMsg(RequestLock::ElectionRankList);
  // The shown rows belong to the list before. While they are empty reqVote sends nothing, so a
  // vote cannot go to a row that is no longer shown.
  mShownRows.clear();
  // The election that the manager looks at now decides which list is filled; the answer's own
  // `running` serves only to pick the player's record at the end.
  std::vector<ElectionRankData>& list = mCurrentElection == kRunning ? mRunningList : mLastList;
  list.clear();
  for (const obj_role_server& record : rows) list.push_back(rowOf(record, listType));

  // A list that the rank screen asked for after it closed opens nothing.
  if ((mCurrentElection == kLastElection && mRequestMode != kNoScreen) || mRequestMode == kRankScreen) {
    // An open rank screen hears of the new rows by this event; a closed one is opened by the next
    // call.
    events::publish(ElectionRankRowsChanged{});
    showElectionRankUI(1);  // which draws the rows as it opens, and does nothing while the screen is open
    int pages = 1;
    // For offices 1 to 4 the answer's pageCount is ignored and the pages come from the table:
    // kPageRows + 1 seats give 2 pages. Other offices take the answer's count, but at least 1.
    if (const int office = mRankScreenOffice; office >= 1 && office <= 4) {
      // Both lists page by the voters' table, whose seats bound them.
      const CastVoteInfo* seats = ElectionDataMgr::getCastVoteInfoByType(office);
      pages = seats ? pagesOf(seats->own_max_role) : 1;
    } else {
      pages = pageCount > 0 ? pageCount : 1;
    }
    // Published after the screen was opened, so that a screen opened just now learns its page
    // count too.
    events::publish(
        ElectionRankListArrived{.pages = pages, .offices = listType == kCandidates && mCurrentElection == kRunning});
  }
  // The overview draws only the running election. If it has closed meanwhile, the rows stay in
  // mRunningList and no seat is drawn.
  if (mCurrentElection == kRunning && mRequestMode == kOverview && overviewOpen()) showLeadingRoles(listType);
  // A page without the player's row leaves the own figures as they were.
  myElectionDataIsChange(running, list, listType, false);
}

void ElectionMgr::showLeadingRoles(int listType) {
  const int office = mSelectedOffice;
  // The subscript creates the office's entry, and from then on canReqRoleAndFashionDatas answers
  // false for it.
  std::vector<ElectionRankData>& seats = (listType == kCandidates ? mTopCandidates : mTopVoters)[office];
  // Made at full length, so that positions past the end of a short list exist as well.
  if (seats.empty()) seats.assign(kTopRows, ElectionRankData{});
  for (std::size_t i = 0; i < seats.size() && i < mRunningList.size(); ++i) {
    const ElectionRankData& row = mRunningList[i];
    seats[i].name = row.name;
    seats[i].serverName = row.serverName;
    seats[i].roleId = row.roleId;
    seats[i].serverId = row.serverId;
  }
  const ElectionOffice* row = listType == kCandidates ? ElectionDataMgr::getHoldVoteInfoByType(office)
                                                      : ElectionDataMgr::getCastVoteInfoByType(office);
  // The table's seats bound the models, cut to the kTopRows seats kept here. An office missing
  // from the table gives 0, so nothing is drawn and no looks are asked for.
  const int models = row ? std::clamp(row->own_max_role, 0, kTopRows) : 0;
  for (int position = 1; position <= models; ++position) {
    // The seats are drawn at once with what is known of them; takeLooks draws them again when the
    // looks come.
    events::publish(ElectionSeatModelShown{.office = office, .position = position});
  }
  std::vector<obj_crossServiceRoleFashion_info> wanted;
  for (int i = 0; i < models && i < std::ssize(mRunningList); ++i) {
    obj_crossServiceRoleFashion_info record;
    record.serverId = mRunningList[static_cast<std::size_t>(i)].serverId;
    record.roleId = mRunningList[static_cast<std::size_t>(i)].roleId;
    // The place and the kind of list are what takeLooks reads from a record to find the seats it
    // belongs to.
    record.place = office;
    record.listKind = listType == kCandidates ? kCandidateRanking : kVoterRanking;
    wanted.push_back(record);
  }
  if (!wanted.empty() && RankMgr::mCurrent) RankMgr::mCurrent->reqCrossServiceRoleFashion(wanted, kElectionLooks);
}

void ElectionMgr::ackGetVotesRankList(int running, const std::vector<obj_role_server>& rows, int pageCount) {
  listArrived(kCandidates, running, rows, pageCount);
}

void ElectionMgr::ackVoteRankList(int running, const std::vector<obj_role_server>& rows, int pageCount) {
  listArrived(kVoters, running, rows, pageCount);
}

void ElectionMgr::ackCrossServerElectionPersonData(int election, const obj_role_server& role) {
  // Must come first, as the canvasser's look-up below sends another request of the same kind.
  Utils::unLockTcpMsg(RequestLock::ElectionPersonData);
  // Turns the meaning round: the server's 0, the running election, becomes the 1 by which
  // myElectionDataIsChange picks the running record.
  const int target = election == 0 ? 1 : 0;
  const std::vector<ElectionRankData> rows{rowOf(role, 0)};
  if (mPersonDataMode == kCanvasserLookUp) {
    // This is the player's own record, the first of two look-ups. An empty record would not match
    // the player, so for role 0 the first row is taken as it is.
    myElectionDataIsChange(target, rows, 0, role.roleId == 0);
    mPersonDataMode = kPlainLookUp;
    // The second look-up, now for the canvasser whose line was touched. If the player was not
    // found in the running election, the canvasser is sought in the last one.
    reqCrossServerElectionPersonData(mRememberedServerId, mRememberedRoleId, role.roleId == 0 ? 1 : 0, kPlainLookUp);
    return;
  }
  if (mPersonDataMode == kOwnVoterPlace) {
    // Only the figures are wanted here, so the screens and their office stay untouched.
    myElectionDataIsChange(target, rows, 0, false);
    mPersonDataMode = kPlainLookUp;
    return;
  }
  // The election and office of the record are set before any list request below, which reads them
  // both.
  mCurrentElection = election == 0 ? kRunning : kLastElection;
  mRankScreenOffice = mRankScreenList == kVoters ? role.voterOffice : role.candidateOffice;
  // Once the rank screen that asked has closed, only the player's own record is taken.
  const bool forScreens = mRequestMode != kNoScreen;
  if (!isOwn(role.serverId, role.roleId)) {
    if (forScreens && !overviewOpen()) {
      mRunningList.clear();
      if (role.roleId != 0) {
        // The role found becomes the whole list, and the rank screen changes to the candidates of
        // its office.
        ElectionRankData row = rowOf(role, kCandidates);
        mRunningList.push_back(row);
        mRequestMode = kRankScreen;
        mRankScreenList = kCandidates;
        mRankScreenOffice = role.candidateOffice;
        // The screen is opened before the event, which only a screen on the stage hears.
        showElectionRankUI(1);
        events::publish(ElectionRankRowAlone{});
      } else {
        // Nobody was found: the screen falls back to the list of office 1.
        mRankScreenOffice = 1;
        mRankScreenList == kVoters ? reqVoteRankList() : reqGetVotesRankList();
      }
    }
    // Cleared on both ways out of a plain look-up, so that the wish to open the screen does not
    // pass to the next one.
    mOpenRankScreen = 0;
    return;
  }
  myElectionDataIsChange(target, rows, 0, false);
  if (forScreens && !overviewOpen()) {
    mMyElectionData.rank = role.candidateRank;
    int page = 0;
    // The page on which the player stands: rank kPageRows is on page 1, rank kPageRows + 1 on page
    // 2. An unranked player's 0 is raised to page 1 below.
    if (mRankScreenList == kVoters) page = pagesOf(role.voterRank);
    if (mRankScreenList == kCandidates) page = pagesOf(role.candidateRank);
    page = std::max(page, 1);
    // Either opens the screen at the player's page or turns the one already open to it.
    if (mOpenRankScreen != 0) {
      showElectionRankUI(page);
    } else {
      events::publish(ElectionRankPageTurned{page});
    }
    // The page must be set before the list is asked for, because the request reads it from the
    // screen.
    events::publish(ElectionRankPageSet{page});
    mRankScreenList == kVoters ? reqVoteRankList() : reqGetVotesRankList();
  }
  mOpenRankScreen = 0;
}

void ElectionMgr::ackCrossServerElectionSearchRole(const std::vector<obj_role_server>& roles) {
  Utils::unLockTcpMsg(RequestLock::ElectionSearchRole);
  // Cleared even if nobody is found, so the results of an earlier search do not linger; in that
  // case the event is not sent and a tip shows.
  mSearchResults.clear();
  for (const obj_role_server& record : roles) {
    ElectionRankData row = rowOf(record, kCandidates);
    row.votesCast = static_cast<int>(record.votesCast);
    mSearchResults.push_back(row);
  }
  if (mSearchResults.empty()) return failTip(kTextNobodyFound);
  events::publish(ElectionSearchArrived{});
}

void ElectionMgr::awardSentByMail(bool* told) {
  // The server tells it before the vote's answer, which tells it after the vote's outcome and awards.
  if (!Utils::TcpMsgIsLocked(RequestLock::ElectionVote)) return;
  // Held back until ackVoteRole, which shows it as the last line of the vote's outcome. Setting
  // *told lets the sender know that the manager has taken over the telling; without a vote under
  // way it stays as it was.
  mVoteAwardMailed = true;
  if (told) *told = true;
}

void ElectionMgr::ackVoteRole(const ack_cross_server_election_vote& answer) {
  Utils::unLockTcpMsg(RequestLock::ElectionVote);
  // Read and cleared in one step whatever the outcome, so that a mail of this vote is not told
  // with the next one.
  const bool mailed = std::exchange(mVoteAwardMailed, false);
  switch (answer.errorCode) {
    case 0:
      if (mRankScreenList == kCandidates) {
        mVotedCandidate = rowOf(answer.candidate, kCandidates);
        // Office and page follow the candidate, so that the list asked for next holds the row
        // voted for: a rank of kPageRows + 1 turns to page 2.
        mRankScreenOffice = answer.candidate.candidateOffice;
        events::publish(ElectionRankPageSet{std::max(pagesOf(answer.candidate.candidateRank), 1)});
        reqGetVotesRankList();
      } else {
        reqVoteRankList();
      }
      events::publish(ElectionVoted{});
      // Leaves here because the outcome lists the awards itself; the call at the end would show
      // them a second time.
      return showVoteOutcome(answer.awards, mailed);
    case kNoTickets: failTip(kTextVoteTickets); break;
    case kClosed: failTip(kTextVoteClosed); break;
    case kOwnVote: failTip(kTextVoteSelf); break;
    // Other codes give no tip; awards, if any came, still show below.
    default: break;
  }
  showElectionAward(answer.awards, kVoteAwardInterval);
}

void ElectionMgr::ackCrossServerSolicitingVotes(int errorCode, int cooldown) {
  // The error is tested first, so its tip shows whether the overview is open or not. A cooldown
  // below 0 counts as 0.
  if (!tipIfError(errorCode) && overviewOpen()) mCanvassCooldown = std::max(cooldown, 0);
}

void ElectionMgr::notifyCrossServerSolicitingVotes(const notify_cross_server_soliciting_votes& notice) {
  ChatDataMgr* chat = ChatDataMgr::mCurrent;
  // The call is dropped outside play, when the player's setting silences the election, or when
  // there is no chat to hold it.
  if (!coreSide().isPlaying() || Settings::getElectionDisturbValue() || !chat) return;
  chatingContent line;
  line.showName = "[" + notice.serverName + "-" + notice.name + "]";
  line.roleName = notice.serverName + "-" + notice.name;
  line.content = notice.text;
  line.roleId = notice.roleId;
  line.targetRoleId = notice.roleId;
  // The player's own call may come back as well and is marked 0, another's 1.
  line.isOther = isOwn(notice.serverId, notice.roleId) ? 0 : 1;
  line.headId = notice.templateId;
  line.serverId = notice.serverId;
  line.time = notice.time;
  line.level = notice.level;
  line.channel = kWorldChannel;
  line.isElection = true;
  chat->addChatByType(kWorldChannel, line, false, 0);
  // The line goes out twice, to the chat's store and here, with the name put together differently:
  // a dash between server and role there, a space here.
  addChartContent(
      {.channel = kWorldChannel, .content = notice.text, .name = "[" + notice.serverName + " " + notice.name + "]"});
}

void ElectionMgr::ackCrossServerGetLastRobTicketsTimestamp(int cooldown) { mCanvassCooldown = std::max(cooldown, 0); }

void ElectionMgr::ackCrossServerElectionGetLastRankPosition(int candidateOffice, int voterOffice) {
  mLastCandidateOffice = candidateOffice;
  mLastVoterOffice = voterOffice;
  // Without an office from the last election there is no daily award, so its state is not asked
  // for.
  if (candidateOffice != 0 || voterOffice != 0) Tcp::send(req_cross_server_election_get_daily_award_state{});
}

void ElectionMgr::ackCrossServerElectionGetDailyAwardState(int voterTaken, int candidateTaken) {
  mVoterAwardTaken = voterTaken;
  mCandidateAwardTaken = candidateTaken;
  refreshHud();
}

void ElectionMgr::notifyCrossServerElectionCanGetDailyAwards(
    const notify_cross_server_election_can_get_daily_awards& notice) {
  mLastCandidateOffice = notice.candidateRank;
  // Ready is turned into taken: 0 becomes 1 and any other value 0. An award that is not ready thus
  // counts as taken and lights no dot.
  mCandidateAwardTaken = notice.candidateAwardReady == 0 ? 1 : 0;
  mLastVoterOffice = notice.voterRank;
  mVoterAwardTaken = notice.voterAwardReady == 0 ? 1 : 0;
  refreshHud();
}

void ElectionMgr::ackCrossServerElectionGetDailyAward(int errorCode, int kind,
                                                      const std::vector<obj_cross_server_election_award>& awards) {
  // After an error both flags stay as they are, so the award remains on offer.
  if (tipIfError(errorCode)) return;
  events::publish(ElectionAwardTaken{});
  if (kind == 0) mVoterAwardTaken = 1;
  if (kind == 1) mCandidateAwardTaken = 1;
  showElectionAward(awards, kAwardInterval);
  refreshHud();
}

void ElectionMgr::notifyCrossServerElectionRoleVoteNumAwardNotify(
    const obj_cross_server_election_role_vote_num_award_notify& notice) {
  // A repeated notice is dropped before the HUD is touched, so it does not start the blinking
  // again.
  if (std::ranges::any_of(mVoteNumNotices, [&](const auto& old) { return sameAward(old, notice); })) return;
  mVoteNumNotices.push_back(notice);
  refreshHud();
  refreshRedPacket(Blink::Start);
}

void ElectionMgr::ackCrossServerElectionGetRoleVoteNumAwardNotifys(
    int errorCode, const std::vector<obj_cross_server_election_role_vote_num_award_notify>& notices) {
  // After an error the old list stays, though the HUD is still refreshed.
  if (errorCode == 0) mVoteNumNotices = notices;
  refreshHud();
  // Loading the whole list stops the blinking; a single new notice starts it.
  refreshRedPacket(Blink::Stop);
}

void ElectionMgr::ackCrossServerElectionGetRoleVoteNumAward(
    int errorCode, const std::vector<obj_cross_server_election_award>& awards) {
  if (mVoteNumClaims.empty()) return;  // nothing asked in this game
  // Answers are matched to claims by order alone, oldest first. The claim is copied because the
  // next line erases the original.
  const obj_cross_server_election_role_vote_num_award_notify claim = mVoteNumClaims.front();
  mVoteNumClaims.erase(mVoteNumClaims.begin());
  // An award that the server no longer has was opened before: it goes from the list too.
  const bool gone = errorCode == 0 || errorCode == kNoSuchAward;
  // After any other error the notice stays and, with its claim gone, offeredVoteNumAward can offer
  // it again.
  if (gone) std::erase_if(mVoteNumNotices, [&](const auto& notice) { return sameAward(notice, claim); });
  // Stands before the test for errors, since an award that is gone changes the list as well.
  refreshRedPacket(Blink::Keep);
  if (tipIfError(errorCode, {{kNoSuchAward, kTextRedPacketGone}, {kClosed, kTextRedPacketsOver}})) return;
  showElectionAward(awards, kAwardInterval);
}

void ElectionMgr::takeLooks(const std::vector<obj_crossServiceRoleFashion_info>& records) {
  if (records.empty()) return;
  for (const obj_crossServiceRoleFashion_info& record : records) {
    const ElectionFashionData look{{record.weaponFashionId, record.bodyFashionId, record.townFashionId, record.weaponId,
                                    record.templateId, record.wingsId, record.wingsDyeId, record.wingsRefineLvl}};
    // Every look is cached, whether or not its role holds a seat among the leading ones.
    addFashionDataToCache({record.serverId, record.roleId}, look);
    // The leading roles of the office that the record names take the look too.
    auto& top = record.listKind == kCandidateRanking ? mTopCandidates : mTopVoters;
    // Looked up with find, not the subscript: an empty entry made here would make
    // canReqRoleAndFashionDatas take the office as loaded.
    if (auto seats = top.find(record.place); seats != top.end()) {
      for (ElectionRankData& seat : seats->second) {
        // Role 0 marks an empty seat, which takes no look.
        if (seat.serverId != record.serverId || seat.roleId != record.roleId || seat.roleId == 0) continue;
        seat.templateId = record.templateId;
        seat.townBody = record.townFashionId;
        seat.body = record.bodyFashionId;
        seat.weaponFashion = record.weaponFashionId;
        seat.weapon = record.weaponId;
        seat.wings = record.wingsId;
        seat.wingsDye = record.wingsDyeId;
        seat.wingsRefine = record.wingsRefineLvl;
      }
    }
    if (!mShownRows.empty() && mShownRows.front().roleId == record.roleId &&
        mShownRows.front().serverId == record.serverId) {
      events::publish(ElectionFirstRowLooks{look});
    }
  }
  const std::optional<int> ranking = electionOverviewRanking();
  const obj_crossServiceRoleFashion_info& first = records.front();
  // The first record speaks for the answer, as showLeadingRoles gives all records of a request the
  // same place and kind. If the overview has turned to another office or ranking since, nothing is
  // redrawn, but the looks stay in the seats.
  if (mRequestMode != kOverview || !ranking || *ranking != first.listKind || mSelectedOffice != first.place) {
    return;
  }
  const auto& top = first.listKind == kCandidateRanking ? mTopCandidates : mTopVoters;
  const auto seats = top.find(first.place);
  if (seats == top.end()) return;
  // Each record of the answer redraws its own seat.
  for (const obj_crossServiceRoleFashion_info& record : records) {
    for (std::size_t i = 0; i < seats->second.size(); ++i) {
      const ElectionRankData& seat = seats->second[i];
      if (seat.roleId == record.roleId && seat.serverId == record.serverId && seat.roleId != 0) {
        // Positions count from 1, so the seat at index 0 is position 1.
        events::publish(ElectionSeatModelShown{.office = first.place, .position = static_cast<int>(i) + 1});
      }
    }
  }
}

void ElectionMgr::canvassLineTouched(int serverId, int roleId, bool fromOther) {
  // Tested before the line's owner, so even a touch on the player's own line gets the tip when no
  // election runs.
  if (!isRunning()) return failTip(kTextNoElection);
  if (!fromOther) return;
  // The canvasser is shown on the rank screen, whichever screen of the election was open last, if any.
  mRequestMode = kRankScreen;
  // Starts a chain of two look-ups: the player's own record first, then, from its answer, that of
  // the canvasser remembered here.
  reqCrossServerElectionPersonData(ownServer(), ownRoleId(), 0, kCanvasserLookUp);
  mRememberedServerId = serverId;
  mRememberedRoleId = roleId;
}

// Queries

const obj_cross_server_election_role_vote_num_award_notify* ElectionMgr::offeredVoteNumAward() const {
  // Gives the oldest notice that has no claim under way. The pointer leads into mVoteNumNotices,
  // so it must not be kept past a change of that list.
  for (const obj_cross_server_election_role_vote_num_award_notify& notice : mVoteNumNotices) {
    if (std::ranges::none_of(mVoteNumClaims, [&](const auto& claim) { return sameAward(claim, notice); })) {
      return &notice;
    }
  }
  return nullptr;
}

bool ElectionMgr::electionHasRedPoint() const {
  if (!isRunning()) return false;
  // Either side is enough: voter's office 2 with its award untaken lights the dot even if there is
  // no candidate's office.
  return (mLastCandidateOffice > 0 && mCandidateAwardTaken == 0) || (mLastVoterOffice > 0 && mVoterAwardTaken == 0);
}

int ElectionMgr::myPostionIsInElectionRankData(const std::vector<ElectionRankData>& list) const {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (isOwn(list[i].serverId, list[i].roleId)) return static_cast<int>(i);
  }
  return -1;
}

bool ElectionMgr::canReqRoleAndFashionDatas(int ranking, int office) const {
  // False once showLeadingRoles has made the office's seats; cleanRoleAndFashionDatas makes it
  // true again. An unknown ranking gives true.
  if (ranking == kVoterRanking) return !mTopVoters.contains(office);
  if (ranking == kCandidateRanking) return !mTopCandidates.contains(office);
  return true;
}

std::vector<ElectionRankData> ElectionMgr::getHoldRoleAndFashionDatasByOfficalType(int office) const {
  const auto found = mTopCandidates.find(office);
  // Returns a copy, so changes by the caller do not reach the seats; an office not loaded yet
  // gives an empty list.
  return found == mTopCandidates.end() ? std::vector<ElectionRankData>{} : found->second;
}

std::vector<ElectionRankData> ElectionMgr::getCastRoleAndFashionDatasByOfficalType(int office) const {
  const auto found = mTopVoters.find(office);
  return found == mTopVoters.end() ? std::vector<ElectionRankData>{} : found->second;
}

const ElectionFashionData* ElectionMgr::getFashionData(const FashionKey& key) const {
  const auto found = mFashionCache.find(key);
  // Null until the role's looks have come; otherwise it points into the cache itself.
  return found == mFashionCache.end() ? nullptr : &found->second;
}

void ElectionMgr::addFashionDataToCache(const FashionKey& key, const ElectionFashionData& data) {
  mFashionCache[key] = data;
}

void ElectionMgr::cleanRoleAndFashionDatas() {
  // The cache of looks is left alone; only the seats of the leading roles go.
  mTopVoters.clear();
  mTopCandidates.clear();
}

bool ElectionMgr::crossServerElectionRoleDetailsIsExist(int index) const {
  return index >= 0 && index < std::ssize(mSearchResults) &&
         mSearchResults[static_cast<std::size_t>(index)].details != -1;
}

int ElectionMgr::setElectionChoosed(int index) {
  int last = -1;
  for (std::size_t i = 0; i < mSearchResults.size(); ++i) {
    // The old choice is read before its flag is overwritten. With result 1 chosen, index 3 moves
    // the choice and returns 1; an index outside the list clears the choice, and -1 comes back if
    // there was none.
    if (mSearchResults[i].chosen) last = static_cast<int>(i);
    mSearchResults[i].chosen = static_cast<int>(i) == index;
  }
  return last;
}

bool ElectionMgr::myElectionDataIsChange(int target, const std::vector<ElectionRankData>& rows, int listType,
                                         bool takeFirst) {
  auto own = std::ranges::find_if(rows, [](const ElectionRankData& row) { return isOwn(row.serverId, row.roleId); });
  // Taken for an empty answer: its zeros then replace the player's figures.
  if (own == rows.end() && takeFirst && !rows.empty()) own = rows.begin();
  if (own == rows.end()) return false;
  ElectionRankData& record = target == 1 ? mMyElectionData : mMyLastElectionData;
  // The player's own numbers, not the row's, since a row taken by takeFirst may be empty.
  record.serverId = ownServer();
  record.roleId = ownRoleId();
  record.serverName = own->serverName;
  record.name = own->name;
  // A voters' list leaves the candidate's half alone, and a candidates' list the voter's half. A
  // type that is neither writes both.
  if (listType != kVoters) {
    record.candidateOffice = own->candidateOffice;
    record.votes = own->votes;
    record.rank = own->rank;
  }
  if (listType != kCandidates) {
    record.voterOffice = own->voterOffice;
    record.votesCast = own->votesCast;
    record.voterRank = own->voterRank;
  }
  events::publish(ElectionOwnFiguresChanged{});
  return true;
}

void ElectionMgr::showVoteOutcome(const std::vector<obj_cross_server_election_award>& awards, bool mailed) {
  // One line after another, not three tips over each other: the vote, what it earned, and where that went.
  std::vector<std::string> lines{localText(kTextVoted)};
  // Lines and colours run in step, so each line added needs a colour at the same place.
  std::vector<engine::Color> colours{engine::color::kYellow};
  for (const obj_cross_server_election_award& award : awards) {
    // An item missing from the table still gets its line, with an empty name and the colour of
    // quality 0.
    const ItemCfgDef* item = ItemCfg::getCfg(award.itemId);
    lines.push_back(Utils::makeStr("%s * %d", item ? item->ReadStr("name").c_str() : "", award.count));
    colours.push_back(UIMgr::getColorfromInI(item ? item->ReadInt("qua") : 0));
  }
  if (mailed) {
    lines.push_back(localText(kTextSentByMail));
    colours.push_back(engine::color::kRed);
  }
  uiMgr().showPromptTips(lines, colours, 0);
}

void ElectionMgr::showElectionAward(const std::vector<obj_cross_server_election_award>& awards, float interval) {
  std::vector<std::string> lines;
  std::vector<engine::Color> colours;
  for (const obj_cross_server_election_award& award : awards) {
    const ItemCfgDef* item = ItemCfg::getCfg(award.itemId);
    lines.push_back(Utils::makeStr("%s * %d", item ? item->ReadStr("name").c_str() : "", award.count));
    colours.push_back(UIMgr::getColorfromInI(item ? item->ReadInt("qua") : 0));
  }
  // No awards, no tips: ackVoteRole relies on this when a vote fails and brings nothing.
  if (!lines.empty()) uiMgr().showPromptTips(lines, colours, interval);
}

void ElectionMgr::startElectionRemainingTime() {
  mTimers.schedule("electionRemainingTime", kSecond, [this] { electionRemainingTime(); });
}

void ElectionMgr::electionRemainingTime() {
  if (mActRemainSeconds <= 0) return;
  // Only the step from 1 to 0 goes on, so the end is handled once: from 2 the count falls to 1 and
  // returns, and later ticks stop at the test above.
  if (--mActRemainSeconds > 0) return;
  mVoteNumNotices.clear();
  refreshHud();
  refreshRedPacket(Blink::Keep);
}

// The name must match the one under which the feature registers the dot, whose test is
// electionHasRedPoint.
void ElectionMgr::refreshHud() const { RedDots::refresh("election"); }

void ElectionMgr::refreshRedPacket(Blink blink) {
  MainUI* hud = MainUI::current();
  if (!hud) return;
  hud->setRedPacketImageState();
  // Keep leaves the blinking as it is, while the image has been renewed in any case.
  if (blink != Blink::Keep) setRedPacketIsBlink(blink == Blink::Start);
}
