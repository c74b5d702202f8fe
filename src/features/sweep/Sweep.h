#pragma once

// What the rest of the game may name of sweeping; the other headers of this folder are its own. The copies ask the
// manager (SweepMgr::mCurrent) which of them have been passed and may be swept, and sweep through it.

#include "features/sweep/SweepMgr.h"

namespace engine {
class Node;
}  // namespace engine

/// Opens the sweep dialog for the copy over the copy chooser, unless it is open already. The screen `over`, if any,
/// is out of sight while the dialog is open: its close button and title would show beside the dialog's own.
void showSweepUI(int copyId, engine::Node* over = nullptr);

/// Whether the sweep dialog is open.
bool isSweepUIOpen();
