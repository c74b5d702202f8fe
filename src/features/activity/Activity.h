#pragma once

// What the rest of the game may name of the activities: which are open now (ActivityEffectMgr::mCurrent), the rule
// that every entry to a timed activity asks (activityentry), and the hub. The other headers of this folder are its own.

#include <cstdint>
#include <vector>

#include "features/activity/ActivityEffectMgr.h"
#include "features/activity/ActivityEntry.h"

/// A guild activity opened or closed, as the server tells it; published before the open activities change.
/// - GuildUI: the guild hall, if open, shows it.
struct GuildActivityStateChanged {
  int activityId = 0;
  bool open = false;
};

/// A synchronised PvP activity changed its state (`state`, the server's: 0 closed); published before the open
/// activities change.
/// - ArenaActivityUI: the PvP hub, if open, shows it.
struct SynPvpActivityStateChanged {
  int activityId = 0;
  int state = 0;
};

/// Opens the activity hub with the open activities and the server's clock, in seconds since the epoch; nothing
/// happens while it is open already.
void showActivity(const std::vector<int>& openIds, std::int64_t serverTime);
