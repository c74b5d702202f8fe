// What the team rooms work out alone: which list a room joins and in what order, which friends may be invited, and
// how the zodiac store's countdown reads.

#include <gmock/gmock.h>

#include "features/teamcopy/SyncTeamCopyMgr.h"
#include "features/zodiac/ZodiacStoreUI.h"

using testing::ElementsAre;

namespace {

// Without a hero the player's level is 0: a copy of level 0 matches, any higher one does not.
std::vector<int> idsOf(const std::vector<LobbyCell>& rooms) {
  std::vector<int> ids;
  for (const LobbyCell& room : rooms) ids.push_back(room.roomId);
  return ids;
}

// The level is judged first: a room that does not match goes to the third list even when it is
// full, as room 7 does. Among matching rooms the member count then decides between open and full.
TEST(TeamRoomRules, RoomsGoToTheOpenTheFullOrTheOtherListInTheirOrder) {
  SyncTeamCopyMgr rooms;
  struct Room {
    int id;
    int minLevel;
    int members;
  };
  std::vector<LobbyCell> cells;
  for (const Room room : {Room{1, 0, 1}, Room{2, 0, 0}, Room{3, 0, 3}, Room{4, 30, 1}, Room{5, 10, 2}, Room{6, 0, 2},
                          Room{7, 20, 3}, Room{8, 10, 1}}) {
    // Each room is also kept in `cells`, so that the bulk call below gets the same rooms in the
    // same order.
    cells.push_back({.name = "r", .minLevel = room.minLevel, .memberCount = room.members, .roomId = room.id});
    rooms.pushRoom(cells.back());
  }
  EXPECT_THAT(idsOf(rooms.getUnfullAndMatchRoom()), ElementsAre(1, 6)) << "a room without members is never listed";
  EXPECT_THAT(idsOf(rooms.getFullAndMatchRoom()), ElementsAre(3)) << "three members fill a room";
  // Rooms 5 and 8 both ask for level 10 and keep their order of arrival; 7 with level 20 and 4
  // with level 30 follow.
  EXPECT_THAT(idsOf(rooms.getUnMatchRoom()), ElementsAre(5, 8, 7, 4)) << "the lowest level first, then as they came";
  // A whole list, sorted once, comes out as the rooms pushed one by one.
  SyncTeamCopyMgr atOnce;
  atOnce.pushRooms(cells);
  EXPECT_THAT(idsOf(atOnce.getUnfullAndMatchRoom()), ElementsAre(1, 6));
  EXPECT_THAT(idsOf(atOnce.getFullAndMatchRoom()), ElementsAre(3));
  EXPECT_THAT(idsOf(atOnce.getUnMatchRoom()), ElementsAre(5, 8, 7, 4));
  // One index runs through the three lists: 0 and 1 are the open rooms, 2 is the full one, and 3
  // to 6 are the others. Seven rooms are listed, so 7 is already past the end.
  ASSERT_NE(rooms.getLobbyCellByIdx(2), nullptr);
  EXPECT_EQ(rooms.getLobbyCellByIdx(2)->roomId, 3) << "the open rooms, then the full, then the others";
  EXPECT_EQ(rooms.getLobbyCellByIdx(6)->roomId, 4);
  EXPECT_EQ(rooms.getLobbyCellByIdx(7), nullptr);
  EXPECT_EQ(rooms.getLobbyCellByIdx(-1), nullptr);

  rooms.purgeRoom(5);
  // No room has this id, so nothing changes. Of the eight rooms pushed, the empty one was never
  // listed and room 5 is purged, which leaves six.
  rooms.purgeRoom(99);
  EXPECT_THAT(idsOf(rooms.getUnMatchRoom()), ElementsAre(8, 7, 4));
  EXPECT_EQ(rooms.roomCount(), 6);
}

TEST(TeamRoomRules, OnlyTheFirstRobotFriendStaysOutAndTheOnlineComeFirst) {
  SyncTeamCopyMgr rooms;
  const auto friendOf = [](int id, int online, int force, int robot) {
    obj_friendRoleinfo one;
    one.roleId = id;
    one.online = online;
    one.battleForce = force;
    one.robot = robot;
    return one;
  };
  // Friend 1 is the first robot and is left out, while robot 4 stays. Friend 2 has the highest
  // battle force, 900, but is offline and so comes last.
  rooms.hodeFriendMembers({friendOf(1, 1, 100, 1), friendOf(2, 0, 900, 0), friendOf(3, 1, 200, 0),
                           friendOf(4, 1, 300, 1), friendOf(5, 1, 50, 0)});
  std::vector<int> ids;
  // The pointer may be followed without a check because the count bounds the index; one past it
  // gives null, as tested below.
  for (int i = 0; i < rooms.getFriendMemberCount(); ++i) ids.push_back(rooms.getFriendMemberDataByIndex(i)->roleId);
  EXPECT_THAT(ids, ElementsAre(4, 3, 5, 2)) << "the second robot stays; online first, then by battle force";
  EXPECT_EQ(rooms.getFriendMemberDataByIndex(4), nullptr);
  EXPECT_EQ(rooms.getFriendMemberDataByIndex(-1), nullptr);
}

TEST(TeamRoomRules, TheStoresCountdownReadsHoursMinutesAndSeconds) {
  // 3661 seconds are 3600 + 60 + 1, one of each unit.
  EXPECT_EQ(ZodiacStoreUI::parshTime(3661), "01:01:01");
  EXPECT_EQ(ZodiacStoreUI::parshTime(59), "00:00:59");
  EXPECT_EQ(ZodiacStoreUI::parshTime(36000), "10:00:00");
  EXPECT_EQ(ZodiacStoreUI::parshTime(0), "00:00:00");
  // A countdown that has run below zero reads as zero, with no minus sign.
  EXPECT_EQ(ZodiacStoreUI::parshTime(-30), "00:00:00");
}

}  // namespace
