/*
 * Checks the role, item, equipment and growth tables in two ways. The fixture's tests write tiny
 * ini files and probe parsing, ranges, weights and fallbacks; the RoleSample tests load a shared
 * set of sample tables and compare values known beforehand. The tables are reached through static
 * calls, so each test loads its data before the first lookup. A callback at the end runs many of
 * the lookups with given numbers and ignores their results.
 */
#include <gmock/gmock.h>

#include <climits>

#include "../TableFiles.h"
#include "common/Random.h"
#include "config/role/ActivateBagGridsCfg.h"
#include "config/role/ColorTables.h"
#include "config/role/ConstellationCfg.h"
#include "config/role/EquipBaptizeCfg.h"
#include "config/role/EquipChangeCfg.h"
#include "config/role/EquipFusionCfg.h"
#include "config/role/EquipResonanceCfg.h"
#include "config/role/FashionCollectCfg.h"
#include "config/role/HonorCfg.h"
#include "config/role/ItemCfg.h"
#include "config/role/ItemChangeCfg.h"
#include "config/role/MountsCfg.h"
#include "config/role/RetinueCfg.h"
#include "config/role/RewardTables.h"
#include "config/role/RoleAwakeCfg.h"
#include "config/role/RoleAwardCfg.h"
#include "config/role/RoleBattleForceCfg.h"
#include "config/role/RoleCfg.h"
#include "config/role/RoleTpltCfg.h"
#include "config/role/SoulStarSkillDataMgr.h"
#include "config/role/StarCfg.h"
#include "config/role/StarCfgNew.h"
#include "config/role/SynthesisCfg.h"
#include "config/role/WardrobeCfg.h"
#include "config/role/WeaponEnchantCfg.h"
#include "config/role/WingBaptizeCfg.h"
#include "config/role/WingsCfg.h"
#include "config/role/WingsRefinementCfg.h"

using testing::ElementsAre;

namespace {

class RoleTables : public testing::Test {
 protected:
  // The default name is the same on each call, so two tables that are needed at one time must be
  // given different names. An explicit name also serves files that another table finds by name,
  // such as ticket.ini.
  std::string file(std::string_view text, std::string_view name = "table.ini") { return mFiles.write(name, text); }

