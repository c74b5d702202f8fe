// The cross-server election: a dozen rivals of four servers run and vote beside the player, in the week's window of
// the election's table. Candidates are ranked by the votes they hold and voters by those they cast; the offices go
// down the tables by their seats, to those with the votes that an office asks. A vote takes election tickets (a hero
// who reaches the election's level gets ten) and earns the vote award, and the votes cast that reach a count of the
// vote-count awards hand out a red packet, kept until it is opened; a canvass goes to every player's world chat, and
// a rival answers it with one of its own. The last election's lists are fixed, but for the player's own figures of it.
// What lasts is kept in character.saved["election"].

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "common/Clock.h"
#include "config/Cfgable.h"
#include "config/pvp/ElectionCfg.h"
#include "practice_server/Feature.h"
#include "practice_server/PracticeServer.h"
#include "practice_server/features/Bag.h"
#include "practice_server/features/Days.h"
#include "practice_server/features/Mail.h"
#include "protocol/ErrorCode.h"
#include "protocol/messages/Election.h"

namespace practice {
namespace {

enum Error { kClosed = 565, kCoolingDown = 566, kNoOffice = 567, kTaken = 568, kOwnVote = 572, kNoTickets = 573 };

constexpr int kOwnServer = 1;
constexpr const char* kOwnServerName = kWorldName;
constexpr int kOffices = 5;
constexpr int kPageRows = 7;
constexpr int kWelcomeTickets = 10;
constexpr int kSecondsPerWeek = 7 * 86400;
constexpr const char* kRivalCanvass = "Every vote counts: vote for me!";

struct Rival {
  int id;  ///< also a practice hero of the rankings, whose looks they answer
  const char* name;
  int serverId;
  const char* serverName;
  int templateId;
  int level;
  int held;  ///< votes held at the start
  int cast;  ///< votes cast at the start
  int lastHeld;
  int lastCast;
};

// clang-format off
constexpr Rival kRivals[] = {
    {920001, "Ysolde", 2, "Frostpeak", 2, 30, 620, 120, 90, 700},
    {920002, "Tessaly", 4, "Stormhold", 1, 30, 340, 700, 520, 60},
    {920003, "Garrick", 5, "Ashvale", 3, 29, 280, 410, 60, 410},
    {920004, "Mira%s", 2, "Frostpeak", 4, 28, 150, 64, 340, 95},
    {920005, "Tobias", 1, "Emberfall", 2, 27, 120, 260, 280, 30},
    {920006, "Anneke", 4, "Stormhold", 1, 26, 90, 180, 150, 180},
    {920007, "Rook", 5, "Ashvale", 3, 25, 75, 95, 120, 260},
    {920008, "Lis", 2, "Frostpeak", 4, 24, 60, 50, 75, 50},
    {920009, "Corvin", 4, "Stormhold", 2, 23, 44, 40, 44, 40},
    {920010, "Elsa", 1, "Emberfall", 1, 22, 30, 26, 30, 26},
    {920011, "Dagny", 5, "Ashvale", 3, 21, 22, 18, 22, 18},
    {920012, "Fenwick", 2, "Frostpeak", 4, 20, 12, 9, 12, 9},
};
// clang-format on

void loadRules() {
  static const bool loaded = [] {
    ElectionSystemCfg::load(Cfgable::getFullFilePath("electionSystem.ini"));
    return true;
  }();
  (void)loaded;
}

Json::Value& savedOf(Character& character) { return character.saved["election"]; }

/// The seconds left of the election's window of the week, 0 outside it.
int secondsLeft() {
  loadRules();
  const ElectionSystemCfgDef* group = ElectionSystemCfg::getGroupCfgByServerId(kOwnServer);
  if (!group || group->isOpen == 0) return 0;
  const std::time_t now = Clock::now();
  std::tm local{};
  localtime_r(&now, &local);
  const int day = local.tm_wday == 0 ? 7 : local.tm_wday;
  const int ofWeek = (day - 1) * 86400 + local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
  const int begin = (group->beginDay - 1) * 86400 + group->beginDaySeconds;
  for (const int moment : {ofWeek, ofWeek + kSecondsPerWeek}) {
    if (moment >= begin && moment < begin + group->continuingSeconds) return begin + group->continuingSeconds - moment;
  }
  return 0;
}

/// One player of an election as the server counts it.
struct Entry {
  obj_role_server record;
  int templateId = 1;
  int level = 1;
};

/// The offices of one list, down its table: an entry takes the first office that has a seat left and whose least
/// votes it holds; 0 when none. The rank counts within the office, whose list the client pages by it.
template <typename Votes, typename Office, typename Rank>
void placeAll(std::vector<Entry>& entries, Votes votes, Office office, Rank rank, bool candidates) {
  std::ranges::stable_sort(entries, [&](const Entry& a, const Entry& b) { return votes(a) > votes(b); });
  int current = 1;
  int used = 0;
  std::map<int, int> ranked;  // by office
  for (Entry& entry : entries) {
    const auto seatsOf = [&](int type) {
      const ElectionOffice* row =
          candidates ? ElectionDataMgr::getHoldVoteInfoByType(type) : ElectionDataMgr::getCastVoteInfoByType(type);
      return row;
    };
    while (current <= kOffices) {
      const ElectionOffice* row = seatsOf(current);
      if (row && used < row->own_max_role && votes(entry) >= row->need_min_votes && votes(entry) > 0) break;
      ++current;
      used = 0;
    }
    office(entry) = current > kOffices ? 0 : current;
    rank(entry) = ++ranked[office(entry)];
    if (current <= kOffices) ++used;
  }
}

/// Everyone of the running election (`running`) or the last one, with their ranks and offices in both lists.
std::vector<Entry> electorate(Character& character, bool running) {
  const Json::Value& saved = savedOf(character);
  std::vector<Entry> entries;
  for (const Rival& rival : kRivals) {
    Entry entry;
    entry.record.roleId = rival.id;
    entry.record.name = rival.name;
    entry.record.serverId = rival.serverId;
    entry.record.serverName = rival.serverName;
    const std::string key = std::to_string(rival.id);
    entry.record.votesHeld = running ? rival.held + saved["given"][key].asInt() : rival.lastHeld;
    entry.record.votesCast = running ? rival.cast : rival.lastCast;
    entry.templateId = rival.templateId;
    entry.level = rival.level;
    entries.push_back(entry);
  }
  const Json::Value& own = running ? saved : saved["last"];
  if (running || own.isMember("cast") || own.isMember("held")) {
    Entry entry;
    entry.record.roleId = character.id;
    entry.record.name = character.name;
    entry.record.serverId = kOwnServer;
    entry.record.serverName = kOwnServerName;
    entry.record.votesHeld = own["held"].asInt();
    entry.record.votesCast = own["cast"].asInt();
    entry.templateId = character.roleType;
    entry.level = character.level;
    entries.push_back(entry);
  }
  placeAll(
      entries, [](const Entry& e) { return e.record.votesCast; }, [](Entry& e) -> int& { return e.record.voterOffice; },
      [](Entry& e) -> int& { return e.record.voterRank; }, false);
  placeAll(
      entries, [](const Entry& e) { return e.record.votesHeld; },
      [](Entry& e) -> int& { return e.record.candidateOffice; },
      [](Entry& e) -> int& { return e.record.candidateRank; }, true);
  return entries;
}

const Entry* find(const std::vector<Entry>& entries, int serverId, int roleId) {
  const auto found = std::ranges::find_if(
      entries, [&](const Entry& entry) { return entry.record.roleId == roleId && entry.record.serverId == serverId; });
  return found == entries.end() ? nullptr : &*found;
}

/// A page of the office's holders, by the list's rank; the office 0 is of those without one.
template <typename Answer>
void sendList(Session& session, int office, int page, int running, bool candidates) {
  std::vector<Entry> entries = electorate(session.character(), running != 0);
  std::vector<obj_role_server> rows;
  std::ranges::sort(entries, [&](const Entry& a, const Entry& b) {
    return candidates ? a.record.candidateRank < b.record.candidateRank : a.record.voterRank < b.record.voterRank;
  });
  for (const Entry& entry : entries) {
    if ((candidates ? entry.record.candidateOffice : entry.record.voterOffice) == office) rows.push_back(entry.record);
  }
  Answer answer;
  answer.running = running;
  answer.pageCount = std::max(1, (static_cast<int>(rows.size()) + kPageRows - 1) / kPageRows);
  const std::int64_t first = (std::int64_t{std::max(page, 1)} - 1) * kPageRows;  // any page a client asks for
  for (std::int64_t i = first; i < first + kPageRows && i < std::ssize(rows); ++i) {
    answer.rows.push_back(rows[static_cast<std::size_t>(i)]);
  }
  session.send(answer);
}

void sendCommonData(Session& session, const req_cross_server_election_common_data&) {
  ack_cross_server_election_common_data answer;
  answer.state = secondsLeft();
  answer.attended = savedOf(session.character())["attended"].asInt();
  session.send(answer);
}

void attend(Session& session, const req_cross_server_election_attendElectionActivity&) {
  Json::Value& saved = savedOf(session.character());
  saved["attended"] = 1;
  session.answer<ack_cross_server_election_attendElectionActivity>();
}

void sendCastList(Session& session, const req_cross_server_election_getCastVotesList& request) {
  sendList<ack_cross_server_election_getCastVotesList>(session, request.office, request.page, request.running, false);
}

void sendHoldList(Session& session, const req_cross_server_election_getHoldVotesList& request) {
  sendList<ack_cross_server_election_getHoldVotesList>(session, request.office, request.page, request.running, true);
}

/// The first field echoes the election asked for, as the client reads it.
void sendPerson(Session& session, const req_cross_server_election_person_data& request) {
  ack_cross_server_election_person_data answer;
  answer.errorCode = request.lastElection;
  const std::vector<Entry> entries = electorate(session.character(), request.lastElection == 0);
  if (const Entry* entry = find(entries, request.serverId, request.roleId)) answer.role = entry->record;
  session.send(answer);
}

void search(Session& session, const req_cross_server_election_search_role& request) {
  ack_cross_server_election_search_role answer;
  for (const Entry& entry : electorate(session.character(), true)) {
    if (!request.name.empty() && entry.record.name.find(request.name) != std::string::npos) {
      answer.roles.push_back(entry.record);
    }
  }
  session.send(answer);
}

/// Election tickets first, then lasting ballots; none taken unless one kind suffices.
bool takeTickets(Session& session, int votes) {
  return takeItems(session, {ItemGroup(ElectionDataMgr::getTempTicketid(), votes)}) ||
         takeItems(session, {ItemGroup(ElectionDataMgr::getPerpetualTicketid(), votes)});
}

void vote(Session& session, const req_cross_server_election_vote& request) {
  Character& character = session.character();
  Json::Value& saved = savedOf(character);
  ack_cross_server_election_vote answer;
  const int votes = std::clamp(request.votes, 1, 10);
  const bool own = request.candidate.roleId == character.id && request.candidate.voteServerId == kOwnServer;
  std::vector<Entry> entries = electorate(character, true);
  if (secondsLeft() == 0) {
    answer.errorCode = kClosed;
  } else if (own) {
    answer.errorCode = kOwnVote;
  } else if (!find(entries, request.candidate.voteServerId, request.candidate.roleId)) {
    answer.errorCode = kClosed;
  } else if (!takeTickets(session, votes)) {
    answer.errorCode = kNoTickets;
  }
  if (answer.errorCode != 0) return session.send(answer);

  const std::string key = std::to_string(request.candidate.roleId);
  saved["given"][key] = saved["given"][key].asInt() + votes;
  const int before = saved["cast"].asInt();
  saved["cast"] = before + votes;
  entries = electorate(character, true);
  answer.candidate = find(entries, request.candidate.voteServerId, request.candidate.roleId)->record;
  for (const ItemGroup& award : ElectionDataMgr::getVoteAwards()) {
    answer.awards.push_back({award.itemId, award.count * votes});
  }
  std::vector<ItemGroup> given;
  for (const auto& award : answer.awards) given.emplace_back(award.itemId, award.count);
  giveOrMail(session, given,
             {.sender = "The Election Hall",
              .title = "Your vote's award",
              .body = "Your bag had no room for the award of your vote, so we sent it on to you here."});
  session.send(answer);
  // The vote-count awards that the player's cast votes reach now wait as red packets.
  for (const VoteNumArwardInfo* award : ElectionDataMgr::getVoteNumArwardInfosByVoteNum(before + votes)) {
    if (award->vote_num <= before) continue;
    Json::Value packet;
    packet["award"] = award->id;
    saved["packets"].append(packet);
    notify_cross_server_election_role_vote_num_award_notify notice;
    notice.notice = {character.id, character.name, award->id};
    session.send(notice);
  }
}

int cooldownLeft(Character& character) {
  loadRules();
  const int last = savedOf(character)["canvassAt"].asInt();
  return last == 0 ? 0 : std::max(0, last + ElectionSystemCfg::robTicketsCd - static_cast<int>(Clock::now()));
}

void broadcast(PracticeServer& server, const notify_cross_server_soliciting_votes& notice) {
  for (Session* other : server.sessions()) {
    if (other->isPlaying()) other->send(notify_cross_server_soliciting_votes(notice));
  }
}

void canvass(Session& session, const req_cross_server_soliciting_votes& request) {
  Character& character = session.character();
  ack_cross_server_soliciting_votes answer;
  if (secondsLeft() == 0) {
    answer.errorCode = kClosed;
  } else if (cooldownLeft(character) > 0) {
    answer.errorCode = kCoolingDown;
  }
  if (answer.errorCode != 0) return session.send(answer);
  savedOf(character)["canvassAt"] = static_cast<int>(Clock::now());
  answer.time = cooldownLeft(character);
  session.send(answer);

  notify_cross_server_soliciting_votes notice;
  notice.roleId = character.id;
  notice.serverId = kOwnServer;
  notice.templateId = character.roleType;
  notice.name = character.name;
  notice.serverName = kOwnServerName;
  notice.text = request.text;
  notice.level = character.level;
  notice.time = static_cast<int>(Clock::now());
  broadcast(session.server(), notice);
  // The leading rival is never far behind.
  const Rival& rival = kRivals[0];
  notify_cross_server_soliciting_votes reply;
  reply.roleId = rival.id;
  reply.serverId = rival.serverId;
  reply.templateId = rival.templateId;
  reply.name = rival.name;
  reply.serverName = rival.serverName;
  reply.text = kRivalCanvass;
  reply.level = rival.level;
  reply.time = notice.time;
  session.send(reply);
}

void sendCooldown(Session& session, const req_cross_server_get_last_rob_tickets_timestamp&) {
  ack_cross_server_get_last_rob_tickets_timestamp answer;
  answer.time = cooldownLeft(session.character());
  session.send(answer);
}

/// The offices that the player won in the last election.
std::pair<int, int> lastOffices(Character& character) {
  const std::vector<Entry> entries = electorate(character, false);
  const Entry* own = find(entries, kOwnServer, character.id);
  return own ? std::pair{own->record.candidateOffice, own->record.voterOffice} : std::pair{0, 0};
}

void sendLastRank(Session& session, const req_cross_server_election_get_last_rank_position&) {
  const auto [candidate, voter] = lastOffices(session.character());
  ack_cross_server_election_get_last_rank_position answer;
  answer.candidateRank = candidate;
  answer.voterRank = voter;
  session.send(answer);
}

bool takenToday(Character& character, int kind) {
  return savedOf(character)["awardDay"][std::to_string(kind)].asInt() == today();
}

void sendAwardState(Session& session, const req_cross_server_election_get_daily_award_state&) {
  ack_cross_server_election_get_daily_award_state answer;
  answer.voterAwardTaken = takenToday(session.character(), 0) ? 1 : 0;
  answer.candidateAwardTaken = takenToday(session.character(), 1) ? 1 : 0;
  session.send(answer);
}

void takeDailyAward(Session& session, const req_cross_server_election_get_daily_award& request) {
  Character& character = session.character();
  const auto [candidate, voter] = lastOffices(character);
  const int kind = request.awardKind == 1 ? 1 : 0;
  const ElectionOffice* office =
      kind == 1 ? ElectionDataMgr::getHoldVoteInfoByType(candidate) : ElectionDataMgr::getCastVoteInfoByType(voter);
  ack_cross_server_election_get_daily_award answer;
  answer.awardKind = kind;
  if (secondsLeft() == 0) {
    answer.errorCode = kClosed;
  } else if (!office) {
    answer.errorCode = kNoOffice;
  } else if (takenToday(character, kind) || !giveItems(session, office->ownAwardItems)) {
    answer.errorCode = kTaken;
  } else {
    savedOf(character)["awardDay"][std::to_string(kind)] = today();
    for (const ItemGroup& item : office->ownAwardItems) answer.awards.push_back({item.itemId, item.count});
  }
  session.send(answer);
}

/// A red packet that waits: a vote-count award that the votes of a role handed out. The player's own votes hand out
/// those without a role; a test may leave some of other roles.
obj_cross_server_election_role_vote_num_award_notify noticeOf(const Character& character, const Json::Value& packet) {
  if (!packet.isMember("roleId")) return {character.id, character.name, packet["award"].asInt()};
  return {packet["roleId"].asInt(), packet["name"].asString(), packet["award"].asInt()};
}

void sendPackets(Session& session, const req_cross_server_election_get_role_vote_num_award_notifys&) {
  Character& character = session.character();
  ack_cross_server_election_get_role_vote_num_award_notifys answer;
  for (const Json::Value& packet : savedOf(character)["packets"]) answer.notices.push_back(noticeOf(character, packet));
  session.send(answer);
}

/// Its awards go into the bag, all or none; a packet that is not there, or an election that ended, gives nothing.
void openPacket(Session& session, const req_cross_server_election_get_role_vote_num_award& request) {
  Character& character = session.character();
  Json::Value& packets = savedOf(character)["packets"];
  ack_cross_server_election_get_role_vote_num_award answer;
  Json::Value kept(Json::arrayValue);
  bool opened = false;
  for (const Json::Value& packet : packets) {
    const auto notice = noticeOf(character, packet);
    if (!opened && notice.roleId == request.roleId && notice.awardNumber == request.awardNumber) {
      opened = true;
      continue;
    }
    kept.append(packet);
  }
  const VoteNumArwardInfo* award = ElectionDataMgr::getVoteNumArwardInfoByAwardsID(request.awardNumber);
  if (secondsLeft() == 0) {
    answer.errorCode = kClosed;
  } else if (!opened || !award) {
    answer.errorCode = kTaken;
    packets = kept;  // one of an award that the tables lack can never be opened
  } else if (!giveItems(session, award->awards)) {
    answer.errorCode = ErrorCode::BagFull;
  } else {
    packets = kept;
    for (const ItemGroup& item : award->awards) answer.awards.push_back({item.itemId, item.count});
  }
  session.send(answer);
}

void welcome(Session& session, int from, int to) {
  loadRules();
  if (from < ElectionSystemCfg::lvl && to >= ElectionSystemCfg::lvl) {
    giveOrMail(session, {ItemGroup(ElectionDataMgr::getTempTicketid(), kWelcomeTickets)},
               {.sender = "The Election Hall",
                .title = "Your election tickets",
                .body = "Your bag had no room for the tickets to the election, so we sent them on to you here."});
  }
}

const Feature feature([](Routes& routes) {
  routes.onLevelUp.push_back(welcome);
  routes.on(sendCommonData);
  routes.on(attend);
  routes.on(sendCastList);
  routes.on(sendHoldList);
  routes.on(sendPerson);
  routes.on(search);
  routes.on(vote);
  routes.on(canvass);
  routes.on(sendCooldown);
  routes.on(sendLastRank);
  routes.on(sendAwardState);
  routes.on(takeDailyAward);
  routes.on(sendPackets);
  routes.on(openPacket);
});

}  // namespace
}  // namespace practice
