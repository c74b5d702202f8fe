/*
 * Writes small ini texts to files, loads them into the PvP tables and compares the lookups at
 * their edges: bounds of ranks and weeks, lists that run out, malformed entries. A fixture turns
 * each text into a path, which the test hands to a table's load before asking it anything. Most
 * tables are reached through static calls, so their rows do not belong to the fixture, and a test
 * has to load what it reads. Where a load should complain, a fault collector is created before it
 * and its text is checked afterwards.
 */
#include <gmock/gmock.h>

#include <climits>

#include "common/Clock.h"
#include "common/DateTime.h"
#include "common/Random.h"
#include "config/TableFiles.h"
#include "config/pvp/CrossServerCfg.h"
#include "config/pvp/DailyPvpCfg.h"
#include "config/pvp/ElectionCfg.h"
#include "config/pvp/KingsWarCfg.h"
#include "config/pvp/PvpCfg.h"
#include "config/pvp/PvpStoreCfg.h"
#include "config/pvp/ServerGroupCfg.h"
#include "config/pvp/SyncPvpCfg.h"
#include "config/pvp/SyncPvpModelCfg.h"
#include "support/Faults.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The results are dropped, so this callback checks no values; it only has to run through for the
// pair it is given. The guard is there because a model may not be found, and both draws go through
// that pointer.
const test::Lookups probe([](int a, int b) {
  PvpCfg::getRankAward(a);
  PvpCfg::getFreshCost(a);
  CrossServiceWarWorshipCfg::isBattleEnd(a, b, b);
  CrossServiceWarRankingsimpleCfg::getRankingSimpleAwardCount();
  CsPvpGroupCfg::isClose(a, b);
  g_RechargeRankListGroupCfg.getGroupFreshPeriod(a);
  KingsWarCfgMgr::getAllSortWarDef();
  ElectionDataMgr::getVoteAwards();
  DailyPvpCfgMgr::getSummonCost(a, b);
  DailyPvpCfgMgr::getCommonAllAwardByCount(a);
  SynPvpFuntionCfg::mCfgDef.getRmbCost(a, b);
  MilitaryCfg::setPreMilitaryIter(a);
  MilitaryCfg::GetLastMilitary(b);
  if (const auto* model = SyncPVPMatchingModelCfg::getRandomRoleModel(a)) {
    model->getRandomSkills(b);
    model->getBodyFashionPairByWeight();
  }
});

class PvpTables : public testing::Test {
 protected:
  // Counting up before use gives each text of a test its own file name, so one load can take
  // several tables. The order in which call arguments are evaluated is unspecified, so the numbers
  // need not follow the argument order; each path still belongs to its own text.
  std::string file(std::string_view text) { return mFiles.write(numbered("table", ++mCount) + ".ini", text); }

 private:
  test::TableFiles mFiles;
  int mCount = 0;
};

TEST_F(PvpTables, TheTwoArenasShareALayoutButNotTheirRules) {
  const std::string path = file(
      "[rankranges]\nranges=0;10;50\n[awardpart1]\nxiaxian=1\nis_shuzu=1\nprotoss=1;2;3\ngold=10;20\nawarditem=a,b;c,"
      "d\n"
      "[awardpart2]\nprotoss=9\ngold=90\nawarditem=e\n[immediatereward]\nprotoss=1\ngold=1\n[cooldown]\ntime=60;120\n");
  PvpCfg::load(path);
  CrossServiceWarCfg::load(path);
  // Ranks 1 to 10 fall in the first part and 11 onwards in the second, which also serves 5000, far
  // past the last bound of 50. Inside the first part gold goes by rank: 10 for rank 1, 20 for rank
  // 2, and the last value repeats up to rank 10. Rank 0 gets that last value too.
  for (const auto& [rank, gold] : {std::pair{1, 10}, {2, 20}, {10, 20}, {0, 20}, {11, 90}, {5000, 90}}) {
    EXPECT_EQ(PvpCfg::getRankAward(rank)->gold, gold) << rank;
  }
  // The same text is cut differently: one table splits the items at commas as well, the other only
  // at semicolons.
  EXPECT_EQ(PvpCfg::getRankAward(1)->awarditem, "a");
  EXPECT_EQ(CrossServiceWarCfg::getRankAward(1)->awarditem, "a,b");
  // The file sets no opening level, so these are the two tables' own defaults.
  EXPECT_EQ(std::pair(PvpCfg::getOpenLvl(), CrossServiceWarCfg::getOpenLvl()), std::pair(12, 0));
  EXPECT_EQ(PvpCfg::getResultAward(true), nullptr);
  // An index outside the list is drawn to the nearer end: -1 reads the first time and 7 the last.
  EXPECT_EQ(std::pair(PvpCfg::getCoolDownTime(-1), PvpCfg::getCoolDownTime(7)), std::pair(60, 120));
}

