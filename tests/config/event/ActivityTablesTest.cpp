/*
 * Writes small INI tables, loads them through static config classes and compares lookups with
 * values worked out by hand. Loaded rows stay in those classes, so each test loads its tables
 * before it asks anything, and tests that depend on the time set the shared Clock around the load
 * or the lookups. The last two tests read the sample tables instead and check that separate tables
 * agree with one another. A lookup probe at the top calls many of the same functions with plain
 * integers and ignores what they return.
 */
#include <gmock/gmock.h>

#include <climits>

#include "../TableFiles.h"
#include "common/Clock.h"
#include "common/DateTime.h"
#include "config/event/ActivityCfg.h"
#include "config/event/AnswerActivityCfg.h"
#include "config/event/AwardCfg.h"
#include "config/event/DailyScheduleCfg.h"
#include "config/event/GashaponMachinesCfg.h"
#include "config/event/LotteryNewCfg.h"
#include "config/event/QueenBlessCfg.h"
#include "config/event/WishingWellCfg.h"
#include "config/guild/AllianceCfg.h"
#include "config/system/NewguidanceCfg.h"
#include "support/Faults.h"

using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Results are thrown away, so the body demands only that a lookup returns for whatever pair it is
// given. A lookup that hands back a row has its pointer tested before the row is used.
const test::Lookups kLookups([](int a, int b) {
  ActivityCfg::getAllDataBySort({a, b, 10}, a);
  OrdinaryActivityCfg::getSortedPetActDatas({a, b});
  LimitActivityCfg::getActivityIdByTicketId(a);
  FunnyActCfg::getFunnyActByIndex(a);
  AnswerActivityCfg::getRandomQuestions();
  AnswerActivityCfg::chargeQuestion(a, {b});
  AnswerActivityCfg::getChangeQuestionCost(a);
  FriendRewardCfg::getRankAward(a);
  FriendAwardCoefCfg::getFriendsCountCoef(a);
  if (const DailyScheduleCfgDef* event = DailyScheduleCfg::getCfg(a); event && event->getPoint(b) != 0)
    event->describe();
  GashaponMachinesCfg::getViplvlBuyTimesLimit(a, b);
  GashaponMachinesCfg::getGashaponMachinesAwardItemByLvl(a, b);
  lotteryNewCfg::getLotteryNewGroupData(a);
  QueenBlessCfg::getQueenBlessFat(a, b);
  QueenBlessCfg::getRemainTime();
  WishingWellCfg::getTypePropCountByLvl(a, b);
  g_WishingGroupCfg.getGroupCfgByServerId(a);
  AllianceSysCfgMgr::getAllianceSysCfgDefByVal(a);
  AllianceRankAwardCfgMgr::getRankAward(a, b);
});

template <typename Row>
std::vector<int> idsOf(const std::vector<const Row*>& rows) {
  std::vector<int> ids;
  for (const Row* row : rows) ids.push_back(row->id);
  return ids;
}

// At level 10 the featured 5 leads, then the open 4 and 3 by sort, then 2, which is not among the
// open ids, then 1, whose lvl of 20 is out of reach. Activity 2 needs level 99 as well, yet stays
// ahead of 1, so being closed is decided before level. Without a level, 1 returns to the featured
// group. Arena rows 6 and 7 are left out of the list although getCfg(6) finds its row.
TEST(ActivityCfg, ListsFeaturedThenOpenThenClosedThenOutOfReach) {
  const test::TableFiles files;
  ActivityCfg::load(files.write("activity.ini",
                                "[a]\nid=1\nenable=1\nsort=1\nlvl=20\nis_flash=1\n[b]\nid=2\nenable=1\nsort=2\nlvl=99\n"
                                "[c]\nid=3\nenable=1\nsort=4\n[d]\nid=4\nenable=1\nsort=3\nis_guild=2\n"
                                "[e]\nid=5\nenable=1\nsort=5\nis_flash=1\n[f]\nid=6\nenable=1\nis_arena=1\n"
                                "[g]\nid=7\nenable=1\nis_guild=1\nis_arena=1\n[h]\nid=43\nenable=2\nday=6;7\n"));
  EXPECT_THAT(idsOf(ActivityCfg::getAllDataBySort({1, 3, 4, 5, 6}, 10)), ElementsAre(5, 4, 3, 2, 1));
  EXPECT_THAT(idsOf(ActivityCfg::getAllDataBySort({1, 3, 4, 5, 6})), ElementsAre(1, 5, 4, 3, 2));
  // Activity 3 is open 50000 times over and must still be listed once. Activity 1 is featured but
  // not open here, so it sorts with the closed ones as 1, 2, 4.
  std::vector<int> repeated(50000, 3);
  repeated.push_back(5);
  EXPECT_THAT(idsOf(ActivityCfg::getAllDataBySort(repeated)), ElementsAre(5, 3, 1, 2, 4)) << "each activity once";
  EXPECT_THAT(ActivityCfg::getGuildActivityTotalId(), ElementsAre(4, 7));
  EXPECT_TRUE(ActivityCfg::getCfg(6));
  // enable=2 keeps row 43 out of getCfg, but its day list is still read.
  EXPECT_FALSE(ActivityCfg::getCfg(43));
  EXPECT_THAT(ActivityCfg::getGuildTreasureFightOpenDays(), ElementsAre("6", "7"));
}

