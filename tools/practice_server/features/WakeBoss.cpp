// The waking boss: the activity is open all day. The player wakes the boss with three Ember Shards or fifty diamonds,
// and gets the wake award of the table for their level; then fights it alone in its hall, beside two practice heroes
// of other servers who also strike once a second, until it falls or its time runs out. The damage of all comes to no
// more than the boss's life: the blow that fells it counts only for what was left. The kill gives the award of the
// player's damage rank, as the screen's award table shows it, and wake score, which the store turns into items. What
// lasts: the wake count and the wake score (the mounts' crystals, which the score is counted in).

#include <algorithm>
#include <string>

#include "common/Clock.h"
#include "common/ItemGroup.h"
#include "config/pve/WakeBossCfg.h"
#include "config/world/MonsterCfg.h"
#include "practice_server/Feature.h"
#include "practice_server/features/Bag.h"
#include "practice_server/features/BlowReach.h"
#include "practice_server/features/Copies.h"
#include "practice_server/features/Growth.h"
#include "practice_server/features/Town.h"
#include "practice_server/features/WakeBoss.h"
#include "protocol/messages/Mount.h"
#include "protocol/messages/WakeBoss.h"

namespace practice {
namespace {

enum Error { kNotOpen = 583, kAwake = 582, kNoBoss = 584, kTooLow = 586, kTooLittle = 594, kUnknownGoods = 1 };

constexpr int kHall = 506952;
constexpr int kBossGroup = 1004;    // the monster template whose monsters the boss may look like
constexpr int kBossMonster = 1004;  // whose attributes it fights with
constexpr int kLevel = 15;
constexpr int kBossSeconds = 600;  // a woken boss waits this long, and its fight lasts as long
constexpr int kCoolDown = 60;
constexpr int kKillScore = 50;

struct Helper {
  int roleId;
  const char* name;
  const char* server;
  int damagePerSecond;
};
constexpr Helper kHelpers[] = {{9201, "Brann", "Ember Vale", 40}, {9202, "Sigrun", "Frost Reach", 25}};

/// The boss of this player's world: woken or not, and the fight in its hall.
struct Boss {
  std::time_t awakeUntil = 0;  // 0 while asleep
  std::time_t coolUntil = 0;
  bool fighting = false;
  std::time_t lastTick = 0;
  std::int64_t own = 0;
  std::int64_t helpers[std::size(kHelpers)] = {};
  int wokenBy = -1;  // the practice hero who woke it, or -1: the player
};

Json::Value& savedOf(Character& character) { return character.saved["wakeBoss"]; }

std::int64_t bossHp() {
  const MonsterCfgDef* row = MonsterCfg::getCfg(kBossMonster);
  return row ? row->getHp() : 1;
}

std::int64_t dealt(const Boss& boss) {
  std::int64_t total = boss.own;
  for (const std::int64_t damage : boss.helpers) total += damage;
  return total;
}

/// Adds a blow of `damage` to `done`, up to what the boss has left; true when the boss has none left after it.
bool strike(Boss& boss, std::int64_t& done, std::int64_t damage) {
  done += std::min(damage, std::max<std::int64_t>(bossHp() - dealt(boss), 0));
  return dealt(boss) >= bossHp();
}

int secondsUntil(std::time_t when) { return static_cast<int>(std::max<std::time_t>(when - Clock::now(), 0)); }

bool awake(const Boss& boss) { return boss.awakeUntil > Clock::now(); }

obj_wake_boss_role helperRecord(std::size_t index) {
  obj_wake_boss_role record;
  record.roleId = kHelpers[index].roleId;
  record.name = kHelpers[index].name;
  record.serverName = kHelpers[index].server;
  return record;
}

obj_wake_boss_role recordOf(Session& session) {
  Character& character = session.character();
  obj_wake_boss_role record;
  record.roleId = character.id;
  record.name = character.name;
  record.serverName = kWorldName;
  record.wakeCount = savedOf(character)["wakes"].asInt();
  record.wakeRank = record.wakeCount > 0 ? 1 : 0;
  return record;
}

std::vector<obj_wake_boss_role> rankingOf(Session& session, const Boss& boss) {
  std::vector<obj_wake_boss_role> rows{recordOf(session)};
  rows.front().damage = boss.own;
  for (std::size_t i = 0; i < std::size(kHelpers); ++i) {
    obj_wake_boss_role row;
    row.roleId = kHelpers[i].roleId;
    row.name = kHelpers[i].name;
    row.serverName = kHelpers[i].server;
    row.damage = boss.helpers[i];
    rows.push_back(row);
  }
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.damage > b.damage; });
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i].damageRank = static_cast<int>(i) + 1;
  return rows;
}

obj_wake_boss_role ownRow(const std::vector<obj_wake_boss_role>& rows, int roleId) {
  for (const obj_wake_boss_role& row : rows) {
    if (row.roleId == roleId) return row;
  }
  return {};
}