TEST_F(PvpTables, TheWarsWindowsEndBeforeTheirLastMinute) {
  using Week = CrossServiceWarWorshipCfg;
  // 600 seconds are ten minutes, which carry the 20:30 end to 20:40. The checks below still count
  // 20:41 as battle time and 20:42 as over.
  PvpCfg::load(file("[free]\ntimeout=600\n"));
  Week::load(file("[a]\nworshiptimes=1-00:00;5-20:00\ncspvptimes=6-20:00;6-20:30\n"));
  EXPECT_TRUE(Week::canWorship(5, 19, 59));
  // The closing minute belongs to neither state: worship is no longer possible, yet it has not
  // ended.
  EXPECT_FALSE(Week::canWorship(5, 20, 0) || Week::isWorshipEnd(5, 20, 0));
  // Day 0 counts as after day 5, not as before day 1, so the week runs on into it.
  EXPECT_TRUE(Week::isWorshipEnd(0, 10, 0));
  EXPECT_FALSE(Week::isBattleEnd(6, 20, 41));
  EXPECT_TRUE(Week::isBattleEnd(6, 20, 42));
}

TEST_F(PvpTables, TheFirstRankBracketWinsAndEachStartsALine) {
  RankBrackets ranking;
  ranking.load(
      file("[a]\nindex=2-5\nawards=1;2;3;4;5;6;7\n[b]\nindex=3\nawards=x\n[c]\nindex=9\nawards=y\n[d]\nawards=z\n"));
  // Rank 3 lies in 2-5 and also has a row of its own; the earlier row answers.
  EXPECT_EQ(ranking.awardsOf(3), "1;2;3;4;5;6;7");
  EXPECT_EQ(ranking.awardsOf(9), "y");
  // The row without an index is not handed out for rank 0.
  EXPECT_EQ(ranking.awardsOf(0), "");
  EXPECT_EQ(ranking.lineCount(), 4);
}

TEST_F(PvpTables, ADateClosesItsWholeWeekFromMonday) {
  // The entry x is no date and does not stop the one after it from counting.
  CsPvpGroupCfg::load(file("[2]\nserver_list=1;3\nclose_time=x;2024-1-14\n[5]\nserver_list=3\n"));  // a Sunday
  const std::time_t monday = Utils::parseDate("2024-01-08");
  const int week = 7 * kSecondsPerDay;
  // The closed span includes Monday's first second and excludes the next Monday's: one second
  // before is open, week - 1 is closed, week is open again.
  for (const auto& [offset, closed] : {std::pair{-1, false}, {0, true}, {week - 1, true}, {week, false}}) {
    EXPECT_EQ(CsPvpGroupCfg::isClose(1, monday + offset), closed) << offset;
  }
  // Server 3 is listed in both groups and follows the later one, which has no closing date.
  EXPECT_FALSE(CsPvpGroupCfg::isClose(3, monday));
  // A server that no group lists counts as closed. After the next load the -1 entry takes in
  // unlisted servers, and the same question gives false.
  EXPECT_TRUE(CsPvpGroupCfg::isClose(4, monday));
  CsPvpGroupCfg::load(file("[0]\nserver_list=-1\n[1]\nserver_list=1\n"));
  EXPECT_FALSE(CsPvpGroupCfg::isClose(4, monday));
}

TEST_F(PvpTables, TimedGroupsExpireAndAServerStaysInItsFirst) {
  Clock::set(Utils::parseDate("2024-01-01"));
  test::Faults faults;
  ServerGroupCfg groups;
  groups.load(file("[1]\nserverList=7\nvisibleTime=2023-01-01\n[2]\nserverList=12\nendTime=2024-02-01\n"
                   "visibleTime=2025-01-01\nrankListFreshPeriod=30\n[3]\nserverList=12;-1\nbeginTime=2024-02-01\n"
                   "endTime=2024-03-01\nvisibleTime=2025-01-01\n"),
              0);
  // Server 12 is listed by groups 2 and 3, and the load reports the repetition.
  EXPECT_THAT(faults.take(), HasSubstr("serverid:12"));
  // Group 1 was visible until 2023 and the clock stands in 2024, so server 7 falls through to the
  // -1 of group 3, although that group has not begun yet.
  EXPECT_EQ(groups.getServerGroupId(7), 3);
  // The 30 written in group 2 does not come back as it stands.
  EXPECT_EQ(groups.getGroupFreshPeriod(12), 60);
}

