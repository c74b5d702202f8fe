#include "features/election/ElectionMgr.h"

#include <algorithm>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Settings.h"
#include "config/pvp/ElectionCfg.h"
#include "config/role/ItemCfg.h"
#include "core/CoreSide.h"
#include "core/GamePacketHandlers.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "features/GameManagers.h"
#include "features/social/ChatData.h"
#include "features/social/ChatDataMgr.h"
#include "protocol/messages/Election.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"

namespace {

enum Text {
  kTextNameTooShort = 68460,
  kTextNobodyFound = 68461,
  kTextCanvass = 68462,
  kTextVoteTickets = 68463,
  kTextVoteClosed = 68464,
  kTextVoteSelf = 68467,
  kTextVoted = 68468,
};

enum Error { kNoTickets = 573, kClosed = 565, kOwnVote = 572 };

constexpr int kWorldChannel = 1;
constexpr std::size_t kTopRows = 5;

int ownServer() { return Settings::getLastServerInfo().id; }
int ownRoleId() { return World::mMainRole ? World::mMainRole->getServerInstID() : 0; }

/// A row of a list from the server's record: the candidates' figures or the voters'.
ElectionRankData rowOf(const obj_role_server& record, int listType) {
  ElectionRankData row;
  row.roleId = record.roleId;
  row.name = record.name;
  row.serverId = record.serverId;
  row.serverName = record.serverName;
  row.candidateOffice = record.candidateOffice;
  row.voterOffice = record.voterOffice;
  if (listType == ElectionMgr::kCandidates) {
    row.rank = record.candidateRank;
    row.votes = static_cast<int>(record.votesHeld);
  } else {
    row.rank = record.voterRank;
    row.votes = static_cast<int>(record.votesCast);
  }
  row.voterRank = record.voterRank;
  row.votesCast = static_cast<int>(record.votesCast);
  return row;
}

/// "a bc " is sent as it is; a trailing space goes only when it is the first space left.
std::string trimmed(const std::string& name) {
  std::string text = name;
  text.erase(0, text.find_first_not_of(' '));
  if (!text.empty() && text.back() == ' ' && text.find(' ') == text.size() - 1) text.pop_back();
  return text;
}

}  // namespace

ElectionMgr::~ElectionMgr() { cleanRoleAndFashionDatas(); }

// Requests

void ElectionMgr::reqCrossServerElectionCommonData() { Tcp::send(req_cross_server_election_common_data{}); }

void ElectionMgr::reqCrossServerElectionAttendElectionActivity() {
  Tcp::send(req_cross_server_election_attendElectionActivity{});
}

void ElectionMgr::reqGetVotesRankList() {
  req_cross_server_election_getHoldVotesList request;
  if (mRequestMode == kOverview) {
    request.office = mSelectedOffice;
    request.page = 1;
    request.running = kRunning;
  } else if (mRequestMode == kRankScreen) {
    request.office = mRankScreenOffice;
    request.page = 1;
    request.running = mCurrentElection;
  }
  Tcp::send(request);
}

void ElectionMgr::reqVoteRankList() {
  req_cross_server_election_getCastVotesList request;
  if (mRequestMode == kOverview) {
    request.office = mSelectedOffice;
    request.page = 1;
    request.running = kRunning;
  } else if (mRequestMode == kRankScreen) {
    request.office = mRankScreenOffice;
    request.page = 1;
    request.running = mCurrentElection;
  }
  Tcp::send(request);
}

void ElectionMgr::reqCrossServerElectionPersonData(int serverId, int roleId, int lastElection, int mode) {
  if (!Utils::lockTcpMsg(RequestLock::ElectionPersonData)) return;
  mPersonDataMode = mode;
  req_cross_server_election_person_data request;
  request.serverId = serverId;
  request.roleId = roleId;
  request.lastElection = lastElection;
  Tcp::send(request);
}

void ElectionMgr::reqCrossServerElectionSearchRole(const std::string& name) {
  std::string leading = name;
  leading.erase(0, leading.find_first_not_of(' '));
  std::string lastCut = leading;
  if (!lastCut.empty() && lastCut.back() == ' ' && lastCut.find(' ') == lastCut.size() - 1) lastCut.pop_back();
  if (name.size() <= 2 || leading.size() <= 2 || lastCut.size() <= 2) return failTip(kTextNameTooShort);
  if (!Utils::lockTcpMsg(RequestLock::ElectionSearchRole)) return;
  req_cross_server_election_search_role request;
  request.name = trimmed(name);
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
  request.awardKind = kind;
  Tcp::send(request);
}

