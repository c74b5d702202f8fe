// What the alliances' manager makes of names, pages, keepsakes and a pending choice.

#include <gmock/gmock.h>

#include "features/alliance/AllianceMgr.h"
#include "support/game/Battlefield.h"

using namespace testing;

namespace {

obj_coalition_item keepsake(int itemId, int level, int slot) {
  obj_coalition_item item;
  item.itemId = itemId;
  item.level = level;
  item.mosaicSlot = slot;
  return item;
}

obj_aliance_rank_role role(int roleId, int serverId) {
  obj_aliance_rank_role row;
  row.roleId = roleId;
  row.serverId = serverId;
  return row;
}

std::vector<int> idsOf(const std::vector<obj_coalition_item>& items) {
  std::vector<int> ids;
  for (const obj_coalition_item& item : items) ids.push_back(item.itemId);
  return ids;
}

class AllianceRules : public test::Battlefield {
 protected:
  AllianceRules() { AllianceMgr::mCurrent = &alliances; }
  ~AllianceRules() override { AllianceMgr::mCurrent = nullptr; }

  AllianceMgr alliances;
};

}  // namespace

TEST(AllianceSearch, TrimsLeadingSpacesAndATrailingOneThatIsTheFirstSpaceLeft) {
  struct Case {
    const char* typed;
    std::optional<std::string> sent;
  };
  const Case cases[] = {
      {"ab", std::nullopt},                        // too short before trimming
      {"  ab", std::nullopt},                      // too short after the leading spaces go
      {"   ", std::nullopt},                       // spaces only
      {"abc ", "abc"},                             // the first space left is the last byte
      {" abc ", "abc"},       {"a bc ", "a bc "},  // the first space is inside: the trailing one stays
      {"ab ", std::nullopt},                       // two bytes once the space goes
      {"星辰", "星辰"},                            // six bytes
      {"100%s", "100%s"},
  };
  for (const Case& c : cases) EXPECT_EQ(AllianceMgr::searchName(c.typed), c.sent) << '"' << c.typed << '"';
}

TEST(AllianceSearch, CountsPagesOfSeven) {
  EXPECT_EQ(AllianceMgr::pageCount(0), 1);
  EXPECT_EQ(AllianceMgr::pageCount(7), 1);
  EXPECT_EQ(AllianceMgr::pageCount(8), 2);
  EXPECT_EQ(AllianceMgr::pageCount(-3), 1);
}

TEST_F(AllianceRules, KeepsakeChangesMergeByItemAndTheSlotOffersItsOwnFirst) {
  alliances.ackCoalitionOItemsList({keepsake(1, 1, -1), keepsake(2, 2, 3), keepsake(3, 1, -1)});
  alliances.notifyAllianceCoalitionItemChange({keepsake(9, -1, -1),   // not held: nothing
                                               keepsake(3, -1, -1),   // gone
                                               keepsake(1, 2, -1),    // a new level
                                               keepsake(4, 1, -1)});  // new
  EXPECT_THAT(idsOf(alliances.coalitionItems()), ElementsAre(1, 2, 4));
  EXPECT_EQ(alliances.coalitionItems().front().level, 2);
  EXPECT_THAT(idsOf(alliances.getAllAllianceCoalitions(3)), ElementsAre(2, 1, 4));
  EXPECT_THAT(idsOf(alliances.getAllAllianceCoalitions(5)), ElementsAre(1, 4));
  ASSERT_NE(alliances.getAllianceCoalitionByPos(3), nullptr);
  EXPECT_EQ(alliances.getAllianceCoalitionByPos(3)->itemId, 2);
  EXPECT_EQ(alliances.getAllianceCoalitionByPos(4), nullptr);
}