  test::TableFiles mFiles;
};

TEST_F(RoleTables, LevelsTakeListsByLevelAndJobValuesUpToOnePastTheCap) {
  RoleCfg::load(
      file("[common]\nmax_role_lvl=2\n[master_lvl_affect]\nexp=100,5000000000\nhp=10,,30\n[master_affect]\nmaxfriendly="
           "50.9\n"));
  // Five billion does not fit in 32 bits, so the experience has to stay 64 bits wide from parsing
  // to getter.
  EXPECT_EQ(RoleCfg::getCfg(1, 2)->getExp(), 5'000'000'000);
  // Level 3 is one past max_role_lvl and still has its values. The empty item in 10,,30 keeps its
  // place, which leaves 30 for level 3.
  EXPECT_EQ(RoleCfg::getCfg(1, 3)->getHp(), 30);
  // The fraction of 50.9 is cut off, not rounded up.
  EXPECT_EQ(RoleCfg::getCfg(1, 3)->getMaxfriendly(), 50);
  // Two past the cap, an empty row answers instead of a null pointer, and the same holds for the
  // unknown job 9 below. A level under 1 reads as level 1.
  EXPECT_EQ(RoleCfg::getCfg(1, 4)->getMaxfriendly(), 0);
  EXPECT_EQ(RoleCfg::getCfg(1, -7)->getExp(), 100);
  EXPECT_EQ(RoleCfg::getCfg(9, 1)->getExp(), 0);
}

TEST_F(RoleTables, ItemsComeFromTheirRangeWithTextsFromTheCompanion) {
  // Section 011 is not accepted as item 11, and 12 is left out because the upper end of 9-12 is
  // exclusive.
  file("[10]\nname_id=17\nstack=12 \nis_shopping=1\n[9]\nis_shopping=1\n[011]\nqua=1\n[12]\nqua=1\n", "ticket.ini");
  file("[17]\ndesc=Pass\n", "ticketMultiLanguage.ini");
  file("[20]\nname_id=17\ntype=13\n", "bare.ini");
  // The second range ends at INT_MAX, yet it yields just the one section that its file holds.
  ItemCfg::load(file("[ticket]\nidinterval=9-12\n[bare]\nidinterval=20-2147483647\n"));
  ASSERT_THAT(ItemCfg::getAllItemDatas().keys(), ElementsAre(9, 10, 20));
  EXPECT_THAT(ItemCfg::getShopPropsVec(), ElementsAre(9, 10));
  // The name is taken from the desc key of section 17 in the companion file.
  EXPECT_EQ(ItemCfg::getCfg(10)->ReadStr("name"), "Pass");
  EXPECT_EQ(ItemCfg::getCfg(10)->stack, 12);
  // The stored text is "12 " with a blank at the end. The stack field reads it as 12, while this
  // generic read gives 0 and not the default of 5, because the key exists.
  EXPECT_EQ(ItemCfg::readInt(10, "stack", 5), 0);
  // name_id is set, but bare.ini has no companion. The result is an empty text, and the caller's
  // default is not used.
  EXPECT_EQ(ItemCfg::getCfg(20)->ReadStr("name", "unused"), "");
  // Item 20 is the one with type=13.
  EXPECT_EQ(ItemCfg::getPotionID(), 20);
}

TEST_F(RoleTables, ADescriptionShowsEachOfItsPartsOnALineOfItsOwn) {
  file("[10]\ndesc=Smiths want it.*Found in the woods.\n[11]\ndesc_id=18\n[12]\nname=Bare\n", "ticket.ini");
  file("[18]\ndesc=One.*Two.*\n", "ticketMultiLanguage.ini");
  ItemCfg::load(file("[ticket]\nidinterval=10-13\n"));
  // Each star turns into a line break and the full stop before it stays. A star at the very end,
  // as in item 11, leaves a closing line break.
  EXPECT_EQ(ItemCfg::getCfg(10)->shownDesc(), "Smiths want it.\nFound in the woods.");
  EXPECT_EQ(ItemCfg::getCfg(10)->ReadStr("desc"), "Smiths want it.*Found in the woods.") << "kept for the splitters";
  EXPECT_EQ(ItemCfg::getCfg(11)->shownDesc(), "One.\nTwo.\n");
  EXPECT_EQ(ItemCfg::getCfg(12)->shownDesc(), "");
}

TEST_F(RoleTables, StrengtheningScalesPricesInSinglePrecisionAndRefusesBadGroups) {
  StarCfgNew::load(
      "", file("[common]\ntypenum=2\nexp=10;20;50\npro=60;30;10\n[type1]\nlvl=40\nqua=3\npart=1;5\nrate=1.5\nmaxlvl="
               "1\nupgcost=100;201\nupgrmb=0;7\nsgold=1\nneedexp=10;20\n[type2]\nrate=1\npart=1\nupgcost=16777217\n"));
  int gold = 0;
  int rmb = 0;
  EXPECT_TRUE(StarCfgNew::getUpgCost(2, 40, 3, 5, gold, rmb));
  // Level 2 takes the second price: 201 * 1.5 = 301.5, cut to 301. The rmb price of 7 is passed on
  // unscaled.
  EXPECT_EQ(std::pair(gold, rmb), std::pair(301, 7));
  // Quality and part are swapped here, so no group matches. The call reports that by its return
  // value, which must be checked before the two outputs are used.
  EXPECT_FALSE(StarCfgNew::getUpgCost(1, 40, 5, 3, gold, rmb));
  // The total runs over the levels so far: 10 + 20 = 30.
  EXPECT_EQ(StarCfgNew::getCostCfg(40, 3, 1)->getTotalExp(2), 30);
  // The second group names neither level nor quality, and it can't be found under 0 and 0 either.
  EXPECT_EQ(StarCfgNew::getCostCfg(0, 0, 1), nullptr);
  // The chances 60, 30 and 10 pile up to 0.6, 0.9 and 1. A roll on a boundary belongs to the next
  // band, so 0.59 gives 10 and 0.6 gives 20. A roll beyond 1 gives the last value.
  EXPECT_EQ(StarCfgNew::getRollExp(0.59f), 10);
  EXPECT_EQ(StarCfgNew::getRollExp(0.6f), 20);
  EXPECT_EQ(StarCfgNew::getRollExp(2), 50);

  EquipFusionCfg::load(
      file("[common]\ntypenum=1\n[type1]\nlvl=40;50\nqua=3\npart=2\nrate=1.5\nmax_fuse_lvl=1\nfuse_cost_gold=333;"
           "9\nfuse_cost_rmb=0\nfuse_sell_gold=10\nneed_equip_num=2\n"));
  // 333 * 1.5 = 499.5, cut to 499. Level 50 is matched through the list 40;50.
  EXPECT_EQ(EquipFusionCfg::getCostGold(1, 50, 3, 2), 499);
  // max_fuse_lvl is 1, so the second price, 9, is out of reach and level 2 costs nothing.
  EXPECT_EQ(EquipFusionCfg::getCostGold(2, 50, 3, 2), 0);
  // An unknown combination costs INT_MAX, which keeps it apart from the legitimate 0 above.
  EXPECT_EQ(EquipFusionCfg::getCostGold(1, 50, 2, 3), INT_MAX);
}

TEST_F(RoleTables, ResonanceAddsEveryBandReached) {
  EquipResonanceCfg::load(
      file("[deepen]\nranges=0;10;20\n[deepen1]\natkup=1\n[deepen2]\natkup=10\n[quality]\nranges=a;b\n[quality1]"
           "\natkup=100\n"));
  // At 9 the first band alone gives 1. At 10 both deepen bands and the quality band add up: 1 + 10
  // + 100 = 111. At 20, the last bound, the deepen part gives nothing and the 100 comes from
  // quality. Quality 0 adds nothing.
  for (const auto [deepen, quality, atk] : {std::array{9, 0, 1}, {10, 5, 111}, {20, 1, 100}}) {
    // The function fills the sum by reference, so each case starts from a new one.
    EquipResonanceDef sum;
    EquipResonanceCfg::getEquipResonanceCount(sum, deepen, quality);
    EXPECT_EQ(sum.getAtkup(), atk) << deepen;
  }
}

TEST_F(RoleTables, BaptismDrawsByWeightAndSurvivesAnyStoredData) {
  // Both files are passed to the same load, hence the separate name for the first.
  EquipBaptizeCfg::load(file("[common]\nbatizeStoneNum=1\n", "slots.ini"),
                        file("[a]\nattriName=def\n[b]\nattriName=atk\npro=3\nbatizeStoneId1=7\nattriValues1=1-2;-5.27--"
                             "5.21\nattriPros1=0;1\n"));
  // The weights 0;1 leave only the second range, whose bounds are themselves negative: -5.27 to
  // -5.21. Cut to one decimal towards zero, any value in it is -5.2, so the check does not depend
  // on the draw. The text has six decimals.
  EXPECT_EQ(EquipBaptizeCfg::makeBaptizeProp(7), BaptizeProp("atk", "-5.200000"));
  EXPECT_EQ(EquipBaptizeCfg::makeBaptizeProp(8), BaptizeProp());

  // The data is JSON inside JSON: Baptize holds a string, which holds an object, whose entry 2 is
  // again a string, holding an array. Each layer has to be parsed on its own, which is why the
  // backslashes multiply.
  const std::string data = R"({"Baptize":"{\"2\":\"[7,{\\\"name\\\":\\\"hp\\\",\\\"val\\\":\\\"9\\\"}]\"}"})";
  EXPECT_EQ(EquipBaptizeCfg::getBaptizeProp(data, 2, 1), BaptizeProp("hp", "9"));
  // Index 0 is the bare number 7, while -1 and 2 lie outside the array; each gives an empty
  // property. So does the array below, which stands where a string is expected.
  for (const int index : {-1, 0, 2}) EXPECT_EQ(EquipBaptizeCfg::getBaptizeProp(data, 2, index), BaptizeProp());
  EXPECT_EQ(EquipBaptizeCfg::getBaptizeProp(R"({"Baptize":[1]})", 2, 0), BaptizeProp());
}

TEST_F(RoleTables, RecipesSkipMalformedItemsAndPutTheChosenMaterialFirst) {
  // Three of the entries survive. A lone 9, a count of x, an empty entry and "7 * 2", with a blank
  // before the star, are dropped. Blanks before a number are accepted, and a third part such as *7
  // is ignored.
  SynthesisCfg::load(file("[1]\nmaterials=101*2;9;8*x;;7 * 2; 102* 3*7;101*4\n"));
  const auto recipes = SynthesisCfg::getSortCfgByMaterial(102);
  ASSERT_EQ(recipes.size(), 1u);
  // The material asked for moves to the front and the others keep their order.
  EXPECT_THAT(recipes[0].materials, ElementsAre(ItemCell(102, 3), ItemCell(101, 2), ItemCell(101, 4)));
  // The recipe uses 101 twice but is listed once for it.
  EXPECT_EQ(SynthesisCfg::getCfgByMaterial(101).size(), 1u);
}

TEST_F(RoleTables, WingBaptismSpansAllKindsAndFollowsItsFormula) {
  WingBaptizeCfg::load(file("[1]\ntype=1\natk=10-20\nhpPro=5\n[2]\ntype=1\natk=5-40\n"));
  WingBaptizeCommonCfg::load(file("[common]\nmaxAttributeItems=2\nParameter=0;0;0.25\n"));
  Random::pin(1);
  // The range takes in both rows: the lowest start is 5 and the highest end 40.
  EXPECT_THAT(WingBaptizeCfg::getRangeValueByAttri("atk"), ElementsAre(5, 40));
  // Only hp has a weight, so it fills both places; an attribute may be drawn more than once.
  EXPECT_THAT(WingBaptizeCfg::randAttributeItems(1), ElementsAre("hp", "hp"));
  // With the first two parameters at 0, the third moves the value a quarter of the way up: 10 +
  // 0.25 * (30 - 10) = 15.
  EXPECT_EQ(WingBaptizeCommonCfg::calAttributeValue({10, 30}), 15);
}

TEST_F(RoleTables, AwakeningHandsOutSkillIdsConvertedOnce) {
  RoleAwakeCfg::load(
      file("[1]\nwSkill=10203:10204;bad\nwStatistics=atk:10.5\n[3]\nwSkill=10303:10304\nwStatistics=atk:2\n"));
  std::vector<AwakeSkillReplace> replaced;
  RoleAwakeCfg::getAlreadySkillReplace(ObjJob::Warrior, 2, replaced);
  // Row 3 is above level 2 and the entry bad has no pair, so one replacement is left.
  ASSERT_EQ(replaced.size(), 1u);
  // 10204 splits into 102 and 04 and becomes 102 * 1000 + 4. Converting it a second time would
  // give a wrong id.
  EXPECT_EQ(replaced[0].newSkillId, 102004);
  std::map<std::string, AwakePropAddtion> sums;
  RoleAwakeCfg::getAllAwakePropAddtion(ObjJob::Warrior, sums);
  // This lookup takes no level, so rows 1 and 3 both count: 10.5 + 2 = 12.5. A float holds these
  // values exactly, which makes the plain comparison sound.
  EXPECT_EQ(sums["atk"].propValue, 12.5f);
}

TEST_F(RoleTables, ARepeatedCollectionLeavesNoTrace) {
  FashionCollectCfg::load(file("[a]\nid=1\nmaterials_id=4*1;5*2\n[b]\nid=1\nmaterials_id=5*9\n"));
  EXPECT_EQ(FashionCollectCfg::getFirstStageIds().size(), 1u);
  // The second row repeats id 1 and is dropped whole. Had its material been registered first, 5
  // would have a second target here.
  ASSERT_EQ(FashionCollectCfg::getMaterialTargets(5).size(), 1u);
  // Slots count from zero, so the second material has slot 1.
  EXPECT_EQ(FashionCollectCfg::getMaterialInfowithTarget(5, 1)->slot, 1);
}

TEST_F(RoleTables, ColoursKeepTheFirstSoundPairAndStopAtTagZero) {
  EquipmodeCorrespondedColor::load(file("[10]\nanimationPath=0,first;0,second;1,a,b\n"));
  EXPECT_EQ(EquipmodeCorrespondedColor::getAnimationPathByEquipmode(10, ObjJob::Warrior), "first");
  // The entry 1,a,b has three parts where a pair is expected, so it is not used.
  EXPECT_EQ(EquipmodeCorrespondedColor::getAnimationPathByEquipmode(10, ObjJob::Mage), "");
  ColorCfg::load(file("[a]\ntag=1\ncolor=1,2,3\n[b]\ntag=0\n[c]\ntag=3\ncolor=4,5,6\n"));
  EXPECT_EQ(ColorCfg::getColor(1), "1,2,3");
  // Reading ends at the row with tag 0. Tag 3 stands after it and gets the default, white.
  EXPECT_EQ(ColorCfg::getColor(3), "255,255,255");
}

TEST_F(RoleTables, ChangesFindTheirBandOrAnEmptyRow) {
  EquipChangeCfg::load(
      file("[a]\ninitial_lvl=1-10\ninitial_qua=1\nqua=2\n[b]\ninitial_lvl=11-20\ninitial_qua=1\nqua=3;4\n"));
  // Both ends of a band are inclusive: 10 still belongs to the first and 11 to the second. The
  // last argument counts from zero in the qua list, and past its end the answer is 0.
  EXPECT_EQ(EquipChangeCfg::getNewEquipQua(10, 1, 0), 2);
  EXPECT_EQ(EquipChangeCfg::getNewEquipQua(11, 1, 1), 4);
  EXPECT_EQ(EquipChangeCfg::getNewEquipQua(11, 1, 2), 0);
  file("[item10]\nproto_id=1\ngoal_id=5\n[item9]\nproto_id=1\ngoal_id=6\n", "item_change.ini");
  // This load takes no path, so the file must already exist under the name it looks for.
  ItemChangeCfgMgr::load();
  EXPECT_EQ(ItemChangeCfgMgr::sCfg.getCfg(1)->goal_id, 5);
  // An unknown item gives an empty row, not a null pointer, so the field can be read directly.
  EXPECT_EQ(ItemChangeCfgMgr::sCfg.getCfg(2)->goal_id, 0);
}

TEST(RoleSample, HeroesAndSmallTablesAnswerByTheirOwnNumbering) {
  test::loadSampleTables();
  EXPECT_THAT(RoleTpltCfg::getCfg(5)->skill_list, ElementsAre(201000, 202000, 203000, 204000, 205000, 206000));
  EXPECT_EQ(RoleTpltCfg::getCfg(5)->sex, ObjSex::Girl);
  EXPECT_EQ(ActivateBagGridsCfg::getCfg(3), 20);
  // Where there is no entry the answer is INT_MAX, too high to be met by accident.
  EXPECT_EQ(ActivateBagGridsCfg::getCfg(7), INT_MAX);
  EXPECT_EQ(WardrobeCfg::getWardrobeCfg(2)->getNeedexp(), 300);
  EXPECT_EQ(RoleAwardCfgMgr::getRoleAwardItemDefByRoleAwardItemId(22)->award, "item 111*5");
  EXPECT_EQ(RoleBattleForceCfg::getAllRoleBattleForceCfgDef().front()->index, 3);

  std::vector<MailItemInfoParse> rows;
  parsedAwards2GetItemArray("item 101*2", rows);
  // In this row the count, 2, stands before the item id, 101, the reverse of the award text.
  EXPECT_THAT(rows, ElementsAre(MailItemInfoParse{"Iron Ore", "item_101.png", 2, 101}));
}

TEST(RoleSample, GrowthTablesGiveTheValuesWorkedOutByHand) {
  HonorCfgMgr::sTitleCfg = {};  // a title type's name keeps the type of the first reading that named it
  test::loadSampleTables();
  EXPECT_EQ(SoulStarSkillDataMgr::getSoulStarSkillDataDef(802, 2, 3)->skillDesc,
            "20% chance when struck to cut damage by 20% for 4 seconds.");
  EXPECT_EQ(SoulStarSkillDataMgr::getLvlUpNeedItem(801, 3).count, 4);
  EXPECT_EQ(SoulStarSkillDataMgr::getOpenEquipSkillCountByLvl(19), 1);
  EXPECT_EQ(ConstellationCfg::getCfgByIndex(5, 1)->steps.at(5).getAccAtk(), 20);
  EXPECT_EQ(wingsPartCfg::getWingsPartDefByPositionAndStageLvl(2, 1)->accumulatedPropAdds.at(1).getAtk(), 6);
  EXPECT_EQ(WingsInforCfg::getResIDByWingsidAndDyeinid(1, 116), 4032);
  EXPECT_EQ(MountsStageCfg::getAccumulatedPropsAddByStage(2).getMaxHp(), 150);
  EXPECT_EQ(MountsStageCfg::getBeginOfCanRideLvl(), 2);
  EXPECT_EQ(RetinueCfg::getRetinueCommonSkillId(1), 702000);
  EXPECT_EQ(RetinueCfg::getRetinueSkillCfg(702000)->getSkillDescBySkillLvl(9), "Casts Rally at rank III.");
  EXPECT_EQ(FashionCollectCfg::getCfg(1)->materialProp.getMaxHp(), 30);
  EXPECT_THAT(FashionCollectCfg::getFashionCollectProduct(1, 2), ElementsAre(ItemGroup(3021, 1), ItemGroup(108, 1)));
  EXPECT_EQ(StarCfg::getReqGold(10), 1000);
  EXPECT_EQ(StarCfg::getReqLvl(11), 151);

  HonorCfg::Rows titles;
  // The list is not cleared between the two calls; at the end it holds title 201 ahead of 101.
  HonorCfgMgr::sTitleCfg.getCfg("Battle", titles);
  HonorCfgMgr::sTitleCfg.getCfg(eHonorKey_Lvl, 5, titles);
  EXPECT_THAT(titles, ElementsAre(HonorCfgMgr::sTitleCfg.getCfg(201), HonorCfgMgr::sTitleCfg.getCfg(101)));
}

// The guarded calls can return null for unknown numbers. RoleCfg::getCfg needs no guard, since it
// answers with an empty row. The casts to ObjJob may produce values that name no job, and the
// lookups have to cope with them.
const test::Lookups kProbe([](int a, int b) {
  int number = 0;
  float real = 0;
  RoleCfg::getCfg(a, b)->getExp();
  if (const auto* item = ItemCfg::getCfg(a)) item->getFullName();
  StarCfg::getEffect(a);
  StarCfgNew::getUpgCost(a, 1, 1, b, number, number);
  if (const auto* cost = StarCfgNew::getCostCfg(1, 1, a)) cost->getTotalExp(b);
  StarCfgNew::getRollExp(static_cast<float>(a));
  EquipFusionCfg::getFusionEffect(a, 1, 1, b);
  EquipResonanceDef sum;
  EquipResonanceCfg::getEquipResonanceCount(sum, a, b);
  EquipBaptizeCfg::makeBaptizeProp(113);
  WeaponEnchantCfg::getResourcesId(a, b, ObjJob::Mage);
  WeaponEnchantCfg::getAllEnchantPropertyAddDef(a, b, number, number, number, real);
  SynthesisCfg::getSortCfgByMaterial(a);
  if (const auto* wing = WingsInforCfg::getWingsInfor(a)) wing->getAddCriByLvl(b);
  WingBaptizeCfg::randAttributeItems(a);
  WingBaptizeCommonCfg::calAttributeValue(WingBaptizeCfg::getRangeValueByAttri("atk"));
  WingsStageCfg::getWingsRefinementResID(a);
  wingsPartCfg::getWingsPartDefByPositionAndStageLvl(a, b);
  MountsLvlCfg::getAccumulatedPropsAddByLvl(a);
  MountsStageCfg::getBeginOfCanRideLvl();
  RetinueCfg::getRetinueSkillIdByRetinueMod(a, b);
  RetinueCfg::getRetinueRmbSummonCost(a);
  for (const auto& [id, skill] : RetinueCfg::getAllSkillsCfg()) {
    skill.getSkillDescBySkillLvl(a);
    skill.getUpgMaterial(b);
  }
  SoulStarSkillDataMgr::getStageUpNeedItem(801, a);
  SoulStarSkillDataMgr::getOpenEquipSkillCountByLvl(a);
  FashionCollectCfg::getFashionCollectProduct(a, b);
  RoleAwakeAddtionInfo info;
  RoleAwakeCfg::getRoleAwakeInfo(static_cast<ObjJob>(a), b, info);
});

}  // namespace
