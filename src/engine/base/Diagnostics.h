#pragma once

#include <functional>
#include <string>
#include <utility>

#include <fmt/core.h>

namespace engine {

/// Receives every reported fault, on the thread that reports it.
using FaultHandler = std::function<void(const std::string& message)>;

/// Installs `handler` and returns the one before it. The default prints to the standard error stream.
FaultHandler setFaultHandler(FaultHandler handler);

/// Like setFaultHandler, for a second receiver that keeps the faults: the client's log.
FaultHandler setFaultLog(FaultHandler log);

void reportFaultText(const std::string& message);

/// Reports broken or missing content (a file, tag, member, text or row), after which the caller goes on with a
/// fallback. A player finds it in the log; a test fails on it. The message names the culprit. Any thread.
template <typename... Args>
void reportFault(fmt::format_string<Args...> format, Args&&... args) {
  reportFaultText(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine
