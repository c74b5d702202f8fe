/*
 * Checks the dungeon, boss and trial tables by loading short texts through a fixture and asking
 * for rows, prices and awards. Many cases deal with gaps and bad entries: whether an item is
 * dropped, keeps its place as a zero or is reported but retained. Some loads also consult the
 * scene table, so scenes are set up before them. The tables are static, and a few tests write to
 * their public members directly to get an exact starting state.
 */
#include <gmock/gmock.h>

#include <climits>

#include "common/Clock.h"
#include "common/DateTime.h"
#include "config/TableFiles.h"
#include "config/pve/CatcherGiftCfg.h"
#include "config/pve/CopyExtraAwardCfg.h"
#include "config/pve/DragonTrialCfg.h"
#include "config/pve/DungeonCfg.h"
#include "config/pve/FamousCfg.h"
#include "config/pve/MysticalCopyCfg.h"
#include "config/pve/SyncTeamCopyCfg.h"
#include "config/pve/TimeLimitKillCopyCfg.h"
#include "config/pve/WakeBossCfg.h"
#include "config/pve/WaveCfg.h"
#include "config/pve/WorldBossCfg.h"
#include "config/pve/ZodiacCfg.h"
#include "config/world/SceneCfg.h"
#include "support/Faults.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Where a lookup needs a map or scene id, one is fixed and only the second value varies, so that
// the inner lists are reached too. Output lists and the boss are filled but not examined.
const test::Lookups probe([](int a, int b) {
  DungeonCfg::getResetCost(a, b);
  DungeonCfg::getEnergyConsumption(static_cast<SceneType>(a), b);
  MysticalCopyListCfg::findNoOpenList({a, b});
  std::vector<int> ids;
  MysticalMonsterDef boss;
  MysticalCopyCfg::getMysticalMonsterIds(506201, a, false, ids, boss);
  ChallengeCfg::getChallengeCfg(a, b);
  DefendStatueCfg::getWaveSumforDefengLvl(a);
  FamousCfg::getFamousCfgNew(a, b, a);
  FamousDataCfg::getFamousHeroBaseDef(a, b);
  ZodiacCfg::getZodiacCopyIdByZodiacId(a, b);
  ZodiacCommonCfg::getPointsBonusPercentageByNum(a);
  SyncTeamCopyFunctionCfg::getIncomeMultiple(a);
  TimeLimitKillCopyCfg::getTlkMonsterCfg(506601, a);
  WakeBossCfg::getMultipleByRank(a, b);
  CatcherGiftCfgMgr::getCanTopKickCountByPoint(506801, a);
  CatcherGiftCfgMgr::getTopKickCost(506801, a);
});

class PveTables : public testing::Test {
 protected:
  // The counter gives every table of a test its own name, so two tables passed to one load cannot
  // overwrite each other.
  std::string file(std::string_view text) { return mFiles.write(numbered("table", ++mCount) + ".ini", text); }

 private:
  test::TableFiles mFiles;
  int mCount = 0;
};

// Two lists may hold the same dungeon id. Asking with the list gives row a, with 5 energy, while
// the id alone gives the row read last, with 9. A reset beyond the price list returns -1, which
// callers must not take for a price.
TEST_F(PveTables, DungeonsAreFoundByListAndTheLastOfAnIdByIdAlone) {
  DungeonCfg::load(
      file("[Normal_Dungeons]\ndungeon_list=a;\n[Guild_Dungeons]\ndungeon_list=b\n"
           "[a]\ndungeonid=1\nenergy_consumption=5\n[b]\ndungeonid=1\nenergy_consumption=9\nrmbcost=10;x\n"));
  EXPECT_EQ(DungeonCfg::getDungeonCfg(SceneType::Dungeon, 1)->energy_consumption, 5);
  EXPECT_EQ(DungeonCfg::getEnergyConsumption(1), 9);
  EXPECT_EQ(DungeonCfg::getEnergyConsumption(SceneType::Dungeon, 1), 0);
  EXPECT_EQ(DungeonCfg::getEnergyConsumption("Normal_Dungeons", 1), -1);
  EXPECT_EQ(DungeonCfg::getResetCost(1, 0), 10);
  EXPECT_EQ(DungeonCfg::getResetCost(1, 2), -1);
}

