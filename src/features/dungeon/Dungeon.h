#pragma once

// What the rest of the game may name of the dungeons and the statue defence; the other headers of this folder are
// their own. The features below the dungeons ask for their list by an event (hooks/DungeonEvents.h).

#include "config/world/SceneType.h"

/// Opens the list of the dungeons of a kind: the dungeons, the friend and pet dungeons, the statue defences or the
/// guild's training.
void showDungeonsUI(SceneType kind);

/// Closes the list of the dungeons, if it is open.
void closeDungeonsUI();

/// Asked as the team-up panel takes a friend into a friend or pet dungeon: the dungeon chosen on the open dungeons'
/// screen, which sets `dungeonId`; it stays 0 while no such screen is open.
struct TeamUpDungeonWanted {
  int* dungeonId = nullptr;
};

/// The player starts a friend or pet dungeon (`kind`): who goes along with the hero.
/// - TeamWithFriends: opens with the friends' list.
struct DungeonPartnerWanted {
  SceneType kind = SceneType::Unknown;
};
