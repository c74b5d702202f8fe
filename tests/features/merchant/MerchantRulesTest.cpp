// What the merchant's, the capsule toy's and the web notices' managers make of what the server sends, and the
// screens' own formats.

#include <gmock/gmock.h>

#include <climits>

#include "common/ThreadMessage.h"
#include "config/TableFiles.h"
#include "config/role/ItemCfg.h"
#include "core/role/MainRole.h"
#include "features/merchant/CapsuleToyMgr.h"
#include "features/merchant/DailyAnswerUI.h"
#include "features/merchant/MySticMerchantContainer.h"
#include "features/merchant/MySticMerchantMgr.h"
#include "features/merchant/MySticMerchantUI.h"
#include "features/merchant/WebNotices.h"
#include "protocol/messages/Lottery.h"
#include "protocol/messages/Merchant.h"
#include "support/Faults.h"
#include "support/game/Battlefield.h"

using namespace testing;

namespace {

// Builds the server's records for the merchant, passes them to the managers through their answer
// handlers and compares the lists that come out. The merchant keeps a list for each type, and the
// counts of goods bought arrive in a separate answer after the goods themselves. The capsule toys,
// the notice and the links keep their state in static members, so there an answer works on what
// the one before it left. The final part lets the merchant's screen search a small gear table for
// a drawing.
obj_mysteriousInfo goods(int goodsId) {
  obj_mysteriousInfo record;
  record.goodsId = goodsId;
  record.itemId = 101;
  record.priceKind = 2;
  record.price = 40;
  return record;
}

obj_mysterious bought(int goodsId, int count) {
  obj_mysterious record;
  record.goodsId = goodsId;
  record.boughtCount = count;
  return record;
}

obj_mysterious_exchange_goods exchange(int goodsId, int minLevel, int maxLevel, int rank, int limit = 0) {
  obj_mysterious_exchange_goods record;
  record.goodsId = goodsId;
  record.itemId = 103;
  record.minLevel = minLevel;
  record.maxLevel = maxLevel;
  record.rank = rank;
  record.limit = limit;
  return record;
}

// Exchanges are read through a getter of their own, because the ordinary one returns null for that
// type. The loop stays below getDataSize, so each index has a record behind it.
std::vector<int> idsOf(const MySticMerchantMgr& merchant, int type) {
  std::vector<int> ids;
  for (int i = 0; i < merchant.getDataSize(type); ++i) {
    const MysteriousInfo* info = type == MySticMerchantMgr::kExchange
                                     ? merchant.getMysticMerchantPropsDataByIndex(i, type)
                                     : merchant.getMySticMerchantDataByIndex(i, type);
    ids.push_back(info->goodsId);
  }
  return ids;
}

using MerchantLists = test::Battlefield;

TEST_F(MerchantLists, OrdinaryGoodsWithoutARowAreDroppedAndTheRestGoByDiscount) {
  MySticMerchantMgr merchant;
  // The sample rows: 7 sells at 30, 2 at 20, 5 at 10, the others at no discount.
  merchant.ackMysteriousList(0, 600, 1, 0, 1234, {goods(1), goods(2), goods(999), goods(4), goods(5), goods(7)});
  // 999 has no row and is gone. 4 and 1 have no discount to tell them apart and come out in the
  // reverse of the order in which they were sent.
  EXPECT_THAT(idsOf(merchant, MySticMerchantMgr::kNormal), ElementsAre(7, 2, 5, 4, 1));
  EXPECT_EQ(merchant.getmTime(), 1234);
  EXPECT_EQ(merchant.getNextUpdateTime(), 600);
  EXPECT_EQ(merchant.getUpdateNum(), 1);

  // A refusal keeps the list, though the numbers are the answer's.
  merchant.ackMysteriousList(1, 50, 2, 0, 99, {goods(3)});
  EXPECT_THAT(idsOf(merchant, MySticMerchantMgr::kNormal), ElementsAre(7, 2, 5, 4, 1));
  EXPECT_EQ(merchant.getNextUpdateTime(), 50);
}

TEST_F(MerchantLists, QueriesHoldToTheirListsAndIndexes) {
  MySticMerchantMgr merchant;
  merchant.ackMysteriousList(0, 600, 0, 0, 1, {goods(1), goods(2)});
  EXPECT_EQ(merchant.getDataSize(MySticMerchantMgr::kPrint), 0);
  EXPECT_EQ(merchant.getMySticMerchantDataByIndex(-1, MySticMerchantMgr::kNormal), nullptr);
  EXPECT_EQ(merchant.getMySticMerchantDataByIndex(2, MySticMerchantMgr::kNormal), nullptr);
  EXPECT_EQ(merchant.getMySticMerchantDataByIndex(0, MySticMerchantMgr::kExchange), nullptr);
  // Goods 2 has the discount of 20 and moves to the front, which leaves goods 1 at index 1.
  EXPECT_EQ(merchant.getMySticMerchantDataIndex(1, MySticMerchantMgr::kNormal), 1);
  EXPECT_EQ(merchant.getMySticMerchantDataIndex(3, MySticMerchantMgr::kNormal), -1);
  // Goods 1 is in the ordinary list, but this search does not cover that type and answers -1 as if
  // it were unknown.
  EXPECT_EQ(merchant.getMySticMerchantPropsDataIndex(1, MySticMerchantMgr::kNormal), -1);
  // An index equal to the size is one past the end and gives an empty record.
  EXPECT_EQ(merchant.getShopPropsByIndex(merchant.getShopPropsSize()).itemName, "");
}

TEST_F(MerchantLists, SpecialOffersCountWhatWasBoughtAndSortByRank) {
  MySticMerchantMgr merchant;
  std::vector<obj_mysterious_special_goods> offers(3);
  const int ranks[] = {2, 1, 1};
  for (int i = 0; i < 3; ++i) {
    // The offers get the ids 10, 9 and 8 with the ranks 2, 1 and 1, and only 10 has a limit.
    offers[i].goodsId = 10 - i;
    offers[i].itemId = 107;
    offers[i].rank = ranks[i];
    offers[i].limit = i == 0 ? 5 : 0;
  }
  merchant.ackMysteriousSpecialGoodsList(offers);
  merchant.ackBuyMysteriousSpeciallist(0, {bought(10, 2), bought(9, 4)});
  // 8 and 9 share rank 1 and the lower id goes first, although 9 was sent before it; 10 follows
  // with rank 2.
  EXPECT_THAT(idsOf(merchant, MySticMerchantMgr::kSpecial), ElementsAre(8, 9, 10));
  const MysteriousInfo& limited = *merchant.getMySticMerchantDataByIndex(2, MySticMerchantMgr::kSpecial);
  EXPECT_TRUE(limited.isLimited);
  // The limit of 5 less the 2 bought leaves 3. Goods 9 was bought four times, but without a limit
  // it does not become a limited offer.
  EXPECT_EQ(limited.remainNum, 3);
  EXPECT_FALSE(merchant.getMySticMerchantDataByIndex(1, MySticMerchantMgr::kSpecial)->isLimited);

  // Bought counts at the ends of the range: what is left stops at the ends too.
  merchant.ackBuyMysteriousSpeciallist(0, {bought(10, INT_MIN), bought(9, INT_MAX)});
  // 5 - INT_MIN is more than an int holds, so the result stops at INT_MAX. For goods 9, 0 -
  // INT_MAX still fits and is kept as it is.
  EXPECT_EQ(merchant.getMySticMerchantDataByIndex(2, MySticMerchantMgr::kSpecial)->remainNum, INT_MAX);
  EXPECT_EQ(merchant.getMySticMerchantDataByIndex(1, MySticMerchantMgr::kSpecial)->remainNum, -INT_MAX);
}

TEST_F(MerchantLists, ExchangesOpenAtTheLevelComeFirstAndThoseOutgrownAreLeftOut) {
  MySticMerchantMgr merchant;
  const int level = player()->getLvl();
  // Goods 2, 3 and 4 start at level 1, but 4 ends one level below the player's. Goods 5 opens ten
  // levels further on and goods 1 thirty.
  merchant.ackMysteriousExchangeGoodsList({exchange(1, level + 30, level + 40, 0), exchange(2, 1, level + 5, 3, 4),
                                           exchange(3, 1, level + 5, 1), exchange(4, 1, level - 1, 0),
                                           exchange(5, level + 10, level + 40, 9)});
  merchant.ackBuyMysteriousExchangelist(0, {bought(2, 1)});
  // The open ones lead, by rank: 3 with rank 1, then 2 with rank 3. Among those still closed, 5
  // comes before 1 despite its higher rank number, as it opens at the lower level. 4 is outgrown.
  EXPECT_THAT(idsOf(merchant, MySticMerchantMgr::kExchange), ElementsAre(3, 2, 5, 1));
  // Goods 2 stands at index 1, with one of its four exchanges used.
  EXPECT_EQ(merchant.getMysticMerchantPropsDataByIndex(1, MySticMerchantMgr::kExchange)->remainNum, 3);
}

TEST(MerchantFormats, CountdownsResultTimesPagesAndDiscounts) {
  EXPECT_EQ(MySticMerchantUI::paserTime(7199), "01:59:59");
  EXPECT_EQ(MySticMerchantUI::paserTime(-5), "00:00:00");
  EXPECT_EQ(MySticMerchantUI::paserTime(360000), "100:00:00");
  EXPECT_EQ(DailyAnswer::formatSeconds(59), "00:00:59");
  EXPECT_EQ(DailyAnswer::formatSeconds(3725), "01:02:05");
  EXPECT_EQ(DailyAnswer::formatSeconds(-4), "00:00:00");
  // Seven goods make two pages; the seventh begins the second.
  EXPECT_EQ(MySticMerchantContainer::cellPosition(6), engine::Point(974, 345));
  // Index 5 is the sixth goods and the last cell of the first page.
  EXPECT_EQ(MySticMerchantContainer::cellPosition(5), engine::Point(561, 79));
  // The discount is given in tenths of the price: 8.5 tenths to pay are 85 percent, so 15 are
  // taken off.
  EXPECT_EQ(MySticMerchantContainer::discountCaption("8.5", 4), "15 %");
}

TEST(CapsuleToyPresents, ProgressAndWhenAPresentIsDue) {
  struct Case {
    int bought, step, received;
    int progress;
    bool due;
  };
  // Progress is what is left of the count after whole steps, 23 giving 3, but a step just
  // completed shows as full: 20 gives 10, not 0. In the rows where a present is due, two steps are
  // complete and one present has been received. A step of 0 must not be divided by.
  const Case cases[] = {
      {20, 10, 1, 10, true}, {20, 10, 2, 10, false}, {23, 10, 2, 3, false},
      {10, 5, 1, 5, true},   {0, 10, 0, 0, false},   {7, 0, 0, 0, false},  // no present without a step
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CapsuleToyMgr::presentProgress(c.bought, c.step), c.progress) << c.bought << "/" << c.step;
    EXPECT_EQ(CapsuleToyMgr::presentDue(c.bought, c.step, c.received), c.due) << c.bought << "/" << c.step;
  }
}