// The path runs from activity 7 through its map_list to the cost of each map. Map 51 gives ticket
// 901 and ignores the second cost, 902. The doubled space in map 50's cost keeps 900 from being
// recognised, and map 52 has no section at all.
TEST(LimitActivityCfg, OnlyTheFirstCostIsTheTicket) {
  const test::TableFiles files;
  LimitActivityCfg::load(files.write("tickets.ini",
                                     "[ticket_activity]\nactivity_id=7\n[7]\nmap_list=50;51;52\n"
                                     "[50]\ncost=item  900*1\n[51]\ncost=item 901*1;item 902*1\n"));
  for (const auto& [item, activity] : {std::pair(901, 7), {902, 0}, {900, 0}}) {
    EXPECT_EQ(LimitActivityCfg::getActivityIdByTicketId(item), activity) << item;
  }
}

TEST(AnswerActivityCfg, DrawsEasyBeforeHardAndReplacesWithinTheDifficulty) {
  const test::TableFiles files;
  AnswerActivityCfg::load(
      files.write("bank.ini",
                  "[1]\nid=1\nanswer=3\nselect1=a\nselect2=b\nselect3=c\n[2]\nid=2\n[3]\nid="
                  "3\ndifficulty=2\n[4]\nid=4\ndifficulty=2\n"),
      files.write("base.ini",
                  "[root]\ndifficulty=1;5\n[award]\n5-15=late\n10-20=early\n[totalaward]\ntotalday12=30\n"));
  // The base table asks for one question of difficulty 1 and five of difficulty 2. Only two hard
  // ones exist, so the draw stops at three. Questions 1 and 2 name no difficulty and count as
  // easy.
  EXPECT_THAT(AnswerActivityCfg::getRandomQuestions(), ElementsAre(AnyOf(1, 2), AnyOf(3, 4), AnyOf(3, 4)));
  // The second argument holds the ids already used. Question 3 can only become 4, and once both
  // easy questions are used the answer is 0 instead of a hard one.
  EXPECT_EQ(AnswerActivityCfg::chargeQuestion(3, {3}), 4);
  EXPECT_EQ(AnswerActivityCfg::chargeQuestion(1, {1, 2}), 0);
  EXPECT_TRUE(AnswerActivityCfg::isRightAnswer(1, AnswerActivityCfg::findOriginalSelection(1, "c")));
  EXPECT_FALSE(AnswerActivityCfg::isRightAnswer(9, 0));
  // A score of 12 lies in both 5-15 and 10-20, and the range written second wins.
  EXPECT_EQ(AnswerActivityCfg::getScoreRewards(12), "early");
  EXPECT_EQ(AnswerActivityCfg::getChangeQuestionCost(0), 0);
  EXPECT_EQ(AnswerActivityCfg::getTotalawardItem(12).totalday, 30);
}

