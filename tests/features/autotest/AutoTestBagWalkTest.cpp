// The test tool walks the bag's first six rows as four pages of five columns, page by page.

#include <gmock/gmock.h>

#include <algorithm>

#include "features/autotest/AutoTestUI.h"

using namespace testing;

namespace {

TEST(AutoTestBagWalk, GoesDownEachPageOfFiveColumnsBeforeTheNext) {
  const std::vector<int> cells = AutoTestUI::bagWalkOrder();
  ASSERT_THAT(cells, SizeIs(120));
  EXPECT_THAT(std::vector<int>(cells.begin(), cells.begin() + 12),
              ElementsAre(0, 1, 2, 3, 4, 20, 21, 22, 23, 24, 40, 41));
  EXPECT_EQ(cells[30], 5) << "the second page starts after the first page's six rows";
  EXPECT_EQ(cells.back(), 119);
  const auto at = [&cells](int cell) { return std::find(cells.begin(), cells.end(), cell) - cells.begin(); };
  EXPECT_LT(at(0), at(20));
  EXPECT_LT(at(20), at(5));
  std::vector<int> sorted = cells;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "each cell once";
}

}  // namespace