TEST(CapsuleToyState, ARefusedStateEmptiesTheMachinesAndATimeOfNoneStaysNone) {
  ack_capsuletoy_status state;
  obj_capsuletoy_info machine;
  machine.kindId = 1;
  machine.secondsToFree = 0;
  machine.price = 5;
  state.machines.push_back(machine);
  CapsuleToyMgr::ackCapsuleToyStatus(state);
  EXPECT_EQ(CapsuleToyMgr::getInfoVecPrice(1), 5);
  // The time left is already 0, and the call with 1 neither raises it nor takes it below 0.
  CapsuleToyMgr::setInfoVecRemainTime(1, 1);
  EXPECT_EQ(CapsuleToyMgr::getInfoVecRemainTime(1), 0);
  state.errorCode = 3;
  // The machine is still in the answer, but the error code counts for more: the list is emptied,
  // the lookup gives null and the price falls back to 0.
  CapsuleToyMgr::ackCapsuleToyStatus(state);
  EXPECT_EQ(CapsuleToyMgr::getInfoVec(1), nullptr);
  EXPECT_EQ(CapsuleToyMgr::getInfoVecPrice(1), 0);
}

// The status travels in value. The default 0 stands for a request that succeeded, and the notice
// ignores a reply with any text once it is 3.
ThreadMessage reply(ThreadMessageType type, const std::string& body, int status = 0) {
  ThreadMessage message;
  message.type = type;
  message.value = status;
  message.text = body;
  return message;
}