TEST_F(AllianceRules, TheBoardsKeepTheirPageAndFindTheLastRowOfARole) {
  alliances.ackAllianceGetRankList(3, 2, 15, {role(5, 1), role(6, 1), role(5, 1)});
  EXPECT_EQ(alliances.currentPage(), 2);
  EXPECT_EQ(alliances.pages(), 3);
  EXPECT_EQ(alliances.findRoleIndexInPage(5, 1), 3);
  EXPECT_EQ(alliances.findRoleIndexInPage(5, 2), 0) << "another server's role";
  EXPECT_EQ(alliances.getRoleDataByIndex(0), nullptr);
  EXPECT_EQ(alliances.getRoleDataByIndex(4), nullptr);

  // A search keeps its results apart; an empty list of allies with no screen still replaces the page.
  alliances.ackAllianceGetRankList(AllianceMgr::kSearch, 1, 1, {role(8, 1)});
  EXPECT_THAT(alliances.searchResults(), SizeIs(1));
  EXPECT_THAT(alliances.rows(), SizeIs(3));
  alliances.ackAllianceGetRankList(AllianceMgr::kAllies, 1, 0, {});
  EXPECT_THAT(alliances.rows(), IsEmpty());
  EXPECT_EQ(alliances.pages(), 1);
}

TEST_F(AllianceRules, RequestsLeaveByRoleAndRedGiftsBelowTheOpeningLevelAreDropped) {
  alliances.notifyAllianceBeCoalition(7, 1, "Brann");
  obj_aliance_desc_role sigrun;
  sigrun.serverId = 1;
  sigrun.roleId = 8;
  sigrun.name = "Sigrun";
  alliances.ackAllianceGetCoalitionRequestRecords({sigrun});
  EXPECT_TRUE(alliances.isShowAllianceTipUI());
  alliances.ackAllianceBeCoalitionConfirm(7);
  ASSERT_THAT(alliances.requests(), SizeIs(1));
  EXPECT_EQ(alliances.requests().front().name, "Sigrun");
  alliances.notifyAllianceCoalitionResult(8);
  EXPECT_FALSE(alliances.isShowAllianceTipUI());

  player()->setLvl(1);
  alliances.notifyAllianceDistributeRedGift({.giftId = 3});
  EXPECT_FALSE(alliances.isShowAllianceRedGiftTip());
}

TEST_F(AllianceRules, ARedGiftOpenedLeavesByItsIdAndOneClosedUnopenedIsTheOldest) {
  player()->setLvl(30);
  for (const int gift : {3, 4, 3, 5}) alliances.notifyAllianceDistributeRedGift({.giftId = gift});
  alliances.dropOldestRedGift();
  const auto ids = [this] {
    std::vector<int> left;
    for (const AllianceRedGiftInfo& gift : alliances.redGifts()) left.push_back(gift.giftId);
    return left;
  };
  EXPECT_THAT(ids(), ElementsAre(4, 3, 5));
  alliances.openOldestRedGift();
  EXPECT_THAT(ids(), ElementsAre(3, 5));
  alliances.dropOldestRedGift();
  alliances.dropOldestRedGift();
  alliances.dropOldestRedGift();
  EXPECT_FALSE(alliances.isShowAllianceRedGiftTip());
}

TEST_F(AllianceRules, ASecondShowCountsTheWaitingFireworksFromItsOwnStart) {
  alliances.createFireworksEffect();
  EXPECT_THAT(alliances.fireworks(), SizeIs(9)) << "the first went off at once";
  alliances.startShowFireworksSchedule(2.1f);  // one goes off every two thirds of a second: three by 2.1 s
  EXPECT_THAT(alliances.fireworks(), SizeIs(6));
  alliances.createFireworksEffect();
  // The six left of the first show and the nine of the second: those of the first at 2.667 and on now wait that long
  // from the second show's start.
  EXPECT_THAT(alliances.fireworks(), SizeIs(15));
  alliances.startShowFireworksSchedule(6.1f);
  EXPECT_THAT(alliances.fireworks(), IsEmpty());
}
