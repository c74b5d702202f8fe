#pragma once

// The application's own log, zorq.log: every line names its function and source line, and a full file is moved aside.
// It shares nothing with the leveled log of Log.h. Any thread.
//
//     ZORQ_WARNING("connect server error, host:%s, port:%d", host, port);

#include <string>
#include <string_view>

#include "common/Format.h"

#define ZORQ_WARNING(...) zorqLogImplement("Warning", __FILE__, __func__, __LINE__, __VA_ARGS__)
#define ZORQ_DEBUG(...) zorqLogImplement("Debug", __FILE__, __func__, __LINE__, __VA_ARGS__)

/// Opens the log in `directory`, which is made when missing; the engine's faults are kept in it from now on. Before
/// this call lines go nowhere. 0 when the file is open; else -1, and lines reach the console only.
int initLogFile(const std::string& directory, bool toConsole);

/// Opens the file anew, with the results of initLogFile.
int openLogFile();

void writeLogFileLine(std::string_view level, std::string_view function, int line, std::string_view message);

/// Writes one line from a checked printf-style format.
template <typename... Args>
void zorqLogImplement(std::string_view level, [[maybe_unused]] const char* sourceFile, std::string_view function,
                      int line, std::string_view format, const Args&... args) {
  writeLogFileLine(level, function, line, Utils::makeStr(format, args...));
}
