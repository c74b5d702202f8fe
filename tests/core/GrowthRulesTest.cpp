// What the growth managers decide from the server's records and the sample tables: where a constellation stands and
// what its next star costs, whether raising an enchantment changes the one worn, and how the fashion collections are
// kept, listed and counted for the quests.

#include <gmock/gmock.h>

#include "config/TableFiles.h"
#include "config/world/BattleProp.h"
#include "features/constellation/ConstellationMgr.h"
#include "features/enchant/WeaponEnchantMgr.h"
#include "features/fashioncollect/FashionCollectMgr.h"
#include "features/quest/QuestMgr.h"
#include "features/quest/RoleQuestMgr.h"
#include "protocol/records/Growth.h"
#include "protocol/records/Item.h"
#include "support/game/Battlefield.h"

using namespace testing;

namespace {

// Aries, the first constellation, has page rows 1 and 13; Taurus 2 and 14. The sample has two pages.
constexpr int kAriesFirst = 1;
constexpr int kAriesSecond = 13;
constexpr int kTaurusSecond = 14;
constexpr int kSecondPageFirstCost = 20;  // Aries, page 1, star 1

class GrowthRules : public test::Battlefield {};

TEST_F(GrowthRules, AConstellationStandsOnTheLastOfItsUnbrokenPages) {
  ConstellationMgr stars;
  // A record gives the page's row, the constellation, the stars lit and the page counted from 0.
  // With 12 lit this page is full, so the standing may pass on to row 13.
  stars.SetConstellation({kAriesFirst, 1, 12, 0});
  stars.SetConstellation({kAriesSecond, 1, 4, 1});
  stars.SetConstellation({kTaurusSecond, 2, 5, 1});  // a second page without its first
  stars.SetConstellation({999, 3, 5, 0});            // a page that the table lacks

  EXPECT_EQ(stars.getGetConstellState(1), (Constellation{kAriesSecond, 1, 4, 1}));
  // Row 14 alone does not count, as row 2 has no record. The answer keeps the number asked for and
  // leaves the row, stars and page at 0.
  EXPECT_EQ(stars.getGetConstellState(2), (Constellation{0, 2, 0, 0}));
  EXPECT_EQ(stars.getGetConstellState(3), (Constellation{0, 3, 0, 0}));

  Constellation page;
  // Constellations count from 1 and pages from 0, twelve rows to a page: constellation 2 on page 1
  // is row 1 * 12 + 2 = 14.
  ASSERT_TRUE(stars.GetConstell(2, 1, page));
  EXPECT_EQ(page.constellId, kTaurusSecond) << "every first page, then every second";
  // Each pair breaks just one bound: constellations run from 1 to 12, pages from 0 to 1.
  for (const auto& [index, step] : {std::pair{0, 0}, {13, 0}, {1, -1}, {1, 2}}) {
    EXPECT_FALSE(stars.GetConstell(index, step, page)) << index << ", " << step;
  }
  EXPECT_EQ(stars.getMaxConstellatoinData().constellId, kAriesFirst) << "Taurus's first page is empty";
}

TEST_F(GrowthRules, TheNextStarOfAFullPageIsTheFirstOfTheNextOneAndNoneAfterTheLast) {
  // No records are set: the stars lit and the page come in as arguments, and the value to spend is
  // the player's.
  const ConstellationMgr stars;
  struct Case {
    int starLvl, starStep, value;
    bool canLight;
  };
  // Costs are tried on both sides of the limit: 20 lights the first star of page 1 and 19 does
  // not, 10 lights the very first star and 9 does not. After star 12 of page 1 nothing is left to
  // light, so even 100000 is refused.
  for (const Case& state : {Case{12, 0, kSecondPageFirstCost, true}, Case{12, 0, kSecondPageFirstCost - 1, false},
                            Case{12, 1, 100000, false}, Case{0, 0, 10, true}, Case{0, 0, 9, false}}) {
    player()->setConstellVal(state.value);
    EXPECT_EQ(stars.checkHasStarCanUp(1, state.starLvl, state.starStep), state.canLight)
        << state.starLvl << " lit on page " << state.starStep << " with " << state.value;
  }
}

TEST_F(GrowthRules, AFullPageAddsItsLastStarsTotalsAndItsPageBonus) {
  ConstellationMgr stars;
  stars.SetConstellation({kAriesFirst, 1, 12, 0});
  stars.SetConstellation({kAriesSecond, 1, 13, 1});  // more stars than the page has: left out
  BattleProp battle;
  BaseProp base;
  stars.CalcProperty(battle, base);
  // The first number is the total at star 12, the second the bonus of the full page. The record
  // with 13 stars must add to neither.
  EXPECT_EQ(battle.getAtk(), 4 + 2);
  EXPECT_EQ(battle.getMaxHp(), 40 + 20);
  EXPECT_EQ(battle.getDef(), 4);
  EXPECT_FLOAT_EQ(battle.getCri(), 0.3f);
}

// Flame (1), Frost (2) and Storm (3) have three levels each.
TEST_F(GrowthRules, RaisingAnEnchantmentChangesTheWornOneOnlyWhenItBecomesTheBest) {
  struct Case {
    const char* what;
    int wornId, wornLevel;
    // Each state is an enchantment's id, its level and its progress within that level.
    std::vector<obj_enchant_info> states;
    int raised;
    bool changes;
  };
  // The level decides first, then the progress. In the first row Frost at 2 passes Flame at 1. At
  // 2 and 50 each, Flame stays the best because it comes earlier, and 51 is enough to turn that
  // round. Level 3 is the top one.
  const Case cases[] = {
      {"the raised one leads", 1, 1, {{1, 1, 0}, {2, 2, 0}, {3, 0, 0}}, 2, true},
      {"a tie goes to the later one only with more progress", 1, 1, {{1, 2, 50}, {2, 2, 50}}, 2, false},
      {"a later one with more progress", 1, 1, {{1, 2, 50}, {2, 2, 51}}, 2, true},
      {"another is at its top", 1, 1, {{1, 3, 0}, {2, 2, 0}}, 2, false},
      {"the worn one is at its top", 1, 3, {{1, 1, 0}, {2, 2, 0}}, 2, false},
      {"the worn one has no row", 9, 1, {{1, 1, 0}, {2, 2, 0}}, 2, false},
      {"it is already worn", 2, 1, {{1, 1, 0}, {2, 2, 0}}, 2, false},
      {"the best is at level 0", 1, 0, {{1, 0, 0}, {2, 0, 0}}, 1, false},
  };
  for (const Case& each : cases) {
    WeaponEnchantMgr enchants;
    enchants.ackWeaponEnchantList(0, each.states);
    // What is worn is read from the player, whom all the cases share, so both values are set anew
    // for each.
    player()->setEnchantId(each.wornId);
    player()->setEnchantLvl(each.wornLevel);
    EXPECT_EQ(enchants.checkUseEnchantIdChange(each.raised), each.changes) << each.what;
  }
}

TEST_F(GrowthRules, AnEnchantingAnswerMarksOnlyTheEnchantmentsThatGainedALevel) {
  WeaponEnchantMgr enchants;
  enchants.ackWeaponEnchantList(0, {{1, 2, 10}, {3, 1, 10}});
  // Flame goes from level 2 to 3, while Storm stays at 1 and gains only progress.
  enchants.ackEnchanted(0, {{1, 3, 0}, {3, 1, 40}, {2, 3, 0}});  // 2 is not the role's
  // Storm has no entry at all, rather than one that says false.
  EXPECT_THAT(enchants.getEnchantsState(), ElementsAre(Pair(1, true)));
  // The new progress is stored even though no level was gained.
  EXPECT_EQ(enchants.getEnchantInfo(3)->exp, 40);
  EXPECT_EQ(enchants.getEnchantInfo(2), nullptr);
  EXPECT_EQ(enchants.getEnchantIndexById(2), WeaponEnchantMgr::kAbsent);
}

obj_fashionCollect_info progress(int id, int kind, std::vector<int> counts = {}) {
  obj_fashionCollect_info record;
  record.entryId = id;
  record.kind = kind;
  record.stage = 1;
  // The counts stand in the order of the collection's materials.
  record.materialCounts = std::move(counts);
  return record;
}

// The order is kept, so that the tests can check the sorting too.
std::vector<int> idsOf(const FashionCollectMgr::Entries& entries) {
  std::vector<int> ids;
  for (const auto& entry : entries) ids.push_back(entry->id);
  return ids;
}

// The sample's chains: 1-2 base, 10-11 weapon, 20 and 30 clothes (30 for mages only).
TEST_F(GrowthRules, CollectionsAreSortedAndAFinishedOneStaysOnlyAsTheLastStageOfItsChain) {
  FashionCollectMgr collections;
  // The first list holds the collections in progress, here out of order, the second the ids of the
  // finished ones. 1 and 10 are in both and must not be listed twice.
  collections.ackFashionCollectListData({progress(11, 2), progress(10, 2), progress(1, 1), progress(2, 7)},
                                        {1, 10, 30});
  EXPECT_THAT(idsOf(collections.getFashionCollectVecsByType(2)), ElementsAre(10, 11));
  EXPECT_THAT(idsOf(collections.getFashionCollectVecsByType(1)), ElementsAre(1))
      << "1 goes on as 2, and a collection of kind 7 is kept nowhere";
  // An assertion that ends the test, since front() below needs an entry.
  ASSERT_THAT(idsOf(collections.getFashionCollectVecsByType(3)), ElementsAre(30));
  const FashionCollectInfo& last = *collections.getFashionCollectVecsByType(3).front();
  EXPECT_TRUE(last.isLastStage);
  // 30 came as a bare id, so its kind is taken from the table.
  EXPECT_EQ(last.kind, 3);
  EXPECT_THAT(collections.getJobFashionVec(3), IsEmpty()) << "its robe is a mage's";
  EXPECT_TRUE(collections.getFashionCollectVecsByType(7).empty());
}

TEST_F(GrowthRules, ACollectionIsCompleteOnlyWithEveryMaterialExactlyAtItsNeed) {
  FashionCollectMgr collections;
  // 10 takes two of 131 and one of 118.
  collections.ackFashionCollectListData({progress(10, 2, {3, 1}), progress(11, 2, {4, 2})}, {});
  EXPECT_FALSE(collections.isCanFashionCollect(10)) << "three of two is not enough";
  EXPECT_FALSE(collections.isCanFashionCollect(11)) << "its third material has none";
  // The notice replaces the counts: 3 and 1 become 2 and 1, just what 10 takes.
  collections.ntyMaterailDataChange(progress(10, 2, {2, 1}));
  EXPECT_TRUE(collections.getFashionCollectInfoData(10)->getCanCollect());
}

TEST_F(GrowthRules, OnlyACollectedCollectionCountsForTheQuests) {
  const test::TableFiles files;
  QuestMgr::LoadFile(files.write("quests.ini", "[70]\nquestId=70\ntype=2\nconditions=compoundonefashion -1*1\n"));
  RoleQuestMgr& book = *player()->mRoleQuestMgr;
  // The quest has to be under way before the answers come, or there would be no count to raise.
  book.addADoingQuest(70);
  FashionCollectMgr collections;
  collections.ackFashionCollectListData({progress(1, 1, {3, 2})}, {});

  // Only the first argument, the result, differs from the call that succeeds below, where it is 0.
  for (const int refused : {301, 302, 304, 305, 1}) collections.ackCollectFashion(refused, 0, 1, {});
  EXPECT_THAT(book.mDoingQuests[70], ElementsAre(0));
  collections.ackCollectFashion(0, 0, 1, {});
  EXPECT_THAT(book.mDoingQuests[70], ElementsAre(1));
}

}  // namespace
