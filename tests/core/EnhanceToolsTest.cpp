// What the equipment screen works out from the tables alone: the ranges of baptism, where the grid's panels stand,
// the rows of centred slots, and what a piece is worth to fusion.

#include <gmock/gmock.h>

#include "config/TableFiles.h"
#include "config/role/EquipBaptizeCfg.h"
#include "config/role/EquipFusionCfg.h"
#include "config/role/ItemCfg.h"
#include "features/enhance/EquipTransformationUI.h"
#include "features/enhance/StoneContainer.h"
#include "support/Faults.h"

using namespace testing;

namespace {

// The tables are written and loaded again for each test. The members stand below the constructor
// but are built before its body runs, so the body can already write through files.
class EnhanceTools : public testing::Test {
 protected:
  EnhanceTools() {
    // Two stones; the second rolls "atk" and "hit" over wider ranges. "cri" is kept by a slot, never listed.
    EquipBaptizeCfg::load(files.write("slots.ini",
                                      "[common]\nrecoveryCost=10\nbatizeStoneNum=2\nbatizeStoneId1=72\nbatizeCost1=1\n"
                                      "batizeStoneId2=71\nbatizeCost2=2\n[1]\nqua=1\nslotNum=1\nslotDesc=%d more\n"),
                          files.write("attri.ini",
                                      "[atk]\nattriName=atk\nattriCnName=Attack\nbatizeStoneId1=72\n"
                                      "attriValues1=2-6;6-12\nattriPros1=1;1\nbatizeStoneId2=71\n"
                                      "attriValues2=1-20\nattriPros2=1\n"
                                      "[hit]\nattriName=hit\nattriCnName=Hit\nbatizeStoneId1=72\n"
                                      "attriValues1=1-2\nattriPros1=1\nbatizeStoneId2=71\nattriValues2=1-5\n"
                                      "attriPros2=1\n"
                                      "[cri]\nattriName=cri\nattriCnName=Critical\nbatizeStoneId1=72\n"
                                      "attriValues1=1-3\nattriPros1=1\nbatizeStoneId2=71\nattriValues2=2-3\n"
                                      "attriPros2=1\n"));
    // The section gear of item.ini bears the name of this file, and its idinterval takes in the
    // rows 10 to 12. The id 99 used below falls within it too, but has no row.
    files.write("gear.ini", "[10]\nprobability=0.1\n[11]\nprobability=0.05\n[12]\nname=no chance\n");
    ItemCfg::load(files.write("item.ini", "[gear]\nidinterval=1-100\n"));
  }

