#pragma once

#include <algorithm>
#include <vector>

#include "tcp/RequestLock.h"

// What the game tells the screens whose requests waited in vain.

/// These locks waited too long for their answers and have let go; the player has been told that none came. A screen
/// that showed a wait for one of them shows its state as it was before the request.
/// - EquipTransformationUI::strengthenUnanswered, for UpgradeEquip.
struct RequestLocksLetGo {
  std::vector<RequestLock> locks;

  bool has(RequestLock lock) const { return std::ranges::find(locks, lock) != locks.end(); }
};