// The period is a product, 7 * 24 = 168. With 3 and 5 open, the closed lists start after 3 and go
// round: 4, then 1 and 2. The opening 7 is not among the five lists, so all are closed in plain
// order. findNoOpenList() stores its result, and a new call replaces the old one.
TEST_F(PveTables, ClosedMysticalListsFollowTheFirstOpenOne) {
  MysticalCopyListCfg::load(file("[global]\nlistcount=5\nreplace_period=7 * 24\n[2]\ncopylist=101; 102x\n"));
  EXPECT_EQ(MysticalCopyListCfg::replacePeriod, 168);
  EXPECT_EQ(MysticalCopyListCfg::getIndexFromCopyId(102), 2);
  MysticalCopyListCfg::findNoOpenList({3, 5});
  EXPECT_THAT(MysticalCopyListCfg::getNoOpenList(), ElementsAre(4, 1, 2));
  MysticalCopyListCfg::findNoOpenList({7});
  EXPECT_THAT(MysticalCopyListCfg::getNoOpenList(), ElementsAre(1, 2, 3, 4, 5));
}

// The value 5 is over monster1's -1 and under monster2's 50, so the first stays away and leaves a
// 0 in its place. Passing true makes everyone appear. The ids are appended, so the vector holds
// both rounds, and a boss that stays away clears only the monster id, not the time.
TEST_F(PveTables, MysticalMonstersThatStayAwayKeepTheirPlace) {
  MysticalCopyCfg::load(
      file("[12]\nmonstercount=2\nmonster1=5;0;0;0\nappearprops1=-1\nmonster2=6\nappearprops2=50\n"
           "monster_discount=0;2\nmysticalboss=9;0;0\nbossappearprops=-1\n"));
  std::vector<int> ids;
  MysticalMonsterDef boss{.monsterId = 1, .existTime = 7};
  MysticalCopyCfg::getMysticalMonsterIds(12, 5, false, ids, boss);
  EXPECT_EQ(std::pair(boss.monsterId, boss.existTime), std::pair(0, 7));
  MysticalCopyCfg::getMysticalMonsterIds(12, 5, true, ids, boss);
  EXPECT_THAT(ids, ElementsAre(0, 6, 5, 6));
  EXPECT_EQ(boss.monsterId, 9);
}

// Ids 301 and 302 are waves 1 and 2 of level 3; 303 is missing, so 304 does not count. The empty
// monster entry and the one with two fields are dropped, while spaces around the numbers are
// accepted.
TEST_F(PveTables, WavesEndAtTheFirstGap) {
  ChallengeCfg::load(file("[a]\nid=301\nmonster=7*3*-1*-1;;8*1; 9*1* 10*20\n[b]\nid=302\n[c]\nid=304\n"));
  EXPECT_EQ(ChallengeCfg::getWaveSumforChallengeLvl(3), 2);
  EXPECT_THAT(ChallengeCfg::getChallengeCfg(3, 1)->monsters,
              ElementsAre(testing::FieldsAre(7, 3, -1, -1), testing::FieldsAre(9, 1, 10, 20)));
}

