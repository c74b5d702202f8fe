// What the guild managers keep of the server's lists, and the rules of the guild screens that need no game.

#include <gmock/gmock.h>

#include <algorithm>

#include "app/game/Game.h"
#include "features/guild/Guild.h"
#include "features/guild/GuildHallMgrs.h"
#include "features/guild/GuildList.h"
#include "features/guild/GuildPeopleMgrs.h"
#include "features/guildactivity/GuildShop.h"
#include "protocol/messages/Guild.h"
#include "support/Faults.h"

using namespace testing;

namespace {

// Builds lists of members and applicants with predictable role ids, hands them to the guild
// managers and checks what they keep. Since the ids follow the positions, a lookup by index shows
// which record was removed or refused. The remaining tests call static rules directly, with plain
// values or with a manager put in place as the current one.
std::vector<obj_guild_member> members(int count) {
  std::vector<obj_guild_member> rows(count);
  for (int index = 0; index < count; ++index) {
    rows[index].roleId = 100 + index;
    rows[index].name = "Member " + std::to_string(index);
  }
  return rows;
}

// The role id is 500 plus the place in the whole list, so applicants(9, 3) gives 509 to 511 and
// fits a page that begins at 9.
std::vector<obj_guild_applicant> applicants(int first, int count) {
  std::vector<obj_guild_applicant> rows(count);
  for (int index = 0; index < count; ++index) rows[index].roleId = 500 + first + index;
  return rows;
}

TEST(GuildRecords, TheCountdownTextPadsEachPartAndCapsNoHours) {
  // Hours run on past 99, as 360000 / 3600 = 100 shows, and a negative time counts as 0.
  const std::pair<int, const char*> cases[] = {
      {59, "00:00:59"},   {60, "00:01:00"},      {3600, "01:00:00"},
      {3725, "01:02:05"}, {360000, "100:00:00"}, {-5, "00:00:00"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(GuildShop::getRemainingTimes(seconds), text) << seconds;
}

TEST(GuildRecords, TheOccupiedStoreSortsByLevelThenGoods) {
  std::vector<obj_occupy_store_goods_info> goods(4);
  const std::pair<int, int> given[] = {{3, 7}, {1, 9}, {3, 2}, {1, 4}};
  for (int index = 0; index < 4; ++index) {
    goods[index].requiredOccupation = given[index].first;
    goods[index].goodsId = given[index].second;
  }
  // std::sort does not keep the order of equal elements, so the comparer itself has to settle a
  // tie of levels by the goods id.
  std::sort(goods.begin(), goods.end(), GuildShopMgr::comparerByoccupied);
  std::vector<std::pair<int, int>> order;
  for (const auto& offer : goods) order.emplace_back(offer.requiredOccupation, offer.goodsId);
  EXPECT_THAT(order, ElementsAre(Pair(1, 4), Pair(1, 9), Pair(3, 2), Pair(3, 7)));
}

TEST(GuildRecords, AMemberListReplacesTheOneBeforeAndAnUnknownMemberRemovesNothing) {
  GuildMemberMgr list;
  list.ackGuildMemberData(members(30));
  // The shorter second list would leave 58 members if it were appended, or 30 if it only overwrote
  // the front.
  list.ackGuildMemberData(members(28));
  EXPECT_EQ(list.getMemberSize(), 28);
  list.deleteMemberByRoleID(999);
  EXPECT_EQ(list.getMemberSize(), 28);
  list.deleteMemberByRoleID(105);
  EXPECT_EQ(list.getMemberSize(), 27);
  EXPECT_EQ(list.getIndexByRoleID(105), -1);
  // Role ids begin at 100, so 105 stood at index 5. With it gone, those behind move up by one, and
  // 107 comes from index 7 to 6.
  EXPECT_EQ(list.getMemberByIndex(6).roleId, 107);
  EXPECT_EQ(list.getMemberByIndex(27).roleId, 0) << "outside the list: an empty record";
  EXPECT_EQ(list.getMemberByIndex(-1).roleId, 0);
}

TEST(GuildRecords, OnlyAnApplicantPageThatContinuesTheListIsTaken) {
  GuildApplyMgr list;
  // The second argument is the place where the page begins, and it has to equal the number of
  // applicants held: 0 for the empty list, 9 after the first page. The page at 20 would leave a
  // gap and is dropped.
  list.ackGuildApplyData(applicants(0, 9), 0);
  list.ackGuildApplyData(applicants(0, 9), 0);  // a repeated first page
  list.ackGuildApplyData(applicants(20, 9), 20);
  EXPECT_EQ(list.getApplySize(), 9);
  list.ackGuildApplyData(applicants(9, 3), 9);
  EXPECT_EQ(list.getApplySize(), 12);
  EXPECT_EQ(list.getApplyByIndex(9).roleId, 509);
  list.deleteApplyByRoleID(509);
  EXPECT_EQ(list.getIndexByRoleID(509), -1);
  EXPECT_EQ(list.getApplySize(), 11);
}

TEST(GuildRecords, OnlyTheMembersBlessedTodayCountAsBlessed) {
  GuildPlayerMgr player;
  player.mData.blessedRoleIds = {7, 9};
  // getBlessed is static and finds its data through mCurrent. The pointer that stood there is put
  // back at the end, because player is destroyed with this test and must not stay reachable.
  GuildPlayerMgr* const before = std::exchange(GuildPlayerMgr::mCurrent, &player);
  EXPECT_EQ(GuildPlayerData::getBlessed(9), 1);
  EXPECT_EQ(GuildPlayerData::getBlessed(8), 0);
  GuildPlayerMgr::mCurrent = before;
}

TEST(GuildRecords, AGuildNameTakesFourToEighteenBytesAndNoBlank) {
  test::Faults faults;  // the tips' texts are not loaded here
  // The limits count bytes, not characters: six characters of three bytes make exactly 18, and a
  // seventh makes 21. In plain letters 4 and 18 are accepted, 3 and 19 are not.
  const std::pair<std::string, bool> cases[] = {
      {"", false},
      {"Oak", false},
      {"Oaks", true},
      {std::string(18, 'a'), true},
      {std::string(19, 'a'), false},
      {"龙之谷北风林", true},     // six characters of three bytes
      {"龙之谷北风林海", false},  // seven
      {"Oak Ash", false},
  };
  for (const auto& [name, available] : cases) {
    EXPECT_EQ(GuildCreate::checkGuildNameIsAvailable(name), available) << name;
  }
  // The refused names ask for tips whose texts are missing; the faults from that are taken out
  // here.
  faults.take();
}

}  // namespace
