#pragma once

#include "config/world/SceneType.h"

struct OtherRoleData;
class Monster;

// What the game asks of the hall of fame, the torture copy and the dragon trial, and tells them.

/// The map of a hall of fame or torture copy places a famous or opposing character. The copy's feature fills
/// `fighter` and sets `found`; without it, or without such a character, nothing is placed.
struct CopyFighterWanted {
  SceneType type = SceneType::Unknown;
  int place = 0;  ///< the map object's "name": the position in the wave of a hall
  OtherRoleData* fighter = nullptr;
  bool* found = nullptr;
};

/// A monster of a torture copy has been made, and is not yet in the scene: the copy scales it.
struct TortureMonsterMade {
  Monster* monster = nullptr;
};

/// The opposing character of a torture copy stands in the scene.
struct TortureFighterPlaced {
  class Role* fighter = nullptr;
};

/// The player's side dealt damage to a monster in a dragon trial.
struct DragonTrialDamageDealt {
  int damage = 0;
};

/// The player confirmed buying more dragon trial challenges.
struct DragonTrialPurchaseConfirmed {};

/// The server's daily refresh arrived: the counts of the day start again.
struct DayRefreshed {};