TEST_F(PvpTables, KingsWarLevelsAreLinkedAroundAMissingOne) {
  test::Faults faults;
  KingsWarCfgMgr::load(file("[a]\nlevel_id=3\nscene_id=1\nbosses=1-6-3-50;1-2;2-7-3-30\n[b]\nlevel_id=4\nscene_id=1\n"),
                       file("[a]\nlist_id=1\nlevel_list=3;4;9\n"),
                       file("[a]\nwar_id=1\nenter_level=30\nwar_list=1\n[b]\nwar_id=2\nenter_level=10\nwar_list=1\n"));
  EXPECT_THAT(faults.take(), testing::AllOf(HasSubstr("level:3 boss cfg error"), HasSubstr("level:9 not exist")));
  const KingsWarLevel* first = KingsWarCfgMgr::getKingsWarLevel(3);
  // The malformed boss 1-2 is reported and left out, while its neighbours still count: 50 + 30 =
  // 80.
  EXPECT_EQ(first->boss_value_total, 80);
  EXPECT_EQ(first->next_level->prev_level, first);
  // The unknown level 9 keeps its place as a null pointer, so whoever walks this list must check
  // each entry.
  EXPECT_THAT(KingsWarCfgMgr::getWarDef(1)->war_list.at(0)->level_list, ElementsAre(first, first->next_level, nullptr));
  // War 2 comes first because its enter_level of 10 is below 30, although it stands second in the
  // file.
  EXPECT_EQ(KingsWarCfgMgr::getAllSortWarDef().front()->war_id, 2);
}

TEST_F(PvpTables, VotesWinTheFirstOfficeThatTheyReach) {
  ElectionDataMgr::loadHoldVoteAndCastVoteFile(
      file("[a]\nhold_vote_id=2\nneed_min_votes=100\n[b]\nhold_vote_id=1\nneed_min_votes=500\n"), file(""),
      file("[1]\nawards=item 1001*5;1002*1\n[common]\ntempTicketid=8\n"), file(""));
  EXPECT_EQ(ElectionDataMgr::getHoldVoteInfoByVoteCount(120)->id, 2);
  // 500 votes satisfy both rows; id 1 wins even though the file lists it last.
  EXPECT_EQ(ElectionDataMgr::getHoldVoteInfoByVoteCount(500)->id, 1);
  EXPECT_EQ(ElectionDataMgr::getLastCastVoteInfo(), nullptr);
  // The entry 1002*1, which lacks the word item in front, does not appear.
  EXPECT_THAT(ElectionDataMgr::getVoteAwards(), ElementsAre(ItemGroup(1001, 5)));

  ElectionSystemCfg::load(file("[1]\nserver_list=3;-1\nbeginTime=5-20:00:01\n[2]\nserver_list=-1\n"));
  // 20 * 3600 + 1 = 72001; the leading day number 5 does not enter into it.
  EXPECT_EQ(ElectionSystemCfg::getGroupCfgByServerId(3)->beginDaySeconds, 72001);
  // Both groups carry -1, and an unlisted server gets the later one.
  EXPECT_EQ(ElectionSystemCfg::getGroupCfgByServerId(9)->groupId, 2);
}

TEST_F(PvpTables, DailyKillsAddUpToTheCap) {
  DailyPvpCfgMgr::load(
      file("[a]\nindex=2\nopenLvl=50\n[b]\nindex=1\nopenLvl=30\nsummonMonsterCost=10;20\n"),
      file("[common]\nmaxAwardCount=2\n[1]\nindex=1\ncommonMonsterAward=item 101*1;item 102*2\n"
           "[2]\nindex=2\ncommonMonsterAward=item 102*3\n[3]\nindex=3\ncommonMonsterAward=item 9*9\n"));
  EXPECT_EQ(DailyPvpCfgMgr::getDailyPvpCfg(29), nullptr);
  EXPECT_EQ(DailyPvpCfgMgr::getDailyPvpCfg(50)->index, 2);
  // The fifth summon is past the two prices and costs the last one. A row with no prices gives
  // INT_MAX, so it can't pass for free.
  EXPECT_EQ(DailyPvpCfgMgr::getSummonCost(1, 5), 20);
  EXPECT_EQ(DailyPvpCfgMgr::getSummonCost(2, 1), INT_MAX);
  // The count of 9 is cut to maxAwardCount, 2. Awards 1 and 2 are merged by item, so 102 comes to
  // 2 + 3 = 5, and the third award stays out. The single lookup gives the second award alone.
  EXPECT_THAT(DailyPvpCfgMgr::getCommonAllAwardByCount(9), ElementsAre(ItemGroup(101, 1), ItemGroup(102, 5)));
  EXPECT_THAT(DailyPvpCfgMgr::getCommonSingleAwardByCount(9), ElementsAre(ItemGroup(102, 3)));
}

