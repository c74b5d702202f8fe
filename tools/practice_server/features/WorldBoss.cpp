// The world boss: one hall, a boss that comes out a few seconds after the player, two practice heroes who fight
// beside the player, a damage ranking, and the kill with its awards: gold, the item that the boss table gives the
// player's damage rank, and the battle points that the ranking names as the player's bonus. What lasts is the day of
// the last kill, which keeps the hall closed until the next day, and the player's best damage. The guild boss's fight
// runs here too; its own file says who fights it and what its end gives.

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "common/Clock.h"
#include "config/Cfgable.h"
#include "config/event/ActivityCfg.h"
#include "config/event/TypeNames.h"
#include "config/pve/WorldBossCfg.h"
#include "config/world/MonsterCfg.h"
#include "practice_server/Feature.h"
#include "practice_server/features/Activities.h"
#include "practice_server/features/BlowReach.h"
#include "practice_server/features/BossFight.h"
#include "practice_server/features/Copies.h"
#include "practice_server/features/Days.h"
#include "practice_server/features/Growth.h"
#include "practice_server/features/Town.h"
#include "practice_server/features/Welfare.h"
#include "protocol/messages/WorldBoss.h"

namespace practice {
namespace {

constexpr int kBelowItsLevel = 4;  // the client's "cannot join now"
constexpr int kActivity = 2;       // the world boss's row of the activities' table, with its level and hours
constexpr int kHall = 506951;
constexpr int kBoss = 1005;  // the hall's own Ogre Chief
constexpr int kReviveSeconds = 5;
constexpr int kSecondsUntilBoss = 5;
constexpr int kFightSeconds = 300;  // then the boss gets away
constexpr int kKillGold = 1000;

/// The practice heroes, and the share of the boss's life that each strikes off in a second of the fight, in
/// ten-thousandths. Alone they would fell the boss about four minutes after it comes out, within the fight's time: a
/// player who comes as the hall opens has the time to walk up to it and earn his place in the ranking, and one who
/// idles still sees it fall.
struct Helper {
  int roleId;
  const char* name;
  int templateId;
  int lifePerSecond;
};
constexpr Helper kHelpers[] = {{9101, "Garrick", 2, 25}, {9102, "Lyra", 6, 19}};
constexpr int kHelperLevel = 12;
/// The hall's client fights the helpers' figures itself, and its boss strikes them there, which this server never
/// hears: their life outlasts the boss's blows for the fight's whole time (at level 12's 900 they fell within 15-80 s),
/// so the figures stand for as long as the blows that the ranking counts go on.
constexpr int kHelperHp = 30'000;

std::int64_t bossHp() {
  const MonsterCfgDef* row = MonsterCfg::getCfg(kBoss);
  return row ? row->getHp() : 1;
}

/// The world boss's hall, or the reason why it is shut.
int openWorldBossFight(Session& session, BossFight& fight) {
  if (const ActivityCfgDef* activity = ActivityCfg::getActivityData(kActivity);
      activity && session.character().level < activity->lvl) {
    return kBelowItsLevel;
  }
  if (!isActivityOpen(kActivity)) return kBossNotOut;
  const Json::Value& saved = session.character().saved["worldBoss"];
  if (saved.isMember("killedOn") && saved["killedOn"].asInt() == today()) return kBossDead;
  fight.hall = kHall;
  fight.boss = kBoss;
  fight.bossHp = bossHp();
  fight.reviveSeconds = kReviveSeconds;
  fight.secondsUntilBoss = kSecondsUntilBoss;
  fight.fightSeconds = kFightSeconds;
  fight.hoursOf = kActivity;
  for (const Helper& helper : kHelpers) {
    fight.helpers.push_back(
        {.roleId = helper.roleId,
         .name = helper.name,
         .templateId = helper.templateId,
         .level = kHelperLevel,
         .hp = kHelperHp,
         .attack = 60,
         .defence = 20,
         .hit = 100,
         .dodge = 5,
         .crit = 5,
         .damagePerSecond = std::max(static_cast<int>(fight.bossHp * helper.lifePerSecond / 10'000), 1)});
  }
  return 0;
}

/// The battle points that the player's damage earns, which the ranking names as its bonus; a guild boss earns none.
int rankingBonusOf(const BossFight& fight) { return fight.kind == kWorldBoss ? static_cast<int>(fight.own / 10) : 0; }

/// The boss table's item for the player's damage rank, one of it; 0 past the table's last rank.
int rankItemOf(const BossFight& fight) {
  static const bool loaded = [] {
    // Not in the client's loading sequence: the game takes the boss's awards from the server.
    WorldBossCfg::load(Cfgable::getFullFilePath("worldBoss.ini"));
    return true;
  }();
  (void)loaded;
  const int* item = WorldBossCfg::itemaward.find(rankOf(fight));
  return item ? *item : 0;
}

void worldBossFallen(Session& session, const BossFight& fight, const std::string& lastBlow) {
  Json::Value& saved = session.character().saved["worldBoss"];
  saved["killedOn"] = today();
  saved["bestDamage"] = std::max<Json::Int64>(saved["bestDamage"].asInt64(), fight.own);
  giveGold(session, kKillGold);
  if (const int item = rankItemOf(fight); item != 0) giveDrops(session, fmt::format("item {}*1", item));
  if (const int bonus = rankingBonusOf(fight); bonus > 0) giveBattlePoints(session, bonus);
  notify_dead_boss notice;
  notice.name = lastBlow;
  session.send(notice);
}

std::int64_t totalOf(const BossFight& fight) {
  std::int64_t total = fight.own;
  for (const BossHelper& helper : fight.helpers) total += helper.dealt;
  return total;
}

/// Adds a blow to `done`, up to what the boss has left: the damage of all comes to no more than its life.
void strike(const BossFight& fight, std::int64_t& done, std::int64_t damage) {
  done += std::min(damage, std::max<std::int64_t>(fight.bossHp - totalOf(fight), 0));
}

obj_roleinfo recordOf(const BossFight& fight, const BossHelper& helper) {
  obj_roleinfo record;
  record.roleId = helper.roleId;
  record.roleName = helper.name;
  record.roleLvl = helper.level;
  record.tpltId = helper.templateId;
  record.cityState = fight.hall;
  return record;
}

struct Row {
  std::string name;
  std::int64_t damage;
};

/// The player first, so that a tie goes to the player.
std::vector<Row> rowsOf(const std::string& self, const BossFight& fight) {
  std::vector<Row> rows{{self, fight.own}};
  for (const BossHelper& helper : fight.helpers) rows.push_back({helper.name, helper.dealt});
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.damage > b.damage; });
  return rows;
}

void sendRanking(Session& session, const BossFight& fight) {
  std::vector<Row> rows = rowsOf(session.character().name, fight);
  if (fight.shownRows != 0 && rows.size() > fight.shownRows) rows.resize(fight.shownRows);
  syn_hurtboss_rank ranking;
  for (const Row& row : rows) {
    obj_hurts line;
    line.name = row.name;
    line.damage = static_cast<int>(row.damage);
    ranking.ranking.push_back(line);
  }
  ranking.damageTaken = static_cast<int>(std::min(totalOf(fight), fight.bossHp));
  ranking.ownDamage = static_cast<int>(fight.own);
  ranking.secondFigure = rankingBonusOf(fight);
  session.send(ranking);
}

void endFight(Session& session, BossFight& fight) {
  fight.over = true;
  returnToTown(session);
}

void killBoss(Session& session, BossFight& fight, const std::string& lastBlow) {
  sendRanking(session, fight);
  if (fight.kind == kGuildBoss) {
    guildBossFallen(session, fight, lastBlow);
  } else {
    worldBossFallen(session, fight, lastBlow);
  }
  endFight(session, fight);
}

/// A blow by the player, or his pet, as his client reports it, counting no more than one blow of theirs can deal: the
/// ranking follows, and the boss may fall.
void hitBoss(Session& session, int reported) {
  BossFight& fight = session.state<BossFight>();
  const std::int64_t damage = reportedBlow(session.character(), reported);
  if (fight.hall == 0 || fight.over || !fight.announced || damage <= 0) return;
  strike(fight, fight.own, damage);
  fight.changed = true;
  if (totalOf(fight) >= fight.bossHp) killBoss(session, fight, session.character().name);
}

void enter(Session& session, const req_enter_boss_scene& request) {
  BossFight& fight = session.state<BossFight>();
  ack_enter_boss_scene answer;
  if (fight.hall != 0 && !fight.over) {
    answer.errorCode = kAlreadyIn;
    return session.send(answer);
  }
  BossFight opened;
  opened.kind = request.bossKind == kGuildBoss ? kGuildBoss : kWorldBoss;
  answer.errorCode =
      opened.kind == kGuildBoss ? openGuildBossFight(session, opened) : openWorldBossFight(session, opened);
  if (answer.errorCode != 0) return session.send(answer);

  fight = std::move(opened);
  fight.bossAt = Clock::now() + fight.secondsUntilBoss;
  answer.sceneId = fight.hall;
  answer.monsterId = fight.boss;
  answer.bossHp = static_cast<int>(fight.bossHp);
  answer.reviveSeconds = fight.reviveSeconds;
  answer.elapsedSeconds = 0;
  answer.secondsUntilBoss = fight.secondsUntilBoss;
  // The others first: the client asks for them as it takes the answer.
  notify_enter_act players;
  for (const BossHelper& helper : fight.helpers) players.roles.push_back(recordOf(fight, helper));
  session.send(players);
  leaveTown(session);
  session.send(answer);
  if (fight.kind == kWorldBoss) countScheduleActivity(session, getDailyScheduleTypeByName("worldBoss"));
}

void leave(Session& session, const req_leave_boss_scene&) {
  BossFight& fight = session.state<BossFight>();
  const bool inHall = fight.hall != 0 && !fight.over;
  fight = BossFight{};
  if (inHall) returnToTown(session);
  session.send(ack_leave_boss_scene{});
}

void battleInfo(Session& session, const req_role_battle_info& request) {
  const BossFight& fight = session.state<BossFight>();
  const auto helper = std::find_if(fight.helpers.begin(), fight.helpers.end(),
                                   [&](const BossHelper& h) { return h.roleId == request.roleId; });
  if (helper == fight.helpers.end() || fight.hall == 0) return;
  notify_role_battle_info info;
  info.roleId = helper->roleId;
  info.name = helper->name;
  info.templateId = helper->templateId;
  info.level = helper->level;
  info.hp = helper->hp;
  info.attack = helper->attack;
  info.defence = helper->defence;
  info.hit = helper->hit;
  info.dodge = helper->dodge;
  info.crit = helper->crit;
  session.send(info);
}

void attack(Session& session, const req_attack& request) { hitBoss(session, request.damage); }

void skillHurt(Session& session, const req_skill_hurt& request) { hitBoss(session, request.damage); }

/// The boss comes out on time, the helpers strike once a second, and the ranking follows the damage.
void tick(Session& session) {
  BossFight& fight = session.state<BossFight>();
  if (fight.hall == 0 || fight.over) return;
  const std::time_t now = Clock::now();
  if (!fight.announced) {
    if (now < fight.bossAt) return;
    fight.announced = true;
    fight.lastTick = now;
    session.send(notify_boss_created{});
    return;
  }
  // The boss gets away at the fight's end, or as its activity's hours end if that comes first: one who came late
  // fights only until then.
  if (now >= fight.bossAt + fight.fightSeconds || (fight.hoursOf != 0 && !isActivityOpen(fight.hoursOf))) {
    session.send(notify_boss_fail{});
    return endFight(session, fight);
  }
  for (; fight.lastTick < now && !fight.helpers.empty(); ++fight.lastTick) {
    for (BossHelper& helper : fight.helpers) strike(fight, helper.dealt, helper.damagePerSecond);
    fight.changed = true;
    // A second's blows fall together; the first helper's counts as the last.
    if (totalOf(fight) >= fight.bossHp) return killBoss(session, fight, fight.helpers.front().name);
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

int rankOf(const BossFight& fight) {
  int rank = 1;
  for (const BossHelper& helper : fight.helpers) rank += helper.dealt > fight.own ? 1 : 0;
  return rank;
}

}  // namespace practice
