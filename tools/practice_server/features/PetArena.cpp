// The pet arena: the character's formation of pets meets another tamer's team, drawn by the server. The fight is the
// client's; the server counts the day's fights, moves the points and keeps the last results. The points buy goods by
// league. What lasts is kept in character.saved["petArena"]: the formation, the points, the league, today's fights,
// all wins and losses, the last results, and (for a world that wants one) the name of the rival that searches find.

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "config/pet/PetCfg.h"
#include "config/pet/PetPvpCfg.h"
#include "config/world/MonsterCfg.h"
#include "practice_server/Feature.h"
#include "practice_server/features/Bag.h"
#include "practice_server/features/Days.h"
#include "practice_server/features/Pets.h"
#include "practice_server/features/Town.h"
#include "protocol/messages/PetArena.h"

namespace practice {
namespace {

enum Error { kDone = 0, kRefused = 1, kNoFightsLeft = 2, kTooFewPoints = 3, kTierTooLow = 104 };
constexpr int kArenaScene = 501222;
constexpr int kRivalId = 880001;
constexpr int kRivalRank = 12;
constexpr int kStartingRank = 120;
constexpr int kHistoryLength = 3;
constexpr int kRivalTemplates[] = {1, 2, 3};

/// The search under way; 0 for none.
struct Search {
  int enemyId = 0;
  bool fighting = false;
};

Json::Value& savedOf(Character& character) { return character.saved["petArena"]; }

int fightsToday(const Character& character) {
  const Json::Value& fights = character.saved["petArena"]["fights"];
  return fights["day"].asInt() == today() ? fights["count"].asInt() : 0;
}

const Json::Value* petOf(const Character& character, int petId) {
  const Json::Value& pets = character.saved["pets"]["list"];
  const auto found =
      std::find_if(pets.begin(), pets.end(), [petId](const Json::Value& pet) { return pet["id"].asInt() == petId; });
  return found != pets.end() ? &*found : nullptr;
}

bool ownsPet(const Character& character, int petId) { return petOf(character, petId) != nullptr; }

/// One entry for each place that the character's level opens, 0 for an empty place or a pet given away since.
std::vector<int> formationOf(const Character& character) {
  const int places = std::clamp(PetPvpCfg::getPetFormSize(character.level), 0, 5);
  std::vector<int> formation(static_cast<size_t>(places), 0);
  const Json::Value& saved = character.saved["petArena"]["formation"];
  for (int i = 0; i < places && i < static_cast<int>(saved.size()); ++i) {
    const int id = saved[i].asInt();
    if (ownsPet(character, id)) formation[static_cast<size_t>(i)] = id;
  }
  return formation;
}

int arenaLevelOf(const Character& character) {
  return std::max(character.saved["petArena"].get("league", 1).asInt(), 1);
}

void sendData(Session& session, const req_get_petpvp_data&) {
  Character& character = session.character();
  const Json::Value& saved = savedOf(character);
  ack_get_petpvp_data answer;
  answer.rank = saved.get("rank", kStartingRank).asInt();
  answer.pvpLevel = saved["pvpLevel"].asInt();
  answer.points = saved["points"].asInt();
  answer.arenaLevel = arenaLevelOf(character);
  answer.formation = formationOf(character);
  answer.fights = fightsToday(character);
  answer.wins = saved["wins"].asInt();
  answer.losses = saved["losses"].asInt();
  answer.weekAward1 = saved["weekRank"].asInt();
  answer.weekAward2 = saved["weekPoints"].asInt();
  for (const Json::Value& entry : saved["history"]) answer.history.push_back(entry.asInt());
  session.send(answer);
}

/// As many places as the level opens, each pet the character's and none twice.
bool fitFormation(const Character& character, const std::vector<int>& petIds) {
  if (petIds.size() != formationOf(character).size()) return false;
  for (auto id = petIds.begin(); id != petIds.end(); ++id) {
    if (*id == 0) continue;
    if (!ownsPet(character, *id) || std::find(petIds.begin(), id, *id) != id) return false;
  }
  return true;
}

void editFormation(Session& session, const req_edit_petpvp_formation& request) {
  Character& character = session.character();
  ack_edit_petpvp_formation answer;
  answer.errorCode = fitFormation(character, request.petIds) ? kDone : kRefused;
  if (answer.errorCode == kDone) {
    Json::Value& formation = savedOf(character)["formation"] = Json::Value(Json::arrayValue);
    for (const int id : request.petIds) formation.append(id);
  }
  answer.petIds = formationOf(character);
  session.send(answer);
}

/// A rival's pet of that template, as strong as the table makes it at `level`.
obj_petBattleProp rivalPet(int petId, int templateId, int level) {
  obj_petBattleProp pet;
  pet.petId = petId;
  pet.templateId = templateId;
  pet.level = level;
  const PetCfgDef* row = PetCfg::getCfg(templateId);
  const MonsterCfgDef* body = row ? MonsterCfg::getCfg(row->getMonsterTpltID()) : nullptr;
  const PetGrowthVal grown = PetCfg::getGrowthVal(body ? body->getGrowthType() : 0, level);
  pet.maxHp = (row ? row->hp.min : 100) + static_cast<int>(grown.hp);
  pet.attack = (row ? row->atk.min : 10) + static_cast<int>(grown.atk);
  pet.defence = (row ? row->def.min : 5) + static_cast<int>(grown.def);
  pet.dodge = row ? row->dodge.min : 0;
  pet.hit = row ? row->hit.min : 0;
  pet.crit = row ? row->getCri() : 0;
  pet.speed = 160;
  return pet;
}

void search(Session& session, const req_search_petpvp_enemy&) {
  Character& character = session.character();
  const std::vector<int> formation = formationOf(character);
  ack_search_petpvp_enemy answer;
  if (std::none_of(formation.begin(), formation.end(), [](int id) { return id != 0; })) {
    answer.errorCode = kRefused;
  } else if (fightsToday(character) >= PetPvpCfg::mCfgData.enterTimes) {
    answer.errorCode = kNoFightsLeft;
  }
  if (answer.errorCode != kDone) return session.send(answer);
  const Json::Value& saved = savedOf(character);
  answer.enemyId = kRivalId;
  answer.enemyName = saved.get("rivalName", "Mira the Tamer").asString();
  answer.enemyArenaLevel = arenaLevelOf(character);
  answer.enemyRank = kRivalRank;
  // The rival's team is a match for the formation: a twin of each of the character's pets. A world that sets the
  // number of the rival's pets gets pets of the kinds in turn, of the level of the character's first.
  std::vector<const Json::Value*> mirrored;
  for (const int id : formation) {
    if (const Json::Value* pet = id != 0 ? petOf(character, id) : nullptr) mirrored.push_back(pet);
  }
  if (saved.isMember("rivalPets") && !mirrored.empty()) {
    const int level = std::max(mirrored.front()->get("level", 1).asInt(), 1);
    for (int i = 0; i < saved["rivalPets"].asInt(); ++i)
      answer.enemyPets.push_back(rivalPet(i + 1, kRivalTemplates[i % std::size(kRivalTemplates)], level));
  } else {
    for (const Json::Value* pet : mirrored) {
      answer.enemyPets.push_back(petBattleProps(character, *pet));
      answer.enemyPets.back().petId = static_cast<int>(answer.enemyPets.size());
    }
  }
  session.state<Search>().enemyId = kRivalId;
  session.send(answer);
}

void begin(Session& session, const req_begin_petpvp& request) {
  Character& character = session.character();
  Search& searched = session.state<Search>();
  ack_begin_petpvp answer;
  const bool known = searched.enemyId != 0 && request.enemyId == searched.enemyId && request.sceneId == kArenaScene;
  answer.errorCode = !known                                                     ? kRefused
                     : fightsToday(character) >= PetPvpCfg::mCfgData.enterTimes ? kNoFightsLeft
                                                                                : kDone;
  searched.enemyId = 0;
  if (answer.errorCode == kDone) {
    Json::Value& fights = savedOf(character)["fights"];
    fights["count"] = fightsToday(character) + 1;
    fights["day"] = today();
    searched.fighting = true;
    leaveTown(session);
  }
  session.send(answer);
}

void report(Session& session, const req_commit_petpvp_battle_report& request) {
  Character& character = session.character();
  Search& searched = session.state<Search>();
  ack_commit_petpvp_battle_report answer;
  if (!searched.fighting) {
    answer.errorCode = kRefused;
    session.send(answer);
    return;
  }
  searched.fighting = false;
  Json::Value& saved = savedOf(character);
  const PetPvpCfgDef& rules = PetPvpCfg::mCfgData;
  const int before = saved["points"].asInt();
  const int after = request.won != 0 ? before + rules.winPoints : std::max(before - rules.losePoints, 0);
  saved["points"] = after;
  saved[request.won != 0 ? "wins" : "losses"] = saved[request.won != 0 ? "wins" : "losses"].asInt() + 1;
  Json::Value history(Json::arrayValue);
  history.append(after - before);
  for (const Json::Value& entry : saved["history"]) {
    if (static_cast<int>(history.size()) < kHistoryLength) history.append(entry);
  }
  saved["history"] = history;
  answer.won = request.won != 0 ? 1 : 0;
  answer.value = after;
  answer.change = after - before;
  session.send(answer);
  returnToTown(session);
}

void buy(Session& session, const req_get_item_by_consum_petpvp_point& request) {
  Character& character = session.character();
  Json::Value& saved = savedOf(character);
  ack_get_item_by_consum_petpvp_point answer;
  const PetPvpItem* item = PetPvpRedemptionCfg::getAllItems().find(request.itemId);
  const int price = item ? item->consumPoints : 0;
  if (!item || request.count < 1 || request.count > 999) {
    answer.errorCode = kRefused;
  } else if (arenaLevelOf(character) < static_cast<int>(item->needDan)) {
    answer.errorCode = kTierTooLow;
  } else if (saved["points"].asInt() < price * request.count) {
    answer.errorCode = kTooFewPoints;
  } else if (!giveItems(session, {ItemGroup(request.itemId, request.count)})) {
    answer.errorCode = kRefused;
  }
  if (answer.errorCode == kDone) {
    answer.pointsSpent = price * request.count;
    saved["points"] = saved["points"].asInt() - answer.pointsSpent;
  }
  session.send(answer);
}

/// The start-up asks for the formation too; the client does not read the answer, so none is sent.
void askFormation(Session&, const req_get_petpvp_formation&) {}

/// The opponent's panel closed before the fight: the server forgets the rival.
void endSearch(Session& session, const req_end_search_petpvp_enemy&) { session.state<Search>().enemyId = 0; }

const Feature feature([](Routes& routes) {
  routes.on(sendData);
  routes.on(editFormation);
  routes.on(search);
  routes.on(begin);
  routes.on(report);
  routes.on(buy);
  routes.on(askFormation);
  routes.on(endSearch);
});

}  // namespace
}  // namespace practice
