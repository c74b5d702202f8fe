#pragma once

// What the rest of the game may name of the pastimes (the hub, the lottery wheel, the dice game, the twist eggs and
// the wishing well); the other headers of this folder are their own. Their managers (LotteryMgr::mCurrent,
// TreviMgr::mCurrent and the others) answer the server and tell their screens themselves.

#include "features/fun/LotteryMgr.h"
#include "features/fun/TreviMgr.h"

/// The money tree's panel with the uses left today, unless it is shown already.
void showAdventureAwardUI(int count);

/// Opens the dice game, unless it is open already.
void showDiceGameUI();

/// Opens the pastimes' hub.
void showFunnyActUI();

/// Opens the lottery wheel, unless it is open already.
void showLotteryUI();

/// Opens the wishing well, unless it is open already.
void showTreviUI();

/// Opens the twist-egg machines, unless they are open already.
void showTwistEggUI();