  test::TableFiles files;
  test::Faults faults;
};

// Lowest and highest are taken over both stones and all their spans. For atk, 2-6 and 6-12 of
// stone 72 and 1-20 of stone 71 give 1 to 20. For hit, 1-2 and 1-5 give 1 to 5, shown as 10 to 50,
// while the stored "5" counts as the maximum.
TEST_F(EnhanceTools, TheRangeOfASlotSpansEveryStoneAndScalesRates) {
  struct Case {
    BaptizeProp prop;
    std::string range;
    bool isMax;
  };
  const Case cases[] = {
      {{"atk", "20"}, "[1-20]", true},  // the second stone's range reaches further than the first's
      {{"atk", "12"}, "[1-20]", false}, {{"hit", "5"}, "[10-50]", true},  // shown ten times, compared as stored
      {{"cri", "3"}, "[10-30]", true},  {{"mp", "4"}, "[0-0]", false},    // a named attribute without a row
      {{"luck", "4"}, "", false},                                         // a name the screen does not know
      {{"atk", ""}, "", false},
  };
  for (const Case& each : cases) {
    bool isMax = false;
    EXPECT_EQ(EquipTransformationUI::getAttriInterval(each.prop, isMax), each.range) << each.prop.first;
    EXPECT_EQ(isMax, each.isMax) << each.prop.first << " " << each.prop.second;
  }
}

TEST_F(EnhanceTools, TheStoneListHasOneEntryAStoneInItsIdOrder) {
  const engine::Handle<EquipTransformationUI> screen = engine::make<EquipTransformationUI>();
  // The table names stone 72 first and 71 second, so finding 71 at index 0 shows that the list is
  // sorted by id.
  screen->initBaptizeRangeList();
  ASSERT_THAT(screen->mBaptizeRanges, SizeIs(2));
  const BaptizeRange& first = screen->mBaptizeRanges[0];
  const BaptizeRange& second = screen->mBaptizeRanges[1];
  EXPECT_EQ(first.stoneId, 71);
  EXPECT_EQ(first.atkRange, "[1-20]");
  EXPECT_EQ(first.hitRange, "[10-50]");
  EXPECT_EQ(second.stoneId, 72);
  EXPECT_EQ(second.atkRange, "[2-12]");
  EXPECT_EQ(second.hitRange, "[10-20]");
  EXPECT_EQ(second.defRange, "") << "no row of it";
  bool found = false;
  // Index 2 is one past the last entry. A failed lookup still returns a range, with stone id 0, so
  // callers have to go by found.
  EXPECT_EQ(screen->getBaptizeRangeByIndex(2, found).stoneId, 0);
  EXPECT_FALSE(found);
  found = false;
  screen->getBaptizeRangeByStoneId(99, found);
  EXPECT_FALSE(found);
}

// In these cases the side follows the row: rows 0 and 1 give x = 105, half the width of 210, and
// rows 2 and 3 give -105. The column does not turn it, as column 7 still opens to the right and
// column 3 to the left.
TEST_F(EnhanceTools, GridPanelsHangAndStandAsTheirRowsAsk) {
  struct Case {
    int row;
    int column;
    float height;
    engine::Point expected;
  };
  const Case cases[] = {
      {0, 0, 500, {105, -66}},   // a tall panel of the top row lands 66 below the cell, to the right
      {3, 8, 500, {-105, 207}},  // one of the bottom row, 207 above, to the left
      {1, 2, 200, {105, -126}},  // short: no limit applies
      {1, 7, 400, {105, -71}},  {2, 3, 300, {-105, 112}},
  };
  for (const Case& each : cases) {
    engine::Point at{0, 0};
    StoneContainer::setPostion(at, each.row, each.column, {210, each.height});
    EXPECT_EQ(at, each.expected) << "row " << each.row << ", column " << each.column;
  }
  EXPECT_EQ(StoneContainer::cellCentre(0), engine::Point(44.5f, 445.5f));
  // 27 = 20 + 5 + 2 fits pages of four rows by five cells of 89: the second page starts at x = 5 *
  // 89 = 445, and the cell is the third in that page's second row. Y counts down from 490.
  EXPECT_EQ(StoneContainer::cellCentre(27), engine::Point(445 + 2 * 89 + 44.5f, 490 - 89 - 44.5f));
}

// Slots stand 100 apart around x = 0, so the first is at -50 * (count - 1): four of them stand at
// -150, -50, 50 and 150.
TEST_F(EnhanceTools, RowsOfSlotsAreCentred) {
  EXPECT_EQ(EquipTransformationUI::firstCentredX(1), 0);
  EXPECT_EQ(EquipTransformationUI::firstCentredX(2), -50);
  EXPECT_EQ(EquipTransformationUI::firstCentredX(3), -100);
  EXPECT_EQ(EquipTransformationUI::firstCentredX(4), -150);
}

// The argument with the lower probability goes first: 11 at 0.05 comes before 10 at 0.1.
TEST_F(EnhanceTools, LuckyStonesGoByRisingChance) {
  EXPECT_TRUE(EquipTransformationUI::compareProps({11, 1, 1, ""}, {10, 1, 1, ""}));
  EXPECT_FALSE(EquipTransformationUI::compareProps({10, 1, 1, ""}, {11, 1, 1, ""}));
  EXPECT_FALSE(EquipTransformationUI::compareProps({11, 1, 1, ""}, {99, 1, 1, ""})) << "no row, no order";
}

// The arguments 1, 1, 5 match lvl, qua and part of type1. Its factors start at level 1 with 1.2,
// so a piece of that level has to outweigh one at level 0, which gets 1.
TEST_F(EnhanceTools, AStrengthOfNothingCountsAsOneToFusion) {
  EquipFusionCfg::load(files.write("fuse_cost.ini",
                                   "[common]\ntypenum=1\n[type1]\nlvl=1\nqua=1\npart=5\nrate=1\nmax_fuse_lvl=2\n"
                                   "effects=1.2;1.5\nfuse_cost_gold=500;1500\nfuse_cost_rmb=0;0\n"
                                   "need_equip_num=1;2\nfuse_sell_gold=100;400\n"));
  EquipInfo worn;
  worn.fusionLvl = 0;
  worn.star = 1;
  EquipInfo spare;
  EXPECT_FLOAT_EQ(EquipTransformationUI::fusionWorth(spare, 1, 1, 5), 1.0f) << "level 0 is outside: the factor 1";
  EXPECT_FLOAT_EQ(EquipTransformationUI::fusionWorth(worn, 1, 1, 5),
                  EquipTransformationUI::fusionWorth(spare, 1, 1, 5));
  spare.fusionLvl = 1;
  EXPECT_GT(EquipTransformationUI::fusionWorth(spare, 1, 1, 5), EquipTransformationUI::fusionWorth(worn, 1, 1, 5));
}

}  // namespace
