// The print copies and the pet camp: which are cleared, entering them, and their resets for diamonds. A print copy
// is cleared by its pass or its sweep (told by the copies); a pet camp as it is entered, since its end is not reported.
// What lasts stays in saved["makeprint"] and saved["petcamp"]: "cleared" and "passed" lists and a "resets" count
// per copy.

#include <algorithm>

#include "config/world/SceneCfg.h"
#include "practice_server/Feature.h"
#include "practice_server/features/Copies.h"
#include "practice_server/features/Growth.h"
#include "practice_server/features/Makeprint.h"
#include "protocol/ErrorCode.h"
#include "protocol/messages/Copy.h"
#include "protocol/messages/PetCopy.h"

namespace practice {
namespace {

bool listed(const Json::Value& list, int sceneId) {
  return std::any_of(list.begin(), list.end(), [sceneId](const Json::Value& id) { return id.asInt() == sceneId; });
}

void addOnce(Json::Value& list, int sceneId) {
  if (!listed(list, sceneId)) list.append(sceneId);
}

void removeFrom(Json::Value& list, int sceneId) {
  Json::Value kept(Json::arrayValue);
  for (const Json::Value& id : list) {
    if (id.asInt() != sceneId) kept.append(id);
  }
  list = kept;
}

/// The record of one family of copies.
struct Family {
  const char* savedAs;
  SceneType type;
  int unlistedResets;  ///< the count of a copy that was never reset, as the client reckons it

  Json::Value& of(Character& character) const { return character.saved[savedAs]; }
  const Json::Value& of(const Character& character) const { return character.saved[savedAs]; }
};

constexpr Family kPrintCopies{"makeprint", SceneType::BlueprintCopy, 0};
constexpr Family kPetCamp{"petcamp", SceneType::PetCopy, 1};

template <typename Answer>
void tellCleared(Session& session, const Family& family, Answer& answer) {
  const Json::Value& record = family.of(session.character());
  for (const Json::Value& id : record["cleared"]) answer.clearedSceneIds.push_back(id.asInt());
  for (const std::string& id : record["resets"].getMemberNames()) {
    obj_copy_resettimes resets;
    resets.copyId = std::stoi(id);
    resets.resetCount = record["resets"][id].asInt();
    answer.resets.push_back(resets);
  }
  session.send(answer);
}

int entryRefusal(const Character& character, const Family& family, const SceneCfgDef* copy) {
  if (!copy || copy->getSceneType() != family.type) return ErrorCode::Refused;
  if (character.level < copy->getMinLevel()) return ErrorCode::LevelTooLow;
  if (listed(family.of(character)["cleared"], copy->getSceneID())) return ErrorCode::Refused;
  return character.energy < copy->energyConsumption ? ErrorCode::NoEnergy : 0;
}

template <typename Answer>
void enter(Session& session, const Family& family, int sceneId) {
  const SceneCfgDef* copy = SceneCfg::getCfg(sceneId);
  Answer answer;
  answer.sceneId = sceneId;
  answer.errorCode = entryRefusal(session.character(), family, copy);
  if (answer.errorCode == 0) {
    startCopyRun(session, *copy);
    if (family.type == SceneType::PetCopy) addOnce(family.of(session.character())["cleared"], sceneId);
  }
  session.send(answer);
}

/// A cleared copy is reset for the price of its next reset.
template <typename Answer>
void reset(Session& session, const Family& family, int sceneId) {
  Character& character = session.character();
  Json::Value& record = family.of(character);
  const SceneCfgDef* copy = SceneCfg::getCfg(sceneId);
  const std::string key = std::to_string(sceneId);
  const int resets = record["resets"].get(key, family.unlistedResets).asInt();
  const int cost = copy ? copy->getResetCost(resets) : 0;
  Answer answer;
  answer.sceneId = sceneId;
  answer.errorCode = !copy || !listed(record["cleared"], sceneId) || character.rmb < cost ? ErrorCode::Refused : 0;
  if (answer.errorCode == 0) {
    giveRmb(session, -cost);
    removeFrom(record["cleared"], sceneId);
    record["resets"][key] = resets + 1;
  }
  session.send(answer);
}

void listPrintCopies(Session& session, const req_get_printcopy_data& request) {
  ack_get_printcopy_data answer;
  answer.openChooser = request.openChooser;
  tellCleared(session, kPrintCopies, answer);
}

void enterPrintCopy(Session& session, const req_begin_printcopy& request) {
  enter<ack_begin_printcopy>(session, kPrintCopies, request.sceneId);
}

void resetPrintCopy(Session& session, const req_printcopy_reset& request) {
  reset<ack_printcopy_reset>(session, kPrintCopies, request.sceneId);
}

void listPetCamp(Session& session, const req_get_petcamp_data&) {
  ack_get_petcamp_data answer;
  tellCleared(session, kPetCamp, answer);
}

void enterPetCamp(Session& session, const req_begin_petcamp& request) {
  enter<ack_begin_petcamp>(session, kPetCamp, request.sceneId);
}

void resetPetCamp(Session& session, const req_petcamp_reset& request) {
  reset<ack_petcamp_reset>(session, kPetCamp, request.sceneId);
}

const Feature feature([](Routes& routes) {
  routes.on(listPrintCopies);
  routes.on(enterPrintCopy);
  routes.on(resetPrintCopy);
  routes.on(listPetCamp);
  routes.on(enterPetCamp);
  routes.on(resetPetCamp);
});

}  // namespace

bool printCopyPassed(const Character& character, int sceneId) {
  return listed(kPrintCopies.of(character)["passed"], sceneId);
}

bool printCopyCleared(const Character& character, int sceneId) {
  return listed(kPrintCopies.of(character)["cleared"], sceneId);
}

void clearPrintCopy(Character& character, int sceneId) {
  Json::Value& record = kPrintCopies.of(character);
  addOnce(record["passed"], sceneId);
  addOnce(record["cleared"], sceneId);
}

}  // namespace practice
