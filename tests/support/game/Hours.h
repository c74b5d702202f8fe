#pragma once

#include <ctime>

namespace test {

enum class Weekday { Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday };

/// The moment of the journeys' first day (Journey::kStartTime's, a Monday) at that hour and minute of the local clock,
/// by which the practice server opens the activities that have hours.
std::time_t onTheFirstDayAt(int hour, int minute);

/// The same on another day of that week, for the activities that open on some days only.
std::time_t inTheFirstWeekAt(Weekday day, int hour, int minute);

}  // namespace test
