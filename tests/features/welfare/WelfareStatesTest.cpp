// What the award centre's managers make of the server's answers alone: the login days' awards, the role award pages'
// order and item states, and the friends that an invitation award still needs.

#include <gmock/gmock.h>

#include "config/role/RoleAwardCfg.h"
#include "features/welfare/FriendInviteCodeMgr.h"
#include "features/welfare/LoginAward.h"
#include "features/welfare/QueenBlessingUI.h"
#include "features/welfare/RoleAwardMgr.h"
#include "protocol/messages/Award.h"
#include "protocol/messages/Charge.h"
#include "support/Folders.h"

using namespace testing;

namespace {

TEST(WelfareStates, ALoginDayOutsideTheListHasNoAward) {
  LoginAward award;
  // The 0 says that the login award is not taken, and the 7 sets the VIP flag. The list holds the
  // awards of days 1 to 7.
  award.ackLoginAwardState(2, 0, 7, {11, 12, 13, 14, 15, 16, 17});
  // Days count from 1, so day 1 reads the first entry, 11, and day 7 the last, 17. A day outside
  // that range gives 0 instead of reading beyond the list.
  EXPECT_EQ(award.getAwardId(0), 0);
  EXPECT_EQ(award.getAwardId(-3), 0);
  EXPECT_EQ(award.getAwardId(8), 0);
  EXPECT_EQ(award.getAwardId(1), 11);
  EXPECT_EQ(award.getAwardId(7), 17);
  EXPECT_FALSE(award.mLoginAwardTaken);
  EXPECT_TRUE(award.mVipAwardFlag) << "any number but 0 is set";
}

class RoleAwardPages : public Test {
 protected:
  // The table is loaded through a static call and outlives the fixture, so each test loads it anew
  // and TearDown replaces it. Within a page, the entries of ids, vipLv and awards are separated by
  // semicolons and match by position.
  void SetUp() override {
    // Written out of order: two pages share day 2, and page 9 holds an item twice.
    RoleAwardCfgMgr::load(folder.write("roleaward.ini",
                                       "[a]\npageId=7\ndays=2\nids=3;4\nvipLv=0;2\nawards=gold 1*1;gold 2*1\n"
                                       "[b]\npageId=5\ndays=2\nids=5\nvipLv=0\nawards=gold 3*1\n"
                                       "[c]\npageId=9\ndays=1\nids=9;6\nvipLv=0;0\nawards=gold 4*1;gold 5*1\n"
                                       "[d]\npageId=2\ndays=3\nids=\nvipLv=\nawards=\n"));
  }
  // Loading an empty file leaves no pages behind for later tests. The folder still exists at this
  // point, because TearDown runs before the fixture's members are destroyed.
  void TearDown() override { RoleAwardCfgMgr::load(folder.write("empty.ini", "")); }

  static ack_role_award_state states(std::string taken, std::string takeable) {
    ack_role_award_state answer;
    answer.current_page_id = 5;
    answer.taken_ids = std::move(taken);
    answer.takeable_ids = std::move(takeable);
    return answer;
  }

