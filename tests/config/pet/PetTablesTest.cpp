/*
 * Checks the pet tables: how raw columns are parsed, what happens to levels and stages outside
 * their lists, and how points, experience and materials turn into results. A fixture owns the
 * temporary files, while the tables themselves are static and stay loaded between tests, so each
 * test first loads what it reads. Tables that refer to others, such as evolutions to pets or
 * adventures to scenes, get those filled in first. Calculations that need no table are called
 * directly.
 */
#include <gmock/gmock.h>

#include <climits>

#include "common/Random.h"
#include "config/TableFiles.h"
#include "config/pet/CutePetCfg.h"
#include "config/pet/IllustrationsCfg.h"
#include "config/pet/PetAdventureCfg.h"
#include "config/pet/PetAssistCfg.h"
#include "config/pet/PetCfg.h"
#include "config/pet/PetEquipCfg.h"
#include "config/pet/PetEvolutionCfg.h"
#include "config/pet/PetMergeCfg.h"
#include "config/pet/PetPvpCfg.h"
#include "config/world/SceneCfg.h"
#include "support/Faults.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The integers go in as qualities, levels, stages and ids alike, and nothing is compared. Point
// absorption needs the cost lists of a real row, so it runs only when the id finds a pet.
const test::Lookups probe([](int a, int b) {
  PetCfg::getGrowthVal(a, b);
  PetCfg::getLvlExp(a, b);
  PetCfg::getPercentConversion(a, b);
  PetCfg::getStagePropertyRatio(a, b);
  PetCfg::getStageUpCost(a, b, 6);
  PetCfg::getMaxStageLvl(a);
  if (const PetCfgDef* pet = PetCfg::getCfg(a)) {
    PetCfg::calcAbsorbedPropPoints(b, pet->ownpropPoints, b, pet->lvlpropPoints);
  }
  PetMergeCfg::getPetMergeLvlItem(a, b);
  PetMergeCfg::getMergeCount(a, b);
  int stage = b;
  int remain = 0;
  PetMergeCfg::getUplvlByExp(a, stage, b, remain);
  PetAssistCfg::getStagePropRatio(a, b, b);
  PetEquipIntensifyCfg::getConsumeRefinedIronBySomeTimes(a, b);
  PetPvpCfg::getRankAward(a);
  PetPvpCfg::calPlayerPetpvpType(a, a, b);
  PetEvolutionCfgMgr::getPetEvolutionNodeByPetTmpid(a);
  IllustrationsCfg::getIllQuaReward(1101, static_cast<IllustrationsQuality>(b));
  CutepetModCfgMgr::getCutepetMaxLvl(a, b);
  CutepetModCfgMgr::getCutepetStageByLvl(a, b);
});

class PetTables : public testing::Test {
 protected:
  // All three pet files are written and loaded on each call; a test names only those it cares
  // about and the rest are empty.
  void loadPets(std::string_view pets, std::string_view growth = "", std::string_view stars = "") {
    PetCfg::load(mFiles.write("pet.ini", pets), mFiles.write("growth.ini", growth), mFiles.write("star.ini", stars));
  }

  test::TableFiles mFiles;
};

// Sections 7 and 07 are the same id and the later one wins. The dash serves as both sign and
// separator, so -5--3 is -5 to -3, but spaces around it, as in 40 - 60, lose the maximum. The last
// two digits of a skill id are widened to three, so 10101 becomes 101001, and a missing skill
// leaves a 0 in its place.
TEST_F(PetTables, ATemplateReadsEachColumnByItsOwnRule) {
  mFiles.write("petMultiLanguage.ini", "[fox]\ndesc=Fox\n");
  loadPets(
      "[7]\nname=Dropped\n[07]\nname_id=fox\natk=-5--3\ngrowth=40 - 60\ndodge=1e-3-2e-3\nmaxbaseprop=1e2\n"
      "skillnum=2\nskill1=10101\nprop1=0.5\nstageUpstep=10; 20;30x;-5\nstarUpStep=10; 20;30x\n");
  const PetCfgDef& pet = *PetCfg::getCfg(7);
  EXPECT_EQ(pet.name, "Fox");
  EXPECT_THAT((std::array{pet.atk.min, pet.atk.max, pet.growth.min, pet.growth.max}), ElementsAre(-5, -3, 40, 0));
  EXPECT_FLOAT_EQ(pet.dodge.max, 0.002f);
  EXPECT_EQ(pet.getMaxbaseprop(), 100);
  EXPECT_EQ(pet.getNeedGrowthPill(), INT_MAX);
  EXPECT_THAT(pet.skills, ElementsAre(101001, 0));
  // The stage list reads an entry with a space or a trailing letter as 0, while the star list
  // below takes the leading number from the same text.
  EXPECT_THAT(pet.stageUpstep, ElementsAre(10, 0, 0, -5));
  EXPECT_THAT(pet.starUpStep, ElementsAre(10, 20, 30));
}

