#pragma once

#include <optional>
#include <string>
#include <vector>

struct ack_lottery_lucky_player;
struct obj_lotteryhistory;

/// One prize of the character's lottery history.
struct LotteryItemData {
  int itemId = 0;
  int count = 0;
};

/// A prize that another player won: the row of the lottery table that names it.
struct LotteryLuckyItemData {
  std::string name;
  int lotteryId = 0;
};

/// The lottery wheel's history, its lucky players and the countdown to asking for them again, which outlive the
/// screen. Main thread only.
class LotteryMgr {
 public:
  /// The lottery wheel of the game under way; null while there is none.
  static inline LotteryMgr* mCurrent = nullptr;

  /// Asks for the state; its answer then drives the open screen.
  void reqLotteryData();
  void clearData();
  void ackLotteryData(const std::vector<obj_lotteryhistory>& history);
  void ackLotteryLuckyItemData(const ack_lottery_lucky_player& answer);

  int getLotteryItemSize() const { return static_cast<int>(mItems.size()); }
  std::optional<LotteryItemData> getLotteryItemDataByIndex(int index) const;
  const std::vector<LotteryLuckyItemData>& luckyList() const { return mLucky; }

  int mFreshCountDown = 0;

 private:
  std::vector<LotteryItemData> mItems;
  std::vector<LotteryLuckyItemData> mLucky;
};
