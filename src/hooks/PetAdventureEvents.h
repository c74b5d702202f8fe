#pragma once

// What the battle HUD asks of the pet adventure, whose copies are fought beside one chosen pet.

class PetMonster;

/// The pet that fights beside the hero in a pet adventure. Without the adventure's feature `pet` stays as it is.
struct PetAdventurePetAsked {
  PetMonster** pet = nullptr;
};
