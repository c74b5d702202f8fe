/*
 * Parses level ranges, checks a list of them for overlaps and picks the schedule entry for today.
 */
#include "config/event/LevelRanges.h"

#include "common/Clock.h"
#include "common/DateTime.h"
#include "config/Table.h"

IntRange readLevelRange(const std::string& text) {
  const FieldList ends = Field(text).split("-");
  return {ends[0].atoi(), ends[1].atoi()};
}

bool isLevelRangeOverlap(const std::vector<std::string>& ranges) {
  for (std::size_t i = 0; i < ranges.size(); ++i) {
    const IntRange earlier = readLevelRange(ranges[i]);
    // Each pair is tested once, in list order: for "1-30" before "20-40", the later range holds
    // 30, so they overlap.
    for (std::size_t j = i + 1; j < ranges.size(); ++j) {
      const IntRange later = readLevelRange(ranges[j]);
      if (later.contains(earlier.low) || later.contains(earlier.high)) return true;
    }
  }
  return false;
}

std::string readTodaySchedule(const Table& file) {
  const Section special = file["SpecialDate"];
  for (const std::string& date : special.keys()) {
    // A special date wins even when its text is empty; the weekday is not asked then.
    if (Utils::sameDate(date)) return special.text(date);
  }
  return file["Week"].text(std::to_string(Utils::getWeekDay(Clock::now())));
}
