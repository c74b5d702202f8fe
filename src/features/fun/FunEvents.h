#pragma once

#include <optional>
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

// The money tree (AdventureAwardUI)

/// The tree was shaken; `usesToday` shakes are used.
struct MoneyTreeShaken {
  int usesToday = 0;
};

/// Whether the money tree's screen is open: the fun hub's tree then asks the server for nothing.
bool isAdventureAwardUIOpen();

// The dice (DiceGameUI)

/// The free rolls changed (DiceGameMgr holds them).
struct DiceFreeRollsChanged {};

/// The dice were rolled; DiceGameMgr holds the steps.
struct DiceRolled {};

/// A roll was refused: the die stops and another roll may be tried.
struct DiceRollRefused {};

/// Whether the dice's screen is open, which alone moves the piece.
bool isDiceGameUIOpen();

// The lottery (LotteryUI)

/// The lottery's history was let go.
struct LotteryHistoryCleared {};

/// The lottery's history came (LotteryMgr holds it).
struct LotteryHistoryArrived {};

/// The lucky players came (LotteryMgr holds them).
struct LotteryLuckyPlayersArrived {};

/// The lottery's state came: the draws used, free, paid and extra, the history, the group of the next prizes and the
/// draws of the cycle so far.
struct LotteryStateArrived {
  int freeDrawsUsed = 0;
  int paidDraws = 0;
  int extraDraws = 0;
  const std::vector<obj_lotteryhistory>& history;
  int nextPrize = 0;
  int cycleDraws = 0;
};

/// A draw, or `draws` of them at once, gave `prizes`; the wheel stops at `prizePosition`, from 1.
struct LotteryDrawn {
  int draws = 0;
  int prizePosition = 0;
  const std::vector<int>& prizes;
  int nextPrize = 0;
};

/// A draw was refused: the wheel's buttons come back.
struct LotteryDrawRefused {};

/// What the open lottery's draw costs (kCostGold or kCostRmb); none while it is closed.
std::optional<int> shownLotteryCost();

/// Whether the lottery's screen is open, which alone keeps the history.
bool isLotteryUIOpen();
