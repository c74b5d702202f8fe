// The hall of fame: a tower of waves, each held by four famous players (the heroes that the hall's table names for
// the wave, until the character climbs a wave first and takes its first position). The fight is the client's; the
// server checks the wave that is started and finished, moves the character up on a win and pays the wave's award. What
// lasts is kept in character.saved["famesHall"]: the wave fought next, the highest one climbed, and the waves the
// character holds.

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "config/pve/FamousCfg.h"
#include "config/role/ObjJob.h"
#include "config/role/RoleTpltCfg.h"
#include "practice_server/Feature.h"
#include "practice_server/features/Copies.h"
#include "practice_server/features/Quest.h"
#include "practice_server/features/Town.h"
#include "protocol/messages/FamesHall.h"

namespace practice {
namespace {

enum Error { kNotThatWave = 2, kAllClimbed = 3, kWrongScene = 4 };
enum Outcome { kLost = 1, kWon = 2 };

constexpr int kHallScene = 501224;
constexpr int kPositions = 4;
constexpr int kListVersion = 1;

/// The weapon each job's famous heroes carry, by job.
constexpr int kWeaponLooks[kJobCount] = {1001, 1002, 1003, 1004};

/// The run under way; 0 for none.
struct Run {
  int wave = 0;
};

Json::Value& savedOf(Character& character) { return character.saved["famesHall"]; }

int lastWave() { return std::max(FamousDataCfg::mData.famesHall_layers, 1); }
int listedWaves() { return std::max(FamousDataCfg::mData.pass_layers, 1); }

int currentWave(const Character& character) {
  const Json::Value& saved = character.saved["famesHall"];
  return saved.isMember("current") ? saved["current"].asInt() : 1;
}

int topWave(const Character& character) { return character.saved["famesHall"]["top"].asInt(); }

/// The first listed wave: the window ends at the hall's last wave, and starts no higher than the current one.
int startWave(const Character& character) {
  const int highest = std::max(lastWave() - listedWaves() + 1, 1);
  return std::clamp(currentWave(character), 1, highest);
}

obj_fames_info holderOf(const Character& character, int wave, int position) {
  obj_fames_info record;
  const FamousCfgDef* row = FamousCfg::getFamousCfg(wave * 10 + position);
  record.level = row ? row->default_lvl : wave * 5;
  const Json::Value& held = character.saved["famesHall"]["held"];
  if (position == 0 &&
      std::any_of(held.begin(), held.end(), [wave](const Json::Value& v) { return v.asInt() == wave; })) {
    record.name = character.name;
    record.templateId = character.roleType;
    record.level = character.level;
    return record;
  }
  // A position that no character holds is the wave's own hero, as the hall's table names it.
  if (!row) return record;
  record.name = row->default_name;
  record.templateId = row->default_roletplt;
  const RoleTpltCfg* tplt = RoleTpltCfg::getCfg(row->default_roletplt);
  const auto job = tplt ? static_cast<std::size_t>(tplt->job) : std::size(kWeaponLooks);
  if (job < std::size(kWeaponLooks)) record.weaponId = kWeaponLooks[job];
  return record;
}

/// Each position's list runs from the highest listed wave down.
void listFamous(Session& session, const req_fameshall_fameslist&) {
  const Character& character = session.character();
  ack_fameshall_fameslist answer;
  std::vector<obj_fames_info>* lists[kPositions] = {&answer.position0, &answer.position1, &answer.position2,
                                                    &answer.position3};
  const int start = startWave(character);
  const int last = std::min(start + listedWaves() - 1, lastWave());
  for (int position = 0; position < kPositions; ++position) {
    for (int wave = last; wave >= start; --wave) lists[position]->push_back(holderOf(character, wave, position));
  }
  session.send(answer);
}

void sendWaves(Session& session, const req_fameshall_player_data&) {
  const Character& character = session.character();
  ack_fameshall_player_data answer;
  answer.currentWave = currentWave(character);
  answer.topWave = topWave(character);
  answer.startWave = startWave(character);
  answer.listVersion = kListVersion;
  session.send(answer);
}

void begin(Session& session, const req_fameshall_beginBattle& request) {
  const Character& character = session.character();
  ack_fameshall_beginbattle answer;
  answer.sceneId = request.sceneId;
  if (request.sceneId != kHallScene) {
    answer.errorCode = kWrongScene;
  } else if (currentWave(character) > lastWave()) {
    answer.errorCode = kAllClimbed;
  } else if (request.wave != currentWave(character)) {
    answer.errorCode = kNotThatWave;
  }
  if (answer.errorCode == 0) {
    if (session.state<Run>().wave == 0) leaveTown(session);
    session.state<Run>().wave = request.wave;
  }
  session.send(answer);
}

/// A win moves the character a wave up and pays the wave's award; the answer lists the waves paid.
void finish(Session& session, const req_finish_famesHall& request) {
  Character& character = session.character();
  const int wave = std::exchange(session.state<Run>().wave, 0);
  ack_finish_famesHall answer;
  if (wave != 0 && request.outcome == kWon && request.wave == wave) {
    Json::Value& saved = savedOf(character);
    saved["current"] = wave + 1;
    if (wave > topWave(character)) {
      saved["top"] = wave;
      saved["held"].append(wave);  // the first to climb it takes its first position
    }
    const FamousDungeCfgDef* row = FamousCfg::getFamousDungeCfg(wave);
    if (row) giveDrops(session, row->award);
    answer.waveIds.push_back(wave);
    recordQuestHallWave(character, wave);
  }
  session.send(answer);
  if (wave != 0) returnToTown(session);
}

const Feature feature([](Routes& routes) {
  routes.on(listFamous);
  routes.on(sendWaves);
  routes.on(begin);
  routes.on(finish);
  routes.onLeave.push_back([](Session& session) { session.state<Run>().wave = 0; });
});

}  // namespace
}  // namespace practice