// The id alone decides the kind of row: 10001 becomes dungeon wave 1, and 3000 is not available as
// a role. Missing skills are skipped here, so skill2 becomes the first element, and 3305 is
// widened to 33005.
TEST_F(PveTables, TheHallOfFameTellsRolesFromWavesByTheirIds) {
  FamousCfg::load(file("[a]\nid=154\nhit=7.9\nskill2=3305\n[b]\nid=3000\n[c]\nid=10001\nlimit_time=90\n"));
  FamousDataCfg::load(file("[global]\npass_layers=15\n[h]\nid=143\n"));
  EXPECT_THAT(FamousCfg::getFamousCfgNew(4, 1, 1)->skills, ElementsAre(33005));
  EXPECT_EQ(FamousCfg::getFamousCfg(3000), nullptr);
  EXPECT_EQ(FamousCfg::getFamousDungeCfg(1)->limit_time, 90);
  EXPECT_NE(FamousDataCfg::getFamousHeroBaseDef(3, 2), nullptr);
}

// Bosses 1 and 2 both name 3 as the next, and the first of them is kept as its predecessor. Nobody
// leads to boss 2, so it is its own. The gold is 100 * 1.5 = 150.
TEST_F(PveTables, WorldBossesKnowTheOneBefore) {
  WorldBossCfg::load(file("[root]\nboss_id=1;2;3\nnext_boss=3;3\nboss_award_factor=1.5\ngold_award=100\n"));
  EXPECT_EQ(WorldBossCfg::bosses.find(3)->prev_boss, 1);
  EXPECT_EQ(WorldBossCfg::bosses.find(2)->prev_boss, 2);
  EXPECT_EQ(WorldBossCfg::bosses.find(1)->gold_award, 150);
}

// The total counts the monsters really in the scene: two of kind 1 at 10 and one of kind 3 at 30
// make 50, and kind 2 adds nothing. Copy 102 has no scene, which is reported, yet it can still be
// found by its difficulty.
TEST_F(PveTables, AFaultyZodiacCopyIsReportedAndKept) {
  SceneCfg::cfg.edit(101).sceneMonsters = {{1}, {1}, {3}};
  test::Faults faults;
  ZodiacCfg::load(file("[a]\nzodiacid=5\nzodiacCopyIds=100;101;102\n"),
                  file("[a]\nzodiacCopyId=101\nmonsterIds=1;2;3\nvantagesProgress=10;20;30\nmageskills=20203\n"
                       "[b]\nzodiacCopyId=102\ndifficultyDegree=1\nmonsterIds=1\n"));
  EXPECT_THAT(faults.take(), testing::AllOf(HasSubstr("zodiacScene not exist :102"), HasSubstr("没有配置: 102")));
  EXPECT_EQ(ZodiacCfg::getZodiacCopyById(101)->totalVantagesProgress, 50);
  EXPECT_THAT(ZodiacCfg::getZodiacCopyById(101)->getwearingSkillsByJob(ObjJob::Mage), ElementsAre(202003));
  EXPECT_EQ(ZodiacCfg::getZodiacCopyIdByZodiacId(5, 1), 102);
}

// Awards come back in rising order whatever the file order. The lower bound is excluded and the
// upper included, so passing the last total as the next start cannot grant 300 twice.
TEST_F(PveTables, ADragonTrialAwardIsReachedOnlyOnce) {
  DragonTrialCfg::load(file(""), file("[a]\ndamageAmount=300\n[b]\ndamageAmount=100\n[c]\ndamageAmount=200\n"));
  const auto reached = [](int from, int to) {
    std::vector<int> amounts;
    for (const auto* award : DragonTrialCfg::getProgressAward(from, to)) amounts.push_back(award->damageAmount);
    return amounts;
  };
  EXPECT_THAT(reached(100, 300), ElementsAre(200, 300));
  EXPECT_THAT(reached(300, 1000), IsEmpty());

  // Each group of a copy yields one award. Weight 0 excludes an entry, which leaves a single
  // possible draw in the first group and an empty result in the second.
  DragonTrialCfg::dragonTrialCopyAwardVec = {{1, {{0, "never"}, {3, "always"}}}, {1, {{0, "weightless"}}}};
  EXPECT_THAT(DragonTrialCfg::getDragonTrialCopyAwardsByCopyId(1), ElementsAre("always", ""));
}

