#pragma once

// What the rest of the game may name of the torture copy; the other headers of this folder are its own. The game
// builds the copy's opponent and monsters from what the manager holds of the draw (TortureCopyMgr::mCurrent).

#include "features/torturecopy/TortureCopyMgr.h"

/// Opens the copy's screen: the drawn copy, its awards and the days accumulated.
void showTortureCopyUI();