TEST_F(PvpTables, ModelsDrawByWeightAndSurviveWeightlessPools) {
  const test::Faults unknownSkillsAndItems;
  SyncPVPMatchingModelCfg::load(
      file("[a]\nroleType=2\nmaxVipLvl=1\nroleTypePro=5;0\nrandSkillsNum=3\nskills0=10101-30;10201-70\n"
           "skills1=10101-0\nbodyFashionIDs=9001-0;9002-3\n[b]\nroleType=1\nroleTypePro=0\n"));
  const auto* model = SyncPVPMatchingModelCfg::getRandomRoleModel(0);
  ASSERT_EQ(model->roleType, 2);
  EXPECT_EQ(SyncPVPMatchingModelCfg::getRandomRoleModel(9)->roleType, 1);
  // The sole skill has weight 0 and is still drawn. Ids are widened on the way: 10101 splits into
  // 101 and 01 and becomes 101 * 1000 + 1 = 101001.
  EXPECT_THAT(model->getRandomSkills(1), ElementsAre(101001));
  EXPECT_EQ(model->getBodyFashionPairByWeight().first, 9002);
  EXPECT_EQ(model->getWeaponFashionPairByWeight().first, 0);
  // Pinning the same seed twice lets the test see the roll that the model will use. The weights 30
  // and 70 add up to 100, and a roll of 0 to 30 picks the first skill. The other one must follow,
  // since skills do not repeat, so two come back although three are asked for.
  for (unsigned seed = 0; seed < 300; ++seed) {
    Random::pin(seed);
    const bool lowerFirst = Random::next() % 100 <= 30;
    Random::pin(seed);
    ASSERT_EQ(model->getRandomSkills(0), (lowerFirst ? std::vector{101001, 102001} : std::vector{102001, 101001}));
  }
}

TEST_F(PvpTables, MilitaryRanksAreSearchedFromTheCursor) {
  MilitaryCfg::load(file("[a]\nglory=10\nmilitary=Low\n[b]\nglory=100\nmilitary=Mid\n[c]\nglory=300\nmilitary=Top\n"));
  EXPECT_EQ(MilitaryCfg::GetLastMilitary(5), "Low");
  MilitaryCfg::setPreMilitaryIter(150);
  // 50 would belong to Low, but the search starts at the cursor, which 150 has put on Mid, and
  // does not go back.
  EXPECT_EQ(MilitaryCfg::GetLastMilitary(50), "Mid");
  EXPECT_EQ(MilitaryCfg::GetLastMilitary(300), "Top");
  // A value of -1 does not rewind the cursor: the next threshold is still 300. The 5 below does
  // move it to Low, whose next threshold is 100.
  MilitaryCfg::setPreMilitaryIter(-1);
  EXPECT_EQ(MilitaryCfg::getNextMilitaryValue(), 300);
  MilitaryCfg::setPreMilitaryIter(5);
  EXPECT_EQ(MilitaryCfg::getNextMilitaryValue(), 100);
}

TEST_F(PvpTables, AMissingPriceIsReportedAndNeverFree) {
  test::Faults faults;
  SynPvpFuntionCfg::load(file("[common]\nmaxBuyTimes=3\nneedGold=1;2;3\nneedRMB=10;20\n"));
  EXPECT_THAT(faults.take(), HasSubstr("buytimes configure error"));
  // The first argument is what was already bought: purchases one and two cost 10 + 20 = 30.
  // Starting from 1, the range reaches the third purchase, which has no price, so the whole sum
  // becomes INT_MAX.
  EXPECT_EQ(SynPvpFuntionCfg::mCfgDef.getRmbCost(0, 2), 30);
  EXPECT_EQ(SynPvpFuntionCfg::mCfgDef.getRmbCost(1, 2), INT_MAX);
}

TEST_F(PvpTables, OnlyTheSynchronisedStoreSkipsGoods) {
  const std::string path = file("[10]\nindex=1\nid=7\nstore_type=1\n[9]\nindex=1\nid=8\ndesc=\ndesc_id=4\n");
  PvpStoreCfg::load(path);
  SynPvpStoreCfg::load(path);
  EXPECT_EQ(PvpStoreCfg::getGoodsDefByIdx(1)->id, 7);
  // Both rows claim index 1, and this table passes over the one marked store_type=1.
  EXPECT_EQ(SynPvpStoreCfg::getGoodsDefByIdx(1)->id, 8);
  // An empty desc is still a present desc, so desc_id=4 is not taken up.
  EXPECT_EQ(SynPvpStoreCfg::getGoodsDefByIdx(1)->descId, 0);
}

}  // namespace