void ElectionMgr::reqCrossServerElectionGetRoleVoteNumAwardNotifys() {
  Tcp::send(req_cross_server_election_get_role_vote_num_award_notifys{});
}

void ElectionMgr::reqCrossServerElectionGetRoleVoteNumAward() {
  if (mVoteNumNotices.empty()) return;
  const obj_cross_server_election_role_vote_num_award_notify notice = mVoteNumNotices.front();
  mVoteNumNotices.erase(mVoteNumNotices.begin());
  req_cross_server_election_get_role_vote_num_award request;
  request.roleId = notice.roleId;
  request.awardNumber = notice.awardNumber;
  Tcp::send(request);
}

void ElectionMgr::reqVote(int votes) {
  if (mShownRows.empty() || !Utils::lockTcpMsg(RequestLock::ElectionVote)) return;
  const ElectionRankData& shown = mShownRows.front();
  req_cross_server_election_vote request;
  request.candidate.roleId = shown.roleId;
  request.candidate.name = shown.serverName;
  request.candidate.voteServerId = shown.serverId;
  request.votes = votes;
  Tcp::send(request);
}

// Answers

void ElectionMgr::ackCrossServerElectionCommonData(int state, int attended) {
  mCommonDataReceived = true;
  mElectionState = state;
  if (attended != 0) mAttended = true;
  if (!mAttended) reqCrossServerElectionAttendElectionActivity();
  if (mElectionState == 0) mVoteNumNotices.clear();
}

void ElectionMgr::ackCrossServerElectionAttendElectionActivity(int errorCode) {
  if (errorCode == 0) mAttended = true;
}

void ElectionMgr::listArrived(int listType, const std::vector<obj_role_server>& rows, int pageCount) {
  Utils::unLockTcpMsg(RequestLock::ElectionRankList);
  mShownRows.clear();
  std::vector<ElectionRankData>& list = mCurrentElection == kRunning ? mRunningList : mLastList;
  list.clear();
  for (const obj_role_server& record : rows) list.push_back(rowOf(record, listType));
  const int office = mRankScreenOffice;
  if (office >= 1 && office <= 4) {
    const CastVoteInfo* seats = ElectionDataMgr::getCastVoteInfoByType(office);
    mPageCount = seats ? (seats->own_max_role + kPageRows - 1) / kPageRows : 1;
  } else {
    mPageCount = pageCount > 0 ? pageCount : 1;
  }
  if (mCurrentElection == kRunning && mRequestMode == kOverview) {
    std::map<int, std::vector<ElectionRankData>>& top = listType == kCandidates ? mTopCandidates : mTopVoters;
    std::vector<ElectionRankData>& seats = top[mSelectedOffice];
    seats.assign(std::min(list.size(), kTopRows), ElectionRankData{});
    for (std::size_t i = 0; i < seats.size(); ++i) seats[i] = list[i];
  }
  myElectionDataIsChange(mCurrentElection == kRunning ? 1 : 0, list, listType, false);
}

void ElectionMgr::ackGetVotesRankList(int, const std::vector<obj_role_server>& rows, int pageCount) {
  listArrived(kCandidates, rows, pageCount);
}

void ElectionMgr::ackVoteRankList(int, const std::vector<obj_role_server>& rows, int pageCount) {
  listArrived(kVoters, rows, pageCount);
}

