// The cross-server war: a ladder of stored opponents from the other servers of the group, the table's robots in the
// practice world, climbed by beating the one challenged; a win takes its rank and adds war points. The windows of the
// week are the worship table's: fights in the war's window, worship in the worship window. The server keeps the
// rank, the day's challenges and purchases, the cool-down after each fight, the log, the points, and the day's
// worships with the bonus they give; the cool-downs and their prices are the arena's. What lasts is kept in
// character.saved["crosswar"].

#include <algorithm>
#include <ctime>
#include <optional>
#include <string>
#include <utility>

#include "common/Clock.h"
#include "common/StringTokenizer.h"
#include "config/pvp/CrossServerCfg.h"
#include "config/pvp/PvpCfg.h"
#include "config/role/RoleCfg.h"
#include "config/shop/BuyCfg.h"
#include "config/shop/VipCfg.h"
#include "config/world/BattleFormulas.h"
#include "practice_server/Feature.h"
#include "practice_server/features/Days.h"
#include "practice_server/features/Growth.h"
#include "practice_server/features/Ladders.h"
#include "practice_server/features/Mail.h"
#include "practice_server/features/PetCopies.h"
#include "practice_server/features/Town.h"
#include "protocol/ErrorCode.h"
#include "protocol/messages/CrossServerWar.h"
#include "protocol/messages/Property.h"
#include "protocol/messages/Purchase.h"
#include "protocol/messages/Session.h"

