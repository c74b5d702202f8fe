// The server's answers and notices about the player's pets. They change the main role's pets first, and then tell the
// pet screen by the folder's events when it is open, or the town HUD.

#include <algorithm>

#include "common/Log.h"
#include "common/Saturating.h"
#include "config/role/ItemCfg.h"
#include "config/system/NewguidanceCfg.h"
#include "config/world/SkillCfg.h"
#include "core/GamePacketHandlers.h"
#include "core/World.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "features/bag/Bag.h"
#include "features/pet/Pet.h"
#include "features/pet/PetEvents.h"
#include "features/pet/PetMarks.h"
#include "features/quest/Quest.h"
#include "hooks/Events.h"
#include "hooks/TestToolEvents.h"
#include "protocol/messages/Pet.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/hud/MainUI.h"

namespace {

// Text ids for the tips that the handlers below show on success or failure.
enum TextId {
  kTextListFailed = 40501,
  kTextUseFailed = 40502,
  kTextRecallFailed = 40503,
  kTextSwallowed = 40504,
  kTextSwallowFailed = 40505,
  kTextCheerRemoved = 40506,
  kTextCheerSet = 40507,
  kTextCheerRemoveFailed = 40508,
  kTextCheerSetFailed = 40509,
  kTextLearned = 40510,
  kTextRaised = 40511,
  kTextStudyFailed = 40512,
  kTextRaiseFailed = 40513,
  kTextRefineNoPills = 40514,
  kTextRefineAtCeiling = 40515,
  kTextMerged = 66143,
  kTextMergeFailed = 66146,
  kTextEvolved = 66646,
  kTextEvolveFailed = 66647,
  kTextSwallowTooStrong = 68422,
  kTextEvolveRefused = 68424,
  kTextLockNotChanged = 68921,
};

// Both 9 and 10 are successes; only 9, the one with a star, can finish the star quest.
enum AbsorbResult { kAbsorbedWithStar = 9, kAbsorbed = 10, kAbsorbTooStrong = 8 };
// Shared by the study and the unlock answers. Another code counts as a plain failure.
enum StudyResult { kStudied = 0, kStudyMissed = 1 };
// The first two results are handled alike: both carry a new growth value.
enum RefineResult { kRefined = 0, kRefinedAgain = 1, kRefineNoPills = 2, kRefineAtCeiling = 3 };
constexpr int kEvolveRefused = 230;

// Needs a main role to exist, since the pointer is dereferenced without a test.
MainRole& role() { return *World::mMainRole; }
// May return null, so callers test it before asking about a quest.
RoleQuestMgr* quests() { return World::mMainRole->mRoleQuestMgr; }

// A skill id is its family plus its level. If the factor were 100, id 1203 would be level 3 of
// family 1200, and adding 1 to the id would name the next level.
int levelOf(int skillId) { return skillId % SKILLID_MOD_FACTOR; }
// The id with its level part set to zero, which serves as the key into mSkillProStates.
int familyOf(int skillId) { return skillId / SKILLID_MOD_FACTOR * SKILLID_MOD_FACTOR; }

// Does nothing while there is no town HUD, so handlers can call it without asking first.
void showBattlePet() {
  if (MainUI* hud = MainUI::current()) hud->showBattlePetInfor();
}

/// The pet's cell and details on the open screen, or the role's own record of it.
void refreshPet(PetMonster* pet) {
  // Exactly one of the two routes runs. With the screen open, the role's refreshPet is not called
  // from here.
  if (isPetMonsterUIOpen()) return events::publish(PetRefreshed{pet});
  role().refreshPet(pet);
}

/// The task of the last guidance row with that image: the quest that the pet screen's guidance leads to.
int guidanceTask(const std::string& image) {
  // Zero stands for no matching row, and callers skip the quest on it.
  int task = 0;
  for (const Newguidance* row : NewguidanceCfg::getNewDateFromTask()) {
    if (row->image == image) task = row->taskID;
  }
  return task;
}

bool isCheerPet(int petId) {
  // An emptied place holds 0 in this list, so only a real pet id makes sense as the argument.
  const std::vector<int> cheering = role().getCheersPetList();
  return std::find(cheering.begin(), cheering.end(), petId) != cheering.end();
}

/// Pairs the two lists by position. A pet without battle properties, or without a pet row, is left out.
template <typename Add>
int createPets(const std::vector<obj_petinfo>& pets, const std::vector<obj_petBattleProp>& props, Add add) {
  // A mismatch is logged but does not stop the rest: 3 pets with 2 sets of properties still yield
  // the first 2.
  if (pets.size() != props.size()) {
    Log::error("{} pets came with {} sets of battle properties", pets.size(), props.size());
  }
  int created = 0;
  for (size_t index = 0; index < std::min(pets.size(), props.size()); ++index) {
    PetMonster* pet = PetMonster::create(pets[index], props[index]);
    if (!pet) continue;
    add(pet);
    ++created;
  }
  return created;
}

// Hands the new pet either to the open screen by event or straight to the role, not to both.
void addPet(PetMonster* pet) {
  if (isPetMonsterUIOpen()) return events::publish(PetAdded{pet});
  role().addPet(pet);
}

// The same choice of route as addPet, so a pet that was just added is activated by the side that
// received it.
void activePet(int petId) {
  if (isPetMonsterUIOpen()) return events::publish(PetActivated{petId});
  role().activePet(petId);
}

void hander_ack_list_pet(const ack_list_pet& answer) {
  if (answer.errorCode != 0) return failTip(kTextListFailed);
  // Each pet is added before it is activated, because the activation names it only by its id.
  createPets(answer.pets, answer.battleProps, [](PetMonster* pet) {
    addPet(pet);
    if (pet->getIsBattlePet()) activePet(pet->getServerInstID());
  });
  showBattlePet();
}

void hander_ack_use_pet(const ack_use_pet& answer) {
  if (answer.errorCode != 0) return failTip(kTextUseFailed);
  activePet(answer.petId);
  showBattlePet();
}

// Unlike activePet, the choice between screen and role is written out here, as both routes go on
// to redraw the battle pet.
void hander_ack_recall_pet(const ack_recall_pet& answer) {
  if (answer.errorCode != 0) return failTip(kTextRecallFailed);
  if (isPetMonsterUIOpen()) {
    events::publish(PetRecalled{answer.petId});
  } else {
    role().unActivePet(answer.petId);
  }
  showBattlePet();
}

void hander_notify_get_pet(const notify_get_pet& notice) {
  PetMonster* last = nullptr;
  // Both bounds start from the first pet's growth rather than 0, or the lowest could never rise
  // above 0. Growths of 40, 35 and 52 give 35 and 52.
  int lowest = notice.pets.empty() ? 0 : notice.pets.front().growth;
  int highest = lowest;
  bool differ = false;
  const int created = createPets(notice.pets, notice.battleProps, [&](PetMonster* pet) {
    addPet(pet);
    lowest = std::min(lowest, pet->getGrowth());
    highest = std::max(highest, pet->getGrowth());
    // Becomes true once a pet's template differs from the first one's, and stays true.
    differ = differ || pet->mPetTpltID != notice.pets.front().templateId;
    last = pet;
  });
  // Past this point at least one pet was made, so `last` is not null and the front of the list
  // exists.
  if (created == 0) return;
  showBagPetNode(last, static_cast<int>(notice.pets.size()), lowest, highest, differ);
  // Set by PetEggGuided in the pet feature. The first pet received is sent to battle once, and
  // clearing the flag keeps later pets from being sent too. The change itself waits for
  // hander_ack_use_pet.
  if (PetNews::mCurrent->mPetEggGuidance) {
    req_use_pet request;
    request.petId = notice.pets.front().petId;
    Tcp::send(request);
    PetNews::mCurrent->mPetEggGuidance = false;
  }
  events::publish(PetsAdded{});
  events::publish(PetMarksChanged{});
  petmarks::refreshTownMarks();
}

void hander_notify_delete_pet(const notify_delete_pet& notice) {
  const PetMonster* battlePet = role().getPet();
  // The battle pet is withdrawn first, while the role still holds it; the removal comes further
  // down.
  if (battlePet &&
      std::find(notice.petIds.begin(), notice.petIds.end(), battlePet->getServerInstID()) != notice.petIds.end()) {
    role().unActivePet(battlePet->getServerInstID());
  }
  for (const int petId : notice.petIds) {
    // Read afresh for each id, since an earlier turn may have emptied a place.
    const std::vector<int> cheering = role().getCheersPetList();
    const auto place = std::find(cheering.begin(), cheering.end(), petId);
    if (place == cheering.end()) continue;
    const int index = static_cast<int>(place - cheering.begin());
    // Zero marks the place as empty. The list keeps its length, so the other pets keep their
    // places.
    role().changCheersPetList(index, 0);
    events::publish(PetCheerPlaceEmptied{index});
  }
  // Asked once before the loop, so that all the ids of one notice take the same route.
  const bool open = isPetMonsterUIOpen();
  for (const int petId : notice.petIds) {
    if (open) {
      events::publish(PetRemoved{petId});
    } else {
      role().deletePetByID(petId);
    }
  }
  events::publish(PetMarksChanged{});
  petmarks::refreshTownMarks();
  showBattlePet();
}

void hander_ack_absorb_pet(const ack_absorb_pet& answer) {
  if (answer.result == kAbsorbedWithStar || answer.result == kAbsorbed) {
    // Looked up by the guidance image; the quest is finished only if the swallow also brought a
    // star.
    const int task = guidanceTask("uppetstar");
    if (task != 0 && answer.result == kAbsorbedWithStar && quests() && quests()->checkFinishPetUpStarQuest(task)) {
      quests()->finishPetUpStarQuest(task);
    }
    const bool cheering = isCheerPet(answer.petId);
    if (cheering) role().calcPlayerProp(SceneType::Town);
    // An open screen gets the whole swallow in one event, with the cheering flag. Otherwise the
    // role absorbs the eaten pets one by one and the tip is shown here.
    if (isPetMonsterUIOpen()) {
      events::publish(PetSwallowed{.petId = answer.petId, .eatenIds = answer.eatenPetIds, .cheering = cheering});
    } else {
      for (const int eaten : answer.eatenPetIds) role().absortPet(answer.petId, eaten);
      successTip(kTextSwallowed);
    }
    events::publish(PetMarksChanged{});
    petmarks::refreshTownMarks();
  } else {
    failTip(answer.result == kAbsorbTooStrong ? kTextSwallowTooStrong : kTextSwallowFailed);
  }
  // Sent after success and failure alike, so a listener learns that the request has been answered.
  events::publish(PetSwallowAnswered{});
}

void hander_ack_pet_merge(const ack_pet_merge& answer) {
  // The pairs give certain error codes their own text; the last argument covers the rest. After an
  // error nothing below runs.
  if (tipIfError(answer.errorCode, {{1, 66144}, {7, 66145}, {8, 12630}, {9, 66673}, {10, 68423}}, kTextMergeFailed)) {
    return;
  }
  const int task = guidanceTask("uppetstage");
  if (task != 0 && quests() && quests()->checkFinishPetUpStageQuest(task)) quests()->finishPetUpStageQuest(task);
  const bool cheering = isCheerPet(answer.petId);
  if (cheering) role().calcPlayerProp(SceneType::Town);
  // With the screen open the event ends the handler, so deleting the eaten pets and the tip here
  // belong to the closed case.
  if (isPetMonsterUIOpen()) {
    return events::publish(PetMerged{.petId = answer.petId, .eatenIds = answer.eatenPetIds, .cheering = cheering});
  }
  for (const int eaten : answer.eatenPetIds) role().deletePetByID(eaten);
  successTip(kTextMerged);
}

// The notices that keep a pet in step with the server

void hander_notify_sync_pet_exp(const notify_sync_pet_exp& notice) {
  PetMonster* pet = role().getPetByID(notice.petId);
  if (!pet) return;
  // Kept before the setters overwrite it. Only a rise sets the level-up flag, not a mere gain of
  // experience.
  const int before = pet->getLvl();
  pet->setExp(notice.exp);
  pet->setLvl(notice.level);
  // Runs after both the experience and the level are set, so that it works on the new pair.
  pet->calculatePetExp();
  if (notice.level > before) PetNews::mCurrent->mPetLevelUp = true;
  refreshPet(pet);
  showBattlePet();
}

void hander_notify_sync_pet_star(const notify_sync_pet_star& notice) {
  PetMonster* pet = role().getPetByID(notice.petId);
  if (!pet) return;
  // Compared before setStarlvl, or the two would always match. The event carries half the star
  // level rounded up: 5 gives 3, and 4 gives 2.
  if (pet->getStarlvl() != notice.starLvl) events::publish(PetStarRose{notice.starLvl / 2 + notice.starLvl % 2});
  pet->setStar(notice.star);
  pet->setStarlvl(notice.starLvl);
  pet->calculateAdditionalValue();
  refreshPet(pet);
}

void hander_notify_sync_pet_stage(const notify_sync_pet_stage& notice) {
  PetMonster* pet = role().getPetByID(notice.petId);
  if (!pet) return;
  // Any difference in stage counts, and it has to be tested before the new stage is stored.
  if (pet->getStagelvl() != notice.stageLvl) PetNews::mCurrent->mPetStageUp = true;
  pet->setStagelvl(notice.stageLvl);
  pet->calculateAdditionalValue();
  refreshPet(pet);
}

void hander_notify_sync_pet_prop(const notify_sync_pet_prop& notice) {
  PetMonster* pet = role().getPetByID(notice.petId);
  if (!pet) return;
  pet->setPhys(notice.physique);
  pet->setCapa(notice.capacity);
  pet->setInte(notice.intelligence);
  pet->setStre(notice.strength);
  // Comes after the four setters, so the derived values rest on the complete new set rather than a
  // mixture.
  pet->calculateAdditionalValue();
  refreshPet(pet);
}

void hander_notify_sync_pet_mergelvl(const notify_sync_pet_mergelvl& notice) {
  PetMonster* pet = role().getPetByID(notice.petId);
  if (!pet) return;
  const int before = pet->getMergelvl();
  pet->setMergelvl(notice.mergeLvl);
  pet->setMergecurrentexp(notice.mergeExp);
  pet->setMaxlvladd(notice.maxLvlAdded);
  pet->setExtlvladd(notice.extraLvl);
  pet->setGrowthadd(notice.growthAdded);
  // The merge level must exceed the old one; new merge experience or caps alone do not set the
  // flag.
  if (notice.mergeLvl > before) PetNews::mCurrent->mPetMergeLevelUp = true;
  refreshPet(pet);
  showBattlePet();
  // The merge level and caps have changed, so whether the pet can evolve is asked again on the
  // screen and in town.
  events::publish(PetEvolvableChanged{});
  petmarks::refreshTownMarks();
}

// Cheering pets

void hander_ack_assist_pet_list(const ack_assist_pet_list& answer) {
  if (answer.errorCode != 0) return;
  // The list is filled before the role's properties are worked out, as the cheering pets count
  // towards them.
  role().initCheersPetList(answer.petIds);
  role().calcPlayerProp(SceneType::Town);
  events::publish(PetCheersArrived{});
}

void hander_ack_set_assist_pet(const ack_set_assist_pet& answer) {
  // A pet id of 0 means that the place was cleared, which decides between the set and remove texts
  // here and below.
  if (answer.errorCode != 0) return failTip(answer.petId != 0 ? kTextCheerSetFailed : kTextCheerRemoveFailed);
  // The server counts places from 1 and the list from 0, so position 3 changes index 2. The
  // saturated sum avoids overflow at the lowest int.
  role().changCheersPetList(saturatedSum(answer.position, -1), answer.petId);
  role().calcPlayerProp(SceneType::Town);
  if (!isPetMonsterUIOpen()) return;
  events::publish(PetCheerSet{saturatedSum(answer.position, -1)});
  successTip(answer.petId != 0 ? kTextCheerSet : kTextCheerRemoved);
}

// Skills

/// What the row of `skillId` gives as the chance of the next study, with `failures` failed ones before it.
float studyChance(const PetMonster& pet, int skillId, int failures) {
  const SkillCfgDef* row = SkillCfg::getCfg(skillId);
  if (!row) return 0;
  // The book depends on the pet's quality and on whether the skill's pet type is zero.
  const int book = ItemCfg::getSkillBooksByQua(pet.mQuality, row->getPetSkillType() != 0, 0);
  const ItemCfgDef* item = ItemCfg::getCfg(book);
  const float pages = item ? static_cast<float>(item->ReadInt("pages")) : 0;
  const float needed = static_cast<float>(row->getNeedPages());
  // One book's share of the pages needed, plus a bonus per failure: 10 pages of 50, 2 failures and
  // a bonus of 0.05 give 0.2 + 0.1 = 0.3. A row that needs no pages skips the division.
  return (needed > 0 ? pages / needed : 0) + static_cast<float>(failures) * row->getUpFailAddProb();
}

void testToolStep() { events::publish(TestToolPetSkillAnswered{}); }

void hander_ack_pet_study_skill(const ack_pet_study_skill& answer) {
  // Released before any return, so a failed answer or an unknown pet does not leave further study
  // requests locked.
  Utils::unLockTcpMsg(RequestLock::PetStudySkill);
  PetMonster* pet = role().getPetByID(answer.petId);
  if (answer.errorCode == kStudied) {
    if (!pet) return;
    pet->updatePetSkills(answer.skillId);
    const int family = familyOf(answer.skillId);
    // The stored chance belongs to the next study. After learning 1203 it is replaced by that of
    // 1204, but only if the family has an entry and a next level exists.
    if (pet->mSkillProStates.contains(family) && SkillCfg::getCfg(saturatedSum(answer.skillId, 1))) {
      pet->mSkillProStates[family] = studyChance(*pet, saturatedSum(answer.skillId, 1), answer.failures);
    }
    events::publish(PetSkillAnswered{answer.petId, answer.skillId});
    successTip(levelOf(answer.skillId) == 1 ? kTextLearned : kTextRaised);
    events::publish(PetEvolvableChanged{});
    petmarks::refreshTownMarks();
  } else if (answer.errorCode == kStudyMissed) {
    const SkillCfgDef* row = SkillCfg::getCfg(answer.skillId);
    if (pet && pet->mSkillProStates.contains(familyOf(answer.skillId))) {
      // After a miss the same skill is still the goal, so its own chance is worked out again with
      // the new number of failures.
      pet->mSkillProStates[familyOf(answer.skillId)] = studyChance(*pet, answer.skillId, answer.failures);
    }
    if (levelOf(answer.skillId) == 1) {
      failTip(kTextStudyFailed);
    } else {
      // The bonus is a fraction and is shown as a percentage: 0.05 becomes 5.
      failTip(kTextRaiseFailed, static_cast<double>(row ? row->getUpFailAddProb() * 100 : 0), "%");
    }
    // The answer names the level that was tried; the pet still holds the one below, so that is
    // what listeners receive.
    events::publish(PetSkillAnswered{answer.petId, saturatedSum(answer.skillId, -1)});
  } else {
    failTip(kTextStudyFailed);
  }
  testToolStep();
}

void hander_ack_pet_studyskill_prob(const ack_pet_studyskill_prob& answer) {
  Utils::unLockTcpMsg(RequestLock::PetStudySkill);
  PetMonster* pet = role().getPetByID(answer.petId);
  if (!pet) return;
  // Adds a chance only for a family without one; an entry that a study answer has already updated
  // is kept.
  pet->mSkillProStates.try_emplace(familyOf(answer.skillId), studyChance(*pet, answer.skillId, answer.failures));
  events::publish(PetSkillChanceArrived{saturatedSum(answer.skillId, -1)});
}

void hander_ack_pet_unlock_skill(const ack_pet_unlock_skill& answer) {
  Utils::unLockTcpMsg(RequestLock::PetUnlockSkill);
  if (answer.errorCode == kStudied) {
    PetMonster* pet = role().getPetByID(answer.petId);
    if (!pet) return;
    pet->updatePetSkills(answer.skillId);
    events::publish(PetSkillAnswered{answer.petId, answer.skillId});
    // Only a first level is announced. A higher one updates the pet without a tip.
    if (levelOf(answer.skillId) == 1) successTip(kTextLearned);
    petmarks::refreshTownMarks();
  } else if (answer.errorCode == kStudyMissed) {
    if (levelOf(answer.skillId) == 1) failTip(kTextStudyFailed);
    // The skill stays as the pet holds it, one level below the one asked for, as after a missed raise.
    events::publish(PetSkillAnswered{answer.petId, saturatedSum(answer.skillId, -1)});
  } else {
    failTip(kTextStudyFailed);
  }
  testToolStep();
}

// Growth, evolution and the swallow lock

void hander_ack_pet_refine_growth(const ack_pet_refine_growth& answer) {
  Utils::unLockTcpMsg(RequestLock::PetRefineGrowth);
  // Only these two results change the pet. A code outside the four releases the lock and does
  // nothing more.
  if (answer.errorCode == kRefined || answer.errorCode == kRefinedAgain) {
    PetMonster* pet = role().getPetByID(answer.petId);
    if (!pet) return;
    pet->setGrowth(answer.growth);
    events::publish(PetGrowthRefined{answer.petId});
  } else if (answer.errorCode == kRefineNoPills) {
    failTip(kTextRefineNoPills);
  } else if (answer.errorCode == kRefineAtCeiling) {
    failTip(kTextRefineAtCeiling);
  }
}

void hander_ack_petevolution_begin_evolution(const ack_petevolution_begin_evolution& answer) {
  if (answer.errorCode == 0) {
    events::publish(PetEvolved{answer.petId});
    successTip(kTextEvolved);
    if (quests() && quests()->checkPetevolutionQuest()) quests()->finishPetevolutionQuest(1);
    return;
  }
  // A refusal returns before PetEvolutionFailed is published, so listeners hear only of the other
  // failures.
  if (answer.errorCode == kEvolveRefused) return failTip(kTextEvolveRefused);
  events::publish(PetEvolutionFailed{});
  failTip(kTextEvolveFailed);
}

void hander_ack_set_petswallowlock(const ack_set_petswallowlock& answer) {
  if (tipIfError(answer.errorCode, {}, kTextLockNotChanged)) return;
  PetMonster* pet = role().getPetByID(answer.petId);
  if (!pet) return;
  // The pet changes only once the server confirms it, and before the event, so a listener that
  // reads the pet finds the new state.
  pet->setIsSwallowLock(answer.locked != 0);
  events::publish(PetSwallowLockChanged{answer.petId, answer.locked != 0});
}

// Names the handlers above as template arguments. A new handler has to be added to this list as
// well as written.
const GamePacketHandlers<hander_ack_list_pet, hander_ack_use_pet, hander_ack_recall_pet, hander_notify_get_pet,
                         hander_notify_delete_pet, hander_ack_absorb_pet, hander_ack_pet_merge,
                         hander_notify_sync_pet_exp, hander_notify_sync_pet_star, hander_notify_sync_pet_stage,
                         hander_notify_sync_pet_prop, hander_notify_sync_pet_mergelvl, hander_ack_assist_pet_list,
                         hander_ack_set_assist_pet, hander_ack_pet_study_skill, hander_ack_pet_studyskill_prob,
                         hander_ack_pet_unlock_skill, hander_ack_pet_refine_growth,
                         hander_ack_petevolution_begin_evolution, hander_ack_set_petswallowlock>
    handlers;

}  // namespace
