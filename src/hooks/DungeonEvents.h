#pragma once

#include "config/world/SceneType.h"

// What the features below the dungeons ask of them.

/// The list of the dungeons of a kind is wanted: the activities' underground copy, a quest's way to its dungeon, the
/// friend and pet dungeons once the partners fought today are known.
/// - DungeonsUI: opens for the kind.
struct DungeonsWanted {
  SceneType kind = SceneType::Unknown;
};

/// The copy chosen on the list of the dungeons was entered.
/// - DungeonsUI: closes.
struct DungeonCopyEntered {};

/// A dungeon's state changed (its runs and stars of today, or a sweep), as the server sent it.
/// - DungeonsUI: redraws its card, when the list open is that of the plain dungeons.
struct DungeonStateChanged {
  int dungeonId = 0;
};
