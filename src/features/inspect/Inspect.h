#pragma once

// What the rest of the game may name of the inspection of other players; the other headers of this folder are its
// own. The chat, the social panel, the guild and the rankings ask the inspection's manager (CheckPlayerMgr::mCurrent)
// to look at a player or a pet, which opens the inspection screen when the answer comes.

#include "features/inspect/CheckPlayerMgr.h"
#include "features/inspect/RoleBattleFoceMgr.h"

/// Opens the inspection screen on the player's data when `person`, else on the pet's, which the manager holds.
void showCheckPlayerUI(bool person);
