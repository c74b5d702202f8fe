#pragma once

// What the rest of the game may name of the activities: which are open now (ActivityEffectMgr::mCurrent), the rule
// that every entry to a timed activity asks (activityentry), the grid of cells that other lists of activities share
// (ActivityGrid), and the hub. The other headers of this folder are its own.

#include <cstdint>
#include <functional>
#include <vector>

#include "features/activity/ActivityEffectMgr.h"
#include "features/activity/ActivityEntry.h"
#include "features/activity/ActivityGrid.h"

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

/// What the hub's Go does for one activity; it is given the id of the hub's selected activity.
using ActivityHubEntry = std::function<void(int selected)>;

/// The id under which every ticket activity of the table is joined to the hub.
constexpr int kActivityHubTicket = 51;

/// Joins the activity `id` of the activities' table to the hub's Go: the feature that runs the activity adds its entry
/// in its declaration. The Go of an activity without an entry stays hidden.
void addActivityHubEntry(int id, ActivityHubEntry go);

/// Moves the hub out of sight, still open underneath, while an activity's screen opens above it.
void parkActivityHub();

/// Whether the activity hub is open, out of sight or not.
bool isActivityHubOpen();

/// Brings the hub back into sight, if it is open, with its Go on again: an activity's screen above it has closed.
/// Returns whether it was open.
bool bringActivityHubBack();

/// Turns the hub's Go on again, if it is open: the activity that it started was refused.
void enableActivityHubGo();

/// Closes the hub, if it is open.
void closeActivityHub();

/// Opens the activity hub with the open activities and the server's clock, in seconds since the epoch; nothing
/// happens while it is open already.
void showActivity(const std::vector<int>& openIds, std::int64_t serverTime);
