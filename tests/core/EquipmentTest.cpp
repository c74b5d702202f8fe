/*
 * Checks the arithmetic of worn equipment and of bags against small tables that the fixture writes
 * and loads before each test. Pieces are put into a PlayerEquip by slot, and CalcProperty adds
 * what they give to the two property objects handed to it. The loss of stars works on a single
 * ItemGroup, whose text is changed in place and read back through InstanceData. The bag is tested
 * both by planning an addition and by applying changes to its slots.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "config/TableFiles.h"
#include "config/role/EquipResonanceCfg.h"
#include "config/role/ItemCfg.h"
#include "config/role/StarCfg.h"
#include "config/system/GameFunctionCfg.h"
#include "core/item/BackBag.h"
#include "core/item/Equipment.h"
#include "core/item/InstanceData.h"

using testing::ElementsAre;

namespace {

// The items 1 to 10 are pieces of those parts, without values of their own.
constexpr int kSword = 20;
constexpr int kStone = 21;
constexpr int kHerb = 22;

class ItemRules : public testing::Test {
 protected:
  ItemRules() {
    std::string items =
        "[20]\npart=5\natk=15\ndef=3\nhp=101\nmp=7\nhit=0.5\nholenum=2\n"
        "[21]\natk=4\nhp=1000\nmaxhp=30\nstre=2\nstonelvl=3\n"
        "[22]\ntype=4\nstack=10\n";
    // Part 4 alone has quality 2 among the nine, so it sets the quality of the whole set. The
    // tenth piece, of quality 1, would pull it lower if it counted.
    for (int part = 1; part <= 9; ++part) items += fmt::format("[{0}]\npart={0}\nqua={1}\n", part, part == 4 ? 2 : 3);
    files.write("gear.ini", items + "[10]\npart=10\nqua=1\n");
    ItemCfg::load(files.write("item.ini", "[gear]\nidinterval=1-100\n"));
    StarCfg::load(files.write("Strengthen.ini", "[common]\nmax_lvl=2\n[star2]\neffect=1.5\n"));
    GameFunctionCfg::functionData.equip = FunctionType::OneEquipNoDrop;
  }

  test::TableFiles files;
  PlayerEquip worn{PlayerEquip::kSlotCount};
  // CalcProperty adds to what these already hold and does not clear them, so a second call in one
  // test builds on the first.
  BattleProp battle;
  BaseProp base;
};

TEST_F(ItemRules, StarsScaleAPieceButNotItsStones) {
  worn.setItem(PlayerEquip::kWeaponSlot, {kSword, 1, 1, R"({"star":2,"stone1":0,"stone2":21,"stone3":21})"});
  battle.setAtk(100);
  worn.CalcProperty(battle, base);

  EXPECT_EQ(battle.getAtk(), 126) << "100 + 22.5, truncated, + 4: the sword has no third hole";
  EXPECT_EQ(battle.getDef(), 4);
  EXPECT_EQ(battle.getMaxHp(), 181) << "151.5, truncated, + the stone's maxhp";
  EXPECT_EQ(battle.getMaxMp(), 10);
  EXPECT_FLOAT_EQ(battle.getHit(), 0.75f);
  EXPECT_EQ(base.getStre(), 2);
  EXPECT_EQ(worn.GetStoneNumByLvl(3), 1);
  EXPECT_EQ(worn.GetStoneNumByLvl(4), 0);
}

// Every point of attack comes from resonance, as the pieces have no values. The lowest star, 3,
// reaches the range 2 but not 5, for 1. Quality 2 brings the bonuses of both steps, 100 + 1000,
// which makes 1101.
TEST_F(ItemRules, OnlyACompleteSetResonatesAndByItsWeakestPieces) {
  EquipResonanceCfg::load(files.write("equip_resonance.ini",
                                      "[deepen]\nranges=2;5;9\n[deepen1]\natkup=1\n[deepen2]\natkup=10\n"
                                      "[quality]\nranges=1;2;3;4\n[quality1]\natkup=100\n[quality2]\natkup=1000\n"
                                      "[quality3]\natkup=10000\n"));
  for (int part = 1; part <= 9; ++part) worn.setItem(part - 1, {part, 1, 1, R"({"star":6})"});
  worn.setEquipStar(7, 3);
  worn.setItem(9, {10, 1});
  worn.CalcProperty(battle, base);
  EXPECT_EQ(worn.getResonanceQuality(), 2) << "the tenth piece is no part of the set";
  EXPECT_EQ(worn.getResonanceLevel(), 3);
  EXPECT_EQ(battle.getAtk(), 1101);

  worn.setItem(0, {});
  worn.CalcProperty(battle, base);
  EXPECT_EQ(worn.getResonanceQuality(), 0);
  EXPECT_EQ(worn.getResonanceLevel(), 0);
  EXPECT_EQ(battle.getAtk(), 1101) << "nothing more is added";
}

TEST_F(ItemRules, LosingStarsStopsAtZeroAndCostsTheFusion) {
  for (const auto& [delta, star] : {std::pair{-2, 1}, {-5, 0}}) {
    ItemGroup sword{kSword, 1, 1, R"({"star":3,"star_exp":40,"fusionlvl":2,"stone1":21})"};
    PlayerEquip::AddEquipStarLvl(sword, delta);
    const InstanceData data(sword.text);
    EXPECT_EQ(data.get("star"), star);
    EXPECT_EQ(data.get("star_exp"), 0);
    EXPECT_EQ(data.get("fusionlvl"), 0);
    EXPECT_EQ(data.stone(1), kStone);
  }
}

// The one slot holds 7 herbs of a stack of 10. The first 2 make 9, and of the next 2 one fits, so
// the plan ends at 10 and the answer is false. Plan entries carry the slot's new total, not the
// amount added.
TEST_F(ItemRules, AnItemListedTwiceDoesNotFillTheSameRoomTwice) {
  BackBag bag(1);
  bag.setItem(0, {kHerb, 7});
  std::vector<BagGrid> plan;
  EXPECT_FALSE(bag.PreAddItems({{kHerb, 2}, {kHerb, 2}}, plan));
  EXPECT_THAT(plan, ElementsAre(BagGrid{4, 0, {kHerb, 9}}, BagGrid{4, 0, {kHerb, 10}}));
}

TEST_F(ItemRules, IndexesOutsideAContainerAreIgnored) {
  BackBag bag(2);
  std::vector<int> changed;
  // The amounts 1, 2 and 4 differ in every sum, so a total of 2 proves that just the middle entry
  // was taken.
  bag.UpdateBackBag({{4, -1, {kHerb, 1}}, {4, 1, {kHerb, 2}}, {4, 2, {kHerb, 4}}}, changed);
  EXPECT_THAT(changed, ElementsAre(1));
  EXPECT_EQ(bag.GetItemNum(kHerb), 2);

  EXPECT_FALSE(worn.setItem(PlayerEquip::kSlotCount, {kSword, 1}));
  EXPECT_EQ(worn.GetEquipInfo(-1).itemId, 0);
}

}  // namespace
