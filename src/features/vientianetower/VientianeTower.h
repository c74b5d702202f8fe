#pragma once

// What the rest of the game may name of the tower; the other headers of this folder are its own. The cute pets ask the
// manager (VientianeTowerCopyMgr::mCurrent) which of them climbs with the hero, and tell it one that is gone.

#include "features/vientianetower/VientianeTowerCopyMgr.h"

/// Opens the tower: its difficulties, the floors passed and the pet that climbs along.
void showVientianeTowerCopyUI();
