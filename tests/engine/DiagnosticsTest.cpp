/*
 * Reports a fault twice: a living test::Faults collects the first, and gtest-spi catches the test
 * failure that the second causes.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/base/Diagnostics.h"
#include "support/Faults.h"

TEST(Diagnostics, AFaultFailsATestUnlessItIsCollected) {
  {
    test::Faults faults;
    engine::reportFault("{} is missing", "a.png");
    EXPECT_EQ(faults.take(), "a.png is missing\n");
  }
  EXPECT_NONFATAL_FAILURE(engine::reportFault("{} is missing", "b.png"), "b.png is missing");
}
