// The world boss: one hall, a boss that comes out a few seconds after the player, two practice heroes who fight
// beside the player, a damage ranking, and the kill with its award. What lasts is the day of the last kill, which
// keeps the hall closed until the next day, and the player's best damage.

#include <algorithm>
#include <string>

#include "common/Clock.h"
#include "config/event/ActivityCfg.h"
#include "config/world/MonsterCfg.h"
#include "practice_server/Feature.h"
#include "practice_server/features/Activities.h"
#include "practice_server/features/Growth.h"
#include "practice_server/features/Town.h"
#include "protocol/messages/WorldBoss.h"

namespace practice {
namespace {

enum Error { kBossDead = 2, kAlreadyIn = 3, kNoGuild = 4 };
enum Closed { kNotStarted = 1, kBelowItsLevel = 4 };
enum BossKind { kWorldBoss = 0, kGuildBoss = 1 };

constexpr int kActivity = 2;  // the world boss's row of the activities' table, with its level and hours
constexpr int kHall = 506951;
constexpr int kBoss = 1004;
constexpr int kReviveSeconds = 5;
constexpr int kSecondsUntilBoss = 5;
constexpr int kFightSeconds = 300;  // then the boss gets away
constexpr int kKillGold = 1000;
constexpr const char* kKillReward = "item 103*2";
constexpr std::time_t kDay = std::time_t{24} * 60 * 60;

/// The practice heroes, and the damage each deals in a second of the fight.
struct Helper {
  int roleId;
  const char* name;
  int templateId;
  int damagePerSecond;
};
constexpr Helper kHelpers[] = {{9101, "Garrick", 2, 60}, {9102, "Lyra", 6, 40}};

/// The fight that the character is in; a hall of 0 is none.
struct Fight {
  int hall = 0;
  std::time_t bossAt = 0;    // when the boss comes out
  std::time_t lastTick = 0;  // the helpers' last blow
  bool announced = false;
  bool over = false;
  std::int64_t own = 0;
  std::int64_t helpers[std::size(kHelpers)] = {};
  bool changed = false;
};

int today() { return static_cast<int>(Clock::now() / kDay); }

std::int64_t bossHp() {
  const MonsterCfgDef* row = MonsterCfg::getCfg(kBoss);
  return row ? row->getHp() : 1;
}

std::int64_t totalOf(const Fight& fight) {
  std::int64_t total = fight.own;
  for (const std::int64_t dealt : fight.helpers) total += dealt;
  return total;
}

obj_roleinfo recordOf(const Helper& helper) {
  obj_roleinfo record;
  record.roleId = helper.roleId;
  record.roleName = helper.name;
  record.roleLvl = 12;
  record.tpltId = helper.templateId;
  record.cityState = kHall;
  return record;
}

void sendRanking(Session& session, const Fight& fight) {
  struct Row {
    std::string name;
    std::int64_t damage;
  };
  std::vector<Row> rows{{session.character().name, fight.own}};
  for (std::size_t i = 0; i < std::size(kHelpers); ++i) rows.push_back({kHelpers[i].name, fight.helpers[i]});
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.damage > b.damage; });
  syn_hurtboss_rank ranking;
  for (const Row& row : rows) {
    obj_hurts line;
    line.name = row.name;
    line.damage = static_cast<int>(row.damage);
    ranking.ranking.push_back(line);
  }
  ranking.damageTaken = static_cast<int>(std::min(totalOf(fight), bossHp()));
  ranking.ownDamage = static_cast<int>(fight.own);
  ranking.secondFigure = static_cast<int>(fight.own / 10);  // the battle points that the damage earns
  session.send(ranking);
}

void endFight(Session& session, Fight& fight) {
  fight.over = true;
  returnToTown(session);
}

void killBoss(Session& session, Fight& fight, const std::string& lastBlow) {
  Character& character = session.character();
  Json::Value& saved = character.saved["worldBoss"];
  saved["killedOn"] = today();
  saved["bestDamage"] = std::max<Json::Int64>(saved["bestDamage"].asInt64(), fight.own);
  giveGold(session, kKillGold);
  giveReward(session, kKillReward);
  notify_dead_boss notice;
  notice.name = lastBlow;
  session.send(notice);
  endFight(session, fight);
}

