// The guild boss's fight: the boss that the guild's members feed, fought in its den by the character and the members
// of its guild who are about, once a day. The boss's level, which the feeding raises, names the den, the boss and the
// guild's awards; the fight's own row names the wait for the boss, the revive, the ranking's length and the bonuses
// by rank and for the last blow. What lasts, the day of the kill, is kept in the guild of the character's save.

#include <algorithm>
#include <cmath>
#include <string>

#include "config/event/ActivityCfg.h"
#include "config/guild/GuildCfgMgr.h"
#include "config/role/RoleCfg.h"
#include "config/world/MonsterCfg.h"
#include "config/world/SceneCfg.h"
#include "practice_server/Session.h"
#include "practice_server/features/BossFight.h"
#include "practice_server/features/Days.h"
#include "practice_server/features/Guilds.h"
#include "protocol/messages/WorldBoss.h"

namespace practice {
namespace {

constexpr int kGuildBossActivity = 41;
constexpr int kOnceADay = 1;  // the activity's count: it counts each day

int bossExpOf(Character& character) { return guildOf(character)["bossExp"].asInt(); }

/// The row of the boss's level; the first level's below its threshold.
const GuildBossLvlDef* bossLevelOf(Character& character) {
  const GuildBossLvlDef* row = GuildCfgMgr::getGuildBossLvlDef(bossExpOf(character));
  return row ? row : GuildCfgMgr::getGuildBossLvlExp(1);
}

bool fellToday(Character& character) {
  const ActivityCfgDef* activity = ActivityCfg::getGuildActivityData(kGuildBossActivity);
  const Json::Value& guild = guildOf(character);
  return activity && activity->is_num == kOnceADay && guild.isMember("bossKilledOn") &&
         guild["bossKilledOn"].asInt() == today();
}

/// A member of the guild who is about, as a fighter beside the player: its job's figures at its level, and a blow
/// a second of its attack less the boss's defence.
BossHelper helperOf(const Json::Value& member, const MonsterCfgDef& boss) {
  const int level = member["level"].asInt();
  const RoleCfgDef& figures = *RoleCfg::getCfg(member["job"].asInt(), level);
  return {.roleId = member["roleId"].asInt(),
          .name = member["name"].asString(),
          .templateId = member["template"].asInt(),
          .level = level,
          .hp = figures.getHp(),
          .attack = figures.getAtk(),
          .defence = figures.getDef(),
          .hit = static_cast<int>(figures.getHit()),
          .dodge = static_cast<int>(figures.getDodge()),
          .crit = static_cast<int>(figures.getCri()),
          .damagePerSecond = std::max(figures.getAtk() - boss.getDef(), 1)};
}

int shareOf(std::int64_t damage, float factor) { return static_cast<int>(std::floor(damage * double{factor})); }

}  // namespace

int openGuildBossFight(Session& session, BossFight& fight) {
  Character& character = session.character();
  if (!inGuild(character)) return kNoGuild;
  if (fellToday(character)) return kBossDead;
  const GuildBossLvlDef* row = bossLevelOf(character);
  const SceneCfgDef* den = row ? SceneCfg::getCfg(row->scene_id) : nullptr;
  const MonsterCfgDef* boss = row ? MonsterCfg::getCfg(row->boss_id) : nullptr;
  // Without a den of the boss halls' kind, or without its boss, there is no fight to open.
  if (!den || den->getSceneType() != SceneType::WorldBoss || !boss) return kBossNotOut;

  const GuildBossKillDef& rules = *GuildCfgMgr::getGuildBossKillCfg();
  fight.hall = row->scene_id;
  fight.boss = row->boss_id;
  fight.level = row->lvl;
  fight.bossHp = std::max<std::int64_t>(boss->getHp(), 1);
  fight.reviveSeconds = rules.reborn_seconds;
  fight.secondsUntilBoss = rules.prepare_time;
  fight.fightSeconds = den->fightTime;
  fight.shownRows = static_cast<std::size_t>(std::max(rules.client_rank_num, 0));
  for (const Json::Value& member : guildOf(character)["members"]) {
    const bool about = member["offline"].asInt() == 0;
    if (about && member["roleId"].asInt() != character.id) fight.helpers.push_back(helperOf(member, *boss));
  }
  return 0;
}

void guildBossFallen(Session& session, const BossFight& fight, const std::string& lastBlow) {
  Character& character = session.character();
  const GuildBossLvlDef* row = GuildCfgMgr::getGuildBossLvlExp(fight.level);
  const GuildBossKillDef& rules = *GuildCfgMgr::getGuildBossKillCfg();
  const int rank = rankOf(fight);
  int contribution = rules.getRankBonus(rank) + (lastBlow == character.name ? rules.last_hit : 0);
  int feats = 0;
  Json::Value& guild = guildOf(character);
  if (row) {
    contribution += shareOf(fight.own, row->constribute_award_factor);
    feats = shareOf(fight.own, row->exploit_award_factor);
    guild["wealth"] = guild["wealth"].asInt() + row->fortune_award;
    guild["construction"] = guild["construction"].asInt() + row->construction_award;
  }
  guild["bossKilledOn"] = today();
  addContribution(character, contribution, feats);

  notify_dead_boss notice;
  notice.name = lastBlow;
  notice.firstFigure = contribution;
  notice.secondFigure = rank;
  session.send(notice);
  sendContribution(session);
  sendDetail(session);
  sendGuildInfo(session);
}

}  // namespace practice
