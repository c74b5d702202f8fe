#pragma once

#include "config/world/SceneType.h"
#include "hooks/Events.h"

// What the battle HUD tells the modes' managers, which live above it.

class FightingUI;

/// The battle HUD of a scene has been set up for the scene's type: a mode fills in what its manager holds (its
/// opponent, its time, its boss). The HUD is not yet FightingUI::current().
/// - PvPMgr, CrossServiceWarMgr: Arena, CrossServerWar, setBlameFixedAttribute(stored opponent, type) with a full
///   kept HP bar; the HUD opens the target and starts the timer.
/// - TortureCopyMgr: TortureCopy, the row's player opponent, or else the area's first monster, on a full kept bar.
/// - KingsWarsMgr: KingsWarThird, showRemainingMonster with the manager's count.
/// - PetArenaMgr: PetArena, setAllMyPetsHP, setBlameFixedAttribute(0, PetArena) and setEnemyPetsHP of its totals.
/// - DragonTrialMgr::getCopyLimtTime: DragonTrial, startModeTimer with it, 3 s after entry.
/// - WakeBossMgr: WakeBoss, its boss on the target with a kept bar, and startModeTimer(its time - 3, 3 s).
/// - LimitTimerMgr::getGameTimer: TimeLimitCopy, startModeTimer(getGameTimer(), 3 s).
/// - TreasureFightMgr: GuildTreasureFight, showTreasureFightTimer with its activity seconds.
/// - DailyPvpMgr::getDailyPvpBattleTime: DailyPvp, showDailyPvpTimer with it, setDailyPvpFigures with the day's, and
///   showDailyPvpSort with them.
/// - SynArenaMgr: SyncArena fought with a lent role, the level from SyncPVPMatchingModelCfg::getCfgDef.
/// - PetAdventureMgr, SynArenaMgr, TortureCopyMgr: their own pet on the pet's bar, or none with a lent role or a
///   petless row.
/// - TeamCopyMgr, TeamDungeonMgr, PetDungeonMgr: HireCopy, FriendDungeon, PetDungeon, the chosen partner's portrait,
///   level and name on the partner's panel, which keeps its bar alone without one.
/// - AutoTestUI::getIsOpenAutoTestTool: the one-key pass button (1130/1132), with onMenuItemOneKeyPassClicked.
struct BattleHudBuilt {
  FightingUI* hud = nullptr;
  SceneType type = SceneType::Unknown;
};

/// The mode timer of the battle HUD ran out. The timer has been closed when the type's own steps ask so; a mode whose
/// ending its manager settles answers:
/// - TortureCopyMgr, SyncTeamCopyMgr, DragonTrialMgr, KingsWarsMgr: TortureCopy, ZodiacCopy, DragonTrial and the
///   kings-war types settle their fights.
/// - LimitTimerMgr, with showTicketsAcounts: TimeLimitCopy, the settlement again, with its go-to-town cancel
///   disabled.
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

/// The treasure fight's panel on the battle HUD turned to a ranking or to the player's own points, which are asked
/// for now and, for a ranking, every few seconds while it shows.
/// - TreasureFightMgr::reqTreasurecopyGetPalyerKillerRank: kKillers.
/// - TreasureFightMgr::reqTreasurecopyGetGuildRank: kGuilds.
/// - TreasureFightMgr: kOwnPoints, showTreasureFightPoint with its points, guild points, rank and kill streak.
struct TreasureRankWanted {
  enum Kind { kKillers, kGuilds, kOwnPoints };
  Kind kind = kKillers;
};

/// The boss's centre server went away during the fight.
/// - WakeBossMgr::reqWakeBossLeaveCopy: WakeBoss, asks to leave the copy.
struct BossServerLost {
  SceneType type = SceneType::Unknown;
};

/// The player asked the daily duel to summon its monster, at once or in its dialog.
/// - DailyPvpMgr::reqSummonDailyPvpMonster: asks for the summon; once confirmed, the manager holds the asking for the
///   game.
struct DailyPvpSummonAsked {
  bool confirmed = false;  ///< in the dialog
};

/// The dialog before the mystical copy's boss ended.
/// - MysticalCopyMgr::dialogEnd: calls it.
struct MysticalBossDialogEnded {};
