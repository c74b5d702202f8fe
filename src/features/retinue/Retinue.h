#pragma once

// What the rest of the game may name of the retinues; the other headers of this folder are its own. The game keeps
// the summon's cool-down ticking and walks the following retinue into each scene, and the marks of the town ask
// what waits, all through the manager (RetinueMgr::mCurrent).

#include "features/retinue/RetinueMgr.h"

/// Opens the retinues' screen.
void showRetinueUI();
