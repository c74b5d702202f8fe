#pragma once

// What the rest of the game may name of the pastimes (the hub, the lottery wheel, the dice game, the twist eggs and
// the wishing well); the other headers of this folder are their own. Their managers (LotteryMgr::mCurrent,
// TreviMgr::mCurrent and the others) answer the server and tell their screens themselves; the states say which
// pastime is free, for the capsule toy too.

#include "features/fun/FunnyActStateMgr.h"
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

/// The ways into the pastimes, as the hub's cards and the helper take them: the money tree asks for its state (and
/// shows its panel on the answer), the dice game asks to enter when it has no history yet, and the wishing well asks
/// for the character's wins.
void goFunny_BoxAward();
void goFunny_Lottery();
void goFunny_Dice();
void goFunny_CapsuleEgg();
void goTrevi();
