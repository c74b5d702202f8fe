#pragma once

// What the rest of the game may name of the boss fights; the other headers of this folder are their own. The result
// panel shows the end of the world boss, the guild boss, the famous hall, the guild's challenge and the statue's
// defence alike, so those features open it through the functions below. The manager (WorldBossMgr::mCurrent) holds
// the boss of the scene.

#include <string>

#include "features/worldboss/WorldBossMgr.h"

/// The end of a challenge: its wave and the two figures after it, with the extra line when `flag` is set.
void showChallenge(bool won, int first, int second, int third, bool flag);

/// The end of the statue's defence: the wave reached and the seconds it took.
void showDefendStatue(bool won, int first, int second);

/// The end of a famous-hall fight, with its two figures.
void showFamousTips(bool won, int first, int second);

/// The end of a famous-hall fight, with its awards as a text.
void showFamousTips(bool won, const std::string& text);

/// The end of the guild boss, with its two figures.
void showGuildBossTips(bool won, int first, int second);

/// The revival panel of a boss scene: the countdown, and the extra wait beside it.
void showWorldBossRestore(int first, int second);

/// Closes the revival panel, if it is open.
void closeWorldBossRestore();

/// The end of the world boss, with its text.
void showWorldBossTips(bool won, const std::string& text);

// What the boss fights tell the folders above them.

/// The server let the character into the scene of the world boss or the guild boss: the screens that led there close.
/// - Merchant: HelperUI.
/// - GuildActivity: GuildBossUI.
struct BossSceneEntering {};

/// The character is back in town from the guild boss's scene, and still in its guild: the boss's hall opens again.
struct GuildBossSceneLeft {};

/// The player took the way to town from the result of the guild's challenge: the challenge takes down its label and
/// the monsters that it loaded.
struct ChallengeResultLeft {};
