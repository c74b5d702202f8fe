#pragma once

// What the rest of the game may name of the team copy; the other headers of this folder are its own. The town HUD
// asks the rooms' manager (SyncTeamCopyMgr::mCurrent) whether an invitation waits. The zodiac copy keeps its rooms
// in the same manager and builds its lobby on the team copy's: the lobby's base (RoomLobby), its cards and lists
// (LobbyWidgets.h) and the rooms' texts (TeamRoomTexts.h).

#include "features/teamcopy/LobbyWidgets.h"
#include "features/teamcopy/RoomLobby.h"
#include "features/teamcopy/SyncTeamCopyMgr.h"
#include "features/teamcopy/TeamRoomTexts.h"

/// Opens the team copy's lobby, unless it is open already.
void showSyncTeamCopy();
