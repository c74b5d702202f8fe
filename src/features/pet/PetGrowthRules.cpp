/*
 * Works out from the pets' current values and their config rows what a swallow or a merge would
 * bring, without changing a pet or sending anything. The swallow functions take the main pet and
 * the list to be eaten, add up what the eaten ones offer, and measure it against the main pet's
 * own steps, costs and caps. The merge functions compare a single pair. A pet without a config row
 * counts as having empty tables and zero caps, so the functions still return a value for it.
 */
#include "features/pet/PetGrowthRules.h"

#include <algorithm>
#include <array>

#include "common/Saturating.h"
#include "config/pet/PetCfg.h"
#include "config/pet/PetMergeCfg.h"
#include "core/object/PetMonster.h"

namespace petrules {
namespace {

using Getter = int (BaseProp::*)() const;
// The four base attributes as member pointers, so that the gain and the cap check walk the same
// set.
constexpr std::array<Getter, 4> kAttributes = {&BaseProp::getStre, &BaseProp::getInte, &BaseProp::getPhys,
                                               &BaseProp::getCapa};

// The static empty vector outlives the call, which keeps the returned reference valid for a pet
// without a row.
const std::vector<float>& ownPoints(const PetMonster& pet) {
  static const std::vector<float> none;
  return pet.mPetCfg ? pet.mPetCfg->ownpropPoints : none;
}

const std::vector<float>& levelCosts(const PetMonster& pet) {
  static const std::vector<float> none;
  return pet.mPetCfg ? pet.mPetCfg->lvlpropPoints : none;
}

int attributeCap(const PetMonster& pet) { return pet.mPetCfg ? pet.mPetCfg->getMaxbaseprop() : 0; }

}  // namespace

float calculateUpStarProbability(const PetMonster& main, const std::vector<PetMonster*>& eaten) {
  int stageValue = 0;
  for (const PetMonster* pet : eaten) {
    stageValue = saturatedSum(stageValue, pet->getStagevalue());
    const std::vector<int>* inherit = pet->mPetCfg ? &pet->mPetCfg->stageInherit : nullptr;
    const int stage = pet->getStagelvl();
    // Stages count from 1 and the table from 0: stage 2 reads entry 1. Stage 0 inherits nothing.
    if (stage > 0 && inherit && stage - 1 < std::ssize(*inherit)) {
      stageValue = saturatedSum(stageValue, (*inherit)[stage - 1]);
    }
  }
  const std::vector<int>* steps = main.mPetCfg ? &main.mPetCfg->stageUpstep : nullptr;
  // Without a step for the present stage there is nothing to fall short of, so the chance is full.
  if (!steps || main.getStagelvl() >= std::ssize(*steps) || main.getStagelvl() < 0) return 1.0f;
  const int need = (*steps)[main.getStagelvl()];
  // Testing need for zero or less here also keeps the division below valid. A value of 30 against
  // a need of 120 gives 0.25.
  if (stageValue >= need || need <= 0) return 1.0f;
  return static_cast<float>(stageValue) / static_cast<float>(need);
}

AttributeGain calculateAddtionAttri(const PetMonster& main, const std::vector<PetMonster*>& eaten) {
  AttributeGain gain;
  for (const Getter attribute : kAttributes) {
    float points = 0;
    for (const PetMonster* pet : eaten) {
      points += PetCfg::calcAbsorbedPropPointsNum((pet->*attribute)(), ownPoints(*pet));
    }
    const int start = (main.*attribute)();
    const int least = PetCfg::calcMinAbsorbedPropPoints(points, start, levelCosts(main));
    const int extra = PetCfg::calcMaxRateAbsorbedPropPoints(points, start, levelCosts(main));
    // Both ends are cut to the room below the cap: with start 95, cap 100, least 3 and extra 4,
    // they become 3 and 5.
    const int room = std::max(attributeCap(main) - start, 0);
    gain.least += std::min(least, room);
    gain.most += std::min(least + extra, room);
  }
  return gain;
}

bool calculateAbsortLvl(const PetMonster& main, const std::vector<PetMonster*>& eaten, int roleLevel) {
  const int quality = main.mQuality;
  std::int64_t experience = main.getBeAbsortedExp();
  for (const PetMonster* pet : eaten) experience += pet->getBeAbsortedExp();
  // Takes off what the main pet's present level and progress already account for, leaving only
  // what can lift it further.
  experience -= PetCfg::getLvlTotalExp(quality, main.getLvl()) + main.getBexp();
  int level = main.getLvl();
  const int maxLevel = (main.mPetCfg ? main.mPetCfg->getMaxlvl() : 0) + main.getMaxlvladd();
  while (experience > 0) {
    if (level >= maxLevel) return false;
    const int step = PetCfg::getLvlExp(quality, level);
    // A level is gained only when experience exceeds the step. From level 10 with 250 left and
    // steps of 100 and 120, it reaches 12 with 30 over.
    if (experience <= step || step <= 0) break;
    ++level;
    experience -= step;
  }
  return level < roleLevel + (main.mPetCfg ? main.mPetCfg->getExtlvl() : 0) + main.getExtlvladd();
}

bool checkAbsortedPetAttriIsGetMax(const PetMonster& main, const std::vector<PetMonster*>& eaten) {
  for (const Getter attribute : kAttributes) {
    const int start = (main.*attribute)();
    int gained = 0;
    for (const PetMonster* pet : eaten) {
      const float points = PetCfg::calcAbsorbedPropPointsNum((pet->*attribute)(), ownPoints(*pet));
      // Converts each eaten pet's points separately from the same start, while
      // calculateAddtionAttri pools them first.
      gained += PetCfg::calcMinAbsorbedPropPoints(points, start, levelCosts(main));
    }
    if (start + gained >= attributeCap(main)) return true;
  }
  return false;
}

std::int64_t swallowCost(const PetMonster& main, int count) {
  return PetCfg::getStageUpCost(main.mQuality - 1, main.getStagelvl(), count);
}

MergeGain mergeGain(const PetMonster& main, const PetMonster& eaten) {
  MergeGain gain;
  const PetCfgDef* mainRow = main.mPetCfg;
  const PetCfgDef* eatenRow = eaten.mPetCfg;
  if (!mainRow || !eatenRow) return gain;
  const int units = PetMergeCfg::getMergeCount(mainRow->getQua(), mainRow->getMergeExp());
  // The template allows units times perUnit in all: 3 units of 10 with 25 held leave 5, so an
  // offer of 8 gives 5.
  const auto capped = [&](int offered, int perUnit, int held) { return std::min(offered, units * perUnit - held); };
  gain.growth = capped(eaten.getGrowthadd() + eatenRow->getGrowthAdd(), mainRow->getGrowthAdd(), main.getGrowthadd());
  gain.extraLevels =
      capped(eaten.getExtlvladd() + eatenRow->getExtlvlAdd(), mainRow->getExtlvlAdd(), main.getExtlvladd());
  gain.maxLevel = capped(eaten.getMaxlvladd() + eatenRow->getMaxlvlAdd(), mainRow->getMaxlvlAdd(), main.getMaxlvladd());
  return gain;
}

int getAllExp(const PetMonster& pet) {
  return saturatedSum(
      saturatedSum(PetMergeCfg::getUplvlTotalExp(pet.mQuality, pet.getMergelvl()), pet.getMergecurrentexp()),
      pet.getBmergeExp());
}

int mergeLevelAfter(const PetMonster& main, const PetMonster& eaten) {
  int level = main.getMergelvl();
  int remain = 0;
  // Starts from the main pet's present merge level, so only its progress within that level is
  // added. The remainder is not used.
  PetMergeCfg::getUplvlByExp(main.mQuality, level, saturatedSum(getAllExp(eaten), main.getMergecurrentexp()), remain);
  return level;
}

}  // namespace petrules
