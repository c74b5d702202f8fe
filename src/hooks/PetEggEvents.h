#pragma once

// What the quests' guidance asks of the bag about the pet egg that a quest gave.

/// The guidance reached the step that opens the pet egg `itemId`.
/// - openPetEggByNewguidance (the bag): opens the bag and the last grid that holds the egg.
struct PetEggOpeningDue {
  int itemId = 0;
};
