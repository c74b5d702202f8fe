#pragma once

#include <cstdint>

#include "config/world/SceneType.h"

class LivingObject;

// What the fighters and the fights tell the battle HUD: the bars of the hero, its pet, its partner and its target,
// the hindrances, the ping and the cues of the synchronised fights. The HUD listens while it is built; without one
// nobody hears.

/// The main character's hit points changed.
struct MainRoleHpChanged {};

/// The main character's anger changed.
struct MainRoleAngerChanged {
  int anger = 0;
};

/// A silence (no skills) or a control (no moving) of the main character began, was renewed or ended.
struct MainRoleHindered {
  enum Kind { kSilence, kControl };
  enum Step { kBegun, kRenewed, kEnded };
  Kind kind = kSilence;
  Step step = kBegun;
  float seconds = 0;  ///< how long it lasts from now on, for kBegun and kRenewed
};

/// The hit points of the main character's battle pet changed.
struct OwnPetHpShown {
  std::int64_t hp = 0;
  std::int64_t maxHp = 0;
};

/// The main character's run of hits: the count so far, or 0 when the run has ended.
struct HitRunCounted {
  int hits = 0;
};

/// The partner's bar, in the copies fought with a friend or a hired hero.
struct PartnerHpShown {
  std::int64_t hp = 0;
  std::int64_t maxHp = 0;
};

/// The target's bar: a monster, or another player fought as one. Unless `keep`, it shows only for a few seconds.
struct TargetHpShown {
  std::int64_t hp = 0;
  std::int64_t maxHp = 0;
  bool keep = false;
};

/// The target's portrait, level and name from a monster's row, in the modes that do not know their opponent.
struct TargetRowShown {
  int monsterId = 0;
  SceneType type = SceneType::Unknown;
};

/// The target's portrait, level and name from the creature itself.
struct TargetShown {
  const LivingObject* target = nullptr;
};

/// The bar of an opposing player or its pet in a duel: for a second after a player's, a pet's does not take its place.
struct OpponentHpShown {
  std::int64_t hp = 0;
  std::int64_t maxHp = 0;
  bool keep = false;
  bool pet = false;
};

/// The portrait, level and name of the opposing player or pet in a duel.
struct OpponentShown {
  const LivingObject* opponent = nullptr;
};

/// The time that the server takes to answer, shown as the synchronised fight starts and then kept up to date.
struct PingShown {
  float milliseconds = 0;
  bool refresh = false;  ///< an update of the shown figure
};

/// The hero has died and watches the partner fight on.
struct WatchingOthersFight {};

/// The copy was won: the box of the victory comes up after the hero's cheer.
struct VictoryBoxDue {};

/// The players of the daily duel came or went: the HUD sorts its list of them again.
struct DailyPvpPlayersChanged {};

/// The synchronised duel began: its timer starts.
struct SyncPvpStarted {};

/// The synchronised team copy's fight began: the HUD's count-down before it stops, and the zodiac copy's timer starts.
struct SyncTeamFightStarted {
  SceneType type = SceneType::Unknown;
};
