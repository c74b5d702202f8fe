// What the tower's manager works out alone: the floors passed, the floors that still earn awards, and when the
// rankings ask for more rows.

#include <gmock/gmock.h>

#include "config/pve/VientianeTowerCfg.h"
#include "features/vientianetower/VientianeTowerCopyMgr.h"

namespace {

TEST(TowerRules, CellsAreReplacedByDifficultyAndAwardFloorsNeverGoBelowZero) {
  VientianeTowerCopyMgr tower;
  tower.changeVientianeTowerCell({2, 3});
  tower.changeVientianeTowerCell({1, 1});
  tower.changeVientianeTowerCell({2, 4});
  EXPECT_EQ(tower.TowerCells.size(), 2u);
  EXPECT_EQ(tower.getVientianeDataByDifficulty(2).floorsPassed, 4);
  EXPECT_EQ(tower.getVientianeDataByDifficulty(3).floorsPassed, 0);
  EXPECT_EQ(tower.getAllPassTimes(), 5);

  const int saved = VientianeTowerCfg::_common_fight_has_award_layer;
  VientianeTowerCfg::_common_fight_has_award_layer = 8;
  EXPECT_EQ(tower.awardFloorsLeft(), 3);
  tower.changeVientianeTowerCell({3, 9});
  EXPECT_EQ(tower.awardFloorsLeft(), 0);
  VientianeTowerCfg::_common_fight_has_award_layer = saved;

  VientianeTowerCfgDef row;
  row.first_scene = 506701;
  row.max_layer = 4;
  EXPECT_EQ(tower.getSceneidByDifficulty(2, row), -1) << "every floor passed";
  EXPECT_EQ(tower.getSceneidByDifficulty(1, row), 506701);
}

TEST(TowerRules, APetWhoseStageChangesLeavesEveryChoice) {
  VientianeTowerCopyMgr tower;
  tower.changeChooseCutePetRecords(1, {2, 1, 1, 0.15f});
  tower.changeChooseCutePetRecords(3, {2, 1, 1, 0.2f});
  tower.changeChooseCutePetRecords(2, {1, 1, 0, 0.05f});
  tower.detectionAndDelCutePetRecords(2);
  EXPECT_FALSE(tower.getChooseCutePetRecords(1));
  EXPECT_FALSE(tower.getChooseCutePetRecords(3));
  ASSERT_TRUE(tower.getChooseCutePetRecords(2));
  EXPECT_EQ(tower.getChooseCutePetRecords(2)->modelId, 1);
}

/// Answers of odd sizes: the flag of each ten is asked once, and never past the hundredth.
TEST(TowerRules, RankingsAskOnceForEachTenAndStopAtTheirLimit) {
  VientianeTowerCopyMgr tower;
  const auto grow = [&](int size) { tower.ServerRankList.resize(static_cast<std::size_t>(size)); };
  grow(10);
  tower.askNextRankPage(false);
  EXPECT_EQ(tower.ServerRankPageAsked[1], 1);
  grow(13);  // a short answer: the ranking stays within the same ten, whose flag is set
  tower.askNextRankPage(false);
  EXPECT_EQ(std::count(tower.ServerRankPageAsked.begin(), tower.ServerRankPageAsked.end(), 1), 1);
  grow(997);
  tower.askNextRankPage(false);
  EXPECT_EQ(tower.ServerRankPageAsked[99], 1);
  grow(1008);  // past the limit, where floor(size / 10) would be the hundredth flag
  tower.askNextRankPage(false);
  EXPECT_EQ(std::count(tower.ServerRankPageAsked.begin(), tower.ServerRankPageAsked.end(), 1), 2);
  tower.clearRankData();
  EXPECT_EQ(std::count(tower.ServerRankPageAsked.begin(), tower.ServerRankPageAsked.end(), 1), 0);
  EXPECT_EQ(tower.getServerRankDatasByIndex(0), nullptr);
}

}  // namespace
