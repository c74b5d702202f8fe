// The pets that the main role owns, and those of them that cheer it on.

#include <algorithm>

#include "common/Saturating.h"
#include "config/pet/PetAssistCfg.h"
#include "core/object/PetMonster.h"
#include "core/object/SceneManager.h"
#include "core/role/MainRole.h"

namespace {

// Gives the first match, or -1. getPetByIndex() turns -1 into null, so the lookups can be chained
// without a test between them.
template <typename Wanted>
int indexOf(const MainRole::PetList& pets, Wanted wanted) {
  const auto found = std::find_if(pets.begin(), pets.end(), wanted);
  return found != pets.end() ? static_cast<int>(found - pets.begin()) : -1;
}

// The health and speed are worked out after the pet is made inactive, so the calculation sees its
// new state.
void sendHome(PetMonster& pet) {
  pet.unActive();
  pet.calculatePetIncrHPAndSpeed();
}

/// Adds `share` of the pet's property that the assist table calls `name`.
void lend(const BattleProp& pet, const std::string& name, float share, BattleProp& bonus) {
  // Attack, defence and health become whole numbers held within int, while hit, dodge and critical
  // keep their fractions. A share of 0.5 of 200 attack lends 100. A name not listed here lends
  // nothing.
  const auto part = [=](auto value) { return saturatedInt(static_cast<float>(value) * share); };
  if (name == "atk") bonus.setAtk(part(pet.getAtk()));
  if (name == "def") bonus.setDef(part(pet.getDef()));
  if (name == "hp") bonus.setMaxHp(part(pet.getMaxHp()));
  if (name == "hit") bonus.setHit(pet.getHit() * share);
  if (name == "dodge") bonus.setDodge(pet.getDodge() * share);
  if (name == "cri") bonus.setCri(pet.getCri() * share);
}

}  // namespace

int MainRole::getActivedPetIndex() const {
  return indexOf(mPets, [](const PetMonster* pet) { return pet->getIsBattlePet(); });
}

int MainRole::getPetIndexByID(int id) const {
  return indexOf(mPets, [=](const PetMonster* pet) { return pet->getServerInstID() == id; });
}

PetMonster* MainRole::getPetByIndex(int index) const {
  return index >= 0 && index < std::ssize(mPets) ? mPets[index].get() : nullptr;
}

void MainRole::addPet(PetMonster* pet) {
  // Keeping null out of the list is what lets the searches and loops use each entry without
  // testing it.
  if (pet) mPets.emplace_back(pet);
}

void MainRole::setPetList(const std::vector<PetMonster*>& pets) {
  for (PetMonster* pet : pets) addPet(pet);
}

int MainRole::refreshPet(PetMonster* pet) {
  const int index = pet ? getPetIndexByID(pet->getServerInstID()) : -1;
  // The new object takes over the old one's place, so the order and the other indices stay as they
  // were.
  if (index >= 0) mPets[index] = pet;
  return index;
}

void MainRole::activePet(int id) {
  PetMonster* chosen = getPetByID(id);
  if (!chosen) return;
  // Other battle pets go home before the chosen one is set, so two are not left active. Skipping
  // the chosen pet means that choosing the active one again does not withdraw it.
  for (PetMonster* pet : mPets) {
    if (pet != chosen && pet->getIsBattlePet()) sendHome(*pet);
  }
  setPet(chosen);
  chosen->calculatePetIncrHPAndSpeed();
}

void MainRole::unActivePet(int id) {
  PetMonster* pet = getPetByID(id);
  // A request for a pet that is not fighting must not clear the role's present battle pet.
  if (!pet || !pet->getIsBattlePet()) return;
  sendHome(*pet);
  setPet(nullptr);
}

void MainRole::absortPet(int keeperID, int foodID) {
  PetMonster* keeper = getPetByID(keeperID);
  PetMonster* food = getPetByID(foodID);
  // A pet cannot feed on itself, or it would gain the experience and then be deleted.
  if (!keeper || !food || keeper == food) return;
  // The food's experience is read before it is deleted: a keeper with 300 and a food worth 120 end
  // as one pet with 420.
  keeper->setExp(keeper->getExp() + food->getBeAbsortedExp());
  deletePetByID(foodID);
}

void MainRole::deletePetByIndex(int index) {
  PetMonster* pet = getPetByIndex(index);
  if (!pet) return;
  // A fighting pet is detached from the role and taken out of the scene while the list still has
  // its entry. Erasing comes last and moves each later pet down by one index, so indices kept from
  // before no longer hold.
  if (pet->getIsBattlePet()) {
    setPet(nullptr);
    pet->setIsBattlePet(false);
    SceneManager::objLeaveScene(pet);
  }
  mPets.erase(mPets.begin() + index);
}

// The assist positions

void MainRole::initCheersPetList(const std::vector<int>& petIDs) {
  mCheersPets = petIDs;
  // Fits the list to the number of positions: three ids for five positions gain two zeros, and ids
  // beyond the last position are cut.
  mCheersPets.resize(PetAssistCfg::getMaxPos());
}

void MainRole::changCheersPetList(int index, int petID) {
  if (index >= 0 && index < std::ssize(mCheersPets)) mCheersPets[index] = petID;
}

int MainRole::getCheerPetByIndex(int index) const {
  return index >= 0 && index < std::ssize(mCheersPets) ? mCheersPets[index] : 0;
}

void MainRole::addPropertyByCheersPetList(BattleProp& battle, BaseProp&) const {
  // The assist table counts positions from 1 and the list from 0, hence the - 1 below.
  for (int position = 1; position <= std::ssize(mCheersPets); ++position) {
    const PetMonster* pet = getPetByID(mCheersPets[position - 1]);
    // An empty position, or a pet no longer owned, lends nothing.
    if (!pet) continue;
    const float share = PetAssistCfg::getStagePropRatio(position, pet->mQuality, pet->getStagelvl());
    // Starts empty for each position, so one pet's figures are not carried into the next.
    BattleProp bonus;
    for (const PetAssistAddPropDef& lent : PetAssistCfg::getPetAssistAddPropDefVecByPos(position)) {
      lend(*pet, lent.prop, share, bonus);
    }
    battle += bonus;
  }
}