void tellScore(Session& session) {
  ack_mountsDeficientCrystal answer;
  answer.count = session.character().saved["mounts"]["deficient"].asInt();
  session.send(answer);
}

void getData(Session& session, const req_wake_boss_get_data&) {
  const Boss& boss = session.state<Boss>();
  ack_wake_boss_get_data answer;
  answer.isOpen = 1;
  answer.bossGroupId = kBossGroup;
  answer.secondsToRefresh = secondsUntil(boss.awakeUntil);
  answer.bossState = awake(boss) ? 1 : 0;
  if (awake(boss))
    answer.waker = boss.wokenBy < 0 ? recordOf(session) : helperRecord(static_cast<std::size_t>(boss.wokenBy));
  answer.awardMultipleKey = savedOf(session.character())["wakes"].asInt();
  answer.wakeCoolDown = secondsUntil(boss.coolUntil);
  answer.openTimeTexts = {"12:00-14:00", "19:00-22:00"};
  session.send(answer);
}

void wake(Session& session, const req_wake_boss_wake_boss&) {
  Boss& boss = session.state<Boss>();
  Character& character = session.character();
  ack_wake_boss_wake_boss answer;
  if (character.level < kLevel) {
    answer.errorCode = kTooLow;
  } else if (awake(boss)) {
    answer.errorCode = kAwake;
  } else if (!WakeBossCfg::_common_bossWakeNeedItem.empty() &&
             takeItems(session, {ItemGroup(WakeBossCfg::_common_bossWakeNeedItem.front().id,
                                           WakeBossCfg::_common_bossWakeNeedItem.front().count)})) {
    // paid in shards
  } else if (character.rmb >= WakeBossCfg::_common_bossWakeNeedRmb) {
    giveRmb(session, -WakeBossCfg::_common_bossWakeNeedRmb);
  } else {
    answer.errorCode = kTooLittle;
  }
  if (answer.errorCode != 0) return session.send(answer);

  boss = Boss{};
  boss.awakeUntil = Clock::now() + kBossSeconds;
  boss.coolUntil = Clock::now() + kCoolDown;
  Json::Value& saved = savedOf(character);
  saved["wakes"] = saved["wakes"].asInt() + 1;
  // The award that the boss screen showed before the wake, for the player's level.
  if (const WakeBossWakeAwardCfgDef* award = WakeBossWakeAwardCfg::getWakeBossWakeAwardCfgDefBy_lvl(character.level)) {
    giveDrops(session, award->awardsText);
    for (const DataItemDef& item : award->awards) answer.awards.push_back({item.kind, item.id, item.count});
  }
  answer.wakeCoolDown = kCoolDown;
  notify_wake_boss_boss_waked notice;
  notice.waker = recordOf(session);
  notice.secondsToRefresh = kBossSeconds;
  notice.bossGroupId = kBossGroup;
  session.send(notice);
  session.send(answer);
}

void enter(Session& session, const req_wake_boss_enter_copy&) {
  Boss& boss = session.state<Boss>();
  ack_wake_boss_enter_copy answer;
  if (!awake(boss)) {
    answer.errorCode = kNoBoss;
    return session.send(answer);
  }
  boss.fighting = true;
  boss.lastTick = Clock::now();
  leaveTown(session);
  answer.sceneId = kHall;
  answer.monsterId = kBossMonster;
  answer.bossGroupId = kBossGroup;
  answer.bossHp = bossHp() - dealt(boss);
  answer.secondsLeft = secondsUntil(boss.awakeUntil);
  session.send(answer);
}

void sendHp(Session& session, const Boss& boss) {
  syn_wake_boss_hp_and_rank message;
  message.ranking = rankingOf(session, boss);
  message.self = ownRow(message.ranking, session.character().id);
  message.bossHp = bossHp() - dealt(boss);
  message.secondsLeft = secondsUntil(boss.awakeUntil);
  session.send(message);
}

/// What a kill gives the player of `damageRank`, as the boss screen's award table shows it: the row of that rank, each
/// count times the multiple that the player's wake count gives the row. Empty past the table's last rank.
std::string killAwardOf(int damageRank, int wakes) {
  const WakeBossCfgDef* row = WakeBossCfg::getWakeBossCfgDefByAtkRank(damageRank);
  if (!row) return {};
  return rewardTextOf(row->awards, WakeBossCfg::getMultipleByRank(damageRank, wakes));
}

