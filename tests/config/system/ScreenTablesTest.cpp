/*
 * Feeds small hand-written ini tables to the loaders of menus, icons, money, tips, words and
 * texts, and checks what the lookups make of them. The fixture writes each file and hands its path
 * to a loader; a companion with localised texts is written before the table that refers to it. The
 * tables are static and outlive a test, so some tests clear them before they load.
 */
#include <gmock/gmock.h>

#include "config/TableFiles.h"
#include "config/system/HelperCfg.h"
#include "config/system/IconCfg.h"
#include "config/system/MoneyCfg.h"
#include "config/system/TestDataMgr.h"
#include "config/system/TextTables.h"
#include "config/system/TipsCfg.h"
#include "config/system/WordStockCfg.h"
#include "support/Faults.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

class ScreenTables : public testing::Test {
 protected:
  const test::TableFiles mFiles;
};

TEST_F(ScreenTables, HelpMenusSurviveAShortListOfIds) {
  mFiles.write("HelperMultiLanguage.ini", "[m]\ndesc=a;;b\n");
  HelperCfg::load(
      mFiles.write("Helper.ini",
                   "[Button]\nBtn_name_id=m\nBtn_id=3;5\n[2]\nid=2\nBtn_id=3\n[10]\nid=10\nBtn_id=3\n[4]\nBtn_id=5\n"));
  // The texts set the number of menus: the empty second one keeps its place, and the third, which
  // has no button id, gets 0.
  EXPECT_THAT(HelperCfg::mHelperMenus, ElementsAre(FieldsAre("a", 3), FieldsAre("", 5), FieldsAre("b", 0)));
  EXPECT_EQ(HelperCfg::getHelperMenuById(3), nullptr);
  // Sections come in the order of their names as text, where "10" stands before "2", and not in
  // the order of the file.
  EXPECT_THAT(HelperCfg::getHelperCfgListByType(3),
              ElementsAre(testing::Field(&HelperCfgDef::id, 10), testing::Field(&HelperCfgDef::id, 2)));
}

TEST_F(ScreenTables, IconsGoByPositionAndByGroup) {
  IconCfg::load(mFiles.write("UI_Icon.ini", "[1]\nicon=a\n[2]\nicon=b\ntype=1\n[10]\nicon=c\n"));
  // Positions count from 0 over the names sorted as text: 1, 10, 2. Position 1 is therefore
  // section 10, and position 3 lies past the end.
  EXPECT_EQ(IconCfg::getImgName(enLotteryItemType{1}), "c");
  EXPECT_EQ(IconCfg::getImgName(enLotteryItemType{3}), "");

  UiIconSortCfg::load(mFiles.write(
      "newMainUI.ini", "[a]\nID=9\ntype=2\nimage=pet\n[b]\ntype=1\nimage=rank\n[c]\nID=1\ntype=2\nimage=pet\n"));
  EXPECT_EQ(UiIconSortCfg::getDataSize(2), 2);
  // Both [a] and [c] fit, and the first of them is returned.
  EXPECT_EQ(UiIconSortCfg::getUiIconData(2, "pet")->ID, 9);
  // An image of that name exists, but in group 1.
  EXPECT_FALSE(UiIconSortCfg::findUiIconByString(2, "rank"));
}

TEST_F(ScreenTables, TheTwoMoneyTablesDisagreeOnRepeatsAndLocalisation) {
  mFiles.write("moneyMultiLanguage.ini", "[x]\ndesc=Experience\n");
  const std::string path = mFiles.write("money.ini",
                                        "[1]\nmoneytype=gold\nname=First\nicon=coin\n[2]\nmoneytype=gold\nname=Last\n"
                                        "[3]\nmoneytype=exp\nname_id=x\n");
  moneyResCfg::load(path);
  MoneyCfg::load(path);
  // This table keeps the first gold row, follows name_id to the companion and lists its rows by
  // money type, so exp precedes gold.
  EXPECT_THAT(moneyResCfg::getAllMoneys(),
              ElementsAre(testing::Field(&moneyRes::name, "Experience"), testing::Field(&moneyRes::name, "First")));
  // The extension is added to a known icon, while an unknown money gives an empty name without
  // one.
  EXPECT_EQ(moneyResCfg::getIconByName("gold"), "coin.png");
  EXPECT_EQ(moneyResCfg::getIconByName("tin"), "");
  // From the same file this table keeps the last gold row and does not follow name_id, which
  // leaves exp without a name.
  EXPECT_EQ(MoneyCfg::getName("gold"), "Last");
  EXPECT_EQ(MoneyCfg::getName("exp"), "");
}

TEST_F(ScreenTables, AMissingTipOrAnnouncementIsABlank) {
  LoadingTipsDefCfg::cfg.clear();
  sysTipCfg::cfg.clear();
  // The blank is one space, not an empty string.
  EXPECT_EQ(LoadingTipsDefCfg::getRandomTips(), " ");
  LoadingTipsDefCfg::load(mFiles.write("loadingTips.ini", "[1]\ntips=Duck\n"));
  EXPECT_EQ(LoadingTipsDefCfg::getRandomTips(), "Duck");
  sysTipCfg::load(mFiles.write("systemannouncement.ini", "[7]\ndescript=last\n[07]\ndescript=first\n"));
  // Both sections have the key 7. As text "07" sorts before "7", so [7] is read later and replaces
  // the other, although it is written first.
  EXPECT_EQ(sysTipCfg::getSysDesc(7), "last");
  EXPECT_EQ(sysTipCfg::getSysDesc(8), " ");
}

