#pragma once

// What core tells the town HUD of the main character. The HUD's side hears these also while no HUD is on screen,
// and keeps for the next one what it must show.

/// The character reached a new level, which the HUD announces: its icons, arrows and guidances.
struct LevelDueOnHud {
  int level = 0;
};

/// A dropped piece of equipment beats the one worn, for the bag and the HUD to point out.
struct BetterEquipmentDropped {
  int itemId = 0;
};

/// The hero changed to another line of its town.
struct CityLineChanged {};
