/*
 * Turns reward commands such as "item 5*2" or "gold 100*1" into item lists, currency totals and
 * display rows, and back into text. Reading adds to what the caller passes in, so several tests
 * start from filled lists or totals. Names, icons and texts come from a catalog of callbacks,
 * which the tests replace with a tiny one.
 */
#include "common/Rewards.h"

#include <gmock/gmock.h>

#include <climits>

using testing::ElementsAre;

namespace {

// Knows just item 5, one icon and one currency name, so the other lookups show what happens to
// unknown things. A localised text is its own number in digits, which lets the expected rows show
// which text was asked for.
RewardCatalog smallCatalog() {
  RewardCatalog catalog;
  catalog.item = [](int id) { return id == 5 ? std::optional(RewardCatalog::Item{"Axe", "axe"}) : std::nullopt; };
  catalog.currencyIcon = [](const std::string& kind) {
    return kind == "cspvppoints" ? std::optional<std::string>("medal") : std::nullopt;
  };
  catalog.currencyName = [](const std::string& word) { return word == "gold" ? "Gold" : ""; };
  catalog.localisedText = [](int number) { return std::to_string(number); };
  return catalog;
}

}  // namespace

TEST(Rewards, MergesItemsAndAddsAmountsWithoutTheirMultiplier) {
  std::vector<ItemGroup> items{{7, 1, 0, "kept"}};
  int gold = 1;
  // The number after the star is a count for items but is ignored for currencies: gold is 1 + 100
  // - 10 = 91, not 691. The space after the word is optional, text after the count is skipped, and
  // null is accepted for a total that is not wanted.
  rewardsCmds2ItemArray({"item 5*3", "item5*2 x", "item 7*1", "gold 100*7", "gold-10", "exp 9*1"}, items, nullptr,
                        &gold);
  // Item 7 grows from 1 to 2 in its old place and keeps its text; item 5 is appended with 3 + 2.
  EXPECT_THAT(items, ElementsAre(ItemGroup(7, 2, 0, "kept"), ItemGroup(5, 5)));
  EXPECT_EQ(gold, 91);
}

TEST(Rewards, MatchesWholeWordsFromTheStartAndSkipsTheRest) {
  std::vector<ItemGroup> items;
  RewardStruct totals;
  // "exploit" starts with "exp" and "petpvppoints" contains "pvppoints", yet neither may count for
  // the shorter word. A leading space, a capital, a missing count or a space before the star each
  // make a command invalid.
  rewardsCmds2ItemArray({"exploit 3*1", "petpvppoints 4*1", " gold 1*1", "Gold 1*1", "item 5", "item 5 *1", "",
                         "rmb 99999999999*1", "rmb 1*1"},
                        items, totals);
  EXPECT_TRUE(items.empty());
  // The oversized amount is held at INT_MAX, and the 1 added afterwards does not wrap it round.
  EXPECT_THAT((std::vector{totals.exploit, totals.exp, totals.petpvppoints, totals.pvppoints, totals.gold, totals.rmb}),
              ElementsAre(3, 0, 4, 0, 0, INT_MAX));
}

// A screen lists the currencies that it shows by their words: each word finds the total that the text gave it.
TEST(Rewards, GivesATextsTotalByTheWordOfItsCurrency) {
  const RewardContents read = rewardContentsOf("exploit 3*1;exp 2*1;cspvpoints 5*1;mountsdefcrystal 6*1;gold 4*1");
  // "cspvppoints" gives 0 although "cspvpoints", one letter shorter, has 5. Words without a total
  // and the empty word give 0 as well.
  EXPECT_THAT(
      (std::vector{amountOf(read.totals, "exp"), amountOf(read.totals, "exploit"), amountOf(read.totals, "petexp"),
                   amountOf(read.totals, "cspvpoints"), amountOf(read.totals, "mountsdefcrystal"),
                   amountOf(read.totals, "gold"), amountOf(read.totals, "cspvppoints"), amountOf(read.totals, "")}),
      ElementsAre(2, 3, 0, 5, 6, 4, 0, 0));
}

