// The pets that the entry panel of the pet adventure offers: the character's own, and a robot for each recommended
// kind that it lacks; the recommended first.

#include <algorithm>

#include "common/Log.h"
#include "config/pet/PetAdventureCfg.h"
#include "config/pet/PetCfg.h"
#include "core/World.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "features/petadventure/PetAdventureUI.h"

namespace {

const PetMonster* petOf(int petId) { return World::mMainRole ? World::mMainRole->getPetByID(petId) : nullptr; }

int forceOf(int petId) {
  const PetMonster* pet = petOf(petId);
  return pet ? pet->getBattleForce() : 0;
}

/// A pet's kind is its quality and the monster it looks and fights as; null without its row.
struct Kind {
  int quality = 0;
  int monster = 0;
  bool operator==(const Kind&) const = default;
};

Kind kindOf(const OperatePetData& entry) {
  const PetMonster* pet = entry.isOwn ? petOf(entry.petId) : nullptr;
  const PetCfgDef* row = PetCfg::getCfg(pet ? pet->mPetTpltID : entry.petTemplateId);
  return row ? Kind{row->getQua(), row->getMonsterTpltID()} : Kind{};
}

}  // namespace

bool OperatePetCompare(const OperatePetData& a, const OperatePetData& b) {
  if (a.isRecommended != b.isRecommended) return a.isRecommended;
  if (a.isOwn != b.isOwn) return a.isOwn;
  if (a.isOwn) return forceOf(a.petId) > forceOf(b.petId);
  return false;
}

bool petCmp(int petA, int petB) { return forceOf(petA) > forceOf(petB); }

void PetAdventureUI::getPetList(std::vector<OperatePetData>& list, const OperatePetData& data) {
  const Kind kind = kindOf(data);
  bool found = false;
  for (OperatePetData& entry : list) {
    if (kindOf(entry) != kind) continue;
    found = true;
    if (!entry.isOwn || forceOf(entry.petId) < forceOf(data.petId)) entry = data;
  }
  if (!found) list.push_back(data);
}

void PetAdventureUI::getProPetList(std::vector<OperatePetData>& list, const OperatePetData& data) {
  const Kind kind = kindOf(data);
  if (std::none_of(list.begin(), list.end(), [&kind](const OperatePetData& entry) { return kindOf(entry) == kind; }))
    list.push_back(data);
}

void PetAdventureUI::addPetDatas(int sceneId) {
  mPetList.clear();
  const MainRole* role = World::mMainRole;
  if (!role) return;
  const std::vector<int> recommended = PetAdventureCfg::getCurPetAdventureData(sceneId);
  for (const int tplt : recommended) {
    bool owned = false;
    for (const auto& pet : role->getPetList()) {
      if (!pet || pet->mPetTpltID != tplt) continue;
      owned = true;
      getPetList(mPetList, {pet->getServerInstID(), tplt, true, true, false});
    }
    if (owned) continue;
    if (!PetCfg::getCfg(tplt)) {
      Log::error("the pet adventure {} recommends the pet {}, which the pet table lacks", sceneId, tplt);
      continue;  // no robot of a kind that cannot be drawn or fought
    }
    getProPetList(mPetList, {0, tplt, false, true, false});
  }
  for (const auto& pet : role->getPetList()) {
    if (pet && std::find(recommended.begin(), recommended.end(), pet->mPetTpltID) == recommended.end())
      mPetList.push_back({pet->getServerInstID(), pet->mPetTpltID, true, false, false});
  }
  std::sort(mPetList.begin(), mPetList.end(), OperatePetCompare);
}
