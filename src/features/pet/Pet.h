#pragma once

// What the rest of the game may name of the pets; the other headers of this folder are its own. The pet copies and
// the inspection draw a pet as the pet screen does (`petcard`), and the marks of the town ask what waits
// (`petmarks`). The pet arena and the pet elite copy answer what the pet screen asks of the pets that they hold.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "features/pet/PetCard.h"
#include "features/pet/PetMarks.h"

class PetMonster;
struct SkillCfgDef;

namespace engine {
class Node;
}

/// Asks whether the pet arena holds the pet in its formation: the arena sets `held`, which stays as it is without
/// the arena. A pet held so is busy, and the pet screen warns before it evolves.
struct PetInArenaAsked {
  int petId = 0;
  bool* held = nullptr;
};

/// Asks whether the pet elite copy holds the pet among those chosen to fight: the copy sets `held`, which stays as
/// it is without the copy.
struct PetInTrialsAsked {
  int petId = 0;
  bool* held = nullptr;
};

/// What the pets' answers leave for the pet screen between its pages, and what a quest asks of the next new pet.
/// Made as a game begins, so that each begins without any; null while there is none.
struct PetNews {
  static inline PetNews* mCurrent = nullptr;
  bool mPetEggGuidance = false;  ///< the next new pet is put to use at once
  bool mPetMergeLevelUp = false;
  bool mPetLevelUp = false;
  bool mPetStageUp = false;
  bool mPetAbsorbDone = false;
};

/// Opens the pet screen: guided onto the pet of the egg `itemId` when `guide`, else on its first page.
void showPetMonsterUI(bool guide, int itemId);
/// Opens the pet screen at its swallowing page.
void showPetSwallowing();
/// Opens the pet screen and its evolution, as the quest path does.
void showPetEvolution();

/// The word for a pet's quality, as the pet screen shows it.
std::string petQualityText(int quality);
/// Whether the skill in `slot` (from 1) of the skills `list` can be learned or raised to `row`: not at its highest
/// level yet, and the player holds a book for it.
bool petSkillCanLevelUp(const PetMonster* pet, int slot, const std::vector<int>& list, const SkillCfgDef* row);
/// Whether the main character has the gold that a skill's raise costs.
bool petGoldSuffices(std::int64_t cost);
/// Puts the pet's stage badge at `position` of `parent`, or changes the one there.
void petStageBadge(engine::Node& parent, const PetMonster* pet, engine::Point position);
