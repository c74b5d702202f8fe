#pragma once

#include <optional>
#include <string>

// What the chat's store and handlers tell the chat screen while it is on the stage, and what the handlers ask of it.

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

/// A line of the guild came.
struct ChatGuildLineCame {};

/// A private line came from another than the partner on show.
struct ChatPrivateLineCame {};

/// The server took the private text sent last to `receiverId`, the line `lineId`, at `sendTime`.
struct ChatPrivateLineTaken {
  int receiverId = 0;
  const std::string& lineId;
  int sendTime = 0;
};

/// The server took the system line sent last.
struct ChatSystemLineTaken {};

/// The clip `voiceId` of a line of `channel` from `senderId` arrived, with `result` 0, or could not be had.
struct ChatVoiceArrived {
  int result = 0;
  int channel = 0;
  const std::string& voiceId;
  int senderId = 0;
};

/// What the open chat screen shows: its channel, and the partner of the private one.
struct ChatShown {
  int channel = 0;
  int partnerId = 0;
};

/// What the chat screen shows; none while it is closed.
std::optional<ChatShown> chatShown();
