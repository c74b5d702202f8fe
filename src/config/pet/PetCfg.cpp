/*
 * Answers lookups in the pet tables and works out how many levels of a base property one pet gains
 * by absorbing another. Experience and growth are found by quality or type number, but the star
 * and stage tables by quality less one, so the two kinds of index must not be mixed. Bad input
 * ends in a fallback value and not in a failure. The absorption functions keep no state of their
 * own and work on the lists passed in; the forecast and the real draw share one purchase routine,
 * so they agree.
 */
#include "config/pet/PetCfg.h"

#include <algorithm>
#include <climits>

#include "common/Log.h"
#include "common/Random.h"
#include "common/Saturating.h"

namespace {

constexpr int kMaxAbsorbedPets = 6;
constexpr int kUnknown = -1;

// Null stands both for a quality without a list and for a position outside its list.
const float* findStarValue(const std::vector<std::vector<float>>& lists, int quaIndex, int position) {
  const std::vector<float>* list = findItem(lists, quaIndex);
  return list ? findItem(*list, position) : nullptr;
}

// The pointer to member lets one lookup serve both the gold factors and the property ratios.
template <typename T>
const T* findStageValue(std::vector<T> PetStageQua::*list, int quaIndex, int stage) {
  const PetStageQua* row = findItem(PetCfg::petStageCfg, quaIndex);
  // The stage is checked first because findItemOrLast would give a negative one the last item, as
  // happens to levels in experienceAt.
  return row && stage >= 0 ? findItemOrLast(row->*list, stage) : nullptr;
}

int experienceAt(std::vector<int> PetExp::*list, int qua, int lvl) {
  const PetExp* row = PetCfg::expcfg.find(qua);
  const int* value = row ? findItemOrLast(row->*list, lvl) : nullptr;
  return value ? *value : kUnknown;
}

struct Purchase {
  int levels = 0;
  float chanceOfMore = 0;  ///< the share of the next level's cost that the points left over cover
};

// Pays for levels in order until the points or the costs run out. With costs 10, 20, 30, a start
// of 0 and 25 points, it pays 10, has 15 left for a cost of 20, and returns 1 level and a chance
// of 0.75. If the points come out even or the list ends, the chance stays 0.
Purchase buyLevels(float points, int start, const std::vector<float>& costs) {
  Purchase purchase;
  for (const float* cost = findItem(costs, start); cost && points > 0; cost = findItem(costs, ++start)) {
    if (points < *cost) {
      // Reached only while 0 < points < cost, so the divisor is positive and the result lies
      // between 0 and 1.
      purchase.chanceOfMore = points / *cost;
      break;
    }
    points -= *cost;
    ++purchase.levels;
  }
  return purchase;
}

}  // namespace

const PetCfgDef* PetCfg::getCfg(int tpltId) { return cfg.find(tpltId); }

PetGrowthVal PetCfg::getGrowthVal(int growthType, int lvl) {
  const PetGrowth* growth = growthcfg.find(growthType);
  if (!growth || lvl < 0) return {};
  // Each list is clamped by its own length, so they may differ: level 10 in a list of three takes
  // item 2. The test for an empty list must come before the dereference.
  const auto at = [lvl](const std::vector<float>& list) { return list.empty() ? 0 : *findItemOrLast(list, lvl); };
  return {
      .atk = at(growth->atk),
      .def = at(growth->def),
      .hp = at(growth->hp),
      .hit = at(growth->hit),
      .dodge = at(growth->dodge),
      .cri = at(growth->cri),
      .beatCri = at(growth->beatCri),
      .criHurt = at(growth->criHurt),
      .tenacity = at(growth->tenacity),
      .holyHurt = at(growth->holyHurt),
      .holyDef = at(growth->holyDef),
  };
}

std::string PetCfg::getPetGrowthTypeImage(int growthType) {
  const PetGrowth* growth = growthcfg.find(growthType);
  return growth ? growth->petTypeImage : std::string();
}

int PetCfg::getLvlExp(int qua, int lvl) { return experienceAt(&PetExp::exp, qua, lvl); }

int PetCfg::getLvlTotalExp(int qua, int lvl) { return experienceAt(&PetExp::totalExp, qua, lvl); }

int PetCfg::getMaxCommmonSkills(int qua) {
  const PetExp* row = expcfg.find(qua);
  return row ? row->maxCommonSkill : kUnknown;
}

int PetCfg::getMaxSpecialSkills(int qua) {
  const PetExp* row = expcfg.find(qua);
  return row ? row->maxSpecialSkill : kUnknown;
}

