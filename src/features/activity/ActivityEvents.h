#pragma once

// What the activities' handlers tell the activity hub while it is on the stage.

/// Activity `activityId` of the hub's table opened or closed.
struct ActivityHubStateChanged {
  int activityId = 0;
  bool open = false;
};
