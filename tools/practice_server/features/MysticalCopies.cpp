// The mystical copies: the list of the lists that are open now, the entry with its timed monsters, the boss that the
// pass may bring, and the award of the leave. The first list stays open and the others wait their turn; the copy list
// changes at midnight. On the day's first entry every timed monster comes out, later ones draw with the table's
// chances, and the boss comes after a clear in which every timed monster was killed. What lasts is the day, the
// number of the day's entries and the copies passed, which may be swept from then on; each run of a sweep is an entry
// of the day as well. The copies keep the days of their row in the activities' table, whichever way they are come to,
// a sweep's too: on another day every list waits for midnight and no copy takes anyone.

#include "practice_server/features/MysticalCopies.h"

#include <utility>

#include "config/pve/MysticalCopyCfg.h"
#include "config/world/SceneCfg.h"
#include "practice_server/Feature.h"
#include "practice_server/features/Activities.h"
#include "practice_server/features/Copies.h"
#include "practice_server/features/Days.h"
#include "practice_server/features/Growth.h"
#include "practice_server/features/Town.h"
#include "protocol/ErrorCode.h"
#include "protocol/messages/MysticalCopy.h"

namespace practice {
namespace {

constexpr int kActivity = 12;  // of the activities' table
constexpr int kOpenList = 1;
constexpr int kNotAgain = 0;

/// The copy that the character is in; a scene of 0 is none.
struct Run {
  int sceneId = 0;
  int timedMonsters = 0;
  bool passed = false;
  int kills = 0;         // timed monsters
  bool cleared = false;  // every timed monster was killed
  obj_mysticalmonster boss;
};

int entriesToday(const Character& character) {
  const Json::Value& saved = character.saved["mysticalCopy"];
  return saved["day"].asInt() == today() ? saved["entries"].asInt() : 0;
}

void listCopies(Session& session, const req_get_mystical_copylist&) {
  ack_get_mystical_copylist answer;
  const bool openToday = mysticalCopiesOpen();
  if (openToday) {
    obj_mysticalcopy open;
    open.listId = kOpenList;
    open.secondsUntilClose = secondsToMidnight();
    open.isOpen = 1;
    answer.normalCopies.push_back(open);
    // A client that keeps its list fixed shows the lists as they open and close; it counts down to midnight.
    answer.cycleCopies.push_back(open);
  }
  for (int listId = openToday ? kOpenList + 1 : kOpenList; listId <= MysticalCopyListCfg::listcount; ++listId) {
    obj_mysticalcopy closed;
    closed.listId = listId;
    closed.secondsUntilOpen = secondsToMidnight();
    answer.cycleCopies.push_back(closed);
  }
  answer.enterTimes = entriesToday(session.character());
  answer.refreshSeconds = secondsToMidnight();
  session.send(answer);
}

int refusal(const Character& character, const SceneCfgDef* scene, const MysticalCopyDef* copy, int listId) {
  if (!scene || !copy || scene->getSceneType() != SceneType::MysticalCopy || listId != kOpenList)
    return ErrorCode::NotOpen;
  if (!mysticalCopiesOpen()) return ErrorCode::NotOpen;
  if (MysticalCopyListCfg::getIndexFromCopyId(scene->getSceneID()) != listId) return ErrorCode::NotOpen;
  if (character.level < copy->minLv) return ErrorCode::LevelTooLow;
  return character.energy < scene->energyConsumption ? ErrorCode::NoEnergy : 0;
}

obj_mysticalmonster recordOf(const MysticalMonsterDef& monster) {
  obj_mysticalmonster record;
  record.monsterId = monster.monsterId;
  record.x = monster.param1;
  record.y = monster.param2;
  record.aliveSeconds = monster.existTime;
  return record;
}

void enter(Session& session, const req_enter_mysticalcopy& request) {
  Character& character = session.character();
  const SceneCfgDef* scene = SceneCfg::getCfg(request.sceneId);
  const MysticalCopyDef* copy = MysticalCopyCfg::getcfg(request.sceneId);
  ack_enter_mysticalcopy answer;
  answer.sceneId = request.sceneId;
  answer.again = request.again;
  answer.errorCode = refusal(character, scene, copy, request.listId);
  if (answer.errorCode != 0) return session.send(answer);

  const int entries = entriesToday(character);
  std::vector<MysticalMonsterDef> monsters;
  MysticalMonsterDef boss;
  if (entries == 0) {
    copy->getMysticalMonsters(monsters, boss);
  } else {
    copy->getMysticalMonsters(entries, monsters, boss);
  }
  Run& run = session.state<Run>();
  run = Run{.sceneId = request.sceneId, .boss = recordOf(boss)};
  for (const MysticalMonsterDef& monster : monsters) {
    answer.monsters.push_back(recordOf(monster));
    if (monster.monsterId != 0) ++run.timedMonsters;
  }
  countMysticalEntry(character);
  giveEnergy(session, -scene->energyConsumption);
  if (request.again == kNotAgain) leaveTown(session);
  session.send(answer);
}

void pass(Session& session, const req_pass_mysticalcopy& request) {
  Run& run = session.state<Run>();
  if (run.sceneId == 0 || request.sceneId != run.sceneId) return;
  // A failed run is told so and then left; it has nothing to answer.
  run.kills = static_cast<int>(request.killedMonsterIds.size());
  if (request.passed == 0) return;
  run.passed = true;
  if (const SceneCfgDef* scene = SceneCfg::getCfg(run.sceneId)) rememberPassed(session.character(), *scene);
  run.cleared = static_cast<int>(request.killedMonsterIds.size()) >= run.timedMonsters;
  ack_pass_mysticalcopy answer;
  if (run.cleared) answer.boss = run.boss;
  session.send(answer);
}

void leave(Session& session, const req_leave_mysticalcopy& request) {
  Run& run = session.state<Run>();
  ack_leave_mysticalcopy answer;
  const MysticalCopyDef* copy = MysticalCopyCfg::getcfg(run.sceneId);
  if (run.sceneId == 0 || request.sceneId != run.sceneId || !copy) {
    answer.errorCode = ErrorCode::NotOpen;
    return session.send(answer);
  }
  const SceneCfgDef* scene = SceneCfg::getCfg(run.sceneId);
  if (run.passed) {
    if (scene) {
      MysticalRunAward given = giveClearedMysticalRun(session, *scene);
      answer.award.gold = given.gold;
      answer.award.exp = given.exp;
      answer.awardTexts = std::move(given.awards);
    }
    const bool bossKilled = request.killedBossId != 0 && request.killedBossId == run.boss.monsterId;
    if (bossKilled) {
      answer.lastAwardText = copy->bossAward;
      giveDrops(session, answer.lastAwardText);
    }
  } else if (run.kills > 0 && !copy->awards.empty()) {
    // A run that was not passed, after a timed kill, keeps the first award only.
    answer.awardTexts.push_back(copy->awards.front());
    giveDrops(session, answer.awardTexts.back());
  }
  run = Run{};
  returnToTown(session);
  session.send(answer);
}

const Feature feature([](Routes& routes) {
  routes.on(listCopies);
  routes.on(enter);
  routes.on(pass);
  routes.on(leave);
});

}  // namespace

bool mysticalCopiesOpen() { return isActivityOpen(kActivity); }

MysticalRunAward giveClearedMysticalRun(Session& session, const SceneCfgDef& scene) {
  const MysticalCopyDef* copy = MysticalCopyCfg::getcfg(scene.getSceneID());
  if (!copy || scene.getSceneType() != SceneType::MysticalCopy) return {};
  MysticalRunAward given{.gold = scene.copyGold, .exp = scene.copyExp};
  giveGold(session, given.gold);
  giveExp(session, given.exp);
  // The awards come together, or together by mail when the bag has no room for them all.
  given.awards = copy->awards;
  for (const std::string& award : given.awards) {
    given.awardText += (given.awardText.empty() || award.empty() ? "" : ";") + award;
  }
  giveDrops(session, given.awardText);
  return given;
}

void countMysticalEntry(Character& character) {
  const int entries = entriesToday(character);
  character.saved["mysticalCopy"]["day"] = today();
  character.saved["mysticalCopy"]["entries"] = entries + 1;
}

}  // namespace practice
