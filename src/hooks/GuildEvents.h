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
