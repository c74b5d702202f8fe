// The statue defence: a few entries a day, each for energy; the waves are the client's, and each one it reports
// cleared pays for its kills. What lasts is kept in character.saved["defendStatue"]: the entries used today and the
// most waves held at each level.
// The normal dungeons: a run begins at a floor for energy, and its last floor pays the floor's gold and experience.
// Each dungeon's record, in character.saved["dungeons"], keeps the day's floor to go on from (0 before the first, -1
// once every floor is cleared) and the day's resets, which a new day clears, and the most floors ever cleared. The
// floors from the day's one up to that many may be swept, for the energy of a run and each floor's award; a reset,
// for the diamonds that the table asks and as often a day as the VIP level lets, starts the day's floors again.

#include <algorithm>
#include <ctime>
#include <string>
#include <utility>

#include "config/event/TypeNames.h"
#include "config/pve/DungeonCfg.h"
#include "config/pve/WaveCfg.h"
#include "config/shop/VipCfg.h"
#include "config/world/SceneCfg.h"
#include "practice_server/Feature.h"
#include "practice_server/features/Days.h"
#include "practice_server/features/DungeonFloors.h"
#include "practice_server/features/Growth.h"
#include "practice_server/features/Quest.h"
#include "practice_server/features/Town.h"
#include "practice_server/features/Welfare.h"
#include "protocol/ErrorCode.h"
#include "protocol/messages/Dungeon.h"
#include "protocol/messages/Property.h"

