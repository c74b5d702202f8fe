#pragma once

// What the soul stars' manager tells the soul stars' screen while it is on the stage, and what it asks of it.

/// The character's stars came (SoulStarMgr holds them).
struct SoulStarsArrived {};

/// The star `skillId` was lit.
struct SoulStarActivated {
  int skillId = 0;
};

/// The star `skillId` rose a level or a stage.
struct SoulStarRaised {
  int skillId = 0;
};

/// The star `skillId` left `slot`, for another.
struct SoulStarMoved {
  int slot = 0;
  int skillId = 0;
};

/// The star `skillId` was put into `slot`.
struct SoulStarEquipped {
  int slot = 0;
  int skillId = 0;
};

/// The star in `slot` was taken out.
struct SoulStarUnequipped {
  int slot = 0;
};

/// Whether the soul stars' screen is open, which alone tells the player of a change.
bool isSoulStarUIOpen();
