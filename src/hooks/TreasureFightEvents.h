#pragma once

#include <string>

// What the synchronised fights and the game tell the guild treasure fight of its rooms, and ask of it.

/// A treasure room's synchronised fight starts, before its ping display.
/// - TreasureFightMgr::enterTreasureFightScene: the kill streak starts at 0, the own points show, the ranking is asked.
struct TreasureRoomStarting {};

/// The player left a treasure room's synchronised scene.
/// - TreasureFightMgr::quitOrDeadCallBack: back to the lobby while the activity is open, else to the town.
struct TreasureRoomLeft {};

/// The battle HUD of a treasure room shows the room's name as its scene's; the manager that knows it sets `name`.
/// - TreasureFightMgr: the name of the room entered last.
struct TreasureRoomNameWanted {
  std::string* name = nullptr;
};