TEST_F(ScreenTables, WordsAreSplitAndReservedNamesMatchWhole) {
  WordStockCfg::wordData.clear();
  ReservedNameMgr::sNames.clear();
  WordStockCfg::load(mFiles.write("Wordstock.ini", "[1]\ndesc=x||y|\n[2]\ndesc=z\n"));
  // The empty word between two bars is kept, but the bar at the end adds none.
  EXPECT_THAT(WordStockCfg::getWordStockData(), ElementsAre("x", "", "y", "z"));
  ReservedNameMgr::load(mFiles.write("names.ini", "[system]\nkey=Admin\n[friend]\nrobot=Pip\n"));
  for (const char* disguised : {"Admin", "Pip", "admin", "ＡＤＭＩＮ", "Ad\u200Bmin", "\u202EAdmin"}) {
    EXPECT_TRUE(ReservedNameMgr::find(disguised)) << disguised;
  }
  // A longer word does not match, and the keys of the file are not reserved, just their values.
  EXPECT_FALSE(ReservedNameMgr::find("Admins") || ReservedNameMgr::find("key"));
}

TEST_F(ScreenTables, OnlyTheMoneyTextsOutliveTheNextLoad) {
  for (const std::string& path : {mFiles.write("a.ini", "[s]\nold=1\nk=1\n"), mFiles.write("b.ini", "[s]\nk=2\n")}) {
    MoneyMLCfg::load(path);
    SystemBroadcastCfg::load(path);
    MailCfg::load(path);
  }
  // The first file's old=1 stays and k is replaced by 2, so the two values join to "12". The
  // broadcast table starts afresh and has lost old.
  EXPECT_EQ(MoneyMLCfg::getValue("s", "old") + MoneyMLCfg::getValue("s", "k"), "12");
  EXPECT_EQ(SystemBroadcastCfg::getValue("s", "old") + SystemBroadcastCfg::getValue("s", "k"), "2");
  // Section s has none of the columns of a mail, so the row shows their defaults.
  EXPECT_THAT(*MailCfg::getCfg("s"), FieldsAre("no", "no title", ""));
}

TEST_F(ScreenTables, GameTextsAreCheckedFormatsOfBoundedLength) {
  GameTextCfg::load(mFiles.write("texts.ini", "[GameText]\nlevel=Level %d\nhostile=%s%s%s%n\n"));
  EXPECT_EQ(GameTextCfg::getFormatString("level", 5), "Level 5");
  test::Faults faults;
  // One argument meets several placeholders. The text of 600 letters is cut to 499, and the
  // mismatch is reported as a fault that quotes the format.
  EXPECT_EQ(GameTextCfg::getFormatString("hostile", std::string(600, 'x')), std::string(499, 'x'));
  EXPECT_THAT(faults.take(), testing::HasSubstr("%s%s%s%n"));
  EXPECT_EQ(GameTextCfg::getFormatString("missing", 5), "");
}

TEST_F(ScreenTables, TheModelTableReadsEveryKindOfColumn) {
  TestDataMgr::load(mFiles.write("a.ini", "[common]\nmaxgrid=8\ncomm_int_arr=1;;x;3;\n"));
  TestDataMgr::load(
      mFiles.write("b.ini",
                   "[a]\nindex=1\nname=twin\nlvl=1-2-3\nfloat_interval=1e-3-2\n"
                   "[b]\nindex=2\nname=twin\nlvl=3-7\nfloat_interval=0.5-2\nawards=item 1001*5; gold 0*100\n"));
  // The second file has no [common] section, and the values read from the first one stay.
  EXPECT_EQ(TestDataMgr::_common_maxgrid, 8);
  EXPECT_THAT(TestDataMgr::_common_comm_int_arr, ElementsAre(1, 0, 3));

  const TestDataDef& highest = *TestDataMgr::getTestDataDefBy_name("twin");
  // Two rows share the name; the one with the higher index is found.
  EXPECT_EQ(std::tuple(highest.index, highest.lvl_max, highest.float_interval_min), std::tuple(2, 7, 0.5f));
  // The award with the id 0 is left out.
  EXPECT_THAT(highest.awards, ElementsAre(FieldsAre("item", 1001, 5)));
  const TestDataDef& malformed = *TestDataMgr::getTestDataDefBy_index(1);
  // 1-2-3 and 1e-3-2 each hold two minus signs, the second one because of its exponent, so neither
  // is read as a pair and the upper end stays 0.
  EXPECT_EQ(std::tuple(malformed.lvl_max, malformed.float_interval_max), std::tuple(0, 0));
}

const test::Lookups probe([](int a, int) {
  HelperCfg::getHelperMenuById(a);
  IconCfg::getImgName(static_cast<enLotteryItemType>(a));
  UiIconSortCfg::getUiIconData(a, "pet");
  LoadingTipsDefCfg::getRandomTips();
  WordStockCfg::getWordStockData();
});

}  // namespace
