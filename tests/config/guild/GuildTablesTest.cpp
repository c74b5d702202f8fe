/*
 * Checks how guild levels, skills, the guild boss and the guild's goods are derived from their
 * tables. Two tests feed text straight into one static table, one goes through the manager's own
 * load with a fixed file name, and the last loads the sample tables. Thresholds are probed on both
 * sides, since most lookups turn a running total into a level.
 */
#include <gmock/gmock.h>

#include <climits>

#include "../TableFiles.h"
#include "config/Table.h"
#include "config/guild/GuildCfgMgr.h"

using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAre;

namespace {

const test::Lookups kLookups([](int a, int b) {
  calGuildLevel(static_cast<float>(a), static_cast<float>(b));
  calGuildBossLevel(a);
  GuildCfgMgr::getGuildSelfPresentDef(a);
  GuildCfgMgr::getSkillDef(a, b);
  GuildCfgMgr::getGadDef(a, b);
  GuildCfgMgr::getGuildBossUpLvlMaxExp(a);
  GuildCfgMgr::RemainGoods({a, b});
  // Besides the null check, the training price is asked only for counts of zero or more.
  if (const GuildBossLvlDef* boss = GuildCfgMgr::getGuildBossLvlExp(a); boss && b >= 0) boss->rmbTrainNeedRmb(b);
  std::map<int, int> skills;
  GuildCfgMgr::sSkillCfg.getAllSkillByGuildLvl(a, skills);
  std::vector<const RandGoodsDef*> drawn;
  GuildCfgMgr::sGoodsCfg.randGoods(a, drawn);
});

// Wealth of 99.1 is rounded up and meets the 100 of level 2, while 99 does not; construction of
// 49.9 is not rounded up to 50. Level 3 demands nothing but lies above societymaxlvl. With no
// wealth the result is still 1, although level 1 asks for 10.
TEST(GuildCfgMgr, ALevelTakesBothWealthRoundedUpAndConstruction) {
  const test::TableFiles files;
  GuildCfgMgr::sBasicCfg.read(
      Table(files.write("guild.ini",
                        "[golbal]\nsocietymaxlvl=2\n[1]\nsociety_lvl=1\nneed_wealth=10\n"
                        "[2]\nsociety_lvl=2\nneed_wealth=100\nneed_overbuild=50\n[3]\nsociety_lvl=3\n")));
  EXPECT_EQ(calGuildLevel(0, 0), 1);
  EXPECT_EQ(calGuildLevel(99.1f, 50), 2);
  EXPECT_EQ(calGuildLevel(99, 50), 1);
  EXPECT_EQ(calGuildLevel(5000, 49.9f), 1);
  EXPECT_EQ(GuildCfgMgr::getImpeachTime(), 14);
}

// The guild_lvl list has one entry per skill level: levels 1 and 2 belong to guild level 1, so 2
// is reported, under the id times ten. Skill 80200 belongs to guild level 2 and is absent. Costs
// missing from a short list, as at level 3 here, are 0.
TEST(GuildCfgMgr, SkillsGiveTheHighestLevelOfExactlyOneGuildLevel) {
  const test::TableFiles files;
  GuildCfgMgr::sSkillCfg.read(
      Table(files.write("skills.ini",
                        "[a]\nid=80100\nmax_lvl=3\nprev_id=1;2;3\nguild_lvl=1;1;2\nneed_gongxian=5\n"
                        "[b]\nid=80200\nmax_lvl=1\nprev_id=1\nguild_lvl=2\n")));
  std::map<int, int> levels;
  GuildCfgMgr::sSkillCfg.getAllSkillByGuildLvl(1, levels);
  EXPECT_THAT(levels, ElementsAre(Pair(801000, 2)));
  ASSERT_TRUE(GuildCfgMgr::getSkillDef(801000, 3));
  EXPECT_EQ(GuildCfgMgr::getSkillDef(801000, 3)->need_gongxian, 0);
}

TEST(GuildCfgMgr, TheBossLevelsByThresholdsAndTrainsALimitedNumberOfTimes) {
  const test::TableFiles files;
  files.write(
      "guildboss.ini",
      "[root]\nboss_id=7;8;9\nrank_bonus=100;60\nrank_range=1;3\n[boss_exp]\nboss_exp=10;500;2e3\nRmbTrainBossNum=3\n"
      "[train_boss]\ntrain_needrmb=10;20\n");
  GuildCfgMgr::loadGuildBossCfg();
  // Reaching a threshold exactly grants its level, and 2e3 is read as 2000. At the top the next
  // level stays 3, so callers still receive a row.
  for (const auto& [exp, level, next] : {std::tuple(9, 0, 1), {10, 1, 2}, {1999, 2, 3}, {2000, 3, 3}}) {
    EXPECT_EQ(calGuildBossLevel(exp), level) << exp;
    EXPECT_EQ(GuildCfgMgr::getGuildBossUpLvlMaxExp(exp)->lvl, next) << exp;
  }
  // Level 99 is held to the last row. Only two training prices are listed, and past them the price
  // is INT_MAX rather than free.
  const GuildBossLvlDef* top = GuildCfgMgr::getGuildBossLvlExp(99);
  ASSERT_TRUE(top);
  EXPECT_EQ(top->boss_id, 9);
  EXPECT_EQ(top->rmbTrainNeedRmb(2), 20);
  EXPECT_EQ(top->rmbTrainNeedRmb(3), INT_MAX);
  // Rank 0 earns nothing, and the last bonus also covers ranks beyond the final range.
  for (const auto& [rank, bonus] : {std::pair(0, 0), {1, 100}, {2, 60}, {50, 60}}) {
    EXPECT_EQ(GuildCfgMgr::getGuildBossKillCfg()->getRankBonus(rank), bonus) << rank;
  }
}

TEST(GuildCfgMgr, TheGuildsGoodsSurviveTheMerchantsLoading) {
  test::loadSampleTables();
  ASSERT_TRUE(RandGoodsCfgBase::getGoods(109));
  GuildCfgMgr::RemainGoods({101, 102, 105, 110});
  // Pointers are compared, so the goods left over must be the very rows the shared lookup returns
  // after every table has loaded.
  EXPECT_THAT(GuildCfgMgr::sGoodsCfg.mRemainGoods,
              UnorderedElementsAre(RandGoodsCfgBase::getGoods(109), RandGoodsCfgBase::getGoods(111),
                                   RandGoodsCfgBase::getGoods(112)));
}

}  // namespace
