// The ranked arena: the character climbs a ladder of stored opponents, the table's robots at first, by beating the
// one it challenges; a win swaps their ranks. The fight is the client's; the server keeps the ladder, the day's
// challenges, the cool-down after each fight, the log, the points and the daily rank award of star points, gold and
// points, and sells the shop's goods for points. What lasts is kept in character.saved["arena"].

#include <algorithm>
#include <ctime>
#include <string>
#include <utility>

#include "common/Clock.h"
#include "config/pvp/PvpCfg.h"
#include "config/pvp/PvpStoreCfg.h"
#include "config/shop/BuyCfg.h"
#include "config/shop/VipCfg.h"
#include "practice_server/Feature.h"
#include "practice_server/features/Arena.h"
#include "practice_server/features/Bag.h"
#include "practice_server/features/Constellations.h"
#include "practice_server/features/Days.h"
#include "practice_server/features/Growth.h"
#include "practice_server/features/Ladders.h"
#include "practice_server/features/Mail.h"
#include "practice_server/features/Quest.h"
#include "practice_server/features/Town.h"
#include "protocol/ErrorCode.h"
#include "protocol/messages/Arena.h"
#include "protocol/messages/Property.h"

namespace practice {
namespace {

enum Error {
  kRefused = 1,
  kNotOpen = 31,  // for the ladder; for a challenge, the opponent's rank changed
  kRankChanged = 31,
  kNoChallengesLeft = 33,
  kCoolingDown = 34,
  kNotCooling = 35,
  kTooFewPoints = 37,
  kNoSuchGoods = 38,
  kClaimedAlready = 39,
  kNoMorePurchases = 51,
};

constexpr int kArenaScene = 507201;
constexpr int kShownOpponents = 6;
constexpr int kMostLogLines = 3;
constexpr int kFirstRobot = 800000;
constexpr int kHeroTemplates = 7;
constexpr int kOre = 103;
// A robot's name is a word of each list, by its rank: as the lists' lengths share no factor, the table's forty robots
// bear forty names, and the first five the names that they always had.
constexpr const char* kRobotFirstWords[] = {"Ashen", "Brisk", "Cinder", "Dusk", "Ember", "Frost", "Gale", "Hollow"};
constexpr const char* kRobotLastWords[] = {"Blade", "Arrow", "Fang", "Warden", "Knight"};

std::string robotName(int rank) {
  const auto word = [rank](const auto& words) { return std::string(words[rank % std::ssize(words)]); };
  return word(kRobotFirstWords) + " " + word(kRobotLastWords);
}

/// The fight under way; 0 for none.
struct Fight {
  int opponentId = 0;
  bool freshman = false;
};

Json::Value& savedOf(Character& character) {
  Json::Value& saved = character.saved["arena"];
  if (!saved.isMember("rank")) saved["rank"] = PvpCfg::getRobotCount() + 1;
  if (saved["day"].asInt() != today()) {
    saved["day"] = today();
    saved["fights"] = 0;
    saved["bought"] = 0;
    saved["claimed"] = false;
  }
  return saved;
}

int rankOf(Character& character) { return savedOf(character)["rank"].asInt(); }

int timesLeft(Character& character) {
  const Json::Value& saved = savedOf(character);
  return std::max(0, PvpCfg::getfreeTimes() + saved["bought"].asInt() - saved["fights"].asInt());
}

int coolDownLeft(Character& character) {
  return std::max(0, savedOf(character)["coolUntil"].asInt() - static_cast<int>(Clock::now()));
}

/// A robot of the table holds each rank that no player holds; in the practice world that is every rank above the
/// character's.
obj_pvp_role robotAt(int rank, const Character& character) {
  obj_pvp_role robot;
  robot.roleId = kFirstRobot + rank;
  robot.name = robotName(rank);
  robot.level = ladder::robotLevel(rank, character);
  robot.templateId = 1 + rank % kHeroTemplates;
  robot.echoValue = rank;
  robot.rank = rank;
  robot.battleForce = ladder::robotForce(robot.level, character);
  return robot;
}

/// The ranks above the character that it may challenge, nearest first, as far apart as the table's rule for its
/// rank asks.
std::vector<obj_pvp_role> opponentsOf(Character& character) {
  const int rank = rankOf(character);
  PvpRankDataDef rule{.max = 0, .min = 0, .space = 1};
  PvpCfg::getRankRule(rank, rule);
  std::vector<obj_pvp_role> opponents;
  for (const int above : ladder::ranksAbove(rank, rule.space, kShownOpponents)) {
    opponents.push_back(robotAt(above, character));
  }
  return opponents;
}

std::vector<obj_pvp_log> logOf(Character& character) {
  std::vector<obj_pvp_log> log;
  for (const Json::Value& line : savedOf(character)["log"]) {
    obj_pvp_log entry;
    entry.opponentName = line["name"].asString();
    entry.outcome = line["won"].asInt();
    entry.initiator = 1;
    entry.rank = line["rank"].asInt();
    entry.rankChange = line["change"].asInt();
    log.push_back(entry);
  }
  return log;
}

void tellTimes(Session& session) {
  notify_syn_pvptimes notice;
  notice.times = timesLeft(session.character());
  session.send(notice);
}

void tellPoints(Session& session) {
  ack_pvp_point answer;
  answer.points = savedOf(session.character())["points"].asInt();
  session.send(answer);
}

void sendLadder(Session& session, const req_getPvpRank& request) {
  Character& character = session.character();
  if (character.level < PvpCfg::getOpenLvl()) {
    ack_getPvpRank refusal;
    refusal.errorCode = kNotOpen;
    refusal.kind = request.kind;
    return session.send(refusal);
  }
  tellTimes(session);
  Json::Value& saved = savedOf(character);
  ack_getPvpRank answer;
  answer.kind = request.kind;
  answer.rank = rankOf(character);
  answer.awardState = saved["claimed"].asBool() ? 0 : 1;
  answer.coolDownSeconds = coolDownLeft(character);
  answer.pricePerMinute = PvpCfg::getFreshCost(saved["fights"].asInt());
  answer.opponents = opponentsOf(character);
  answer.log = logOf(character);
  answer.awardValue = PvpCfg::mCfg.awardPointPeriod;  // the arena points of the rank award, paid with it
  session.send(answer);
}

obj_roleBattleProp recordOf(const obj_pvp_role& opponent, const Character& character) {
  return ladder::fairRecord(opponent.roleId, opponent.battleForce, character);
}

/// The robots of even ranks fight with a pet at their side.
obj_petBattleProp petOf(const obj_pvp_role& opponent, const Character& character) {
  obj_petBattleProp pet;
  if (opponent.rank % 2 != 0) return pet;
  pet.petId = opponent.roleId;
  pet.level = character.level;
  pet.templateId = 1;
  pet.maxHp = static_cast<int>(maxHpOf(character) / 6);
  pet.attack = 4 + character.level;
  pet.defence = 2 + character.level / 2;
  pet.hit = 10;
  pet.dodge = 2;
  return pet;
}

/// The checks of a challenge; 0 when it may begin.
int refusalOf(Character& character, int roleId) {
  const std::vector<obj_pvp_role> opponents = opponentsOf(character);
  if (std::none_of(opponents.begin(), opponents.end(), [&](const obj_pvp_role& o) { return o.roleId == roleId; })) {
    return kRankChanged;
  }
  if (timesLeft(character) <= 0) return kNoChallengesLeft;
  if (coolDownLeft(character) > 0) return kCoolingDown;
  return 0;
}

void begin(Session& session, const req_begin_pvp& request) {
  Character& character = session.character();
  ack_begin_pvp answer;
  answer.errorCode = refusalOf(character, request.roleId);
  if (answer.errorCode == 0) {
    const obj_pvp_role opponent = robotAt(request.roleId - kFirstRobot, character);
    answer.sceneId = kArenaScene;
    answer.opponent = recordOf(opponent, character);
    answer.maxHp = answer.opponent.maxHp;
    answer.attack = answer.opponent.attack;
    answer.defence = answer.opponent.defence;
    answer.hit = answer.opponent.hit;
    answer.dodge = answer.opponent.dodge;
    answer.crit = answer.opponent.crit;
    answer.pet = petOf(opponent, character);
    if (session.state<Fight>().opponentId == 0) leaveTown(session);
    session.state<Fight>() = {request.roleId, false};
  }
  session.send(answer);
}

/// A win takes the opponent's rank when it stands above; every fight counts against the day and starts a cool-down.
std::string settle(Session& session, int opponentId, bool won) {
  Character& character = session.character();
  Json::Value& saved = savedOf(character);
  const int rank = rankOf(character);
  const int opponentRank = opponentId - kFirstRobot;
  const bool rises = won && opponentRank > 0 && opponentRank < rank;
  if (rises) saved["rank"] = opponentRank;
  const int fights = saved["fights"].asInt();
  saved["fights"] = fights + 1;
  saved["coolUntil"] = static_cast<int>(Clock::now()) + PvpCfg::getCoolDownTime(fights);

  Json::Value line;
  line["name"] = robotName(std::max(opponentRank, 0));
  line["won"] = won ? 1 : 0;
  line["rank"] = rankOf(character);
  line["change"] = rises ? 1 : 0;
  Json::Value log(Json::arrayValue);
  log.append(line);
  for (const Json::Value& old : saved["log"]) {
    if (log.size() < kMostLogLines) log.append(old);
  }
  saved["log"] = log;

  const PvpAward* award = PvpCfg::getResultAward(won);
  const int points = award ? award->protoss : 0;
  saved["points"] = saved["points"].asInt() + points;
  // A won fight also brings a piece of ore, by mail when the bag has no room for it.
  const std::string ore = won ? "item " + std::to_string(kOre) + "*1" : "";
  giveOrMail(session, ore,
             {.sender = "The Arena Master",
              .title = "Your spoils",
              .body = "Your bag had no room for the ore of your win in the arena, so we sent it on to you here."});
  std::string text = "gold " + std::to_string(award ? award->gold : 0) + "*1;pvppoints " + std::to_string(points) +
                     "*1" + (ore.empty() ? "" : ";" + ore);
  giveGold(session, award ? award->gold : 0);
  return text;
}

void result(Session& session, const req_PvpResult& request) {
  const Fight fight = std::exchange(session.state<Fight>(), {});
  ack_PvpResult answer;
  answer.won = request.won != 0 ? 1 : 0;
  if (fight.opponentId != 0 && !fight.freshman && fight.opponentId == request.roleId) {
    answer.awardText = settle(session, fight.opponentId, request.won != 0);
  } else {
    answer.won = 0;
  }
  session.send(answer);
  tellTimes(session);
  tellPoints(session);
  if (fight.opponentId != 0) returnToTown(session);
}

void claimAward(Session& session, const req_getPvpAward&) {
  Character& character = session.character();
  Json::Value& saved = savedOf(character);
  ack_getPvpAward answer;
  const PvpAward* award = PvpCfg::getRankAward(rankOf(character));
  if (!award) {
    // A rank that the award table does not reach earns nothing: that is no award claimed already.
    answer.errorCode = ErrorCode::NothingToCollect;
  } else if (saved["claimed"].asBool()) {
    answer.errorCode = kClaimedAlready;
  } else {
    saved["claimed"] = true;
    giveStarPoints(session, award->protoss);
    giveGold(session, award->gold);
    saved["points"] = saved["points"].asInt() + PvpCfg::mCfg.awardPointPeriod;
  }
  session.send(answer);
  if (answer.errorCode == 0) tellPoints(session);
}

void buyTimes(Session& session, const req_buy_pvptimes&) {
  Character& character = session.character();
  Json::Value& saved = savedOf(character);
  const int bought = saved["bought"].asInt();
  const VipPrivilegeCfgDef* vip = VipPrivilegeCfg::getCfg(0);
  ack_buy_pvptimes answer;
  int moneyKind = kCostNone;
  const int cost = BuyCfg::getCost(BuyType::ArenaFight, bought, moneyKind);
  if (!vip || bought >= vip->pvpbuytimes) {
    answer.errorCode = kNoMorePurchases;
  } else if (character.rmb < cost) {
    answer.errorCode = PurchaseError::TooFewDiamonds;
  } else {
    giveRmb(session, -cost);
    saved["bought"] = bought + 1;
    answer.cost = cost;
    answer.boughtTimes = bought + 1;
    answer.costType = moneyKind;
  }
  session.send(answer);
  tellTimes(session);
}

void endCoolDown(Session& session, const req_fresh_pvp_immediately&) {
  Character& character = session.character();
  Json::Value& saved = savedOf(character);
  const int left = coolDownLeft(character);
  const int price = PvpCfg::getFreshCost(saved["fights"].asInt()) * ((left + 59) / 60);
  ack_fresh_pvp_immediately answer;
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

void sendShop(Session& session, const req_pvp_exchange_itemlist&) {
  ack_pvp_exchange_itemlist answer;
  answer.points = savedOf(session.character())["points"].asInt();
  std::vector<const PvpStoreGoodsDef*> goods;
  PvpStoreCfg::getPvpGoods(goods);
  for (const PvpStoreGoodsDef* row : goods) answer.goods.push_back({row->index, row->id, row->consume});
  session.send(answer);
}

void exchange(Session& session, const req_pvp_point_exchange& request) {
  Json::Value& saved = savedOf(session.character());
  const PvpStoreGoodsDef* row = PvpStoreCfg::getGoodsDefByIdx(request.goodsId);
  const int points = saved["points"].asInt();
  ack_pvp_point_exchange answer;
  if (!row || request.count <= 0 || request.count > 999) {
    answer.errorCode = kNoSuchGoods;
  } else if (static_cast<std::int64_t>(row->consume) * request.count > points) {
    answer.errorCode = kTooFewPoints;
  } else if (!giveItems(session, {ItemGroup(row->id, request.count)})) {
    answer.errorCode = kRefused;
  } else {
    saved["points"] = points - row->consume * request.count;
  }
  answer.points = saved["points"].asInt();
  session.send(answer);
}

void sendPoints(Session& session, const req_pvp_point&) { tellPoints(session); }

// The first guided fight: against the nearest robot, before the ladder counts.

void sendFreshman(Session& session, const req_pvp_freshman_getdata&) {
  Character& character = session.character();
  ack_pvp_freshman_getdata answer;
  answer.rank = rankOf(character);
  answer.timesLeft = timesLeft(character);
  answer.opponents = opponentsOf(character);
  session.send(answer);
}

void beginFreshman(Session& session, const req_freshman_begin_pvp& request) {
  Character& character = session.character();
  ack_freshman_begin_pvp answer;
  const std::vector<obj_pvp_role> opponents = opponentsOf(character);
  if (opponents.empty() || opponents.front().roleId != request.roleId) {
    answer.errorCode = kRankChanged;
  } else {
    answer.opponent = recordOf(opponents.front(), character);
    answer.sceneId = kArenaScene;
    if (session.state<Fight>().opponentId == 0) leaveTown(session);
    session.state<Fight>() = {request.roleId, true};
    recordQuestArenaBout(character);
  }
  session.send(answer);
}

void freshmanResult(Session& session, const req_freshman_PvpResult& request) {
  const Fight fight = std::exchange(session.state<Fight>(), {});
  ack_freshman_PvpResult answer;
  answer.won = request.won != 0 && fight.freshman ? 1 : 0;
  if (answer.won != 0) answer.awardText = settle(session, fight.opponentId, true);
  session.send(answer);
  tellPoints(session);
  if (fight.opponentId != 0) returnToTown(session);
}

const Feature feature([](Routes& routes) {
  routes.on(sendLadder);
  routes.on(begin);
  routes.on(result);
  routes.on(claimAward);
  routes.on(buyTimes);
  routes.on(endCoolDown);
  routes.on(sendShop);
  routes.on(exchange);
  routes.on(sendPoints);
  routes.on(sendFreshman);
  routes.on(beginFreshman);
  routes.on(freshmanResult);
  routes.onLeave.push_back([](Session& session) { session.state<Fight>() = {}; });
});

}  // namespace

int arenaPlaceOf(const Character& character) {
  const Json::Value& saved = character.saved["arena"];
  return saved.isMember("rank") ? saved["rank"].asInt() : -1;
}

}  // namespace practice
