// The towns: their lines, and who is on each.

#include "practice_server/features/Town.h"

#include "config/world/SceneCfg.h"
#include "practice_server/PracticeServer.h"
#include "practice_server/features/Quest.h"
#include "protocol/ErrorCode.h"
#include "protocol/messages/Scene.h"

namespace practice {
namespace {

// Lines are numbered from 1 up to this, which leaves 0 in a request to mean the line the session
// had before.
constexpr int kLines = 10;

// Kept per session. Leaving town clears only the flag; the line stays, and returnToTown reads it
// from here.
struct Place {
  bool isInTown = false;
  int line = 1;
};

// A character keeps its sceneId after leaving, so scene and line alone don't prove that it is
// there; the flag must be tested too.
bool isOn(Session& player, int sceneId, int line) {
  const Place& place = player.state<Place>();
  return place.isInTown && place.line == line && player.character().sceneId == sceneId;
}

// Works from the session's stored scene and line without asking whether it is in town itself.
// leaveTown depends on that, having cleared the flag before it calls this.
std::vector<Session*> neighboursOf(Session& session) {
  std::vector<Session*> players = session.server().players();
  std::erase_if(players, [&](Session* player) {
    return player == &session || !isOn(*player, session.character().sceneId, session.state<Place>().line);
  });
  return players;
}

obj_roleinfo describe(const Character& character) {
  obj_roleinfo info;
  info.roleId = character.id;
  info.roleName = character.name;
  info.roleLvl = character.level;
  info.tpltId = character.roleType;
  info.cityState = character.sceneId;
  return info;
}

void enter(Session& session, const req_enter_city& request) {
  const SceneCfgDef* scene = SceneCfg::getCfg(request.sceneId);
  if (!scene || scene->getSceneType() != SceneType::Town || request.line < 0 || request.line > kLines) {
    return session.answer<ack_enter_city>(ErrorCode::Refused);
  }
  ack_enter_city answer;
  answer.line = request.line != 0 ? request.line : session.state<Place>().line;
  session.send(answer);
  joinTown(session, request.sceneId, answer.line);
}

void listLines(Session& session, const req_get_scene_threads& request) {
  ack_get_scene_threads answer;
  for (int line = 1; line <= kLines; ++line) {
    int& count = answer.playerCounts.emplace_back(0);
    for (Session* player : session.server().players()) count += isOn(*player, request.sceneId, line);
  }
  session.send(answer);
}

// The static is made on the first call, so residents can be added during the start-up of globals,
// whichever file is initialised first.
std::vector<std::function<std::vector<obj_roleinfo>(Session&)>>& residentLists() {
  static std::vector<std::function<std::vector<obj_roleinfo>(Session&)>> lists;
  return lists;
}

void listPlayers(Session& session, const req_getsceneroles& request) {
  ack_getsceneroles answer;
  for (Session* player : neighboursOf(session)) answer.roles.push_back(describe(player->character()));
  for (const auto& residents : residentLists()) {
    for (obj_roleinfo& resident : residents(session)) answer.roles.push_back(std::move(resident));
  }
  // Players were added before residents, so a short count drops residents first. A negative count
  // gives an empty list.
  if (std::ssize(answer.roles) > request.count) answer.roles.resize(std::max(request.count, 0));
  session.send(answer);
}

const Feature kTown([](Routes& routes) {
  routes.on(enter);
  routes.on(listLines);
  routes.on(listPlayers);
  routes.onLeave.push_back(leaveTown);
});

}  // namespace

void joinTown(Session& session, int sceneId, int line) {
  // Has to run before the scene and line change, since it tells the neighbours of the place still
  // stored.
  leaveTown(session);
  session.character().sceneId = sceneId;
  session.state<Place>() = {.isInTown = true, .line = line};

  notify_enter_city notice;
  notice.role = describe(session.character());
  for (Session* player : neighboursOf(session)) player->send(notice);
  session.send(notify_backToCity());
  // The Elder has the next daily quest for a hero who comes to town without one.
  offerDailyQuest(session);
}

void leaveTown(Session& session) {
  // Clears the flag and tests its old value in one step, so a second call in a row sends nothing.
  if (!std::exchange(session.state<Place>().isInTown, false)) return;
  notify_leave_city notice;
  notice.roleId = session.character().id;
  for (Session* player : neighboursOf(session)) player->send(notice);
}

void returnToTown(Session& session) { joinTown(session, session.character().sceneId, session.state<Place>().line); }

void addResidents(std::function<std::vector<obj_roleinfo>(Session&)> residents) {
  residentLists().push_back(std::move(residents));
}

}  // namespace practice
