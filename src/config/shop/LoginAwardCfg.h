#pragma once

#include <string>
#include <vector>

#include "config/RowStore.h"

/// The awards for logging in day after day: during the activity, and otherwise.
class LoginAwardCfg {
 public:
  static void load(const std::string& path);

  static int getAfterOpenServerDays() { return after_openserver_days; }
  static const std::vector<int>& getActivityAwards() { return activity_awards; }
  static const std::vector<int>& getNormalAwards() { return normal_awards; }

  /// `day` counts from 1; 0 outside the list.
  static int getAwardId(int day) { return itemAt(activity_awards, day - 1LL); }
  static int getNormalAwardId(int day) { return itemAt(normal_awards, day - 1LL); }

 private:
  static inline std::vector<int> activity_awards;
  static inline std::vector<int> normal_awards;
  static inline int after_openserver_days = 0;
};
