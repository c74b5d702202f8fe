/*
 * Checks tables that price, draw or grant rewards, mostly with INI text written for one test and
 * values that can be worked out by hand. The loaded rows live in static managers, so a later load
 * replaces what an earlier one installed, and two tests examine just that: what a held row still
 * contains, and which table stays after a faulty load. Random draws are made predictable by
 * leaving only one possible candidate of each kind.
 */
#include <gmock/gmock.h>

#include "../TableFiles.h"
#include "common/Clock.h"
#include "common/DateTime.h"
#include "config/Table.h"
#include "config/event/ChargeActivityCfg.h"
#include "config/event/InviteCfg.h"
#include "config/event/LevelRanges.h"
#include "config/event/LotteryCfg.h"
#include "config/event/PetCasinoCfg.h"
#include "config/event/TwistEggCfg.h"
#include "config/pet/TotemCfg.h"
#include "config/shop/BuyCfg.h"
#include "config/world/BattleProp.h"
#include "protocol/records/Shop.h"
#include "support/Faults.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

namespace {

// One integer pair serves as level, count, time or flag depending on the call, and the outcomes
// are ignored. The machine may be missing, so it is tested before goods are drawn from it.
const test::Lookups kLookups([](int a, int b) {
  int moneyKind = 0;
  DiceLotteryCfgMgr::needRmg(a, moneyKind);
  DiceLotteryCfgMgr::getGrid(a, b);
  LotteryCfgMgr::getItem(a);
  MidastouchCfgMgr::sMidastouchCfg.randItem(a);
  ActivityPetCosinoCfgMgr::getcfg()->getWager(a);
  ActivityPetCosinoCfgMgr::getcfg()->dump();
  ChargeActivityCfgMgr::mAddChargeActCfg.getCfgPlatform(a, "raw");
  TwistEggPool drawn;
  if (const TwistEggCommonDef* machine = TwistEggCfgMgr::getTwistEgg(a, b)) machine->randGoods(drawn, b<0, b> 1);
  BattleProp prop;
  SysTotemCfgMgr::sCfg.calculate(prop, {{1, a}, {2, b}});
});

// Of the four entries in the award list the number and the empty array are skipped, while both
// objects are kept, even the one whose fields have the wrong types. The need written as the string
// "60" is found as the number 60. The period excludes its start: nothing at 100, a row at 101.
TEST(ChargeActivityCfg, TheServersRowsSkipMisshapenStepsAndOutliveTheirReplacement) {
  obj_operate_recharge record;
  record.serverIds = "3;4";
  record.platform = "-01";
  record.startTime = 100;
  record.endTime = 200;
  record.awardList = R"([7, {"need":"60","award":"gold 5*0"}, [], {"need":{},"award":[]}])";
  AddOnceChargeActCfg table;
  table.addData({record});

  ChargeActivityDef::server_time = 100;
  EXPECT_THAT(table.getCfg(3), IsEmpty());
  ChargeActivityDef::server_time = 101;
  EXPECT_THAT(table.getCfg(5), IsEmpty());
  // This pointer is kept across the four replacements below, and the row it points to must still
  // have its two awards at the end.
  const ChargeActivityDef* held = table.getCfgPlatform(4, "raw").at(0);

  // None of these texts is a complete JSON array. The row itself must remain, only with no awards.
  for (const char* json : {"", "5", R"({"need":1})", R"([{"need":1},)"}) {
    record.awardList = json;
    table.addData({record});
    EXPECT_THAT(table.getCfg(3).at(0)->awards, IsEmpty()) << json;
  }
  EXPECT_THAT(held->awards, SizeIs(2));
  EXPECT_EQ(held->getAward(60), "gold 5*0");
}

// Raising totem 2 from level 1 to level 2 changes its share from 5 to 12 attack and from 40 to 100
// health, and also completes a group worth 15 and 120. Level 9 has no row for either totem, so
// only the group's bonus is added to the 100 attack already set.
TEST(SysTotemCfg, AddsEachTotemsLevelAndEveryCompletedGroup) {
  test::useSampleTables();
  SysTotemCfgMgr::load();
  const auto bonus = [](const TotemLevels& levels) {
    BattleProp prop;
    prop.setAtk(100);
    SysTotemCfgMgr::sCfg.calculate(prop, levels);
    return std::pair<int, int>(prop.getAtk(), prop.getMaxHp());
  };
  EXPECT_THAT(bonus({{1, 3}, {2, 1}}), Pair(100 + 20 + 5, 180 + 40));
  EXPECT_THAT(bonus({{1, 3}, {2, 2}}), Pair(100 + 20 + 12 + 15, 180 + 100 + 120));
  EXPECT_THAT(bonus({{1, 9}, {2, 9}}), Pair(100 + 15, 120)) << "a group needs no level rows";
  EXPECT_THAT(SysTotemCfgMgr::sCfg.getInfoLvl(2, 1)->mMaterials, ElementsAre(Pair(101, 2)));
}

// On January 7 both activities run and the one that began first, activity 2, supplies the price of
// 9. By the 15th only activity 1 is left, and a date in June, after both have ended, still gives
// it. Before the first begins the activity id is 0. The pet to show comes from the machine's own
// row.
TEST(TwistEggCfg, ATimedMachineTakesItsEarliestActivityAndKeepsItAfterwards) {
  const test::TableFiles files;
  files.write("TwistEggMachinesAward.ini",
              "[1]\nid=1\nstore=a\ngeneralSw=1\nprop=0\n[2]\nid=2\nstore=a\ngeneralSw=1\nprop=1\n[3]\nid=3\nstore="
              "a\nspecieSw=1\n");
  files.write("TwistEggMachinesActivity.ini",
              "[1]\nid=1\nbelongs=5\nbegin=2030-01-05\nend=2030-01-20\n"
              "[2]\nid=2\nbelongs=5\nbegin=2030-01-01\nend=2030-01-10\ngoodsStore=a\nrmb=9\n");
  files.write("TwistEggMachines.ini",
              "[a]\nID=5\nisTime=1\nevenTwistNum=3\nevenTwistSpecieNum=1\nshowPet=7\n"
              "[b]\nID=6\ngoodsStore=a\nevenTwistNum=2\nevenTwistSpecieNum=5\n");
  TwistEggCfgMgr::load();
  const auto on = [](const char* date) {
    return TwistEggCfgMgr::getTwistEgg(5, static_cast<int>(Utils::parseDate(date)));
  };
  const auto goods = [](int id) { return TwistEggCfgMgr::sCommonCfg.getGoods(id); };

  EXPECT_EQ(on("2029-12-01")->activityId, 0);
  EXPECT_EQ(on("2030-01-07")->rmb, 9);
  TwistEggPool drawn;
  EXPECT_TRUE(on("2030-01-07")->randGoods(drawn, false, true));
  // A batch of three with one special item puts the special first and fills the other two with
  // general goods. Row 1 has prop=0, so row 2 is the only general choice.
  EXPECT_THAT(drawn, ElementsAre(goods(3), goods(2), goods(2)));
  EXPECT_EQ(on("2030-01-15")->activityId, 1);
  EXPECT_EQ(on("2030-06-01")->activityId, 1);
  EXPECT_THAT(on("2030-06-01")->showPet, ElementsAre(7));

  drawn.clear();
  EXPECT_TRUE(TwistEggCfgMgr::getTwistEgg(6, 0)->randGoodsEven(drawn)) << "more special goods than the batch holds";
}

// The test asks whether 1 or 100 falls within 10-20, and neither does, so a range that encloses
// the next one is not reported. Swapping the two puts 10 and 20 inside 1-100 and the answer
// changes, so the order of the list matters.
TEST(LevelRanges, OnlyTheEndsOfTheEarlierRangeAreTested) {
  EXPECT_FALSE(isLevelRangeOverlap({"1-10", "11-20"}));
  EXPECT_TRUE(isLevelRangeOverlap({"1-10", "10-20"}));
  EXPECT_FALSE(isLevelRangeOverlap({"1-100", "10-20"}));
  EXPECT_TRUE(isLevelRangeOverlap({"10-20", "1-100"}));
}

// Both dates are Tuesdays, but January 8 is also listed as a special date and so selects feast.
// Its two rows share level 9. That load must leave a report and keep Tuesday's items, the plain
// one followed by the free one from the file with the _free suffix.
TEST(LotteryCfgMgr, ASpecialDateBeatsTheWeekdayAndAFaultyTableIsNotInstalled) {
  const test::TableFiles files;
  const std::string schedule = files.write("days.ini", "[Week]\n2=tuesday\n[SpecialDate]\n2030-1-8=feast\n");
  files.write("tuesday.ini", "[1]\nid=7\nlvl=1-9\ntype=12\n");
  files.write("tuesday_free.ini", "[1]\nid=8\nlvl=1-9\n");
  files.write("feast.ini", "[1]\nid=1\nlvl=1-9\n[2]\nid=2\nlvl=9-20\n");
  Clock::set(Utils::parseDate("2030-01-01 12:00:00"));
  LotteryCfgMgr::load(schedule);

  test::Faults faults;
  Clock::set(Utils::parseDate("2030-01-08 12:00:00"));
  LotteryCfgMgr::load(schedule);
  Clock::reset();
  EXPECT_NE(faults.take(), "");
  ASSERT_TRUE(LotteryCfgMgr::getItem(9));
  EXPECT_THAT(*LotteryCfgMgr::getItem(9), ElementsAre(testing::Field(&LotteryItem::type, kLotteryOther),
                                                      testing::Field(&LotteryItem::isFree, true)));
}

// The arguments are a level and a position counted from 0. On a board of two grids position 5 goes
// round to 5 % 2 = 1, the second grid. A level 2 player does not meet that grid's range of 5-9 and
// gets a dump grid, not a null.
TEST(DiceLotteryCfgMgr, TheBoardGoesRoundAndFreeThrowsShowTheFirstPrice) {
  const test::TableFiles files;
  BuyCfg::load(files.write("buy.ini", "[dicelotterybuy]\nrmbcost=5;10\n"));
  DiceLotteryCfgMgr::load(files.write(
      "dice.ini", "[global]\nfreetime=2\nindexcount=2\n[1]\ngridid=11\nlvl=1-9\n[2]\ngridid=12\nlvl=5-9\n"));
  EXPECT_EQ(DiceLotteryCfgMgr::getGrid(5, 5)->gridId, 12);
  EXPECT_TRUE(DiceLotteryCfgMgr::getGrid(2, 1)->isDump);
  // With two free throws, counts 0 and 2 both show the first price, 5, and count 3 moves on to 10.
  // The prices come from the buy table, not from the dice table.
  for (const auto& [thrown, price] : {std::pair(0, 5), {2, 5}, {3, 10}}) {
    int moneyKind = 0;
    EXPECT_EQ(DiceLotteryCfgMgr::needRmg(thrown, moneyKind), price) << thrown;
  }
}

// Match 1 ends before it begins and match 2 has no section, so match 3 is numbered first in the
// dump; equal times are accepted. Levels 1-9 have two gold wagers but one of each other kind, so
// that band is dropped whole.
TEST(ActivityPetCosinoCfgMgr, LeavesOutMatchesOutOfOrderAndUnevenWagers) {
  const test::TableFiles files;
  const test::Faults expected;
  ActivityPetCosinoCfgMgr::load(
      files.write("casino.ini",
                  "[Open]\nMatchNum=3\n[Match1]\nTime=12:00;11:00\n[Match3]\nTime=20:30;20:30\n"
                  "[WagerGold]\n1-9=1;2\n10-20=3\n[WagerRmb]\n1-9=1\n10-20=4\n[WagerThief]\n1-9=1\n10-20=5\n"));
  const tagActivityPetCosinoCfg& casino = *ActivityPetCosinoCfgMgr::getcfg();
  EXPECT_EQ(casino.dump(), "幻兽大比拼配置:今天有1比赛,第1场 20:30,");
  EXPECT_FALSE(casino.getWager(5));
  ASSERT_TRUE(casino.getWager(10));
  EXPECT_THAT(casino.getWager(10)->thief, ElementsAre(5));
}

// The second invite has no section and still gets an award made of defaults. A needCount of -1
// leaves the key at 200000 instead of lowering it.
TEST(ActivityInviteCfgMgr, AwardsAreKeyedByLevelAndCountWithTheirDefaults) {
  const test::TableFiles files;
  ActivityInviteCfgMgr::load(files.write("invite.ini", "[Open]\nInviteNum=2\n[InviteNum1]\nneedCount=-1\n"));
  EXPECT_THAT(ActivityInviteCfgMgr::getcfg()->awardTypes, ElementsAre(Pair(200000, 1), Pair(200010, 2)));
}

}  // namespace
