#pragma once

// What the rest of the game may name of the pet arena; the other headers of this folder are its own. The schedules
// and the pet screens ask the manager (PetArenaMgr::mCurrent) for the standing and the times left.

#include "features/petarena/PetArenaMgr.h"

/// Opens the arena's screen: the standing, the formation and the opponent.
void showPetArenaUI();

/// Shows how a duel of the synchronous arena ended: won or lost, and the two figures that the tip tells.
void showSynPvpArenaTipUI(bool won, int first, int second);

/// Shows how a fight of the cross-server war ended: won or lost, and the figure that the tip tells.
void showCsPvpArenaTipUI(bool won, int first);

/// Shows how a fight of the pet arena ended: won or lost, and the two figures that the tip tells.
void showPetArenaTipUI(bool won, int first, int second);
