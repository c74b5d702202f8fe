#pragma once

// What the torture copy's manager tells its screen, which listens while it is open. Main thread.

/// The copy's state came; `selected` is the drawn copy, or 0.
struct TortureCopyInfoCame {
  int selected = 0;
};

/// The draw gave this copy.
struct TortureCopyDrawn {
  int copyId = 0;
};

/// The drawn copy was given up.
struct TortureCopyGivenUp {
  int copyId = 0;
};

/// Today's copy became done, or a new day lets the keepers draw one again.
struct TortureCopyDayChanged {};

/// The best battle force that the character ever had.
struct TortureBestForceCame {
  int value = 0;
};