void ElectionMgr::ackCrossServerElectionPersonData(int election, const obj_role_server& role) {
  Utils::unLockTcpMsg(RequestLock::ElectionPersonData);
  const ElectionRankData row = rowOf(role, kCandidates);
  if (mPersonDataMode == 1) {
    myElectionDataIsChange(election == 0 ? 1 : 0, {row}, 0, role.roleId == 0);
    mPersonDataMode = 0;
    reqCrossServerElectionPersonData(mRememberedServerId, mRememberedRoleId, role.roleId == 0 ? 1 : 0, 0);
    return;
  }
  if (mPersonDataMode == 2) {
    myElectionDataIsChange(election == 0 ? 1 : 0, {row}, 0, false);
    mPersonDataMode = 0;
    return;
  }
  mCurrentElection = election == 0 ? kRunning : kLastElection;
  mRankScreenOffice = mRankScreenList == kVoters ? role.voterOffice : role.candidateOffice;
  const bool self = role.roleId == ownRoleId() && role.serverId == ownServer();
  if (!self) {
    mRunningList.clear();
    if (role.roleId != 0) {
      mRunningList.push_back(row);
      mRequestMode = kRankScreen;
      mRankScreenList = kCandidates;
      mRankScreenOffice = role.candidateOffice;
    } else {
      mRankScreenOffice = 1;
    }
    mOpenRankScreen = 0;
    return;
  }
  myElectionDataIsChange(election == 0 ? 1 : 0, {row}, 0, false);
  mMyElectionData.rank = role.candidateRank;
  mOpenRankScreen = 0;
}

void ElectionMgr::ackCrossServerElectionSearchRole(const std::vector<obj_role_server>& roles) {
  Utils::unLockTcpMsg(RequestLock::ElectionSearchRole);
  mSearchResults.clear();
  for (const obj_role_server& record : roles) {
    ElectionRankData row = rowOf(record, kCandidates);
    row.votes = static_cast<int>(record.votesHeld);
    mSearchResults.push_back(row);
  }
  if (mSearchResults.empty()) failTip(kTextNobodyFound);
}

void ElectionMgr::ackVoteRole(const ack_cross_server_election_vote& answer) {
  Utils::unLockTcpMsg(RequestLock::ElectionVote);
  switch (answer.errorCode) {
    case 0:
      if (mRankScreenList == kCandidates) {
        mVotedCandidate = rowOf(answer.candidate, kCandidates);
        mRankScreenOffice = answer.candidate.candidateOffice;
        reqGetVotesRankList();
      } else {
        reqVoteRankList();
      }
      successTip(kTextVoted);
      break;
    case kNoTickets: failTip(kTextVoteTickets); break;
    case kClosed: failTip(kTextVoteClosed); break;
    case kOwnVote: failTip(kTextVoteSelf); break;
    default: break;
  }
  showElectionAward(answer.awards, 0.5f);
}

void ElectionMgr::ackCrossServerSolicitingVotes(int errorCode, int time) {
  if (errorCode == 0) mLastCanvassTime = time;
}

void ElectionMgr::notifyCrossServerSolicitingVotes(const notify_cross_server_soliciting_votes& notice) {
  ChatDataMgr* chat = GameManagers::mTinySystemMgr ? GameManagers::mTinySystemMgr->mChatDataMgr : nullptr;
  if (!coreSide().isPlaying() || Settings::getElectionDisturbValue() || !chat) return;
  chatingContent line;
  line.showName = "[" + notice.serverName + "-" + notice.name + "]";
  line.roleName = notice.serverName + "-" + notice.name;
  line.content = notice.text;
  line.roleId = notice.roleId;
  line.isOther = notice.roleId == ownRoleId() && notice.serverId == ownServer() ? 0 : 1;
  line.headId = notice.templateId;
  line.serverId = notice.serverId;
  line.time = notice.time;
  line.level = notice.level;
  line.channel = kWorldChannel;
  line.isElection = true;
  chat->addChatByType(kWorldChannel, line, false, 0);
}

void ElectionMgr::ackCrossServerGetLastRobTicketsTimestamp(int time) { mLastCanvassTime = time; }

void ElectionMgr::ackCrossServerElectionGetLastRankPosition(int candidateRank, int voterRank) {
  mCandidateRank = candidateRank;
  mVoterRank = voterRank;
  if (candidateRank != 0 || voterRank != 0) Tcp::send(req_cross_server_election_get_daily_award_state{});
}

void ElectionMgr::ackCrossServerElectionGetDailyAwardState(int voterTaken, int candidateTaken) {
  mVoterAwardTaken = voterTaken;
  mCandidateAwardTaken = candidateTaken;
}

