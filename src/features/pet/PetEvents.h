#pragma once

#include <vector>

// What the pets' answers and notices tell the pet screen while it is on the stage. The handlers change the main
// role's pets themselves while the screen is closed, and leave it to the screen while it is open, which also redraws
// what changed: they ask which by isPetMonsterUIOpen(). Main thread.

class PetMonster;

/// The pet's figures changed.
struct PetRefreshed {
  PetMonster* pet = nullptr;
};

/// A pet came, to be added to the list.
struct PetAdded {
  PetMonster* pet = nullptr;
};

/// New pets were added: the list is sorted and drawn anew.
struct PetsAdded {};

/// The pet `petId` goes into the fight.
struct PetActivated {
  int petId = 0;
};

/// The pet `petId` comes out of the fight.
struct PetRecalled {
  int petId = 0;
};

/// The pet `petId` is gone.
struct PetRemoved {
  int petId = 0;
};

/// The marks changed of the pets that can evolve and of a cheering place that waits.
struct PetMarksChanged {};

/// Only the marks of the pets that can evolve changed.
struct PetEvolvableChanged {};

/// The pet `petId` swallowed the pets `eatenIds`; with `cheering` it is one of the cheering pets.
struct PetSwallowed {
  int petId = 0;
  const std::vector<int>& eatenIds;
  bool cheering = false;
};

/// The server answered a swallow, either way.
struct PetSwallowAnswered {};

/// The pet `petId` rose a stage on the pets `eatenIds`; with `cheering` it is one of the cheering pets.
struct PetMerged {
  int petId = 0;
  const std::vector<int>& eatenIds;
  bool cheering = false;
};

/// A pet's stage rose to `stars`.
struct PetStarRose {
  int stars = 0;
};

/// The cheering pets came.
struct PetCheersArrived {};

/// The cheering place `index` (from 0) was emptied as its pet went.
struct PetCheerPlaceEmptied {
  int index = 0;
};

/// The server took a pet into the cheering place `index` (from 0), or out of it.
struct PetCheerSet {
  int index = 0;
};

/// The pet `petId` holds the skill `skillId` after a study or an unlocking.
struct PetSkillAnswered {
  int petId = 0;
  int skillId = 0;
};

/// The chance of a raise to the skill after `skillId` came.
struct PetSkillChanceArrived {
  int skillId = 0;
};

/// The growth of the pet `petId` was refined.
struct PetGrowthRefined {
  int petId = 0;
};

/// The pet `petId` evolved.
struct PetEvolved {
  int petId = 0;
};

/// An evolution failed.
struct PetEvolutionFailed {};

/// The pet `petId` was locked against swallowing, or unlocked.
struct PetSwallowLockChanged {
  int petId = 0;
  bool locked = false;
};

/// Whether the pet screen is open.
bool isPetMonsterUIOpen();
