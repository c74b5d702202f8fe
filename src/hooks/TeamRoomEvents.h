#pragma once

// What the game tells the team rooms of the synchronised team fights, and of the shared chat and friend requests that
// their lobbies show.

#include "config/world/SceneType.h"

class LivingObject;

/// The camera asks whom to follow in a synchronised fight; a mode whose hero has fallen names a partner.
/// - SyncTeamCopyMgr::changeCameraObj: SyncTeamCopy and ZodiacCopy, once the main character is dead.
struct SyncCameraTargetWanted {
  SceneType type = SceneType::Unknown;
  LivingObject** target = nullptr;
};

/// A partner came into the synchronised fight, or left it.
/// - SyncTeamCopyMgr::createPartnerHpUI, SyncTeamCopyMgr::deletePartnerHpUI: SyncTeamCopy and ZodiacCopy.
struct SyncPartnerJoined {
  SceneType type = SceneType::Unknown;
  const LivingObject* partner = nullptr;
};
struct SyncPartnerLeft {
  SceneType type = SceneType::Unknown;
  const LivingObject* partner = nullptr;
};

/// The monsters of the last area of a synchronised team fight are down.
/// - SyncTeamCopyMgr::lastAreaMonsterClear: SyncTeamCopy; ZodiacCopyMgr::lastAreaMonsterClear: ZodiacCopy.
struct SyncLastAreaCleared {
  SceneType type = SceneType::Unknown;
};

/// The player left a synchronised team fight, and is on the way to the town.
/// - SyncTeamCopyMgr::sceneLeft: the room again, a new one, or the lobby.
struct SyncTeamFightLeft {
  SceneType type = SceneType::Unknown;
};

/// The shared chat screen was closed by its own button.
/// - the team rooms' lobbies: their buttons and input come back.
struct ChatScreenClosed {};

/// The town HUD shows the friend requests that wait.
/// - the team rooms' lobbies: the tip on the seat of the first who asked.
struct FriendRequestsShown {};
