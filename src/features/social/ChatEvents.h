#pragma once

// What the chat's store tells the chat screen while it is on the stage.

/// A line was stored on `channel` (with `partnerId` for a private one).
struct ChatLineStored {
  int channel = 0;
  int partnerId = 0;
};

/// The oldest lines of `channel` were let go (with `partnerId` for a private one, else 0).
struct ChatLinesTrimmed {
  int channel = 0;
  int partnerId = 0;
};
