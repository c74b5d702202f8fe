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
