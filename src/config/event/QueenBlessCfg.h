#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "config/RowStore.h"

/// A time of day in which the queen gives energy, from the start of its first minute to the end of its last.
struct QueenBlessTimeItem {
  int id = 0;
  std::vector<int> award_fats;
  std::tm start_time{};  ///< only the hour and the minute, in local time
  std::tm end_time{};
  int state = 0;  ///< for the manager to set in its copies
};

class QueenBlessCfg {
 public:
  static void load(const std::string& path);

  /// The window that holds `time`, or null. Of two windows that share an hour, only the first is asked.
  static const QueenBlessTimeItem* isDuringTime(std::time_t time);
  static bool isActivityTime();
  static int getQueenBlessFat(std::time_t time, int position);

  /// Seconds until the next window opens, given that they are listed in order; 0 when there are none.
  static int getRemainTime();

  static const QueenBlessTimeItem* getTimeItemByIndex(int id) { return findRow(mTime, &QueenBlessTimeItem::id, id); }
  static std::vector<QueenBlessTimeItem> getQueenBlessTimes() { return mTime; }

 private:
  static inline std::vector<QueenBlessTimeItem> mTime;
};
