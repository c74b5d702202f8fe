#pragma once

// What core and the battle HUD tell the pet elite copy, whose pets fight without the hero, and ask of it.

/// One of the main character's pets died in a pet elite copy.
struct PetEliteFell {
  int petId = 0;
};

/// Whether the copy counts that pet as fallen in the current run. Without the copy's feature `dead` stays as it is.
struct PetEliteDeathAsked {
  int petId = 0;
  bool* dead = nullptr;
};
