// The rules of charging that the screens rest on: the claim keys and counts of the charge activities' records, the
// day that the month card's table scrolls to, the MyCard price handed to the bridge, the rebate wheel's spin, the pet
// shown on a VIP gift page, and the page snap of the offers with no pages.

#include <gmock/gmock.h>

#include "config/event/ChargeActivityCfg.h"
#include "engine/widgets/ScrollView.h"
#include "features/charge/ChargeActivityMgr.h"
#include "features/charge/ChargeActivityUI.h"
#include "features/charge/ChargeRebateMgr.h"
#include "features/charge/ChargeUI.h"
#include "features/charge/FirstChargeUI.h"
#include "features/charge/MonthCardMgr.h"
#include "protocol/messages/Charge.h"
#include "support/game/Battlefield.h"

using namespace testing;

namespace {

using Mgr = chargeActivityMgr;

obj_recharge_info record(int activity, int key, int rmb, bool claimed = false) {
  obj_recharge_info info;
  info.activity_id = activity;
  info.record_id = key;
  info.rmb = rmb;
  info.is_got = claimed ? 1 : 0;
  return info;
}

class ChargeRules : public test::Battlefield {
 protected:
  ~ChargeRules() override { ChargeActivityCfgMgr::mAddOnceChargeCfg.addData({}); }

  /// Opens one repeated-recharge activity of that id, so that its records are kept.
  void openRepeatedRecharge(int activityId) {
    ChargeActivityDef::server_time = 1000;
    obj_operate_recharge row;
    row.activityId = activityId;
    row.serverIds = "-1";
    row.platform = "-1";
    row.startTime = 0;
    row.endTime = 2000;
    row.awardType = Mgr::kAddOnceCharge;
    row.awardCount = 1;
    row.awardList = R"([{"need":60,"award":"item 706*1"}])";
    ChargeActivityCfgMgr::mAddOnceChargeCfg.addData({row});
    activities.initTypeInclude();
  }

