#pragma once

#include <string>
#include <vector>

struct ack_wishing_well_get_data;
struct ack_wishing_well_get_role_data;
struct ack_wishing_well_wish_n;
struct ack_wishing_well_wish_once;
struct notify_wishing_act_times;

struct TreviAwardDatas {
  int itemId = 0;
  int count = 0;
};

/// A big win of any player.
struct CSTreviAwardDatas {
  std::string firstText;
  std::string secondText;
  int itemId = 0;
  int count = 0;
};

/// The wishing well: the character's free wishes and wins, the pool, the activity's span and the big wins of all.
/// Main thread only.
///
/// The server names a prize by a row of the well's table; its count is the server's when the row's type is 1, else
/// the row's. A prize without a row is left out.
class TreviMgr {
 public:
  /// The wishing well of the game under way; null while there is none.
  static inline TreviMgr* mCurrent = nullptr;

  void reqTreviFreeTimes();
  void reqMyLotteryAwardDatas();
  void reqCSLotteryAwardDatas();
  void reqLotteryOnceAwardDatas();
  void reqLotteryTenAwardDatas();

  void ackCSLotteryAwardDatas(const ack_wishing_well_get_data& answer);
  void ackMyLotteryAwardDatas(const ack_wishing_well_get_role_data& answer);
  void ackLotteryOnceAwardDatas(const ack_wishing_well_wish_once& answer);
  void ackLotteryTenAwardDatas(const ack_wishing_well_wish_n& answer);
  void ntyActTimes(const notify_wishing_act_times& notice);

  /// The prizes of the character's level, in the table's order.
  void getLotteryAwardDatas();

  /// False, with `out` unchanged, for a prize that the table lacks.
  static bool resolve(int awardId, int count, TreviAwardDatas& out);

  std::vector<TreviAwardDatas> mMyAwards;
  std::vector<CSTreviAwardDatas> mCSAwards;
  std::vector<TreviAwardDatas> mOnceAward;
  std::vector<TreviAwardDatas> mTenAwards;
  std::vector<TreviAwardDatas> mPoolItems;
  int mFreeTimes = 0;
  int mPoolDiamonds = 0;
  int mBeginTime = 0;
  int mEndTime = 0;
  int mRefreshCountdown = 0;
};
