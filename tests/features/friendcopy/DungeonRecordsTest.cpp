// What the dungeons' managers work out alone: the records of the friend dungeons, and how far a dungeon may be swept.

#include <gmock/gmock.h>

#include "config/pve/DungeonCfg.h"
#include "features/friendcopy/FriendCopyMgrs.h"
#include "support/Folders.h"

namespace {

// Puts hand-made records and states into fresh managers and reads them back through the getters.
// The friend records arrive in one reset and are then asked by index, while the sweep joins a
// dungeon table, written to a temporary folder, with a state set beforehand.
TEST(DungeonRecords, AFinishedDungeonIsNeitherNewNorHalfWay) {
  TeamDungeonMgr friends;
  ack_friendDunge_reset records;
  records.records = {{5, -1}, {6, 4002}};
  friends.resetTeamDungeonData(records);
  EXPECT_FALSE(friends.isNewFight(5));
  EXPECT_FALSE(friends.isHalfWayQuit(5));
  EXPECT_TRUE(friends.isHalfWayQuit(6));
  EXPECT_EQ(friends.getRecordByIndex(6), 4002);
  EXPECT_TRUE(friends.isNewFight(7));
  EXPECT_EQ(friends.getRecordByIndex(7), 0);
}

TEST(DungeonRecords, ASweepReachesTheFirstLevelAndTheProgressOfTheState) {
  const test::TempDir folder;
  DungeonCfg::load(folder.write("dungeon.ini", "[Normal_Dungeons]\ndungeon_list=1\n[1]\ndungeonid=1\nfirstmap=1001\n"));
  struct Case {
    int level;
    bool sweepable;
  };
  // The level to be swept is 1003 in each case; the state's own level decides. 1003 still passes
  // and 1004 does not, 0 passes and -1 does not.
  for (const Case& c : {Case{1004, false}, Case{1003, true}, Case{-1, false}, Case{0, true}}) {
    DungeonMgr states;
    states.setDungeonStateByIndex({1, c.level, 0, 203}, 1);
    EXPECT_EQ(states.setReallyCanSweepedLevel(1), 1003);
    EXPECT_EQ(states.DungeonCanSweepedByIndex(1), c.sweepable) << "level " << c.level;
  }
  DungeonMgr states;
  EXPECT_FALSE(states.DungeonCanSweepedByIndex(1)) << "no state, no sweep";
  states.setDungeonStateByIndex({1, 2, 0, 0}, 1);
  states.setDungeonStateByIndex({9, 3, 0, 0}, 9);  // a dungeon not in the list is appended
  // This second state for dungeon 1 replaces the first, so three calls leave two entries.
  states.setDungeonStateByIndex({1, 5, 1, 0}, 1);
  ASSERT_EQ(states.states().size(), 2u);
  EXPECT_EQ(states.getDungeonLevelByIndex(1), 5);
  EXPECT_EQ(states.getDungeonResetTimesByIndex(1), 1);
}

}  // namespace
