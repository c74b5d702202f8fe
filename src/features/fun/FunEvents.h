#pragma once

#include <string>
#include <vector>

#include "protocol/records/Shop.h"

// What the pastimes' managers tell their own screens while they are on the stage, and what they ask of them.

// The wishing well (TreviUI); TreviMgr holds what each tells of.

/// The pool, its big prizes and the activity's times came.
struct TreviPoolArrived {};

/// The wishes left, free or paid, changed.
struct TreviWishesLeftChanged {};

/// The player's own prizes came anew.
struct TreviOwnPrizesChanged {};

/// One wish was granted: the player's prizes and the pool grew.
struct TreviWishGranted {};

/// The prize of one wish, drawn as it flies out of the well.
struct TreviPrizeShown {
  std::string iconFile;
};

/// One wish was answered, granted or refused; the buttons come back, the ten wishes' with `noneFree`.
struct TreviWishAnswered {
  bool noneFree = false;
};

/// Ten wishes were refused.
struct TreviTenWishesRefused {};

/// Ten wishes were granted.
struct TreviTenWishesGranted {};

// The twist eggs (TwistEggUI) and the pastimes' hub (FunnyActUI)

/// The machines' state came (TwistEggMgr holds it).
struct TwistEggMachinesChanged {};

/// A draw was refused: the machine's buttons come back.
struct TwistEggDrawRefused {};

/// One draw gave `result`.
struct TwistEggDrawnOnce {
  const obj_twistegg_result& result;
};

/// Ten draws gave `results`.
struct TwistEggDrawnTen {
  const std::vector<obj_twistegg_result>& results;
};

// The dice (DiceGameUI)

/// The free rolls changed (DiceGameMgr holds them).
struct DiceFreeRollsChanged {};

/// The dice were rolled; DiceGameMgr holds the steps.
struct DiceRolled {};

/// Whether the dice's screen is open, which alone moves the piece.
bool isDiceGameUIOpen();

// The lottery (LotteryUI)

/// The lottery's history was let go.
struct LotteryHistoryCleared {};

/// The lottery's history came (LotteryMgr holds it).
struct LotteryHistoryArrived {};

/// The lucky players came (LotteryMgr holds them).
struct LotteryLuckyPlayersArrived {};

/// Whether the lottery's screen is open, which alone keeps the history.
bool isLotteryUIOpen();