// Too high a level or stage uses the last entry: level 99 gives 20.9 cut to 20, and stage 9 costs
// 30 * 3 = 90. A negative stage or a quality without a list costs INT_MAX, so a bad index cannot
// make an upgrade cheap. The growth table calls its first quality 1, the star table calls it 0.
TEST_F(PetTables, LevelsAndStagesOutsideTheirListsAreSafeAndNeverCheap) {
  loadPets("", "[common]\ntypenum=1\nquanum=1\n[type1]\natk=10;20.9\n[qua1]\ntotal_exp=0;50\n",
           "[common]\nquanum=2\n[qua1]\nstageUpConsumeFactor=10;20;30\nstage_property_ratio=1;1.5\n");
  EXPECT_EQ(PetCfg::getGrowthVal(1, 99).atk, 20);
  EXPECT_EQ(PetCfg::getGrowthVal(1, -1).atk, 0);
  EXPECT_EQ(PetCfg::getLvlTotalExp(1, 9), 50);
  EXPECT_EQ(PetCfg::getLvlExp(1, 0), -1);
  EXPECT_EQ(PetCfg::getStagePropertyRatio(0, 7), 1.5f);
  EXPECT_EQ(PetCfg::getMaxStageLvl(0), 1);
  EXPECT_EQ(PetCfg::getStageUpCost(0, 9, 3), 90);
  EXPECT_EQ(PetCfg::getStageUpCost(0, -1, 2), INT_MAX);
  EXPECT_EQ(PetCfg::getStageUpCost(1, 0, 2), INT_MAX);
}

// With 35 points the first two levels cost 10 + 20, and the 5 left over buy a 5 in 30 chance of
// the third. An exact 30 leaves no chance, and 70 pays for all three levels with nothing further
// to buy. A start of 3 or -1 lies outside the cost list and yields nothing.
TEST(PetAbsorption, PointsBuyWholeLevelsAndAChanceOfOneMore) {
  const std::vector<float> costs{10, 20, 30};
  const std::tuple<float, int, int, int> cases[] = {{35, 0, 2, 1}, {30, 0, 2, 0}, {70, 0, 3, 0}, {5, 0, 0, 1},
                                                    {25, 1, 1, 1}, {99, 3, 0, 0}, {99, -1, 0, 0}};
  for (const auto& [points, start, sure, maybe] : cases) {
    EXPECT_EQ(PetCfg::calcMinAbsorbedPropPoints(points, start, costs), sure) << points;
    EXPECT_EQ(PetCfg::calcMaxRateAbsorbedPropPoints(points, start, costs), maybe) << points;
  }
  // A pinned generator makes the sum repeatable. The expected total is 600 * 2 + 600 / 6 = 1300.
  Random::pin(1);
  int levels = 0;
  for (int i = 0; i < 600; ++i) levels += PetCfg::calcAbsorbedPropPoints(35.f, 0, costs);
  EXPECT_NEAR(levels, 1300, 30);  // two levels, and a third 5 times in 30
}

// The stage is both input and output. From stage 0, 250 pays 100 and leaves 150, short of the 200
// for the next; 1000 pays the full 600 and the surplus is dropped at the last stage. Negative
// experience comes back unchanged, and a start of 7 is brought down to 3.
TEST_F(PetTables, MergeExperienceIsSpentStageByStage) {
  PetMergeCfg::load(mFiles.write("m.ini", "[common]\nquanum=2\nmaxstage=3\n[qua2]\nmerge_uplvl_exp=100;200;300\n"));
  const int cases[][4] = {{0, 250, 1, 150}, {0, 300, 2, 0}, {0, 1000, 3, 0}, {1, -5, 1, -5}, {7, 1, 3, 0}};
  for (const auto& [from, exp, reached, left] : cases) {
    int stage = from;
    // A start value that no case expects, so a call that left the remainder unwritten would be
    // noticed.
    int remain = -1;
    PetMergeCfg::getUplvlByExp(2, stage, exp, remain);
    EXPECT_EQ(std::pair(stage, remain), std::pair(reached, left)) << exp;
  }
  EXPECT_EQ(PetMergeCfg::getUplvlTotalExp(2, 4), 0);
  EXPECT_EQ(PetMergeCfg::getMergeCount(2, 250), 3);
  EXPECT_EQ(PetMergeCfg::getMergeCount(2, 0), 0);
}

