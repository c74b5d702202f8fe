#pragma once

// What the rest of the game may name of the wings; the other headers of this folder are their own. The game and the
// screens that dress or rank the main role read the manager (WingMgr::mCurrent): the wings owned and worn.

#include "features/wing/WingMgr.h"

/// Opens the wing screen, on its refinement when asked; nothing until the wings have come from the server, or while
/// the screen is open already.
void showWingUI(bool openRefinement);
