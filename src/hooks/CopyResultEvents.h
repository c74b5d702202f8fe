#pragma once

#include "config/world/SceneType.h"

// What the copies' result screens ask of the modes that play a copy of their own kind. The screens are the copy
// chooser's neighbours and know no mode; each mode answers its own types in its feature's declaration.

/// The player asked the result screen to play the copy just fought once more. The bag has room and the energy is
/// enough for every type but the team copies, which check as they enter.
/// - the pet elite copy: PetEliteCopy, with entries left, its pets out of the scene and their marks cleared, then
///   PetEliteMgr::reqIntoPetEliteCopy(scene id, true).
/// - the pet adventure: PetAdventure, with entries left, PetAdventureMgr::comeAgain(scene id).
/// - the mystical copy: MysticalCopy, its tips closed, then MysticalCopyMgr::reqEnterMysticalCopy.
/// - the synchronised team copy: SyncTeamCopy, a new room for the copy just played.
/// - the zodiac copy: ZodiacCopy, the same through the team copy's rooms.
/// - the daily schedule: HireCopy, the schedule does not ask for its list again as the result screen closes.
struct CopyPlayAgain {
  SceneType type = SceneType::Unknown;
  int sceneId = 0;
};

/// The player leaves a lost copy from the defeat screen, to the town or to play it again. A mode that reports the
/// loss with its own request sets `reported`; the plain copy's report goes out otherwise.
/// - PetEliteMgr::reqLeavePetEliteCopy: PetEliteCopy, with (false, 0, scene id, 0).
/// - PetAdventureMgr::reqFinishPetAdventureCopy: PetAdventure, with (scene id, 0, 0, 0, its rented-pet flag).
struct CopyLostLeft {
  SceneType type = SceneType::Unknown;
  int sceneId = 0;
  bool* reported = nullptr;
};

/// The player leaves a copy for the town from its result screen: what a mode showed over the fight closes.
/// - the mystical copy: MysticalCopyTipsUI.
struct CopyResultLeft {};
