/*
 * Checks the shop tables: prices, VIP levels, month cards, group offers and the mysterious shop.
 * Each test writes its own ini files, loads them and looks at the edges, where a list ends, a date
 * passes or a platform does not match. Most tables are loaded through static calls, but the
 * mysterious shop tests build their own object and feed it the merchant and goods tables one by
 * one. Results that are lists of row pointers are compared by their index numbers.
 */
#include <gmock/gmock.h>

#include "../TableFiles.h"
#include "common/Clock.h"
#include "common/DateTime.h"
#include "config/Table.h"
#include "config/shop/BuyCfg.h"
#include "config/shop/ChargeCfg.h"
#include "config/shop/GroupBuyCfg.h"
#include "config/shop/LoginAwardCfg.h"
#include "config/shop/MysteriousCfg.h"
#include "config/shop/VipCfg.h"
#include "support/Faults.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

namespace {

// No result is checked here. The cast may give numbers that name no purchase type, and the card is
// tested because no card may be running at the given time.
const test::Lookups kLookups([](int a, int b) {
  int moneyKind = 0;
  BuyCfg::getCost(static_cast<BuyType>(a), b, moneyKind);
  BuyCfg::getLvlTimes(static_cast<BuyType>(a), b);
  MoneyTreeCfg::getGold(a, b);
  MoneyTreeCfg::getFreeTimes(a);
  MoneyTreeCfg::getConsRmb(a);
  LoginAwardCfg::getAwardId(a);
  VipPrivilegeCfg::getCfg(a);
  GroupBuyCfgMgr::getAllGroupBuyDatas(a, "raw");
  if (const MonthCardCfg* card = MonthCardCfgMgr::getMonthCardCfgByTime(a)) card->getMonthCardDefByIdx(b);
  std::vector<const MysteriousGoodsDef*> drawn;
  MysteriousCfgMgr::sCfg.randGoods(a, b, drawn);
  MysteriousCfgMgr::sCfg.getPropsExchangeByLvl(a, b);
});

// Keeps the order of the rows, so a test can check order or ignore it through its matcher. The
// pointers must not be null.
template <typename Row>
std::vector<int> indexesOf(const std::vector<const Row*>& rows) {
  std::vector<int> indexes;
  for (const Row* row : rows) indexes.push_back(row->index);
  return indexes;
}

TEST(BuyCfg, PricesClimbToTheLastAndWhatHasNoneIsNeverFree) {
  const test::TableFiles files;
  BuyCfg::load(files.write("buy.ini",
                           "[fatbuy]\ncosttype=gold\nrmbcost=5;8\n[elitebuy]\nrmbcost=1\ngoldcost=90\n"
                           "[dailyquestbuy]\ncosttype=gold\nlvltimes=9;1;2\n"));
  // The cost keys feed one price list, and the last of them decides the currency: fatbuy ends up
  // in rmb despite costtype=gold, and elitebuy has the prices 1 and 90, both in gold. A negative
  // count reads the first price and a large one the last. Without prices the cost is INT_MAX, and
  // a type with no section leaves the currency at -1.
  const struct {
    BuyType type;
    int bought, price, moneyKind;
  } cases[] = {
      {BuyType::Energy, 0, 5, kCostRmb},      {BuyType::Energy, 7, 8, kCostRmb},
      {BuyType::Energy, -2, 5, kCostRmb},     {BuyType::EliteCopy, 0, 1, kCostGold},
      {BuyType::EliteCopy, 1, 90, kCostGold}, {BuyType::DailyQuestReset, 0, INT_MAX, kCostGold},
      {BuyType::Lottery, 0, INT_MAX, -1},
  };
  for (const auto& [type, bought, price, moneyKind] : cases) {
    int kind = -1;
    EXPECT_EQ(BuyCfg::getCost(type, bought, kind), price) << static_cast<int>(type) << " after " << bought;
    EXPECT_EQ(kind, moneyKind);
  }
  // The level is used directly as the position in 9;1;2, but level 0 gives 0 and not the 9
  // standing there. Level 50 repeats the last value.
  for (const auto& [level, times] : {std::pair(0, 0), {1, 1}, {2, 2}, {50, 2}}) {
    EXPECT_EQ(BuyCfg::getLvlTimes(BuyType::DailyQuestReset, level), times) << level;
  }
}

TEST(MoneyTreeCfg, GoldAndPricesKeepTheirLastItemButFreeShakesDoNot) {
  const test::TableFiles files;
  MoneyTreeCfg::load(files.write("tree.ini", "[global]\ngold=100;205\nfreetimes=1;2\ntimes_addition=1;;1.5\n"));
  EXPECT_EQ(MoneyTreeCfg::getGold(1, 1), 100);
  // Both lists are past their end and repeat the last item: 205 * 1.5 = 307.5, cut to 307.
  EXPECT_EQ(MoneyTreeCfg::getGold(9, 9), 307);
  EXPECT_EQ(MoneyTreeCfg::getFreeTimes(2), 2);
  // Free shakes end with their list; repeating the last item would hand them out without limit.
  EXPECT_EQ(MoneyTreeCfg::getFreeTimes(3), 0);
  EXPECT_EQ(MoneyTreeCfg::getConsRmb(1), BuyCfg::kNotForSale);
}

TEST(VipPrivilegeCfg, ListsAreTrimmedAndAShortOneIsReportedAndReadsAsZero) {
  const test::TableFiles files;
  test::Faults faults;
  // The companion has to exist before the load, which takes the text for descrip2_id from it.
  files.write("vipMultiLanguage.ini", "[7]\ndesc=Second\n");
  VipPrivilegeCfg::load(
      files.write("vip.ini",
                  "[global]\nmaxlvl=1\n[val]\nneedexp=0;; 60 \nfatbuytimes=3\n"
                  "[vip1]\ndescripcount=3\ndescrip1=First\ndescrip2_id=7\ndescrip3=\ndescrip3_id=7\n"));
  EXPECT_THAT(faults.take(), HasSubstr("not in correct format"));
  ASSERT_TRUE(VipPrivilegeCfg::getCfg(1));
  // Levels 0 and 1 need two values. The empty item in "0;; 60 " is dropped and the blanks are
  // trimmed, so level 1 gets 60.
  EXPECT_EQ(VipPrivilegeCfg::getCfg(1)->needexp, 60);
  // A single value for two levels is the short list that was reported; level 1 reads 0, not 3.
  EXPECT_EQ(VipPrivilegeCfg::getCfg(1)->fatbuytimes, 0);
  // The third description is present but empty, so its id is not followed and the entry is left
  // out.
  EXPECT_THAT(VipPrivilegeCfg::getCfg(1)->descrip, ElementsAre("First", "Second"));
  EXPECT_FALSE(VipPrivilegeCfg::getCfg(2));
}

TEST(MonthCardCfgMgr, TheCurrentCardIsTheNextToEndAndItsLastAwardRepeats) {
  const test::TableFiles files;
  MonthCardCfgMgr::load(files.write(
      "cards.ini",
      "[a]\nindex=1\noverdate=2030-03-01 00:00:00\n"
      "[b]\nindex=2\noverdate=2030-02-01 00:00:00\nindexs=4;5;6\ndays=1;2\nawarditems=gold 9;item 107*2\n"));
  const int february = static_cast<int>(Utils::parseDate("2030-02-01 00:00:00"));
  const MonthCardCfg* card = MonthCardCfgMgr::getMonthCardCfgByTime(february);
  // The end second still belongs to the card, and one second later card 1 takes over. The order in
  // the file does not matter, as card 1 stands first but ends later.
  ASSERT_EQ(card, MonthCardCfgMgr::getMonthCardCfgById(2));
  // The award "gold 9" names no item, so its id is 0.
  EXPECT_EQ(card->getMonthCardDefByIdx(0)->getAwardIdx(), 0);
  // The third day has no award of its own and repeats the last, item 107.
  EXPECT_EQ(card->getMonthCardDefByIdx(2)->getAwardIdx(), 107);
  EXPECT_EQ(MonthCardCfgMgr::getMonthCardCfgByTime(february + 1), MonthCardCfgMgr::getMonthCardCfgById(1));
  // INT_MAX as a time lies in 2038, after both cards have ended.
  EXPECT_FALSE(MonthCardCfgMgr::getMonthCardCfgByTime(INT_MAX));
}

TEST(GroupBuyCfgMgr, OffersNeedTheirDayAndTheirPlatform) {
  const test::TableFiles files;
  GroupBuyCfgMgr::load(files.write(
      "offers.ini",
      "[1]\nindex=1\nday=1;2\nactivePlatform=-1\n[2]\nindex=2\nday=2\nplatform=uc;raw\n[3]\nindex=3\nday=2\n"));
  // Offer 1 is open to any platform through -1 and offer 2 names raw. Offer 3 has the right day
  // but no platform, so it is not shown. The names are case-sensitive, as the next check shows.
  EXPECT_THAT(indexesOf(GroupBuyCfgMgr::getAllGroupBuyDatas(2, "raw")), ElementsAre(1, 2));
  EXPECT_THAT(indexesOf(GroupBuyCfgMgr::getAllGroupBuyDatas(2, "RAW")), ElementsAre(1));
  EXPECT_THAT(GroupBuyCfgMgr::getAllGroupBuyDatas(3, "raw"), testing::IsEmpty());
}

TEST(MysteriousCfg, DrawsWithoutRepeatsAmongTheGoodsThatFitBothLevels) {
  const test::TableFiles files;
  MysteriousCfg shop;
  shop.readMerchant(Table(files.write("merchant.ini", "[lvlgoods]\n1-5=1\n6-9=0\n10-20=2\n")));
  shop.readGoods(Table(files.write("goods.ini",
                                   "[1]\nindex=1\nlvl=1-30\npro=0\n[2]\nindex=2\nlvl=1-30\npro=5\n"
                                   "[3]\nindex=3\nlvl=6-30\npro=1\n[4]\nindex=4\nlvl=1-30\nviplvl=3-5\npro=900\n")));
  const auto draw = [&](int level) {
    std::vector<const MysteriousGoodsDef*> drawn;
    shop.randGoods(level, 0, drawn);
    return indexesOf(drawn);
  };
  // Draws are random, so they are repeated. Good 4 needs VIP level 3 while the draw uses 0; its
  // weight of 900 would soon betray a missing check. Good 1 has weight 0 and must not turn up.
  for (int round = 0; round < 20; ++round) {
    // At level 5 one good is due, and good 3 does not open until level 6.
    EXPECT_THAT(draw(5), ElementsAre(2));
    EXPECT_THAT(draw(7), UnorderedElementsAre(2, 3)) << "a count of 0 stands for the last";
    // Level 25 is above the last band and uses its count of 2.
    EXPECT_THAT(draw(25), UnorderedElementsAre(2, 3));
  }
  EXPECT_THAT(draw(31), testing::IsEmpty());
}

TEST(MysteriousCfg, LimitedExchangesNeedAnOpenCounter) {
  const test::TableFiles files;
  MysteriousCfg shop;
  shop.readMerchant(Table(
      files.write("merchant.ini", "[shop_exchange]\nstart_time=2030-01-01 00:00:00\nend_time=2030-01-02 00:00:00\n")));
  shop.readExchangeGoods(
      Table(files.write("exchange.ini", "[1]\nindex=1\nlvl=8-10\n[2]\nindex=2\nlvl=1-30\nlimit_num=1\n")));
  const int opening = static_cast<int>(Utils::parseDate("2030-01-01 00:00:00"));
  // Good 1 is listed for 8-10 and still shown at level 5: the lower bound does not hide it, while
  // level 11 is past the upper one. The limited good 2 stays out one second before opening and
  // appears at the opening second itself.
  EXPECT_THAT(indexesOf(shop.getPropsExchangeByLvl(5, opening - 1)), ElementsAre(1));
  EXPECT_THAT(indexesOf(shop.getPropsExchangeByLvl(11, opening)), ElementsAre(2));

  Clock::set(opening);
  // This check is stricter than the listing: at the opening second it is still false, and it turns
  // true one second later.
  EXPECT_FALSE(shop.checkExchangeTm());
  Clock::set(opening + 1);
  EXPECT_TRUE(shop.checkExchangeTm());
  // The clock is shared, so it is released for later tests. The checks above use EXPECT, which
  // carries on after a failure and so still reaches this line.
  Clock::reset();
}

}  // namespace
