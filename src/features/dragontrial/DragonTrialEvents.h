#pragma once

// What the dragon trial's manager tells its screen, which listens while it is open. Main thread.

/// The trial's copies and the tries left came.
struct DragonTrialChallengesCame {};

/// A blessing was given in copy `sceneId`.
struct DragonTrialBlessed {
  int sceneId = 0;
};

/// More tries were bought.
struct DragonTrialTriesBought {};

/// The progress awards came.
struct DragonProgressAwardsCame {};

/// The progress awards were sorted again.
struct DragonProgressAwardsSorted {};

/// The damage ranking came, or its request failed; with `podium`, it has rows enough for the podium.
struct DragonDamageRanksCame {
  bool podium = false;
};
