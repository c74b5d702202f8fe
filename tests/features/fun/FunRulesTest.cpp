// The pastimes' rules that need no server: the dice's steps, the wheel's turn, the twist eggs' prices, the wishing
// well's prizes and the hub's free marks.

#include <gmock/gmock.h>

#include <climits>

#include "common/Clock.h"
#include "config/Table.h"
#include "config/event/TwistEggCfg.h"
#include "config/event/WishingWellCfg.h"
#include "config/shop/BuyCfg.h"
#include "features/fun/DiceGameMgr.h"
#include "features/fun/DiceGameUI.h"
#include "features/fun/FunnyActStateMgr.h"
#include "features/fun/LotteryUI.h"
#include "features/fun/TreviMgr.h"
#include "features/fun/TwistEggMgr.h"
#include "protocol/messages/Lottery.h"
#include "support/Folders.h"
#include "support/game/Battlefield.h"

using namespace testing;

namespace {

// Checks the pastimes in two ways: pure functions get plain numbers, while the managers are fed
// small tables or server answers and then asked for prices and free marks. The egg machines live
// in the static list mInfoVec and the tables are static too, so what one test puts there stays
// until it is cleared or loaded again. The free marks are worked out when a method such as
// capsuleToyFree or moneyTreeFree is called, which has to come before the question. The last tests
// need the sample tables or texts of the battlefield fixture.
TEST(FunRules, TheDiceWalkTheBoardOnwardsThroughItsStart) {
  struct Roll {
    int from;
    int to;
    bool toStart;
    int steps;
  };
  // A round counts 18 cells, so 17 to 3 is 3 - 17 + 18 = 4. A move to the start counts up to 19
  // instead, so from 5 it is 19 - 5 = 14; from 0 the hero already stands there and the answer is
  // 0.
  constexpr Roll kRolls[] = {
      {17, 3, false, 4},  // past the end of the board and round
      {15, 2, false, 5},  // through the start
      {5, 0, true, 14},   // to the start, which stands one step beyond the last cell
      {14, 0, true, 5},  {13, 0, true, 6}, {0, 0, true, 0}, {4, 4, false, 0}, {3, 8, false, 5},
  };
  for (const Roll& roll : kRolls) {
    EXPECT_EQ(DiceGameMgr::stepsBetween(roll.from, roll.to, roll.toStart), roll.steps)
        << roll.from << " to " << roll.to;
  }
}

TEST(FunRules, TheWheelTurnsThreeTimesAndOnToTheSlotDrawn) {
  // Three turns are -1080 degrees and each slot adds -45. From 0 to 3 that is -1080 - 135. From 5
  // to 2 the wheel goes on through the end of its eight slots, which makes 5 slots and -225 more.
  EXPECT_FLOAT_EQ(LotteryUI::turnAngle(0, 3), -1215);
  EXPECT_FLOAT_EQ(LotteryUI::turnAngle(5, 2), -1305);
  EXPECT_FLOAT_EQ(LotteryUI::turnAngle(4, 4), -1080);
  // The difference of these slots is -0xFFFFFFFF, which an int cannot hold. One round of eight
  // slots, 360 degrees, is added to it just once, hence 1080 + 360 = 1440 in the expected value.
  EXPECT_FLOAT_EQ(LotteryUI::turnAngle(INT_MAX, INT_MIN), static_cast<float>(0xFFFFFFFFp0 * 45 - 1440))
      << "slots at the ends of the range";
}

TEST(FunRules, AWalkTakesLongerTheFurtherItGoes) {
  // logBase gives the time of a single step, so it is multiplied by the five steps to get the
  // whole walk, about 0.86.
  EXPECT_NEAR(DiceGameUI::logBase(5) * 5, 0.8 * std::log10(5) + 0.3, 1e-5);
  EXPECT_FLOAT_EQ(DiceGameUI::logBase(0), 0) << "a walk of nothing takes no time, and divides by nothing";
}

TEST(FunRules, TheEggsClockShowsHoursMinutesAndSeconds) {
  EXPECT_EQ(fun::twistEggTimer(59), "00:00:59");
  EXPECT_EQ(fun::twistEggTimer(3661), "01:01:01");
}

// Sets up three machines in the static table and list: 1 costs 100 gold a draw, 2 costs 33
// diamonds, and 3 names no cost at all. The rebates apply to batches of ten.
class TwistEggPrices : public Test {
 protected:
  void SetUp() override {
    TwistEggCfgMgr::sCommonCfg.readGoods(Table(folder.write("goods.ini", "")));
    TwistEggCfgMgr::sCommonCfg.readActivity(Table(folder.write("activity.ini", "")));
    TwistEggCfgMgr::sCommonCfg.read(Table(folder.write("machines.ini",
                                                       "[1]\nID=1\ngold=100\nevenTwistNum=10\nevenTwistRebate=0.9\n"
                                                       "[2]\nID=2\nrmb=33\nevenTwistNum=10\nevenTwistRebate=0.85\n"
                                                       "[3]\nID=3\nevenTwistNum=10\n")));
    // Each info is built from a row of the table, so the tables have to be read before this list
    // is filled.
    TwistEggMgr::mInfoVec.clear();
    for (const TwistEggCommonDef* row : TwistEggCfgMgr::getTwistEgg(0)) {
      TwistEggMgr::mInfoVec.push_back(std::make_unique<TwistEggInfo>(row));
    }
  }
  void TearDown() override { TwistEggMgr::mInfoVec.clear(); }

