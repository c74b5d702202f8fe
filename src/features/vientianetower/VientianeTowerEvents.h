#pragma once

// What the tower's manager tells its screen, which listens while it is open. Main thread.

/// The tower's floors or difficulties changed.
struct TowerDifficultiesChanged {};

/// The tries left or the award changed.
struct TowerTriesChanged {};

/// Rows [from, to) of the players' ranking came.
struct TowerPlayerRanksAdded {
  int from = 0;
  int to = 0;
};

/// Rows [from, to) of the servers' ranking came.
struct TowerServerRanksAdded {
  int from = 0;
  int to = 0;
};