float PetCfg::getPercentConversion(int quaIndex, int position) {
  const float* value = findStarValue(petStarCfg.percentConversion, quaIndex, position);
  if (value && *value >= 0 && *value <= 1) return *value;
  // The two messages differ so that the log shows whether the value was out of range, as here, or
  // not found, as below.
  if (value) {
    Log::error("getPercentConversion error ,conver 100%");
  } else {
    Log::error("getPercentConversion error , convert 100%");
  }
  return 1;
}

float PetCfg::getPropertyRatio(int quaIndex, int position) {
  const float* value = findStarValue(petStarCfg.propertyRatio, quaIndex, position);
  // Unlike the conversion above, a ratio may exceed 1.
  if (value && *value >= 0) return *value;
  if (value) {
    Log::error("getPropertyRatio error ,Ratio 100%");
  } else {
    Log::error("getPropertyRatio error , Ratio 100%");
  }
  return 1;
}

float PetCfg::getStagePropertyRatio(int quaIndex, int stage) {
  const float* value = findStageValue(&PetStageQua::stagePropertyRatio, quaIndex, stage);
  if (value && *value >= 0) return *value;
  if (value) {
    Log::error("getStagePropertyRatio error ,use 1.0f");
  } else {
    Log::error("getStagePropertyRatio error , use 1.0f , qua ={} stage ={}", quaIndex, stage);
  }
  return 1;
}

int PetCfg::getStageUpConsumeFactor(int quaIndex, int stage) {
  const int* value = findStageValue(&PetStageQua::stageUpConsumeFactor, quaIndex, stage);
  if (value && *value >= 0) return *value;
  if (value) {
    Log::error("getStageUpConsumeFactor error ,use INT_MAX");
  } else {
    Log::error("getStageUpConsumeFactor error , use INT_MAX , qua ={} stage ={}", quaIndex, stage);
  }
  return INT_MAX;
}

int PetCfg::getStageUpCost(int quaIndex, int stage, int petCount) {
  // The factor may be INT_MAX, which a plain product with two pets would overflow.
  return saturatedProduct(getStageUpConsumeFactor(quaIndex, stage), petCount);
}

int PetCfg::getMaxStageLvl(int quaIndex) {
  const PetStageQua* row = findItem(petStageCfg, quaIndex);
  // The list starts with stage 0, so six items mean a highest stage of 5. The max turns an empty
  // list into 0 instead of -1.
  return row ? std::max(static_cast<int>(row->stagePropertyRatio.size()) - 1, 0) : 0;
}

bool PetCfg::checkAbsorbAmount(int count) { return count >= 1 && count <= kMaxAbsorbedPets; }

float PetCfg::calcAbsorbedPropPointsNum(int value, const std::vector<float>& own) {
  // With `own` 2, 5, 9, a value of 2 yields 5 points and a value of 10 yields 9.
  return value <= 0 || own.empty() ? 0 : *findItemOrLast(own, value - 1);
}

int PetCfg::calcMinAbsorbedPropPoints(float points, int start, const std::vector<float>& costs) {
  return buyLevels(points, start, costs).levels;
}

int PetCfg::calcMaxRateAbsorbedPropPoints(float points, int start, const std::vector<float>& costs) {
  // Added to calcMinAbsorbedPropPoints for the same input, this gives the most that the drawing
  // version can return.
  return buyLevels(points, start, costs).chanceOfMore > 0 ? 1 : 0;
}

int PetCfg::calcAbsorbedPropPoints(float points, int start, const std::vector<float>& costs) {
  const Purchase purchase = buyLevels(points, start, costs);
  // The test against 0 comes first, so no random number is drawn when nothing is left to win.
  const bool lucky = purchase.chanceOfMore > 0 && purchase.chanceOfMore > Random::unit();
  return purchase.levels + (lucky ? 1 : 0);
}

int PetCfg::calcAbsorbedPropPoints(int value, const std::vector<float>& own, int start,
                                   const std::vector<float>& costs) {
  float points = calcAbsorbedPropPointsNum(value, own);
  int levels = 0;
  for (const float* cost = findItem(costs, start); cost && points > 0; cost = findItem(costs, ++start)) {
    // The loop still moves on to the next level's cost. With 12 points and costs 10, 5, 2 from the
    // start, it pays 10, passes over 5 and pays 2, which makes 2 levels; buyLevels would stop at 1
    // with a chance of 0.4.
    if (*cost > points) continue;
    points -= *cost;
    ++levels;
  }
  return levels;
}
