#pragma once

#include <vector>

#include "common/ItemGroup.h"

// What the mystical copy's manager tells its own screens, which listen while they are open. Main thread.

/// The list of copies came again: the open list screen draws its bosses anew.
struct MysticalCopyListChanged {};

/// The server told how many more tries are worth a raised chance.
struct MysticalProbTimesChanged {};

/// The timed monster of the character's area fell or the copy ended: the countdown stops.
struct MysticalCountdownStopped {};

/// A run left unpassed brought these rewards for so many kills.
struct MysticalFailAwardGiven {
  std::vector<ItemGroup> rewards;
  int kills = 0;
};
