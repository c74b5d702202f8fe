// The tower: three difficulties, each a run of floors, one scene a floor. A climb starts at the floor after the last
// one passed; a cleared floor opens the portal to the next, and the last floor, a fall or leaving ends the climb with
// an award for the floors passed on it. Two rankings, of players and of servers, with practice rivals. What lasts:
// the floors passed in each difficulty, and the climbs left today.

#include <algorithm>
#include <string>

#include "common/ItemGroup.h"
#include "config/pve/VientianeTowerCfg.h"
#include "practice_server/Feature.h"
#include "practice_server/features/Bag.h"
#include "practice_server/features/Growth.h"
#include "practice_server/features/Mail.h"
#include "practice_server/features/Town.h"
#include "protocol/ErrorCode.h"
#include "protocol/messages/VientianeTower.h"

namespace practice {
namespace {

enum Error { kNoSuchTower = 1, kAllPassed = 2, kNoClimb = 4 };

constexpr int kClimbsADay = 5;
constexpr int kFloorAwardItem = 103;
constexpr int kServerId = 1;
constexpr const char* kServerName = kWorldName;
constexpr int kRivals = 23;  // players of the ranking beside the hero

/// The climb under way; difficulty 0 is none.
struct Climb {
  int difficulty = 0;
  int scene = 0;
  int passedOnIt = 0;
};

Json::Value& savedOf(Character& character) { return character.saved["vientianeTower"]; }

int passed(Character& character, int difficulty) {
  return savedOf(character)["passed"][std::to_string(difficulty)].asInt();
}

int climbsLeft(Character& character) {
  const Json::Value& saved = savedOf(character);
  return saved.isMember("climbsLeft") ? saved["climbsLeft"].asInt() : kClimbsADay;
}

vientiane_tower_cell cellOf(Character& character, int difficulty) {
  return {difficulty, passed(character, difficulty)};
}

void info(Session& session, const req_vientianeTower_copy_info&) {
  Character& character = session.character();
  ack_vientianeTower_copy_info answer;
  for (const VientianeTowerCfgDef* row : VientianeTowerCfg::getAllVientianeTowerCfgDef()) {
    if (passed(character, row->difficulty) > 0) answer.cells.push_back(cellOf(character, row->difficulty));
  }
  answer.timesLeft = climbsLeft(character);
  session.send(answer);
}

void enter(Session& session, const req_enter_vientianeTower_copy& request) {
  Character& character = session.character();
  Climb& climb = session.state<Climb>();
  const VientianeTowerCfgDef* row = VientianeTowerCfg::getVientianeTowerCfgDefBy_difficulty(request.difficulty);
  ack_enter_vientianeTower_copy answer;
  answer.difficulty = request.difficulty;
  if (!row) {
    answer.errorCode = kNoSuchTower;
  } else if (passed(character, request.difficulty) >= row->max_layer) {
    answer.errorCode = kAllPassed;
  } else if (climbsLeft(character) <= 0) {
    answer.errorCode = ErrorCode::NoEntriesLeft;  // the tip of the copies' entries that a day has used up
  }
  if (answer.errorCode != 0) return session.send(answer);
  savedOf(character)["climbsLeft"] = climbsLeft(character) - 1;
  climb = {request.difficulty, row->first_scene + passed(character, request.difficulty), 0};
  leaveTown(session);
  answer.sceneId = climb.scene;
  session.send(answer);
}

void result(Session& session, const req_enter_vientianeTower_result& request) {
  Character& character = session.character();
  Climb& climb = session.state<Climb>();
  ack_enter_vientianeTower_result answer;
  const VientianeTowerCfgDef* row = VientianeTowerCfg::getVientianeTowerCfgDefBy_difficulty(climb.difficulty);
  answer.timesLeft = climbsLeft(character);
  if (!row) {
    answer.errorCode = kNoClimb;
    return session.send(answer);
  }
  answer.sceneId = climb.scene;
  answer.cleared = request.cleared != 0 ? 1 : 0;
  if (request.cleared != 0) {
    Json::Value& floors = savedOf(character)["passed"][std::to_string(climb.difficulty)];
    floors = std::min(floors.asInt() + 1, row->max_layer);
    ++climb.passedOnIt;
  }
  answer.cell = cellOf(character, climb.difficulty);
  const bool more = request.cleared != 0 && request.leaving == 0 && answer.cell.floorsPassed < row->max_layer;
  if (more) {
    ++climb.scene;  // the portal leads there
    return session.send(answer);
  }
  // The climb ends: an award for each floor passed on it.
  answer.showsAward = 1;
  answer.endsRun = 1;
  // The floor reached, which the panel's title and its first line both name: the last one cleared.
  answer.showsFloor = climb.scene % 100 - (answer.cleared != 0 ? 0 : 1);
  answer.awardValue = climb.passedOnIt;
  if (climb.passedOnIt > 0) {
    answer.awards.push_back({kFloorAwardItem, climb.passedOnIt, 0});
    giveOrMail(session, {ItemGroup(kFloorAwardItem, climb.passedOnIt)},
               {.sender = "The Tower Keeper",
                .title = "Your floors' award",
                .body = "Your bag had no room for the award of the floors you climbed, so we sent it on to you here."});
  }
  climb = Climb{};
  returnToTown(session);
  session.send(answer);
}

/// The hero among practice rivals, by floors passed in all difficulties.
std::vector<obj_vientiane_paihangdata> playerRanking(Character& character) {
  std::vector<obj_vientiane_paihangdata> rows;
  int own = 0;
  for (const VientianeTowerCfgDef* row : VientianeTowerCfg::getAllVientianeTowerCfgDef()) {
    own += passed(character, row->difficulty);
  }
  rows.push_back({character.name, character.id, kServerId, own, kServerName, 0});
  for (int i = 0; i < kRivals; ++i) {
    rows.push_back({"Climber " + std::to_string(i + 1), 9300 + i, 2 + i % 2, kRivals - i, "Far Isles", 0});
  }
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.value > b.value; });
  return rows;
}

template <typename Row>
std::vector<Row> slice(const std::vector<Row>& rows, int first, int last) {
  std::vector<Row> part;
  for (int rank = std::max(first, 1); rank <= last && rank <= static_cast<int>(rows.size()); ++rank) {
    part.push_back(rows[static_cast<std::size_t>(rank - 1)]);
  }
  return part;
}

void roleRank(Session& session, const req_vientianeTowerCopy_role_rank& request) {
  Character& character = session.character();
  const std::vector<obj_vientiane_paihangdata> rows = playerRanking(character);
  ack_vientianeTowerCopy_role_rank answer;
  answer.rows = slice(rows, request.firstRank, request.lastRank);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].roleId == character.id && rows[i].value > 0) answer.ownRank = static_cast<int>(i) + 1;
  }
  session.send(answer);
}

void serverRank(Session& session, const req_vientianeTowerCopy_server_rank& request) {
  const std::vector<server_vientiane_paihangdata> rows{
      {2, "Far Isles", 140}, {kServerId, kServerName, 60}, {3, "Ember Vale", 12}};
  ack_vientianeTowerCopy_server_rank answer;
  answer.rows = slice(rows, request.firstRank, request.lastRank);
  session.send(answer);
}

void newDay(Session& session) { savedOf(session.character())["climbsLeft"] = kClimbsADay; }

const Feature feature([](Routes& routes) {
  routes.on(info);
  routes.on(enter);
  routes.on(result);
  routes.on(roleRank);
  routes.on(serverRank);
  routes.onNewDay.push_back(newDay);
});

}  // namespace
}  // namespace practice
