#pragma once

#include "config/world/SceneType.h"

/// A change of scene, as far as it decides how the main character looks and who comes along.
struct SceneChange {
  int sceneId = 0;
  SceneType from = SceneType::Unknown;  ///< Unknown at the first entry
  SceneType to = SceneType::Unknown;
  bool isLaterFloor = false;  ///< of a dungeon with a partner, where everything stays as it is
  bool isArenaRole = false;   ///< the arena lends a character in place of the player's own

  bool returnsToTown() const { return to == SceneType::Town && from != SceneType::Town && from != SceneType::Unknown; }
  bool setsOut() const { return to != SceneType::Town && !isLaterFloor; }
};

/// Whether the main character enters the scene as the role that the synchronised arena lends it: an arena fight's
/// scene, not a duel's.
bool entersArenaRole(SceneType to);

/// Changes the main character's clothes, wings and mount for the scene that it enters.
void dressForScene(const SceneChange& change);

/// Takes the main character, and those of its companions that the scene admits, into it.
void joinParty(const SceneChange& change);
