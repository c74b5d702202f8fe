#pragma once

// What the wake boss's manager tells its screens, which listen while they are open. Main thread.

/// The boss's state came; the cool-down of waking and the boss's refresh may be running.
struct WakeBossStateCame {
  bool wakeCoolingDown = false;
  bool refreshing = false;
};

/// A cool-down began: the countdown starts.
struct WakeBossCountdownBegan {};

/// The boss was not beaten in time.
struct WakeBossFightFailed {};

/// The wakers' ranking came.
struct WakeBossRanksCame {};

/// The character's score changed by an exchange.
struct WakeBossScoreChanged {};