namespace practice {
namespace {

enum Error { kNoEntriesLeft = 44 };
constexpr int kEntriesPerDay = 3;

/// The defence under way; level 0 for none.
struct Defence {
  int level = 0;
  int sceneId = 0;
};

/// The floor of the normal dungeon under way; 0 for none.
struct DungeonRun {
  int sceneId = 0;
  bool wayDownOpen = false;  ///< the floor it stands on reported cleared, with a portal down
};

enum FloorResult { kAreaCleared = 0, kLastFloorCleared = 2 };
constexpr int kEveryFloorCleared = -1;
constexpr int kFloorsPerMap = 100;  // a floor's place in its dungeon is its map id's last two digits

Json::Value& savedOf(Character& character) { return character.saved["defendStatue"]; }

int entriesUsedToday(const Character& character) {
  const Json::Value& saved = character.saved["defendStatue"];
  return saved["day"].asInt() == today() ? saved["used"].asInt() : 0;
}

int entriesLeft(const Character& character) { return std::max(kEntriesPerDay - entriesUsedToday(character), 0); }

/// The statue's dungeon of that level and first map; null for none.
const DungeonCfgDef* defenceOf(int level, int sceneId) {
  for (const DungeonCfgDef* row : DungeonCfg::getDungeonDatasByType(SceneType::DefendStatue)) {
    if (row->difficulty == level && row->firstmap == sceneId) return row;
  }
  return nullptr;
}

/// The normal dungeon of which the scene is a floor; null for none.
const DungeonCfgDef* dungeonOf(int sceneId) {
  return dungeonOfFloor(DungeonCfg::getDungeonDatasByType(SceneType::Dungeon), sceneId);
}

// The records of the normal dungeons

Json::Value& recordOf(Character& character, int dungeonId) {
  Json::Value& record = character.saved["dungeons"][std::to_string(dungeonId)];
  // The day's floor and resets are the day's own.
  if (record["day"].asInt() != today()) {
    record["day"] = today();
    record["level"] = 0;
    record["resets"] = 0;
  }
  return record;
}

obj_dungeonstate stateOf(Character& character, int dungeonId) {
  const Json::Value& record = recordOf(character, dungeonId);
  obj_dungeonstate state;
  state.dungeonId = dungeonId;
  state.level = record["level"].asInt();
  state.resetCount = record["resets"].asInt();
  state.progress = record["progress"].asInt();
  return state;
}

/// The records of the dungeons that the character has been in.
std::vector<obj_dungeonstate> statesOf(Character& character) {
  std::vector<obj_dungeonstate> states;
  for (const DungeonCfgDef* row : DungeonCfg::getDungeonDatasByType(SceneType::Dungeon)) {
    if (character.saved["dungeons"].isMember(std::to_string(row->dungeonid)))
      states.push_back(stateOf(character, row->dungeonid));
  }
  return states;
}

void tellState(Session& session, int dungeonId) {
  notify_dungeon_state notice;
  notice.states.push_back(stateOf(session.character(), dungeonId));
  session.send(notice);
}

/// The floor up to which the dungeon may be swept: its first map before the most floors ever cleared; 0 for none.
int lastSweptFloor(const DungeonCfgDef& row, const obj_dungeonstate& state) {
  if (state.progress <= 0 || state.level == kEveryFloorCleared) return 0;
  const int last = row.firstmap - 1 + state.progress % kFloorsPerMap;
  return last >= std::max(state.level, row.firstmap) ? last : 0;
}

/// Notes the floor cleared in the record: the day's floor goes on past it, or, after the `last`, every floor is
/// cleared for the day; and the most floors cleared grow.
void recordFloorCleared(Session& session, const DungeonCfgDef& row, int sceneId, bool last) {
  Json::Value& record = recordOf(session.character(), row.dungeonid);
  record["level"] = last ? kEveryFloorCleared : sceneId + 1;
  record["progress"] = std::max(record["progress"].asInt(), sceneId - row.firstmap + 1);
  tellState(session, row.dungeonid);
}

/// The floor where the day's run of the dungeon begins: the one that its record goes on from, or its first map before
/// any; 0 once every floor is cleared today. Read without making a record, so a refused begin leaves none.
int floorToBeginAt(const Character& character, const DungeonCfgDef& row) {
  const Json::Value& record = character.saved["dungeons"][std::to_string(row.dungeonid)];
  const int level = record["day"].asInt() == today() ? record["level"].asInt() : 0;
  if (level == kEveryFloorCleared) return 0;
  return level == 0 ? row.firstmap : level;
}

int refusal(const Character& character, const DungeonCfgDef* row, int sceneId, SceneType kind) {
  const int refused = startRefusal(character, row, sceneId, kind);
  const bool mayComeIn = refused == ErrorCode::None || refused == ErrorCode::NoEnergy;
  return mayComeIn && kind == SceneType::DefendStatue && entriesLeft(character) == 0 ? kNoEntriesLeft : refused;
}

void listEntries(Session& session, const req_get_towerdefense_data&) {
  ack_get_towerdefense_data answer;
  answer.timesLeft = entriesLeft(session.character());
  session.send(answer);
}

void enter(Session& session, const req_enter_tower_room& request) {
  Character& character = session.character();
  const DungeonCfgDef* row = defenceOf(request.level, request.sceneId);
  ack_enter_tower_room answer;
  answer.errorCode = refusal(character, row, request.sceneId, SceneType::DefendStatue);
  if (answer.errorCode == ErrorCode::None) {
    giveEnergy(session, -row->energy_consumption);
    Json::Value& saved = savedOf(character);
    saved["used"] = entriesUsedToday(character) + 1;
    saved["day"] = today();
    leaveTown(session);
    session.state<Defence>() = {request.level, request.sceneId};
  }
  session.send(answer);
}

void clearWave(Session& session, const req_tower_room_next_wave& request) {
  const Defence defence = session.state<Defence>();
  if (defence.level == 0 || request.level != defence.level) return;
  const DefendStatueCfgDef* wave = DefendStatueCfg::getDefendStatueCfg(request.level, request.wave);
  if (!wave) return;
  const int kills = std::max(request.monstersKilled, 0);
  giveGold(session, std::int64_t{wave->gold_coef} * kills);
  giveExp(session, std::int64_t{wave->exp_coef} * kills);
  Json::Value& best = savedOf(session.character())["bestWave"][std::to_string(request.level)];
  best = std::max(best.asInt(), request.wave);
}

void leave(Session& session, const req_leave_tower_room&) {
  ack_leave_tower_room answer;
  answer.errorCode = session.state<Defence>().level != 0 ? ErrorCode::None : ErrorCode::Refused;
  session.send(answer);
  if (std::exchange(session.state<Defence>(), {}).level != 0) returnToTown(session);
}

void beginDungeon(Session& session, const req_begin_normal_dunge& request) {
  const DungeonCfgDef* row = dungeonOf(request.sceneId);
  ack_begin_normal_dunge answer;
  answer.sceneId = request.sceneId;
  // A run begins where the day's record stands and nowhere else that a client may name: a lying one would otherwise
  // be paid a last floor that it never came down to.
  const bool atItsFloor = row && request.sceneId == floorToBeginAt(session.character(), *row);
  answer.errorCode =
      atItsFloor ? refusal(session.character(), row, request.sceneId, SceneType::Dungeon) : ErrorCode::Refused;
  if (answer.errorCode == ErrorCode::None) {
    giveEnergy(session, -row->energy_consumption);
    leaveTown(session);
    session.state<DungeonRun>() = {request.sceneId};
    recordQuestDungeonEntry(session.character());
  }
  session.send(answer);
  // The day's schedule counts the way down, as its row's words say: "Enter the dungeon".
  if (answer.errorCode == ErrorCode::None) countScheduleActivity(session, getDailyScheduleTypeByName("dungeon"));
}

/// An area cleared opens the way on; the last floor cleared pays for it; a death or a run given up ends it bare.
void finishFloor(Session& session, const req_finish_dungecopy& request) {
  DungeonRun& run = session.state<DungeonRun>();
  ack_finish_dungecopy answer;
  answer.result = request.result;
  answer.sceneId = request.sceneId;
  const bool lastClaimed = request.result == kLastFloorCleared;
  if (run.sceneId == 0 ||
      !isFloorOfRun(DungeonCfg::getDungeonDatasByType(SceneType::Dungeon), SceneType::Dungeon, run.sceneId,
                    run.wayDownOpen, request.sceneId) ||
      (lastClaimed && !isLastFloor(*dungeonOf(request.sceneId), request.sceneId))) {
    answer.errorCode = ErrorCode::Refused;
    return session.send(answer);
  }
  const bool wentDown = request.sceneId != run.sceneId;
  const int sceneId = run.sceneId = request.sceneId;
  const DungeonCfgDef& row = *dungeonOf(sceneId);
  run.wayDownOpen = opensTheWayDown(row, sceneId, request.result == kAreaCleared) || (run.wayDownOpen && !wentDown);
  if (request.result == kAreaCleared) {
    // The record goes on as the run does, by the way down: a floor without one, or the last, keeps it where it stands.
    if (run.wayDownOpen) recordFloorCleared(session, row, sceneId, false);
    return session.send(answer);
  }
  if (request.result == kLastFloorCleared) {
    recordFloorCleared(session, row, sceneId, true);
    answer.awards.push_back(floorAward(session, row, *SceneCfg::getCfg(sceneId)));
  } else {
    // Nothing is paid, but the record still names the floor where the run ended: the result's panel reads its floor
    // from the last record, and with none it would read floor 0.
    answer.awards.emplace_back().firstNumber = floorNumber(row, sceneId);
  }
  session.state<DungeonRun>() = {};
  session.send(answer);
  returnToTown(session);
}

void listStates(Session& session, const req_get_dungeon_state&) {
  ack_get_dungeon_state answer;
  answer.states = statesOf(session.character());
  session.send(answer);
}

/// Runs the floors from the day's one up to the most ever cleared, for the energy of one run.
void sweepDungeon(Session& session, const req_dungcopy_sweeping& request) {
  Character& character = session.character();
  const DungeonCfgDef* row = DungeonCfg::getDungeonCfg(SceneType::Dungeon, request.dungeonId);
  ack_dungcopy_sweeping answer;
  answer.dungeonId = request.dungeonId;
  const obj_dungeonstate state = row ? stateOf(character, row->dungeonid) : obj_dungeonstate{};
  const int last = row ? lastSweptFloor(*row, state) : 0;
  if (last == 0 || character.level < row->minlvl) {
    answer.errorCode = ErrorCode::Refused;
  } else if (character.energy < row->energy_consumption) {
    answer.errorCode = ErrorCode::NoEnergy;
  }
  if (answer.errorCode != 0) return session.send(answer);

  giveEnergy(session, -row->energy_consumption);
  for (int floor = std::max(state.level, row->firstmap); floor <= last; ++floor) {
    // A floor that the scenes do not list has nothing to give.
    if (const SceneCfgDef* scene = SceneCfg::getCfg(floor)) answer.awards.push_back(floorAward(session, *row, *scene));
  }
  recordFloorCleared(session, *row, last, last + 1 >= row->firstmap + std::max(row->floor, 1));
  session.send(answer);
}

/// Starts the day's floors again, for the table's price of the day's next reset.
void resetDungeon(Session& session, const req_dungcopy_reset& request) {
  Character& character = session.character();
  const DungeonCfgDef* row = DungeonCfg::getDungeonCfg(SceneType::Dungeon, request.dungeonId);
  ack_dungcopy_reset answer;
  const VipPrivilegeCfgDef* vip = VipPrivilegeCfg::getCfg(character.saved["vip"]["level"].asInt());
  const obj_dungeonstate state = row ? stateOf(character, row->dungeonid) : obj_dungeonstate{};
  const int price = row ? DungeonCfg::getResetCost(row->dungeonid, state.resetCount) : -1;
  if (!row || !vip || state.resetCount >= vip->dungresettimes || price < 0 || state.level == 0) {
    answer.errorCode = ErrorCode::Refused;
  } else if (character.rmb < price) {
    answer.errorCode = ErrorCode::TooFewDiamonds;
  }
  if (answer.errorCode != 0) return session.send(answer);

  giveRmb(session, -price);
  Json::Value& record = recordOf(character, row->dungeonid);
  record["level"] = 0;
  record["resets"] = state.resetCount + 1;
  tellState(session, row->dungeonid);
  session.send(answer);
}

/// The day's floors and resets start again.
void tellNewDay(Session& session) {
  notify_dungeon_state notice;
  notice.states = statesOf(session.character());
  if (!notice.states.empty()) session.send(notice);
}

const Feature feature([](Routes& routes) {
  routes.on(listEntries);
  routes.on(enter);
  routes.on(clearWave);
  routes.on(leave);
  routes.on(beginDungeon);
  routes.on(finishFloor);
  routes.on(listStates);
  routes.on(sweepDungeon);
  routes.on(resetDungeon);
  routes.onNewDay.push_back(tellNewDay);
});

}  // namespace
}  // namespace practice