// The remaining time counts to the next start, even inside an open window. At 12:30:00 that is
// 18:00, 19800 seconds away, and at 19:00:30 it is 12:30 tomorrow, 62970 seconds away. An end of
// 13:05 holds through 13:05:59, and a start of 18 with no minutes means 18:00.
TEST(QueenBlessCfg, AWindowLastsToTheEndOfItsLastMinute) {
  const test::TableFiles files;
  QueenBlessCfg::load(files.write(
      "queen.ini", "[1]\nid=1\nstart_time=12:30\nend_time=13:05\n[2]\nid=2\nstart_time=18\nend_time=19:00\n"));
  const struct {
    std::string time;
    bool isOpen;
    int remaining;
  } cases[] = {{"12:29:59", false, 1},
               {"12:30:00", true, 19800},
               {"13:05:59", true, 17641},
               {"13:06:00", false, 17640},
               {"19:00:30", true, 62970}};
  for (const auto& [time, isOpen, remaining] : cases) {
    // std::stoi stops at the first character that is not a digit, so each call reads just one
    // field of the time.
    Clock::set(Utils::mktimeFromToday(std::stoi(time), std::stoi(time.substr(3)), std::stoi(time.substr(6))));
    EXPECT_EQ(QueenBlessCfg::isActivityTime(), isOpen) << time;
    EXPECT_EQ(QueenBlessCfg::getRemainTime(), remaining) << time;
  }
  Clock::reset();
}

// Level 1 is below the 5-10 pool and still gets it, because only the upper level is compared; 31
// is above both pools and gets nothing. A draw count must exceed a threshold: 10 stays at position
// 0, 11 passes the second value and 21 the third.
TEST(GashaponMachinesCfg, PoolsGoByTheirUpperLevelAndThresholdsAreStrict) {
  const test::TableFiles files;
  GashaponMachinesCfg::load(
      files.write("main.ini", "[is_open]\nis_open=1\nqua_count=1\n[prop]\nprop=50;10;20\n"),
      files.write("awards.ini", "[a]\nqua=1\nlvl=5-10\nitem_id=7\nprop2=4\n[b]\nqua=1\nlvl=11-30\nitem_id=8\n"));
  EXPECT_THAT(GashaponMachinesCfg::getGashaponMachinesAwardItemByLvl(1, 1).at(0).props, ElementsAre(0, 4, 0));
  EXPECT_EQ(GashaponMachinesCfg::getGashaponMachinesAwardItemByLvl(1, 11).at(0).item_id, 8);
  EXPECT_TRUE(GashaponMachinesCfg::getGashaponMachinesAwardItemByLvl(1, 31).empty());
  for (const auto& [draws, position] : {std::pair(10, 0), {11, 1}, {21, 2}}) {
    EXPECT_EQ(GashaponMachinesCfg::getTimeNumIndex(draws), position) << draws;
  }
}

// Server 5 fits group 1, which names no servers, and group 2, which lists it; group 2 starts
// earlier and wins. Group 4 lists server 7 and starts earliest of all, but lacks is_center, so
// server 7 falls to group 1.
TEST(WishingGroupCfg, GroupsThatHaveEndedAreLeftOutAndTheEarliestMatches) {
  const test::TableFiles files;
  files.write("WishingGroup.ini",
              "[1]\nis_center=1\nstarttime=2030-02-01\nendtime=2030-09-01\n"
              "[2]\nis_center=1\nserver_list=5;6\nstarttime=2030-01-01\nendtime=2030-09-01\n"
              "[3]\nis_center=1\nstarttime=2029-01-01\nendtime=2030-03-01\n[4]\nserver_list=7\nstarttime=2029-01-"
              "01\nendtime=2030-09-01\n");
  Clock::set(Utils::parseDate("2030-03-01"));
  // Ended groups are dropped during the load, so it has to run while the clock is set. Group 3
  // ends at exactly that moment and already counts as ended.
  g_WishingGroupCfg.load();
  Clock::reset();
  ASSERT_FALSE(g_WishingGroupCfg.getGroupCfg(3));
  EXPECT_EQ(g_WishingGroupCfg.getGroupCfgByServerId(5)->groupId, 2);
  EXPECT_EQ(g_WishingGroupCfg.getGroupCfgByServerId(7)->groupId, 1);
}

