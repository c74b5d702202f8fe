#pragma once

#include <string>

/// Writes a report with a backtrace when the process gets a fatal signal, and then lets the signal take its course.
class CrashHandler {
 public:
  /// Runs in the signal handler, after the attempt to write the report at `path`. If it hangs, the process is killed.
  using Callback = bool (*)(const char* path, bool written);

  CrashHandler() = delete;

  /// Reports go to `directory`, which is made when the first is written. A second call replaces both arguments.
  static void install(const std::string& directory, Callback callback);

  /// Installs with dumpCallback, except in a build with AddressSanitizer, whose own reports say more.
  static void installForApp(const std::string& directory);
};

/// Hands the report to the Java side, and returns `written`.
bool dumpCallback(const char* path, bool written);