// An award's line lists the eleven currencies in one order, what the answer gave first plus what its text adds.
TEST(Rewards, ReadsAnAwardsItemsAndItsElevenCurrenciesInTheirOrder) {
  std::vector<ItemGroup> items;
  RewardStruct given;
  given.exp = 10;
  // The last two arguments are the enchantdust and enchantgold already given, so enchantgold ends
  // at 4 + 3 = 7, just as exp ends at 10 + 7 = 17.
  const std::vector<AwardCurrency> currencies =
      readAwardCommands({"item 5*2", "exp 7*1", "enchantgold 3*1", "nothing 9*1"}, items, given, 0, 4);
  ASSERT_EQ(items.size(), 1U);
  EXPECT_EQ(items[0].count, 2);
  std::vector<std::string> words;
  for (const AwardCurrency& each : currencies) words.emplace_back(each.word);
  EXPECT_THAT(words, ElementsAre("exp", "gold", "batpoint", "consval", "petexp", "rmb", "fat", "constrib", "exploit",
                                 "enchantdust", "enchantgold"));
  EXPECT_EQ(currencies[0].total, 17);
  // A currency that nobody gave is still listed, with 0, so the positions stay fixed.
  EXPECT_EQ(currencies[1].total, 0);
  EXPECT_EQ(currencies[10].total, 7);
}

TEST(Rewards, ReadsOnlyTheGivenKindsIntoRows) {
  std::vector<ItemGroup> items;
  std::vector<RewardData> rows;
  // The kinds are compared as plain words, so "%n" is no format directive. Gold's two amounts
  // share one row of 15, rmb gets none for 0, and fat was not asked for.
  rewardsCmds2ItemArray({"gold 10*1", "rmb 0*1", "fat 2*1", "gold 5*1", "%s 1"}, items, rows, {"%n", "gold", "rmb"});
  EXPECT_THAT(rows, ElementsAre(RewardData{"gold", 15}));
}

TEST(Rewards, BuildsAwardRowsOfItemsThenCurrencies) {
  // The three blank rows must be gone from the result.
  std::vector<MailItemInfoParse> rows(3);
  // Items keep the order of the text, but currencies follow an order of their own: gold precedes
  // cspvpoints, which the text names first. Empty commands and the negative amount give no row.
  parsedAwards2GetItemArray("cspvpoints 40*1;;item 9*1;petexp 3*1;rmb -2*1;gold 8*1;item 5*2;", rows, smallCatalog());
  EXPECT_THAT(rows,
              ElementsAre(MailItemInfoParse{"", "Lottery_random.png", 1, 9}, MailItemInfoParse{"Axe", "axe.png", 2, 5},
                          MailItemInfoParse{"12557", "", 8, 0}, MailItemInfoParse{"68177", "medal.png", 40, 0}));
}

TEST(Rewards, WritesTextsAndCommands) {
  RewardStruct totals;
  totals.gold = 100;
  totals.exp = -1;
  const std::vector<ItemGroup> items{{5, 2}, {9, 4}};
  std::vector<std::string> texts;
  std::vector<std::string> commands;
  // The amount of -1 and the unknown item 9 appear in neither list.
  reward2MailFormat(totals, items, &texts, &commands, false, smallCatalog());
  // The flag puts the amount before the name. The new text is appended to the earlier ones, and
  // null means that no commands are wanted.
  reward2MailFormat(totals, {}, &texts, nullptr, true, smallCatalog());
  EXPECT_THAT(texts, ElementsAre("Gold*100", "Axe*2", "100 Gold"));
  EXPECT_THAT(commands, ElementsAre("gold 100*1", "item 5*2"));
  // This needs no catalog, so item 9 is written too.
  EXPECT_EQ(items2String(items), "item 5*2;item 9*4");
}

TEST(Rewards, SplitKeepsEveryEmptyPiece) {
  std::vector<std::string> pieces;
  SplitStr("a,,b,", ',', pieces);
  // The separator at the end opens one more, empty piece.
  EXPECT_THAT(pieces, ElementsAre("a", "", "b", ""));
}

TEST(ItemGroup, AddItemTellsWhetherItMerged) {
  std::vector<ItemGroup> list;
  EXPECT_EQ(addItem(list, DataItemDef{"item", 1001, 3}), 0);
  // The id alone decides the merge, despite the different text: 3 + 5 = 8 in a single entry.
  EXPECT_EQ(addItem(list, ItemGroup(1001, 5, 0, "other")), 1);
  EXPECT_THAT(list, ElementsAre(ItemGroup(1001, 8)));
}
