#pragma once

#include <ctime>

namespace practice {

class Session;

inline constexpr std::time_t kSecondsPerDay = std::time_t{24} * 60 * 60;

/// The number of the day of the server's clock, in UTC; the day's counts start again when it changes.
inline int today(std::time_t now) { return static_cast<int>(now / kSecondsPerDay); }
int today();

/// Brings back what time brings back since the character was last seen: energy by the period and at the fixed hours,
/// and at a new day the day's counts, which the client is then told of. Called at each entry and tick; it may also be
/// called before a request that reads the energy.
void catchUpWithTime(Session& session);

}  // namespace practice
