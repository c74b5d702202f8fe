#pragma once

#include <ctime>
#include <string>

namespace practice {

class Session;
struct Character;

inline constexpr std::time_t kSecondsPerDay = std::time_t{24} * 60 * 60;

/// The number of the day of the server's clock in the server's own time zone, whose midnight a real server's days
/// turn at, and by which the client reads the days and hours of the activities: the day's counts start again when it
/// changes. Days count from 1 January 1970.
int today(std::time_t now);
int today();

/// The moment at which that day begins, its midnight in the server's time zone.
std::time_t midnightOf(int day);

/// The seconds from now to the next midnight of the server's clock; a whole day at midnight itself.
int secondsToMidnight();

/// Moves the process's clock, and with it the server's days, hours and timers, to `timeOfDay` ("hh:mm" of the local
/// clock, or empty for the time it is now) of the day `days` days after today ("1", "+1", "-2", or empty for today).
/// The clock runs on from there. False, with the clock left alone, for a time or a count of days that is none.
bool moveClock(const std::string& timeOfDay, const std::string& days);

/// Brings back what time brings back since the character was last seen: energy by the period and at the fixed hours,
/// and at a new day the day's counts, which the client is then told of. Called at each entry and tick; it may also be
/// called before a request that reads the energy.
void catchUpWithTime(Session& session);

/// The top of the character's energy: its level's, and what its guild and title lend. Time brings it back this
/// far, and nothing that restores it is taken at it.
int maxEnergyOf(const Character& character);

}  // namespace practice
