#pragma once

#include "hooks/Events.h"

// What core asks of the main character's guild, which lives above it.

/// The level of the main character's guild, from its wealth and construction. The guild's feature sets `level`;
/// without it, or without a guild, it stays 0.
/// - GuildRoomMgr::guildLevel: the level of the hall's record.
struct GuildLevelWanted {
  int* level = nullptr;
};

/// The level that GuildLevelWanted gives.
inline int guildLevelNow() {
  int level = 0;
  events::publish(GuildLevelWanted{&level});
  return level;
}

/// The guild's record came while the town's HUD stands and no guild screen is showing: what the day's schedule asked
/// of the guild can open now. `guildId` is 0 outside a guild; `guildLevel` is the record's.
/// - DailyScheduleMgr (the schedule's feature): the guild boss or the guild training that its shortcut left pending.
struct GuildRecordArrived {
  int guildId = 0;
  int guildLevel = 0;
};
