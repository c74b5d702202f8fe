#pragma once

#include <string>

/// Configures the leveled log (common/Log.h) from the optional data file at `iniPath`. A log file goes into `dir`.
void log_init(const std::string& iniPath, const std::string& dir);
