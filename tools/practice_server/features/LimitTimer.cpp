// The time-limited monster copy: the server places the monsters, tops them up every few seconds to the copy's most,
// counts the kills into a score, and at the end gives the chest of the score's bracket, or for a few diamonds one of
// the awards in it. A run lives only in the session; nothing of it lasts but what it gives.

#include <algorithm>
#include <ctime>
#include <map>
#include <vector>

#include "common/Clock.h"
#include "common/Random.h"
#include "common/Rewards.h"
#include "config/event/ActivityCfg.h"
#include "config/pve/TimeLimitKillCopyCfg.h"
#include "config/role/ItemCfg.h"
#include "practice_server/Feature.h"
#include "practice_server/features/Bag.h"
#include "practice_server/features/DungeonFloors.h"
#include "practice_server/features/Growth.h"
#include "practice_server/features/Town.h"
#include "protocol/ErrorCode.h"
#include "protocol/messages/Copy.h"

namespace practice {
namespace {

enum LeaveType { kTicket = 0, kDraw = 1 };

constexpr int kDrawCost = 10;  // diamonds, as the accounts tell the player before the draw
constexpr int kFirstInstance = 1;

struct Run {
  int sceneId = 0;
  std::time_t endsAt = 0;
  std::time_t lastRefresh = 0;
  int score = 0;
  int kills = 0;
  int nextInstance = kFirstInstance;
  std::map<int, int> alive;  // monster of each instance
};

/// The monsters of the groups that the score has opened, each drawn by its weight.
const TlkMonsterCfgDef* drawMonster(const TimeLimitKillCopyCfgDef& copy, int score) {
  std::vector<const TlkMonsterCfgDef*> pool;
  int weights = 0;
  for (std::size_t group = 0; group < copy.monsterGroups.size(); ++group) {
    const int needs = group < copy.needScores.size() ? copy.needScores[group] : 0;
    if (score < needs) continue;
    for (const TlkMonsterCfgDef& monster : copy.monsterGroups[group]) {
      pool.push_back(&monster);
      weights += std::max(monster.param2, 0);
    }
  }
  if (pool.empty() || weights <= 0) return nullptr;
  int draw = Random::below(weights);
  for (const TlkMonsterCfgDef* monster : pool) {
    draw -= std::max(monster->param2, 0);
    if (draw < 0) return monster;
  }
  return pool.back();
}

/// New monsters until the copy's most stand.
std::vector<obj_tlk_monster> topUp(Run& run, const TimeLimitKillCopyCfgDef& copy) {
  std::vector<obj_tlk_monster> added;
  while (static_cast<int>(run.alive.size()) < copy.maxmonsternum) {
    const TlkMonsterCfgDef* monster = drawMonster(copy, run.score);
    if (!monster) break;
    obj_tlk_monster record;
    record.instanceId = run.nextInstance++;
    record.monsterId = monster->monsterId;
    run.alive[record.instanceId] = record.monsterId;
    added.push_back(record);
  }
  return added;
}

void enter(Session& session, const req_enter_tlk_copy& request) {
  const TimeLimitKillCopyCfgDef* copy = TimeLimitKillCopyCfg::sCfg.find(request.sceneId);
  ack_enter_tlk_copy answer;
  answer.sceneId = request.sceneId;
  Run& run = session.state<Run>();
  // A copy of a pass's list is entered for what its row costs, the pass and the energy, at its level or above.
  const LimitActivityDef* entry = LimitActivityCfg::getLimitByMapID(request.sceneId);
  std::vector<ItemGroup> passes;
  int energy = 0;
  if (entry) rewardsCmds2ItemArray(entry->cost, passes, nullptr, nullptr, nullptr, nullptr, nullptr, &energy);
  if (!copy || run.sceneId != 0) {
    answer.errorCode = ErrorCode::NotOpen;
  } else if (const int refused = entryRefusal(session.character(), entry ? entry->minlvl : 0, energy); refused != 0) {
    answer.errorCode = refused;
  } else if (!takeItems(session, passes)) {
    answer.errorCode = ErrorCode::MissingItem;
  }
  if (answer.errorCode != 0) return session.send(answer);
  giveEnergy(session, -energy);
  const std::time_t now = Clock::now();
  run = Run{.sceneId = request.sceneId, .endsAt = now + copy->lasttime, .lastRefresh = now};
  answer.seconds = copy->lasttime;
  answer.monsters = topUp(run, *copy);
  leaveTown(session);
  session.send(answer);
}

void refresh(Session& session) {
  Run& run = session.state<Run>();
  const TimeLimitKillCopyCfgDef* copy = run.sceneId != 0 ? TimeLimitKillCopyCfg::sCfg.find(run.sceneId) : nullptr;
  const std::time_t now = Clock::now();
  if (!copy || now >= run.endsAt || now - run.lastRefresh < copy->refreshtime) return;
  run.lastRefresh = now;
  notify_refresh_tlk_monster notice;
  notice.monsters = topUp(run, *copy);
  if (!notice.monsters.empty()) session.send(notice);
}

void kill(Session& session, const req_kill_tlk_monster& request) {
  Run& run = session.state<Run>();
  ack_kill_tlk_monster answer;
  for (const obj_tlk_monster& killed : request.monsters) {
    const auto alive = run.alive.find(killed.instanceId);
    if (alive == run.alive.end() || alive->second != killed.monsterId) continue;
    run.alive.erase(alive);
    ++run.kills;
    if (const TlkMonsterCfgDef* row = TimeLimitKillCopyCfg::getTlkMonsterCfg(run.sceneId, killed.monsterId)) {
      run.score += row->param1;
    }
  }
  answer.errorCode = run.sceneId == 0 ? ErrorCode::NotOpen : ErrorCode::None;
  answer.score = run.score;
  answer.killCount = run.kills;
  session.send(answer);
}

/// The chest of the score's bracket: the highest whose score is reached, in the order of the file; 0 for none.
int chestOf(const TimeLimitKillCopyCfgDef& copy, int score) {
  int chest = 0;
  for (const TimeLimitKillCopyAward& award : copy.awardList) {
    if (score >= award.awardScore) chest = std::atoi(award.awardItem.c_str());
  }
  return chest;
}

void leave(Session& session, const req_leave_tlk_copy& request) {
  Run& run = session.state<Run>();
  ack_leave_tlk_copy answer;
  answer.leaveType = request.leaveType;
  const TimeLimitKillCopyCfgDef* copy = run.sceneId != 0 ? TimeLimitKillCopyCfg::sCfg.find(run.sceneId) : nullptr;
  const int chest = copy ? chestOf(*copy, run.score) : 0;
  if (!copy || (request.leaveType == kDraw && chest == 0)) {
    answer.errorCode = ErrorCode::NotOpen;
    return session.send(answer);
  }
  if (request.leaveType == kDraw) {
    if (session.character().rmb < kDrawCost) {
      answer.errorCode = ErrorCode::TooFewDiamonds;
      return session.send(answer);
    }
    // A chest that lists no awards of its own is drawn as itself.
    const ItemCfgDef* box = ItemCfg::getCfg(chest);
    const int awards = box ? box->ReadInt("rewardnum", 0) : 0;
    const std::string award = awards > 0 ? box->ReadStr("rewards" + std::to_string(Random::below(awards) + 1))
                                         : "item " + std::to_string(chest) + "*1";
    if (!giveReward(session, award)) {
      answer.errorCode = ErrorCode::BagFull;
      return session.send(answer);
    }
    giveRmb(session, -kDrawCost);
    answer.awardText = award;
  } else if (chest != 0) {
    answer.awardText = "item " + std::to_string(chest) + "*1";
    if (!giveReward(session, answer.awardText)) {
      answer.errorCode = ErrorCode::BagFull;
      return session.send(answer);
    }
  }
  run = Run{};
  returnToTown(session);
  session.send(answer);
}

const Feature feature([](Routes& routes) {
  routes.on(enter);
  routes.on(kill);
  routes.on(leave);
  routes.onTick.push_back(refresh);
});

}  // namespace
}  // namespace practice
