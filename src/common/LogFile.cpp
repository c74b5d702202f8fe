#include "common/LogFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "common/Clock.h"
#include "common/DateTime.h"
#include "engine/base/Diagnostics.h"
#include "engine/files/FileUtils.h"

namespace {

constexpr std::streamoff kMaxFileSize = 30 * 1024 * 1024 - 1;
constexpr std::size_t kMaxMessageSize = 100 * 1024 - 1;

class Writer {
 public:
  bool start(const std::string& directory, bool toConsole) {
    const std::lock_guard lock(mMutex);
    mToConsole = toConsole;
    mPath = directory + "/zorq.log";
    std::error_code ignored;
    std::filesystem::create_directories(directory, ignored);
    return open();
  }

  bool reopen() {
    const std::lock_guard lock(mMutex);
    return open();
  }

  void write(const std::string& line, bool mayShow) {
    const std::lock_guard lock(mMutex);
    if (mToConsole && mayShow) std::fputs(line.c_str(), stderr);
    if (!mFile.is_open()) return;
    mFile.clear();  // a disk that was full may have room again
    if (mFile.seekp(0, std::ios::end).tellp() > kMaxFileSize) rotate();
    mFile << line << std::flush;
  }

 private:
  bool open() {
    engine::FileUtils::makeOwnerOnly(mPath);  // it holds what servers sent
    mFile = std::ofstream(mPath, std::ios::app | std::ios::binary);
    if (!mFile.is_open()) fmt::print(stderr, "Open {} failed!\n", mPath);
    return mFile.is_open();
  }

  void rotate() {
    mFile.close();
    std::error_code ignored;
    std::filesystem::rename(mPath, mPath + Utils::formatTime(Clock::now(), "_%Y%m%d_%H%M%S"), ignored);
    open();
  }

  std::mutex mMutex;
  bool mToConsole = false;
  std::string mPath;
  std::ofstream mFile;
};

// Never destroyed: a worker thread may still log while the program exits.
Writer& writer() {
  static auto& instance = *new Writer;
  return instance;
}

std::string composeLine(std::string_view level, std::string_view function, int line, std::string_view message) {
  const std::int64_t millis = Clock::nowMillis();
  return fmt::format("[{}.{:03} {}: {}()-{}] {}\n", Utils::formatTime(millis / 1000, "%m-%d %H:%M:%S"), millis % 1000,
                     level, function, line, message.substr(0, kMaxMessageSize));
}

// The engine shows a fault on the console itself.
void keepFault(const std::string& message) { writer().write(composeLine("Error", __func__, __LINE__, message), false); }

}  // namespace

int initLogFile(const std::string& directory, bool toConsole) {
  engine::setFaultLog(keepFault);
  return writer().start(directory, toConsole) ? 0 : -1;
}

int openLogFile() { return writer().reopen() ? 0 : -1; }

void writeLogFileLine(std::string_view level, std::string_view function, int line, std::string_view message) {
  writer().write(composeLine(level, function, line, message), true);
}
