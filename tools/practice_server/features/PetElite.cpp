// The pet trials: the character's pets fight a copy alone, a few times a day, and more entries may be bought. The
// fight is the client's; the server checks the pets sent, counts the day's entries and pays a cleared run. What lasts
// is kept in character.saved["petElite"]: the pets last sent in, the pets that have fought today, and today's entries
// used and bought.

#include <algorithm>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "config/role/RoleCfg.h"
#include "config/role/RoleTpltCfg.h"
#include "config/shop/BuyCfg.h"
#include "config/shop/VipCfg.h"
#include "config/world/SceneCfg.h"
#include "practice_server/Feature.h"
#include "practice_server/features/Copies.h"
#include "practice_server/features/Days.h"
#include "practice_server/features/Growth.h"
#include "practice_server/features/PetCopies.h"
#include "practice_server/features/Town.h"
#include "protocol/ErrorCode.h"
#include "protocol/messages/PetCopy.h"
#include "protocol/messages/Property.h"
#include "protocol/messages/Purchase.h"
#include "protocol/messages/Session.h"

namespace practice {
namespace {

enum Error { kNoEntriesLeft = 44 };
constexpr int kMostPets = 3;
constexpr int kMostStars = 5;
constexpr int kPetExpPerStar = 20;
constexpr int kPetIronPerStar = 2;

/// The trial under way; 0 for none.
struct Trial {
  int sceneId = 0;
};

Json::Value& savedOf(Character& character) { return character.saved["petElite"]; }

/// A count of today, under `name`; 0 once the day is over.
int todays(const Character& character, const char* name) { return todaysCount(character.saved["petElite"], name); }

void setTodays(Character& character, const char* name, int value) { setTodaysCount(savedOf(character), name, value); }

/// The pets that fought today.
std::vector<int> foughtToday(const Character& character) {
  const Json::Value& fought = character.saved["petElite"]["fought"];
  std::vector<int> ids;
  if (fought["day"].asInt() != today()) return ids;
  for (const Json::Value& id : fought["ids"]) ids.push_back(id.asInt());
  return ids;
}

int freeEntries(const Character& character) {
  const RoleTpltCfg* tplt = RoleTpltCfg::getCfg(character.roleType);
  const RoleCfgDef* level = tplt ? RoleCfg::getCfg(tplt->job, character.level) : nullptr;
  return level ? level->getPetElitefreeTimes() : 0;
}

int entriesLeft(const Character& character) {
  return std::max(freeEntries(character) + todays(character, "bought") - todays(character, "used"), 0);
}

void tellEntries(Session& session) {
  notify_syn_petelitetimes notice;
  notice.times = entriesLeft(session.character());
  session.send(notice);
}

bool ownsPet(const Character& character, int petId) {
  const Json::Value& pets = character.saved["pets"]["list"];
  return std::any_of(pets.begin(), pets.end(), [petId](const Json::Value& pet) { return pet["id"].asInt() == petId; });
}

/// One to three different pets of the character.
bool fitLineUp(const Character& character, const std::vector<int>& petIds) {
  if (petIds.empty() || std::ssize(petIds) > kMostPets) return false;
  for (auto id = petIds.begin(); id != petIds.end(); ++id) {
    if (!ownsPet(character, *id) || std::find(petIds.begin(), id, *id) != id) return false;
  }
  return true;
}

bool foughtToday(const Character& character, int petId) {
  const std::vector<int> fought = foughtToday(character);
  return std::find(fought.begin(), fought.end(), petId) != fought.end();
}

/// A pet that fought today is not chosen again that day; only the line-up of a run just fought goes in again, as the
/// victory panel's "again" sends it.
int refusal(const Character& character, const SceneCfgDef* copy, const std::vector<int>& petIds, bool again) {
  if (!copy || copy->getSceneType() != SceneType::PetEliteCopy || !fitLineUp(character, petIds))
    return ErrorCode::Refused;
  const Json::Value& lastLineUp = character.saved["petElite"]["lineUp"];
  const auto mayNotFight = [&](int petId) {
    const bool sentLast = std::any_of(lastLineUp.begin(), lastLineUp.end(),
                                      [petId](const Json::Value& id) { return id.asInt() == petId; });
    return foughtToday(character, petId) && !(again && sentLast);
  };
  if (std::any_of(petIds.begin(), petIds.end(), mayNotFight)) return ErrorCode::Refused;
  if (character.level < copy->getMinLevel()) return ErrorCode::LevelTooLow;
  if (entriesLeft(character) == 0) return kNoEntriesLeft;
  return character.energy < copy->energyConsumption ? ErrorCode::NoEnergy : ErrorCode::None;
}

/// The pets last sent in that the character still has and that may fight today, then today's fighters: the chooser
/// takes no touch on a pet that fought, so one handed back as chosen could not be taken out.
void listPets(Session& session, const req_get_petidlist_copy&) {
  const Character& character = session.character();
  ack_get_petidlist_copy answer;
  for (const Json::Value& id : character.saved["petElite"]["lineUp"]) {
    if (ownsPet(character, id.asInt()) && !foughtToday(character, id.asInt())) answer.petIds.push_back(id.asInt());
  }
  session.send(answer);
  ack_petelite_fightpetlist fought;
  fought.petIds = foughtToday(character);
  session.send(fought);
}

void enter(Session& session, const req_enter_petelite_copy& request) {
  Character& character = session.character();
  const SceneCfgDef* copy = SceneCfg::getCfg(request.sceneId);
  ack_enter_petelite_copy answer;
  answer.sceneId = request.sceneId;
  answer.errorCode = refusal(character, copy, request.petIds, request.again != 0);
  if (answer.errorCode == ErrorCode::None) {
    Json::Value& saved = savedOf(character);
    saved["lineUp"] = Json::Value(Json::arrayValue);
    for (const int id : request.petIds) saved["lineUp"].append(id);
    std::vector<int> fought = foughtToday(character);
    for (const int id : request.petIds) {
      if (std::find(fought.begin(), fought.end(), id) == fought.end()) fought.push_back(id);
    }
    saved["fought"]["day"] = today();
    saved["fought"]["ids"] = Json::Value(Json::arrayValue);
    for (const int id : fought) saved["fought"]["ids"].append(id);
    setTodays(character, "used", todays(character, "used") + 1);
    giveEnergy(session, -copy->energyConsumption);
    if (session.state<Trial>().sceneId == 0) leaveTown(session);  // "again" starts from the copy
    session.state<Trial>().sceneId = copy->getSceneID();
    tellEntries(session);
  }
  session.send(answer);
}

/// The copy's drops, one of each.
obj_copyaward awardOf(Session& session, const SceneCfgDef& copy, int starsTold) {
  const int stars = std::clamp(starsTold, 1, kMostStars);  // the client's count
  obj_copyaward award;
  award.cardId = copy.getSceneID();
  award.gold = copy.copyGold;
  award.exp = copy.copyExp;
  award.petExp = kPetExpPerStar * stars;
  award.petEquipIron = kPetIronPerStar * stars;
  award.awardText = runDropsOf(session.character(), copy, 0);  // one of each, whatever the stars
  giveDrops(session, award.awardText);
  giveGold(session, award.gold);
  giveExp(session, award.exp);
  return award;
}

/// A lost or given-up run is answered with no award.
void finish(Session& session, const req_finish_petelite_copy& request) {
  const int sceneId = std::exchange(session.state<Trial>().sceneId, 0);
  ack_finish_petelite_copy answer;
  answer.sceneId = request.sceneId;
  if (request.cleared != 0 && sceneId != 0 && sceneId == request.sceneId)
    answer.award = awardOf(session, *SceneCfg::getCfg(sceneId), request.stars);
  session.send(answer);
  if (sceneId != 0) returnToTown(session);
}

int purchaseLimit(const Character& character) {
  const VipPrivilegeCfgDef* vip = VipPrivilegeCfg::getCfg(character.saved["vip"]["level"].asInt());
  return vip ? vip->operatepetbuytimes : 0;
}

void buy(Session& session, const req_buy_petelitetimes& request) {
  ack_buy_petelitetimes answer;
  fillPurchase(answer, buyEntries(session, savedOf(session.character()), request.count,
                                  purchaseLimit(session.character()), BuyType::PetEliteCopy));
  session.send(answer);
  if (answer.errorCode == 0) tellEntries(session);
}

void addToRecord(const Character& character, ack_getrolesave& record) {
  record.petEliteTimes = entriesLeft(character);
  record.petEliteBuyTimes = todays(character, "bought");
}

const Feature feature([](Routes& routes) {
  routes.on(listPets);
  routes.on(enter);
  routes.on(finish);
  routes.on(buy);
  routes.onSavedRecord.push_back(addToRecord);
});

}  // namespace
}  // namespace practice