  test::TempDir folder;
  TwistEggMgr eggs;
};

TEST_F(TwistEggPrices, ABatchCostsItsDrawsAtTheRebateRoundedUp) {
  // The last argument asks for a batch: 100 * 10 * 0.9 = 900, and 33 * 10 * 0.85 = 280.5. A single
  // draw costs the bare price, without the rebate.
  EXPECT_EQ(eggs.findTwistEggCostNum(1, eGold, true), 900);
  EXPECT_EQ(eggs.findTwistEggCostNum(2, eRmb, true), 281) << "280.5 rounded up";
  EXPECT_EQ(eggs.findTwistEggCostNum(2, eRmb, false), 33);
  EXPECT_EQ(eggs.findTwistEggCostNum(1, eSpecie, false), 0) << "a cost the machine lacks";
}

TEST_F(TwistEggPrices, AMachineWithoutCostsAsksForDiamondsOfNothing) {
  // Machine 3 has neither gold nor diamonds in its row, so the type falls back to eRmb and the
  // amount to 0.
  EXPECT_EQ(eggs.findCostType(3, false), eRmb);
  EXPECT_EQ(eggs.detectionOnceTwistEggShowCost(3), 0);
  EXPECT_EQ(eggs.findCostType(1, true), eGold) << "too few diamonds, and gold it has";
  EXPECT_EQ(eggs.detectionOnceTwistEggShowCost(9), 0) << "no such machine";
}

TEST_F(TwistEggPrices, OnlyACountedEggWithDrawsLeftAndNoWaitIsFree) {
  FunnyActStateMgr marks;
  // The first info belongs to machine 1. The test changes it in place, and the marks and the tick
  // both see the change through the static list.
  TwistEggInfo& counted = *TwistEggMgr::mInfoVec[0];
  counted.setRemainFreeTwistEggNum(2);
  counted.setRemainTime(30);
  marks.capsuleToyFree();
  EXPECT_FALSE(marks.checkFunnyActIsCanFreePlay(FunnyActStateMgr::kToyGame)) << "free eggs left, but a wait";
  counted.setRemainTime(0);
  // The mark is worked out again here, now that the wait is 0 and the two free eggs are still
  // there.
  marks.capsuleToyFree();
  EXPECT_TRUE(marks.checkFunnyActIsCanFreePlay(FunnyActStateMgr::kToyGame));

  // The tick: a counted machine is free with eggs left, any other only with none and its switch off.
  counted.setIsTimeLimit(true);
  eggs.freshTwistEggInfo();
  EXPECT_TRUE(counted.getFreeTwist());
  // Only the switch changes between the two ticks. With eggs left, turning it off takes the free
  // draw away.
  counted.setIsTimeLimit(false);
  eggs.freshTwistEggInfo();
  EXPECT_FALSE(counted.getFreeTwist());
}

TEST(FunRules, ANewHubMarksNothingFree) {
  FunnyActStateMgr marks;
  for (int kind = 0; kind <= 6; ++kind) EXPECT_FALSE(marks.checkFunnyActIsCanFreePlay(kind)) << kind;
  // Kind 0 has a single blank for its name, not an empty string.
  EXPECT_EQ(FunnyActStateMgr::findTypeStr(0), " ");
  EXPECT_EQ(FunnyActStateMgr::findTypeStr(5), "wishingWell");
  marks.setFunnyActMapState(9, true);
  EXPECT_FALSE(marks.checkFunnyActIsCanFreePlay(9)) << "a kind outside the list stays out";
}

TEST(FunRules, AWishingWellPrizeCountsAsItsRowSays) {
  test::TempDir folder;
  WishingWellCfg::load(folder.write("well.ini",
                                    "[1]\nuniqueid=1\nid=101\ntype=1\nitemnum=5\nlvl=1-30\n"
                                    "[2]\nuniqueid=2\nid=102\ntype=2\nitemnum=5\nlvl=1-30\n"));
  TreviAwardDatas prize;
  // The row is found by its uniqueid. Row 1 is of type 1 and takes the count passed in, 40; row 2
  // is of type 2 and keeps its itemnum, 5. Without a row, as for 7, the answer is false.
  ASSERT_TRUE(TreviMgr::resolve(1, 40, prize));
  EXPECT_EQ(prize.count, 40) << "the server's count";
  ASSERT_TRUE(TreviMgr::resolve(2, 40, prize));
  EXPECT_EQ(prize.itemId, 102);
  EXPECT_EQ(prize.count, 5) << "the row's count";
  EXPECT_FALSE(TreviMgr::resolve(7, 1, prize));
  // The table is static, so it is loaded again from an empty file for the tests that follow.
  WishingWellCfg::load(folder.write("empty.ini", ""));
}

TEST(FunRules, TheMoneyTreesPricesAndGoldStandBeyondTheirLists) {
  test::TempDir folder;
  MoneyTreeCfg::load(
      folder.write("tree.ini", "[global]\ngold=1000;1100\nfreetimes=3\nconsrmb=10;20;40\ntimes_addition=1;1.5;2\n"));
  EXPECT_EQ(MoneyTreeCfg::getConsRmb(1), 10);
  EXPECT_EQ(MoneyTreeCfg::getConsRmb(3), 40);
  EXPECT_EQ(MoneyTreeCfg::getConsRmb(4), 40) << "the last price beyond the list";
  // The level picks the gold and the shake picks the factor, both counted from 1 and held at the
  // last entry. Level 1 gives 1000 * 1.5 = 1500 at shake 2 and 1000 * 2 at shake 4; level 9 takes
  // the last gold, 1100. Level 0 gives nothing.
  EXPECT_EQ(MoneyTreeCfg::getGold(1, 2), 1500);
  EXPECT_EQ(MoneyTreeCfg::getGold(1, 4), 2000);
  EXPECT_EQ(MoneyTreeCfg::getGold(9, 1), 1100);
  EXPECT_EQ(MoneyTreeCfg::getGold(0, 1), 0);
  MoneyTreeCfg::load(folder.write("empty.ini", ""));
}

// With the sample tables: one free shake a day at level 1.
using FunMarks = test::Battlefield;

TEST_F(FunMarks, TheMoneyTreeIsFreeWhileShakesOfTheLevelAreLeft) {
  FunnyActStateMgr marks;
  // The argument counts the shakes already taken: 1 uses up the single free one, 0 leaves it.
  marks.moneyTreeFree(1);
  EXPECT_FALSE(marks.checkFunnyActIsCanFreePlay(FunnyActStateMgr::kMoneyTree));
  marks.moneyTreeFree(0);
  EXPECT_TRUE(marks.checkFunnyActIsCanFreePlay(FunnyActStateMgr::kMoneyTree));
}

TEST_F(FunMarks, AnEggIsFreeAsSoonAsTheServerSaysSoNotOnlyAfterTheClocksNextSecond) {
  TwistEggMgr eggs;
  const auto record = [](int egg, int timeLimited, int free, int wait) {
    obj_twistegg_info info;
    info.egg_id = egg;
    info.is_time_limit = timeLimited;
    info.remain_free_num = free;
    info.remain_time = wait;
    return info;
  };
  ack_twistegg_info status;
  status.server_time = static_cast<int>(Clock::now());
  status.infos = {record(2, 1, 2, 0), record(3, 0, 0, 0), record(4, 0, 0, 30)};
  // No tick runs in this test, so the free flags can only come from the handling of the answers
  // themselves.
  eggs.ackTwistEggStatus(status);
  ASSERT_NE(TwistEggMgr::getTwistEggInfo(2), nullptr);
  EXPECT_TRUE(TwistEggMgr::getTwistEggInfo(2)->getFreeTwist()) << "counted, with eggs left and no wait";
  EXPECT_TRUE(TwistEggMgr::getTwistEggInfo(3)->getFreeTwist()) << "its switch off and nothing to wait for";
  EXPECT_FALSE(TwistEggMgr::getTwistEggInfo(4)->getFreeTwist()) << "a wait";

  // The free draw spent: the next one waits, and is asked for as paid at once.
  ack_twistegg_get drawn;
  // One free egg is still left in this record, but the wait of 600 is enough to make the next draw
  // a paid one.
  drawn.info = record(2, 1, 1, 600);
  eggs.ackOnceTwistEgg(drawn);
  EXPECT_FALSE(TwistEggMgr::getTwistEggInfo(2)->getFreeTwist());
  TwistEggMgr::mInfoVec.clear();
}

}  // namespace

namespace {

// With the sample texts.
using FunTexts = test::Battlefield;

TEST_F(FunTexts, TheWheelsDiscountSaysTenthsOfTheFullPrice) {
  // The price comes first, the full price second. 85 of 100 is 8.5 tenths, and a whole number of
  // tenths such as 8 is written without a decimal.
  EXPECT_EQ(LotteryUI::saleText(100, 100), "Full price");
  EXPECT_EQ(LotteryUI::saleText(80, 100), "8/10 of the price");
  EXPECT_EQ(LotteryUI::saleText(85, 100), "8.5/10 of the price");
  EXPECT_EQ(LotteryUI::saleText(5, 0), "Full price") << "no full price divides by nothing";
}

// 86400 seconds are the one day, and the remaining 3661 fill the clock.
TEST_F(FunTexts, TheEggsClockCountsDaysApart) { EXPECT_EQ(fun::twistEggTimer(86400 + 3600 + 60 + 1), "1d 01:01:01"); }

}  // namespace
