#pragma once

// How a fight of an arena ended, told by the arena that ran it to the tip that shows it (in the pet arena's folder).

/// A duel of the synchronous arena ended, in its scene.
/// - ArenaTipUI: opens on the outcome and the two figures that the server sent (showSynPvpArenaTipUI).
struct SyncArenaFightSettled {
  bool won = false;
  int first = 0;
  int second = 0;
};

/// A fight of the cross-server war ended.
/// - ArenaTipUI: opens on the outcome and the figure that the server sent (showCsPvpArenaTipUI).
struct CrossWarFightSettled {
  bool won = false;
  int value = 0;
};
