// The guilds: a directory of the town's guilds, and the character's own guild, which it founds or joins, with its
// members, applicants, news, donations and skills. What the character's guild is lasts in its save.

#include <algorithm>
#include <ctime>

#include "common/Clock.h"
#include "common/Numbers.h"
#include "config/guild/GuildCfgMgr.h"
#include "config/pve/WaveCfg.h"
#include "config/world/BattleFormulas.h"
#include "practice_server/Feature.h"
#include "practice_server/features/Days.h"
#include "practice_server/features/Growth.h"
#include "practice_server/features/Guilds.h"
#include "protocol/messages/Guild.h"

namespace practice {
namespace {

// Answers the client's guild requests from two sources: a fixed directory of town guilds built in
// memory, and one JSON record in the character's save that holds the character's own guild.
// Handlers reach that record through guildOf(), change it in place and send an answer; where the
// client's picture of the guild must change too, sendGuildInfo, sendDetail or sendContribution
// push it anew. The counts of the day live inside the same record and start afresh through
// todays(), so they vanish with the guild. The activities outside these handlers share the record
// through the functions that stand outside the unnamed namespaces. The Feature object at the end
// binds the handlers to their requests.
enum CreateError { kInGuild = 1, kNameTaken = 3, kTooPoor = 5 };
// applyToGuild also gives kTakesNone for an id that is not in the directory and to a character who
// has a guild already.
enum ApplyError { kFull = 1, kTakesNone = 5 };
// kGuildFull has nothing to do with members here: donate gives it when the guild's paid donations
// of the day have reached the limit of its level.
enum DonateError { kNoDonationsLeft = 1, kNoGold = 2, kNoRmb = 3, kGuildFull = 4, kNoGuild = 5 };
enum DonateKind { kGuildDiamonds = 1, kPersonalGold = 2, kPersonalDiamonds = 4 };
// kCannotNow is what a character without a guild gets.
enum InspireError { kTooFewDiamonds = 1, kInspiredInFull = 2, kCannotNow = 3 };
// These numbers are stored in the save and sent to the client, so they must keep their values. An
// applicant holds 0, which is none of them, until it is accepted.
enum Position { kMaster = 1, kViceMaster = 2, kElite = 3, kMember = 4 };
// Character 7 founds guild 5007. The town's guilds hold 9001 to 9060, and the directory is
// searched by id, so the two ranges must stay apart.
constexpr int kOwnGuildId = 5000;  // plus the character's id
constexpr int kTownGuilds = 60;
constexpr std::time_t kDismissSeconds = std::time_t{24} * 60 * 60;
constexpr std::time_t kTransferSeconds = std::time_t{24} * 60 * 60;

// A row of the directory that is never saved or changed: applying to a guild does not raise its
// member count.
struct TownGuild {
  int id;
  std::string name;
  int level;
  int members;
  float wealth;
  std::string motto;
};

/// The town's guilds, richest first: names of every kind, one of them full. Each is a name that a player could found,
/// with no space in it. None is a name that a formatter would read, which a player would take for a fault: the
/// journeys push those where they test them.
const std::vector<TownGuild>& townGuilds() {
  // Built once, on the first call; later calls hand out the same vector, so iterators from
  // separate calls can be compared, as applyToGuild and createGuild do.
  static const std::vector<TownGuild> guilds = [] {
    const char* const names[] = {"Dawnwatch",  "IronOath",   "DragonVale", "100%Heroes",     "SilverQuill",
                                 "MossGiants", "EmberCourt", "Northwind",  "LanternBearers", "HollowPines"};
    std::vector<TownGuild> rows;
    for (int index = 0; index < kTownGuilds; ++index) {
      // Indexes 0 to 2 get level 3, 3 to 14 get level 2 and the rest level 1.
      const int level = index < 3 ? 3 : index < 15 ? 2 : 1;
      // When the settings give no capacity for the level, 20 stands in, so that the member counts
      // below still come out sensible.
      const int most = calGuildMaxMember(level) > 0 ? calGuildMaxMember(level) : 20;
      const std::string base = names[index % std::size(names)];
      // The ten names repeat with a number after them, which keeps each one unique: index 10 is
      // Dawnwatch2 and index 59 is HollowPines6. Index 1 is the full guild; with room for 20,
      // index 0 has 17 members and index 6 has 11. Wealth falls by 70 a row, from 5000 to 870,
      // which gives the order of richest first.
      rows.push_back({9001 + index, index < 10 ? base : base + std::to_string(index / 10 + 1), level,
                      index == 1 ? most : std::max(1, most - 3 - index % 7), 5000.0f - 70.0f * index,
                      index % 3 == 0 ? "All are welcome" : "Hunters first"});
    }
    return rows;
  }();
  return guilds;
}

}  // namespace

// The reference leads into the save itself, so a write through it is kept. A missing record is
// created as null, whose fields read as 0 or as empty text.
Json::Value& guildOf(Character& character) { return character.saved["guild"]; }
// The id decides, not whether the record is empty: bless and donate call todays() before or
// without this test, which leaves a "today" entry in the record of a character without a guild.
bool inGuild(Character& character) { return guildOf(character)["id"].asInt() != 0; }

Json::Value& todays(Character& character) {
  Json::Value& day = guildOf(character)["today"];
  // A record without a day reads as 0 and is started here too. The whole object is replaced, so a
  // new daily count needs no reset of its own: a missing key reads as 0.
  if (day["day"].asInt() != today()) {
    day = Json::Value(Json::objectValue);
    day["day"] = today();
  }
  return day;
}

namespace {

int ownId(Character& character) { return kOwnGuildId + character.id; }

// Gives 0 both when no time is set and when the time has passed, so a caller who must tell the two
// apart has to test the stored value as well. The difference is clamped before it is narrowed to
// int.
int secondsLeft(const Json::Value& until) {
  return until.asInt64() == 0 ? 0 : static_cast<int>(std::max<std::int64_t>(until.asInt64() - Clock::now(), 0));
}

}  // namespace

int levelOf(Json::Value& guild) {
  // A newly founded guild has no wealth or construction; the floor keeps it at level 1 whatever
  // the table answers for that.
  return std::max(calGuildLevel(guild["wealth"].asFloat(), guild["construction"].asFloat()), 1);
}

namespace {

// The member is const, so a key that it lacks reads as 0 or empty text and is not added to the
// save.
obj_guild_member memberRow(const Json::Value& member) {
  obj_guild_member row;
  row.roleId = member["roleId"].asInt();
  row.name = member["name"].asString();
  row.job = member["job"].asInt();
  row.level = member["level"].asInt();
  row.position = member["position"].asInt();
  row.contribution = member["contribution"].asInt();
  row.offlineTime = member["offline"].asInt();
  row.battleForce = member["battleForce"].asInt();
  row.templateId = member["template"].asInt();
  return row;
}

// Makes the stored form that applicants and members share, so accepting an applicant needs no more
// than a copy and a new position. The keys must match those that memberRow reads.
Json::Value person(int roleId, const std::string& name, int job, int level, int position, int offline) {
  Json::Value member;
  member["roleId"] = roleId;
  member["name"] = name;
  member["job"] = job;
  member["level"] = level;
  member["position"] = position;
  member["contribution"] = 0;  // what one gives to this guild, from the day one joins
  member["offline"] = offline;
  // A made-up strength that grows with the level: level 12 gives 1356.
  member["battleForce"] = level * 113;
  member["template"] = job + 1;
  return member;
}

void addNews(Json::Value& guild, const std::string& text) {
  Json::Value line;
  // The time tells two lines apart, so lines of one second are spread over the seconds before.
  std::int64_t time = Clock::now();
  // The newest line stands first, so comparing with entry 0 is enough. Three lines added in second
  // 500 get the times 500, 501 and 502.
  if (guild["log"].size() > 0) time = std::max(time, guild["log"][0]["time"].asInt64() + 1);
  line["time"] = time;
  line["text"] = text;
  // The array is built anew because append can add at the end alone, while guildNews counts from
  // the newest line.
  Json::Value lines(Json::arrayValue);
  lines.append(line);
  for (const Json::Value& old : guild["log"]) lines.append(old);
  guild["log"] = lines;
}

// The pointer leads into the list and holds until the list is changed; a caller who removes the
// entry must copy or read what it needs first. A null list gives nullptr.
Json::Value* findIn(Json::Value& list, int roleId) {
  for (Json::Value& one : list) {
    if (one["roleId"].asInt() == roleId) return &one;
  }
  return nullptr;
}

bool removeFrom(Json::Value& list, int roleId) {
  for (Json::ArrayIndex index = 0; index < list.size(); ++index) {
    if (list[index]["roleId"].asInt() != roleId) continue;
    Json::Value removed;
    // Later entries move down by one, so the loop must not go on with the same index; it returns
    // after the first match.
    list.removeIndex(index, &removed);
    return true;
  }
  return false;
}

Json::Value& selfIn(Character& character) {
  static Json::Value none;
  Json::Value* self = findIn(guildOf(character)["members"], character.id);
  return self ? *self : none;
}

}  // namespace

void addContribution(Character& character, int contribution, int feats) {
  Json::Value& guild = guildOf(character);
  guild["contribution"] = guild["contribution"].asInt() + contribution;
  guild["feats"] = guild["feats"].asInt() + feats;
  // The line takes the guild record's new total and is not added to by itself. raiseSkill lowers
  // that total alone, which is why listMembers reads it again for the character's own row.
  selfIn(character)["contribution"] = guild["contribution"];
}

// The records

void sendGuildInfo(Session& session) {
  Character& character = session.character();
  Json::Value& guild = guildOf(character);
  notify_guild_info notice;
  // Without a guild the notice goes out with none of its fields filled in, so this can also be
  // sent right after leaving, as guildInfo does.
  if (inGuild(character)) {
    notice.guildId = guild["id"].asInt();
    notice.name = guild["name"].asString();
    // The save keeps the moment at which the dismissal ends, while the client is told the seconds
    // that remain.
    notice.dismissTime = secondsLeft(guild["dismissAt"]);
    notice.memberCount = static_cast<int>(guild["members"].size());
    notice.masterId = guild["masterId"].asInt();
    notice.notice = guild["notice"].asString();
    notice.wealth = guild["wealth"].asInt();
    notice.construction = guild["construction"].asInt();
    notice.paidDonationsToday = todays(character)["paid"].asInt();
    notice.inspirationsToday = todays(character)["inspired"].asInt();
    notice.transferSecondsLeft = secondsLeft(guild["transferAt"]);
  }
  session.send(notice);
}

void sendDetail(Session& session) {
  Character& character = session.character();
  Json::Value& guild = guildOf(character);
  notify_player_guild_detail notice;
  if (inGuild(character)) {
    notice.guildId = guild["id"].asInt();
    // The keys are skill ids in decimal, as raiseSkill writes them, so stoi can read them; any
    // other key would make it throw. A skill that was asked for but refused has a null entry and
    // is told as level 0.
    for (const std::string& key : guild["skills"].getMemberNames()) {
      notice.skills.push_back({std::stoi(key), guild["skills"][key].asInt()});
    }
    notice.contribution = guild["contribution"].asInt();
    notice.secondContribution = guild["feats"].asInt();
    notice.donations = todays(character)["donations"].asInt();
    notice.position = selfIn(character)["position"].asInt();
    notice.guildName = guild["name"].asString();
    notice.blessCount = todays(character)["blessed"].asInt();
    notice.itemFeedings = todays(character)["bossItemFeedings"].asInt();
    notice.paidTrainings = todays(character)["bossPaidFeedings"].asInt();
    notice.memberRank = 1;
  }
  session.send(notice);
}

void sendContribution(Session& session) {
  syn_player_guild_constrib notice;
  notice.contribution = guildOf(session.character())["contribution"].asInt();
  session.send(notice);
}

namespace {

/// A dismissal whose time has come ends the guild.
void leaveGuild(Session& session) {
  Character& character = session.character();
  notify_guild_leave notice;
  notice.roleId = character.id;
  notice.guildName = guildOf(character)["name"].asString();
  // The name is copied into the notice first, because this wipes members, news, skills and the
  // day's counts together. A reference to the record itself stays valid, but one to any part of it
  // does not.
  guildOf(character) = Json::Value(Json::objectValue);
  session.send(notice);
}

void guildInfo(Session& session, const req_guild_info&) {
  Json::Value& guild = guildOf(session.character());
  // The end of a dismissal is noticed here, when the client asks for the guild. The test of the
  // stored time is needed because secondsLeft also gives 0 when no dismissal was begun. The info
  // sent afterwards is then the empty one.
  if (inGuild(session.character()) && guild["dismissAt"].asInt64() != 0 && secondsLeft(guild["dismissAt"]) == 0) {
    leaveGuild(session);
  }
  sendGuildInfo(session);
}

void playerDetail(Session& session, const req_player_guild_detail&) { sendDetail(session); }

// The directory

std::vector<obj_guild_info> directory(Character& character) {
  std::vector<obj_guild_info> rows;
  for (const TownGuild& guild : townGuilds()) {
    rows.push_back({0, guild.id, guild.name, guild.level, guild.members, guild.wealth, guild.motto});
  }
  Json::Value& own = guildOf(character);
  if (inGuild(character)) {
    rows.push_back({0, own["id"].asInt(), own["name"].asString(), levelOf(own), static_cast<int>(own["members"].size()),
                    own["wealth"].asFloat(), own["notice"].asString()});
  }
  // The character's guild was added last and the sort is stable, so at equal wealth it ranks below
  // the town's guild. With a wealth of 4900 it lands behind 5000 and 4930, at rank 2.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.wealth > b.wealth; });
  // Ranks count from 0, so a new guild without wealth stands at 60, after the sixty of the town.
  for (int rank = 0; rank < std::ssize(rows); ++rank) rows[rank].rank = rank;
  return rows;
}

void listGuilds(Session& session, const req_guild_list& request) {
  const std::vector<obj_guild_info> rows = directory(session.character());
  ack_guild_list answer;
  answer.start = request.start;
  // The range takes in start and leaves out end: 0 to 10 gives ten rows. A negative start is
  // raised to 0, an end past the list is cut, and a start past it gives an empty answer.
  for (int index = std::max(request.start, 0); index < std::min<int>(request.end, std::ssize(rows)); ++index) {
    answer.guilds.push_back(rows[index]);
  }
  session.send(answer);
}

void searchGuilds(Session& session, const req_search_guild& request) {
  ack_search_guild answer;
  for (const obj_guild_info& row : directory(session.character())) {
    // Matches any part of the name, with upper and lower case told apart. An empty search text is
    // found in each name and so lists the whole directory.
    if (row.name.find(request.name) != std::string::npos) answer.guilds.push_back(row);
  }
  answer.errorCode = answer.guilds.empty() ? 1 : 0;
  session.send(answer);
}

void myRank(Session& session, const req_my_guild_rank&) {
  ack_my_guild_rank answer;
  for (const obj_guild_info& row : directory(session.character())) {
    // Without a guild the id is 0, which no row bears, so the rank stays as the answer was
    // constructed.
    if (row.guildId == guildOf(session.character())["id"].asInt()) answer.rank = row.rank;
  }
  session.send(answer);
}

void appliedGuilds(Session& session, const req_role_apply_guild_list&) {
  ack_role_apply_guild_list answer;
  for (const Json::Value& id : session.character().saved["guildApplications"]) answer.guildIds.push_back(id.asInt());
  session.send(answer);
}

void applyToGuild(Session& session, const req_apply_guild& request) {
  ack_apply_guild answer;
  answer.guildId = request.guildId;
  const auto guild = std::find_if(townGuilds().begin(), townGuilds().end(),
                                  [&](const TownGuild& row) { return row.id == request.guildId; });
  // The test for the end must come before the next case, which reads the row that was found.
  if (inGuild(session.character()) || guild == townGuilds().end()) {
    answer.errorCode = kTakesNone;
  } else if (guild->members >= calGuildMaxMember(guild->level)) {
    answer.errorCode = kFull;
  } else {
    Json::Value& applied = session.character().saved["guildApplications"];
    bool held = false;
    // A second application to the same guild is answered like the first but not stored again, so
    // the list holds each id once.
    for (const Json::Value& id : applied) held = held || id.asInt() == request.guildId;
    if (!held) applied.append(request.guildId);
  }
  session.send(answer);
}

void cancelApplication(Session& session, const req_cancel_apply_guild& request) {
  Json::Value& applied = session.character().saved["guildApplications"];
  Json::Value kept(Json::arrayValue);
  // The other ids are copied in their order. An id that was never applied for changes nothing and
  // gets the same answer.
  for (const Json::Value& id : applied) {
    if (id.asInt() != request.guildId) kept.append(id);
  }
  applied = kept;
  ack_cancel_apply_guild answer;
  answer.guildId = request.guildId;
  session.send(answer);
}

// Founding

void createGuild(Session& session, const req_create_guild& request) {
  Character& character = session.character();
  ack_create_guild answer;
  const bool taken = std::any_of(townGuilds().begin(), townGuilds().end(),
                                 [&](const TownGuild& row) { return row.name == request.name; });
  // The first case that holds is the one the client is told, and no gold is taken until all three
  // have been passed.
  if (inGuild(character)) {
    answer.errorCode = kInGuild;
  } else if (taken) {
    answer.errorCode = kNameTaken;
  } else if (character.gold < GuildCfgMgr::sBasicCfg.need_gold) {
    answer.errorCode = kTooPoor;
  } else {
    giveGold(session, -GuildCfgMgr::sBasicCfg.need_gold);
    // The record is put together in a local value and stored whole near the end, which also drops
    // whatever an earlier record had left behind, such as the day's counts.
    Json::Value guild;
    guild["id"] = ownId(character);
    guild["name"] = request.name;
    guild["masterId"] = character.id;
    guild["notice"] = "Welcome, all!";
    guild["wealth"] = 0;
    guild["construction"] = 0;
    guild["contribution"] = 0;
    guild["feats"] = 0;
    guild["skills"] = Json::Value(Json::objectValue);
    Json::Value& members = guild["members"] = Json::Value(Json::arrayValue);
    // A new guild holds its founder alone; the town's players apply at once, and join as the master accepts them.
    Json::Value& founder = members.append(
        person(character.id, character.name, RoleType2Job(character.roleType), character.level, kMaster, 0));
    // person() derived the template from the job; the founder's real role type replaces it.
    founder["template"] = character.roleType;
    Json::Value& applicants = guild["applicants"] = Json::Value(Json::arrayValue);
    applicants.append(person(900011, "Tamsin", 1, 12, 0, 0));
    applicants.append(person(900012, "Li Bai 100%", 2, 14, 0, 0));
    applicants.append(person(900013, "Orrin", 0, 11, 0, 0));
    applicants.append(person(900001, "Brannoc", 0, 22, 0, 0));
    applicants.append(person(900002, "Ysolde", 1, 18, 0, 0));
    applicants.append(person(900003, "Mira", 2, 15, 0, 1767000000));
    addNews(guild, character.name + " founded the guild.");
    guildOf(character) = guild;
    // Open applications end with the founding, as applyToGuild takes none from a character who has
    // a guild.
    character.saved["guildApplications"] = Json::Value(Json::arrayValue);
  }
  session.send(answer);
}

// Members and applicants

void listMembers(Session& session, const req_guild_member_list&) {
  Character& character = session.character();
  Json::Value& guild = guildOf(character);
  ack_guild_member_list answer;
  for (const Json::Value& member : guild["members"]) {
    obj_guild_member& row = answer.members.emplace_back(memberRow(member));
    // The character's own contribution is the one that the guild's records and the shop tell.
    if (row.roleId == character.id) row.contribution = guild["contribution"].asInt();
  }
  session.send(answer);
}

void listApplicants(Session& session, const req_guild_applicant_list& request) {
  const Json::Value& applicants = guildOf(session.character())["applicants"];
  ack_guild_applicant_list answer;
  answer.start = request.start;
  // The same range as in listGuilds: start included, end left out, both cut to the list.
  for (int index = std::max(request.start, 0); index < std::min<int>(request.end, applicants.size()); ++index) {
    const Json::Value& one = applicants[index];
    answer.applicants.push_back({one["roleId"].asInt(), one["name"].asString(), 0, one["job"].asInt(),
                                 one["level"].asInt(), one["battleForce"].asInt(), 0});
  }
  session.send(answer);
}

// Accepting and rejecting differ in the type of their answer and in whether the applicant is kept,
// so both run through here. Either way the applicant leaves the list, and a second answer to the
// same one gets error 3.
template <typename Answer, typename Request>
void answerApplicant(Session& session, const Request& request, bool accept) {
  Json::Value& guild = guildOf(session.character());
  Answer answer;
  answer.roleId = request.roleId;
  answer.name = request.name;
  Json::Value* applicant = findIn(guild["applicants"], request.roleId);
  if (!applicant) {
    answer.errorCode = 3;
  } else {
    // Copied before the removal, which changes the list that the pointer leads into.
    Json::Value member = *applicant;
    removeFrom(guild["applicants"], request.roleId);
    if (accept) {
      member["position"] = kMember;
      guild["members"].append(member);
      addNews(guild, member["name"].asString() + " joined the guild.");
    }
  }
  session.send(answer);
}

void acceptApplicant(Session& session, const req_accept_apply_guild& request) {
  answerApplicant<ack_accept_apply_guild>(session, request, true);
  // The member count has changed, so the guild's info follows the answer. The test looks at the
  // members and not at the answer, so it also holds for someone who was a member before.
  if (findIn(guildOf(session.character())["members"], request.roleId)) sendGuildInfo(session);
}

void rejectApplicant(Session& session, const req_reject_apply_guild& request) {
  answerApplicant<ack_reject_apply_guild>(session, request, false);
}

void kickMember(Session& session, const req_guild_kick& request) {
  Json::Value& guild = guildOf(session.character());
  ack_guild_kick answer;
  answer.roleId = request.roleId;
  Json::Value* member = findIn(guild["members"], request.roleId);
  // The character cannot remove itself this way; leave() is the way out and has its own rule for a
  // master.
  if (!member || request.roleId == session.character().id) {
    answer.errorCode = 1;
  } else {
    // The news line reads the name through the pointer, so it has to be written before the member
    // is removed.
    addNews(guild, (*member)["name"].asString() + " was removed from the guild.");
    removeFrom(guild["members"], request.roleId);
  }
  session.send(answer);
}

void appoint(Session& session, const req_guild_appoint_position& request) {
  Character& character = session.character();
  Json::Value& guild = guildOf(character);
  ack_guild_appoint_position answer;
  Json::Value* member = findIn(guild["members"], request.roleId);
  int vices = 0;
  // Counted anew from the members each time, so no separate count can drift from the list. With
  // two vice masters and a limit of two, the next appointment gets error 6. Without settings for
  // the level there is no limit.
  for (const Json::Value& one : guild["members"]) vices += one["position"].asInt() == kViceMaster ? 1 : 0;
  const GuildLvlDef* level = GuildCfgMgr::getGuildLvlDef(levelOf(guild));
  if (!member || selfIn(character)["position"].asInt() != kMaster) {
    answer.errorCode = 1;
  } else if (request.position == kViceMaster && level && vices >= level->kGuildViceMaster) {
    answer.errorCode = 6;
  } else {
    (*member)["position"] = request.position;
    addNews(guild, (*member)["name"].asString() +
                       (request.position == kViceMaster ? " is now a vice master." : " is now a member."));
  }
  session.send(answer);
}

void transferMaster(Session& session, const req_transfer_guild_master&) {
  // The end is stored as a moment, so the wait goes on between sessions; sendGuildInfo tells the
  // seconds left, at first 86400.
  guildOf(session.character())["transferAt"] = static_cast<Json::Int64>(Clock::now() + kTransferSeconds);
  session.send(ack_transfer_guild_master());
  sendGuildInfo(session);
}

void cancelTransfer(Session& session, const req_cancle_transfer_master&) {
  // 0 stands for no transfer, as secondsLeft reads it.
  guildOf(session.character())["transferAt"] = 0;
  session.send(ack_cancle_transfer_master());
  sendGuildInfo(session);
}

void leave(Session& session, const req_guild_leave&) {
  Character& character = session.character();
  Json::Value& guild = guildOf(character);
  ack_guild_leave answer;
  // A master may leave when alone in the guild; with others in it, they must be removed first or
  // the guild dismissed.
  const bool masterOfMany = guild["masterId"].asInt() == character.id && guild["members"].size() > 1;
  answer.errorCode = !inGuild(character) || masterOfMany ? 1 : 0;
  session.send(answer);
  // The answer goes out first, and the notice of leaving follows it. Leaving wipes the record, so
  // the tests above must be finished by then.
  if (answer.errorCode == 0) leaveGuild(session);
}

// The hall

void modifyNotice(Session& session, const req_modify_guild_notice& request) {
  // The same text is the motto in the character's own row of the directory.
  guildOf(session.character())["notice"] = request.notice;
  session.send(ack_modify_guild_notice());
}

void guildNews(Session& session, const req_guild_log& request) {
  const Json::Value& lines = guildOf(session.character())["log"];
  ack_guild_log answer;
  answer.start = request.start;
  for (int index = std::max(request.start, 0); index < std::min<int>(request.end, lines.size()); ++index) {
    // Entry 0 is the newest line, so a request that starts at 0 gets the latest news.
    answer.entries.push_back({static_cast<int>(lines[index]["time"].asInt64()), lines[index]["text"].asString(), 0});
  }
  session.send(answer);
}

void dismiss(Session& session, const req_dismiss_guild&) {
  Character& character = session.character();
  Json::Value& guild = guildOf(character);
  ack_dismiss_guild answer;
  // Error 1 is for anyone but the master, error 2 for a dismissal that already runs; asking again
  // therefore does not start its day anew.
  if (!inGuild(character) || guild["masterId"].asInt() != character.id) {
    answer.errorCode = 1;
  } else if (guild["dismissAt"].asInt64() != 0) {
    answer.errorCode = 2;
  } else {
    guild["dismissAt"] = static_cast<Json::Int64>(Clock::now() + kDismissSeconds);
    // The answer carries the length of the wait, 86400 seconds, while the save keeps the moment at
    // which it ends for guildInfo to check.
    answer.dismissTime = static_cast<int>(kDismissSeconds);
    addNews(guild, "The master began to dismiss the guild.");
  }
  session.send(answer);
}

void cancelDismissal(Session& session, const req_cancle_dismiss_guild&) {
  Json::Value& guild = guildOf(session.character());
  ack_cancle_dismiss_guild answer;
  // Read before the time is cleared, since afterwards a running dismissal could not be told from
  // none.
  answer.errorCode = guild["dismissAt"].asInt64() == 0 ? 1 : 0;
  guild["dismissAt"] = 0;
  if (answer.errorCode == 0) addNews(guild, "The guild stays.");
  session.send(answer);
}

// Donations

/// The donation's price and gains, or false when it cannot be made; `error` then says why.
bool donate(Session& session, int kind, int& error) {
  Character& character = session.character();
  Json::Value& guild = guildOf(character);
  Json::Value& day = todays(character);
  // The comma sets the reason and then yields false, so each refusal is one statement. All
  // refusals come before the payment of their kind, and nothing is charged for a donation that
  // fails.
  if (!inGuild(character)) return (error = kNoGuild, false);
  const GuildLvlDef* level = GuildCfgMgr::getGuildLvlDef(levelOf(guild));
  int wealth = 0, construction = 0, contribution = 0, feats = 0;
  if (kind == kGuildDiamonds) {
    const GuildPresentRmbDef& row = *GuildCfgMgr::getGuildPresentRmbDef();
    // Donations of this kind have their own count, "paid", and do not use up the personal ones.
    if (level && day["paid"].asInt() >= level->DonateRmbNum) return (error = kGuildFull, false);
    if (character.rmb < row.DonateRmb) return (error = kNoRmb, false);
    giveRmb(session, -row.DonateRmb);
    day["paid"] = day["paid"].asInt() + 1;
    wealth = row.Rmbaddwealth, construction = row.Rmbaddoverbuild;
    contribution = row.Rmbaddcontribute, feats = row.Rmbaddfeats;
  } else {
    // Gold and personal diamonds share this count, which also picks the row of prices and gains:
    // the first donation of the day uses row 0, the third row 2. The day's donations end at the
    // level's limit or where the table has no further row.
    const int made = day["donations"].asInt();
    const GuildPresentDef* row = GuildCfgMgr::getGuildPresentDef(made);
    if (!row || (level && made >= level->DonateGoldBatNum)) return (error = kNoDonationsLeft, false);
    if (kind == kPersonalGold) {
      if (character.gold < row->DonateGold) return (error = kNoGold, false);
      giveGold(session, -row->DonateGold);
      // Gold leaves wealth and construction at 0: it gains contribution and feats for the
      // character but does not bring the guild nearer to its next level.
      contribution = row->Goldaddcontribute, feats = row->Goldaddfeats;
    } else {
      if (character.rmb < row->DonateRmbSelf) return (error = kNoRmb, false);
      giveRmb(session, -row->DonateRmbSelf);
      wealth = row->addwealth, construction = row->addoverbuild;
      contribution = row->addcontribute, feats = row->addfeats;
    }
    day["donations"] = made + 1;
  }
  // Each kind that was paid for ends here with its gains set. The level was read before this, so a
  // limit raised by this donation counts from the next one.
  guild["wealth"] = guild["wealth"].asInt() + wealth;
  guild["construction"] = guild["construction"].asInt() + construction;
  addContribution(character, contribution, feats);
  addNews(guild, character.name + " donated to the guild.");
  return true;
}

/// The records come before the answer, which reads the donations made from them.
void donation(Session& session, const req_guild_donate& request) {
  ack_guild_donate answer;
  answer.kind = request.kind;
  if (donate(session, request.kind, answer.errorCode)) {
    sendDetail(session);
    sendGuildInfo(session);
  }
  session.send(answer);
}

// Skills

void raiseSkill(Session& session, const req_upgrade_guild_skill& request) {
  Character& character = session.character();
  Json::Value& guild = guildOf(character);
  const std::string key = std::to_string(request.baseSkillId);
  const int level = guild["skills"][key].asInt();
  // The row of the next level holds the price: a skill never raised reads as 0 and asks for row 1.
  // No row means that there is no higher level, and the test for it must come before the row's
  // fields are read.
  const GuildSkillDef* need = GuildCfgMgr::getSkillDef(request.baseSkillId, level + 1);
  ack_upgrade_guild_skill answer;
  if (!inGuild(character) || !need || levelOf(guild) < need->guild_lvl ||
      guild["contribution"].asInt() < need->need_gongxian || battlePointsOf(character) < need->need_battle_point) {
    answer.errorCode = 1;
    session.send(answer);
    return;
  }
  guild["skills"][key] = level + 1;
  // The price is taken from the record's total alone, and sendContribution then tells the client
  // the new sum ahead of the answer.
  guild["contribution"] = guild["contribution"].asInt() - need->need_gongxian;
  giveBattlePoints(session, -need->need_battle_point);
  sendContribution(session);
  answer.baseSkillId = request.baseSkillId;
  answer.level = level + 1;
  session.send(answer);
}

// Impeachment, blessing and inspiration

void impeachInfo(Session& session, const req_guild_impeach_info&) {
  ack_guild_impeach_info answer;
  // The master is the character itself or was seen today: there is nothing to impeach.
  answer.state = 0;
  session.send(answer);
}

void impeach(Session& session, const req_guild_impeach&) {
  ack_guild_impeach answer;
  // Refused without a look at the request, in keeping with impeachInfo, which tells that there is
  // nothing to impeach.
  answer.errorCode = 1;
  session.send(answer);
}

/// The guild is inspired as often a day as the challenge's settings allow, each time for the settings' diamonds; one
/// more is refused, as a member's who saw one left before another took it, and so is one that the diamonds do not pay.
void inspire(Session& session, const req_guild_inspire&) {
  Character& character = session.character();
  const ChallengeGuildCfg& settings = *ChallengeCfg::getGuildDef();
  ack_guild_inspire answer;
  if (!inGuild(character)) {
    answer.errorCode = kCannotNow;
  } else if (Json::Value& day = todays(character); day["inspired"].asInt() >= settings.inspiredNum) {
    answer.errorCode = kInspiredInFull;
  } else if (character.rmb < settings.inspireRmb) {
    answer.errorCode = kTooFewDiamonds;
  } else {
    giveRmb(session, -settings.inspireRmb);
    // `day` was bound in the condition of the second case and stays in scope in the branches after
    // it. It is the object in the save, so the count is kept.
    day["inspired"] = day["inspired"].asInt() + 1;
  }
  session.send(answer);
}

void bless(Session& session, const req_guild_bless& request) {
  Json::Value& day = todays(session.character());
  ack_guild_bless answer;
  answer.roleId = request.roleId;
  day["blessed"] = day["blessed"].asInt() + 1;
  session.send(answer);
}

// A handler is listed by its function alone, so the request type in its signature is what ties it
// to a message. A new handler has to be added here to be reached.
const Feature feature([](Routes& routes) {
  routes.on(guildInfo);
  routes.on(playerDetail);
  routes.on(listGuilds);
  routes.on(searchGuilds);
  routes.on(myRank);
  routes.on(appliedGuilds);
  routes.on(applyToGuild);
  routes.on(cancelApplication);
  routes.on(createGuild);
  routes.on(listMembers);
  routes.on(listApplicants);
  routes.on(acceptApplicant);
  routes.on(rejectApplicant);
  routes.on(kickMember);
  routes.on(appoint);
  routes.on(transferMaster);
  routes.on(cancelTransfer);
  routes.on(leave);
  routes.on(modifyNotice);
  routes.on(guildNews);
  routes.on(dismiss);
  routes.on(cancelDismissal);
  routes.on(donation);
  routes.on(raiseSkill);
  routes.on(impeachInfo);
  routes.on(impeach);
  routes.on(inspire);
  routes.on(bless);
});

}  // namespace
}  // namespace practice
