#pragma once

// What the guild directory's manager tells the open directory, which listens while it is open. Main thread.

/// Rows [from, to) of the manager's list came.
struct GuildRowsAdded {
  int from = 0;
  int to = 0;
};

/// The place of the character's own guild.
struct OwnGuildRankCame {
  int rank = 0;
};

/// The directory's rows are to be emptied.
struct GuildRowsCleared {};

/// Rows of a search are to come: the directory shows them as a search's.
struct GuildSearchFound {};

/// The character applied to the guild `guildId`, or called the application off.
struct GuildApplicationMarked {
  int guildId = 0;
  bool applied = false;
};

/// The guild `guildId` is full: its row shows so.
struct GuildRowFull {
  int guildId = 0;
};
