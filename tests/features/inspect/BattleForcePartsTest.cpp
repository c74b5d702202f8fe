// How the parts of the battle force add up: by the kinds of the descriptions, each new breakdown in place of the
// last.

#include <gmock/gmock.h>

#include "config/role/RoleBattleForceCfg.h"
#include "features/inspect/RoleBattleFoceMgr.h"
#include "support/Folders.h"

namespace {

class BattleForceParts : public testing::Test {
 protected:
  void SetUp() override {
    RoleBattleForceCfg::load(mFolder.write("roleBattleForceDesc.ini",
                                           "[1]\nindex=1\nbattleName=Level\ncomposeIndex=1;4\n"
                                           "[2]\nindex=2\nbattleName=Equipment\ncomposeIndex=2\n"
                                           "[3]\nindex=3\nbattleName=Pets\ncomposeIndex=3;4\n"));
  }

  test::TempDir mFolder;
};

int valueOf(const RoleBattleForceData& record, int kind) {
  for (const BattleForceInfo& part : record.parts) {
    if (part.index == kind) return part.value;
  }
  return -1;
}

TEST_F(BattleForceParts, ItemsAddUpByKindAndANewBreakdownReplacesTheOld) {
  RoleBattleFoceMgr parts;
  ASSERT_EQ(parts.mySelf().parts.size(), 3u) << "one part per description row";
  parts.changeMySelfData({{2, 100}, {2, 50}, {9, 1000}, {4, 7}});
  EXPECT_EQ(valueOf(parts.mySelf(), 2), 150);
  // The table keeps its rows from the highest index down: an id of two rows counts for the higher.
  EXPECT_EQ(valueOf(parts.mySelf(), 3), 7);
  EXPECT_EQ(valueOf(parts.mySelf(), 1), 0);
  EXPECT_EQ(parts.getMySelfAllBattleForce(), 157) << "an id of no row changes nothing";
  parts.changeMySelfData({{3, 5}});
  EXPECT_EQ(parts.getMySelfAllBattleForce(), 5);
  EXPECT_EQ(parts.mySelf().parts.size(), 3u);
}

TEST_F(BattleForceParts, TheOtherSumNeedsItsIdsTheOtherWayRound) {
  RoleBattleFoceMgr parts;
  parts.changeOtherData(11, 22, {{1, 30}});
  EXPECT_EQ(parts.getOtherAllBattleForce(22, 11), 30);
  EXPECT_EQ(parts.getOtherAllBattleForce(11, 22), 0);
  parts.changeOtherData(5, 5, {{1, 30}});
  EXPECT_EQ(parts.getOtherAllBattleForce(5, 5), 30);
}

}  // namespace
