#include "common/DateTime.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "common/Clock.h"

namespace {

constexpr const char* kDateFormat = "%Y-%m-%d";
constexpr const char* kDateTimeFormat = "%Y-%m-%d %H:%M:%S";
constexpr int kFirstYear = 1900;

std::time_t sameDayAt(std::time_t time, int hour, int minute, int second) {
  std::tm fields = Utils::localTime(time);
  fields.tm_hour = hour;
  fields.tm_min = minute;
  fields.tm_sec = second;
  fields.tm_isdst = -1;
  return std::mktime(&fields);
}

}  // namespace

namespace Utils {

std::tm localTime(std::time_t time) {
  std::tm fields{};
  localtime_r(&time, &fields);
  return fields;
}

std::string formatTime(std::time_t time, const char* format) {
  const std::tm fields = localTime(time);
  char text[128];
  return {text, std::strftime(text, sizeof text, format, &fields)};
}

std::time_t parseDate(std::string_view text) {
  std::tm fields{};
  strptime(std::string(text).c_str(), kDateTimeFormat, &fields);  // keeps the fields that it read before a mismatch
  if (fields.tm_mday == 0) return -1;
  fields.tm_isdst = 0;
  return std::mktime(&fields);
}

std::time_t parseDate(const char* text) { return text ? parseDate(std::string_view(text)) : -1; }

bool sameDate(std::string_view text) {
  int year = 0;
  int month = 0;
  int day = 0;
  if (std::sscanf(std::string(text).c_str(), "%9d-%9d-%9d", &year, &month, &day) != 3) return false;
  const std::tm today = localTime(Clock::now());
  return year == today.tm_year + kFirstYear && month == today.tm_mon + 1 && day == today.tm_mday;
}

bool sameDate(const char* text) { return text && sameDate(std::string_view(text)); }

std::string time2String(std::time_t time) { return formatTime(time, kDateTimeFormat); }

std::string currentDate() { return formatTime(Clock::now(), kDateFormat); }

std::string currentTime() { return formatTime(Clock::now(), "%X"); }

int getWeekDay(std::time_t time) { return localTime(time).tm_wday; }

std::time_t mktimeFromToday(int hour, int minute, int second) { return sameDayAt(Clock::now(), hour, minute, second); }

std::time_t mktimeFromDate(int year, int month, int day, int hour, int minute) {
  if (year < kFirstYear || month <= 0 || day <= 0 || hour < 0 || minute < 0) return 0;
  std::tm fields = localTime(Clock::now());
  fields.tm_year = year - kFirstYear;
  fields.tm_mon = month - 1;
  fields.tm_mday = day;
  fields.tm_hour = hour;
  fields.tm_min = minute;
  fields.tm_sec = 0;
  return std::mktime(&fields);
}

std::time_t mktimeFromWday(int weekday, int hour, int minute, int second) {
  const std::time_t now = Clock::now();
  const std::time_t midnight = sameDayAt(now, 0, 0, 0) + std::time_t{weekday - getWeekDay(now)} * kSecondsPerDay;
  return midnight + std::time_t{hour} * kSecondsPerHour + std::time_t{minute} * kSecondsPerMinute + second;
}

std::time_t mktimeTheNextOnhour() {
  const std::time_t now = Clock::now();
  const std::tm fields = localTime(now);
  const std::time_t next = now - std::time_t{fields.tm_min} * kSecondsPerMinute - fields.tm_sec + kSecondsPerHour;
  printTime(next);
  return next;
}

}  // namespace Utils

int qzDiffday(std::time_t first, std::time_t second) {
  // Rounded, because the day on which daylight saving begins has only 23 hours.
  const std::time_t seconds = std::abs(sameDayAt(first, 0, 0, 0) - sameDayAt(second, 0, 0, 0));
  return static_cast<int>((seconds + kSecondsPerDay / 2) / kSecondsPerDay);
}

std::string Utils::twoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

std::string Utils::remainingTimes(int seconds) {
  const int left = std::max(seconds, 0);
  return twoDigits(left / kSecondsPerHour) + ":" + twoDigits(left % kSecondsPerHour / kSecondsPerMinute) + ":" +
         twoDigits(left % kSecondsPerMinute);
}

bool isSameDay(std::time_t first, std::time_t second) { return qzDiffday(first, second) == 0; }

void printTime(std::time_t time) {
  std::fputs(Utils::formatTime(time, "Data:\n%Y-%m-%d \nTime:\n%H:%M:%S\n").c_str(), stdout);
}