TEST(WebNotices, TheNoticeKeepsItsLastGoodTextAndLinksTheirLastWord) {
  PlatformNoticeDelegate notice;
  ThreadMessage good = reply(ThreadMessageType::PlatformNotice, R"({"ret":0,"msg":{"content":"A|B"}})");
  notice.recieveThreadMessage(good);
  EXPECT_EQ(PlatformNoticeDelegate::mPlatformNotice, "A|B");
  // Each of the three fails for a different reason: a body that is not JSON, a status other than
  // 0, and a message meant for the links. None may replace the text.
  for (ThreadMessage bad : {reply(ThreadMessageType::PlatformNotice, "<html>"),
                            reply(ThreadMessageType::PlatformNotice, R"({"msg":{"content":"C"}})", 3),
                            reply(ThreadMessageType::JumpWebsite, R"({"msg":{"content":"C"}})")}) {
    notice.recieveThreadMessage(bad);
  }
  EXPECT_EQ(PlatformNoticeDelegate::mPlatformNotice, "A|B");

  JumpWebsiteDelegate links;
  ThreadMessage list =
      reply(ThreadMessageType::JumpWebsite, R"({"data":[{"id":"1","view":"1","url":"a"},{"id":"2","view":"0"},)"
                                            R"({"id":"1","view":"1","url":"b"},{"id":"3","url":"c"}]})");
  links.recieveThreadMessage(list);
  // Here data is an object and not a list, so the reply is ignored. Were it taken, link 2 would be
  // shown.
  ThreadMessage notAList = reply(ThreadMessageType::JumpWebsite, R"({"data":{"id":"2","view":"1"}})");
  links.recieveThreadMessage(notAList);
  // Link 1 was sent twice and the later url, b, holds. Link 2 has view 0, link 3 has no view at
  // all and link 4 was not sent, so none of these is shown.
  EXPECT_TRUE(JumpWebsiteDelegate::shows(1));
  EXPECT_EQ(JumpWebsiteDelegate::JumpWebsiteDatas.at(1).url, "b");
  EXPECT_FALSE(JumpWebsiteDelegate::shows(2));
  EXPECT_FALSE(JumpWebsiteDelegate::shows(3));
  EXPECT_FALSE(JumpWebsiteDelegate::shows(4));
}

}  // namespace

