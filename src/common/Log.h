#pragma once

// The leveled log. A line goes to the console, to a file, to both or nowhere, by two thresholds. Any thread.
//
//     Log::error("no scene {} in {}", id, fileName);

#include <iosfwd>
#include <string>
#include <string_view>

#include <fmt/core.h>

/// A line passes a threshold when its level is not above it.
enum class log_level_type { Off, Fatal, Error, Warn, Info, Debug, Trace };

/// The calling thread's line buffer; null when neither output wants `level`.
std::ostream* getlevellog(log_level_type level);

/// One line under construction, in the buffer that getlevellog gave.
class LogMessage {
 public:
  LogMessage(std::ostream& stream, const char* levelName);
  /// Shows the level as its number.
  LogMessage(std::ostream& stream, log_level_type level);

  std::ostream& out() { return mStream; }

  /// Ends the line and writes it.
  void flush();

 private:
  std::ostream& mStream;
  const char* mLevelName;
};

namespace Log {

/// Formats and writes one line, if its level is wanted.
void write(log_level_type level, fmt::string_view format, fmt::format_args args);

template <typename... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
  write(log_level_type::Error, format, fmt::make_format_args(args...));
}

template <typename... Args>
void warn(fmt::format_string<Args...> format, Args&&... args) {
  write(log_level_type::Warn, format, fmt::make_format_args(args...));
}

template <typename... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
  write(log_level_type::Info, format, fmt::make_format_args(args...));
}

template <typename... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
  write(log_level_type::Debug, format, fmt::make_format_args(args...));
}

}  // namespace Log

/// What log.ini can set, with the values that hold without it.
struct LogOptions {
  log_level_type consoleLevel = log_level_type::Info;
  log_level_type fileLevel = log_level_type::Off;
  std::string fileName = "log.log";
};

/// Sets both thresholds and, if it is wanted, opens the file in `dir` for appending. Lines for a file that does not
/// open are dropped.
void log_init(const LogOptions& options, const std::string& dir);

/// Sets the file threshold and opens the file at `path`, or the one last named when `path` is null.
void log_init(int fileLevel, const char* path);

/// Sets the console threshold.
void log_init(log_level_type consoleLevel);

/// `hook` receives every finished line; null removes it.
void log_setotherfun(void (*hook)(const char* line));

/// Writes `text` to the file as it is.
void log_flushToFile(const char* text);

/// Move the file threshold by one level.
void log_level_up();
void log_level_down();

/// The level of a name such as "WARN"; Fatal for an unknown one.
log_level_type str2loglevel(const char* name);

/// The threshold that a setting such as "debug" names by its first letter; Off for an unknown one.
log_level_type conver(std::string_view setting);

/// Writes the time stamp with which a line begins.
void strtime(std::ostream& stream);
