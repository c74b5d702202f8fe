// The pet adventure: the character fights a copy beside one pet, its own or a robot rented for the run, a few times a
// day; more runs may be bought. The fight is the client's; the server checks the copy and the pet, counts the day's
// runs and rents, and pays a cleared run. What lasts is kept in character.saved["petAdventure"]: today's runs used and
// bought, and today's rents used.

#include <algorithm>
#include <ctime>
#include <string>
#include <utility>

#include "common/Clock.h"
#include "config/pet/PetAdventureCfg.h"
#include "config/pet/PetCfg.h"
#include "config/role/RoleCfg.h"
#include "config/role/RoleTpltCfg.h"
#include "config/shop/BuyCfg.h"
#include "config/shop/VipCfg.h"
#include "config/world/MonsterCfg.h"
#include "config/world/SceneCfg.h"
#include "practice_server/Feature.h"
#include "practice_server/features/Constellations.h"
#include "practice_server/features/Copies.h"
#include "practice_server/features/Growth.h"
#include "practice_server/features/PetCopies.h"
#include "practice_server/features/Quest.h"
#include "practice_server/features/Town.h"
#include "protocol/ErrorCode.h"
#include "protocol/messages/Bag.h"
#include "protocol/messages/PetCopy.h"
#include "protocol/messages/Property.h"
#include "protocol/messages/Purchase.h"
#include "protocol/messages/Session.h"