  Mgr activities;
};

TEST_F(ChargeRules, RepeatedRechargesAreClaimedFromTheLastAndCountedDown) {
  openRepeatedRecharge(5);
  activities.ackAddOnceChargeData({record(5, 7, 60), record(5, 8, 60), record(5, 9, 60)});
  EXPECT_EQ(activities.getAwardNumber(Mgr::kAddOnceCharge, 60), 3);
  EXPECT_EQ(activities.getTime(Mgr::kAddOnceCharge, 60, 5), 9);
  activities.ackGetAward(Mgr::kAddOnceCharge, 0, 9);
  EXPECT_EQ(activities.getAwardNumber(Mgr::kAddOnceCharge, 60), 2);
  EXPECT_EQ(activities.getTime(Mgr::kAddOnceCharge, 60, 5), 8);
  EXPECT_EQ(activities.getRmb(Mgr::kAddOnceCharge, 8, 5), 60);
  activities.ackGetAward(Mgr::kAddOnceCharge, 0, 8);
  activities.ackGetAward(Mgr::kAddOnceCharge, 0, 7);
  EXPECT_TRUE(activities.bHaveGotAward(Mgr::kAddOnceCharge, 60, 5));
  EXPECT_FALSE(activities.bCanGetAward(Mgr::kAddOnceCharge, 60, 5));
  // A refusal changes nothing.
  activities.ackAddOnceChargeData({record(5, 7, 60)});
  activities.ackGetAward(Mgr::kAddOnceCharge, 2, 7);
  EXPECT_EQ(activities.getAwardNumber(Mgr::kAddOnceCharge, 60), 1);
  EXPECT_TRUE(activities.checkHasAwardCanGet(Mgr::kFirstKey + 1)) << "the red point of the open row";
  // A record of an activity that is not open is not kept.
  activities.ackAddOnceChargeData({record(6, 1, 60)});
  EXPECT_EQ(activities.getAwardNumber(Mgr::kAddOnceCharge, 60), 0);
}

TEST_F(ChargeRules, ASingleRechargeIsClaimedWithAnUnclaimedRecordOfItsActivity) {
  activities.initTypeInclude();
  // Shaped like the server's answer while the screen is closed: kept when an open row is of this kind; none is here.
  activities.ackOnceChargeData({record(4, 1, 300), record(4, 2, 300, true)});
  EXPECT_FALSE(activities.bCanGetAward(Mgr::kOnceCharge, 300, 4));
}

TEST_F(ChargeRules, TierTotalsAreJudgedByTheirClaimedLists) {
  activities.ackAddChargeData({100}, 500);
  EXPECT_TRUE(activities.bHaveGotAward(Mgr::kAddCharge, 100, 0));
  EXPECT_TRUE(activities.bCanGetAward(Mgr::kAddCharge, 500, 0));
  EXPECT_FALSE(activities.bCanGetAward(Mgr::kAddCharge, 1000, 0));
  EXPECT_EQ(activities.getTime(Mgr::kAddCharge, 500, 0), 500) << "a tier is claimed by its amount";
  EXPECT_EQ(activities.getAwardNumber(Mgr::kAddCharge, 500), 0);
}

TEST_F(ChargeRules, TheGroupBuyIsAlwaysTheFirstOpenActivity) {
  activities.initTypeInclude();
  ASSERT_THAT(activities.openActivities(), Not(IsEmpty()));
  EXPECT_EQ(activities.openActivities().begin()->first, Mgr::kFirstKey);
  EXPECT_EQ(activities.getOpenActivitysById(Mgr::kFirstKey)->getAwardType(), Mgr::kGroupBuy);
  EXPECT_EQ(activities.getOpenActivitysById(999), nullptr);
  EXPECT_FALSE(activities.checkHasAwardCanGet(999));
  activities.initTypeInclude();  // rebuilt, the group-buy row made again
  EXPECT_EQ(activities.getOpenActivitysById(Mgr::kFirstKey)->getAwardType(), Mgr::kGroupBuy);
}

TEST_F(ChargeRules, AGroupBuyAnswerReplacesItsRecordOnly) {
  activities.ackGroupInfo({{.group_index = 1, .buyer_count = 7}, {.group_index = 2, .buyer_count = 3}});
  activities.ackBuyItem(0, {.group_index = 2, .buyer_count = 4, .bought = 1});
  EXPECT_EQ(activities.groupBuys()[1].buyer_count, 4);
  EXPECT_EQ(activities.groupBuys()[0].buyer_count, 7);
  activities.ackBuyItem(15, {.group_index = 1, .buyer_count = 99, .bought = 1});
  EXPECT_EQ(activities.groupBuys()[0].buyer_count, 7) << "a refused purchase changes nothing";
  activities.ackBuyItem(0, {.group_index = 42, .buyer_count = 1, .bought = 1});
  EXPECT_THAT(activities.groupBuys(), SizeIs(2)) << "an offer not listed adds nothing";
}

TEST(MonthCardRules, TheTableScrollsToTheDayOfTheLargestIndex) {
  monthCardMgr cards;
  EXPECT_EQ(cards.getLastCurCollectIndex(), 0);
  cards.setCurVec({1003, 2005, 1001});
  EXPECT_EQ(cards.getLastCurCollectIndex(), 5);
  cards.removeCurIndex(2005);
  cards.removeCurIndex(4242);
  EXPECT_EQ(cards.getLastCurCollectIndex(), 3);
  EXPECT_TRUE(cards.checkHasMonthCardAward());
}

TEST(TopUpRules, AMyCardPriceIsHandedOverInWholeHundredths) {
  // In single precision 4.99 x 100 lies just below 499; truncated it would hand over a cent short.
  EXPECT_EQ(ChargeUI::myCardAmount(4.99f), 499.f);
  EXPECT_EQ(ChargeUI::myCardAmount(2.35f), 235.f);
  EXPECT_EQ(ChargeUI::myCardAmount(1.99f), 199.f);
}

TEST(RebateRules, TheWheelTurnsWholeCirclesAndTheStepsBetweenTheLastPlaces) {
  const std::vector<float> ratios{1.1f, 1.2f, 1.5f, 1.2f, 2.0f, 3.0f};
  EXPECT_EQ(ChargeRebateMgr::spinAngle(ratios, 1.5f, 3.0f, 8), -135 - 1080) << "from slot 2 to slot 5";
  EXPECT_EQ(ChargeRebateMgr::spinAngle(ratios, 1.1f, 1.2f, 8), -3 * 45 - 1080) << "1.2 is matched at its last place";
  EXPECT_EQ(ChargeRebateMgr::spinAngle({}, 1.1f, 1.2f, 8), -1080);
  EXPECT_EQ(ChargeRebateMgr::spinAngle(ratios, 1.1f, 1.2f, 0), 0) << "a wheel without slots does not turn";
}

TEST(VipGiftRules, APageShowsItsOwnPetElseTheNextElseTheLastBefore) {
  const std::vector<int> models{0, 0, 7, 0, 9};
  EXPECT_EQ(FirstChargeUI::petPageFor(models, 0), 2);
  EXPECT_EQ(FirstChargeUI::petPageFor(models, 1), 2);
  EXPECT_EQ(FirstChargeUI::petPageFor(models, 3), 4);
  EXPECT_EQ(FirstChargeUI::petPageFor(models, 4), 4);
  EXPECT_EQ(FirstChargeUI::petPageFor(models, 6), 4) << "pages past the list show its last pet";
  EXPECT_EQ(FirstChargeUI::petPageFor({0, 0}, 1), -1);
}

TEST_F(ChargeRules, OfferPagesTurnAtAQuarterOfAPagesShareAndAViewWithoutPagesStays) {
  auto* view = stage().add<engine::ScrollView>(engine::Size(336, 220));
  view->setContainerSize({4 * 336, 220});
  // Four pages: the threshold is (336 / 4) / 4 = 21 points.
  const int cases[][3] = {{0, -20, 0}, {0, -21, 1}, {1, 21, 0}, {1, 20, 1}, {3, -200, 3}, {0, 200, 0}};
  for (const auto& [from, drag, expected] : cases) {
    view->setRestOffset({-336.f * static_cast<float>(from), 0});
    view->setContentOffset({-336.f * static_cast<float>(from) + static_cast<float>(drag), 0});
    int page = -1;
    ChargeAwardContainer::adjustScrollView(view, 4, &page);
    stage().run(1.f);
    EXPECT_EQ(page, expected) << from << " dragged " << drag;
    EXPECT_EQ(view->getContentOffset().x, -336.f * static_cast<float>(expected));
  }
  int page = 7;
  view->setContentOffset({-100, 0});
  ChargeAwardContainer::adjustScrollView(view, 0, &page);
  EXPECT_EQ(page, 0);
  EXPECT_EQ(view->getContentOffset().x, -100) << "no division by zero pages, and no move";
}

TEST_F(ChargeRules, ClearedOffersDrawNoPageOfTheListBefore) {
  auto* awards = stage().add<ChargeAwardContainer>();
  awards->initGroupBuyingContent(std::vector<obj_group_buy>(10));
  awards->showGroupBuyPages(5);
  EXPECT_EQ(awards->groupBuyPagesDrawn(), 3u);
  // The screen clears the offers as it asks for them again; an empty answer then turns to the first page.
  awards->clearContent();
  awards->showGroupBuyPages(0);
  EXPECT_EQ(awards->groupBuyPagesDrawn(), 0u);
  EXPECT_EQ(awards->getChildCount(), 0) << "no offer of the list before comes back";
}

}  // namespace
