/*
 * These tests change a bag of three grids in two steps: a planning call checks the request and
 * fills `plan`, and UpdateBackBag then carries the plan out. The plan is emptied after a refused
 * attempt, so that the next one starts afresh.
 */
#include <gmock/gmock.h>

#include "config/TableFiles.h"
#include "config/role/ItemCfg.h"
#include "core/item/BackBag.h"

using testing::ElementsAre;
using testing::Pair;

namespace {

constexpr int kStackable = 101;
constexpr int kSword = 1001;

class Bag : public testing::Test {
 protected:
  Bag() {
    test::loadSampleTables();
    full = ItemCfg::getCfg(kStackable)->stack;
    bag.setItem(1, {kStackable, full - 2});
    bag.setItem(2, {kSword, 1});
  }

  std::vector<std::pair<int, int>> contents() const {
    std::vector<std::pair<int, int>> stacks;
    for (const ItemGroup& item : bag.getGrids()) stacks.emplace_back(std::max(item.itemId, 0), item.count);
    return stacks;
  }

  BackBag bag{3};
  int full = 0;
  std::vector<BagGrid> plan;
};

TEST_F(Bag, AddingTopsUpStacksBeforeItTakesEmptyGrids) {
  // Grid 1 has room for 2 and the empty grid 0 for `full`, so full + 3 is one too many.
  EXPECT_FALSE(bag.PreAddItems({{kStackable, full + 3}}, plan));
  plan.clear();
  ASSERT_TRUE(bag.PreAddItems({{kStackable, 5}}, plan));
  EXPECT_EQ(bag.EmptyGridAmount(), 1) << "a plan changes nothing";

  bag.UpdateBackBag(plan);
  // Of the 5, 2 fill grid 1 and the other 3 open grid 0.
  EXPECT_THAT(contents(), ElementsAre(Pair(kStackable, 3), Pair(kStackable, full), Pair(kSword, 1)));
  std::vector<int> written;
  bag.Sort(written);
  EXPECT_THAT(contents(), ElementsAre(Pair(kSword, 1), Pair(kStackable, full), Pair(kStackable, 3)));
}

TEST_F(Bag, RemovingSpansStacksAndCountsEachItemOnce) {
  bag.setItem(0, {kStackable, 4});
  EXPECT_FALSE(bag.SafePreDelItem({kSword, kSword}, plan));
  plan.clear();
  ASSERT_TRUE(bag.PreDelItems({{kStackable, full + 1}}, plan));
  bag.UpdateBackBag(plan);
  // 4 + (full - 2) - (full + 1) = 1.
  EXPECT_EQ(bag.GetItemNum(kStackable), 1);
  EXPECT_EQ(bag.EmptyGridAmount(), 1);
}

}  // namespace
