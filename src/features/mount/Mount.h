#pragma once

// What the rest of the game may name of the mounts; the other headers of this folder are their own. The game and the
// screens that show the main role read the manager (MountMgr::mCurrent): the mount ridden and its footprints.

#include "features/mount/MountMgr.h"

/// Opens the mount screen; nothing until the mounts have come from the server, or while the screen is open already.
void showMountUI();

/// Opens the mount screen on its footprints. False, opening nothing, until the mounts have come from the server.
bool showMountFootPrints();
