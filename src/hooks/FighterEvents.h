#pragma once

#include <cstdint>

// What the main character and its pet tell the battle HUD of themselves in a fight. The HUD listens while it is built;
// without one nobody hears.

/// The main character's hit points changed.
struct MainRoleHpChanged {};

/// The main character's anger changed.
struct MainRoleAngerChanged {
  int anger = 0;
};

/// A silence (no skills) or a control (no moving) of the main character began, was renewed or ended.
struct MainRoleHindered {
  enum Kind { kSilence, kControl };
  enum Step { kBegun, kRenewed, kEnded };
  Kind kind = kSilence;
  Step step = kBegun;
  float seconds = 0;  ///< how long it lasts from now on, for kBegun and kRenewed
};

/// The hit points of the main character's battle pet changed.
struct OwnPetHpShown {
  std::int64_t hp = 0;
  std::int64_t maxHp = 0;
};

/// The main character's run of hits: the count so far, or 0 when the run has ended.
struct HitRunCounted {
  int hits = 0;
};
