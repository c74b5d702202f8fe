/*
 * Two kinds of table text are turned into data here: rows of weighted cards with extra drops, from
 * which RandomCard draws, and a dialogue line, which is cut into speech and numbered answers. The
 * random numbers are pinned before any draw, so that every run sees the same cards.
 */
#include <gmock/gmock.h>

#include <map>

#include "common/Random.h"
#include "config/TableFiles.h"
#include "config/pve/FlopCardCfg.h"
#include "config/world/NpcDialogMgr.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

TEST(FlopCards, DrawByWeightAndAddTheDropsThatCome) {
  const test::TableFiles files;
  flopcardMgr table;
  table.LoadFile(
      files.write("cards.ini",
                  "[a]\nid=4\ncardnum=2\nchooseNum=2\npro1=0.9\nrewards1=item 500*1\npro2=12.9\n"
                  "rewards2=item 501*2;gold 100*1\ndropnum=2\ndrop1=exp 1*1\ndrop2=item 502*1\ndropprop2=0.5\n"));
  Random::pin(1);
  int chosen = 0;
  std::vector<int> drops;
  std::string dropText;
  EXPECT_EQ(table.RandomCard(4, chosen, drops, dropText, 1), "item 501*2;gold 100*1;item 501*2;gold 100*1;item 502*1");
  // The first drop has no chance of its own in the row and does not come; the second has 0.5 and
  // comes with this seed.
  EXPECT_EQ(dropText, "item 502*1;");
  EXPECT_THAT(table.Find(4)->getAwards(chosen, drops), ElementsAre("item 501*2", "gold 100*1", "item 502*1"));
  // Card 0 is no card, and then the drops are not listed either.
  EXPECT_THAT(table.Find(4)->getAwards(0, drops), IsEmpty());
  // Ids are gathered from cards and drops alike, drawn or not; gold and experience are left out.
  EXPECT_THAT(table.Find(4)->itemIds, ElementsAre("500", "501", "502"));
  EXPECT_EQ(table.RandomCard(5, chosen, drops, dropText, 0), "");
}

TEST(FlopCards, ACardIsDrawnInProportionToItsWeightAndNoneWhenTheWeightsSumToZero) {
  const test::TableFiles files;
  flopcardMgr table;
  table.LoadFile(
      files.write("cards.ini",
                  "[a]\nid=1\ncardnum=3\npro1=30\nrewards1=one\npro2=0\nrewards2=two\npro3=70\nrewards3=three\n"
                  "[b]\nid=2\ncardnum=2\npro1=5\nrewards1=one\npro2=-5\nrewards2=two\n"
                  "dropnum=1\ndrop1=gold 1*1\ndropprop1=1\n"));
  Random::pin(3);
  int chosen = 0;
  std::vector<int> drops;
  std::string dropText;
  std::map<int, int> drawn;
  for (int draw = 0; draw < 1000; ++draw) {
    table.RandomCard(1, chosen, drops, dropText, 0);
    ++drawn[chosen];
  }
  EXPECT_EQ(drawn.count(2), 0u);
  // Weights of 30 and 70 in 100 make 300 and 700 of 1000 draws; 60 is about four standard
  // deviations.
  EXPECT_NEAR(drawn[1], 300, 60);
  EXPECT_NEAR(drawn[3], 700, 60);

  // The loop left the last drawn card here, which would hide that none is drawn now.
  chosen = 0;
  // 5 - 5 = 0 leaves no card to draw, but the certain drop still comes, after the separator that
  // follows the empty card text.
  EXPECT_EQ(table.RandomCard(2, chosen, drops, dropText, 0), ";gold 1*1");
  EXPECT_EQ(chosen, 0);
  EXPECT_THAT(drops, ElementsAre(1));
}

TEST(NpcDialogs, SplitIntoSpeechAndAnswers) {
  std::string text;
  std::map<int, std::string> options;
  NpcDialogMgr::GetDialogData({1, "Only words"}, text, options);
  EXPECT_EQ(text, "Only words");
  EXPECT_THAT(options, IsEmpty());
  NpcDialogMgr::GetDialogData({1, "Welcome+[12:No;11:Yes;13"}, text, options);
  EXPECT_EQ(text, "Welcome");
  // The answer 13 has no colon and no words, and is dropped. The map puts 11 before 12.
  EXPECT_THAT(options, ElementsAre(Pair(11, "Yes"), Pair(12, "No")));
}

}  // namespace