namespace practice {
namespace {

enum Error {
  kRankChanged = 31,
  kNoChallengesLeft = 33,
  kCoolingDown = 34,
  kLevelTooLow = 35,
  kNotCooling = 35,
  kNoWorshipLeft = 2,
  kWorshipTooFewDiamonds = 14,
  kNotOpen = 38,
};

constexpr int kWarScene = 507401;
constexpr int kShownOpponents = 6;
constexpr int kMostLogLines = 5;
constexpr int kFirstRobot = 810000;
constexpr int kHeroTemplates = 7;
constexpr int kRankedRoles = 25;
constexpr int kWinPoints = 20;
constexpr int kLossPoints = 5;
constexpr int kSpecialWorshipCost = 5;
constexpr double kCommonBonus = 0.02;
constexpr double kSpecialBonus = 0.05;
constexpr int kOwnServer = 1;

struct Server {
  int id;
  const char* name;
  int score;
};
constexpr Server kServers[] = {
    {2, "Frostpeak", 4200}, {1, "Emberfall", 3900}, {4, "Stormhold", 3100}, {5, "Ashvale", 2600}};
constexpr const char* kRobotFirstNames[] = {"Iron", "Silent", "Storm", "Grey", "Red", "Moss", "Pale", "Sun"};
constexpr const char* kRobotLastNames[] = {"Wolf", "Bow", "Maiden", "Lantern", "Comet", "Giant", "Rider", "Hammer"};

/// The name of the robot at a rank: each of the first 64 ranks has its own, so that a name shown on two tabs is one
/// robot, with one level and one battle force.
std::string robotName(int rank) {
  constexpr int kNames = static_cast<int>(std::size(kRobotFirstNames));
  const int first = std::max(rank, 0) % kNames;
  const int last = (first + std::max(rank, 0) / kNames) % kNames;
  return std::string(kRobotFirstNames[first]) + " " + kRobotLastNames[last];
}

/// Fights a day: the table's free ones.
int freeFights() { return CrossServiceWarCfg::getfreeTimes(); }

Json::Value& savedOf(Character& character) {
  Json::Value& saved = character.saved["crosswar"];
  if (!saved.isMember("rank")) saved["rank"] = CrossServiceWarCfg::getRobotCount() + 1;
  if (saved["day"].asInt() != today()) {
    saved["day"] = today();
    saved["fights"] = 0;
    saved["common"] = 0;
    saved["special"] = 0;
    saved["worshipBought"] = 0;
    saved["bonus"] = 0.0;
  }
  return saved;
}

int rankOf(Character& character) { return savedOf(character)["rank"].asInt(); }

/// Today's purchases of challenges, which the purchase keeps by day.
int boughtToday(const Character& character) { return todaysCount(character.saved["crosswar"]["purchases"], "bought"); }

int fightsLeft(Character& character) {
  const Json::Value& saved = savedOf(character);
  return std::max(0, freeFights() + boughtToday(character) - saved["fights"].asInt());
}

int coolDownLeft(Character& character) {
  return std::max(0, savedOf(character)["coolUntil"].asInt() - static_cast<int>(Clock::now()));
}

/// Whether the week's window of `text` ("d-h:m;d-h:m", Monday 1) holds the server's clock, both ends included.
bool inWindow(const std::string& text) {
  std::vector<int> moments;
  for (const std::string& entry : StringTokenizer(text, ";")) {
    int day = 0;
    int hour = 0;
    int minute = 0;
    if (std::sscanf(entry.c_str(), "%d-%d:%d", &day, &hour, &minute) == 3)
      moments.push_back(day * 10000 + hour * 100 + minute);
  }
  if (moments.size() < 2) return false;
  const std::time_t now = Clock::now();
  std::tm local{};
  localtime_r(&now, &local);
  const int value = (local.tm_wday == 0 ? 7 : local.tm_wday) * 10000 + local.tm_hour * 100 + local.tm_min;
  return moments[0] <= value && value <= moments[1];
}

const CrossServiceWarWorshipCfgDef* weekRow() {
  const CrossServiceWarWorshipCfgDef* last = nullptr;
  for (const auto& [key, row] : CrossServiceWarWorshipCfg::worshipcfg) last = &row;
  return last;
}

bool warOpen() { return weekRow() && inWindow(weekRow()->csPvpTimes); }
bool worshipOpen() { return weekRow() && inWindow(weekRow()->worshipTimes); }

/// A robot of another server holds each rank that the character does not.
obj_crossservicewar_role robotAt(int rank, const Character& character) {
  obj_crossservicewar_role robot;
  robot.roleId = kFirstRobot + rank;
  robot.serverId = kServers[rank % 2 == 0 ? 0 : 2].id;
  robot.name = robotName(rank);
  robot.level = ladder::robotLevel(rank, character);
  robot.templateId = 1 + rank % kHeroTemplates;
  robot.rank = rank;
  robot.battleForce = ladder::robotForce(robot.level, character);
  return robot;
}

/// The robots of the ladder and of the rankings, as the rankings' inspection shows them.
std::optional<ladder::Robot> lookedAt(int roleId, const Character& character) {
  const int rank = roleId - kFirstRobot;
  if (rank < 1 || rank > std::max(CrossServiceWarCfg::getRobotCount(), kRankedRoles)) return std::nullopt;
  const obj_crossservicewar_role robot = robotAt(rank, character);
  return ladder::Robot{.roleId = robot.roleId,
                       .name = robot.name,
                       .serverId = robot.serverId,
                       .templateId = robot.templateId,
                       .level = robot.level,
                       .battleForce = robot.battleForce};
}

std::vector<obj_crossservicewar_role> opponentsOf(Character& character) {
  const int rank = rankOf(character);
  PvpRankDataDef rule{.max = 0, .min = 0, .space = 1};
  CrossServiceWarCfg::getRankRule(rank, rule);
  std::vector<obj_crossservicewar_role> opponents;
  for (const int above : ladder::ranksAbove(rank, rule.space, kShownOpponents)) {
    opponents.push_back(robotAt(above, character));
  }
  return opponents;
}

void tellFights(Session& session) {
  notify_syn_cspvptimes notice;
  notice.times = fightsLeft(session.character());
  session.send(notice);
}

void sendRoleInfo(Session& session, const req_cspvp_roleinfo&) {
  Character& character = session.character();
  Json::Value& saved = savedOf(character);
  tellFights(session);
  ack_cspvp_roleinfo answer;
  answer.rank = rankOf(character);
  answer.pricePerMinute = PvpCfg::getFreshCost(saved["fights"].asInt());
  answer.coolDownSeconds = coolDownLeft(character);
  answer.shownNumber = saved["points"].asInt();
  session.send(answer);
}

void sendOpponents(Session& session, const req_cspvp_challengedata&) {
  ack_cspvp_challengedata answer;
  answer.opponents = opponentsOf(session.character());
  session.send(answer);
}

void sendLog(Session& session, const req_cspvp_log& request) {
  ack_cspvp_log answer;
  for (const Json::Value& line : savedOf(session.character())["log"]) {
    if (std::ssize(answer.log) >= request.count) break;
    answer.log.push_back({.opponentName = line["name"].asString(),
                          .outcome = line["won"].asInt(),
                          .initiator = 1,
                          .rank = line["rank"].asInt(),
                          .rankChange = line["change"].asInt()});
  }
  session.send(answer);
}

obj_roleBattleProp recordOf(const obj_crossservicewar_role& opponent, const Character& character) {
  return ladder::fairRecord(opponent.roleId, opponent.battleForce, character);
}

struct Fight {
  int opponentId = 0;
};

int refusalOf(Character& character, const req_begin_cspvp& request) {
  if (!warOpen()) return kNotOpen;
  if (character.level < CrossServiceWarCfg::getOpenLvl()) return kLevelTooLow;
  const std::vector<obj_crossservicewar_role> opponents = opponentsOf(character);
  if (std::none_of(opponents.begin(), opponents.end(), [&](const obj_crossservicewar_role& o) {
        return o.roleId == request.roleId && o.serverId == request.serverId;
      })) {
    return kRankChanged;
  }
  if (fightsLeft(character) <= 0) return kNoChallengesLeft;
  if (coolDownLeft(character) > 0) return kCoolingDown;
  return 0;
}

void begin(Session& session, const req_begin_cspvp& request) {
  Character& character = session.character();
  ack_begin_cspvp answer;
  answer.errorCode = refusalOf(character, request);
  if (answer.errorCode == 0) {
    const obj_crossservicewar_role opponent = robotAt(request.roleId - kFirstRobot, character);
    answer.sceneId = kWarScene;
    answer.opponent = recordOf(opponent, character);
    answer.maxHp = answer.opponent.maxHp;
    answer.attack = answer.opponent.attack;
    answer.defence = answer.opponent.defence;
    answer.hit = answer.opponent.hit;
    answer.dodge = answer.opponent.dodge;
    answer.crit = answer.opponent.crit;
    if (session.state<Fight>().opponentId == 0) leaveTown(session);
    session.state<Fight>() = {request.roleId};
  }
  session.send(answer);
}

/// A win takes the opponent's rank when it stands above; every fight counts against the day, brings points and
/// starts a cool-down.
int settle(Character& character, int opponentId, bool won) {
  Json::Value& saved = savedOf(character);
  const int rank = rankOf(character);
  const int opponentRank = opponentId - kFirstRobot;
  const bool rises = won && opponentRank > 0 && opponentRank < rank;
  if (rises) saved["rank"] = opponentRank;
  const int fights = saved["fights"].asInt();
  saved["fights"] = fights + 1;
  saved["coolUntil"] = static_cast<int>(Clock::now()) + PvpCfg::getCoolDownTime(fights);
  const int points = won ? kWinPoints : kLossPoints;
  saved["points"] = saved["points"].asInt() + points;

  Json::Value line;
  line["name"] = robotName(opponentRank);
  line["won"] = won ? 1 : 0;
  line["rank"] = rankOf(character);
  line["change"] = rises ? 1 : 0;
  Json::Value log(Json::arrayValue);
  log.append(line);
  for (const Json::Value& old : saved["log"]) {
    if (log.size() < kMostLogLines) log.append(old);
  }
  saved["log"] = log;
  return points;
}

void result(Session& session, const req_cspvp_result& request) {
  const Fight fight = std::exchange(session.state<Fight>(), {});
  Character& character = session.character();
  ack_cspvp_result answer;
  answer.won = request.won != 0 && fight.opponentId != 0 && fight.opponentId == request.roleId ? 1 : 0;
  if (fight.opponentId != 0) answer.resultValue = settle(character, fight.opponentId, answer.won != 0);
  answer.coolDownSeconds = coolDownLeft(character);
  session.send(answer);
  tellFights(session);
  if (fight.opponentId != 0) returnToTown(session);
}

void endCoolDown(Session& session, const req_fresh_cspvp_immediately&) {
  Character& character = session.character();
  Json::Value& saved = savedOf(character);
  const int left = coolDownLeft(character);
  const int price = PvpCfg::getFreshCost(saved["fights"].asInt()) * ((left + 59) / 60);
  ack_fresh_cspvp_immediately answer;
  if (left == 0) {
    answer.errorCode = kNotCooling;
  } else if (character.rmb < price) {
    answer.errorCode = ErrorCode::TooFewDiamonds;
  } else {
    giveRmb(session, -price);
    saved["coolUntil"] = 0;
  }
  session.send(answer);
}

void buyFights(Session& session, const req_buy_crossservicewartimes& request) {
  Character& character = session.character();
  const VipPrivilegeCfgDef* vip = VipPrivilegeCfg::getCfg(character.saved["vip"]["level"].asInt());
  ack_buy_crossservicewartimes answer;
  fillPurchase(answer, buyEntries(session, savedOf(character)["purchases"], request.count,
                                  vip ? vip->crossservicewarbuytimes : 0, BuyType::CrossServerFight));
  answer.timesLeft = fightsLeft(character);
  session.send(answer);
  if (answer.errorCode == 0) tellFights(session);
}

// The rankings: the servers of the group, and the players, the character among them by its rank.

std::vector<obj_cspvp_rolerank_member> roleRanking(Character& character) {
  std::vector<obj_cspvp_rolerank_member> rows;
  const int own = rankOf(character);
  for (int rank = 1; rank <= kRankedRoles; ++rank) {
    obj_cspvp_rolerank_member row;
    row.rank = rank;
    if (rank == own) {
      row.name = character.name;
      row.roleId = character.id;
      row.serverId = kOwnServer;
    } else {
      // Every third of the others plays on the character's own server.
      const obj_crossservicewar_role robot = robotAt(rank, character);
      row.name = robot.name;
      row.roleId = robot.roleId;
      row.serverId = rank % 3 == 0 ? kOwnServer : robot.serverId;
    }
    for (const Server& server : kServers) {
      if (server.id == row.serverId) row.serverName = server.name;
    }
    row.score = 2000 - rank * 40;
    rows.push_back(row);
  }
  return rows;
}

template <typename Row>
std::vector<Row> slice(const std::vector<Row>& rows, int first, int last) {
  std::vector<Row> page;
  for (int rank = std::max(first, 1); rank <= last && rank <= std::ssize(rows); ++rank) {
    page.push_back(rows[static_cast<std::size_t>(rank - 1)]);
  }
  return page;
}

void sendServerRanking(Session& session, const req_get_cspvp_serverrank& request) {
  std::vector<obj_cspvp_serverrank_member> rows;
  for (const Server& server : kServers) {
    rows.push_back({.rank = static_cast<int>(rows.size()) + 1,
                    .serverId = server.id,
                    .serverName = server.name,
                    .score = server.score});
  }
  ack_get_cspvp_serverrank answer;
  answer.firstRank = request.firstRank;
  answer.lastRank = request.lastRank;
  answer.rows = slice(rows, request.firstRank, request.lastRank);
  session.send(answer);
}

void sendRoleRanking(Session& session, const req_get_cspvp_rolerank& request) {
  ack_get_cspvp_rolerank answer;
  answer.firstRank = request.firstRank;
  answer.lastRank = request.lastRank;
  answer.rows = slice(roleRanking(session.character()), request.firstRank, request.lastRank);
  session.send(answer);
}

// Worship: the best three of the last season, common worships free a few times a day, special ones for diamonds.

std::vector<obj_beworship_member> worshipList(Character& character) {
  std::vector<obj_beworship_member> rows;
  for (int rank = 1; rank <= 3; ++rank) {
    const obj_crossservicewar_role robot = robotAt(rank, character);
    // The client shows the third number first: the columns read rank, level, battle force and the season's score.
    rows.push_back({.roleId = robot.roleId,
                    .name = robot.name,
                    .value3 = robot.level,
                    .value4 = robot.battleForce,
                    .value5 = rank,
                    .value6 = 2000 - rank * 40});
  }
  return rows;
}

/// A worship was answered: the client asks for the tab's figures again, and keeps its list.
struct WorshipMade {
  bool refreshDue = false;
};

void sendWorshipPage(Session& session, int first, int last) {
  ack_get_beworship_data answer;
  answer.first = first;
  answer.last = last;
  answer.members = slice(worshipList(session.character()), first, last);
  session.send(answer);
}

void sendWorshipInfo(Session& session, const req_worship_info&) {
  Character& character = session.character();
  Json::Value& saved = savedOf(character);
  ack_worship_info answer;
  answer.battleForce = battleForceOf(character);
  answer.boughtTimes = saved["worshipBought"].asInt();
  answer.commonTimes = saved["common"].asInt();
  answer.specialTimes = saved["special"].asInt();
  answer.bonusRate = static_cast<float>(saved["bonus"].asDouble());
  session.send(answer);
  // The list of those to worship follows each look at the tab, which empties the client's list; the figures asked
  // again after a worship leave the list as it stands.
  if (!std::exchange(session.state<WorshipMade>().refreshDue, false)) sendWorshipPage(session, 1, 10);
}

void sendWorshipData(Session& session, const req_get_beworship_data& request) {
  sendWorshipPage(session, request.first, request.last);
}

void worship(Session& session, const req_worship& request) {
  Character& character = session.character();
  Json::Value& saved = savedOf(character);
  ack_worship answer;
  answer.roleId = request.roleId;
  const RoleCfgDef* row = RoleCfg::getCfg(RoleType2Job(character.roleType), character.level);
  const int free = row ? row->getCrossServiceWarWorShipFreeTimes() : 0;
  if (!worshipOpen()) {
    answer.errorCode = kNotOpen;
  } else if (request.kind == "special") {
    if (saved["special"].asInt() >= RoleCfg::getCrossServiceWarIsWorShipTimes()) {
      answer.errorCode = kNoWorshipLeft;
    } else if (character.rmb < kSpecialWorshipCost) {
      answer.errorCode = kWorshipTooFewDiamonds;
    } else {
      giveRmb(session, -kSpecialWorshipCost);
      saved["special"] = saved["special"].asInt() + 1;
      saved["bonus"] = saved["bonus"].asDouble() + kSpecialBonus;
    }
  } else if (saved["common"].asInt() >= free) {
    answer.errorCode = kNoWorshipLeft;
  } else {
    saved["common"] = saved["common"].asInt() + 1;
    saved["bonus"] = saved["bonus"].asDouble() + kCommonBonus;
  }
  if (answer.errorCode == 0 && weekRow()) {
    giveOrMail(session, weekRow()->awards,
               {.sender = "The War Herald",
                .title = "Your worship's award",
                .body = "Your bag had no room for the award of your worship, so we sent it on to you here."});
  }
  session.state<WorshipMade>().refreshDue = true;
  session.send(answer);
}

/// The day's counts of a record that a new day has not touched yet, without changing the record.
void addToRecord(const Character& character, ack_getrolesave& record) {
  const Json::Value& saved = character.saved["crosswar"];
  const bool thisDay = saved["day"].asInt() == today();
  const auto todays = [&](const char* name) { return thisDay ? saved[name].asInt() : 0; };
  record.crossServiceWarTimes = std::max(0, freeFights() + boughtToday(character) - todays("fights"));
  record.crossServiceWarBuyTimes = boughtToday(character);
  record.crossServiceWarWorshipTimes = todays("common");
  record.crossServiceWarWorshipBuyTimes = todays("worshipBought");
}

const Feature feature([](Routes& routes) {
  ladder::whenRobotsLookedAt(lookedAt);
  routes.on(sendRoleInfo);
  routes.on(sendOpponents);
  routes.on(sendLog);
  routes.on(begin);
  routes.on(result);
  routes.on(endCoolDown);
  routes.on(buyFights);
  routes.on(sendServerRanking);
  routes.on(sendRoleRanking);
  routes.on(sendWorshipInfo);
  routes.on(sendWorshipData);
  routes.on(worship);
  routes.onSavedRecord.push_back(addToRecord);
  routes.onLeave.push_back([](Session& session) { session.state<Fight>() = {}; });
});

}  // namespace
}  // namespace practice