namespace practice {
namespace {

enum Error { kNoRunsLeft = 44, kNoRentsLeft = 45 };
constexpr int kMostStars = 5;
constexpr int kVipLevel = 0;  // the practice server grants no VIP levels
constexpr int kPetExpPerStar = 20;
constexpr int kRobotSpeed = 160;

/// The run under way; 0 for none.
struct Run {
  int sceneId = 0;
};

Json::Value& savedOf(Character& character) { return character.saved["petAdventure"]; }

/// A count of today, under `name`; 0 once the day is over.
int todays(const Character& character, const char* name) { return todaysCount(character.saved["petAdventure"], name); }

void setTodays(Character& character, const char* name, int value) { setTodaysCount(savedOf(character), name, value); }

const RoleCfgDef* levelRow(const Character& character) {
  const RoleTpltCfg* tplt = RoleTpltCfg::getCfg(character.roleType);
  return tplt ? RoleCfg::getCfg(tplt->job, character.level) : nullptr;
}

int runsLeft(const Character& character) {
  const RoleCfgDef* level = levelRow(character);
  const int free = level ? level->getPetAdventurefreeTimes() : 0;
  return std::max(free + todays(character, "bought") - todays(character, "used"), 0);
}

int rentsLeft(const Character& character) {
  const RoleCfgDef* level = levelRow(character);
  const VipPrivilegeCfgDef* vip = VipPrivilegeCfg::getCfg(kVipLevel);
  const int allowed =
      (level ? level->getPetAdventureRobotPetfreeRentedTimes() : 0) + (vip ? vip->petadventurerobotpetrenttimes : 0);
  return std::max(allowed - todays(character, "rented"), 0);
}

void tellRuns(Session& session) {
  notify_syn_petadventuretimes notice;
  notice.times = runsLeft(session.character());
  session.send(notice);
}

void tellRents(Session& session) {
  notify_syn_petadventurerobotpetrenttimesremain notice;
  notice.times = rentsLeft(session.character());
  session.send(notice);
}

bool ownsPet(const Character& character, int petId) {
  const Json::Value& pets = character.saved["pets"]["list"];
  return std::any_of(pets.begin(), pets.end(), [petId](const Json::Value& pet) { return pet["id"].asInt() == petId; });
}

bool recommends(int sceneId, int petTpltId) {
  const std::vector<int> recommended = PetAdventureCfg::getCurPetAdventureData(sceneId);
  return std::find(recommended.begin(), recommended.end(), petTpltId) != recommended.end();
}

/// The robot of the copy's rental row, as a pet of `petTpltId`: the row's values, grown with its level and growth.
obj_petBattleProp robotOf(int sceneId, int petTpltId) {
  obj_petBattleProp props;
  const PetAdventureRobotPetsForRentCfgDef* robot =
      PetAdventureRobotPetsForRentCfg::getPetAdventurePetRobotCfgDef(sceneId);
  const PetCfgDef* row = PetCfg::getCfg(petTpltId);
  const MonsterCfgDef* body = row ? MonsterCfg::getCfg(row->getMonsterTpltID()) : nullptr;
  if (!robot || !body) return props;
  const PetGrowthVal grown = PetCfg::getGrowthVal(body->getGrowthType(), robot->prop.getLvl());
  const float e = static_cast<float>(robot->growth) * row->getGrowthRate();
  props.level = robot->prop.getLvl();
  props.templateId = petTpltId;
  props.skillIds = robot->skills;
  props.maxHp = static_cast<int>(static_cast<float>(robot->prop.getMaxHp()) + grown.hp * e);
  props.attack = static_cast<int>(static_cast<float>(robot->prop.getAtk()) + grown.atk * e);
  props.defence = static_cast<int>(static_cast<float>(robot->prop.getDef()) + grown.def * e);
  props.hit = robot->prop.getHit() + grown.hit * e;
  props.dodge = robot->prop.getDodge() + grown.dodge * e;
  props.crit = row->getCri() + grown.cri * e;
  props.speed = kRobotSpeed;
  return props;
}

int refusal(const Character& character, const SceneCfgDef* copy, const req_begin_petAdventure& request) {
  if (!copy || copy->getSceneType() != SceneType::PetAdventure) return ErrorCode::Refused;
  if (character.level < copy->getMinLevel() || character.level > copy->getMaxLevel()) return ErrorCode::LevelTooLow;
  if (runsLeft(character) == 0) return kNoRunsLeft;
  if (request.rented != 0) {
    // Only a kind that the copy recommends is for rent, and only once a run has not been "again".
    if (request.again != 0 || !recommends(copy->getSceneID(), request.petId) ||
        robotOf(copy->getSceneID(), request.petId).templateId == 0)
      return ErrorCode::Refused;
    if (rentsLeft(character) == 0) return kNoRentsLeft;
  } else if (request.petId != 0 && !ownsPet(character, request.petId)) {
    return ErrorCode::Refused;
  }
  return character.energy < copy->energyConsumption ? ErrorCode::NoEnergy : ErrorCode::None;
}

void serverTime(Session& session, const req_petadventure_temporaryactcopy_time&) {
  ack_petadventure_temporaryactcopy_time answer;
  answer.serverTime = static_cast<int>(Clock::now());
  session.send(answer);
}

void enter(Session& session, const req_begin_petAdventure& request) {
  Character& character = session.character();
  const SceneCfgDef* copy = SceneCfg::getCfg(request.sceneId);
  ack_begin_petAdventure answer;
  answer.sceneId = request.sceneId;
  answer.errorCode = refusal(character, copy, request);
  if (answer.errorCode == ErrorCode::None) {
    if (request.rented != 0) {
      // The robot's figures come before the answer that puts it into the copy.
      notify_petAdventurerRobotPet_prop_info robot;
      robot.pet = robotOf(copy->getSceneID(), request.petId);
      session.send(robot);
      setTodays(character, "rented", todays(character, "rented") + 1);
      tellRents(session);
    }
    setTodays(character, "used", todays(character, "used") + 1);
    giveEnergy(session, -copy->energyConsumption);
    if (session.state<Run>().sceneId == 0) leaveTown(session);  // "again" starts from the copy
    session.state<Run>().sceneId = copy->getSceneID();
    tellRuns(session);
  }
  session.send(answer);
}

/// The copy's drops, one of each, and the extra drops of its adventure row.
obj_copyaward awardOf(Session& session, const SceneCfgDef& copy, int starsTold) {
  const int stars = std::clamp(starsTold, 1, kMostStars);  // the client's count
  const PetAdventureCfgDef* row = PetAdventureCfg::getPetAdventureCfgDef(copy.getSceneID());
  obj_copyaward award;
  award.cardId = copy.getSceneID();
  award.gold = copy.copyGold + (row ? row->extraGold : 0);
  award.exp = copy.copyExp + (row ? row->extraExp : 0);
  award.petExp = kPetExpPerStar * stars + (row ? row->extraPetexp : 0);
  award.constellVal = row ? row->extraConsval : 0;
  std::string loot = runDropsOf(session.character(), copy, 0);  // one of each, whatever the stars
  if (row && !row->extraFallItems.empty()) loot += (loot.empty() ? "" : ";") + row->extraFallItems;
  award.awardText = std::move(loot);
  giveDrops(session, award.awardText);
  giveGold(session, award.gold);
  giveExp(session, award.exp);
  if (award.constellVal != 0) giveStarPoints(session, award.constellVal);
  return award;
}

/// A lost or given-up run is answered with no award.
void finish(Session& session, const req_finish_petAdventure& request) {
  const int sceneId = std::exchange(session.state<Run>().sceneId, 0);
  if (request.cleared != 0 && sceneId != 0 && sceneId == request.sceneId) {
    recordQuestRun(session.character(), sceneId, request.stars, 0);
    notify_flopcard notice;
    notice.award = awardOf(session, *SceneCfg::getCfg(sceneId), request.stars);
    session.send(notice);
  }
  session.send(ack_finish_petAdventure{});
  if (sceneId != 0) returnToTown(session);
}

int purchaseLimit() {
  const VipPrivilegeCfgDef* vip = VipPrivilegeCfg::getCfg(kVipLevel);
  return vip ? vip->petadventurebuytimes : 0;
}

void buy(Session& session, const req_buy_petadventuretimes& request) {
  ack_buy_petadventuretimes answer;
  fillPurchase(
      answer, buyEntries(session, savedOf(session.character()), request.count, purchaseLimit(), BuyType::PetAdventure));
  session.send(answer);
  if (answer.errorCode == 0) tellRuns(session);
}

void addToRecord(const Character& character, ack_getrolesave& record) {
  record.petAdventureTimes = runsLeft(character);
  record.petAdventureBuyTimes = todays(character, "bought");
  record.petAdventureRobotPetTimes = rentsLeft(character);
  record.petAdventureRobotPetBuyTimes = 0;  // rents are free or not to be had here
}

const Feature feature([](Routes& routes) {
  routes.on(serverTime);
  routes.on(enter);
  routes.on(finish);
  routes.on(buy);
  routes.onSavedRecord.push_back(addToRecord);
});

}  // namespace
}  // namespace practice
