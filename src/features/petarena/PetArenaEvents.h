#pragma once

// What the pet arena's manager tells its screen, which listens while it is open. Main thread.

/// The week's awards of the two best places.
struct PetArenaWeekAwards {
  int first = 0;
  int second = 0;
};

/// The formation was saved.
struct PetArenaFormationSaved {};

/// An opponent was found: the screen shows it and counts down to the fight.
struct PetArenaEnemyFound {};

/// The fight could not begin: the opponent's panel goes.
struct PetArenaFightRefused {};

/// The fight begins: the arena's screen goes.
struct PetArenaFightBegun {};

/// The points changed by a purchase.
struct PetArenaPointsChanged {};
