#pragma once

// What the rest of the game may name of sweeping; the other headers of this folder are its own. The copies ask the
// manager (SweepMgr::mCurrent) which of them have been passed and may be swept, and sweep through it.

#include "features/sweep/SweepMgr.h"

/// Opens the sweep dialog for the copy over the copy chooser, unless it is open already.
void showSweepUI(int copyId);

/// Whether the sweep dialog is open.
bool isSweepUIOpen();