/// A blow by the player: the ranking follows, and the boss may fall.
void hitBoss(Session& session, int damage) {
  Fight& fight = session.state<Fight>();
  if (fight.hall == 0 || fight.over || !fight.announced || damage <= 0) return;
  fight.own += damage;
  fight.changed = true;
  if (totalOf(fight) >= bossHp()) {
    sendRanking(session, fight);
    killBoss(session, fight, session.character().name);
  }
}

void enter(Session& session, const req_enter_boss_scene& request) {
  Fight& fight = session.state<Fight>();
  ack_enter_boss_scene answer;
  const ActivityCfgDef* activity = ActivityCfg::getActivityData(kActivity);
  if (request.bossKind == kGuildBoss) {
    answer.errorCode = kNoGuild;
  } else if (activity && session.character().level < activity->lvl) {
    answer.errorCode = kBelowItsLevel;
  } else if (!isActivityOpen(kActivity)) {
    answer.errorCode = kNotStarted;
  } else if (fight.hall != 0 && !fight.over) {
    answer.errorCode = kAlreadyIn;
  } else if (const Json::Value& saved = session.character().saved["worldBoss"];
             saved.isMember("killedOn") && saved["killedOn"].asInt() == today()) {
    answer.errorCode = kBossDead;
  }
  if (answer.errorCode != 0) return session.send(answer);

  fight = Fight{};
  fight.hall = kHall;
  fight.bossAt = Clock::now() + kSecondsUntilBoss;
  answer.sceneId = kHall;
  answer.monsterId = kBoss;
  answer.bossHp = static_cast<int>(bossHp());
  answer.reviveSeconds = kReviveSeconds;
  answer.elapsedSeconds = 0;
  answer.secondsUntilBoss = kSecondsUntilBoss;
  // The others first: the client asks for them as it takes the answer.
  notify_enter_act players;
  for (const Helper& helper : kHelpers) players.roles.push_back(recordOf(helper));
  session.send(players);
  leaveTown(session);
  session.send(answer);
}

void leave(Session& session, const req_leave_boss_scene&) {
  Fight& fight = session.state<Fight>();
  const bool inHall = fight.hall != 0 && !fight.over;
  fight = Fight{};
  if (inHall) returnToTown(session);
  session.send(ack_leave_boss_scene{});
}

void battleInfo(Session& session, const req_role_battle_info& request) {
  const auto helper = std::find_if(std::begin(kHelpers), std::end(kHelpers),
                                   [&](const Helper& h) { return h.roleId == request.roleId; });
  if (helper == std::end(kHelpers) || session.state<Fight>().hall == 0) return;
  notify_role_battle_info info;
  info.roleId = helper->roleId;
  info.name = helper->name;
  info.templateId = helper->templateId;
  info.level = 12;
  info.hp = 900;
  info.attack = 60;
  info.defence = 20;
  info.hit = 100;
  info.dodge = 5;
  info.crit = 5;
  session.send(info);
}

void attack(Session& session, const req_attack& request) { hitBoss(session, request.damage); }

void skillHurt(Session& session, const req_skill_hurt& request) { hitBoss(session, request.damage); }

/// The boss comes out on time, the helpers strike once a second, and the ranking follows the damage.
void tick(Session& session) {
  Fight& fight = session.state<Fight>();
  if (fight.hall == 0 || fight.over) return;
  const std::time_t now = Clock::now();
  if (!fight.announced) {
    if (now < fight.bossAt) return;
    fight.announced = true;
    fight.lastTick = now;
    session.send(notify_boss_created{});
    return;
  }
  if (now >= fight.bossAt + kFightSeconds) {
    session.send(notify_boss_fail{});
    return endFight(session, fight);
  }
  for (; fight.lastTick < now; ++fight.lastTick) {
    for (std::size_t i = 0; i < std::size(kHelpers); ++i) fight.helpers[i] += kHelpers[i].damagePerSecond;
    fight.changed = true;
    if (totalOf(fight) >= bossHp()) {
      sendRanking(session, fight);
      return killBoss(session, fight, kHelpers[0].name);
    }
  }
  if (!fight.changed) return;
  fight.changed = false;
  sendRanking(session, fight);
}

const Feature feature([](Routes& routes) {
  routes.on(enter);
  routes.on(leave);
  routes.on(battleInfo);
  routes.on(attack);
  routes.on(skillHurt);
  routes.onTick.push_back(tick);
});

}  // namespace
}  // namespace practice
