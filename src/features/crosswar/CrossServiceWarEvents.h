#pragma once

#include <vector>

#include "protocol/records/Pvp.h"

struct ack_worship_info;

// What the cross-server war's manager tells its ladder, which listens while it is open. Main thread.

/// Rows [first, last] of the list of tab `tab` came.
struct CrossWarRowsAdded {
  int tab = 0;
  int first = 0;
  int last = 0;
};

/// The opponents came again for a ladder that only refreshes them.
struct CrossWarOpponentsRefreshed {
  const std::vector<obj_crossservicewar_role>* opponents = nullptr;
};

/// The ladder's rank, opponents and log came, with the cool-down and its price per minute.
struct CrossWarLadderCame {
  int rank = 0;
  const std::vector<obj_crossservicewar_role>* opponents = nullptr;
  const std::vector<obj_crossservicewar_log>* log = nullptr;
  int coolDownSeconds = 0;
  int pricePerMinute = 0;
};

/// The fights left today.
struct CrossWarFightsLeft {
  int times = 0;
};

/// The arena's fights left, as the server synchronises them.
struct CrossWarArenaFights {
  int times = 0;
};

/// The cool-down was ended for diamonds.
struct CrossWarCoolDownEnded {};

/// The quest that asked for a worship is finished.
struct CrossWarInspireQuestFinished {};

/// The content of the worship.
struct CrossWarWorshipCame {
  const ack_worship_info* info = nullptr;
};
