#pragma once

#include <string>
#include <vector>

#include "config/world/SceneType.h"
#include "protocol/records/Social.h"

struct SceneCfgDef;

// What the team rooms' manager tells the lobbies while they are on the stage, and what it asks of them. The rooms
// serve the team copies' lobby and the zodiac copies' lobby alike: an event for either names the lobby that it is for
// by its kind of copy (`lobby`, SceneType::SyncTeamCopy or SceneType::ZodiacCopy), and only the lobby of that kind
// hears it. Main thread.

// Either lobby

/// The lobby shows its panel `module` (RoomLobby::operateMoudle).
struct LobbyPanelWanted {
  SceneType lobby = SceneType::Unknown;
  int module = 0;
};

/// The player sits in a room of the copy of `sceneId` with those `members`: the lobby seats them and shows the room.
struct LobbyRoomEntered {
  SceneType lobby = SceneType::Unknown;
  int sceneId = 0;
  const std::vector<obj_fighting_team_member>& members;
};

/// The player left the room or was sent out of it: its seats empty, and the list of rooms comes back.
struct LobbyRoomLeft {
  SceneType lobby = SceneType::Unknown;
};

/// A member sat down in the room.
struct LobbySeatTaken {
  SceneType lobby = SceneType::Unknown;
  const obj_fighting_team_member& member;
};

/// A member's state in the room changed (ready, captain, force).
struct LobbySeatChanged {
  SceneType lobby = SceneType::Unknown;
  const obj_fighting_team_member& member;
};

/// The member `roleId` left the room.
struct LobbySeatLeft {
  SceneType lobby = SceneType::Unknown;
  int roleId = 0;
};

/// The member `captainId` leads the room now.
struct LobbyCaptainChanged {
  SceneType lobby = SceneType::Unknown;
  int captainId = 0;
};

/// The server took the player's ready, or its cancelling.
struct LobbyOwnReadyChanged {
  SceneType lobby = SceneType::Unknown;
  bool ready = false;
};

/// The server refused the player's ready: the room's buttons come back.
struct LobbyReadyRefused {
  SceneType lobby = SceneType::Unknown;
};

/// The room's copy is `scene` (null for a scene that the tables lack).
struct LobbyCopyShown {
  SceneType lobby = SceneType::Unknown;
  const SceneCfgDef* scene = nullptr;
};

/// A line of the room's chat, coloured already (SyncTeamCopyMgr::getFinalString).
struct LobbyChatLine {
  SceneType lobby = SceneType::Unknown;
  const std::string& text;
};

// The team copies' lobby alone

/// The copies from which the player may make a room came: the lobby shows their cards.
struct TeamCopiesArrived {
  const std::vector<int>& sceneIds;
};

/// The server counted the team copy's rooms anew (the lobby's count figure).
struct TeamRoomCountArrived {
  int count = 0;
};

/// The list of rooms (SyncTeamCopyMgr holds it) came anew.
struct TeamRoomsArrived {};

/// The room that is made after a copy played again is of the copy of `mapId`.
struct TeamMapChosen {
  int mapId = 0;
};

/// The room that the player asked for was made, with the player as its captain.
struct TeamRoomMade {};

// What the manager asks of the lobby of a kind

/// Whether it is open.
bool isLobbyOpen(SceneType lobby);

/// The panel that it shows (RoomLobby::operateMoudle); RoomLobby::kNoModule while it is closed.
int lobbyPanel(SceneType lobby);

/// Whether it shows the player as the room's captain; false while it is closed.
bool isLobbyCaptain(SceneType lobby);

/// The players whom it has chosen on its invitation panel; none while it is closed.
std::vector<int> lobbyInvitees(SceneType lobby);
