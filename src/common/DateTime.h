#pragma once

// Calendar arithmetic in the device's time zone. "Today" is the Clock's. Any thread.

#include <ctime>
#include <string>
#include <string_view>

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

namespace Utils {

std::tm localTime(std::time_t time);

/// `time` through a strftime format of the caller's own.
std::string formatTime(std::time_t time, const char* format);

/// Reads "2014-03-07 12:00:00" as local standard time; missing time fields are zero. -1 when there is no date.
std::time_t parseDate(std::string_view text);
std::time_t parseDate(const char* text);

/// Whether "2014-3-7" is today.
bool sameDate(std::string_view text);
bool sameDate(const char* text);

/// As "2014-03-07 12:00:00".
std::string time2String(std::time_t time);
std::string currentDate();
std::string currentTime();

/// 0 is Sunday.
int getWeekDay(std::time_t time);

std::time_t mktimeFromToday(int hour, int minute, int second);

/// 0 when a field is too small to be one. Daylight saving is taken to be as it is now.
std::time_t mktimeFromDate(int year, int month, int day, int hour, int minute);

/// That time on a day of this week, which began on Sunday.
std::time_t mktimeFromWday(int weekday, int hour, int minute, int second);

/// The next full hour, which is also printed.
std::time_t mktimeTheNextOnhour();

/// "05" below 10, else "12": the fields of the game's clocks.
std::string twoDigits(int value);
/// "hh:mm:ss" of a count of seconds, each field by twoDigits; a negative count gives "00:00:00".
std::string remainingTimes(int seconds);

}  // namespace Utils

/// The number of calendar days between two moments, in either order.
int qzDiffday(std::time_t first, std::time_t second);
bool isSameDay(std::time_t first, std::time_t second);

/// Writes the date and the time to the standard output.
void printTime(std::time_t time);
