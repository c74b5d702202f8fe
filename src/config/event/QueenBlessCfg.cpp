/*
 * Keeps the daily windows in file order and tells which one holds a given moment, what it awards
 * and how long until the next opens. Times are compared as pairs of hour and minute in local time.
 * Pointers to windows last until the next load.
 */
#include "config/event/QueenBlessCfg.h"

#include "common/Clock.h"
#include "common/DateTime.h"
#include "common/Saturating.h"
#include "config/Table.h"

namespace {

std::tm readTimeOfDay(Field text) {
  const FieldList parts = text.split(":");
  std::tm time{};
  time.tm_hour = parts[0].atoi();
  time.tm_min = parts[1].atoi();
  return time;
}

std::pair<int, int> hourAndMinute(const std::tm& time) { return {time.tm_hour, time.tm_min}; }

double secondOfDay(const std::tm& time) {
  return static_cast<double>(time.tm_hour) * kSecondsPerHour + static_cast<double>(time.tm_min) * kSecondsPerMinute +
         time.tm_sec;
}

}  // namespace

void QueenBlessCfg::load(const std::string& path) {
  mTime.clear();
  for (const Section& row : Table(path)) {
    mTime.push_back({
        .id = row.integer("id"),
        .award_fats = row.list("award_fats").stricts(),
        .start_time = readTimeOfDay(row["start_time"]),
        .end_time = readTimeOfDay(row["end_time"]),
    });
  }
}

// At 12:10 a window from 12:30 to 14:00 passes the hour test, fails the minute test and ends the
// search with null. A window must start and end on the same day: one from 23:00 to 01:00 fits no
// hour.
const QueenBlessTimeItem* QueenBlessCfg::isDuringTime(std::time_t time) {
  const std::pair<int, int> now = hourAndMinute(Utils::localTime(time));
  for (const QueenBlessTimeItem& window : mTime) {
    if (now.first < window.start_time.tm_hour || now.first > window.end_time.tm_hour) continue;
    return hourAndMinute(window.start_time) <= now && now <= hourAndMinute(window.end_time) ? &window : nullptr;
  }
  return nullptr;
}

bool QueenBlessCfg::isActivityTime() { return isDuringTime(Clock::now()) != nullptr; }

int QueenBlessCfg::getQueenBlessFat(std::time_t time, int position) {
  const QueenBlessTimeItem* window = isDuringTime(time);
  return window ? itemAt(window->award_fats, position) : 0;
}

int QueenBlessCfg::getRemainTime() {
  if (mTime.empty()) return 0;
  const std::tm now = Utils::localTime(Clock::now());
  for (const QueenBlessTimeItem& window : mTime) {
    // A window that opened within the current minute no longer counts as coming.
    if (hourAndMinute(window.start_time) > hourAndMinute(now))
      return saturatedInt(secondOfDay(window.start_time) - secondOfDay(now));
  }
  // All of today's windows have begun, so the first one of tomorrow counts: at 20:00 a first
  // window at 12:00 is 16 hours away.
  return saturatedInt(secondOfDay(mTime.front().start_time) - secondOfDay(now) + kSecondsPerDay);
}
