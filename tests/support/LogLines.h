#pragma once

#include <mutex>
#include <string>

#include "common/Log.h"

namespace test {

/// Collects the leveled log, from every thread and down to the debug level, for as long as it lives. One at a time.
class LogLines {
 public:
  LogLines() {
    log_init(log_level_type::Debug);
    log_setotherfun(append);
  }

  ~LogLines() {
    log_setotherfun(nullptr);
    log_init(LogOptions().consoleLevel);
    sText.clear();
  }

  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;

  std::string text() const {
    const std::lock_guard lock(sMutex);
    return sText;
  }

 private:
  static void append(const char* line) {
    const std::lock_guard lock(sMutex);
    sText += line;
  }

  static inline std::mutex sMutex;
  static inline std::string sText;
};

}  // namespace test
