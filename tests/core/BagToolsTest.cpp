// What the hero's screen works out from the tables: the figures of a piece, its baptism slots, recipes, and where
// the panels of a grid stand.

#include <gmock/gmock.h>

#include "config/TableFiles.h"
#include "config/role/EquipBaptizeCfg.h"
#include "config/role/ItemCfg.h"
#include "config/role/StarCfg.h"
#include "config/system/GameFunctionCfg.h"
#include "features/bag/BagItemsUI.h"
#include "features/bag/BagTools.h"
#include "support/Faults.h"

using namespace testing;

namespace {

class BagTools_ : public testing::Test {
 protected:
  BagTools_() {
    // Every piece, gem and recipe of these tests is a section here. Their ids, 20 to 50, lie
    // within the interval that item.ini gives to the section named like this file.
    files.write("gear.ini",
                "[20]\npart=5\nqua=2\natk=15\n[21]\npart=2\ndef=10\n[22]\npart=4\nhit=0.05\n[23]\npart=3\n"
                "[30]\nstype=4\nhit=0.15\n[31]\nstype=1\natk=120\n[32]\nstype=9\natk=5\n"
                "[40]\nstre=-5\ninte=-5\nhit=0.2\natk=3\n"
                "[50]\ntarid=20\nmatcount=3\nmat1=31\nnum1=2\nmat2=20\nnum2=1\nmat3=99\nnum3=4\nreduce_star=1\n");
    ItemCfg::load(files.write("item.ini", "[gear]\nidinterval=1-100\n"));
    StarCfg::load(files.write("Strengthen.ini", "[common]\nmax_lvl=3\n[star2]\neffect=1.5\n"));
    GameFunctionCfg::functionData.equip = FunctionType::OneEquipNoDrop;
  }

  // The star travels as it does in a real item, inside the JSON text that GetEquipInfo reads.
  static EquipInfo piece(int itemId, int star = 0) {
    EquipInfo info;
    GetEquipInfo({itemId, 1, 1, "{\"star\":" + std::to_string(star) + "}"}, info);
    return info;
  }

  test::TableFiles files;
  test::Faults faults;  // this test has no text table: the figures are what it looks at
};

TEST_F(BagTools_, APieceCountsItsFirstPropertyWithItsStrengthening) {
  // 10 x 1.5 = 15, of which 5 is the bonus; the fighting figure is 2 x 15 = 30, taken from the
  // strengthened value and not from the base.
  const equipFighting defence = BagTools::setEquipFightingShow(piece(21, 2), 0);
  EXPECT_EQ(defence.totalValue, "15");
  EXPECT_EQ(defence.baseValue, "10");
  EXPECT_EQ(defence.bonusValue, "5");
  EXPECT_EQ(defence.fighting, 30) << "defence counts twice";

  EXPECT_EQ(BagTools::setEquipFightingShow(piece(20, 1), 1).totalValue, "22") << "22.5, cut";
  // The rate 0.05 is shown as 0.05 x 10 = 0.5. Cutting leaves 0, and the fighting figure is 0 as
  // well.
  const equipFighting hit = BagTools::setEquipFightingShow(piece(22), 0);
  EXPECT_EQ(hit.totalValue, "0") << "0.5, cut";
  EXPECT_EQ(hit.fighting, 0);
  // Piece 23 has a part and no property, which gives an empty text and not "0".
  const equipFighting none = BagTools::setEquipFightingShow(piece(23), 0);
  EXPECT_EQ(none.totalValue, "");
  EXPECT_EQ(none.fighting, 0);
}

TEST_F(BagTools_, GemsAndBaptisedValuesShowRatesTenTimesLarger) {
  std::string name = "<";
  std::string value = "old";
  BagTools::getStoneProperty(*ItemCfg::getCfg(30), name, value);
  EXPECT_EQ(value, "1") << "0.15 x 10, cut";
  BagTools::getStoneProperty(*ItemCfg::getCfg(31), name, value);
  EXPECT_EQ(value, "120");
  // The value is set again first, so that the unknown kind 9 can be seen to leave the caller's
  // text alone.
  value = "kept";
  BagTools::getStoneProperty(*ItemCfg::getCfg(32), name, value);
  EXPECT_EQ(value, "kept") << "an unknown kind";

  // Only the critical rate is multiplied: 1.5 x 10 = 15, while 12.9 attack is cut to 12. An
  // attribute the conversion does not know gives 0.
  const std::pair<const char*, const char*> values[] = {{"cri", "1.5"}, {"atk", "12.9"}, {"hp", "7"}, {"luck", "9"}};
  std::vector<int> shown;
  for (const auto& [attribute, text] : values) shown.push_back(BagTools::attriConversion(attribute, text));
  EXPECT_THAT(shown, ElementsAre(15, 12, 7, 0));
}

TEST_F(BagTools_, OpenTiersGiveTheirSlotsAndEachLockedTierAllOfItsOwn) {
  EquipBaptizeCfg::load(files.write("equipBaptizeSlot.ini",
                                    "[1]\nqua=1\nslotNum=1\nslotDesc=%d more\n[2]\nqua=2\nslotNum=2\nslotDesc=%d more\n"
                                    "[3]\nqua=3\nslotNum=3\nslotDesc=%d more\n"),
                        files.write("equipBaptizeAttri.ini", ""));
  // Piece 20 has quality 2, which opens tiers 1 and 2 with 1 + 2 = 3 slots. Tier 3 stays locked
  // and adds its own 3, hence the 6 slots below.
  EquipInfo info = piece(20);
  // The server nests its texts, and a tier's list is read from its slot number on.
  info.text = R"({"Baptize":"{\"2\":\"[0,{\\\"name\\\":\\\"atk\\\",\\\"val\\\":\\\"12\\\"}]\"}"})";
  // Only tier 2 has a list. The object at position 1 goes to the tier's first slot, slots[1];
  // nothing is left for its second, which is open with an empty name.
  const std::vector<BaptizeSlot> slots = BagTools::initBaptizeData(info);
  ASSERT_THAT(slots, SizeIs(6));
  EXPECT_TRUE(slots[0].isOpen && slots[1].isOpen && slots[2].isOpen);
  EXPECT_EQ(slots[1].attriName, "atk");
  EXPECT_EQ(slots[2].index, 2);
  EXPECT_EQ(slots[2].attriName, "") << "rolled nothing yet";
  // Locked slots share one text, the tier's description with 3 put in for %d, and keep the index
  // 0.
  for (int index = 3; index < 6; ++index) {
    EXPECT_FALSE(slots[index].isOpen);
    EXPECT_EQ(slots[index].lockDesc, "3 more");
    EXPECT_EQ(slots[index].index, 0);
  }
}

