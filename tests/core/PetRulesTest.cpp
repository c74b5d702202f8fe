// What the pet screen works out before it asks the server: a swallow's preview and its warnings, a stage-up's gains,
// what a cheering pet lends, and the order of the pet list.

#include <gmock/gmock.h>

#include "config/pet/PetCfg.h"
#include "config/world/BattleProp.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "features/pet/PetGrowthRules.h"
#include "features/pet/PetMarks.h"
#include "features/pet/PetMonsterUI.h"
#include "protocol/records/Pet.h"
#include "support/game/Battlefield.h"

using namespace testing;

namespace {

constexpr int kEmberFox = 1;  // of quality 1, merge experience 100, +1 growth a merge; 600 to the last merge level

// The pets made here point straight at row instead of holding a copy, so a change to row inside a
// test takes effect at once for pets that already exist. The attribute test relies on this when it
// lowers the cap between two calculations.
class PetRules : public test::Battlefield {
 protected:
  // ownpropPoints gives what an eaten pet's attribute is worth: 1 pays 4 points, 2 pays 8 and 3
  // pays 12. lvlpropPoints is the price of the eater's next step by its present value: 10 from 0,
  // 20 from 1, 30 from 2.
  PetRules() {
    row.setQua(1);
    row.setMaxbaseprop(10);
    row.lvlpropPoints = {10, 20, 30};
    row.ownpropPoints = {4, 8, 12};
    row.stageUpstep = {20, 40};
    row.stageInherit = {5, 25};
  }

  /// A pet of the sample fox, with the fixture's row for the rules that read it.
  PetMonster* pet(int id, int level = 1, bool ownRow = true) {
    obj_petinfo info;
    info.petId = id;
    info.templateId = kEmberFox;
    info.level = level;
    PetMonster* made = PetMonster::create(info, false);
    // The experience is worked out before the fixture's row is put in, as that row fills in only
    // the fields that the stage and attribute rules read.
    made->calculatePetExp();
    if (ownRow) made->mPetCfg = &row;
    mKept.emplace_back(made);
    return made;
  }

  PetCfgDef row;

