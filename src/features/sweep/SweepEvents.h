#pragma once

#include <vector>

#include "protocol/messages/Copy.h"

// What the sweep's manager tells its screen, which listens while it is open. Main thread.

/// Copy `sceneId` was swept `count` times for `awards`; with `redraw`, the screen draws its choices again. `mailed`
/// runs' items went by mail, as the bag had no room for them.
struct CopySwept {
  int sceneId = 0;
  int count = 0;
  const std::vector<obj_copyaward>* awards = nullptr;
  bool redraw = false;
  int mailed = 0;
};
