#pragma once

// What the game tells the torture copy and the dragon trial.

/// The player's side dealt damage to a monster in a dragon trial.
struct DragonTrialDamageDealt {
  int damage = 0;
};

/// The player confirmed buying more dragon trial challenges.
struct DragonTrialPurchaseConfirmed {};

/// The server's daily refresh arrived: the counts of the day start again.
struct DayRefreshed {};