  test::TempDir folder;
};

TEST_F(RoleAwardPages, PagesGoByDayThenByPageId) {
  const RoleAwardMgr manager;
  // The order is page 9 of day 1, pages 5 and 7 of day 2, then page 2 of day 3. The page id only
  // settles a tie between equal days.
  EXPECT_EQ(manager.getRoleAwardCfgDefIdByIndex(0), 9);
  EXPECT_EQ(manager.getRoleAwardCfgDefIdByIndex(1), 5);
  EXPECT_EQ(manager.getRoleAwardCfgDefIdByIndex(2), 7);
  EXPECT_EQ(manager.getRoleAwardCfgDefIdByIndex(3), 2);
  EXPECT_EQ(manager.getRoleAwardCfgDefIdByIndex(4), RoleAwardMgr::kAbsent);
  EXPECT_EQ(manager.getRoleAwardCfgDefIdByIndex(-1), RoleAwardMgr::kAbsent);
  EXPECT_EQ(manager.getIndexByRoleAwardCfgDefId(7), 2);
  EXPECT_EQ(manager.getIndexByRoleAwardCfgDefId(404), RoleAwardMgr::kAbsent);
}

TEST_F(RoleAwardPages, TheStatesFollowTheListsAndIgnoreUnknownIds) {
  RoleAwardMgr manager;
  // Item 5 stands in both lists and item 4 in neither. In the second list 404 matches no item of
  // the table, and the empty entry and the letter are passed over.
  manager.ackRoleAwardState(states("3,5", "5,9,404,,x"));
  const auto& state = manager.getRoleAwardGetState();
  EXPECT_EQ(state.at(3), kRoleAwardTaken);
  EXPECT_EQ(state.at(5), kRoleAwardTakeable) << "takeable wins over taken";
  EXPECT_EQ(state.at(9), kRoleAwardTakeable);
  EXPECT_EQ(state.at(4), kRoleAwardNotYet);
  EXPECT_FALSE(state.contains(404));
  EXPECT_EQ(manager.mCurrentPageId, 5);
  EXPECT_TRUE(manager.checkRoleAwardState());

  bool allTaken = false;
  // The first argument is a place in the sorted order, not a page id: 2 means page 7, 0 means page
  // 9 and 3 means page 2.
  EXPECT_FALSE(manager.checkCurRoleAwardState(2, allTaken));  // page 7: one taken, one not yet
  EXPECT_FALSE(allTaken);
  EXPECT_TRUE(manager.checkCurRoleAwardState(0, allTaken));
  EXPECT_FALSE(manager.checkCurRoleAwardState(3, allTaken)) << "a page without items";
  EXPECT_TRUE(allTaken) << "has nothing left to take";
  // The page without items left this true. It is reset because a place with no page leaves the
  // caller's variable as it was.
  allTaken = false;
  EXPECT_FALSE(manager.checkCurRoleAwardState(9, allTaken));
  EXPECT_FALSE(allTaken) << "no page, no change";
}

TEST(WelfareStates, AnInvitationAwardNeedsTheFriendsInItsLastFourDigits) {
  FriendInviteCodeMgr invites;
  EXPECT_EQ(invites.mOwnCode, " ");
  // The last four digits of 10005 ask for 5 friends, and before any answer none are counted.
  EXPECT_EQ(invites.leftPlayer(10005), 5);
  ack_invite_status status;
  status.own_code = "Z10001";
  // The first pair leaves 5 - 2 = 3 friends to find; the later pair of the same key would have
  // left 1. For 20003, 9 friends exceed the 3 needed, and the rest stops at 0.
  status.progress = {{10005, 2}, {20003, 9}, {10005, 4}};
  status.takeable_keys = {20003};
  invites.ackInviteCodeState(status);
  EXPECT_EQ(invites.leftPlayer(10005), 3) << "the first pair counts";
  EXPECT_EQ(invites.leftPlayer(20003), 0);
  EXPECT_TRUE(invites.isTakeable(20003));

  // An answer with an error code is not taken over, so the code from the good answer stays.
  status.errorCode = 3;
  status.own_code = "lost";
  invites.ackInviteCodeState(status);
  EXPECT_EQ(invites.mOwnCode, "Z10001");
}

TEST(WelfareStates, ABlessingsTimesHaveTwoDigitsEach) {
  EXPECT_EQ(QueenBlessingUI::autoreComplement(9, 5), "09:05");
  EXPECT_EQ(QueenBlessingUI::autoreComplement(20, 0), "20:00");
  EXPECT_EQ(QueenBlessingUI::autoreComplement(11, 30), "11:30");
  // A negative hour gives an empty text rather than a padded number.
  EXPECT_EQ(QueenBlessingUI::autoreComplement(-1, 30), "");
}

}  // namespace
