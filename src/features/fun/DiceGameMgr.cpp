/*
 * Turns the server's answers into the piece's cell and the steps to walk, then tells the dice
 * screen by events. Requests only send; the state changes when an answer comes.
 */
#include "features/fun/DiceGameMgr.h"

#include <algorithm>

#include "config/event/LotteryCfg.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "features/fun/Fun.h"
#include "features/fun/FunEvents.h"
#include "features/fun/FunnyActStateMgr.h"
#include "hooks/Events.h"
#include "protocol/messages/Lottery.h"
#include "tcp/Tcp.h"

void DiceGameMgr::reqEnterDiceGame() {
  Tcp::send(req_dice_lottery_state());
  if (FunnyActStateMgr* marks = fun::states()) marks->mIsDiceReq = true;
}

void DiceGameMgr::reqRollDice() { Tcp::send(req_dice_lottery()); }

void DiceGameMgr::ackEnterDiceGame(int used, int gridIndex, const std::vector<obj_lotteryhistory>& history) {
  mUsedTimes = used;
  const DiceGrid* grid = DiceLotteryCfgMgr::getGrid(gridIndex, fun::roleLevel());
  if (!grid->isDump && grid->gridId != 0) {
    addDiceHistoryGroup(history);
    mCurCell = grid->gridId;
  } else {
    mCurCell = 0;
  }
  // The state is complete before the screen opens, because the screen reads it while entering.
  events::publish(DiceFreeRollsChanged{});
  showDiceGameUI();
}

// Past the end the board's size is added: from 16 to 3 gives 3 - 16 + 18 = 5.
int DiceGameMgr::stepsBetween(int from, int to, bool toStart) {
  if (toStart) return from > 0 ? kBoardSize + 1 - from : -from;
  return to >= from ? to - from : to - from + kBoardSize;
}

void DiceGameMgr::ackRollDice(int gridIndex) {
  if (!isDiceGameUIOpen()) return;
  const DiceGrid* grid = DiceLotteryCfgMgr::getGrid(gridIndex, fun::roleLevel());
  const int reached = grid->isDump ? 0 : grid->gridId;
  // Counted before mLastCell is overwritten with the new cell.
  mMoveSteps = stepsBetween(mLastCell, reached, grid->isDump);
  mCurCell = mLastCell = reached;
  events::publish(DiceRolled{});
}

// More rolls used than free ones gives 0; the 64-bit difference cannot overflow.
int DiceGameMgr::getFreeTimes() const {
  return static_cast<int>(
      std::max<std::int64_t>(static_cast<std::int64_t>(DiceLotteryCfgMgr::mFreeTime) - mUsedTimes, 0));
}

// Reversed, so the first given record ends up at the back.
void DiceGameMgr::addDiceHistoryGroup(const std::vector<obj_lotteryhistory>& records) {
  mHistory.insert(mHistory.end(), records.rbegin(), records.rend());
}

// Appends to `out` without clearing it.
void DiceGameMgr::getDiceHistory(std::vector<obj_lotteryhistory>& out) const {
  out.insert(out.end(), mHistory.begin(), mHistory.end());
}

namespace fun {

DiceGameMgr* dice() { return DiceGameMgr::mCurrent; }

int roleLevel() { return World::mMainRole ? World::mMainRole->getLvl() : 0; }

}  // namespace fun
