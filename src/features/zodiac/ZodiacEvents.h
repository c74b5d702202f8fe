#pragma once

#include <vector>

#include "protocol/records/Social.h"

struct SceneCfgDef;

// What the zodiac copy's and the store's managers tell their screens while they are on the stage, and what they ask
// of the lobby.

/// The zodiacs and their copies came anew (ZodiacCopyMgr holds them).
struct ZodiacListChanged {};

/// A copy's progress changed on the server: the lobby shows the copy's `scene`, and, when the copy is a zodiac's
/// (`ofZodiac`), that zodiac's progress anew.
struct ZodiacProgressChanged {
  const SceneCfgDef* scene = nullptr;
  bool ofZodiac = false;
  int zodiacId = 0;
};

/// The progress of a copy of `zodiacId` was reset at the player's asking.
struct ZodiacProgressReset {
  int zodiacId = 0;
};

/// The lobby that a new room is made from after a copy shows the copy of `mapId`.
struct ZodiacMapChosen {
  int mapId = 0;
};

/// The room that the player asked for was made, with the player as its captain.
struct ZodiacRoomMade {};

/// The player joined a room of the copy of `sceneId`, with those `members`.
struct ZodiacRoomJoined {
  int sceneId = 0;
  const std::vector<obj_fighting_team_member>& members;
};

/// The room's change of copy was refused; the room's buttons come back.
struct ZodiacRoomChangeRefused {};

/// The room's copy changed to `scene` (null for a scene that the tables lack).
struct ZodiacRoomCopyChanged {
  const SceneCfgDef* scene = nullptr;
};

/// The store's goods changed (ZodiacStoreMgr holds them): the store draws them anew.
struct ZodiacStoreChanged {};

/// The store opened over the lobby, which stays open under it, out of sight.
struct ZodiacStoreOpened {};

/// The server answered a purchase in the store, taken or refused.
struct ZodiacPurchaseAnswered {};

/// The store's points came anew (ZodiacCopyMgr holds them).
struct ZodiacStorePointsChanged {};

/// Whether the lobby is open.
bool isZodiacCopyUIOpen();

/// Whether the lobby is open on its list of rooms or in a room, where a list of rooms is kept.
bool zodiacLobbyKeepsRooms();
