#pragma once

#include "config/world/SceneType.h"
#include "hooks/Events.h"

// What the battle HUD tells the modes' managers, which live above it.

class FightingUI;

/// The battle HUD of a scene has been set up for the scene's type: a mode fills in what its manager holds (its
/// opponent, its time, its boss). The HUD is not yet FightingUI::current().
struct BattleHudBuilt {
  FightingUI* hud = nullptr;
  SceneType type = SceneType::Unknown;
};

/// The mode timer of the battle HUD ran out, in a type whose ending its manager settles (the torture copy, the
/// zodiac copy, the dragon trial, the kings war). The timer has been closed when the type's own steps ask so.
struct ModeTimerRanOut {
  SceneType type = SceneType::Unknown;
};

/// The scene of a world or guild boss asks its manager for what the characters there need of it. Without the
/// manager the values stay as they are.
struct BossSceneValuesWanted {
  float* elapsedSeconds = nullptr;  ///< time since the boss activity began
  int* reviveSeconds = nullptr;     ///< how long a character waits before it revives in place
};

/// The wait before a revive in the boss scene: the manager's, or `fallback` without one.
inline int bossReviveSeconds(int fallback) {
  int seconds = fallback;
  events::publish(BossSceneValuesWanted{.reviveSeconds = &seconds});
  return seconds;
}

/// The player leaves the boss scene through the battle HUD's leave dialog.
struct BossSceneGivenUp {};