void ElectionMgr::ackCrossServerElectionGetDailyAward(int errorCode, int kind,
                                                      const std::vector<obj_cross_server_election_award>& awards) {
  if (errorCode != 0) return;
  (kind == 0 ? mVoterAwardTaken : mCandidateAwardTaken) = 1;
  showElectionAward(awards, 0.2f);
}

void ElectionMgr::notifyCrossServerElectionRoleVoteNumAwardNotify(
    const obj_cross_server_election_role_vote_num_award_notify& notice) {
  const bool kept = std::ranges::any_of(mVoteNumNotices, [&](const auto& old) {
    return old.roleId == notice.roleId && old.awardNumber == notice.awardNumber;
  });
  if (!kept) mVoteNumNotices.push_back(notice);
}

void ElectionMgr::ackCrossServerElectionGetRoleVoteNumAwardNotifys(
    int errorCode, const std::vector<obj_cross_server_election_role_vote_num_award_notify>& notices) {
  if (errorCode == 0) mVoteNumNotices = notices;
}

// Queries

bool ElectionMgr::electionHasRedPoint() const {
  if (mElectionState <= 0) return false;
  return (mCandidateRank > 0 && mCandidateAwardTaken == 0) || (mVoterRank > 0 && mVoterAwardTaken == 0);
}

int ElectionMgr::myPostionIsInElectionRankData(const std::vector<ElectionRankData>& list) const {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].roleId == ownRoleId() && list[i].serverId == ownServer()) return static_cast<int>(i);
  }
  return -1;
}

bool ElectionMgr::canReqRoleAndFashionDatas(int listType, int office) const {
  if (listType == 1) return !mTopVoters.contains(office);
  if (listType == 2) return !mTopCandidates.contains(office);
  return true;
}

std::vector<ElectionRankData> ElectionMgr::getHoldRoleAndFashionDatasByOfficalType(int office) const {
  const auto found = mTopCandidates.find(office);
  return found == mTopCandidates.end() ? std::vector<ElectionRankData>{} : found->second;
}

std::vector<ElectionRankData> ElectionMgr::getCastRoleAndFashionDatasByOfficalType(int office) const {
  const auto found = mTopVoters.find(office);
  return found == mTopVoters.end() ? std::vector<ElectionRankData>{} : found->second;
}

const ElectionFashionData* ElectionMgr::getFashionData(const FashionKey& key) const {
  const auto found = mFashionCache.find(key);
  return found == mFashionCache.end() ? nullptr : &found->second;
}

void ElectionMgr::addFashionDataToCache(const FashionKey& key, const ElectionFashionData& data) {
  mFashionCache[key] = data;
}

void ElectionMgr::cleanRoleAndFashionDatas() {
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
    if (mSearchResults[i].chosen) last = static_cast<int>(i);
    mSearchResults[i].chosen = static_cast<int>(i) == index;
  }
  return last;
}

bool ElectionMgr::myElectionDataIsChange(int target, const std::vector<ElectionRankData>& rows, int listType,
                                         bool takeFirst) {
  auto own = std::ranges::find_if(
      rows, [](const ElectionRankData& row) { return row.roleId == ownRoleId() && row.serverId == ownServer(); });
  if (own == rows.end() && takeFirst && !rows.empty()) own = rows.begin();
  if (own == rows.end()) return false;
  ElectionRankData& record = target == 1 ? mMyElectionData : mMyLastElectionData;
  record.serverId = ownServer();
  record.roleId = ownRoleId();
  record.serverName = own->serverName;
  record.name = own->name;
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
  return true;
}

void ElectionMgr::showElectionAward(const std::vector<obj_cross_server_election_award>& awards, float interval) {
  std::vector<std::string> lines;
  std::vector<engine::Color> colours;
  for (const obj_cross_server_election_award& award : awards) {
    const ItemCfgDef* item = ItemCfg::getCfg(award.itemId);
    lines.push_back(Utils::makeStr("%s * %d", item ? item->ReadStr("name").c_str() : "", award.count));
    colours.push_back(UIMgr::getColorfromInI(item ? item->ReadInt("qua") : 0));
  }
  if (!lines.empty()) uiMgr().showPromptTips(lines, colours, interval);
}

void ElectionMgr::tickSecond() {
  if (mActRemainSeconds <= 0) return;
  if (--mActRemainSeconds == 0) mVoteNumNotices.clear();
}

