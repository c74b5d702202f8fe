#pragma once

// What core and the battle screens tell the copies that are fought against a clock: the mystical copies, whose timed
// monsters run off when their time is up, and the time-limited copy, whose monsters the server places and counts.

/// A timed monster of a mystical copy was killed; one that ran off is not told.
struct TimeMonsterKilled {};

/// The dialog that comes before a mystical copy's boss has ended.
struct MysticalBossDialogEnded {};

/// The main character fell in a mystical copy.
struct MysticalCopyRoleFell {};

/// A monster of the time-limited copy died, to be reported to the server that placed it.
struct LimitTimerMonsterDied {
  int instanceId = 0;  ///< the server's id of it
  int monsterId = 0;
  float x = 0;  ///< where its soul rises, in the world
  float y = 0;
};

/// The time-limited copy's account screen is asked for, open or not: by the character's fall or the end of the time
/// (the player may not fight on), or by the battle screen's town button (the player may).
struct TimeLimitAccountsAsked {
  bool mayFightOn = false;
};
