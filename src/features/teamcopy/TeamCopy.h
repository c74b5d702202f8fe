#pragma once

// What the rest of the game may name of the team copy; the other headers of this folder are its own. The town HUD
// asks the rooms' manager (SyncTeamCopyMgr::mCurrent) whether an invitation waits.

#include "features/teamcopy/SyncTeamCopyMgr.h"

/// Opens the team copy's lobby, unless it is open already.
void showSyncTeamCopy();
