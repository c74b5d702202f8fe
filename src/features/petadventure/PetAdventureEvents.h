#pragma once

// What the pet adventure's handlers tell its screen, which listens while it is open. Main thread.

/// The adventures left to the character today.
struct PetAdventuresLeft {
  int times = 0;
};
