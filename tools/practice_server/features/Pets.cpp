// The character's pets: the list, the battle pet, the cheering places, skills, swallowing, merging, growth and the
// swallow lock. A new character gets four pets; what they become is kept in saved["pets"].

#include "practice_server/features/Pets.h"

#include <algorithm>

#include "common/Random.h"
#include "common/Saturating.h"
#include "config/pet/PetAssistCfg.h"
#include "config/pet/PetCfg.h"
#include "config/pet/PetMergeCfg.h"
#include "config/role/ItemCfg.h"
#include "config/world/MonsterCfg.h"
#include "config/world/SkillCfg.h"
#include "practice_server/Feature.h"
#include "practice_server/features/Bag.h"
#include "practice_server/features/Growth.h"
#include "practice_server/features/PetGear.h"
#include "protocol/messages/Pet.h"
#include "protocol/messages/Session.h"

namespace practice {
namespace {

// Shared by usePet, recallPet, setAssist and toggleLock. Success has no name here: those handlers
// send 0.
enum Error { kRefused = 1, kNoSuchPet = 2, kNotOpen = 3 };
// The answers to a swallow carry no error code: 9 and 10 are success, and 9 says that the stage rose.
enum AbsorbResult { kAbsorbRefused = 1, kAbsorbedWithStar = 9, kAbsorbed = 10 };
// mergePets sets one of these for a refusal and takes a code still at 0 as leave to go on.
enum MergeError { kCannotMerge = 1, kHighestMergeLevel = 7, kMergeNoGold = 8, kEatenLocked = 9 };
// A study either succeeds or misses; any other code is a refusal that names neither.
enum StudyResult { kStudied = 0, kStudyMissed = 1, kStudyRefused = 2 };
// The answers of refineGrowth. In each case but kUnknownPet the answer also carries the pet's
// growth as it then stands.
enum RefineResult { kRefined = 0, kNoPills = 2, kAtCeiling = 3, kUnknownPet = 4 };
// absorbPets refuses a longer request as a whole; it does not eat the first six and leave the
// rest.
constexpr int kMostEaten = 6;
constexpr int kPetEggType = 8;  ///< an item that hatches into the pet of its "pet_id"

/// The pets that a new character starts with, none of them fighting yet: two ember foxes, a frost fox and an owl.
constexpr int kStarterPets[] = {1, 2, 1, 3};
// Paired by index with kStarterPets, so the two arrays must keep the same length: the third pet is
// template 1 with growth 10.
constexpr int kStarterGrowth[] = {12, 11, 10, 24};

// A reference into the saved data, created as null on first use; a loop over null runs no steps,
// so a character without pets needs no special case.
Json::Value& petsOf(Character& character) { return character.saved["pets"]["list"]; }
// One pet id for each cheering place, in order of place, with 0 for an empty one.
Json::Value& assistOf(Character& character) { return character.saved["pets"]["assist"]; }

// Gives a pointer into the saved list, or null when no pet has the id. It must not be used once
// removePets has rebuilt the list, so handlers copy what they still need before that.
Json::Value* findPet(Character& character, int id) {
  for (Json::Value& pet : petsOf(character)) {
    if (pet["id"].asInt() == id) return &pet;
  }
  return nullptr;
}

// Integer division drops the remainder, which is the skill's level within its family. If the
// factor were 100, skill 1203 would belong to family 1200 at level 3.
int familyOf(int skillId) { return skillId / SKILLID_MOD_FACTOR * SKILLID_MOD_FACTOR; }

// Builds the pet but does not add it to the list; the caller appends it. Attributes that are not
// set here, such as "stage", "merge" or "locked", are absent and read as 0 or false.
Json::Value newPet(Character& character, int templateId, int growth) {
  // The counter is saved and only rises, so the id of a pet that is gone is not handed out again.
  // A new character's counter reads as 0, which makes the first id 1 and leaves 0 free to mean "no
  // pet".
  Json::Value& lastId = character.saved["pets"]["lastId"];
  lastId = lastId.asInt() + 1;
  const PetCfgDef* row = PetCfg::getCfg(templateId);
  Json::Value pet;
  pet["id"] = lastId.asInt();
  pet["template"] = templateId;
  pet["level"] = 1;
  pet["exp"] = 0;
  pet["growth"] = growth;
  pet["isNew"] = 1;
  // A template without a row still gives a pet, with stage value 0 and no skills.
  pet["stageValue"] = row ? row->getStageBorn() : 0;
  for (const char* attribute : {"strength", "intelligence", "physique", "capacity"}) pet[attribute] = 1;
  // The first skill is known at level 1; the others wait to be learned.
  for (size_t index = 0; row && index < row->skills.size(); ++index) {
    const int family = familyOf(row->skills[index]);  // the table holds full ids
    if (index == 0) {
      // The family id plus 1 is the skill at level 1, while "lockedSkills" holds the bare family
      // id. That is why unlockSkill compares families and not full ids.
      pet["skills"].append(family + 1);
    } else {
      pet["lockedSkills"].append(family);
    }
  }
  return pet;
}

// Runs when a character is created, through routes.onCreate. It sends nothing to the client.
void givePets(Character& character) {
  for (size_t index = 0; index < std::size(kStarterPets); ++index) {
    petsOf(character).append(newPet(character, kStarterPets[index], kStarterGrowth[index]));
  }
}

// Turns a saved pet into the protocol's form. The pet is const here, so reading a key that it
// lacks gives 0 and adds nothing to the saved data.
obj_petinfo infoOf(const Json::Value& pet) {
  obj_petinfo info;
  info.petId = pet["id"].asInt();
  info.battleFlag = pet["battle"].asBool() ? 1 : 0;
  info.templateId = pet["template"].asInt();
  info.growth = pet["growth"].asInt();
  info.level = pet["level"].asInt();
  info.exp = pet["exp"].asInt();
  for (const Json::Value& skill : pet["skills"]) info.skillIds.push_back(skill.asInt());
  for (const Json::Value& skill : pet["lockedSkills"]) info.lockedSkillIds.push_back(skill.asInt());
  info.strength = pet["strength"].asInt();
  info.intelligence = pet["intelligence"].asInt();
  info.physique = pet["physique"].asInt();
  info.capacity = pet["capacity"].asInt();
  info.stageLvl = pet["stage"].asInt();
  info.mergeLvl = pet["merge"].asInt();
  info.mergeExp = pet["mergeExp"].asInt();
  info.extraLvl = pet["extraLvl"].asInt();
  info.maxLvlAdded = pet["maxLvlAdded"].asInt();
  info.growthAdded = pet["growthAdded"].asInt();
  info.isNew = pet["isNew"].asInt();
  info.swallowLocked = pet["locked"].asBool() ? 1 : 0;
  // The base figures are the lower ends of the template's ranges. Without a row they keep the
  // message's defaults.
  if (const PetCfgDef* row = PetCfg::getCfg(info.templateId)) {
    info.baseAttack = row->atk.min;
    info.baseDefence = row->def.min;
    info.baseHp = row->hp.min;
    info.baseDodge = row->dodge.min;
    info.baseHit = row->hit.min;
  }
  return info;
}

/// What the pet fights with: its template's values, grown with its level, its growth and its attributes, and what it
/// wears.
obj_petBattleProp battleOf(const Character& character, const Json::Value& pet) {
  const obj_petinfo info = infoOf(pet);
  obj_petBattleProp props;
  props.petId = info.petId;
  props.level = info.level;
  props.templateId = info.templateId;
  props.skillIds = info.skillIds;
  const PetCfgDef* row = PetCfg::getCfg(info.templateId);
  const MonsterCfgDef* body = row ? MonsterCfg::getCfg(row->getMonsterTpltID()) : nullptr;
  // A pet whose template or monster row is missing is looked up under growth type 0.
  const PetGrowthVal grown = PetCfg::getGrowthVal(body ? body->getGrowthType() : 0, info.level);
  // Growth is a percentage on what the levels add, not on the base figures: growth 24 gives a
  // share of 1.24.
  const float share = 1 + info.growth / 100.0f;
  // The quality goes in less 1 here and in getStageUpCost, but unchanged to the other lookups. The
  // ratio raises health, attack and defence; dodge, hit and crit are left as they are.
  const float ratio = row ? PetCfg::getStagePropertyRatio(row->getQua() - 1, info.stageLvl) : 1;
  // With base 100, level growth 50, growth 20, physique 4 and ratio 1.5 this is (100 + 50 * 1.2 +
  // 40) * 1.5 = 300. The cast drops any fraction.
  props.maxHp = static_cast<int>((info.baseHp + grown.hp * share + info.physique * 10) * ratio);
  props.attack =
      static_cast<int>((info.baseAttack + grown.atk * share + (info.strength + info.intelligence) * 1.5f) * ratio);
  props.defence = static_cast<int>((info.baseDefence + grown.def * share + info.capacity) * ratio);
  props.dodge = info.baseDodge + grown.dodge;
  props.hit = info.baseHit + grown.hit;
  props.crit = row ? row->getCri() + grown.cri : 0;
  props.speed = 160;
  // Gear is added after the stage ratio, so a higher stage does not multiply what the pet wears.
  const BattleProp gear = wornGearOf(character, info.petId);
  props.maxHp = saturatedSum(props.maxHp, saturatedInt(static_cast<double>(gear.getMaxHp())));
  props.attack = saturatedSum(props.attack, gear.getAtk());
  props.defence = saturatedSum(props.defence, gear.getDef());
  props.hit += gear.getHit();
  props.dodge += gear.getDodge();
  props.crit += gear.getCri();
  // From here on the figures come from the gear alone; the template and the level add nothing to
  // them.
  props.critResist = gear.getBeatCri();
  props.critDamage = gear.getCriHurt();
  props.tenacity = gear.getTenacity();
  props.holyDamage = gear.getHolyHurt();
  props.holyDefence = gear.getHolyDef();
  return props;
}

// The two lists run in parallel: the battle figures at an index belong to the pet at the same
// index.
void listPets(Session& session, const req_list_pet&) {
  ack_list_pet answer;
  for (const Json::Value& pet : petsOf(session.character())) {
    answer.pets.push_back(infoOf(pet));
    answer.battleProps.push_back(battleOf(session.character(), pet));
  }
  session.send(answer);
}

// Compares with every saved place, including empty ones, so an id of 0 would match an empty place.
// Pets' own ids start at 1.
bool isCheering(Character& character, int id) {
  for (const Json::Value& assisting : assistOf(character)) {
    if (assisting.asInt() == id) return true;
  }
  return false;
}

// A pet may not fight and cheer at once: this refuses a cheering pet, and setAssist refuses the
// fighting one. Both checks are needed to keep the rule.
void usePet(Session& session, const req_use_pet& request) {
  Character& character = session.character();
  ack_use_pet answer;
  answer.petId = request.petId;
  Json::Value* chosen = findPet(character, request.petId);
  answer.errorCode = !chosen ? kNoSuchPet : isCheering(character, request.petId) ? kRefused : 0;
  if (answer.errorCode == 0) {
    // Writes the flag of every pet, not just the chosen one, so the previous fighter steps back
    // and one pet at most is fighting.
    for (Json::Value& pet : petsOf(character)) pet["battle"] = pet["id"].asInt() == request.petId;
  }
  session.send(answer);
}

void recallPet(Session& session, const req_recall_pet& request) {
  ack_recall_pet answer;
  answer.petId = request.petId;
  Json::Value* pet = findPet(session.character(), request.petId);
  // The flag must be read before the next line clears it, or every recall would be refused. A pet
  // that exists but is not fighting is refused too.
  answer.errorCode = pet && (*pet)["battle"].asBool() ? 0 : kRefused;
  if (pet) (*pet)["battle"] = false;
  session.send(answer);
}

/// An egg of the bag hatches into the pet that its row names; an egg of no pet stays in the bag.
bool hatch(Session& session, int itemId) {
  const ItemCfgDef* egg = ItemCfg::getCfg(itemId);
  const int templateId = egg ? egg->ReadInt("pet_id") : 0;
  if (!PetCfg::getCfg(templateId)) return false;
  // addPet must come first: tellNewPet looks the pet up in the saved list by the id that addPet
  // returns.
  tellNewPet(session, addPet(session.character(), templateId));
  return true;
}

void markSeen(Session& session, const req_set_pet_unnew& request) {
  if (Json::Value* pet = findPet(session.character(), request.petId)) (*pet)["isNew"] = 0;
}

// Always as long as the number of places. Places that were never saved read as 0, and saved
// entries beyond the last place are dropped.
std::vector<int> assisting(Character& character) {
  std::vector<int> ids(PetAssistCfg::getMaxPos());
  const Json::Value& saved = assistOf(character);
  for (Json::ArrayIndex index = 0; index < saved.size() && index < ids.size(); ++index)
    ids[index] = saved[index].asInt();
  return ids;
}

void listAssist(Session& session, const req_assist_pet_list&) {
  ack_assist_pet_list answer;
  answer.petIds = assisting(session.character());
  session.send(answer);
}

// A pet id of 0 empties the place. The answer goes out before the new properties, which are sent
// only when the places changed hands without an error.
void setAssist(Session& session, const req_set_assist_pet& request) {
  Character& character = session.character();
  ack_set_assist_pet answer;
  answer.petId = request.petId;
  answer.position = request.position;
  const PetAssistDef* row = PetAssistCfg::getPetAssistDefByPos(request.position);
  const Json::Value* pet = request.petId ? findPet(character, request.petId) : nullptr;
  // The missing row is tested first because the level test reads it.
  if (!row || character.level < row->lvl) {
    answer.errorCode = kNotOpen;
  } else if (request.petId != 0 && (!pet || (*pet)["battle"].asBool())) {
    answer.errorCode = kRefused;
  } else {
    std::vector<int> ids = assisting(character);
    // Takes the pet out of any place it already holds, so that it never cheers twice. With places
    // {5, 0, 7}, putting pet 7 in place 1 gives {5, 0, 0} and then {7, 0, 0}; pet 5 loses its
    // place.
    for (int& id : ids) {
      if (id == request.petId) id = 0;
    }
    // The request counts places from 1, the vector from 0.
    ids[request.position - 1] = request.petId;
    Json::Value& saved = assistOf(character);
    saved = Json::arrayValue;
    for (const int id : ids) saved.append(id);
  }
  session.send(answer);
  if (answer.errorCode == 0) sendProperties(session);  // what the cheering pets lend
}

// Skills

int failuresOf(Json::Value& pet, int skillId) { return pet["failures"][std::to_string(familyOf(skillId))].asInt(); }

// Sends the number of misses in the skill's family, not a probability. For a pet that is not found
// the count keeps its default.
void askStudyChance(Session& session, const req_pet_studyskill_prob& request) {
  ack_pet_studyskill_prob answer;
  answer.petId = request.petId;
  answer.skillId = request.skillId;
  if (Json::Value* pet = findPet(session.character(), request.petId))
    answer.failures = failuresOf(*pet, request.skillId);
  session.send(answer);
}

// Matches the full id, level included. studySkill asks for the id just below the wanted one, so a
// skill rises one level at a time.
bool holdsSkill(const Json::Value& pet, int skillId) {
  for (const Json::Value& skill : pet["skills"]) {
    if (skill.asInt() == skillId) return true;
  }
  return false;
}

/// Replaces the skill of the family in `list`; false when it holds none of that family.
bool replaceSkill(Json::Value& list, int skillId) {
  for (Json::Value& skill : list) {
    if (familyOf(skill.asInt()) != familyOf(skillId)) continue;
    skill = skillId;
    return true;
  }
  return false;
}

void studySkill(Session& session, const req_pet_study_skill& request) {
  Character& character = session.character();
  ack_pet_study_skill answer;
  answer.petId = request.petId;
  answer.skillId = request.skillId;
  Json::Value* pet = findPet(character, request.petId);
  const SkillCfgDef* row = SkillCfg::getCfg(request.skillId);
  // Only the first book of the request counts; others are neither read nor taken.
  const ItemCfgDef* book = request.bookItemIds.empty() ? nullptr : ItemCfg::getCfg(request.bookItemIds.front());
  // The order matters: the null tests guard the reads after them, and takeItems stands last
  // because it uses up the book. Moved forward, it would cost the player a book for a study that
  // is then refused.
  if (!pet || !row || !book || character.gold < row->getNeedGold() || !holdsSkill(*pet, request.skillId - 1) ||
      !takeItems(session, {{book->id, 1}})) {
    answer.errorCode = kStudyRefused;
    return session.send(answer);
  }
  const float pages = book ? static_cast<float>(book->ReadInt("pages")) : 0;
  const int failures = failuresOf(*pet, request.skillId);
  // A book with 30 of the 100 pages needed, after 2 misses worth 0.05 each, gives 0.3 + 0.1 = 0.4.
  // A skill that needs no pages starts at 1.
  const float chance = (row->getNeedPages() > 0 ? pages / row->getNeedPages() : 1) + failures * row->getUpFailAddProb();
  // The gold is spent before the draw, so a miss costs as much as a success, and the book is gone
  // either way.
  giveGold(session, -row->getNeedGold());
  if (Random::unit() < chance) {
    // The new level takes the old one's slot, so the pet keeps one entry for the family. Success
    // also clears the family's misses, and the next level starts with no bonus from them.
    replaceSkill((*pet)["skills"], request.skillId);
    (*pet)["failures"].removeMember(std::to_string(familyOf(request.skillId)));
    answer.errorCode = kStudied;
  } else {
    (*pet)["failures"][std::to_string(familyOf(request.skillId))] = failures + 1;
    answer.errorCode = kStudyMissed;
  }
  // Read again after the change: 0 after a success, one more than before after a miss.
  answer.failures = failuresOf(*pet, request.skillId);
  session.send(answer);
}

// Unlike a study, this has no element of chance: with the book and the gold at hand, the skill
// moves from the locked list to the known ones.
void unlockSkill(Session& session, const req_pet_unlock_skill& request) {
  Character& character = session.character();
  ack_pet_unlock_skill answer;
  answer.petId = request.petId;
  answer.skillId = request.skillId;
  Json::Value* pet = findPet(character, request.petId);
  const SkillCfgDef* row = SkillCfg::getCfg(request.skillId);
  // The reference needs something to bind to even without a pet. The "none" entry is null, so the
  // search below finds nothing and the request is refused.
  Json::Value& locked = pet ? (*pet)["lockedSkills"] : character.saved["pets"]["none"];
  const auto waiting = std::find_if(locked.begin(), locked.end(), [&](const Json::Value& skill) {
    return familyOf(skill.asInt()) == familyOf(request.skillId);
  });
  const int book = request.bookItemIds.empty() ? 0 : request.bookItemIds.front();
  // As in studySkill, takeItems comes last so that a refusal for another reason leaves the book in
  // the bag.
  if (!pet || !row || waiting == locked.end() || character.gold < row->getNeedGold() ||
      !takeItems(session, {{book, 1}})) {
    answer.errorCode = kStudyRefused;
  } else {
    // The list is rebuilt without the skill's family, and `waiting` must not be used once it has
    // been replaced.
    Json::Value remaining = Json::arrayValue;
    for (const Json::Value& skill : locked) {
      if (familyOf(skill.asInt()) != familyOf(request.skillId)) remaining.append(skill);
    }
    locked = remaining;
    (*pet)["skills"].append(request.skillId);
    giveGold(session, -row->getNeedGold());
  }
  session.send(answer);
}

// Swallowing and merging

int absorbedExp(const Json::Value& pet) {
  const PetCfgDef* row = PetCfg::getCfg(pet["template"].asInt());
  const int quality = row ? row->getQua() : 1;
  // What an eaten pet is worth: its template's own value, its unspent experience and what its
  // levels cost. With 100, 20 and 300 that is 420. A negative total from the level table counts as
  // 0.
  return (row ? row->getExp() : 0) + pet["exp"].asInt() +
         std::max(PetCfg::getLvlTotalExp(quality, pet["level"].asInt()), 0);
}

/// Spends the pet's experience on levels, as far as its cap and its owner allow.
void levelUp(Json::Value& pet, int ownerLevel) {
  const PetCfgDef* row = PetCfg::getCfg(pet["template"].asInt());
  if (!row) return;
  // The lower of two limits applies. With a template limit of 60 raised by 5 and an owner at level
  // 40 who allows 5 + 2 more, the cap is min(65, 47) = 47.
  const int cap =
      std::min(row->getMaxlvl() + pet["maxLvlAdded"].asInt(), ownerLevel + row->getExtlvl() + pet["extraLvl"].asInt());
  // The cost is looked up anew for each level. With 250 experience and steps of 100, 120 and 150
  // the pet gains two levels and keeps 30. A step of 0 or less ends the climb, and experience that
  // cannot be spent stays with the pet.
  for (int step = PetCfg::getLvlExp(row->getQua(), pet["level"].asInt());
       pet["level"].asInt() < cap && step > 0 && pet["exp"].asInt() >= step;
       step = PetCfg::getLvlExp(row->getQua(), pet["level"].asInt())) {
    pet["exp"] = pet["exp"].asInt() - step;
    pet["level"] = pet["level"].asInt() + 1;
  }
}

// The one test of whether a pet may be used up, shared by swallowing and merging: it must not be
// fighting, locked or cheering.
bool mayBeEaten(Character& character, const Json::Value& pet) {
  return !pet["battle"].asBool() && !pet["locked"].asBool() && !isCheering(character, pet["id"].asInt());
}

// Replaces the whole list, which ends the life of every pointer that findPet gave before. It does
// not clear cheering places; its callers pass pets that mayBeEaten has let through, and those hold
// none.
void removePets(Character& character, const std::vector<int>& ids) {
  Json::Value kept = Json::arrayValue;
  for (const Json::Value& pet : petsOf(character)) {
    if (std::find(ids.begin(), ids.end(), pet["id"].asInt()) == ids.end()) kept.append(pet);
  }
  petsOf(character) = kept;
}

void sendGrowth(Session& session, const Json::Value& pet) {
  notify_sync_pet_exp experience;
  experience.petId = pet["id"].asInt();
  experience.level = pet["level"].asInt();
  experience.exp = pet["exp"].asInt();
  session.send(experience);
  notify_sync_pet_prop attributes;
  attributes.petId = pet["id"].asInt();
  attributes.physique = pet["physique"].asInt();
  attributes.capacity = pet["capacity"].asInt();
  attributes.intelligence = pet["intelligence"].asInt();
  attributes.strength = pet["strength"].asInt();
  session.send(attributes);
}

void absorbPets(Session& session, const req_absorb_pet& request) {
  Character& character = session.character();
  ack_absorb_pet answer;
  answer.petId = request.petId;
  Json::Value* main = findPet(character, request.petId);
  const PetCfgDef* row = main ? PetCfg::getCfg((*main)["template"].asInt()) : nullptr;
  std::vector<Json::Value> eaten;
  for (const int id : request.eatenPetIds) {
    // The main pet cannot eat itself. An id that is unknown or not allowed is left out here, and
    // the size comparison below then notices the gap.
    const Json::Value* pet = id != request.petId ? findPet(character, id) : nullptr;
    if (pet && mayBeEaten(character, *pet)) eaten.push_back(*pet);
  }
  const std::int64_t cost =
      row ? PetCfg::getStageUpCost(row->getQua() - 1, (*main)["stage"].asInt(), std::ssize(eaten)) : 0;
  // One unfit pet refuses the whole swallow: of three asked for with one locked, two are
  // collected, and 2 differs from 3. Nothing has been spent or changed up to this point.
  if (!main || !row || eaten.empty() || eaten.size() != request.eatenPetIds.size() || std::ssize(eaten) > kMostEaten ||
      character.gold < cost) {
    answer.result = kAbsorbRefused;
    return session.send(answer);
  }
  giveGold(session, -cost);

  int stageValue = (*main)["stageValue"].asInt();
  const char* attributes[] = {"strength", "intelligence", "physique", "capacity"};
  for (const Json::Value& pet : eaten) {
    (*main)["exp"] = (*main)["exp"].asInt() + absorbedExp(pet);
    stageValue += pet["stageValue"].asInt();
    const PetCfgDef* eatenRow = PetCfg::getCfg(pet["template"].asInt());
    for (const char* attribute : attributes) {
      // The gain is worked out from the main pet's attribute as it stands now, which earlier meals
      // of the same swallow may have raised, so the order of the eaten pets can matter. The sum is
      // held to the template's maximum.
      const int gained = PetCfg::calcAbsorbedPropPoints(pet[attribute].asInt(),
                                                        eatenRow ? eatenRow->ownpropPoints : std::vector<float>{},
                                                        (*main)[attribute].asInt(), row->lvlpropPoints);
      (*main)[attribute] = std::min((*main)[attribute].asInt() + gained, row->getMaxbaseprop());
    }
    answer.eatenPetIds.push_back(pet["id"].asInt());
  }
  // Levels are counted once, after all the experience is in.
  levelUp(*main, character.level);
  const int stage = (*main)["stage"].asInt();
  // A swallow raises the stage by one at most, and what is left over stays: 130 against a step of
  // 100 leaves 30. The size test comes first, as a pet at the last stage has no further step to
  // read.
  const bool rises = stage < std::ssize(row->stageUpstep) && stageValue >= row->stageUpstep[stage];
  (*main)["stageValue"] = rises ? stageValue - row->stageUpstep[stage] : stageValue;
  if (rises) (*main)["stage"] = stage + 1;
  // `main` points into the list that removePets replaces, so the messages below are filled from
  // this copy.
  const Json::Value kept = *main;
  removePets(character, answer.eatenPetIds);

  answer.result = rises ? kAbsorbedWithStar : kAbsorbed;
  session.send(answer);
  sendGrowth(session, kept);
  if (rises) {
    notify_sync_pet_stage notice;
    notice.petId = kept["id"].asInt();
    notice.stageLvl = kept["stage"].asInt();
    session.send(notice);
  }
}

void mergePets(Session& session, const req_pet_merge& request) {
  Character& character = session.character();
  ack_pet_merge answer;
  answer.petId = request.petId;
  Json::Value* main = findPet(character, request.petId);
  const PetCfgDef* row = main ? PetCfg::getCfg((*main)["template"].asInt()) : nullptr;
  // A merge takes exactly one pet; any other number leaves `eaten` null and is refused.
  const Json::Value* eaten =
      request.eatenPetIds.size() == 1 ? findPet(character, request.eatenPetIds.front()) : nullptr;
  const PetCfgDef* eatenRow = eaten ? PetCfg::getCfg((*eaten)["template"].asInt()) : nullptr;
  const PetMergeItem* merge = row ? PetMergeCfg::getPetMergeItem(row->getQua()) : nullptr;
  // Both pets must have the same merging type, and type 0 never merges. The null tests come first
  // because the rest of the condition and the later branches read these pointers.
  if (!row || !eatenRow || !merge || eaten == main || row->getTypeForPetMerger() == 0 ||
      row->getTypeForPetMerger() != eatenRow->getTypeForPetMerger()) {
    answer.errorCode = kCannotMerge;
  } else if ((*main)["merge"].asInt() >= PetMergeCfg::getMaxStage()) {
    answer.errorCode = kHighestMergeLevel;
  } else if (!mayBeEaten(character, *eaten)) {
    // Also the answer for a pet that is fighting or cheering, since mayBeEaten tests all three.
    answer.errorCode = kEatenLocked;
  } else if (character.gold < merge->cost_gold) {
    answer.errorCode = kMergeNoGold;
  }
  if (answer.errorCode != 0) return session.send(answer);

  giveGold(session, -merge->cost_gold);
  // The number of units sets the ceiling for all three bonuses raised below.
  const int units = PetMergeCfg::getMergeCount(row->getQua(), row->getMergeExp());
  // Adds what the eaten pet offers, up to `units` times the main pet's own step. With 5 units of
  // 2, a bonus of 4 offered 5 becomes 9, and one offered 7 stops at 10.
  const auto raise = [&](const char* key, int offered, int perUnit) {
    (*main)[key] = std::min((*main)[key].asInt() + offered, units * perUnit);
  };
  // The eaten pet hands over what it gathered in its own merges as well as its template's share,
  // so earlier merges are not lost.
  raise("growthAdded", (*eaten)["growthAdded"].asInt() + eatenRow->getGrowthAdd(), row->getGrowthAdd());
  raise("extraLvl", (*eaten)["extraLvl"].asInt() + eatenRow->getExtlvlAdd(), row->getExtlvlAdd());
  raise("maxLvlAdded", (*eaten)["maxLvlAdded"].asInt() + eatenRow->getMaxlvlAdd(), row->getMaxlvlAdd());
  int level = (*main)["merge"].asInt();
  int remain = 0;
  // Pools the experience behind the eaten pet's merge levels, its remainder, its template's value
  // and the main pet's remainder. The main pet's own levels are not counted, because the climb
  // starts from its present level.
  const int experience = PetMergeCfg::getUplvlTotalExp(eatenRow->getQua(), (*eaten)["merge"].asInt()) +
                         (*eaten)["mergeExp"].asInt() + eatenRow->getMergeExp() + (*main)["mergeExp"].asInt();
  PetMergeCfg::getUplvlByExp(row->getQua(), level, experience, remain);
  (*main)["merge"] = level;
  (*main)["mergeExp"] = remain;
  // The copy and the eaten pet's id must both be taken before removePets, since `main` and `eaten`
  // point into the list that it replaces.
  const Json::Value kept = *main;
  answer.eatenPetIds.push_back((*eaten)["id"].asInt());
  removePets(character, answer.eatenPetIds);
  session.send(answer);

  notify_sync_pet_mergelvl notice;
  notice.petId = kept["id"].asInt();
  notice.mergeLvl = kept["merge"].asInt();
  notice.mergeExp = kept["mergeExp"].asInt();
  notice.extraLvl = kept["extraLvl"].asInt();
  notice.maxLvlAdded = kept["maxLvlAdded"].asInt();
  notice.growthAdded = kept["growthAdded"].asInt();
  session.send(notice);
}

// Growth and the lock

void refineGrowth(Session& session, const req_pet_refine_growth& request) {
  ack_pet_refine_growth answer;
  answer.petId = request.petId;
  Json::Value* pet = findPet(session.character(), request.petId);
  const PetCfgDef* row = pet ? PetCfg::getCfg((*pet)["template"].asInt()) : nullptr;
  if (!row) {
    answer.errorCode = kUnknownPet;
    return session.send(answer);
  }
  // Merging raises this limit through "growthAdded", so a pet at its ceiling can be refined again
  // after a merge.
  const int ceiling = row->getMaxGrowthRefine() + (*pet)["growthAdded"].asInt();
  // Tested before the pills are taken, so a pet that cannot improve costs nothing.
  if ((*pet)["growth"].asInt() >= ceiling) {
    answer.errorCode = kAtCeiling;
  } else if (!takeItems(session, {{ItemCfg::getPotionID(), row->getNeedGrowthPill()}})) {
    answer.errorCode = kNoPills;
  } else {
    answer.errorCode = kRefined;
    // Growth may fall as well as rise, by 2 at most unless the template's minimum is higher:
    // growth 20 with minimum 10 and ceiling 30 draws from 18 to 30. The outer min holds the result
    // to the ceiling even where the template's minimum lies above it.
    const int low = std::max(row->minGrowthRefine, (*pet)["growth"].asInt() - 2);
    (*pet)["growth"] = std::min(Random::between(low, ceiling), ceiling);
  }
  answer.growth = (*pet)["growth"].asInt();
  session.send(answer);
}

// The request names no wanted state: each one flips the lock, and the answer tells which state
// resulted. The lock keeps the pet from being swallowed or merged away.
void toggleLock(Session& session, const req_set_petswallowlock& request) {
  ack_set_petswallowlock answer;
  answer.petId = request.petId;
  Json::Value* pet = findPet(session.character(), request.petId);
  answer.errorCode = pet ? 0 : kNoSuchPet;
  if (pet) (*pet)["locked"] = !(*pet)["locked"].asBool();
  answer.locked = pet && (*pet)["locked"].asBool() ? 1 : 0;
  session.send(answer);
}

// Built when the program starts, which hands the handlers to the server. A new handler must be
// listed here to be reached.
const Feature feature([](Routes& routes) {
  routes.on(listPets);
  routes.on(usePet);
  routes.on(recallPet);
  routes.on(markSeen);
  routes.on(listAssist);
  routes.on(setAssist);
  routes.on(askStudyChance);
  routes.on(studySkill);
  routes.on(unlockSkill);
  routes.on(absorbPets);
  routes.on(mergePets);
  routes.on(refineGrowth);
  routes.on(toggleLock);
  routes.onUseOf(kPetEggType, hatch);
  routes.onCreate.push_back(givePets);
});

}  // namespace

// Gives the experience to the fighting pet and returns the amount, or 0 when none fights or the
// amount is not positive. A pet at its cap still takes it in as unspent experience.
int givePetExp(Session& session, int amount) {
  Character& character = session.character();
  for (Json::Value& pet : petsOf(character)) {
    if (amount <= 0 || !pet["battle"].asBool()) continue;
    pet["exp"] = saturatedSum(pet["exp"].asInt(), amount);
    // Before sendGrowth, so that the client gets the level and the remainder after the climb.
    levelUp(pet, character.level);
    sendGrowth(session, pet);
    return amount;
  }
  return 0;
}

// Opens battleOf, which is private to this file, to the other features.
obj_petBattleProp petBattleProps(const Character& character, const Json::Value& pet) {
  return battleOf(character, pet);
}

// Sends the figures worked out afresh from the saved pet and its gear. An unknown id sends
// nothing.
void tellPetProperties(Session& session, int petId) {
  Character& character = session.character();
  const Json::Value* pet = findPet(character, petId);
  if (!pet) return;
  const obj_petinfo info = infoOf(*pet);
  const obj_petBattleProp props = battleOf(character, *pet);
  notify_pet_prop_info notice;
  notice.petId = petId;
  notice.physique = info.physique;
  notice.capacity = info.capacity;
  notice.intelligence = info.intelligence;
  notice.strength = info.strength;
  notice.maxHp = props.maxHp;
  notice.attack = props.attack;
  notice.defence = props.defence;
  notice.hit = props.hit;
  notice.dodge = props.dodge;
  notice.crit = props.crit;
  notice.critResist = props.critResist;
  notice.critDamage = props.critDamage;
  notice.tenacity = props.tenacity;
  notice.holyDamage = props.holyDamage;
  notice.holyDefence = props.holyDefence;
  notice.skillIds = info.skillIds;
  session.send(notice);
  if (isCheering(character, petId)) sendProperties(session);  // what it lends its owner changed with it
}

// Adds up what the cheering pets lend their owner. The character is const, so this reads the saved
// data directly instead of through petsOf and assistOf, which could add entries.
BattleProp cheerBonusOf(const Character& character) {
  BattleProp bonus;
  const Json::Value& pets = character.saved["pets"];
  const Json::Value& places = pets["assist"];
  for (Json::ArrayIndex index = 0; index < places.size(); ++index) {
    const int place = static_cast<int>(index) + 1;
    const PetAssistDef* row = PetAssistCfg::getPetAssistDefByPos(place);
    const auto pet = std::find_if(pets["list"].begin(), pets["list"].end(), [&](const Json::Value& each) {
      return places[index].asInt() != 0 && each["id"].asInt() == places[index].asInt();
    });
    const PetCfgDef* kind = pet != pets["list"].end() ? PetCfg::getCfg((*pet)["template"].asInt()) : nullptr;
    // A place with no pet, an unknown template or a level that the owner has not reached lends
    // nothing.
    if (!row || !kind || character.level < row->lvl) continue;
    // These figures include the pet's own gear, so what it wears also raises what it lends.
    const obj_petBattleProp lent = battleOf(character, *pet);
    const float share = PetAssistCfg::getStagePropRatio(place, kind->getQua(), (*pet)["stage"].asInt());
    // Each figure as the client adds it: in single precision, truncated.
    const auto plus = [share](auto current, auto own) {
      return static_cast<float>(current) + share * static_cast<float>(own);
    };
    // Attack, defence and health are cut to whole numbers after each place, not at the end: two
    // pets lending 12.5 attack each give 12, then 24, not 25. A figure with another name adds
    // nothing.
    for (const PetAssistAddPropDef& figure : row->addPropDefVec) {
      if (figure.prop == "atk") bonus.setAtk(static_cast<int>(plus(bonus.getAtk(), lent.attack)));
      if (figure.prop == "def") bonus.setDef(static_cast<int>(plus(bonus.getDef(), lent.defence)));
      if (figure.prop == "hp") bonus.setMaxHp(static_cast<std::int64_t>(plus(bonus.getMaxHp(), lent.maxHp)));
      if (figure.prop == "hit") bonus.setHit(plus(bonus.getHit(), lent.hit));
      if (figure.prop == "dodge") bonus.setDodge(plus(bonus.getDodge(), lent.dodge));
      if (figure.prop == "cri") bonus.setCri(plus(bonus.getCri(), lent.crit));
    }
  }
  return bonus;
}

// Saves the pet and returns its id without telling the client; hatch follows it with tellNewPet.
int addPet(Character& character, int templateId, int growth) {
  Json::Value pet = newPet(character, templateId, growth);
  petsOf(character).append(pet);
  return pet["id"].asInt();
}

// The places are emptied along with the list, so no place names a pet that is gone. The id counter
// is left alone, and later pets get fresh ids.
void removeAllPets(Character& character) {
  petsOf(character) = Json::arrayValue;
  assistOf(character) = Json::arrayValue;
}

bool removePet(Character& character, int petId) {
  Json::Value& pets = petsOf(character);
  for (Json::ArrayIndex index = 0; index < pets.size(); ++index) {
    if (pets[index]["id"].asInt() != petId) continue;
    Json::Value removed;
    // Removal shifts the later pets down by one; the loop returns without going on, so the index
    // is not used again.
    pets.removeIndex(index, &removed);
    // Unlike removePets, this may remove a cheering pet, so its place must be emptied here.
    for (Json::Value& place : assistOf(character)) {
      if (place.asInt() == petId) place = 0;
    }
    return true;
  }
  return false;
}

void tellNewPet(Session& session, int petId) {
  const Json::Value* pet = findPet(session.character(), petId);
  if (!pet) return;
  notify_get_pet notice;
  notice.pets.push_back(infoOf(*pet));
  notice.battleProps.push_back(battleOf(session.character(), *pet));
  session.send(notice);
}

}  // namespace practice
