#pragma once

#include <string>

/// Configures the leveled log (common/Log.h) from the optional data file at `iniPath`. A log file goes into `dir`.
// TODO(Game::init): call this with the full path of "log.ini" and the writable folder.
void log_init(const std::string& iniPath, const std::string& dir);
