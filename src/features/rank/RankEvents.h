#pragma once

#include "core/role/Role.h"
#include "features/rank/RankMgr.h"

// What the rankings' manager tells the rankings' screen while it is on the stage.

/// Rows `first` (from 1) to `first + size - 1` of the board of `sort` of `scope` came; `wasEmpty` says the board had
/// none before them, so that the player's own place shows too.
struct RankRowsArrived {
  SortType sort = SortType::BattleForce;
  RankType scope = RankType::Server;
  bool wasEmpty = false;
  int first = 0;
  int size = 0;
};

/// The looks of a first three of the board of `sort` of all the servers came.
struct RankTopLooksArrived {
  SortType sort = SortType::BattleForce;
};

/// The board of `sort` is emptied.
struct RankBoardCleared {
  SortType sort = SortType::BattleForce;
};
