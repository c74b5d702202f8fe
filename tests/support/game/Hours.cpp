/*
 * Builds moments of the journeys' first week from local calendar fields, and switches the time
 * zone those fields are read in.
 */
#include "support/game/Hours.h"

#include <cstdlib>

#include "support/game/Journey.h"

namespace test {

std::time_t onTheFirstDayAt(int hour, int minute) { return inTheFirstWeekAt(Weekday::Monday, hour, minute); }

std::time_t inTheFirstWeekAt(Weekday day, int hour, int minute) {
  const std::time_t start = Journey::kStartTime;
  std::tm local{};
  localtime_r(&start, &local);
  // Sunday adds 6; mktime carries a day past the month's end over.
  local.tm_mday += static_cast<int>(day);
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = 0;
  local.tm_isdst = -1;
  return std::mktime(&local);
}

InTimeZone::InTimeZone(const char* zone) {
  // Copied before setenv, which may invalidate the pointer that getenv gave.
  if (const char* before = std::getenv("TZ")) mBefore = before;
  setenv("TZ", zone, 1);
  tzset();  // localtime_r reads the variable once unless told
}

InTimeZone::~InTimeZone() {
  if (mBefore) {
    setenv("TZ", mBefore->c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

}  // namespace test
