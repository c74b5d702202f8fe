// The dragon trial: a boss copy fought against the clock a few times a day, whose score is the damage dealt. The
// fight is the client's; the server counts the day's challenges and blessings, pays a run in wing material by its
// damage (the one figure of pay that a run's result shows, beside its loot), keeps the progress awards on the damage
// total, and ranks the character among practice rivals of other servers. What lasts is
// kept in character.saved["dragonTrial"]: the day's counts, the best run and the total damage, and the awards claimed.

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "common/Clock.h"
#include "config/pve/DragonTrialCfg.h"
#include "config/shop/BuyCfg.h"
#include "config/shop/VipCfg.h"
#include "config/world/SceneCfg.h"
#include "practice_server/Feature.h"
#include "practice_server/features/BlowReach.h"
#include "practice_server/features/Copies.h"
#include "practice_server/features/Days.h"
#include "practice_server/features/Growth.h"
#include "practice_server/features/Town.h"
#include "practice_server/features/Wings.h"
#include "protocol/messages/DragonTrial.h"
#include "protocol/messages/Ranking.h"

namespace practice {
namespace {

enum Error { kRefused = 1, kBlessingsUsedUp = 470, kTooFewDiamonds = 471, kNoTimesLeft = 472, kLevelTooLow = 473 };
enum ClaimError { kNotReached = 2, kClaimedAlready = 3 };

constexpr int kFreeTimes = 3;
constexpr int kVipLevel = 0;  // the practice server grants no VIP levels
constexpr int kDefaultSeconds = 60;
constexpr int kDamagePerMaterial = 100;  // a run pays a piece of wing material for so much damage
constexpr int kMostMaterial = 50;
constexpr const char* kRunDrop = "item 103*1";  // besides the material, which the damage counts
// No hero, with his pet and his retinue beside him and a skill of many hits, lands more blows a second than this; kept
// generous, as a run's report is cut to it and an honest run must never lose a blow. The fastest play measured (a bot
// at the keys for each job at the last level, a pet and a retinue fighting beside him) landed 1.9 blows a second and 5
// in its busiest second, and dealt half a hardest blow's worth a second, a fortieth of what the bound lets through.
// Quicker hands, a better order of skills and a skill's many hits could come nearer the count than the bot did.
constexpr std::int64_t kMostBlowsASecond = 20;
// A run's blows are counted for the seconds from its entry to its end by the server's clock, and a little more: the
// entry's answer reaches the client, and the report the server, after the link's delay.
constexpr std::int64_t kGraceSeconds = 2;
constexpr int kOwnServer = 1;

/// The practice players of the other servers, with their best and total damage.
struct Rival {
  int serverId;
  int roleId;
  int templateId;
  const char* name;
  const char* server;
  std::int64_t damage;
};
constexpr Rival kRivals[] = {
    {2, 9301, 2, "Seraphine", "Ashfall", 48000}, {3, 9302, 3, "龍騎士", "東方", 41000},
    {2, 9303, 1, "100%Fury", "Ashfall", 36500},  {4, 9304, 5, "Wren", "Brightwater", 30200},
    {3, 9305, 6, "Kestrel", "東方", 25100},      {4, 9306, 4, "Old Bram", "Brightwater", 19800},
    {2, 9307, 1, "Tamsin", "Ashfall", 15400},    {5, 9308, 2, "Oriel", "Frostmere", 11000},
    {5, 9309, 3, "Pike", "Frostmere", 8200},     {4, 9310, 6, "Marigold", "Brightwater", 5100},
    {3, 9311, 5, "Hollis", "東方", 2600},        {5, 9312, 1, "Quill", "Frostmere", 900},
};

/// The run under way; 0 for none.
struct Run {
  int sceneId = 0;
  std::time_t entered = 0;  ///< by the server's clock
};

Json::Value& savedOf(Character& character) { return character.saved["dragonTrial"]; }

/// A count of today; 0 once the day is over.
int todays(const Character& character, const char* name) {
  const Json::Value& count = character.saved["dragonTrial"][name];
  return count["day"].asInt() == today() ? count["count"].asInt() : 0;
}

void setTodays(Character& character, const char* name, int value) {
  Json::Value& count = savedOf(character)[name];
  count["day"] = today();
  count["count"] = value;
}

int totalTimes(const Character& character) { return kFreeTimes + todays(character, "bought"); }
int timesLeft(const Character& character) { return std::max(totalTimes(character) - todays(character, "used"), 0); }

std::int64_t bestRun(const Character& character) { return character.saved["dragonTrial"]["best"].asInt64(); }
std::int64_t totalDamage(const Character& character) { return character.saved["dragonTrial"]["total"].asInt64(); }

void sendData(Session& session, const req_dragon_train_get_data&) {
  const Character& character = session.character();
  ack_dragon_train_get_data answer;
  answer.timesLeft = timesLeft(character);
  answer.totalTimes = totalTimes(character);
  answer.boughtTimes = todays(character, "bought");
  answer.selfBlessings = todays(character, "selfBless");
  answer.guildBlessings = todays(character, "guildBless");
  session.send(answer);
}

void bless(Session& session, const req_dragon_train_self_bless&) {
  Character& character = session.character();
  const int taken = todays(character, "selfBless");
  ack_dragon_train_self_bless answer;
  answer.selfBlessings = taken;
  int currency = 0;
  const int cost = BuyCfg::getCost(BuyType::DragonTrialPersonalBless, taken, currency);
  if (taken >= BuyCfg::getSize(BuyType::DragonTrialPersonalBless)) {
    answer.errorCode = kBlessingsUsedUp;
  } else if (character.rmb < cost) {
    answer.errorCode = kTooFewDiamonds;
  } else {
    giveRmb(session, -cost);
    setTodays(character, "selfBless", taken + 1);
    answer.selfBlessings = taken + 1;
  }
  session.send(answer);
}

/// The practice characters belong to no guild.
void blessGuild(Session& session, const req_dragon_train_guild_bless&) {
  ack_dragon_train_guild_bless answer;
  answer.errorCode = kRefused;
  answer.guildBlessings = todays(session.character(), "guildBless");
  session.send(answer);
}

int runSeconds() { return DragonTrialCfg::mLimitTime > 0 ? DragonTrialCfg::mLimitTime : kDefaultSeconds; }

/// The seconds in which a run's blows may have landed: those since it was entered, with the grace, and never more than
/// the copy's limit, after which the client ends it.
std::int64_t secondsOf(const Run& run) {
  return std::clamp<std::int64_t>(Clock::now() - run.entered + kGraceSeconds, 0, runSeconds());
}

void enter(Session& session, const req_enter_dragon_train& request) {
  Character& character = session.character();
  const SceneCfgDef* copy = SceneCfg::getCfg(request.sceneId);
  ack_enter_dragon_train answer;
  answer.sceneId = request.sceneId;
  if (!copy || copy->getSceneType() != SceneType::DragonTrial || session.state<Run>().sceneId != 0) {
    answer.errorCode = kRefused;
  } else if (character.level < copy->getMinLevel()) {
    answer.errorCode = kLevelTooLow;
  } else if (timesLeft(character) == 0) {
    answer.errorCode = kNoTimesLeft;
  } else {
    setTodays(character, "used", todays(character, "used") + 1);
    answer.seconds = runSeconds();
    leaveTown(session);
    session.state<Run>() = {request.sceneId, Clock::now()};
  }
  session.send(answer);
}

/// A run that ended has its result, its damage, which the client counts, and pays by it; one given up pays nothing.
void leave(Session& session, const req_dragon_train_leave_scene& request) {
  Character& character = session.character();
  const Run run = std::exchange(session.state<Run>(), Run{});
  const int sceneId = run.sceneId;
  ack_dragon_train_leave_scene answer;
  if (sceneId == 0) {
    answer.errorCode = kRefused;
    session.send(answer);
    return;
  }
  if (request.finished != 0) answer.award.cardId = sceneId;  // a run without damage shows its result too
  // The client counts the damage; the server holds it to what the hero's side could deal in the time the run lasted.
  const std::int64_t reach = sideBlowReachOf(character) * kMostBlowsASecond * secondsOf(run);
  const int damage = static_cast<int>(std::min<std::int64_t>(request.damage, reach));
  if (request.finished != 0 && damage > 0) {
    Json::Value& saved = savedOf(character);
    saved["best"] = std::max<Json::Int64>(bestRun(character), damage);
    saved["total"] = totalDamage(character) + damage;
    answer.resultNumber = damage;
    // The material is a currency and needs no room in the bag; on a full bag the drop comes by mail.
    const int material = std::clamp(damage / kDamagePerMaterial, 1, kMostMaterial);
    giveWingMaterial(session, material);
    answer.award.wingRefineMaterial = material;
    answer.award.awardText = kRunDrop;
    giveDrops(session, answer.award.awardText);
  }
  session.send(answer);
  returnToTown(session);
}

void buy(Session& session, const req_buy_dragon_train_times&) {
  Character& character = session.character();
  const int made = todays(character, "bought");
  const VipPrivilegeCfgDef* vip = VipPrivilegeCfg::getCfg(kVipLevel);
  ack_buy_dragon_train_times answer;
  int currency = 0;
  const int cost = BuyCfg::getCost(BuyType::DragonTrial, made, currency);
  if (!vip || made >= vip->dragontrialbuytimes || character.rmb < cost) {
    answer.errorCode = kRefused;
  } else {
    giveRmb(session, -cost);
    setTodays(character, "bought", made + 1);
  }
  answer.boughtTimes = todays(character, "bought");
  answer.timesLeft = timesLeft(character);
  answer.totalTimes = totalTimes(character);
  session.send(answer);
}

bool claimed(const Character& character, int awardId) {
  const Json::Value& list = character.saved["dragonTrial"]["claimed"];
  return std::any_of(list.begin(), list.end(), [awardId](const Json::Value& id) { return id.asInt() == awardId; });
}

void sendAwardStates(Session& session, const req_dragon_progressaward_state&) {
  const Character& character = session.character();
  ack_dragon_progressaward_state answer;
  answer.damage = totalDamage(character);
  for (const DragonTrialProgressAward& row : DragonTrialCfg::sDraGonTrialProgressAwardData) {
    obj_dragonTrial_progressaward state;
    state.awardId = row.progressAwardId;
    state.reached = answer.damage >= row.damageAmount ? 1 : 0;
    state.claimed = claimed(character, row.progressAwardId) ? 1 : 0;
    answer.states.push_back(state);
  }
  session.send(answer);
}

void claim(Session& session, const req_dragon_progressaward_get_award& request) {
  Character& character = session.character();
  const DragonTrialProgressAward* row = DragonTrialCfg::getDragonTrialProgressAward(request.awardId);
  ack_dragon_progressaward_get_award answer;
  answer.awardId = request.awardId;
  if (!row || totalDamage(character) < row->damageAmount) {
    answer.errorCode = kNotReached;
  } else if (claimed(character, request.awardId)) {
    answer.errorCode = kClaimedAlready;
  } else if (!giveReward(session, row->progressaward)) {
    answer.errorCode = kRefused;  // the bag is full
  } else {
    savedOf(character)["claimed"].append(request.awardId);
    answer.claimed = 1;
  }
  session.send(answer);
}

/// The rivals and the character, by best damage; the character only once it has a run.
std::vector<obj_dragonTrial_info> ranking(const Character& character) {
  std::vector<obj_dragonTrial_info> rows;
  for (const Rival& rival : kRivals) {
    rows.push_back({rival.serverId, rival.roleId, rival.templateId, 0, rival.name, rival.server, rival.damage});
  }
  if (bestRun(character) > 0) {
    rows.push_back({kOwnServer, character.id, character.roleType, 0, character.name, kWorldName, bestRun(character)});
  }
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.damage > b.damage; });
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i].rank = static_cast<int>(i) + 1;
  return rows;
}

