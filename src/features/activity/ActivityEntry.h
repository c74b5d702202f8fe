#pragma once

// The one rule that every entry to a timed activity asks: the hub's Go, the daily schedule's Go, the helper's
// shortcuts and the activity's own entry. Its level is that of the activity's row of the activities' table, and whether
// it is open now is the server's list (ActivityEffectMgr). Main thread only.

#include "engine/base/Geometry.h"

namespace activityentry {

enum class Refusal { kNone, kLevel, kHours };

/// Why the hero cannot join the activity of that id now. An id that no row of the table carries is left to the server.
Refusal refusal(int activityId);

/// Asks the rule and, on a refusal, tells the player why: the level that the activity asks for, or its hours, asked at
/// `at`, over the button that was pressed (the window's middle by default).
bool mayEnter(int activityId, engine::Point at = {});

}  // namespace activityentry
