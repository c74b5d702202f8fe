#pragma once

#include <ctime>
#include <optional>
#include <string>

namespace test {

enum class Weekday { Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday };

/// The moment of the journeys' first day (Journey::kStartTime's, a Monday) at that hour and minute of the local clock,
/// by which the practice server opens the activities that have hours.
std::time_t onTheFirstDayAt(int hour, int minute);

/// The same on another day of that week, for the activities that open on some days only.
std::time_t inTheFirstWeekAt(Weekday day, int hour, int minute);

/// While it lives, the process's local clock, the client's and the practice server's, is in that time zone (a TZ
/// value such as "JST-9"); the zone before comes back as it ends.
class InTimeZone {
 public:
  explicit InTimeZone(const char* zone);
  ~InTimeZone();
  InTimeZone(const InTimeZone&) = delete;
  InTimeZone& operator=(const InTimeZone&) = delete;

 private:
  std::optional<std::string> mBefore;
};

}  // namespace test