// Names are matched with their case, so Retinue is dropped. Of the boxes only the first survives:
// the second writes its levels with a dash where a tilde is needed, and the third has no point. A
// written point of 0 is accepted.
TEST(DailyScheduleCfg, DropsMalformedRowsAndSurvivesAHostileDescription) {
  const test::TableFiles files;
  DailyScheduleCfg::load(
      files.write("events.ini",
                  "[1]\nid=1\nname=retinue\nprogress=3\ndesc=%d times %s%n\npoint=5;6\n[2]\nid=2\nname=Retinue\n"),
      files.write(
          "boxes.ini",
          "[1]\nid=1\npoint=0\nindex=0\nlvl=1~9\n[2]\nid=2\npoint=5\nindex=1\nlvl=1-9\n[3]\nid=3\nindex=1\nlvl=1~9\n"));
  EXPECT_THAT(idsOf(DailyScheduleCfg::getAwardListByLv(9)), ElementsAre(1));
  ASSERT_EQ(DailyScheduleCfg::getDailySheduleCfgListSize(), 1);
  const DailyScheduleCfgDef* event = DailyScheduleCfg::getCfgByType(25);
  ASSERT_TRUE(event);
  EXPECT_EQ(event->getPoint(2), 6);
  // Created before describe() so that it exists during the call. In printf terms %s and %n would
  // both need pointer arguments, yet the text must still come out with the progress of 3 in place
  // of %d.
  const test::Faults expected;
  EXPECT_THAT(event->describe(), HasSubstr("3 times"));
}

TEST(ActivityCfg, TheHallOfFameOpensAtOneLevelFromTheHudTheActivitiesAndTheTrials) {
  test::useSampleTables();
  NewguidanceCfg::load("newguidance.ini");
  ActivityCfg::load("activity.ini");
  OrdinaryActivityCfg::load("daily_activity.ini");
  constexpr int kInTheActivities = 15;
  constexpr int kInTheTrials = 10;
  const int opening = NewguidanceCfg::getLevelByName("famousHall");
  // If all three levels were 0 they would agree and the comparisons below would prove nothing.
  ASSERT_GT(opening, 0);
  ASSERT_NE(ActivityCfg::getActivityData(kInTheActivities), nullptr);
  ASSERT_NE(OrdinaryActivityCfg::getEquiqActivityData(kInTheTrials), nullptr);
  EXPECT_EQ(ActivityCfg::getActivityData(kInTheActivities)->lvl, opening);
  EXPECT_EQ(OrdinaryActivityCfg::getEquiqActivityData(kInTheTrials)->lvl, opening);
}

// An activity that both the trials and the activities list promises one award in both.
TEST(ActivityCfg, TheTrialsAndTheActivitiesNameOneAwardForOneActivity) {
  test::useSampleTables();
  ActivityCfg::load("activity.ini");
  OrdinaryActivityCfg::load("daily_activity.ini");
  // Trials come from two id lists with separate lookups, and are pooled so that both are held to
  // the same award check.
  std::vector<const OrdinaryActivityCfgDef*> trials;
  for (const int id : OrdinaryActivityCfg::getTotalEquipActIds())
    trials.push_back(OrdinaryActivityCfg::getEquiqActivityData(id));
  for (const int id : OrdinaryActivityCfg::getTotalPetActIds())
    trials.push_back(OrdinaryActivityCfg::getPetActivityData(id));
  int inBoth = 0;
  for (const OrdinaryActivityCfgDef* trial : trials) {
    ASSERT_NE(trial, nullptr);
    // The two tables number their rows differently, so the match is by name. Ids without a row are
    // skipped, and an activity numbered above 100 would not be compared.
    for (int id = 1; id <= 100; ++id) {
      const ActivityCfgDef* activity = ActivityCfg::getActivityData(id);
      if (!activity || activity->name != trial->name) continue;
      ++inBoth;
      EXPECT_EQ(activity->award_info, trial->award_info) << trial->name;
    }
  }
  // Renaming rows in one table would leave nothing to compare and let the loop pass, so a minimum
  // number of matches is required.
  EXPECT_GE(inBoth, 6)
      << "the lists share the copies, the allies, the dungeons, the hall and the pets' trials and arena";
}

}  // namespace
