/*
 * Builds the log options from an ini file and starts the log with them, or with the defaults of
 * LogOptions when the file does not exist.
 */
#include "config/system/LogSettings.h"

#include "common/Log.h"
#include "config/IniFile.h"
#include "engine/files/FileUtils.h"

void log_init(const std::string& iniPath, const std::string& dir) {
  LogOptions options;
  if (engine::FileUtils::exists(iniPath)) {
    const IniFile file(iniPath);
    options.consoleLevel = conver(file.getValue("root", "std_level", "I"));
    options.fileLevel = conver(file.getValue("root", "file_level", "N"));
    options.fileName = file.getValue("root", "filename", options.fileName);
  }
  // The LogOptions argument selects the other overload, so this is no recursion.
  log_init(options, dir);
}
