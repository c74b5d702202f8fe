// The copies fought beside a friend: the friend dungeons and the pet dungeons, three runs a day each, and the team
// copies. The friend's fighting copy is worked out from its level; each friend helps once a day. What lasts, the
// day's runs, partners and the records of the friend dungeons, is kept in the character's save.

#include <algorithm>
#include <string>
#include <vector>

#include "config/pve/DungeonCfg.h"
#include "config/shop/BuyCfg.h"
#include "config/shop/VipCfg.h"
#include "config/world/SceneCfg.h"
#include "practice_server/Feature.h"
#include "practice_server/PracticeServer.h"
#include "practice_server/features/Copies.h"
#include "practice_server/features/DungeonFloors.h"
#include "practice_server/features/FriendCopies.h"
#include "practice_server/features/Growth.h"
#include "practice_server/features/Quest.h"
#include "practice_server/features/Town.h"
#include "protocol/ErrorCode.h"
#include "protocol/messages/Copy.h"
#include "protocol/messages/Dungeon.h"
#include "protocol/messages/PetCopy.h"
#include "protocol/messages/Property.h"
#include "protocol/messages/Purchase.h"
#include "protocol/messages/Session.h"

namespace practice {
namespace {

enum Error { kNoRunsLeft = 44 };
enum FloorResult { kAreaCleared = 0, kLastFloorCleared = 2 };

constexpr int kRunsADay = 3;
constexpr int kFinished = -1;
constexpr int kPartnerLevel = 10;  // the practice friends fight as heroes of this level
constexpr int kPartnerWeapon = 1001;

Json::Value& savedOf(Character& character) { return character.saved["friendCopies"]; }

bool isFriend(Character& character, int roleId) {
  for (const Json::Value& id : character.saved["social"]["friends"]) {
    if (id.asInt() == roleId) return true;
  }
  return false;
}

bool hasFought(Json::Value& fought, int roleId) {
  return std::ranges::any_of(fought, [roleId](const Json::Value& id) { return id.asInt() == roleId; });
}

/// A friend's fighting copy, from the level of a stored character or that of the practice friends.
obj_roleBattleProp partnerOf(Session& session, int roleId) {
  const Character* other = session.server().store().findCharacter(roleId);
  const int level = other ? other->level : kPartnerLevel;
  obj_roleBattleProp partner;
  partner.roleId = roleId;
  partner.maxHp = partner.baseMaxHp = 300 * level;
  partner.attack = 30 * level;
  partner.defence = 12 * level;
  partner.hit = 1;
  partner.critDamage = 50;
  partner.weaponId = kPartnerWeapon;
  partner.battleForce = 150 * level;
  return partner;
}

/// The run under way, if any: its dungeon and the floor that it stands on. A run begun before the day turned keeps no
/// record in the new day, which begins with none.
struct Run {
  int dungeonId = 0;
  int sceneId = 0;
  SceneType type = SceneType::Unknown;
  bool keepsRecord = true;
  bool wayDownOpen = false;  ///< the floor it stands on reported cleared, with a portal down
};

/// The dungeons of a run's kind; the pet dungeons' list has a name but no scene type of its own.
std::vector<const DungeonCfgDef*> dungeonsOf(SceneType type) {
  return type == SceneType::PetDungeon ? DungeonCfg::getDungeonDatasByType("pet_dungeons")
                                       : DungeonCfg::getDungeonDatasByType(type);
}

/// Whether the run may report `sceneId` ended with `result`: a floor of its own, at or past where it stands, and the
/// dungeon's last where it is reported cleared as the last.
bool mayReport(const Run& run, int sceneId, int result) {
  const std::vector<const DungeonCfgDef*> dungeons = dungeonsOf(run.type);
  return isFloorOfRun(dungeons, run.type, run.sceneId, run.wayDownOpen, sceneId) &&
         (result != kLastFloorCleared || isLastFloor(*dungeonOfFloor(dungeons, sceneId), sceneId));
}

/// Moves the run to the floor that it reported from, and notes whether that report opened the way down from it.
void followTheReport(Run& run, int sceneId, int result) {
  const bool wentDown = sceneId != run.sceneId;
  run.sceneId = sceneId;
  const bool opened = opensTheWayDown(*dungeonOfFloor(dungeonsOf(run.type), sceneId), sceneId, result == kAreaCleared);
  run.wayDownOpen = opened || (run.wayDownOpen && !wentDown);
}

/// The record that ends a run: the floor where it ended, with its award when it was the last one cleared. A run that
/// pays nothing still names its floor rather than floor 0.
obj_dungeawawrd endOfRun(Session& session, const Run& run, bool cleared) {
  const DungeonCfgDef& dungeon = *dungeonOfFloor(dungeonsOf(run.type), run.sceneId);
  if (const SceneCfgDef* floor = SceneCfg::getCfg(run.sceneId); cleared && floor) {
    return floorAward(session, dungeon, *floor);
  }
  obj_dungeawawrd award;
  award.firstNumber = floorNumber(dungeon, run.sceneId);
  return award;
}

// Friend dungeons

void sendFriendDungeons(Session& session, const req_getfrienddunge_data&) {
  Json::Value& saved = savedOf(session.character())["friendDungeons"];
  ack_getfrienddunge_data answer;
  answer.timesLeft = std::max(kRunsADay - saved["runs"].asInt(), 0);
  for (const Json::Value& id : saved["fought"]) answer.foughtPartnerIds.push_back(id.asInt());
  for (const std::string& dungeon : saved["records"].getMemberNames()) {
    answer.records.push_back({std::stoi(dungeon), saved["records"][dungeon].asInt()});
  }
  answer.lastPartnerId = saved["last"].asInt();
  session.send(answer);
}

void beginFriendDungeon(Session& session, const req_begin_friend_dunge& request) {
  Character& character = session.character();
  Json::Value& saved = savedOf(character)["friendDungeons"];
  const DungeonCfgDef* row = dungeonOfFloor(dungeonsOf(SceneType::FriendDungeon), request.sceneId);
  ack_begin_friend_dunge answer;
  answer.sceneId = request.sceneId;
  // A dungeon left half-way is gone on with, on the run and the energy of the day that began it; one finished today
  // waits for the next day. A run begins at the dungeon's first floor, or goes on at the floor that it reached, and
  // nowhere else that a client may name.
  const std::string dungeon = row ? std::to_string(row->dungeonid) : std::string();
  const bool begun = row && saved["records"].isMember(dungeon);
  const int record = begun ? saved["records"][dungeon].asInt() : 0;
  const bool finished = begun && record == kFinished;
  const bool resumed = begun && !finished;
  const bool atItsFloor = row && request.sceneId == (resumed && record != 0 ? record : row->firstmap);
  if (!row || finished || !atItsFloor || !isFriend(character, request.partnerId)) {
    answer.errorCode = ErrorCode::Refused;
  } else if (!resumed && (saved["runs"].asInt() >= kRunsADay || hasFought(saved["fought"], request.partnerId))) {
    answer.errorCode = kNoRunsLeft;
  } else {
    answer.errorCode = startRefusal(character, row, request.sceneId, SceneType::FriendDungeon, !resumed);
  }
  if (answer.errorCode != ErrorCode::None) return session.send(answer);
  if (!resumed) {
    saved["runs"] = saved["runs"].asInt() + 1;
    saved["fought"].append(request.partnerId);
    giveEnergy(session, -row->energy_consumption);
  }
  saved["records"][dungeon] = request.sceneId;
  saved["last"] = request.partnerId;
  answer.partner = partnerOf(session, request.partnerId);
  session.state<Run>() = {row->dungeonid, request.sceneId, SceneType::FriendDungeon};
  leaveTown(session);
  session.send(answer);
}

/// An area cleared opens the way on; the last floor pays and finishes the dungeon for the day; anything else ends
/// the run where it stands, to be gone on with. The record keeps the floor reached: the next one once a floor with a
/// way on is cleared, since the client walks through its portal without a word, and where the run ended.
void finishFriendFloor(Session& session, const req_finish_friend_dunge& request) {
  Run& run = session.state<Run>();
  ack_finish_friend_dunge answer;
  answer.result = request.result;
  answer.sceneId = request.sceneId;
  // A floor outside the run it holds for him, or one cleared as the last that is not, would be paid as he claims:
  // refused, and the run goes on as it stood.
  if (run.type != SceneType::FriendDungeon || !mayReport(run, request.sceneId, request.result)) {
    answer.errorCode = ErrorCode::Refused;
    return session.send(answer);
  }
  followTheReport(run, request.sceneId, request.result);
  Json::Value scratch;
  Json::Value& records = savedOf(session.character())["friendDungeons"]["records"];
  Json::Value& record = run.keepsRecord ? records[std::to_string(run.dungeonId)] : scratch;
  record = std::max(record.asInt(), run.wayDownOpen ? run.sceneId + 1 : run.sceneId);
  if (request.result == kAreaCleared) return session.send(answer);
  const bool cleared = request.result == kLastFloorCleared;
  answer.awards.push_back(endOfRun(session, run, cleared));
  if (cleared) record = kFinished;
  run = {};
  session.send(answer);
  returnToTown(session);
}

/// A friend dungeon fought today starts again from its first floor, for the table's price of the day's next reset of
/// it, as often a day as the VIP level allows. The run it starts takes one of the day's entries, as any other does, and
/// the friends who helped today still help no more.
void resetFriendDungeon(Session& session, const req_friendDunge_reset& request) {
  enum Refusal { kNotFought = 1 };
  Character& character = session.character();
  Json::Value& saved = savedOf(character)["friendDungeons"];
  const DungeonCfgDef* row = DungeonCfg::getDungeonCfg(SceneType::FriendDungeon, request.dungeonId);
  const std::string dungeon = std::to_string(request.dungeonId);
  const int used = saved["resets"][dungeon].asInt();
  const VipPrivilegeCfgDef* vip = VipPrivilegeCfg::getCfg(character.saved["vip"]["level"].asInt());
  const int price = row ? DungeonCfg::getResetCost(row->dungeonid, used) : -1;
  ack_friendDunge_reset answer;
  if (!row || !saved["records"].isMember(dungeon)) {
    answer.errorCode = kNotFought;
  } else if (!vip || used >= vip->dungresettimes || price < 0) {
    answer.errorCode = ErrorCode::NoResetsLeft;
  } else if (character.rmb < price) {
    answer.errorCode = ErrorCode::TooFewDiamonds;
  }
  if (answer.errorCode != 0) return session.send(answer);
  giveRmb(session, -price);
  saved["records"].removeMember(dungeon);
  saved["resets"][dungeon] = used + 1;
  for (const std::string& id : saved["records"].getMemberNames()) {
    answer.records.push_back({std::stoi(id), saved["records"][id].asInt()});
  }
  session.send(answer);
}

// Pet dungeons

void sendPetDungeons(Session& session, const req_getpetdunge_data&) {
  ack_getpetdunge_data answer;
  for (const Json::Value& id : savedOf(session.character())["petDungeons"]["fought"]) {
    answer.foughtPartnerIds.push_back(id.asInt());
  }
  session.send(answer);
}

void beginPetDungeon(Session& session, const req_begin_pet_dunge& request) {
  Character& character = session.character();
  Json::Value& saved = savedOf(character)["petDungeons"];
  const DungeonCfgDef* row = dungeonOfFloor(dungeonsOf(SceneType::PetDungeon), request.sceneId);
  ack_begin_pet_dunge answer;
  answer.sceneId = request.sceneId;
  answer.partnerId = request.partnerId;
  // A pet dungeon keeps no record: every run begins at its first floor.
  if (!row || request.sceneId != row->firstmap || !isFriend(character, request.partnerId)) {
    answer.errorCode = ErrorCode::Refused;
  } else if (hasFought(saved["fought"], request.partnerId)) {
    answer.errorCode = kNoRunsLeft;
  } else {
    answer.errorCode = startRefusal(character, row, request.sceneId, SceneType::PetDungeon);
  }
  if (answer.errorCode != ErrorCode::None) return session.send(answer);
  saved["fought"].append(request.partnerId);
  const obj_roleBattleProp partner = partnerOf(session, request.partnerId);
  answer.maxHp = partner.maxHp;
  answer.attack = partner.attack;
  answer.defence = partner.defence;
  answer.hit = partner.hit;
  giveEnergy(session, -row->energy_consumption);
  session.state<Run>() = {row->dungeonid, request.sceneId, SceneType::PetDungeon};
  leaveTown(session);
  session.send(answer);
}

void finishPetFloor(Session& session, const req_finish_pet_dunge& request) {
  Run& run = session.state<Run>();
  ack_finish_pet_dunge answer;
  answer.result = request.result;
  if (run.type != SceneType::PetDungeon || !mayReport(run, request.sceneId, request.result)) {
    answer.errorCode = ErrorCode::Refused;
    return session.send(answer);
  }
  followTheReport(run, request.sceneId, request.result);
  if (request.result == kAreaCleared) return session.send(answer);
  // The last floor cleared pays as the friend dungeons' does; a run lost or given up pays nothing.
  answer.awards.push_back(endOfRun(session, run, request.result == kLastFloorCleared));
  run = {};
  session.send(answer);
  returnToTown(session);
}

// Team copies

void sendTeamCopies(Session& session, const req_getTeamCopyData&) {
  Json::Value& saved = savedOf(session.character())["teamCopies"];
  ack_getTeamCopyData answer;
  for (const Json::Value& id : saved["finished"]) answer.finishedCopyIds.push_back(id.asInt());
  for (const Json::Value& id : saved["fought"]) answer.foughtPartnerIds.push_back(id.asInt());
  session.send(answer);
}

void beginTeamCopy(Session& session, const req_beginTeamCopy& request) {
  Character& character = session.character();
  Json::Value& saved = savedOf(character)["teamCopies"];
  const SceneCfgDef* scene = SceneCfg::getCfg(request.sceneId);
  ack_beginTeamCopy answer;
  answer.sceneId = request.sceneId;
  answer.errorCode = !scene || scene->getSceneType() != SceneType::HireCopy
                         ? ErrorCode::Refused
                         : teamCopyPartnerRefusal(character, request.partnerId);
  if (answer.errorCode != ErrorCode::None) return session.send(answer);
  recordTeamCopyPartner(character, request.partnerId);
  if (!hasFought(saved["finished"], request.sceneId)) saved["finished"].append(request.sceneId);
  answer.partner = partnerOf(session, request.partnerId);
  recordQuestFriendCopyEntry(character, request.sceneId);
  // The copy's end (req_finishcopy) judges the run and pays it, as a plain copy's.
  startCopyRun(session, *scene);
  session.send(answer);
}

/// A team copy fought today opens again, for the price of the day's next reset, as often as the VIP level allows.
void resetTeamCopy(Session& session, const req_teamcopy_reset& request) {
  enum Refusal { kNotFought = 51, kVipTooLow = 82 };
  Character& character = session.character();
  Json::Value& saved = savedOf(character)["teamCopies"];
  const int used = saved["resets"].asInt();
  const VipPrivilegeCfgDef* vip = VipPrivilegeCfg::getCfg(character.saved["vip"]["level"].asInt());
  int moneyKind = 0;
  const int price = BuyCfg::getCost(BuyType::TeamCopyReset, used, moneyKind);
  ack_teamcopy_reset answer;
  answer.copyId = request.copyId;
  if (!hasFought(saved["finished"], request.copyId)) {
    answer.errorCode = kNotFought;
  } else if (used >= (vip ? vip->teamcopybuytimes : 0)) {
    answer.errorCode = kVipTooLow;
  } else if (price == BuyCfg::kNotForSale || character.rmb < price) {
    answer.errorCode = PurchaseError::TooFewDiamonds;
  }
  if (answer.errorCode != 0) return session.send(answer);
  giveRmb(session, -price);
  Json::Value left(Json::arrayValue);
  for (const Json::Value& copy : saved["finished"]) {
    if (copy.asInt() != request.copyId) left.append(copy);
  }
  saved["finished"] = left;
  saved["resets"] = used + 1;
  notify_syn_teamresettimes resets;
  resets.times = used + 1;
  session.send(resets);
  session.send(answer);
}

/// The day's runs, partners and resets start again.
void newDay(Session& session) {
  session.state<Run>().keepsRecord = false;
  Json::Value& saved = savedOf(session.character());
  saved["friendDungeons"]["runs"] = 0;
  saved["friendDungeons"]["fought"] = Json::arrayValue;
  saved["friendDungeons"]["records"] = Json::objectValue;
  saved["friendDungeons"]["resets"] = Json::objectValue;
  saved["petDungeons"]["fought"] = Json::arrayValue;
  saved["teamCopies"] = Json::objectValue;
  session.send(notify_sys_reset_teamcopy{});
}

const Feature feature([](Routes& routes) {
  routes.on(sendFriendDungeons);
  routes.on(beginFriendDungeon);
  routes.on(finishFriendFloor);
  routes.on(resetFriendDungeon);
  routes.on(sendPetDungeons);
  routes.on(beginPetDungeon);
  routes.on(finishPetFloor);
  routes.on(sendTeamCopies);
  routes.on(beginTeamCopy);
  routes.on(resetTeamCopy);
  routes.onSavedRecord.push_back([](const Character& character, ack_getrolesave& record) {
    record.teamCopyResetTimes = character.saved["friendCopies"]["teamCopies"]["resets"].asInt();
  });
  routes.onNewDay.push_back(newDay);
});

}  // namespace

int teamCopyPartnerRefusal(Character& character, int partnerId) {
  if (!isFriend(character, partnerId)) return ErrorCode::Refused;
  return hasFought(savedOf(character)["teamCopies"]["fought"], partnerId) ? kTeamPartnerFought : 0;
}

void recordTeamCopyPartner(Character& character, int partnerId) {
  savedOf(character)["teamCopies"]["fought"].append(partnerId);
}

int lastTeamCopyPartner(Character& character) {
  const Json::Value& fought = savedOf(character)["teamCopies"]["fought"];
  return fought.empty() ? 0 : fought[fought.size() - 1].asInt();
}

}  // namespace practice
