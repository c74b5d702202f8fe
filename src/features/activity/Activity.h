#pragma once

// What the rest of the game may name of the activities: which are open now (ActivityEffectMgr::mCurrent), the rule
// that every entry to a timed activity asks (activityentry), and the hub. The other headers of this folder are its own.

#include <cstdint>
#include <vector>

#include "features/activity/ActivityEffectMgr.h"
#include "features/activity/ActivityEntry.h"

/// Opens the activity hub with the open activities and the server's clock, in seconds since the epoch; nothing
/// happens while it is open already.
void showActivity(const std::vector<int>& openIds, std::int64_t serverTime);
