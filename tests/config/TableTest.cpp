/*
 * Checks how table fields are read as numbers, ranges, dates and awards, and where a localised
 * text comes from.
 */
#include "config/Table.h"

#include <gmock/gmock.h>

#include "TableFiles.h"
#include "config/GeneratedTable.h"

using testing::ElementsAre;

namespace {

TEST(Table, ListsAreSafePastTheirEndAndEachReadingHasItsRule) {
  const FieldList items = Field("1;;4a; 5;").split();
  // The strict reading rejects "4a" and " 5" as a whole, the other takes what digits it finds.
  EXPECT_THAT(items.stricts(-1), ElementsAre(1, -1, -1, -1));
  EXPECT_THAT(items.atois(), ElementsAre(1, 0, 4, 5));
  EXPECT_EQ(items[9].integer(7), 7);
  EXPECT_THAT(Field("1;;2").split(";", EmptyItems::Skip).atois(), ElementsAre(1, 2));
  EXPECT_EQ(Field("3-8").range(), (IntRange{3, 8}));
  EXPECT_EQ(Field("3-8-9").range(), IntRange{});

  // Two of the five entries survive: the empty one, the one with two blanks and the one without a
  // count are dropped.
  const std::vector<DataItemDef> awards = readDataItems(Field("item 101*5;;item  1*2;item 7;gold 0*9x"));
  ASSERT_EQ(awards.size(), 2u);
  EXPECT_EQ(std::tie(awards[1].kind, awards[1].count), std::tuple("gold", 9));
}

TEST(Table, ADateBeyondTheRangeOfIntStillLiesInTheFuture) {
  // The later date lies past January 2038, where a 32-bit time would wrap to a negative one.
  EXPECT_GT(Field("2099-12-31 23:59:59").date(), Field("2037-12-31 23:59:59").date());
}

TEST(Table, AnOwnTextBeatsTheCompanionFileEvenWhenEmpty) {
  const test::TableFiles files;
  const std::string path =
      files.write("npc.ini", "[1]\nname=Own\nname_id=7\n[2]\nname=\nname_id=7\n[3]\nname_id=7\n[4]\nname_id=8\n");
  // The table is read anew at each call, so the second sees the companion file written in between.
  const auto names = [&] {
    std::vector<std::string> found;
    for (const Section& row : Table(path)) found.push_back(row.localised("name"));
    return found;
  };
  EXPECT_THAT(names(), ElementsAre("Own", "", "", ""));
  files.write("npcMultiLanguage.ini", "[7]\ndesc=Translated\n");
  EXPECT_THAT(names(), ElementsAre("Own", "", "Translated", ""));
}

}  // namespace
