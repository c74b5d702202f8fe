#pragma once

#include <vector>

#include "protocol/records/Shop.h"

struct DiceGrid;

/// Where the dice game's piece stands, the rolls used today and the prizes won on the board. Main
/// thread only.
///
/// The server names a position by its index into the board of the character's level (the start first); the client
/// names it by the cell's id, 0 for the start. The board has kBoardSize positions.
class DiceGameMgr {
 public:
  /// The dice game of the game under way; null while there is none.
  static inline DiceGameMgr* mCurrent = nullptr;

  static constexpr int kBoardSize = 18;

  /// Asks for the state, whose answer then opens the dice screen.
  void reqEnterDiceGame();
  void reqRollDice();

  void ackEnterDiceGame(int used, int gridIndex, const std::vector<obj_lotteryhistory>& history);
  /// Moves the piece to the position the server reached, and counts the steps that take it there.
  void ackRollDice(int gridIndex);

  /// The cells to walk from `from` to `to`, both cell ids; `toStart` when the roll ends on the start.
  static int stepsBetween(int from, int to, bool toStart);

  int getFreeTimes() const;
  void addDiceHistory(const obj_lotteryhistory& record) { mHistory.push_back(record); }
  /// The last given record first.
  void addDiceHistoryGroup(const std::vector<obj_lotteryhistory>& records);
  void getDiceHistory(std::vector<obj_lotteryhistory>& out) const;
  const std::vector<obj_lotteryhistory>& history() const { return mHistory; }

  int mLastCell = -1;
  int mCurCell = -1;
  int mUsedTimes = 0;
  int mMoveSteps = 0;

 private:
  std::vector<obj_lotteryhistory> mHistory;
};

namespace fun {

DiceGameMgr* dice();
/// The role's level, by which the board and the money tree are chosen.
int roleLevel();

}  // namespace fun
