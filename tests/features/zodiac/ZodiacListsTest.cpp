// What the zodiac copy's manager keeps of the zodiac list and the room list, however long the server makes them.

#include <gmock/gmock.h>

#include "features/zodiac/ZodiacCopyMgr.h"
#include "support/Allocations.h"
#include "support/game/Battlefield.h"

using namespace testing;

namespace {

constexpr int kRam = 1;  ///< the sample's zodiac, with the copies 506401 and 506402

obj_zodiaccopy_info copyOf(int zodiacId, int copyId, int progress = 0) {
  obj_zodiaccopy_info record;
  record.zodiacId = zodiacId;
  record.copyId = copyId;
  record.progress = progress;
  return record;
}

using ZodiacLists = test::Battlefield;

TEST_F(ZodiacLists, AZodiacNamedAgainIsListedOnceWithItsCopiesInTheAnswersOrder) {
  ZodiacCopyMgr zodiacs;
  ack_sync_zodiaccopy_list answer;
  // The ram is named twice as open and once as closed. Repeats merge within one list but not
  // across the two, so it appears once in each.
  answer.openZodiacIds = {kRam, 999, kRam};
  answer.closedZodiacIds = {kRam};
  // Copy 506402 comes before 506401 to show that the answer's order is kept. The record of zodiac
  // 7 joins no entry, as neither list names that zodiac.
  answer.copies = {copyOf(kRam, 506402, 40), copyOf(7, 506401), copyOf(kRam, 506401)};
  zodiacs.ackZodiacList(answer);
  const std::vector<ZodiacInfo>& list = zodiacs.getZodiacDataList();
  ASSERT_EQ(list.size(), 3u) << "the ram and the zodiac without a row, open; the ram, closed";
  // Open zodiacs come first, sorted by their order. Zodiac 999 has no row to take an order from,
  // so its 0 puts it before the ram.
  EXPECT_EQ(list[0].orderIndex, 0) << "a zodiac without a row is an empty record, first by its order";
  EXPECT_TRUE(list[1].open);
  EXPECT_EQ(list[1].name, "The Ram");
  ASSERT_THAT(list[1].copies, SizeIs(2));
  EXPECT_EQ(list[1].copies[0].copyId, 506402);
  EXPECT_EQ(list[1].copies[0].progress, 40);
  EXPECT_EQ(list[1].copies[0].difficultyDesc, "Hard");
  EXPECT_EQ(list[1].copies[1].copyId, 506401);
  EXPECT_FALSE(list[2].open);
  // The closed entry of the ram gets both copies too, not only the first entry that bears its id.
  EXPECT_THAT(list[2].copies, SizeIs(2));
}

TEST_F(ZodiacLists, WhatAZodiacListKeepsGrowsWithTheAnswerNotWithItsSquare) {
  if (!test::Allocations::counts()) GTEST_SKIP() << "allocations are counted in the sanitizers' builds";
  // One zodiac named again and again, with as many copies: the hostile answer of a long frame.
  const auto kept = [](int length) {
    ack_sync_zodiaccopy_list answer;
    answer.openZodiacIds.assign(length, kRam);
    for (int n = 0; n < length; ++n) answer.copies.push_back(copyOf(kRam, 506401));
    ZodiacCopyMgr zodiacs;
    // Counting starts after the answer and the manager are built, so only what ackZodiacList
    // allocates is measured.
    const test::Allocations allocated;
    zodiacs.ackZodiacList(answer);
    return static_cast<double>(allocated.bytes());
  };
  const double few = kept(200);
  const double many = kept(2000);
  // Ten times the length should cost about ten times the memory, while one set of copies for each
  // repeated name would cost about a hundred times. The bound of 20 lies between the two and
  // leaves room for the way vectors grow.
  EXPECT_LT(many, 20 * few) << "ten times the answer, " << many / few << " times the memory";
}

RoomCell roomOf(int roomId, int minLevel, int members) {
  // Only the number of members matters to the sorting, so they are left as default records.
  RoomCell cell{.roomId = roomId, .minLevel = minLevel};
  cell.members.resize(members);
  return cell;
}

std::vector<int> idsOf(const std::vector<RoomCell>& rooms) {
  std::vector<int> ids;
  for (const RoomCell& room : rooms) ids.push_back(room.roomId);
  return ids;
}

TEST_F(ZodiacLists, ARoomListIsSortedOnceAsIfEachRoomWerePushedInTurn) {
  // Without a hero the player's level is 0, so only rooms of level 0 match.
  const std::vector<RoomCell> cells = {roomOf(1, 0, 1), roomOf(2, 20, 1), roomOf(3, 0, 3),  roomOf(4, 10, 2),
                                       roomOf(5, 0, 0), roomOf(6, 0, 2),  roomOf(7, 10, 1), roomOf(8, 0, 3)};
  ZodiacCopyMgr oneByOne;
  for (const RoomCell& cell : cells) oneByOne.pushRoom(cell);
  ZodiacCopyMgr atOnce;
  atOnce.pushRooms(cells);
  // Room 5 has no members and appears in no list. Rooms 4 and 7 share level 10 and keep their
  // order, ahead of room 2 with level 20.
  EXPECT_THAT(idsOf(atOnce.getUnfullAndMatchRoom()), ElementsAre(1, 6));
  EXPECT_THAT(idsOf(atOnce.getFullAndMatchRoom()), ElementsAre(3, 8));
  EXPECT_THAT(idsOf(atOnce.getUnMatchRoom()), ElementsAre(4, 7, 2)) << "the lowest level first, then as they came";
  // Runs through the three getters as member pointers and calls each on both managers, so the two
  // ways of filling are compared list by list.
  for (auto list :
       {&ZodiacCopyMgr::getUnfullAndMatchRoom, &ZodiacCopyMgr::getFullAndMatchRoom, &ZodiacCopyMgr::getUnMatchRoom}) {
    EXPECT_EQ(idsOf((atOnce.*list)()), idsOf((oneByOne.*list)()));
  }
}

TEST_F(ZodiacLists, ARoomListCostsNoMoreThanNLogN) {
  if (!test::Allocations::counts()) GTEST_SKIP() << "allocations are counted in the sanitizers' builds";
  const auto cost = [](int length) {
    std::vector<RoomCell> cells;
    // The levels run from 0 to 6 and only level 0 matches, so about six rooms in seven land in the
    // list that is sorted by level.
    for (int n = 0; n < length; ++n) cells.push_back(roomOf(n, n % 7, 1));
    ZodiacCopyMgr zodiacs;
    const test::Allocations allocated;
    // The rooms are moved in, so that a copy of the whole list is not counted as part of the
    // sorting.
    zodiacs.pushRooms(std::move(cells));
    return static_cast<double>(allocated.bytes());
  };
  const double few = cost(200);
  const double many = cost(2000);
  // For ten times the rooms, n log n grows by about 10 * 11 / 7.6, some 14 times, and a square by
  // 100. A bound of 20 lets the first through and stops the second.
  EXPECT_LT(many, 20 * few) << "ten times the rooms, " << many / few << " times the work";
}

}  // namespace
