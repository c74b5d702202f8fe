#pragma once

// Small awards: for sharing, for reaching a level, and for having friends.

#include <string>
#include <vector>

#include "config/RowStore.h"

/// The awards are reward commands.
class ShareAwardCfg {
 public:
  static void load(const std::string& path);

  static inline std::string sfirstAward;
  static inline bool sIsWeekly = false;
  static inline std::string sWeeklyAward;
  static inline int sCycleTime = 0;
  static inline std::string sDailyAward;
};

class KoreaLevelAwardCfg {
 public:
  static constexpr int kDefaultLevel = 10;

  static void load(const std::string& path);

  static inline std::string mAward;  ///< an item id
  static inline int mLevel = kDefaultLevel;
  static inline std::string mMsgUrl;
};

/// The rewards of one range of ranks.
struct FriendRewardDef {
  float reward = 0;
  float reward_gold = 0;
  float reward_exp = 0;
  float reward_battlepoint = 0;
  float reward_petexp = 0;
  int xiaxian = 0;    ///< lower bound
  int shangxian = 0;  ///< upper bound
};

class FriendRewardCfg {
 public:
  static void load(const std::string& path);

  /// A rank past the last boundary gets the first range's rewards.
  static const FriendRewardDef* getRankAward(int rank);

 private:
  static inline std::vector<int> mRanges;  ///< range n ends at boundary n; boundary 0 is only a lower bound
  static inline std::vector<FriendRewardDef> mRankAward;
};

/// The coefficients of the counts from `xiaxian` to `shangxian`: one for each if `is_shuzu`, else one for all.
struct FriendAdditAward {
  int xiaxian = 0;
  int shangxian = 0;
  bool is_shuzu = false;
  std::vector<float> coef;
};

/// Not loaded at start-up.
class FriendAwardCoefCfg {
 public:
  static void load(const std::string& path);

  /// 0 where the table has no coefficient.
  static float getFriendsCountCoef(int friends);
  static float getFriendsIntimacyCoef(int intimacy);

 private:
  static inline std::vector<FriendAdditAward> friend_coef;
  static inline std::vector<FriendAdditAward> intimacy_coef;
};
