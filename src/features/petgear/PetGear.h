#pragma once

// What the rest of the game may name of the pets' equipment, album and totems; the other headers of this folder are
// its own. The pet screens wear and strengthen the equipment through PetSystemMgr::mCurrent and show its attributes
// as `petequip` reckons them, and the marks of the town ask the album (PetCollectMgr::mCurrent) whether a reward
// waits.

#include "features/petgear/PetCollectMgr.h"
#include "features/petgear/PetEquipRules.h"
#include "features/petgear/PetSystemMgr.h"

/// Opens the album of the pets, on the page `index` and the quality `quality` (from 0; one outside the qualities
/// takes the nearest).
void showPetCollectUI(int index, int quality);

/// Opens the totems' screen.
void showPetTotemUI();
