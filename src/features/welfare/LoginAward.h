#pragma once

#include <vector>

/// The seven days of login awards and the VIP's daily award, as the server last told them. Main thread only.
class LoginAward {
 public:
  /// The login awards of the game under way; null while there is none.
  static inline LoginAward* mCurrent = nullptr;

  virtual ~LoginAward() = default;

  /// The award of a login day, from 1; 0 outside the list.
  int getAwardId(int day) const;
  void ackLoginAwardState(int loginDays, int loginFlag, int vipFlag, const std::vector<int>& ids);

  int mLoginDays = 0;
  bool mLoginAwardTaken = true;  ///< false while today's award waits
  bool mVipAwardFlag = false;    ///< the VIP's daily award waits
  std::vector<int> mAwardIds;    ///< day 1 first
};