 private:
  // Declared after row and so destroyed before it, which keeps the row that the pets point to in
  // place while these handles are released.
  std::vector<engine::Handle<PetMonster>> mKept;
};

TEST_F(PetRules, TheStageChanceAddsWhatEachEatenPetInheritsAndIsSureBeyondTheSteps) {
  PetMonster* main = pet(1);
  PetMonster* plain = pet(2);
  plain->setStagevalue(10);
  // The divisor is the first entry of stageUpstep, as the eater is at stage 0: 10 / 20.
  EXPECT_FLOAT_EQ(petrules::calculateUpStarProbability(*main, {plain}), 0.5f);
  EXPECT_FLOAT_EQ(petrules::calculateUpStarProbability(*main, {plain, plain}), 1.0f) << "20 of 20";

  PetMonster* staged = pet(3);
  staged->setStagevalue(3);
  // Stage 1 reads the first entry of stageInherit, so the sum is 3 + 5 = 8, and 8 / 20 = 0.4. At
  // stage 7 just the 3 is left: 3 / 20 = 0.15.
  staged->setStagelvl(1);
  EXPECT_FLOAT_EQ(petrules::calculateUpStarProbability(*main, {staged}), 0.4f) << "3 and the 5 of stage 1";
  staged->setStagelvl(7);
  EXPECT_FLOAT_EQ(petrules::calculateUpStarProbability(*main, {staged}), 0.15f) << "a stage past the list adds 0";

  // stageUpstep has two entries, for stages 0 and 1. At stage 2 there is nothing to divide by, and
  // the chance is given as 1.
  main->setStagelvl(2);
  EXPECT_FLOAT_EQ(petrules::calculateUpStarProbability(*main, {staged}), 1.0f) << "no step is left";
}

TEST_F(PetRules, AttributePointsBuyWholeStepsAChanceOfOneMoreAndStopAtTheCap) {
  PetMonster* main = pet(1);
  main->setStre(0);
  main->setInte(0);
  main->setPhys(0);
  main->setCapa(0);
  PetMonster* eaten = pet(2);
  eaten->setStre(3);  // 12 points: one step of 10, and 2 towards the next
  eaten->setInte(0);
  eaten->setPhys(0);
  eaten->setCapa(1);  // 4 points: no step, and a chance of one
  // The range is summed over the attributes. Strength gives 1 for sure and perhaps a second from
  // the 2 points left over, capacity gives 0 or 1, so the total runs from 1 to 3.
  const petrules::AttributeGain gain = petrules::calculateAddtionAttri(*main, {eaten});
  EXPECT_EQ(gain.least, 1);
  EXPECT_EQ(gain.most, 3);

  // With a cap of 1 strength stops after its sure step and its leftover buys no chance, while
  // capacity may still rise from 0 to 1. The total runs from 1 to 2.
  row.setMaxbaseprop(1);
  const petrules::AttributeGain capped = petrules::calculateAddtionAttri(*main, {eaten});
  EXPECT_EQ(capped.least, 1);
  EXPECT_EQ(capped.most, 2);

  main->setStre(5);  // beyond the list of steps
  EXPECT_EQ(petrules::calculateAddtionAttri(*main, {eaten}).least, 0);
}

TEST_F(PetRules, TheFullWarningCountsEachEatenPetAlone) {
  PetMonster* main = pet(1);
  for (PetMonster* each : {main}) {
    each->setStre(0);
    each->setInte(0);
    each->setPhys(0);
    each->setCapa(0);
  }
  row.setMaxbaseprop(1);
  PetMonster* first = pet(2);
  PetMonster* second = pet(3);
  for (PetMonster* eaten : {first, second}) {
    eaten->setStre(2);  // 8 points each: together they pay the step of 10, alone neither does
    eaten->setInte(0);
    eaten->setPhys(0);
    eaten->setCapa(0);
  }
  // The preview pools the points, 8 + 8 = 16, and so pays the step of 10. The warning tests each
  // pet by itself, and 8 is too little to bring strength to its cap of 1. With strength 3 the
  // first pet is worth 12 and gets there alone.
  EXPECT_EQ(petrules::calculateAddtionAttri(*main, {first, second}).least, 1);
  EXPECT_FALSE(petrules::checkAbsortedPetAttriIsGetMax(*main, {first, second}));
  first->setStre(3);
  EXPECT_TRUE(petrules::checkAbsortedPetAttriIsGetMax(*main, {first, second}));
}

TEST_F(PetRules, HeadroomEndsAtTheLevelThatTheOwnerAllows) {
  PetMonster* main = pet(1, 1, false);
  PetMonster* eaten = pet(2, 20, false);  // 50 of its own and 3800 of its levels: enough to reach level 20
  EXPECT_EQ(eaten->getBeAbsortedExp(), 3850);
  // An owner of level 12 allows a pet up to level 17, and 3850 experience would carry it to 20, so
  // the answer is false. At owner level 20 the limit is 25 and the same meal fits.
  EXPECT_FALSE(petrules::calculateAbsortLvl(*main, {eaten}, 12)) << "12 + 5 levels above the owner";
  EXPECT_TRUE(petrules::calculateAbsortLvl(*main, {eaten}, 20));
}

TEST_F(PetRules, AMergeGivesNoMoreThanItsKindAllowsAndRisesByExperience) {
  PetMonster* main = pet(1, 1, false);
  main->setGrowthadd(5);
  main->setMergecurrentexp(50);
  PetMonster* eaten = pet(2, 1, false);
  eaten->setGrowthadd(3);
  const petrules::MergeGain gain = petrules::mergeGain(*main, *eaten);
  EXPECT_EQ(gain.growth, 1) << "six merges of +1, and five are held";
  EXPECT_EQ(gain.extraLevels, 1);
  EXPECT_EQ(petrules::getAllExp(*eaten), 100);
  EXPECT_EQ(petrules::mergeLevelAfter(*main, *eaten), 1) << "150 pays the 100 of level 1, not the 200 of level 2";
  // 250 + 100 = 350 pays the 100 and the 200 of the first two levels. The 50 left over does not
  // reach a third.
  main->setMergecurrentexp(250);
  EXPECT_EQ(petrules::mergeLevelAfter(*main, *eaten), 2);
}

TEST_F(PetRules, ACheeringPetLendsTheShareOfItsStageBandCutToWholeNumbers) {
  PetMonster* owl = pet(1, 1, false);
  owl->setAtk(1507);
  owl->setHit(0.15f);
  owl->setStagelvl(4);  // the third band, where quality 1 lends a tenth
  BattleProp bonus;
  std::string text;
  PetMonsterUI::calcBatpropAddByCheerPet(bonus, owl, 1, text);
  // A tenth of 1507 is 150.7, cut to 150. Hit keeps its fraction in the bonus, and only the text
  // cuts 0.015 down to 0.
  EXPECT_EQ(bonus.getAtk(), 150);
  EXPECT_FLOAT_EQ(bonus.getHit(), 0.015f);
  EXPECT_EQ(text, "Attack+150, Hit+0");

  BattleProp none;
  // text still holds the line of the call before, so the empty result shows that it is overwritten
  // even when nothing is lent.
  PetMonsterUI::calcBatpropAddByCheerPet(none, owl, 9, text);
  EXPECT_EQ(text, "") << "a place without a row lends nothing";
  EXPECT_EQ(none.getAtk(), 0);
}

TEST_F(PetRules, TheListPutsTheFighterThenCheeringFineNewAndLaterPets) {
  // Each step gives the pet that is behind a stronger mark than the last one, so the answer flips
  // every time: id, then new, then quality, then cheering, then fighting.
  PetMonster* older = pet(1);
  PetMonster* newer = pet(2);
  EXPECT_TRUE(petmarks::comesFirstInList(newer, older)) << "the higher id";
  older->setIsNewPet(true);
  EXPECT_TRUE(petmarks::comesFirstInList(older, newer));
  newer->mQuality = 2;
  EXPECT_TRUE(petmarks::comesFirstInList(newer, older));
  player()->initCheersPetList({1});
  EXPECT_TRUE(petmarks::comesFirstInList(older, newer));
  newer->setIsBattlePet(true);
  EXPECT_TRUE(petmarks::comesFirstInList(newer, older));
  // A pet must not come before itself, since a sort needs a strict ordering.
  EXPECT_FALSE(petmarks::comesFirstInList(newer, newer));
}

TEST_F(PetRules, QualitiesAreNamedFromOne) {
  PetMonsterUI::followQualityNames();
  // The names are one string parted by asterisks and counted from 1, so with two names both 0 and
  // 3 fall outside and read as empty.
  PetMonsterUI::qualityStr = "Common*Fine";
  EXPECT_EQ(PetMonsterUI::getPetQualityStr(1), "Common");
  EXPECT_EQ(PetMonsterUI::getPetQualityStr(2), "Fine");
  EXPECT_EQ(PetMonsterUI::getPetQualityStr(0), "");
  EXPECT_EQ(PetMonsterUI::getPetQualityStr(3), "");
}

}  // namespace
