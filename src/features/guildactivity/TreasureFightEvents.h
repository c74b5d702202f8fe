#pragma once

// What the treasure fight's manager tells the lobby, which listens while it is open. Main thread.

/// Rooms [first, first + count) of the manager's list came.
struct TreasureRoomsAdded {
  int first = 0;
  int count = 0;
};

/// A room of the list opened or changed: the shown table draws the list again.
struct TreasureRoomsChanged {};

/// The list of rooms was emptied.
struct TreasureRoomsCleared {};

/// The player's or the guild's points or rank changed.
struct TreasureFightInfoChanged {};
