// The cute pets: those activated, the one taken on, feeding and evolving, and the bag of their materials. A new
// character starts with a few materials for the first feedings and evolving; what lasts is kept in
// `saved["cutepets"]`.

#include "practice_server/features/CutePets.h"

#include <algorithm>
#include <cmath>

#include "common/Random.h"
#include "config/pet/CutePetCfg.h"
#include "practice_server/Feature.h"
#include "practice_server/features/Bag.h"
#include "practice_server/features/GridBag.h"
#include "practice_server/features/Growth.h"
#include "protocol/messages/CutePet.h"

namespace practice {
namespace {

// An answer whose errorCode stays 0 means success, so the refusals start at 1. Only feeding tells
// kTopLevel apart from kShort.
enum Error { kRefused = 1, kUnknown = 2, kShort = 3, kTopLevel = 4 };
constexpr int kBagGrids = 84;
constexpr int kNotTakenOn = -1;
/// What one material of feeding gives, before a lucky feeding multiplies it.
constexpr int kExpPerFeeding = 50;
/// The feedings that "all at once" makes at most, so that a pet with endless materials still answers.
constexpr int kMostFeedings = 1000;

Json::Value& stateOf(Character& character) { return character.saved["cutepets"]; }

Json::Value& petsOf(Character& character) {
  Json::Value& pets = stateOf(character)["pets"];
  // A new character has null here. Whatever is not an array gives way to an empty one, so callers
  // can loop and append without checking.
  if (!pets.isArray()) pets = Json::arrayValue;
  return pets;
}

// The pointer leads into the saved data, so what feeding and evolving write through it lasts. It
// is null for a pet not activated.
Json::Value* findPet(Character& character, int modelId) {
  for (Json::Value& pet : petsOf(character)) {
    if (pet["model"].asInt() == modelId) return &pet;
  }
  return nullptr;
}

cute_pet_info recordOf(const Json::Value& pet) {
  cute_pet_info record;
  record.modelId = pet["model"].asInt();
  // A missing "takenOn" must read as -1: read like the other fields it would become 0 and could
  // pass for an index.
  record.takeOnIndex = pet.get("takenOn", kNotTakenOn).asInt();
  record.stage = pet["stage"].asInt();
  record.level = pet.get("level", 1).asInt();
  record.exp = pet["exp"].asInt();
  record.stageUpChance = pet["bonus"].asFloat();
  return record;
}

std::vector<cute_pet_info> listOf(Character& character) {
  std::vector<cute_pet_info> list;
  for (const Json::Value& pet : petsOf(character)) list.push_back(recordOf(pet));
  return list;
}

// The bag of the cute pets' materials.

GridBag bagOf(Character& character) { return GridBag(stateOf(character)["bag"], kBagGrids); }

int countOf(Character& character, int itemId) { return bagOf(character).count(itemId); }

// Only gathers the changes in the notice and sends nothing. The caller sends it, so that many
// feedings make a single message.
void takeItem(Character& character, int itemId, int count, notify_cutepetBag& notice) {
  bagOf(character).take(itemId, count, notice.changes);
}

void sendBag(Session& session) {
  ack_cutepetBag answer;
  answer.gridCount = kBagGrids;
  answer.items = bagOf(session.character()).items();
  session.send(answer);
}

void giveStarterMaterials(Character& character) {
  // This runs while the character is being created, with no session to tell of the changes, so
  // they are dropped.
  std::vector<obj_addordelItem> ignored;
  GridBag bag = bagOf(character);
  for (const CutePetmodeCfgDef* row : CutePetmodeCfg::getAllCutePetmodeCfgDef()) {
    // Ten feedings' worth for every row: a material of count 3 gives 30, and one that several rows
    // share is given for each of them.
    for (const DataItemDef& material : row->expMat) bag.put(material.id, material.count * 10, ignored);
    for (const DataItemDef& material : row->evolveMat) bag.put(material.id, material.count * 2, ignored);
  }
}

// The level cap of a stage: the first cap and what each stage up to it adds.
int capOf(const CutePetmodeCfgDef& row, int stage) {
  // With initMaxLvl 10 and addLvl {5, 5, 10}, stage 0 caps at 10, stage 2 at 20, and stage 3 or
  // any later one at 40 - the sum stops at the table's end.
  int cap = row.initMaxLvl;
  for (int step = 0; step < stage && step < static_cast<int>(row.addLvl.size()); ++step) cap += row.addLvl[step];
  return cap;
}

int needOf(int level) {
  const std::vector<int>& needs = CutePetmodeCfg::_common_needExp;
  // The first entry is the need for going from level 1 to 2. Levels outside the table give 0,
  // which callers must read as "no further level", not as a free one.
  return level >= 1 && level <= static_cast<int>(needs.size()) ? needs[level - 1] : 0;
}

// The requests

void listPets(Session& session, const req_cutePet_list&) {
  ack_cutePet_list answer;
  answer.cutePets = listOf(session.character());
  session.send(answer);
}

void activate(Session& session, const req_activate_cutpet& request) {
  Character& character = session.character();
  ack_activate_cutpet answer;
  answer.modelId = request.modelId;
  const CutePetmodeCfgDef* row = CutePetmodeCfg::getCutePetmodeCfgDefBy_modid(request.modelId);
  std::vector<ItemGroup> cost;
  if (row) {
    for (const DataItemDef& material : row->itmes) cost.emplace_back(material.id, material.count);
  }
  // The order matters: takeItems takes as it checks, so it comes last, after the pet is known to
  // be new and the diamonds to suffice.
  if (!row) {
    answer.errorCode = kUnknown;
  } else if (findPet(character, request.modelId)) {
    answer.errorCode = kRefused;
  } else if (character.rmb < row->rmb || !takeItems(session, cost)) {
    answer.errorCode = kShort;
  }
  if (answer.errorCode == 0) {
    if (row->rmb > 0) giveRmb(session, -row->rmb);
    addCutePet(character, request.modelId, 0, kNotTakenOn);
    answer.cutePets = listOf(character);
  }
  session.send(answer);
}

void takeOn(Session& session, const req_takeon_cutpet& request) {
  Character& character = session.character();
  ack_takeon_cutpet answer;
  answer.modelId = request.modelId;
  answer.takeOnIndex = request.takeOnIndex;
  const CutePetmodeCfgDef* row = CutePetmodeCfg::getCutePetmodeCfgDefBy_modid(request.modelId);
  // The index asked for must be the one in the pet's own row; the client cannot choose another.
  if (!findPet(character, request.modelId) || !row || row->index != request.takeOnIndex) {
    answer.errorCode = kRefused;
    return session.send(answer);
  }
  // Every other pet is set back to -1 in the same pass, so at most one is taken on afterwards,
  // whatever its index.
  for (Json::Value& pet : petsOf(character)) {
    pet["takenOn"] = pet["model"].asInt() == request.modelId ? request.takeOnIndex : kNotTakenOn;
  }
  session.send(answer);
}

void takeOff(Session& session, const req_takeoff_cutpet& request) {
  ack_takeoff_cutpet answer;
  answer.takeOnIndex = request.takeOnIndex;
  // Refused unless the loop finds a pet taken on at that index.
  answer.errorCode = kRefused;
  for (Json::Value& pet : petsOf(session.character())) {
    if (pet.get("takenOn", kNotTakenOn).asInt() != request.takeOnIndex) continue;
    pet["takenOn"] = kNotTakenOn;
    answer.errorCode = 0;
  }
  session.send(answer);
}

/// One feeding: a material and the gold; false, with nothing taken, when either is short or the cap is reached.
/// `bonusKind` tells a lucky feeding.
bool feedOnce(Session& session, Json::Value& pet, const CutePetmodeCfgDef& row, notify_cutepetBag& changes,
              int& bonusKind, bool& levelled) {
  Character& character = session.character();
  int level = pet.get("level", 1).asInt();
  const int top = capOf(row, static_cast<int>(row.addLvl.size()));
  // This and the next checks all come before the first taking, which is what lets a false result
  // leave the pet, the bag and the gold as they were.
  if (level >= top || level >= capOf(row, pet["stage"].asInt())) return false;
  // Only the first material of the row is used up; a row without any costs gold alone.
  const DataItemDef* material = row.expMat.empty() ? nullptr : &row.expMat.front();
  if (material && countOf(character, material->id) < material->count) return false;
  if (character.gold < row.expCost) return false;
  if (material) takeItem(character, material->id, material->count, changes);
  giveGold(session, -row.expCost);
  float gain = kExpPerFeeding;
  bonusKind = 0;
  // The common roll is made only when the super one fails: with rates of 0.1 and 0.2, a common
  // bonus comes in 0.9 * 0.2 = 18% of feedings.
  if (Random::unit() < CutePetmodeCfg::_common_superExpCriRate) {
    bonusKind = 2;
    gain *= CutePetmodeCfg::_common_superExpCri;
  } else if (Random::unit() < CutePetmodeCfg::_common_commonExpCriRate) {
    bonusKind = 1;
    gain *= CutePetmodeCfg::_common_commonExpCri;
  }
  int exp = pet["exp"].asInt() + static_cast<int>(gain);
  const int cap = capOf(row, pet["stage"].asInt());
  // One feeding can pass several levels. At level 1 with 30 experience, a gain of 50 and needs of
  // 40 and 60, 80 - 40 leaves 40 at level 2, short of 60. The test for a need above 0 stops the
  // loop where the table ends.
  while (level < cap && needOf(level) > 0 && exp >= needOf(level)) {
    exp -= needOf(level);
    ++level;
    // Set but never cleared here, so after many feedings it tells whether any of them raised the
    // level.
    levelled = true;
  }
  if (level >= cap) exp = 0;  // a pet at its stage's cap keeps no experience beyond it
  pet["level"] = level;
  pet["exp"] = exp;
  return true;
}

template <typename Answer>
void feed(Session& session, int modelId, bool all) {
  Character& character = session.character();
  Answer answer;
  answer.modelId = modelId;
  Json::Value* pet = findPet(character, modelId);
  const CutePetmodeCfgDef* row = CutePetmodeCfg::getCutePetmodeCfgDefBy_modid(modelId);
  notify_cutepetBag changes;
  int bonusKind = 0;
  bool levelled = false;
  if (!pet || !row) {
    answer.errorCode = kRefused;
  } else if (!feedOnce(session, *pet, *row, changes, bonusKind, levelled)) {
    // A failed feeding changed nothing, so comparing the level with the cap again tells which
    // reason it had.
    answer.errorCode = pet->get("level", 1).asInt() >= capOf(*row, (*pet)["stage"].asInt()) ? kTopLevel : kShort;
  } else {
    // The first feeding was made in the condition above, hence the count from 1. Running short or
    // reaching the cap later just ends the loop and is no error.
    for (int fed = 1; all && fed < kMostFeedings && feedOnce(session, *pet, *row, changes, bonusKind, levelled);) ++fed;
  }
  if (!changes.changes.empty()) session.send(changes);
  if (pet) {
    answer.level = pet->get("level", 1).asInt();
    answer.exp = (*pet)["exp"].asInt();
  }
  answer.levelled = levelled ? 1 : 0;
  // The template serves two answer types, and this compiles only for one that has the field. After
  // many feedings it holds the last one's kind.
  if constexpr (requires { answer.bonusKind; }) answer.bonusKind = bonusKind;
  session.send(answer);
}

void levelUp(Session& session, const req_cutepet_lvl_up& request) {
  feed<ack_cutepet_lvl_up>(session, request.modelId, false);
}

void levelUpAll(Session& session, const req_cutepet_all_lvl_up& request) {
  feed<ack_cutepet_all_lvl_up>(session, request.modelId, true);
}

void stageUp(Session& session, const req_cutepet_stage_up& request) {
  Character& character = session.character();
  ack_cutepet_stage_up answer;
  answer.modelId = request.modelId;
  Json::Value* pet = findPet(character, request.modelId);
  const CutePetmodeCfgDef* row = CutePetmodeCfg::getCutePetmodeCfgDefBy_modid(request.modelId);
  const int stage = pet ? (*pet)["stage"].asInt() : 0;
  const auto at = static_cast<std::size_t>(stage);
  // Unlike feeding, evolving picks its material, gold and rates by the current stage; a stage past
  // the end of a list has none.
  const DataItemDef* material = row && at < row->evolveMat.size() ? &row->evolveMat[at] : nullptr;
  const int gold = row && at < row->evolveCost.size() ? row->evolveCost[at] : 0;
  // The pet must stand exactly at its stage's cap. With three entries in addLvl, stage 3 is the
  // last and cannot evolve.
  if (!pet || !row || at >= row->addLvl.size() || pet->get("level", 1).asInt() != capOf(*row, stage)) {
    answer.errorCode = kRefused;
  } else if ((material && countOf(character, material->id) < material->count) || character.gold < gold) {
    answer.errorCode = kShort;
  }
  if (answer.errorCode != 0) return session.send(answer);

  notify_cutepetBag changes;
  // The price is paid before the roll, so a failed try costs as much as a lucky one.
  if (material) takeItem(character, material->id, material->count, changes);
  giveGold(session, -gold);
  session.send(changes);
  const float rate = at < row->evolveSuccessRate.size() ? row->evolveSuccessRate[at] : 0;
  float bonus = (*pet)["bonus"].asFloat();
  if (Random::unit() < rate + bonus) {
    (*pet)["stage"] = stage + 1;
    bonus = 0;
  } else {
    // Each failure raises the next chance: with a rate of 0.2 and 0.1 added, the tries stand at
    // 20%, 30%, then 40%. Success starts the bonus at 0 again.
    bonus += at < row->evolveAddRate.size() ? row->evolveAddRate[at] : 0;
  }
  (*pet)["bonus"] = bonus;
  // A failed roll still answers without an error; the unchanged stage and the grown bonus show it.
  answer.stage = (*pet)["stage"].asInt();
  answer.stageUpChance = bonus;
  session.send(answer);
}

void askBag(Session& session, const req_cutepetBag&) { sendBag(session); }

void sortBag(Session& session, const req_cutepetBag_sort&) {
  bagOf(session.character()).sort();
  session.send(ack_cutepetBag_sort{});
  sendBag(session);
}

const Feature feature([](Routes& routes) {
  routes.on(listPets);
  routes.on(activate);
  routes.on(takeOn);
  routes.on(takeOff);
  routes.on(levelUp);
  routes.on(levelUpAll);
  routes.on(stageUp);
  routes.on(askBag);
  routes.on(sortBag);
  routes.onCreate.push_back(giveStarterMaterials);
});

}  // namespace

// Does not look for a pet of the same model, so callers must, as activate does: findPet would only
// ever reach the first of two.
void addCutePet(Character& character, int modelId, int stage, int takenOn) {
  Json::Value pet;
  pet["model"] = modelId;
  pet["takenOn"] = takenOn;
  pet["stage"] = stage;
  pet["level"] = 1;
  pet["exp"] = 0;
  pet["bonus"] = 0.0;
  petsOf(character).append(pet);
}

}  // namespace practice