TEST_F(PveTables, MultiplesComeFromTheFirstEntryThatFits) {
  SyncTeamCopyFunctionCfg::load(file("[common]\nintimacy_base=100;500;900\naward_multiple=1.25;1.5\n"));
  EXPECT_EQ(SyncTeamCopyFunctionCfg::getIncomeMultiple(100), 1.5f);
  EXPECT_EQ(SyncTeamCopyFunctionCfg::getIncomeMultiple(500), 1.25f);

  // The entry 10 7 has no range and is passed over. A value of 10 fits both 1-10 and 10-20, and
  // the first gives 2. Outside the ranks 2-5 or the value ranges the multiple is 1.
  WakeBossCfg::load(file("[a]\natkRank=2-5\nawardMultiple=10 7;1-10 2;10-20 3\n"));
  const int cases[][3] = {{2, 10, 2}, {5, 11, 3}, {5, 21, 1}, {6, 10, 1}};
  for (const auto& [rank, value, multiple] : cases) EXPECT_EQ(WakeBossCfg::getMultipleByRank(rank, value), multiple);
}

// Group 1 announces two monsters but defines one, and the missing one is skipped. Monster 8 stands
// in both groups, so it is listed twice, while the lookup by id returns the first group's row with
// 1.5.
TEST_F(PveTables, TimeLimitMonstersAreListedGroupByGroup) {
  TimeLimitKillCopyCfg::load(
      file("[7]\ngroupnum=2\nmonsternum1=2\nmonster1_1=8;0;0;1.5\nmonsternum2=2\n"
           "monster2_1=8;0;0;2\nmonster2_2=9;0;0;1\n"));
  EXPECT_THAT(TimeLimitKillCopyCfg::getAllMonsterModByMap(7), ElementsAre(8, 8, 9));
  EXPECT_EQ(TimeLimitKillCopyCfg::getTlkMonsterCfg(7, 8)->soulScale, 1.5f);
}

// Both ends are excluded, so in a period of two seconds only the middle one counts. A begin date
// without a time means midnight.
TEST_F(PveTables, AnExtraAwardHoldsStrictlyInsideItsPeriod) {
  CopyExtraAwardCfg::load(file("[1]\ncopy_id=4\nbegin_time=2020-05-01\nend_time=2020-05-01 00:00:02\n"));
  for (const int second : {0, 1, 2}) {
    Clock::set(Utils::parseDate("2020-05-01") + second);
    EXPECT_EQ(CopyExtraAwardCfg::getExtraAward(4) != nullptr, second == 1);
  }
}

// The entries of flopNeedPoint need not rise: 100 points meet the second entry and earn two flops.
// Extra flops beyond the price list cost the last price, 20, and a scene without prices asks
// INT_MAX. Scene 1 is reported for its unknown effect and its rewards but stays usable.
TEST_F(PveTables, CardFlopsAreEarnedByScoreAndNeverFree) {
  test::Faults faults;
  CatcherGiftCfgMgr::load(file(""), file("[a]\nsceneid=1\nflopNeedPoint=300;100\nextraflopCost=10;20\neffects=4\n"
                                         "[b]\nsceneid=2\n"));
  EXPECT_THAT(faults.take(),
              testing::AllOf(HasSubstr("接宝副本:1 没找到对应4的效果"), HasSubstr("接宝副本:1 翻牌奖励错误")));
  EXPECT_EQ(CatcherGiftCfgMgr::getCanTopKickCountByPoint(1, 99), 0);
  EXPECT_EQ(CatcherGiftCfgMgr::getCanTopKickCountByPoint(1, 100), 2);
  EXPECT_EQ(CatcherGiftCfgMgr::getTopKickCost(1, 1), 10);
  EXPECT_EQ(CatcherGiftCfgMgr::getTopKickCost(1, 3), 20);
  EXPECT_EQ(CatcherGiftCfgMgr::getTopKickCost(2, 1), INT_MAX);
}

}  // namespace
