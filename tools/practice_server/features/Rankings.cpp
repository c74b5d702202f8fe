// The ranking boards and the inspection of other players. This server's boards list a roster of practice heroes with
// the character among them; the boards of all servers list practice heroes of four servers, and show the first three
// of the battle force, recharge and consumption boards as figures. Any listed hero, and any stored character, may be
// looked at, with where their battle force comes from, and so may their fighting pets. Nothing of it lasts: the boards
// are worked out anew for each page.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "config/pet/PetCfg.h"
#include "config/world/BattleFormulas.h"
#include "config/world/BattleProp.h"
#include "practice_server/Feature.h"
#include "practice_server/PracticeServer.h"
#include "practice_server/features/Arena.h"
#include "practice_server/features/Bag.h"
#include "practice_server/features/Growth.h"
#include "practice_server/features/Ladders.h"
#include "protocol/messages/Pet.h"
#include "protocol/messages/Ranking.h"
#include "protocol/messages/Session.h"

namespace practice {
namespace {

enum Error { kNoSuchRole = 1, kNoSuchPet = 2 };
enum Sort { kBattleForce = 1, kLevel = 2, kPet = 3, kArena = 4, kRecharge = 5, kConsumption = 6 };

constexpr int kOwnServer = 0;
constexpr int kMostRows = 100;
constexpr int kNotRanked = -1;

/// A practice hero of a board. Its pet's id is its own id and 50000.
struct Hero {
  int id;
  const char* name;
  int server;  ///< 0 for this server
  const char* serverName;
  int templateId;
  int level;
  int battleForce;
  int petTemplate;
  int petLevel;
  int petForce;
  int recharge;
  int spent;
  int bodyFashion;
  int weaponId;
  int townFashion = 0;  ///< a garb over the whole body, 0 for none
  int mountId = 0;      ///< 0 on foot
};

constexpr int kPetIdOffset = 50000;

// clang-format off
constexpr Hero kHeroes[] = {
    {910001, "Brann", 0, "", 1, 30, 9800, 3, 28, 4100, 0, 0, 0, 1001},
    {910002, "Sigrun", 0, "", 2, 29, 9100, 2, 27, 3900, 0, 0, 0, 1002},
    {910003, "Ulfric", 0, "", 3, 28, 8700, 1, 26, 3500, 0, 0, 0, 1003},
    {910004, "100% Ash", 0, "", 4, 27, 8200, 3, 25, 3300, 0, 0, 0, 1004},
    {910005, "Kestrel", 0, "", 1, 26, 7900, 2, 24, 3100, 0, 0, 0, 1001},
    {910006, "Morrow", 0, "", 2, 25, 7400, 1, 22, 2800, 0, 0, 0, 1002},
    {910007, "Tansy", 0, "", 3, 24, 7000, 3, 21, 2600, 0, 0, 0, 1003},
    {910008, "Orrin", 0, "", 4, 23, 6600, 2, 20, 2300, 0, 0, 0, 1004},
    {910009, "Wilhelmina M", 0, "", 1, 22, 6100, 1, 19, 2100, 0, 0, 0, 1001},
    {910010, "Quill", 0, "", 2, 21, 5700, 3, 18, 1900, 0, 0, 0, 1002},
    {910011, "Hale", 0, "", 3, 20, 5300, 2, 17, 1700, 0, 0, 0, 1003},
    {910012, "Juno", 0, "", 4, 19, 4800, 1, 16, 1500, 0, 0, 0, 1004},
    {910013, "Pell", 0, "", 1, 18, 4400, 3, 15, 1300, 0, 0, 0, 1001},
    {920001, "Ysolde", 1, "Ember Vale", 2, 30, 12500, 3, 30, 5200, 9800, 6400, 0, 1002},
    {920002, "Tessaly", 2, "Frost Reach", 1, 30, 11900, 2, 29, 4800, 8800, 7100, 0, 1001, 3001},  // in a festival garb
    {920003, "Garrick", 3, "Iron Coast", 3, 29, 11200, 1, 28, 4500, 7600, 5200, 0, 1003, 0, 2},  // riding
    {920004, "Mira%s", 1, "Ember Vale", 4, 28, 10400, 3, 27, 4200, 6100, 4900, 0, 1004},
    {920005, "Tobias", 2, "Frost Reach", 2, 27, 9700, 2, 26, 3900, 5300, 3300, 0, 1002},
    {920006, "Anneke", 3, "Iron Coast", 1, 26, 9100, 1, 25, 3600, 4100, 2800, 0, 1001},
    {920007, "Rook", 1, "Ember Vale", 3, 25, 8600, 3, 24, 3300, 3200, 2100, 0, 1003},
    {920008, "Lis", 2, "Frost Reach", 4, 24, 8000, 2, 23, 3000, 2500, 1700, 0, 1004},
    {920009, "Corvin", 3, "Iron Coast", 2, 23, 7500, 1, 22, 2700, 1900, 1200, 0, 1002},
    {920010, "Elsa", 1, "Ember Vale", 1, 22, 7100, 3, 21, 2400, 1200, 900, 0, 1001},
    {920011, "Dagny", 2, "Frost Reach", 3, 21, 6600, 2, 20, 2100, 800, 500, 0, 1003},
    {920012, "Fenwick", 3, "Iron Coast", 4, 20, 6200, 1, 19, 1800, 400, 200, 0, 1004},
};
// clang-format on

/// What the practice heroes wear beside their weapon: the ring, the cap, the coat, the boots and the pendant.
constexpr int kWorn[] = {1014, 1011, 1012, 1013, 0, 1015};

const Hero* findHero(int id) {
  const auto found = std::ranges::find(kHeroes, id, &Hero::id);
  return found == std::end(kHeroes) ? nullptr : found;
}

/// One entry of a board, the character's or a practice hero's.
struct Entry {
  int id = 0;
  std::string name;
  int server = 0;
  std::string serverName;
  int templateId = 1;
  int level = 1;
  int battleForce = 0;
  int petId = 0;
  int petTemplate = 0;
  int petLevel = 0;
  int petForce = 0;
  int recharge = 0;
  int spent = 0;
  int petLevelsAdded = 0;  ///< levels the pet may grow past its kind's highest level
};

Entry entryOf(const Hero& hero) {
  // A pet stands above its kind's highest level only by the levels that merging added to it.
  const PetCfgDef* kind = PetCfg::getCfg(hero.petTemplate);
  const int added = kind ? std::max(hero.petLevel - kind->getMaxlvl(), 0) : 0;
  return {hero.id,          hero.name,     hero.server,      hero.serverName,
          hero.templateId,  hero.level,    hero.battleForce, hero.id + kPetIdOffset,
          hero.petTemplate, hero.petLevel, hero.petForce,    hero.recharge,
          hero.spent,       added};
}

/// The character's fighting pet, if it has one.
const Json::Value* fightingPet(const Character& character) {
  const Json::Value& pets = character.saved["pets"]["list"];
  for (const Json::Value& pet : pets) {
    if (pet["battle"].asBool()) return &pet;
  }
  return nullptr;
}

Entry entryOf(const Character& character) {
  Entry entry{.id = character.id,
              .name = character.name,
              .templateId = character.roleType,
              .level = character.level,
              .battleForce = battleForceOf(character)};
  if (const Json::Value* pet = fightingPet(character)) {
    entry.petId = (*pet)["id"].asInt();
    entry.petTemplate = (*pet)["template"].asInt();
    entry.petLevel = (*pet)["level"].asInt();
    entry.petForce = entry.petLevel * 120;
    entry.petLevelsAdded = (*pet)["maxLvlAdded"].asInt();
  }
  return entry;
}

int valueOf(const Entry& entry, int sort) {
  switch (sort) {
    case kLevel: return entry.level;
    case kPet: return entry.petForce;
    case kRecharge: return entry.recharge;
    case kConsumption: return entry.spent;
    default: return entry.battleForce;
  }
}

/// The board, best first: this server's holds the character, the others only heroes of other servers.
std::vector<Entry> boardOf(Session& session, int sort, bool crossServer) {
  std::vector<Entry> board;
  for (const Hero& hero : kHeroes) {
    if ((hero.server != kOwnServer) == crossServer) board.push_back(entryOf(hero));
  }
  if (!crossServer) board.push_back(entryOf(session.character()));
  if (sort == kPet) std::erase_if(board, [](const Entry& entry) { return entry.petTemplate == 0; });
  std::ranges::stable_sort(board,
                           [sort](const Entry& a, const Entry& b) { return valueOf(a, sort) > valueOf(b, sort); });
  return board;
}

int rankOf(const std::vector<Entry>& board, int id) {
  const auto found = std::ranges::find(board, id, &Entry::id);
  return found == board.end() ? kNotRanked : static_cast<int>(found - board.begin()) + 1;
}

void sendPage(Session& session, const req_getPaihangData& request) {
  const bool crossServer = request.rankType == 1;
  const std::vector<Entry> board = boardOf(session, request.sortType, crossServer);
  const int first = std::max(request.firstRank, 1);
  const int last = std::min({request.lastRank, static_cast<int>(board.size()), kMostRows});
  if (request.sortType == kPet) {
    ack_getPetPaihangData answer;
    answer.firstRank = request.firstRank;
    answer.rankType = request.rankType;
    answer.ownRank = crossServer ? kNotRanked : rankOf(board, session.character().id);
    for (int rank = first; rank <= last; ++rank) {
      const Entry& entry = board[static_cast<std::size_t>(rank - 1)];
      answer.rows.push_back({entry.name, entry.petId, entry.petTemplate, entry.petForce, entry.petLevel, 0,
                             entry.server, entry.serverName});
    }
    return session.send(answer);
  }
  ack_getPaihangData answer;
  answer.sortType = request.sortType;
  answer.firstRank = request.firstRank;
  answer.rankType = request.rankType;
  answer.arenaRank = crossServer ? kNotRanked : arenaPlaceOf(session.character());
  answer.ownRank = crossServer ? kNotRanked : rankOf(board, session.character().id);
  for (int rank = first; rank <= last; ++rank) {
    const Entry& entry = board[static_cast<std::size_t>(rank - 1)];
    obj_paihangdata row;
    row.rank = rank;
    row.name = entry.name;
    row.roleId = entry.id;
    row.flag = 0;
    row.templateId = entry.templateId;
    row.value1 = entry.level;
    row.value2 = entry.battleForce;
    row.value3 = entry.recharge;
    row.value4 = entry.spent;
    row.serverId = entry.server;
    row.serverName = entry.serverName;
    answer.rows.push_back(row);
  }
  session.send(answer);
}

void checkOpen(Session& session, const req_checkCrossServiceRankListOpen& request) {
  ack_checkCrossServiceRankListOpen answer;
  for (const int sort : request.sortTypes) {
    answer.sortTypes.push_back(sort);
    answer.openFlags.push_back(1);
    answer.topThreeFlags.push_back(sort == kPet ? 0 : 1);
    answer.captions.push_back(sort == kRecharge ? "Winter festival" : "");
  }
  session.send(answer);
}

void sendLooks(Session& session, const req_crossServiceRankListTopThreeFashion& request) {
  ack_crossServiceRankListTopThreeFashion answer;
  answer.sortType = request.sortType;
  for (const obj_crossServiceRoleFashion_info& asked : request.looks) {
    obj_crossServiceRoleFashion_info look = asked;
    if (const Hero* hero = findHero(asked.roleId)) {
      look.templateId = hero->templateId;
      look.bodyFashionId = hero->bodyFashion;
      look.weaponId = hero->weaponId;
      look.townFashionId = hero->townFashion;
      look.mountId = hero->mountId;
    } else if (const Character* player = session.server().store().findCharacter(asked.roleId)) {
      look.templateId = player->roleType;  // a player of this world, in the look it starts with
    } else {
      continue;
    }
    answer.looks.push_back(look);
  }
  session.send(answer);
}

/// Attack, defence and health beside the record's rates, such that the client's battle-force formula over them all
/// gives `force`: the rates take their small share, and the three split the rest four, three and three.
template <typename Record>
void giveForce(Record& record, int force) {
  BattleProp rates;
  rates.setHit(record.hit);
  rates.setDodge(record.dodge);
  rates.setCri(record.crit);
  const int rest = std::max(force - calcObjBattleForce(&rates), 0);
  record.attack = rest * 2 / 5;
  record.defence = rest * 3 / 20;
  record.maxHp = (rest - record.attack - 2 * record.defence) * 10;
}

ack_get_role_data describe(const Entry& entry, const std::vector<int>& worn) {
  ack_get_role_data answer;
  answer.roleId = entry.id;
  answer.name = entry.name;
  answer.level = entry.level;
  answer.templateId = entry.templateId;
  answer.lastOnlineTime = entry.id % 3 == 0 ? 0 : 86400 * (entry.id % 20);
  answer.guildName = entry.server == kOwnServer && entry.id % 2 == 0 ? "Dawnwatch" : "";
  answer.hit = 0.9f;
  answer.dodge = 0.1f;
  answer.crit = 0.05f;
  giveForce(answer, entry.battleForce);
  answer.strength = answer.intelligence = answer.physique = answer.capacity = entry.level * 3;
  answer.petId = entry.petId;
  answer.serverId = entry.server;
  for (std::size_t slot = 0; slot < worn.size(); ++slot) {
    if (worn[slot] > 0) answer.equips.push_back({static_cast<int>(slot), worn[slot], 0, 0, 0, 1, ""});
  }
  return answer;
}

/// Where the looked-at player's battle force comes from, by the sources of the battle-force table: the level, the
/// equipment and the pets. It comes before the player's data, which opens the screen that shows it.
void sendBattleForceParts(Session& session, const Entry& entry) {
  enum Source { kLevel = 1, kEquipment = 2, kPets = 3 };
  const int level = std::min(entry.level * 100, entry.battleForce);
  const int pets = std::min(entry.petForce / 4, entry.battleForce - level);
  notify_otherRole_battleForce_compose parts;
  parts.firstKey = entry.id;
  parts.secondKey = entry.server;
  parts.parts = {{kLevel, level}, {kEquipment, entry.battleForce - level - pets}, {kPets, pets}};
  session.send(parts);
}

void sendRole(Session& session, const req_get_role_data& request) {
  if (const Hero* hero = findHero(request.roleId)) {
    std::vector<int> worn(std::begin(kWorn), std::end(kWorn));
    worn[4] = hero->weaponId;
    sendBattleForceParts(session, entryOf(*hero));
    return session.send(describe(entryOf(*hero), worn));
  }
  if (const Character* other = session.server().store().findCharacter(request.roleId)) {
    sendBattleForceParts(session, entryOf(*other));
    return session.send(describe(entryOf(*other), wornItems(*other)));
  }
  if (const std::optional<ladder::Robot> robot = ladder::findRobot(request.roleId, session.character())) {
    const Entry entry{.id = robot->roleId,
                      .name = robot->name,
                      .server = robot->serverId,
                      .templateId = robot->templateId,
                      .level = robot->level,
                      .battleForce = robot->battleForce};
    sendBattleForceParts(session, entry);
    return session.send(describe(entry, std::vector<int>(std::begin(kWorn), std::end(kWorn))));
  }
  ack_get_role_data refusal;
  refusal.errorCode = kNoSuchRole;
  session.send(refusal);
}

void sendPet(Session& session, const req_get_pet_data& request) {
  ack_get_pet_data answer;
  answer.serverId = request.serverId;
  std::optional<Entry> owner;
  if (const Hero* hero = findHero(request.petId - kPetIdOffset)) owner = entryOf(*hero);
  for (const Character* each : {&session.character()}) {
    if (const Json::Value* pet = fightingPet(*each); pet && (*pet)["id"].asInt() == request.petId)
      owner = entryOf(*each);
  }
  if (!owner || owner->petTemplate == 0) return;  // the client's waiting dialog tells of no answer
  answer.ownerId = owner->id;
  answer.pet.level = owner->petLevel;
  answer.pet.templateId = owner->petTemplate;
  answer.pet.growth = 12;
  answer.pet.hit = 0.8f;
  answer.pet.dodge = 0.1f;
  // The client shows three fifths of a pet's force: the least force whose share reaches the board's figure.
  giveForce(answer.pet, (owner->petForce * 5 + 2) / 3);
  answer.pet.attribute1 = answer.pet.attribute2 = answer.pet.attribute3 = answer.pet.attribute4 = owner->petLevel;
  if (const PetCfgDef* row = PetCfg::getCfg(owner->petTemplate)) {
    for (std::size_t i = 0; i < row->skills.size() && i < 3; ++i) answer.pet.skillIds.push_back(row->skills[i]);
  }
  answer.pet.star = 23;
  answer.pet.mergeLvl = 2;
  answer.pet.maxLvlAdded = owner->petLevelsAdded;
  session.send(answer);
}

const Feature feature([](Routes& routes) {
  routes.on(sendPage);
  routes.on(checkOpen);
  routes.on(sendLooks);
  routes.on(sendRole);
  routes.on(sendPet);
});

}  // namespace
}  // namespace practice
