#pragma once

// What other features tell the election.

#include <vector>

struct obj_crossServiceRoleFashion_info;

/// A vote ticket was used from the bag.
/// - ElectionMgr: opens the election's overview on the voters' first office.
struct ElectionTicketUsed {};

/// A canvassing line of the world chat was touched in town, by a player of the level that opens the election.
/// - ElectionMgr::canvassLineTouched: tells that no election runs, or looks the canvasser up.
struct CanvassLineTouched {
  int serverId = 0;
  int roleId = 0;
  bool fromOther = false;  ///< another player canvassed
};

/// The ranking manager brought the looks that the election asked for.
/// - ElectionMgr::takeLooks: caches them and draws the models that the election's screens show.
struct ElectionLooksArrived {
  const std::vector<obj_crossServiceRoleFashion_info>& records;
};
