#include "common/Log.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <fstream>
#include <iostream>
#include <mutex>
#include <sstream>

#include "common/Clock.h"
#include "common/DateTime.h"
#include "engine/files/FileUtils.h"

namespace {

using Level = log_level_type;

constexpr std::array kLevels = {Level::Fatal, Level::Error, Level::Warn, Level::Info, Level::Debug, Level::Trace};
constexpr std::array kLevelNames = {"FATAL", "ERROR", "WARN", "INFO", "DEBUG", "TRACE"};

struct Outputs {
  std::atomic<Level> log_level_file = Level::Off;
  std::atomic<Level> console_level_file = Level::Info;
  std::recursive_mutex mutex;  // guards the rest; recursive because the hook may log
  std::ofstream file_log;
  std::string fname;
  void (*plogfun)(const char*) = nullptr;
};

// Never destroyed: a worker thread may still log while the program exits. Every line is flushed, so none is lost.
Outputs& outputs() {
  static auto& instance = *new Outputs;
  return instance;
}

thread_local std::ostringstream strStream;

const char* nameOf(Level level) {
  return kLevelNames[static_cast<std::size_t>(std::clamp(level, Level::Fatal, Level::Trace)) - 1];
}

Level clampedLevel(int level) { return std::clamp(static_cast<Level>(level), Level::Off, Level::Trace); }

void openFile(const std::string& path) {
  engine::FileUtils::makeOwnerOnly(path);  // it may hold what servers sent
  outputs().file_log = std::ofstream(path, std::ios::app | std::ios::binary);
}

void moveFileLevel(int step) {
  outputs().log_level_file = clampedLevel(static_cast<int>(outputs().log_level_file.load()) + step);
}

}  // namespace

std::ostream* getlevellog(log_level_type level) {
  return level <= outputs().log_level_file || level <= outputs().console_level_file ? &strStream : nullptr;
}

LogMessage::LogMessage(std::ostream& stream, const char* levelName) : mStream(stream), mLevelName(levelName) {
  strtime(stream);
  stream << '[' << (levelName ? levelName : "") << "] ";
}

LogMessage::LogMessage(std::ostream& stream, log_level_type level) : mStream(stream), mLevelName(nameOf(level)) {
  strtime(stream);
  stream << '[' << static_cast<int>(level) << "] ";
}

void LogMessage::flush() {
  const std::string line = strStream.str() + "\r\n";
  strStream.str({});
  strStream.clear();

  const Level level = str2loglevel(mLevelName);
  Outputs& to = outputs();
  const std::lock_guard lock(to.mutex);
  if (level <= to.log_level_file) to.file_log << line << std::flush;
  if (level <= to.console_level_file) std::cout << line << std::flush;
  if (to.plogfun) to.plogfun(line.c_str());
}

void Log::write(log_level_type level, fmt::string_view format, fmt::format_args args) {
  std::ostream* stream = getlevellog(level);
  if (!stream) return;
  const std::string text = fmt::vformat(format, args);
  LogMessage line(*stream, nameOf(level));
  line.out() << text;
  line.flush();
}

void log_init(const LogOptions& options, const std::string& dir) {
  const std::lock_guard lock(outputs().mutex);
  outputs().console_level_file = options.consoleLevel;
  outputs().log_level_file = options.fileLevel;
  outputs().fname = options.fileName;
  if (options.fileLevel != Level::Off) openFile(dir + "/" + options.fileName);
}

void log_init(int fileLevel, const char* path) {
  const std::lock_guard lock(outputs().mutex);
  outputs().log_level_file = clampedLevel(fileLevel);
  if (path) outputs().fname = path;
  if (!outputs().fname.empty()) openFile(outputs().fname);
}

void log_init(log_level_type consoleLevel) { outputs().console_level_file = consoleLevel; }

void log_setotherfun(void (*hook)(const char*)) {
  const std::lock_guard lock(outputs().mutex);
  outputs().plogfun = hook;
}

void log_flushToFile(const char* text) {
  const std::lock_guard lock(outputs().mutex);
  if (text) outputs().file_log << text << std::flush;
}

void log_level_up() {
  moveFileLevel(1);
  Log::info("log_level_up");
}

void log_level_down() {
  moveFileLevel(-1);
  Log::info("log_level_down");
}

log_level_type str2loglevel(const char* name) {
  for (const Level level : kLevels) {
    if (name && std::string_view(name) == nameOf(level)) return level;
  }
  return Level::Fatal;
}

log_level_type conver(std::string_view setting) {
  if (setting.empty()) return Level::Off;
  for (const Level level : kLevels) {
    if (std::toupper(static_cast<unsigned char>(setting.front())) == nameOf(level)[0]) return level;
  }
  return Level::Off;
}

void strtime(std::ostream& stream) {
  const std::int64_t micros = Clock::nowMicros();
  const std::tm time = Utils::localTime(micros / 1'000'000);
  stream << fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:06} ", time.tm_year + 1900, time.tm_mon + 1,
                        time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec, micros % 1'000'000);
}
