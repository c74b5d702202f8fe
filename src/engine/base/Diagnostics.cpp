/*
 * Passes each fault to the log first, then to the handler, or to standard error when there is no
 * handler. One lock covers both receivers and their replacement.
 */
#include "engine/base/Diagnostics.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct Receivers {
  // Recursive, so that a receiver that reports a fault itself does not deadlock on its own thread.
  std::recursive_mutex mutex;
  FaultHandler handler;
  FaultHandler log;
};

// Never destroyed: a worker thread may still report while the program exits.
Receivers& receivers() {
  static auto& instance = *new Receivers;
  return instance;
}

}  // namespace

FaultHandler setFaultHandler(FaultHandler handler) {
  const std::lock_guard lock(receivers().mutex);
  return std::exchange(receivers().handler, std::move(handler));
}

FaultHandler setFaultLog(FaultHandler log) {
  const std::lock_guard lock(receivers().mutex);
  return std::exchange(receivers().log, std::move(log));
}

void reportFaultText(const std::string& message) {
  Receivers& to = receivers();
  const std::lock_guard lock(to.mutex);
  if (to.log) to.log(message);
  if (to.handler) {
    to.handler(message);
  } else {
    fmt::print(stderr, "error: {}\n", message);
  }
}

}  // namespace engine
