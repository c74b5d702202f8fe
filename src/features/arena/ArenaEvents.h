#pragma once

#include <vector>

#include "protocol/records/Pvp.h"

// What the arenas' managers tell their own screens while they are on the stage, and how they close them.

// The ranked arena's screen (ArenaUI)

/// The ladder came: the character's `rank`, the opponents on its cards and the fights of late.
struct ArenaLadderArrived {
  int rank = 0;
  const std::vector<obj_pvp_role>& opponents;
  const std::vector<obj_pvp_log>& log;
};

/// Only the opponents came anew.
struct ArenaOpponentsArrived {
  const std::vector<obj_pvp_role>& opponents;
};

/// `seconds` of cool-down begin, and each started minute of it costs `pricePerMinute` diamonds to end now.
struct ArenaCoolDownStarted {
  int seconds = 0;
  int pricePerMinute = 0;
};

/// The player paid to end the cool-down.
struct ArenaCoolDownEnded {};

/// The rank's award: its state, the gold and protoss that it gives, and the period's value.
struct ArenaAwardArrived {
  int awardState = 0;
  int gold = 0;
  int protoss = 0;
  int periodValue = 0;
};

/// The challenges left today.
struct ArenaChallengesLeft {
  int times = 0;
};

/// The medal shop's goods came (PvPMgr holds them).
struct ArenaShopArrived {};

/// An exchange in the medal shop left the character `points`.
struct ArenaPointsExchanged {
  int points = 0;
};

/// The server told the character's points anew (PvPMgr holds them); the PvP hub shows them.
struct ArenaPointsTold {};

// The real-time arena's screen (SynPvpUI)

/// The character's panel came anew (SynArenaMgr holds it).
struct SynArenaPanelChanged {};

/// The server has begun to look for an opponent.
struct SynArenaMatching {};

/// The search was called off.
struct SynArenaMatchCancelled {};

/// An opponent was found (SynArenaMgr holds it).
struct SynArenaOpponentFound {};

/// The medal shop's goods came (SynArenaMgr holds them).
struct SynArenaShopArrived {};

/// More rows of the ranking came (SynArenaMgr holds them).
struct SynArenaRankRowsArrived {};

/// The fights that still give an award today.
struct SynArenaAwardTimesChanged {
  int timesLeft = 0;
};

/// Whether the ranked arena's screen is open.
bool isArenaUIOpen();

/// Closes the ranked arena's screen, if it is open.
void closeArenaUI();
