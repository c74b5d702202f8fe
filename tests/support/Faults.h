#pragma once

#include <mutex>
#include <string>

#include "engine/base/Diagnostics.h"

namespace test {

/// A reported fault fails the running test, unless one of these is alive to collect it:
///
///     test::Faults faults;
///     loadSomethingBroken();
///     EXPECT_THAT(faults.take(), HasSubstr("broken.xml"));
class Faults {
 public:
  Faults();
  ~Faults();

  /// The faults since the last call, one to a line.
  std::string take();

 private:
  std::mutex mMutex;
  std::string mText;
  engine::FaultHandler mPrevious;
};

}  // namespace test
