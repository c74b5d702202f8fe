#pragma once

// What the rest of the game may name of the arenas: the ranked arena's manager (PvPMgr::mCurrent), the real-time
// arena's (SynArenaMgr::mCurrent), their screens, and the pieces of a ladder and of a goods shop that the cross-server
// war's screen shares with them. The other headers of this folder are their own.

#include <string>

#include "config/world/SceneType.h"
#include "features/arena/GoodsShop.h"
#include "features/arena/Ladder.h"
#include "features/arena/PvPMgr.h"
#include "features/arena/SynArenaMgr.h"

/// The player left the result of a fight against another player's character (showArenaTipUI) in a scene of `type`,
/// before the way home; the mode of that type asks again for what its screen shows:
/// - CrossServiceWarMgr: CrossServerWar, the player's war figures.
/// - PetArenaMgr: PetArena, takes the pets out of the scene and asks for the pet arena's data.
struct PvpResultLeft {
  SceneType type = SceneType::Unknown;
};

/// Told when the PvP hub's or the daily schedule's way into the cross-server war was taken: the war's screen opens,
/// with the character's entries of today.
struct CrossServerWarChosen {};

/// Opens the PvP hub: the ways into the arena, the real-time arena and the cross-server war, and the arena's shop.
void showArenaActivityUI();

/// Shows the result of a fight against another player's character, won or lost, with the server's `awards`;
/// `rankPanel` shows the arena's rank figures and leaves the way home to the arena's own answer.
void showArenaTipUI(bool won, const std::string& awards, bool rankPanel);

/// Opens the ranked arena.
void showArenaUI();

/// Opens the real-time arena.
void showSynArenaUI();