TEST_F(BagTools_, AddedValuesSkipANegativeStrengthButNotANegativeIntellect) {
  std::vector<int> values;
  for (const addValueDesc& line : BagTools::getAddValueDesc(*ItemCfg::getCfg(40))) values.push_back(line.value);
  // The attack of 3 comes first, then the hit rate as 0.2 x 10 = 2, then the intellect of -5. This
  // is not the order of the row, and the strength of -5 gives no line at all.
  EXPECT_THAT(values, ElementsAre(3, 2, -5));
}

TEST_F(BagTools_, ARecipeLeavesOutThePieceAndKeepsAMaterialWithoutARow) {
  // The second argument is the piece being worked on. Material 2 of the recipe is that same piece
  // 20, so two of the three materials remain.
  const MaterialData recipe = BagTools::getMaterialFromInI(50, 20);
  EXPECT_EQ(recipe.targetId, 20);
  ASSERT_THAT(recipe.materials, SizeIs(2));
  EXPECT_EQ(recipe.materials[0].itemId, 31);
  EXPECT_EQ(recipe.materials[0].count, 2);
  EXPECT_EQ(recipe.materials[1].itemId, 99);
  // Item 99 has no section in gear.ini; it stays in the list with an empty icon, so that the need
  // for it is not lost.
  EXPECT_EQ(recipe.materials[1].icon, "");
  EXPECT_EQ(recipe.starsLost, 1);
  EXPECT_EQ(BagTools::getMaterialFromInI(77, 0).targetId, 0) << "no such recipe";
}

TEST(BagGrid, PanelsHangBelowTheUpperRowsAndStandAboveTheLowerOnes) {
  EXPECT_EQ(BagTools::gridCentre(0), engine::Point(44.5f, 445.5f));
  // A page holds 20 grids in rows of 5, each 89 wide: 27 - 20 = 7 is row 1, column 2. Page 1
  // starts at 5 x 89 = 445, and row 1 lies 89 below the 445.5 of row 0.
  EXPECT_EQ(BagTools::gridCentre(27), engine::Point(445 + 5 * 44.5f, 356.5f)) << "page 1, row 1, column 2";

  struct Case {
    int row;
    int column;
    engine::Size size;
    engine::Point expected;
  };
  // Across, a panel moves by half its width, to the right for columns 0 to 2 and to the left for 3
  // and 4. In rows 0 and 1 it goes 126 down; in rows 2 and 3 it goes up by its height less 126, so
  // 174 for 300 and 474 for 600. The last term, where there is one, moves it part of the way back.
  // Row 4 keeps its y.
  const Case cases[] = {
      {0, 0, {210, 300}, {105 + 100, 100 - 126}},
      {0, 4, {210, 500}, {100 - 105, 100 - 126 + 66}},
      {1, 2, {210, 600}, {205, 100 - 126 + 159}},
      {2, 3, {200, 300}, {0, 100 + 174 - 52}},
      {3, 1, {200, 300}, {200, 100 + 174}},
      {3, 1, {200, 600}, {200, 100 + 474 - 167}},
      {4, 0, {200, 600}, {200, 100}},
  };
  for (const Case& one : cases) {
    engine::Point place{100, 100};
    BagItemsUI::setPostion(place, one.row, one.column, one.size);
    EXPECT_EQ(place, one.expected) << one.row << "," << one.column;
  }
}

}  // namespace
