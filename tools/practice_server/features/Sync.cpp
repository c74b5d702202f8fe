// The synchronised scenes: who is in them, where everyone stands, and plain blows against the monsters placed there.

#include "practice_server/features/Sync.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

#include "common/Clock.h"
#include "config/world/MonsterCfg.h"
#include "config/world/SceneCfg.h"
#include "practice_server/PracticeServer.h"
#include "practice_server/features/Growth.h"
#include "practice_server/features/SceneFloors.h"
#include "practice_server/features/Town.h"
#include "protocol/messages/Scene.h"
#include "protocol/messages/Sync.h"

namespace practice {
namespace {

constexpr int kNotInScene = 1;
constexpr int kPlayers = 1;  // the side of every player: they fight together
constexpr int kMonsters = 2;
constexpr int kFacingLeft = 3;
constexpr int kFacingRight = 6;
constexpr int kOwnPet = 3;  // the client drives its own pet
constexpr int kNormalHit = 2;
constexpr float kSeatGap = 40;
constexpr int kNoCombo = 0;

/// The reach of a blow in front of the attacker, and across.
constexpr float kBlowReach = 220;
constexpr float kSkillReach = 320;
constexpr float kReachAcross = 60;
/// A blow takes this share of a monster's hit points, a skill twice as much.
constexpr int kBlowsToKill = 10;

struct Spawn {
  int monsterId;
  float x, y;
};

/// Where the server places the monsters of every synchronised scene.
constexpr Spawn kSpawns[] = {{1003, 900, 150}, {1004, 1300, 150}};
/// Between two monsters that a summon wakes in a row.
constexpr float kWokenGap = 70;
/// The farthest from the scene's origin that a fighter stands in a scene whose map gives no floor.
constexpr float kFarthest = 100'000;

/// Between two moves a fighter that the server plays waits for the time its last one takes.
struct Pace {
  std::int64_t nextMoveAt = 0;  // by the monotonic clock, in milliseconds
  int comboStep = kNoCombo;
  bool walking = false;
};

/// A monster's way from one spot to another, as every client draws it.
struct Run {
  float fromX = 0, fromY = 0, toX = 0, toY = 0;
  std::int64_t begunAt = 0, endsAt = 0;
};

struct SceneMonster {
  int monsterId = 0;
  float x = 0, y = 0;
  int hp = 0, maxHp = 0;
  int wokenBy = 0;  // the character whose summon woke it
  int facing = kFacingLeft;
  Pace pace;  // of a monster that hunts
  Run run;
  // The share of its attack chances that it has not yet struck with, in hundredths: half a blow to begin with, so that
  // after any number of chances it has struck that many times its row's share, rounded, and takes the first one.
  int attackWill = 50;
  std::int64_t nextChanceAt = 0;  // by the monotonic clock, in milliseconds
};

/// Where a fighter stands and what it has left.
struct Seat {
  int instance = 0;
  int syncId = 0;
  float x = 0, y = 0;
  int facing = kFacingRight;
  int hp = 0, maxHp = 0;
};

/// A fighter that the server plays: between two moves it waits for the time its last one takes.
struct PlayedFighter {
  PracticeFighter who;
  bool opponent = false;  // stands on the monsters' side, and is struck like them
  Seat seat;
  Pace pace;
};

struct Instance {
  int sceneId = 0;
  std::vector<int> sessionIds;
  std::map<int, SceneMonster> monsters;  // by sync id
  std::map<int, PlayedFighter> played;   // by sync id
  bool begun = false;                    // a player's count-down has ended
  std::int64_t begunAt = 0;              // by the monotonic clock, in milliseconds
  bool monstersHunt = false;             // its monsters go for the players, or stand where they were placed
  int felled = 0;                        // monsters
  std::vector<engine::Rect> floors;      // of its map, where its monsters may go
};

/// What the server keeps of all scenes.
struct Scenes {
  int nextInstance = 1;
  int nextSyncId = 1;
  std::map<int, Instance> instances;
};

Scenes& scenesOf(PracticeServer& server) { return server.state<Scenes>(); }

std::vector<SyncSceneCleared>& clearedListeners() {
  static std::vector<SyncSceneCleared> listeners;
  return listeners;
}

std::vector<SyncOpponentFelled>& opponentListeners() {
  static std::vector<SyncOpponentFelled> listeners;
  return listeners;
}

std::vector<SyncPlayerFelled>& playerFelledListeners() {
  static std::vector<SyncPlayerFelled> listeners;
  return listeners;
}

std::vector<SyncMonstersFelled>& felledListeners() {
  static std::vector<SyncMonstersFelled> listeners;
  return listeners;
}

std::vector<SyncMonsterFelled>& eachFelledListeners() {
  static std::vector<SyncMonsterFelled> listeners;
  return listeners;
}

template <typename Listener>
void listen(std::vector<Listener>& listeners, Listener listener) {
  if (std::find(listeners.begin(), listeners.end(), listener) == listeners.end()) listeners.push_back(listener);
}

Instance* instanceOf(Session& session) {
  const auto found = scenesOf(session.server()).instances.find(session.state<Seat>().instance);
  return found != scenesOf(session.server()).instances.end() ? &found->second : nullptr;
}

std::vector<Session*> membersOf(PracticeServer& server, const Instance& instance) {
  std::vector<Session*> members = server.players();
  std::erase_if(members, [&](const Session* player) {
    return std::find(instance.sessionIds.begin(), instance.sessionIds.end(), player->id()) == instance.sessionIds.end();
  });
  return members;
}

/// To every player of the scene but `except`.
void tellScene(PracticeServer& server, const Instance& instance, INetPacket& message, const Session* except = nullptr) {
  for (Session* member : membersOf(server, instance)) {
    if (member != except) member->send(message);
  }
}

void tellAll(Session& session, INetPacket& message, bool alsoSender) {
  const Instance* instance = instanceOf(session);
  if (instance) tellScene(session.server(), *instance, message, alsoSender ? nullptr : &session);
}

/// The seat of a request names the fighter that it moves; a player may move only its own.
Seat* ownSeat(Session& session, int syncId) {
  Seat& seat = session.state<Seat>();
  return seat.instance != 0 && seat.syncId == syncId ? &seat : nullptr;
}

obj_pos_info positionOf(int syncId, int facing, float x, float y) {
  obj_pos_info position;
  position.syncId = syncId;
  position.facing = facing;
  position.x = x;
  position.y = y;
  return position;
}

/// Adds a monster that has just come into a scene to the notice that tells its players so.
void tellOfTheNewcomer(notify_worldnpc_enter_scene& notice, int syncId, const SceneMonster& monster) {
  notice.npcPositions.push_back(positionOf(syncId, monster.facing, monster.x, monster.y));
  obj_worldnpc_info info;
  info.monsterId = monster.monsterId;
  info.maxHp = monster.maxHp;
  info.hp = monster.hp;
  info.groupId = kMonsters;
  notice.npcs.push_back(info);
}

obj_worldrole_info describe(int roleId, const std::string& name, int level, int templateId, const Seat& seat,
                            int side = kPlayers) {
  obj_worldrole_info role;
  role.roleId = roleId;
  role.name = name;
  role.level = level;
  role.templateId = templateId;
  role.maxHp = seat.maxHp;
  role.hp = seat.hp;
  role.groupId = side;
  return role;
}

void beginFight(Instance& instance) {
  if (instance.begun) return;
  instance.begun = true;
  instance.begunAt = Clock::monotonicMillis();
  for (auto& [syncId, fighter] : instance.played) fighter.pace.nextMoveAt = instance.begunAt;
  for (auto& [syncId, monster] : instance.monsters) monster.pace.nextMoveAt = instance.begunAt;
}

void sendSnapshot(Session& session, const req_get_scene_objects&) {
  Instance* instance = instanceOf(session);
  if (!instance) return;
  // A scene whose monsters hunt has no count-down: its fight begins as the player's client takes it in.
  if (instance->monstersHunt) beginFight(*instance);
  ack_get_scene_objects answer;
  for (Session* member : membersOf(session.server(), *instance)) {
    const Seat& seat = member->state<Seat>();
    answer.rolePositions.push_back(positionOf(seat.syncId, seat.facing, seat.x, seat.y));
    const Character& character = member->character();
    answer.roles.push_back(describe(character.id, character.name, character.level, character.roleType, seat));
  }
  for (const auto& [syncId, fighter] : instance->played) {
    const Seat& seat = fighter.seat;
    answer.rolePositions.push_back(positionOf(syncId, seat.facing, seat.x, seat.y));
    answer.roles.push_back(describe(fighter.who.roleId, fighter.who.name, fighter.who.level, fighter.who.templateId,
                                    seat, fighter.opponent ? kMonsters : kPlayers));
  }
  for (const auto& [syncId, monster] : instance->monsters) {
    answer.npcPositions.push_back(positionOf(syncId, kFacingLeft, monster.x, monster.y));
    obj_worldnpc_info info;
    info.monsterId = monster.monsterId;
    info.maxHp = monster.maxHp;
    info.hp = monster.hp;
    info.groupId = kMonsters;
    answer.npcs.push_back(info);
  }
  answer.petControlMode = kOwnPet;
  session.send(answer);
}

/// A spot that a client gives: none when it is no number, else the spot on the scene's floor nearest to it, as the
/// client keeps its fighters there. What the server works out from it stays finite.
std::optional<engine::Point> onTheFloor(const Instance* instance, float x, float y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
  const engine::Rect* floor = instance ? floorUnder(instance->floors, {x, y}) : nullptr;
  if (!floor) return engine::Point{std::clamp(x, -kFarthest, kFarthest), std::clamp(y, -kFarthest, kFarthest)};
  return engine::Point{std::clamp(x, floor->minX(), floor->maxX()), std::clamp(y, floor->minY(), floor->maxY())};
}

void moveSeat(Seat& seat, float x, float y) {
  seat.x = x;
  seat.y = y;
}

/// Moves the seat to the client's spot, kept on the floor; false, and the seat stays, for a spot that is no number.
bool moveOwnSeat(Session& session, Seat& seat, float x, float y) {
  const std::optional<engine::Point> spot = onTheFloor(instanceOf(session), x, y);
  if (!spot) return false;
  moveSeat(seat, spot->x, spot->y);
  return true;
}

void relayMotion(Session& session, const req_sync_motion& request) {
  Seat* seat = ownSeat(session, request.syncId);
  if (!seat) return;
  const std::optional<engine::Point> target = onTheFloor(instanceOf(session), request.targetX, request.targetY);
  if (!target || !std::isfinite(request.speedX) || !std::isfinite(request.speedY)) return;
  if (!moveOwnSeat(session, *seat, request.x, request.y)) return;
  if (request.speedX != 0) seat->facing = request.speedX < 0 ? kFacingLeft : kFacingRight;
  notify_sync_motion notice;
  notice.syncId = request.syncId;
  notice.x = seat->x;
  notice.y = seat->y;
  notice.speedX = request.speedX;
  notice.speedY = request.speedY;
  notice.targetX = target->x;
  notice.targetY = target->y;
  tellAll(session, notice, true);  // the sender's echo tells it that the link is alive
}

void relayStop(Session& session, const req_sync_stop& request) {
  Seat* seat = ownSeat(session, request.syncId);
  if (!seat || !moveOwnSeat(session, *seat, request.x, request.y)) return;
  notify_sync_stop notice;
  notice.syncId = request.syncId;
  notice.x = seat->x;
  notice.y = seat->y;
  tellAll(session, notice, false);
}

/// Left, up and left, down and left; the client's other facings count as right.
bool facesLeft(int facing) { return facing >= kFacingLeft && facing < kFacingRight; }

bool isInReach(const Seat& seat, float x, float y, float reach) {
  const float ahead = facesLeft(seat.facing) ? seat.x - x : x - seat.x;
  return ahead >= 0 && ahead <= reach && std::abs(y - seat.y) <= kReachAcross;
}

bool isInReach(const Seat& seat, const SceneMonster& monster, float reach) {
  return isInReach(seat, monster.x, monster.y, reach);
}

/// One blow of `seat` on the one with `syncId` at (x, y), which has `hp` left: what the clients show of it.
void recordBlow(notify_sync_beatk& blows, notify_sync_damage& damage, const Seat& seat, int syncId, float x, float y,
                int hp, int comboStep) {
  obj_beAttacked blow;
  blow.attackerSyncId = seat.syncId;
  blow.targetSyncId = syncId;
  blow.targetX = static_cast<int>(x);
  blow.targetY = static_cast<int>(y);
  blow.targetFacing = facesLeft(seat.facing) ? kFacingRight : kFacingLeft;
  blow.comboStep = comboStep;
  blows.hits.push_back(blow);
  obj_attackedTarget hit;
  hit.attackerSyncId = seat.syncId;
  hit.targetSyncId = syncId;
  hit.hp = hp;
  hit.hitType = kNormalHit;
  hit.comboStep = comboStep;
  damage.hits.push_back(hit);
}

/// The opponents in reach lose their share, as monsters do; one that falls leaves the fight.
void strikeOpponents(PracticeServer& server, Instance& instance, const Seat& seat, float reach, int shares,
                     int comboStep) {
  notify_sync_beatk blows;
  notify_sync_damage damage;
  std::vector<int> felled;
  for (auto& [syncId, fighter] : instance.played) {
    Seat& target = fighter.seat;
    if (!fighter.opponent || target.hp <= 0 || !isInReach(seat, target.x, target.y, reach)) continue;
    target.hp = std::max(0, target.hp - std::max(1, target.maxHp / kBlowsToKill) * shares);
    recordBlow(blows, damage, seat, syncId, target.x, target.y, target.hp, comboStep);
    if (target.hp == 0) felled.push_back(syncId);
  }
  if (damage.hits.empty()) return;
  tellScene(server, instance, blows);
  tellScene(server, instance, damage);
  const std::vector<Session*> players = membersOf(server, instance);
  for (const int syncId : felled) {
    const PracticeFighter who = instance.played[syncId].who;
    instance.played.erase(syncId);
    for (const SyncOpponentFelled listener : opponentListeners()) listener(server, players, instance.sceneId, who);
  }
}

/// A monster stopped on its way by a blow looks around again after this long.
constexpr std::int64_t kFlinchMillis = 300;

/// Where a monster stands now, part of the way along its run: where every client draws it.
void settle(SceneMonster& monster, std::int64_t now) {
  const Run& run = monster.run;
  if (!monster.pace.walking || run.endsAt <= run.begunAt) return;
  const float done =
      std::clamp(static_cast<float>(now - run.begunAt) / static_cast<float>(run.endsAt - run.begunAt), 0.0f, 1.0f);
  monster.x = run.fromX + (run.toX - run.fromX) * done;
  monster.y = run.fromY + (run.toY - run.fromY) * done;
}

/// A monster struck on its way stops where the blow found it, and every client stands it there.
void stopRun(PracticeServer& server, const Instance& instance, int syncId, SceneMonster& monster, std::int64_t now) {
  if (!monster.pace.walking) return;
  monster.pace.walking = false;
  monster.pace.nextMoveAt = now + kFlinchMillis;
  notify_sync_stop stop;
  stop.syncId = syncId;
  stop.x = monster.x;
  stop.y = monster.y;
  tellScene(server, instance, stop);
}

bool isBoss(int monsterId) {
  const MonsterCfgDef* row = MonsterCfg::getCfg(monsterId);
  return row && row->monsterType == kBossMonster;
}

/// Every monster in reach loses its share, and every client is told.
void strike(PracticeServer& server, Instance* instance, const Seat& seat, float reach, int shares, int comboStep) {
  if (!instance) return;
  strikeOpponents(server, *instance, seat, reach, shares, comboStep);
  notify_sync_beatk blows;
  notify_sync_damage damage;
  bool felledBoss = false;
  std::vector<SceneMonster> fallen;
  const std::int64_t now = Clock::monotonicMillis();
  for (auto entry = instance->monsters.begin(); entry != instance->monsters.end();) {
    auto& [syncId, monster] = *entry;
    settle(monster, now);
    if (!isInReach(seat, monster, reach)) {
      ++entry;
      continue;
    }
    stopRun(server, *instance, syncId, monster, now);
    const int share = std::max(1, monster.maxHp / kBlowsToKill);
    monster.hp = std::max(0, monster.hp - share * shares);

    recordBlow(blows, damage, seat, syncId, monster.x, monster.y, monster.hp, comboStep);
    felledBoss = felledBoss || (monster.hp == 0 && isBoss(monster.monsterId));
    if (monster.hp == 0) fallen.push_back(monster);
    entry = monster.hp == 0 ? instance->monsters.erase(entry) : std::next(entry);
  }
  // A boss takes the others down with it, as every client sees it happen.
  if (felledBoss) {
    for (const auto& [syncId, monster] : instance->monsters) fallen.push_back(monster);
    instance->monsters.clear();
  }
  if (damage.hits.empty()) return;
  const std::vector<Session*> players = membersOf(server, *instance);
  if (!fallen.empty()) {
    instance->felled += static_cast<int>(fallen.size());
    const int left = static_cast<int>(instance->monsters.size());
    for (const SyncMonstersFelled listener : felledListeners())
      listener(server, players, instance->sceneId, instance->felled, left);
    for (const SceneMonster& monster : fallen) {
      for (const SyncMonsterFelled listener : eachFelledListeners())
        listener(server, players, instance->sceneId, monster.monsterId, monster.wokenBy);
    }
  }
  if (instance->monsters.empty()) {
    for (const SyncSceneCleared listener : clearedListeners()) listener(server, players, instance->sceneId);
  }
  tellScene(server, *instance, blows);
  tellScene(server, *instance, damage);
}

/// A blow or a skill: the others see it, and the monsters in reach are struck.
template <typename Request, typename Notice>
void relayStrike(Session& session, const Request& request, Notice& notice, float reach, int shares, int comboStep) {
  Seat* seat = ownSeat(session, request.syncId);
  if (!seat || !moveOwnSeat(session, *seat, static_cast<float>(request.x), static_cast<float>(request.y))) return;
  seat->facing = request.facing;
  notice.syncId = request.syncId;
  notice.x = static_cast<int>(seat->x);
  notice.y = static_cast<int>(seat->y);
  notice.facing = request.facing;
  tellAll(session, notice, false);
  strike(session.server(), instanceOf(session), *seat, reach, shares, comboStep);
}

void relayAttack(Session& session, const req_sync_attack& request) {
  notify_sync_attack notice;
  notice.comboStep = request.comboStep;
  relayStrike(session, request, notice, kBlowReach, 1, request.comboStep);
}

void relaySkill(Session& session, const req_sync_skill& request) {
  notify_sync_skill notice;
  notice.skillId = request.skillId;
  relayStrike(session, request, notice, kSkillReach, 2, 1);
}

// The fighters that the server plays

/// Where a played fighter stands to strike: this far in front of its monster, give or take a little.
constexpr float kStrikingDistance = 120;
constexpr float kCloseEnough = 30;
/// It runs at this speed, in points a second, and looks around again after this far.
constexpr float kRunSpeed = 240;
constexpr float kLongestRun = 240;
/// A blow of its takes this long, and its blows run through this many steps of a combo.
constexpr std::int64_t kBlowMillis = 700;
constexpr int kComboSteps = 3;

const SceneMonster* nearestMonster(const Instance& instance, const Seat& seat) {
  const SceneMonster* nearest = nullptr;
  float nearestDistance = 0;
  for (const auto& [syncId, monster] : instance.monsters) {
    const float distance = std::hypot(monster.x - seat.x, monster.y - seat.y);
    if (nearest && distance >= nearestDistance) continue;
    nearest = &monster;
    nearestDistance = distance;
  }
  return nearest;
}

void runTowards(PracticeServer& server, const Instance& instance, PlayedFighter& fighter, float x, float y,
                std::int64_t now) {
  Seat& seat = fighter.seat;
  const float dx = x - seat.x;
  const float dy = y - seat.y;
  const float distance = std::hypot(dx, dy);
  const float run = std::min(distance, kLongestRun);
  notify_sync_motion notice;
  notice.syncId = seat.syncId;
  notice.x = seat.x;
  notice.y = seat.y;
  notice.speedX = kRunSpeed * dx / distance;
  notice.speedY = kRunSpeed * dy / distance;
  notice.targetX = seat.x + dx * run / distance;
  notice.targetY = seat.y + dy * run / distance;
  tellScene(server, instance, notice);
  if (dx != 0) seat.facing = dx < 0 ? kFacingLeft : kFacingRight;
  moveSeat(seat, notice.targetX, notice.targetY);
  fighter.pace.walking = true;
  fighter.pace.comboStep = kNoCombo;
  fighter.pace.nextMoveAt = now + static_cast<std::int64_t>(run / kRunSpeed * 1000);
}

/// A fighter that stops where it stands, if it walks, turns to `towardsX` and begins its next blow: every client is
/// told. Its next move waits `blowMillis`.
void beginBlow(PracticeServer& server, const Instance& instance, Seat& seat, Pace& pace, float towardsX,
               std::int64_t now, std::int64_t blowMillis) {
  if (pace.walking) {
    notify_sync_stop stop;
    stop.syncId = seat.syncId;
    stop.x = seat.x;
    stop.y = seat.y;
    tellScene(server, instance, stop);
    pace.walking = false;
  }
  seat.facing = towardsX < seat.x ? kFacingLeft : kFacingRight;
  pace.comboStep = pace.comboStep % kComboSteps + 1;
  pace.nextMoveAt = now + blowMillis;
  notify_sync_attack notice;
  notice.syncId = seat.syncId;
  notice.comboStep = pace.comboStep;
  notice.x = static_cast<int>(seat.x);
  notice.y = static_cast<int>(seat.y);
  notice.facing = seat.facing;
  tellScene(server, instance, notice);
}

void strikeFrom(PracticeServer& server, Instance& instance, PlayedFighter& fighter, float monsterX, std::int64_t now) {
  beginBlow(server, instance, fighter.seat, fighter.pace, monsterX, now, kBlowMillis);
  strike(server, &instance, fighter.seat, kBlowReach, 1, fighter.pace.comboStep);
}

/// An opponent's blow takes this long, and takes this share of a player's hit points: a player who fights back wins.
constexpr std::int64_t kOpponentBlowMillis = 1000;
constexpr int kOpponentBlowsToKill = kBlowsToKill;

Session* nearestPlayer(PracticeServer& server, const Instance& instance, const Seat& seat) {
  Session* nearest = nullptr;
  float nearestDistance = 0;
  for (Session* member : membersOf(server, instance)) {
    const Seat& target = member->state<Seat>();
    const float distance = std::hypot(target.x - seat.x, target.y - seat.y);
    if (target.hp <= 0 || (nearest && distance >= nearestDistance)) continue;
    nearest = member;
    nearestDistance = distance;
  }
  return nearest;
}

/// A blow of the one at `seat` on the player before it, which takes `harm` of his hit points; returns whether the
/// player fell.
bool strikePlayer(PracticeServer& server, Instance& instance, Seat& seat, Pace& pace, Seat& target, int harm,
                  std::int64_t now, std::int64_t blowMillis) {
  beginBlow(server, instance, seat, pace, target.x, now, blowMillis);
  target.hp = std::max(0, target.hp - std::max(1, harm));
  notify_sync_beatk blows;
  notify_sync_damage damage;
  recordBlow(blows, damage, seat, target.syncId, target.x, target.y, target.hp, pace.comboStep);
  tellScene(server, instance, blows);
  tellScene(server, instance, damage);
  return target.hp == 0;
}

/// An opponent's next move: a run at the nearest player standing, or a blow when it stands before one. Returns the
/// player that it felled, if any.
Session* playOpponent(PracticeServer& server, Instance& instance, PlayedFighter& fighter, std::int64_t now) {
  Session* player = nearestPlayer(server, instance, fighter.seat);
  if (!player) return nullptr;
  Seat& target = player->state<Seat>();
  const Seat& seat = fighter.seat;
  const float side = target.x < seat.x ? 1.0f : -1.0f;
  const float spotX = target.x + side * kStrikingDistance;
  if (std::abs(spotX - seat.x) > kCloseEnough || std::abs(target.y - seat.y) > kCloseEnough) {
    runTowards(server, instance, fighter, spotX, target.y, now);
    return nullptr;
  }
  const int harm = target.maxHp / kOpponentBlowsToKill;
  return strikePlayer(server, instance, fighter.seat, fighter.pace, target, harm, now, kOpponentBlowMillis) ? player
                                                                                                            : nullptr;
}

// The monsters of a scene where they hunt

/// A monster's run looks around again after this far, unless its target lies no more than this little farther; it
/// strikes from this share of its reach before the player.
constexpr float kMonsterLongestRun = 120;
constexpr float kMonsterLastStretch = 2 * kCloseEnough;
constexpr float kMonsterStandOff = 0.7f;
/// A monster that cannot walk looks around again after this long.
constexpr std::int64_t kStandingMillis = 500;
/// The ticks between a monster's thoughts that the practice world keeps to, in seconds, whatever its row says.
constexpr float kShortestTick = 0.1f;
constexpr float kLongestTick = 60;
/// A monster's blow takes this long before it may run again.
constexpr std::int64_t kMonsterBlowMillis = 700;

void runMonster(PracticeServer& server, const Instance& instance, int syncId, SceneMonster& monster, float dx, float dy,
                float speed, std::int64_t now) {
  const float distance = std::hypot(dx, dy);
  if (!std::isfinite(distance) || distance <= 0) return;
  // A run that would end within a blow's leeway of its target goes all the way, so that a monster that comes to a spot
  // stands on it and not beside it, where another one's spot may lie.
  const float run = distance <= kMonsterLongestRun + kMonsterLastStretch ? distance : kMonsterLongestRun;
  // The share of the way first, so that a far target overflows nothing.
  monster.run = {.fromX = monster.x,
                 .fromY = monster.y,
                 .toX = monster.x + dx / distance * run,
                 .toY = monster.y + dy / distance * run,
                 .begunAt = now,
                 .endsAt = now + std::max<std::int64_t>(1, static_cast<std::int64_t>(run / speed * 1000))};
  notify_sync_motion notice;
  notice.syncId = syncId;
  notice.x = monster.x;
  notice.y = monster.y;
  notice.speedX = speed * (dx / distance);
  notice.speedY = speed * (dy / distance);
  notice.targetX = monster.run.toX;
  notice.targetY = monster.run.toY;
  tellScene(server, instance, notice);
  if (dx != 0) monster.facing = dx < 0 ? kFacingLeft : kFacingRight;
  monster.pace.walking = true;
  monster.pace.comboStep = kNoCombo;
  monster.pace.nextMoveAt = monster.run.endsAt;
}

/// Monsters that hunt one player from one side stand in rows before him, up to so many abreast, this far apart across,
/// within the reach of his blows,
constexpr float kHuntersAcross = 40;
constexpr int kHuntersAbreast = 3;
/// and each row this much farther out than the one before. One as big as another nearer him stands a body's width
/// farther out than it, so that the other's helmet does not hide its face; within the reach of his blows, by so much.
constexpr float kHuntersBehind = 50;
constexpr float kWithinReach = 5;

/// How far before a player a monster of this kind strikes him from.
float standOffOf(const SceneMonster& monster) {
  const MonsterCfgDef* row = MonsterCfg::getCfg(monster.monsterId);
  return row ? static_cast<float>(row->getAtkRangeX()) * kMonsterStandOff : 0;
}

/// The side of `target` that `monster` strikes him from, 1 for his right: its own, or his other one where the floor
/// under him ends before its spot, as at the scene's ends.
float huntingSide(const Instance& instance, const Seat& target, const SceneMonster& monster) {
  const float side = target.x < monster.x ? 1.0f : -1.0f;
  const engine::Rect* floor = floorUnder(instance.floors, {target.x, target.y});
  const float x = target.x + side * standOffOf(monster);
  return floor && (x < floor->minX() || x > floor->maxX()) ? -side : side;
}

/// Sorts the first `count` of a row's places by `before`, in place: a row holds three at most.
template <class Before>
void sortFirst(std::array<float, kHuntersAbreast>& places, int count, Before before) {
  for (int next = 1; next < count; ++next) {
    for (int at = next; at > 0 && before(places.at(at), places.at(at - 1)); --at)
      std::swap(places.at(at), places.at(at - 1));
  }
}

/// Where a monster strikes `target` from, on his `side`: `standOff` before him, where the `rank`-th of the `count`
/// monsters on that side takes a spot of its own beside or behind the first. Spots across that lie off the floor under
/// him are left out of every row, so that by its edges the rows are narrower and none is shared; always on that floor,
/// so that no run takes a monster off it. Within a row the one that stands nearest him stands frontmost, and those
/// farther out behind it, as they are drawn, so that none covers one nearer him, also where the row is cut by the
/// floor's edge. It stands no nearer him than `leastOut`.
engine::Point strikingSpot(const Instance& instance, const Seat& target, float side, float standOff, int rank,
                           int count, float leastOut) {
  const engine::Rect* floor = floorUnder(instance.floors, {target.x, target.y});
  // His own line first, then one on either side of it.
  std::array<float, kHuntersAbreast> across{};
  int abreast = 0;
  for (int place = 0; place < kHuntersAbreast; ++place) {
    const float y = kHuntersAcross * static_cast<float>((place + 1) / 2) * (place % 2 == 0 ? -1.0f : 1.0f);
    if (!floor || (target.y + y >= floor->minY() && target.y + y <= floor->maxY())) across.at(abreast++) = y;
  }
  if (abreast == 0) abreast = 1;  // he stands off it: his own line, which the clamp below brings onto it
  const int row = rank / abreast;
  const int inRow = std::clamp(count - row * abreast, 1, abreast);
  // The first row takes the first places, his own line for one alone; a row farther out, the places farthest back.
  std::array<float, kHuntersAbreast> taken = across;
  if (row > 0) sortFirst(taken, abreast, std::greater<>());
  sortFirst(taken, inRow, std::less<>());  // the front first, for the nearest
  const float out = std::max(standOff + kHuntersBehind * static_cast<float>(row), leastOut);
  engine::Point spot{target.x + side * out, target.y + taken.at(std::min(rank % abreast, inRow - 1))};
  if (!floor) return spot;
  if (spot.x < floor->minX() || spot.x > floor->maxX()) spot.x = target.x - side * out;
  return {std::clamp(spot.x, floor->minX(), floor->maxX()), std::clamp(spot.y, floor->minY(), floor->maxY())};
}

/// Where the monster with `syncId` stands among the scene's monsters that strike `target` from `side`, those that
/// stand nearer him first, how many they are, and how many of its own kind stand nearer him than it.
struct SideRank {
  int rank = 0;
  int count = 0;
  int alikeNearer = 0;
};

SideRank rankOnItsSide(const Instance& instance, const Seat& target, int syncId, float side) {
  const auto own = instance.monsters.find(syncId);
  const float standOff = own == instance.monsters.end() ? 0 : standOffOf(own->second);
  SideRank ranked;
  for (const auto& [otherId, other] : instance.monsters) {
    if (huntingSide(instance, target, other) != side) continue;
    ++ranked.count;
    const float otherStandOff = standOffOf(other);
    if (otherStandOff < standOff || (otherStandOff == standOff && otherId < syncId)) {
      ++ranked.rank;
      if (own != instance.monsters.end() && other.monsterId == own->second.monsterId) ++ranked.alikeNearer;
    }
  }
  return ranked;
}

/// The least that a monster with `alikeNearer` of its kind nearer `target` stands out from him: a body's width of
/// its row beyond each of them, as far as his blows reach. None for the first of its kind.
float leastOutOf(const SceneMonster& monster, int alikeNearer) {
  const MonsterCfgDef* row = MonsterCfg::getCfg(monster.monsterId);
  if (alikeNearer == 0 || !row) return 0;
  const float body = std::isfinite(row->getBeAtkRangeX()) ? std::max(0.0f, row->getBeAtkRangeX()) : 0;
  return std::min(standOffOf(monster) + body * static_cast<float>(alikeNearer), kBlowReach - kWithinReach);
}

/// A hunting monster's next move: a run at the nearest player standing, at its row's pace, or a blow of its row's
/// attack when it stands before him. Returns the player that it felled, if any.
Session* huntPlayer(PracticeServer& server, Instance& instance, int syncId, SceneMonster& monster, std::int64_t now) {
  const MonsterCfgDef* row = MonsterCfg::getCfg(monster.monsterId);
  Seat seat{.syncId = syncId, .x = monster.x, .y = monster.y, .facing = monster.facing};
  Session* player = row ? nearestPlayer(server, instance, seat) : nullptr;
  if (!player) return nullptr;
  Seat& target = player->state<Seat>();
  const float side = huntingSide(instance, target, monster);
  const SideRank ranked = rankOnItsSide(instance, target, syncId, side);
  const float leastOut = leastOutOf(monster, ranked.alikeNearer);
  const engine::Point spot =
      strikingSpot(instance, target, side, standOffOf(monster), ranked.rank, ranked.count, leastOut);
  const float dx = spot.x - monster.x;
  const float dy = spot.y - monster.y;
  // One that stands behind another of its kind takes no leeway towards him: the other's helmet would hide its face.
  const bool nearerThanItsSpot = leastOut > 0 && std::abs(monster.x - target.x) + 1 < std::abs(spot.x - target.x);
  if (std::abs(dx) > kCloseEnough || std::abs(dy) > kCloseEnough || nearerThanItsSpot) {
    if (row->getWalkSpeed() > 0) {
      runMonster(server, instance, syncId, monster, dx, dy, static_cast<float>(row->getWalkSpeed()), now);
    } else {
      monster.pace.nextMoveAt = now + kStandingMillis;
    }
    return nullptr;
  }
  // It thinks once each of its ticks, so it follows at its next one a player who steps out of its reach. It gets a
  // chance to strike every so many of them and takes its row's share of them, as a monster that thinks for itself
  // does, so that the one it hunts has time to strike back between its blows.
  const float tick = row->getActionperiod() > 0 && std::isfinite(row->getActionperiod())
                         ? std::clamp(row->getActionperiod(), kShortestTick, kLongestTick)
                         : kStandingMillis / 1000.0f;
  const float period = std::isfinite(row->getAtkPeriod()) ? std::clamp(row->getAtkPeriod(), 0.0f, kLongestTick) : 0;
  const float ticksPerChance = std::floor(period / tick) + 1;
  const std::int64_t tickMillis = std::lround(tick * 1000);
  const auto chanceMillis = std::max<std::int64_t>(kStandingMillis, std::lround(ticksPerChance * tick * 1000));
  const float share = std::isfinite(row->getAtkProbality()) ? std::clamp(row->getAtkProbality(), 0.0f, 100.0f) : 0;
  const bool hasChance = now >= monster.nextChanceAt;
  if (hasChance) {
    monster.nextChanceAt = now + chanceMillis;
    monster.attackWill += static_cast<int>(std::lround(share));
  }
  if (!hasChance || monster.attackWill < 100) {
    monster.pace.walking = false;  // its run is over: it stands before him
    monster.pace.nextMoveAt = std::min(now + tickMillis, monster.nextChanceAt);
    return nullptr;
  }
  monster.attackWill -= 100;
  const std::int64_t blowMillis = std::min(std::max(tickMillis, kMonsterBlowMillis), chanceMillis);
  const bool fell = strikePlayer(server, instance, seat, monster.pace, target, row->getAtk(), now, blowMillis);
  monster.facing = seat.facing;
  return fell ? player : nullptr;
}

/// Each played fighter of the player's scene makes its next move once its last one is over: a run towards the nearest
/// monster, or a blow when it stands before it; an opponent goes for the players instead. They begin when the first
/// player's count-down has ended.
void playFighters(Session& session) {
  Instance* instance = instanceOf(session);
  if (!instance || !instance->begun) return;
  const std::int64_t now = Clock::monotonicMillis();
  const int sceneId = instance->sceneId;
  std::vector<Session*> felled;
  for (auto& [syncId, fighter] : instance->played) {
    if (now < fighter.pace.nextMoveAt) continue;
    if (fighter.opponent) {
      if (Session* player = playOpponent(session.server(), *instance, fighter, now)) felled.push_back(player);
      continue;
    }
    const SceneMonster* monster = nearestMonster(*instance, fighter.seat);
    if (!monster) continue;
    const Seat& seat = fighter.seat;
    const float side = monster->x < seat.x ? 1.0f : -1.0f;
    const float spotX = monster->x + side * kStrikingDistance;
    if (std::abs(spotX - seat.x) > kCloseEnough || std::abs(monster->y - seat.y) > kCloseEnough) {
      runTowards(session.server(), *instance, fighter, spotX, monster->y, now);
    } else {
      strikeFrom(session.server(), *instance, fighter, monster->x, now);
    }
  }
  if (instance->monstersHunt) {
    for (auto& [syncId, monster] : instance->monsters) {
      settle(monster, now);
      if (now < monster.pace.nextMoveAt) continue;
      if (Session* player = huntPlayer(session.server(), *instance, syncId, monster, now)) felled.push_back(player);
    }
  }
  // After the moves: a listener may end the scene.
  for (Session* player : felled) {
    for (const SyncPlayerFelled listener : playerFelledListeners()) listener(session.server(), *player, sceneId);
  }
}

void beginScene(Session& session, const req_sync_scene_ready&) {
  if (Instance* instance = instanceOf(session)) beginFight(*instance);
}

void answerPing(Session& session, const req_ping& request) {
  ack_ping answer;
  answer.seconds = request.seconds;
  answer.microseconds = request.microseconds;
  session.send(answer);
}

/// Tells the others, and forgets the scene once nobody is left in it.
void leaveSeat(Session& session) {
  Instance* instance = instanceOf(session);
  Seat& seat = session.state<Seat>();
  if (!instance) {
    seat = {};
    return;
  }
  notify_worldplayer_leave_scene notice;
  notice.syncId = seat.syncId;
  tellAll(session, notice, false);
  std::erase(instance->sessionIds, session.id());
  if (instance->sessionIds.empty()) scenesOf(session.server()).instances.erase(seat.instance);
  seat = {};
}

void leave(Session& session, const req_leave_world_scene&) {
  if (session.state<Seat>().instance == 0) return session.answer<ack_leave_world_scene>(kNotInScene);
  sendOutOfSyncScene(session);
}

/// For a request that the server only takes note of.
template <typename Request>
void ignore(Session&, const Request&) {}

const Feature kSync([](Routes& routes) {
  routes.on(sendSnapshot);
  routes.on(beginScene);
  routes.on(relayMotion);
  routes.on(relayStop);
  routes.on(relayAttack);
  routes.on(relaySkill);
  routes.on(ignore<req_remove_invincible_state>);
  routes.on(answerPing);
  routes.on(leave);
  routes.onLeave.push_back(leaveSeat);
  routes.onTick.push_back(playFighters);
});

}  // namespace

int startSyncScene(PracticeServer& server, const std::vector<Session*>& players, int sceneId, bool withMonsters) {
  const SceneCfgDef* scene = SceneCfg::getCfg(sceneId);
  if (!scene) return 0;
  Scenes& scenes = scenesOf(server);
  const int instanceId = scenes.nextInstance++;
  Instance& instance = scenes.instances[instanceId];
  instance.sceneId = sceneId;
  instance.floors = sceneFloors(sceneId);
  for (const Spawn& spawn : kSpawns) {
    if (!withMonsters) break;
    const MonsterCfgDef* row = MonsterCfg::getCfg(spawn.monsterId);
    if (!row) continue;
    const int hp = std::max(1, row->getHp());
    instance.monsters[scenes.nextSyncId++] = {spawn.monsterId, spawn.x, spawn.y, hp, hp};
  }

  int index = 0;
  for (Session* player : players) {
    if (!player->isPlaying()) continue;
    leaveSeat(*player);
    leaveTown(*player);
    const int hp = static_cast<int>(std::min<std::int64_t>(maxHpOf(player->character()), INT32_MAX));
    const float across = (index % 2 == 0 ? -1.0f : 1.0f) * kSeatGap;
    player->state<Seat>() = {.instance = instanceId,
                             .syncId = scenes.nextSyncId++,
                             .x = static_cast<float>(scene->bornX) + kSeatGap * static_cast<float>(index / 2),
                             .y = static_cast<float>(scene->bornY) + across,
                             .hp = hp,
                             .maxHp = hp};
    instance.sessionIds.push_back(player->id());
    ++index;

    ack_enter_world_scene entry;
    entry.sceneId = sceneId;
    entry.instanceId = instanceId;
    player->send(entry);
  }
  return instanceId;
}

void whenSyncSceneCleared(SyncSceneCleared listener) { listen(clearedListeners(), listener); }

void whenSyncMonstersFelled(SyncMonstersFelled listener) { listen(felledListeners(), listener); }

void whenSyncMonsterFelled(SyncMonsterFelled listener) { listen(eachFelledListeners(), listener); }

int wakeSyncMonsters(Session& player, int monsterId, int count, float distance, bool tell) {
  Instance* instance = instanceOf(player);
  const MonsterCfgDef* row = MonsterCfg::getCfg(monsterId);
  if (!instance || !row || count <= 0) return 0;
  const Seat& seat = player.state<Seat>();
  // Before the summoner, where he looks, so that he sees them come; where the floor ends before the first of them,
  // on his other side. The row stays on the floor under him.
  const engine::Rect* floor = floorUnder(instance->floors, {seat.x, seat.y});
  float side = facesLeft(seat.facing) ? -1.0f : 1.0f;
  if (floor && (seat.x + side * distance < floor->minX() || seat.x + side * distance > floor->maxX())) side = -side;
  const int hp = std::max(1, row->getHp());
  notify_worldnpc_enter_scene notice;
  for (int index = 0; index < count; ++index) {
    const int syncId = scenesOf(player.server()).nextSyncId++;
    float x = seat.x + side * (distance + kWokenGap * static_cast<float>(index));
    if (floor) x = std::clamp(x, floor->minX(), floor->maxX());
    // Facing the summoner.
    const int facing = side > 0 ? kFacingLeft : kFacingRight;
    const SceneMonster& monster =
        instance->monsters[syncId] = {monsterId, x, seat.y, hp, hp, player.character().id, facing};
    tellOfTheNewcomer(notice, syncId, monster);
  }
  if (tell) tellScene(player.server(), *instance, notice);
  return count;
}

int placeSyncMonster(Session& player, int monsterId) {
  Instance* instance = instanceOf(player);
  const MonsterCfgDef* row = MonsterCfg::getCfg(monsterId);
  const auto spawn = std::ranges::find(kSpawns, monsterId, &Spawn::monsterId);
  if (!instance || !row || spawn == std::end(kSpawns)) return 0;
  const int hp = std::max(1, row->getHp());
  const int syncId = scenesOf(player.server()).nextSyncId++;
  const SceneMonster& monster = instance->monsters[syncId] = {monsterId, spawn->x, spawn->y, hp, hp};
  notify_worldnpc_enter_scene notice;
  tellOfTheNewcomer(notice, syncId, monster);
  tellScene(player.server(), *instance, notice);
  return syncId;
}

int syncMonsterCount(Session& player, int monsterId) {
  const Instance* instance = instanceOf(player);
  if (!instance) return 0;
  return static_cast<int>(std::ranges::count_if(
      instance->monsters, [&](const auto& entry) { return monsterId == 0 || entry.second.monsterId == monsterId; }));
}

int syncSpawnCount(int monsterId) {
  return static_cast<int>(std::ranges::count_if(kSpawns, [&](const Spawn& spawn) {
    return (monsterId == 0 || spawn.monsterId == monsterId) && MonsterCfg::getCfg(spawn.monsterId);
  }));
}

void whenSyncOpponentFelled(SyncOpponentFelled listener) { listen(opponentListeners(), listener); }

void whenSyncPlayerFelled(SyncPlayerFelled listener) { listen(playerFelledListeners(), listener); }

int addPracticeOpponent(PracticeServer& server, int instanceId, const PracticeFighter& fighter, float distance) {
  Scenes& scenes = scenesOf(server);
  const auto found = scenes.instances.find(instanceId);
  const SceneCfgDef* scene = found != scenes.instances.end() ? SceneCfg::getCfg(found->second.sceneId) : nullptr;
  if (!scene) return 0;
  const int syncId = scenes.nextSyncId++;
  const int hp = std::max(fighter.hp, 1);
  found->second.played[syncId] = {.who = fighter,
                                  .opponent = true,
                                  .seat = {.instance = instanceId,
                                           .syncId = syncId,
                                           .x = static_cast<float>(scene->bornX) + distance,
                                           .y = static_cast<float>(scene->bornY),
                                           .facing = kFacingLeft,
                                           .hp = hp,
                                           .maxHp = hp}};
  return syncId;
}

int addPracticeFighter(PracticeServer& server, int instanceId, const PracticeFighter& fighter) {
  Scenes& scenes = scenesOf(server);
  const auto found = scenes.instances.find(instanceId);
  const SceneCfgDef* scene = found != scenes.instances.end() ? SceneCfg::getCfg(found->second.sceneId) : nullptr;
  if (!scene) return 0;
  Instance& instance = found->second;
  // Behind the players' seats.
  const auto place = static_cast<float>(instance.sessionIds.size() + instance.played.size());
  const int syncId = scenes.nextSyncId++;
  const int hp = std::max(fighter.hp, 1);
  instance.played[syncId] = {.who = fighter,
                             .seat = {.instance = instanceId,
                                      .syncId = syncId,
                                      .x = static_cast<float>(scene->bornX) - kSeatGap * place,
                                      .y = static_cast<float>(scene->bornY),
                                      .hp = hp,
                                      .maxHp = hp}};
  return syncId;
}

bool isInSyncScene(Session& session) { return session.state<Seat>().instance != 0; }

int syncInstanceOf(Session& session) { return session.state<Seat>().instance; }

void sendOutOfSyncScene(Session& session) {
  if (!isInSyncScene(session)) return;
  leaveSeat(session);
  session.answer<ack_leave_world_scene>();
  returnToTown(session);
}

void letSyncMonstersHunt(PracticeServer& server, int instanceId) {
  const auto found = scenesOf(server).instances.find(instanceId);
  if (found != scenesOf(server).instances.end()) found->second.monstersHunt = true;
}

std::int64_t syncSceneBegunAt(Session& session) {
  const Instance* instance = instanceOf(session);
  return instance && instance->begun ? instance->begunAt : 0;
}

int syncFighterHp(PracticeServer& server, int syncId) {
  for (const auto& [id, instance] : scenesOf(server).instances) {
    if (const auto monster = instance.monsters.find(syncId); monster != instance.monsters.end()) {
      return monster->second.hp;
    }
    if (const auto fighter = instance.played.find(syncId); fighter != instance.played.end()) {
      return fighter->second.seat.hp;
    }
    for (Session* member : membersOf(server, instance)) {
      if (member->state<Seat>().syncId == syncId) return member->state<Seat>().hp;
    }
  }
  return -1;
}

}  // namespace practice

namespace practice {

int syncIdOf(Session& session) {
  const Seat& seat = session.state<Seat>();
  return seat.instance != 0 ? seat.syncId : 0;
}

}  // namespace practice