TEST_F(PetTables, AssistRatiosGoByBandsOfStagesAndIronByLevel) {
  PetAssistCfg::load(mFiles.write("a.ini", "[common]\nstar_interval=5\n[1]\ncastNum=2\nmaxqua=2\nratio2=0.25;0.5\n"));
  // A band is the stage divided by 5: stage 4 is in band 0, stage 5 in band 1. Stage 10 would need
  // a third ratio and gets 0, not the last one.
  EXPECT_EQ(PetAssistCfg::getStagePropRatio(1, 2, 4), 0.25f);
  EXPECT_EQ(PetAssistCfg::getStagePropRatio(1, 2, 5), 0.5f);
  EXPECT_EQ(PetAssistCfg::getStagePropRatio(1, 2, 10), 0);
  EXPECT_TRUE(PetAssistCfg::isPositionOpen(0, 0, 0, 2, 0, 1));
  EXPECT_FALSE(PetAssistCfg::isPositionOpen(0, 0, 0, 0, 2, 1));

  PetEquipIntensifyCfg::load(
      mFiles.write("i.ini", "[a]\nlvl=1\nconsumeRefinedIron=10\n[b]\nlvl=3\nconsumeRefinedIron=30\n"));
  // Three steps from level 0 cover levels 1 to 3 and cost 10 + 0 + 30, as level 2 has no row.
  EXPECT_EQ(PetEquipIntensifyCfg::getConsumeRefinedIronBySomeTimes(0, 3), 40);
  // 1 + INT_MAX does not fit in an int, so a huge count has to end at the last level without that
  // sum.
  EXPECT_EQ(PetEquipIntensifyCfg::getConsumeRefinedIronBySomeTimes(1, INT_MAX), 30);
}

// The empty entry in pets_count is reported, and the entries around it still count. Golden needs
// both cups and rank: 10 of 100 is just within 0.1, while rank 5 with 800 cups gets silver. Rank
// 41 is beyond both shares even when they are added, 0.1 + 0.3.
TEST_F(PetTables, TheArenaRanksPlayersFromTheTop) {
  test::Faults faults;
  PetPvpCfg::load(
      mFiles.write("p.ini",
                   "[global]\npets_count=1:3;;20:4\naward_parts=2\n[golden]\nmin_percent=0.1\nmin_cups=1000\n"
                   "[silver]\nmin_percent=0.3\nmin_cups=500\n[awardpart2]\ngive_points=1\n"
                   "[awardpart1]\nxiaxian=1\nshangxian=10\nis_shuzu=1\ngive_points=100;90;80\n"));
  EXPECT_THAT(faults.take(), HasSubstr("pets_count formate error"));
  EXPECT_EQ(PetPvpCfg::getPetFormSize(19), 3);
  EXPECT_EQ(PetPvpCfg::getPetFormLvl(4), 20);
  EXPECT_EQ(PetPvpCfg::getRankAward(2), 90);
  EXPECT_EQ(PetPvpCfg::getRankAward(0), 80);
  EXPECT_EQ(PetPvpCfg::calPlayerPetpvpType(1200, 10, 100), PetPvpType::Golden);
  EXPECT_EQ(PetPvpCfg::calPlayerPetpvpType(800, 5, 100), PetPvpType::Silver);
  EXPECT_EQ(PetPvpCfg::calPlayerPetpvpType(1200, 41, 100), PetPvpType::Bronze);
}

