// What the time-limited copy's accounts work out alone: whether two awards are the same, the cards that a chest
// offers beside the one won, and the score's bracket.

#include <gmock/gmock.h>

#include "common/Random.h"
#include "config/role/ItemCfg.h"
#include "features/limittimer/LimitTimerMgr.h"
#include "features/limittimer/TicketsAcounts.h"

using namespace testing;

namespace {

ItemCfgDef boxOf(const std::vector<std::string>& awards) {
  ItemCfgDef box;
  box.values["rewardnum"] = std::to_string(awards.size());
  for (std::size_t i = 0; i < awards.size(); ++i) box.values["rewards" + std::to_string(i + 1)] = awards[i];
  return box;
}

std::vector<TimeLimitKillCopyAward> brackets() { return {{100, "171", ""}, {300, "172", ""}, {600, "173", ""}}; }

TEST(TimedCopyRules, AwardsAreTheSameWhateverTheOrderOfTheirCommands) {
  struct Case {
    const char* a;
    const char* b;
    bool same;
  };
  const Case cases[] = {
      {"item 101*2;gold 500*1", "gold 500*1;item 101*2", true},
      {"item 101*2;item 103*1", "item 103*1;item 101*2", true},
      {"item 101*2", "item 101*3", false},  // only a count differs
      {"gold 500*1", "exp 500*1", false},
      {"enchantgold 5*1", "enchantgold 6*1", false},  // the last of the eleven currencies counts too
      {"", "", true},
  };
  for (const Case& c : cases) EXPECT_EQ(LimitTimerMgr::checkAwardIsEqual(c.a, c.b), c.same) << c.a << " / " << c.b;
  EXPECT_TRUE(LimitTimerMgr::checkItemIsEqual({{101, 2}, {103, 1}}, {{103, 1}, {101, 2}}));
  EXPECT_FALSE(LimitTimerMgr::checkItemIsEqual({{101, 2}}, {{101, 2}, {103, 1}}));
}

TEST(TimedCopyRules, AChestOffersThreeOtherCardsOrAsManyAsItHas) {
  Random::pin(7);
  std::vector<std::string> decoys;
  // Two awards: three draws, repeats allowed, the award won among them.
  LimitTimerMgr::getRandBoxItems(boxOf({"gold 500*1", "item 101*1"}), "gold 500*1", decoys);
  EXPECT_THAT(decoys, SizeIs(3));
  EXPECT_THAT(decoys, Each(AnyOf("gold 500*1", "item 101*1")));

  // Five awards: three different ones, none like the award won, written in another order.
  decoys.clear();
  LimitTimerMgr::getRandBoxItems(boxOf({"gold 500*1;item 101*1", "item 102*1", "item 103*1", "exp 10*1", "fat 5*1"}),
                                 "item 101*1;gold 500*1", decoys);
  EXPECT_THAT(decoys, SizeIs(3));
  EXPECT_THAT(decoys, Not(Contains("gold 500*1;item 101*1")));
  EXPECT_THAT(std::set<std::string>(decoys.begin(), decoys.end()), SizeIs(3));

  // Four awards of which only two differ from the one won: the draw ends with those two instead of running on.
  decoys.clear();
  LimitTimerMgr::getRandBoxItems(boxOf({"item 101*1", "item 101*1", "item 102*1", "item 103*1"}), "item 101*1", decoys);
  EXPECT_THAT(decoys, UnorderedElementsAre("item 102*1", "item 103*1"));

  decoys.clear();
  LimitTimerMgr::getRandBoxItems(boxOf({}), "item 101*1", decoys);
  EXPECT_THAT(decoys, IsEmpty());
}

TEST(TimedCopyRules, TheBracketOfAScoreRunsToTheNextAwardOrToTheScore) {
  struct Case {
    int score;
    const char* range;
    const char* chest;
  };
  const Case cases[] = {
      {350, "300-600", "172"}, {700, "600-700", "173"}, {50, "600-50", "173"}, {100, "100-300", "171"}};
  for (const Case& c : cases) {
    EXPECT_EQ(TicketsAcounts::getScoreRange(brackets(), c.score), c.range) << c.score;
    EXPECT_EQ(TicketsAcounts::bracketAward(brackets(), c.score)->awardItem, c.chest) << c.score;
  }
  EXPECT_EQ(TicketsAcounts::getScoreRange({}, 120), "0-0");
  EXPECT_EQ(TicketsAcounts::bracketAward({}, 120), nullptr);
}

}  // namespace