int rankOf(const Character& character) {
  const std::vector<obj_dragonTrial_info> rows = ranking(character);
  const auto own = std::find_if(rows.begin(), rows.end(), [&](const auto& row) {
    return row.serverId == kOwnServer && row.roleId == character.id;
  });
  return own == rows.end() ? 0 : own->rank;
}

void sendOwnFigures(Session& session, const req_dragon_train_role_info&) {
  const Character& character = session.character();
  ack_dragon_train_role_info answer;
  answer.firstDamage = bestRun(character);
  answer.secondDamage = totalDamage(character);
  answer.firstBoardRank = rankOf(character);
  answer.secondBoardRank = rankOf(character);
  session.send(answer);
}

void sendRankPage(Session& session, const req_dragon_train_rank_data& request) {
  ack_dragon_train_rank_data answer;
  answer.firstRank = request.firstRank;
  answer.lastRank = request.lastRank;
  const std::vector<obj_dragonTrial_info> rows = ranking(session.character());
  for (const obj_dragonTrial_info& row : rows) {
    if (row.rank >= request.firstRank && row.rank <= request.lastRank) answer.rows.push_back(row);
  }
  session.send(answer);
}

const Feature feature([](Routes& routes) {
  routes.on(sendData);
  routes.on(bless);
  routes.on(blessGuild);
  routes.on(enter);
  routes.on(leave);
  routes.on(buy);
  routes.on(sendAwardStates);
  routes.on(claim);
  routes.on(sendOwnFigures);
  routes.on(sendRankPage);
  routes.onLeave.push_back([](Session& session) { session.state<Run>().sceneId = 0; });
});

}  // namespace
}  // namespace practice
