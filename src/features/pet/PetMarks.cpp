/*
 * Answers yes-or-no questions about the main role's pets by reading World::mMainRole afresh on
 * each call, so a question that needs the role gets false when there is none. checkHasCheers joins
 * the guidance check, the role's pets and positionIsOpen into one answer. refreshTownMarks works
 * nothing out itself: it tells RedDots which two marks to refresh. isBusy and comesFirstInList
 * work from the pets handed to them.
 */
#include "features/pet/PetMarks.h"

#include "features/pet/PetMonsterUI.h"

#include <algorithm>
#include <tuple>

#include "config/pet/PetAssistCfg.h"
#include "config/role/RoleCfg.h"
#include "config/system/NewguidanceCfg.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "features/GameManagers.h"
#include "features/mount/Mount.h"
#include "features/pet/Pet.h"
#include "features/quest/Quest.h"
#include "hooks/Events.h"
#include "hooks/RedDots.h"
#include "uilogic/hud/MainUI.h"

namespace petmarks {

bool functionIsOpen(const std::string& name) {
  const MainRole* role = World::mMainRole;
  if (!role) return false;
  const int level = role->getLvl();
  for (int step = 1; step <= RoleCfg::getMaxRoleLvl(); ++step) {
    for (const Newguidance* row : NewguidanceCfg::getNewguidanceData(step)) {
      // One reached row is enough: with rows at levels 20 and 40, a role of level 25 passes.
      if (row->type == name && level >= row->level) return true;
    }
  }
  for (const Newguidance* row : NewguidanceCfg::getNewDateFromTask()) {
    if (row->type != name) continue;
    // The first quest row with this name decides alone. Later rows of the same name are not read,
    // and a role without a quest manager gets false.
    return role->mRoleQuestMgr && role->mRoleQuestMgr->checkQuestInFinishedList(row->taskID);
  }
  return false;
}

bool checkHasCheers() {
  const MainRole* role = World::mMainRole;
  if (!role || !functionIsOpen("petAssist")) return false;
  const std::vector<int> cheering = role->getCheersPetList();
  const bool hasFreePet = std::any_of(role->getPetList().begin(), role->getPetList().end(), [&](const auto& pet) {
    return !pet->getIsBattlePet() &&
           std::find(cheering.begin(), cheering.end(), pet->getServerInstID()) == cheering.end();
  });
  if (!hasFreePet) return false;
  for (int position = 1; position <= PetAssistCfg::getMaxPos(); ++position) {
    // Positions count from 1 and cheer indexes from 0, so position 1 reads index 0. An id of 0
    // there means the place is empty.
    if (role->getCheerPetByIndex(position - 1) == 0 && positionIsOpen(position)) return true;
  }
  return false;
}

bool positionIsOpen(int position) {
  const MainRole* role = World::mMainRole;
  const int mountLevel = MountMgr::mCurrent ? MountMgr::mCurrent->mount().mountLvl : 0;
  return role && PetAssistCfg::isPositionOpen(role->getLvl(), role->getRoleAwakeLvl(), mountLevel,
                                              role->mPetAssistCastNum, role->mPetAssistAllianceNum, position);
}

bool checkHasObtainNewPet() {
  const MainRole* role = World::mMainRole;
  return role && std::any_of(role->getPetList().begin(), role->getPetList().end(),
                             [](const auto& pet) { return pet->getIsNewPet(); });
}

bool checkHasPetsCanEvolution() {
  // Before the evolution's tab opens, a pet ready to evolve leads nowhere: the mark waits for the level that the tab
  // reads.
  if (!PetMonsterUI::petEvolutionFuntionIsOpen(nullptr)) return false;
  const MainRole* role = World::mMainRole;
  return role && std::any_of(role->getPetList().begin(), role->getPetList().end(),
                             [](const auto& pet) { return PetMonsterUI::getPetCanEvolutionState(pet) == 2; });
}

void refreshTownMarks() {
  if (!MainUI::current()) return;
  RedDots::refresh("pets");
  RedDots::refresh("expand");
}

bool isBusy(const PetMonster& pet) {
  if (pet.getIsBattlePet() || pet.isCheerPet()) return true;
  bool inArena = false;
  // The answer comes back through a pointer to a local, so a handler must write it before publish
  // returns. If none writes, the pet counts as not in the arena.
  events::publish(PetInArenaAsked{pet.getServerInstID(), &inArena});
  return inArena;
}

bool comesFirstInList(const PetMonster* one, const PetMonster* other) {
  const auto keys = [](const PetMonster* pet) {
    return std::make_tuple(pet->getIsBattlePet(), pet->isCheerPet(), pet->mQuality, pet->getIsNewPet(),
                           pet->getServerInstID());
  };
  // Earlier keys outweigh later ones: a battle pet of quality 1 precedes a cheering pet of quality
  // 5.
  return keys(one) > keys(other);
}

}  // namespace petmarks