namespace {

// In this table upgprint names the row of an item's upgrade, whose tarid is the item it leads to
// and whose mat fields are its materials. The materials of type 6 are the drawings, and qua is
// compared with the screen's mMinPrintQuality.
class PrintSearch : public testing::Test {
 protected:
  PrintSearch() {
    // 1 and 2 upgrade into each other through low drawings; 3 has a low drawing, then one good enough.
    files.write("gear.ini",
                "[1]\ntype=1\nupgprint=10\n[2]\ntype=1\nupgprint=11\n[3]\ntype=1\nupgprint=12\n[4]\ntype=1\n"
                "[5]\ntype=6\nqua=1\n[7]\ntype=6\nqua=6\n"
                "[10]\ntarid=2\nmatcount=2\nmat1=1\nmat2=5\n[11]\ntarid=1\nmatcount=1\nmat1=5\n"
                "[12]\ntarid=4\nmatcount=2\nmat1=5\nmat2=7\n"
                // 6 has two low drawings, each of which sends the search on to 3.
                "[6]\ntype=1\nupgprint=13\n[13]\ntarid=3\nmatcount=2\nmat1=5\nmat2=8\n[8]\ntype=6\nqua=2\n");
    // The interval covers all ids used above. Nothing here loads gear.ini by name, so it has to be
    // in the folder before the item table is loaded.
    ItemCfg::load(files.write("item.ini", "[gear]\nidinterval=1-100\n"));
  }

  // Members are built before the constructor's body runs, which already writes into this folder.
  test::TableFiles files;
  test::Faults faults;
};

TEST_F(PrintSearch, ALoopingUpgradeChainEndsAndALaterDrawingOfTheRowWins) {
  MySticMerchantUI& shop = *engine::make<MySticMerchantUI>();
  shop.mMinPrintQuality = 5;
  EXPECT_EQ(shop.getGoldDrawing(1), 0) << "1 needs 2's drawing, 2 needs 1's: the search stops where it began";
  // Material 5 has quality 1 and sends the search on to item 4, which has no upgrade. Material 7
  // of the same row has quality 6, passes the minimum of 5 and is the answer.
  EXPECT_EQ(shop.getGoldDrawing(3), 7);
  EXPECT_EQ(shop.getGoldDrawing(4), 0) << "no upgrade";
  // Materials 5 and 8 are both too low, so item 3 is searched twice. If it stayed marked as
  // visited after the first time, the second search would end with 0.
  EXPECT_EQ(shop.getGoldDrawing(6), 7) << "the second low drawing follows the chain as far as the first did";
  shop.mMinPrintQuality = 1;
  // With the minimum at 1 the row for item 1 offers item 1 itself and drawing 5; the item is
  // passed over.
  EXPECT_EQ(shop.getGoldDrawing(1), 5) << "an item is never its own material";
}

}  // namespace
