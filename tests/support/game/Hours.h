#pragma once

#include <ctime>

namespace test {

/// The moment of the journeys' first day (Journey::kStartTime's) at that hour and minute of the local clock, by which
/// the practice server opens the activities that have hours.
std::time_t onTheFirstDayAt(int hour, int minute);

}  // namespace test
