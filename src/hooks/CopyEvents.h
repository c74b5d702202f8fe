#pragma once

#include <vector>

// What core tells the copies' chooser, which is open at a portal or over the town.

/// The hero stepped on a portal to copies, and no chooser is open: the chooser opens with them.
struct CopyPortalReached {
  int townSceneId = 0;      ///< the town whose name the chooser gives
  std::vector<int> copies;  ///< the copies behind the portal, the first one chosen
};

/// The character's energy changed.
/// - PetAdventureUI::setPetEnergyValueShow: refreshes the open screen.
/// - chargeActivityMgr::reqInitRedSprAwardData: asks for its red dots again.
/// - DungeonsUI::showFatValue: refreshes the open screen's balance.
struct EnergyChanged {};

/// The server sold the character energy: the screens that offer energy for a price show the new balance.
/// - MysticalCopyUI::Init: refreshes the open screen.
struct EnergyBought {};

/// The number of potions that double a copy's award changed.
struct DoublePotionsChanged {};

/// The entries of today that are left for elite or pet copies changed.
struct CopyEntriesChanged {
  int entries = 0;
};
