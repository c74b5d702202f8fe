#pragma once

// What the rest of the game may name of the pet arena; the other headers of this folder are its own. The schedules
// and the pet screens ask the manager (PetArenaMgr::mCurrent) for the standing and the times left.

#include "features/petarena/PetArenaMgr.h"

/// Opens the arena's screen: the standing, the formation and the opponent.
void showPetArenaUI();

/// Shows how a fight of the pet arena ended: won or lost, and the two figures that the tip tells.
void showPetArenaTipUI(bool won, int first, int second);