/// The boss falls to the blow of `killerId`, who is not always the one who dealt the most.
void kill(Session& session, Boss& boss, int killerId) {
  notify_wake_boss_boss_killed notice;
  notice.ranking = rankingOf(session, boss);
  notice.self = ownRow(notice.ranking, session.character().id);
  notice.killer = ownRow(notice.ranking, killerId);
  Json::Value& mounts = session.character().saved["mounts"];
  mounts["deficient"] = mounts["deficient"].asInt() + kKillScore;
  giveDrops(session, killAwardOf(notice.self.damageRank, savedOf(session.character())["wakes"].asInt()));
  boss.awakeUntil = 0;
  boss.fighting = false;
  session.send(notice);
  tellScore(session);
}

/// A blow by the player, or his pet, as his client reports it, counting no more than one blow of theirs can deal.
void hit(Session& session, int reported) {
  Boss& boss = session.state<Boss>();
  const std::int64_t damage = reportedBlow(session.character(), reported);
  if (!boss.fighting || damage <= 0) return;
  const bool fell = strike(boss, boss.own, damage);
  sendHp(session, boss);
  if (fell) kill(session, boss, session.character().id);
}

void attack(Session& session, const req_wake_boss_attack& request) { hit(session, request.damage); }

void skillHurt(Session& session, const req_wake_boss_skill_hurt& request) { hit(session, request.damage); }

void leave(Session& session, const req_wake_boss_leave_copy&) {
  Boss& boss = session.state<Boss>();
  boss.fighting = false;
  returnToTown(session);
  session.send(ack_wake_boss_leave_copy{});
}

void wakeRank(Session& session, const req_wake_boss_get_wake_rank& request) {
  ack_wake_boss_get_wake_rank answer;
  answer.self = recordOf(session);
  std::vector<obj_wake_boss_role> rows{answer.self};
  for (const Helper& helper : kHelpers) {
    obj_wake_boss_role row;
    row.roleId = helper.roleId;
    row.name = helper.name;
    row.serverName = helper.server;
    row.wakeCount = 1;
    rows.push_back(row);
  }
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.wakeCount > b.wakeCount; });
  rows.resize(std::min<std::size_t>(rows.size(), static_cast<std::size_t>(std::max(request.count, 0))));
  answer.ranking = rows;
  session.send(answer);
}

void exchange(Session& session, const req_wake_boss_get_boss_score_exchange& request) {
  ack_wake_boss_get_boss_score_exchange answer;
  const WakeBossStoreCfgDef* goods = WakeBossStoreCfg::getWakeBossStoreCfgDefBy_itemid(request.goodsId);
  Json::Value& mounts = session.character().saved["mounts"];
  const int count = std::max(request.count, 1);
  const int price = goods ? goods->needScore * count : 0;
  if (!goods) {
    answer.errorCode = kUnknownGoods;
  } else if (mounts["deficient"].asInt() < price) {
    answer.errorCode = kTooLittle;
  } else if (!giveItems(session, {ItemGroup(goods->itemid, count)})) {
    answer.errorCode = kTooLittle;
  }
  if (answer.errorCode == 0) {
    mounts["deficient"] = mounts["deficient"].asInt() - price;
    answer.awards.push_back({"item", goods->itemid, count});
    tellScore(session);
  }
  session.send(answer);
}

/// The practice heroes strike once a second; the boss falls, or gets away when its time is up.
void tick(Session& session) {
  Boss& boss = session.state<Boss>();
  if (!boss.fighting) return;
  const std::time_t now = Clock::now();
  if (!awake(boss)) {
    boss.fighting = false;
    notify_wake_boss_boss_failed notice;
    notice.ranking = rankingOf(session, boss);
    return session.send(notice);
  }
  if (boss.lastTick >= now) return;
  for (; boss.lastTick < now; ++boss.lastTick) {
    for (std::size_t i = 0; i < std::size(kHelpers); ++i) {
      if (strike(boss, boss.helpers[i], kHelpers[i].damagePerSecond)) {
        sendHp(session, boss);
        return kill(session, boss, kHelpers[i].roleId);
      }
    }
  }
  sendHp(session, boss);
}

}  // namespace

bool wakeBossByAnother(Session& session) {
  Boss& boss = session.state<Boss>();
  if (awake(boss) || boss.fighting || session.character().level < kLevel) return false;
  const std::time_t ownCoolDown = boss.coolUntil;
  boss = Boss{};
  boss.coolUntil = ownCoolDown;
  boss.awakeUntil = Clock::now() + kBossSeconds;
  boss.wokenBy = 0;
  notify_wake_boss_boss_waked notice;
  notice.waker = helperRecord(0);
  notice.secondsToRefresh = kBossSeconds;
  notice.bossGroupId = kBossGroup;
  session.send(notice);
  return true;
}

namespace {

const Feature feature([](Routes& routes) {
  routes.on(getData);
  routes.on(wake);
  routes.on(enter);
  routes.on(attack);
  routes.on(skillHurt);
  routes.on(leave);
  routes.on(wakeRank);
  routes.on(exchange);
  routes.onTick.push_back(tick);
});

}  // namespace
}  // namespace practice
