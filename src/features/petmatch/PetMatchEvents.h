#pragma once

#include <string>
#include <vector>

// What the pet match's manager tells its screen, which listens while it is open. Main thread.

/// A match runs: its tiers, the times of its rounds, the pet and amount that the player wagered on, and whether a theft
/// is offered.
struct PetMatchRuns {
  const std::vector<std::string>* tiers = nullptr;
  const std::vector<int>* times = nullptr;
  int wageredPet = 0;
  int wageredAmount = 0;
  bool thiefOffered = false;
};

/// Today's match has not begun.
struct PetMatchNotStarted {};

/// There is no match today.
struct PetMatchNone {};

/// The answer to a wager.
struct PetMatchWagered {
  int result = 0;
  int petId = 0;
  int amount = 0;
};

/// The answer to a theft.
struct PetMatchThieved {
  int result = 0;
};