// Pet 9 reaches node 573 through its monster_id 57 and qua 3. Two kinds that share a target are
// each other's material, and each node puts its own first. In need_material an entry without a
// plus or without a first id is dropped, while 1+ is kept with a null second.
TEST_F(PetTables, EachKindSeesAnEvolutionWithItsOwnMaterialFirst) {
  loadPets("[9]\nmonster_id=57\nqua=3\n");
  PetEvolutionCfgMgr::load(mFiles.write("n.ini",
                                        "[a]\ntype_id=11\ntarget=9;404\n[b]\ntype_id=21\ntarget=9\n"
                                        "[c]\ntype_id=573\nneed_material=1+2;7;+8;1+\n"),
                           mFiles.write("m.ini", "[1]\ntype_id=11\n[2]\ntype_id=21\n"));
  const PetEvolutionMaterial* first = PetEvolutionCfgMgr::getMaterial(1);
  const PetEvolutionMaterial* second = PetEvolutionCfgMgr::getMaterial(2);
  EXPECT_EQ(PetEvolutionCfgMgr::getMaterials(9, 11, 21), PetMaterialPair(first, second));
  EXPECT_THAT(PetEvolutionCfgMgr::getNode(21)->getAllEvolutionRelation(),
              ElementsAre(std::pair(9, PetMaterialPair(second, first))));
  EXPECT_THAT(PetEvolutionCfgMgr::getPetEvolutionNodeByPetTmpid(9)->needMaterials,
              ElementsAre(PetMaterialPair(first, second), PetMaterialPair(first, nullptr)));
}

// Meeting a node twice is not yet a circuit: in the first graph 4 is reached through both 2 and 3.
// Only a path that returns to a node it is still on counts.
TEST(PetEvolution, TheCircuitCheckEndsOnEveryGraph) {
  const auto hasCircuit = [](std::initializer_list<std::pair<int, int>> edges) {
    PetEvolutionCfgMgr::RawNodes raw;
    for (const auto& [from, to] : edges) {
      raw.edit(from).type_id = from;
      // The far end gets a node too, so that a kind without targets of its own exists in the
      // graph.
      raw.edit(to).type_id = to;
      raw.edit(from).targets.push_back({.kind = to});
    }
    return PetEvolutionCfgMgr::checkEvolutionCircuit(raw);
  };
  EXPECT_FALSE(hasCircuit({{1, 2}, {1, 3}, {2, 4}, {3, 4}, {4, 5}}));
  EXPECT_TRUE(hasCircuit({{1, 9}, {1, 2}, {2, 9}, {2, 1}}));  // each reaches a leaf before the circuit
}

// The scene decides, not the row: adventure b calls itself normal but its scene is temporary, so
// it is listed with the activities. Adventure c has no scene row and is left out of the full list
// as well.
TEST_F(PetTables, AdventuresAreListedByTheKindOfTheirScene) {
  SceneCfg::cfg.clear();  // scene 3 has no row
  SceneCfg::cfg.edit(1).petAdventureType = kNormalPetAdventure;
  SceneCfg::cfg.edit(2).petAdventureType = kTemporaryPetAdventure;
  PetAdventureCfg::load(
      mFiles.write("a.ini", "[a]\nsceneid=1\n[b]\nsceneid=2\npet_adventure_type=normal\n[c]\nsceneid=3\n"));
  EXPECT_THAT(PetAdventureCfg::getNormalCopy(), ElementsAre(PetAdventureCfg::getPetAdventureCfgDef(1)));
  EXPECT_THAT(PetAdventureCfg::getActivityCopy(), ElementsAre(PetAdventureCfg::getPetAdventureCfgDef(2)));
  EXPECT_EQ(PetAdventureCfg::getPetAdventureCopy().size(), 2u);
}

// The caps grow as 20, 30, 50, and the empty addLvl entry makes no stage of its own. A level equal
// to a cap still belongs to that stage: 30 is stage 1, 31 is stage 2 and 51 is stage 3.
TEST_F(PetTables, CutePetsHaveACapForEachStageAndShareTheGeneralTexts) {
  CutepetModCfgMgr::load(mFiles.write("m.ini", "[a]\nmodid=7\ninitMaxLvl=20\naddLvl=10;;20;30\n[b]\nmodid=9\n"));
  EXPECT_EQ(CutepetModCfgMgr::getCutepetMaxLvl(7, 3), 50);
  for (const auto& [level, stage] : {std::pair{20, 0}, {21, 1}, {30, 1}, {31, 2}, {51, 3}}) {
    EXPECT_EQ(CutepetModCfgMgr::getCutepetStageByLvl(7, level), stage) << level;
  }
  CutepetBubbleDesCfgMgr::load(mFiles.write("b.ini", "[a]\ncutepetmod=7\ncontent=Hi\n[b]\ncontent=Hello\n"));
  // A text without a cutepetmod belongs to every pet, so 7 has its own and the general one, and 9
  // has the general one alone.
  EXPECT_EQ(CutepetBubbleDesCfgMgr::getCutepetBubbleDes(7).size(), 2u);
  EXPECT_EQ(CutepetBubbleDesCfgMgr::getCutepetBubbleDes(9).at(0)->content, "Hello");
}

}  // namespace