// Handlers

namespace {

ElectionMgr* election() { return GameManagers::mElectionMgr; }

void hander_ack_cross_server_election_common_data(const ack_cross_server_election_common_data& answer) {
  if (election()) election()->ackCrossServerElectionCommonData(answer.state, answer.attended);
}

void hander_ack_cross_server_election_attendElectionActivity(
    const ack_cross_server_election_attendElectionActivity& answer) {
  if (election()) election()->ackCrossServerElectionAttendElectionActivity(answer.errorCode);
}

void hander_ack_cross_server_election_getHoldVotesList(const ack_cross_server_election_getHoldVotesList& answer) {
  if (election()) election()->ackGetVotesRankList(answer.running, answer.rows, answer.pageCount);
}

void hander_ack_cross_server_election_getCastVotesList(const ack_cross_server_election_getCastVotesList& answer) {
  if (election()) election()->ackVoteRankList(answer.running, answer.rows, answer.pageCount);
}

/// Its first field tells the election, as the request's third asked it: 0 the running one.
void hander_ack_cross_server_election_person_data(const ack_cross_server_election_person_data& answer) {
  if (election()) election()->ackCrossServerElectionPersonData(answer.errorCode, answer.role);
}

void hander_ack_cross_server_election_search_role(const ack_cross_server_election_search_role& answer) {
  if (election()) election()->ackCrossServerElectionSearchRole(answer.roles);
}

void hander_ack_cross_server_election_vote(const ack_cross_server_election_vote& answer) {
  if (election()) election()->ackVoteRole(answer);
}

void hander_ack_cross_server_soliciting_votes(const ack_cross_server_soliciting_votes& answer) {
  if (election()) election()->ackCrossServerSolicitingVotes(answer.errorCode, answer.time);
}

void hander_notify_cross_server_soliciting_votes(const notify_cross_server_soliciting_votes& notice) {
  if (election()) election()->notifyCrossServerSolicitingVotes(notice);
}

void hander_ack_cross_server_get_last_rob_tickets_timestamp(
    const ack_cross_server_get_last_rob_tickets_timestamp& answer) {
  if (election()) election()->ackCrossServerGetLastRobTicketsTimestamp(answer.time);
}

void hander_ack_cross_server_election_get_last_rank_position(
    const ack_cross_server_election_get_last_rank_position& answer) {
  if (election()) election()->ackCrossServerElectionGetLastRankPosition(answer.candidateRank, answer.voterRank);
}

void hander_ack_cross_server_election_get_daily_award_state(
    const ack_cross_server_election_get_daily_award_state& answer) {
  if (election())
    election()->ackCrossServerElectionGetDailyAwardState(answer.voterAwardTaken, answer.candidateAwardTaken);
}

void hander_notify_cross_server_election_can_get_daily_awards(
    const notify_cross_server_election_can_get_daily_awards& notice) {
  ElectionMgr* manager = election();
  if (!manager) return;
  manager->mCandidateRank = notice.candidateRank;
  manager->mCandidateAwardTaken = notice.candidateAwardReady == 0 ? 1 : 0;
  manager->mVoterRank = notice.voterRank;
  manager->mVoterAwardTaken = notice.voterAwardReady == 0 ? 1 : 0;
}

void hander_ack_cross_server_election_get_daily_award(const ack_cross_server_election_get_daily_award& answer) {
  if (election()) election()->ackCrossServerElectionGetDailyAward(answer.errorCode, answer.awardKind, answer.awards);
}

void hander_notify_cross_server_election_role_vote_num_award_notify(
    const notify_cross_server_election_role_vote_num_award_notify& notice) {
  if (election()) election()->notifyCrossServerElectionRoleVoteNumAwardNotify(notice.notice);
}

void hander_ack_cross_server_election_get_role_vote_num_award_notifys(
    const ack_cross_server_election_get_role_vote_num_award_notifys& answer) {
  if (election()) election()->ackCrossServerElectionGetRoleVoteNumAwardNotifys(answer.errorCode, answer.notices);
}

void hander_ack_cross_server_election_get_role_vote_num_award(
    const ack_cross_server_election_get_role_vote_num_award& answer) {
  ElectionMgr::showElectionAward(answer.awards, 0.2f);
}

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
