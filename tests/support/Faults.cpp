/*
 * Puts a collecting handler in place of the engine's fault handler, and the previous one back when
 * it goes.
 */
#include "support/Faults.h"

namespace test {

Faults::Faults() {
  mPrevious = engine::setFaultHandler([this](const std::string& message) {
    const std::lock_guard lock(mMutex);
    mText += message + '\n';
  });
}

Faults::~Faults() { engine::setFaultHandler(std::move(mPrevious)); }

std::string Faults::take() {
  const std::lock_guard lock(mMutex);
  return std::exchange(mText, {});
}

}  // namespace test
