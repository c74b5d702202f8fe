#pragma once

// What core tells the pet arena, whose pets fight without the hero.

/// A creature's hit points changed in the pet arena: a hit, a heal or a regeneration of either side.
struct PetArenaHpChanged {};

/// One of the main character's pets died in the pet arena.
struct PetArenaPetFell {
  int petId = 0;
};
