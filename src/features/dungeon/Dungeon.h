#pragma once

// What the rest of the game may name of the dungeons and the statue defence; the other headers of this folder are
// their own. The features below the dungeons ask for their list by an event (hooks/DungeonEvents.h). The game builds
// the statue (Statue) and follows its defence through its manager (DefendStatueMgr::mCurrent), which the schedule,
// the helper and the result screen ask for the entries left; the guild's challenge fights its waves as the defence
// does (WaveCopy.h).

#include "config/world/SceneType.h"
#include "features/dungeon/DefendStatueMgr.h"
#include "features/dungeon/Statue.h"

/// Opens the list of the dungeons of a kind: the dungeons, the friend and pet dungeons, the statue defences or the
/// guild's training.
void showDungeonsUI(SceneType kind);

/// Closes the list of the dungeons, if it is open.
void closeDungeonsUI();

/// Whether the underground's lesson has a way down to show: the first dungeon, whose start it points at, is not yet
/// cleared today. A hero who cleared it already meets no lesson that would end at its grey start.
bool undergroundLessonHasAWayDown();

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

/// The list of the guild's training asks for its entries left, which the training's manager sets; `entries` stays 0
/// while there is none.
/// - ChallengeMgr: its entries.
struct TrainingEntriesAsked {
  int* entries = nullptr;
};

/// The player starts the guild's training from the list, with entries left: at `difficulty`, from the scene
/// `sceneId`.
/// - ChallengeMgr::reqEnterChallenge.
struct TrainingStarted {
  int difficulty = 0;
  int sceneId = 0;
};
