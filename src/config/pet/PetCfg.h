#pragma once

#include <string>
#include <vector>

#include "config/Property.h"
#include "config/RowStore.h"

/// The bounds of a value that is rolled for a new pet, as written: `min` may exceed `max`.
template <typename Number>
struct PetSpan {
  Number min = 0;
  Number max = 0;
};

/// One pet template.
struct PetCfgDef {
  std::string name;
  ZORQ_PROPERTY(int, MonsterTpltID)  // gives the pet its model, icon and growth type
  ZORQ_PROPERTY(int, Qua)            // from 1
  ZORQ_PROPERTY(int, Maxlvl)
  ZORQ_PROPERTY(int, Extlvl)  // how many levels the pet may stand above its owner
  ZORQ_PROPERTY(int, Exp)
  ZORQ_PROPERTY(float, Cri)
  ZORQ_PROPERTY(float, SpiritSpeakCoef)
  float crip = 0;
  int collectqua = -1;
  int collectID = 0;
  int displayInCity = 0;

  // Growth and its refinement.
  PetSpan<int> growth, atk, def, hp;
  PetSpan<float> dodge, hit, beatCri, criHurt, tenacity, holyHurt, holyDef;
  ZORQ_PROPERTY(float, GrowthRate)
  ZORQ_PROPERTY(int, MaxGrowthRefine)
  ZORQ_PROPERTY(int, NeedGrowthPill)  // for one refinement
  int minGrowthRefine = 0;
  float growthSuccFactor = 0;

  // Base properties: what a point of each is worth, and how absorbing other pets raises them.
  ZORQ_PROPERTY(float, Stretoatk)
  ZORQ_PROPERTY(float, Intetoatk)
  ZORQ_PROPERTY(float, Phystohp)
  ZORQ_PROPERTY(float, Capatodef)
  ZORQ_PROPERTY(int, Maxbaseprop)
  std::vector<float> lvlpropPoints;  ///< item v: the points that raise a base property from v to v + 1
  std::vector<float> ownpropPoints;  ///< item v - 1: the points that a base property of v yields when absorbed
  int stre = 0;
  int inte = 0;
  int phys = 0;
  int capa = 0;
  float extraProp = 0;
  int extraPropPoint = 0;

  // Merging: what a pet of this template passes on, and to whom.
  ZORQ_PROPERTY(int, MergeExp)
  ZORQ_PROPERTY(int, ExtlvlAdd)
  ZORQ_PROPERTY(int, MaxlvlAdd)
  ZORQ_PROPERTY(int, GrowthAdd)
  ZORQ_PROPERTY(int, TypeForPetMerger)  // templates of one type may merge; 0 merges with none
  std::vector<int> mergeList;           ///< the templates that may be merged into this one

  // The three lists have one item for each skill slot.
  std::vector<int> skills;
  std::vector<float> skillProps;  ///< the chance that the pet has the skill; 1 or more is certain
  std::vector<float> skillLockProps;

  // Stages, which the screens show as stars.
  ZORQ_PROPERTY(int, StageBorn)
  std::vector<int> stageUpstep;  ///< item s: the stage value needed to leave stage s
  int stageUpstepTotal = 0;
  std::vector<int> stageInherit;  ///< item s - 1: the extra stage value that a swallowed pet of stage s passes on
  int starBorn = 0;
  std::vector<int> starUpStep;
  std::vector<float> starUpSuccRatio;
  std::vector<int> starUpConsumeFactor;
};

/// A value for each battle property that grows with a pet's level.
template <typename Value>
struct PetGrowthOf {
  Value atk{}, def{}, hp{}, hit{}, dodge{}, cri{}, beatCri{}, criHurt{}, tenacity{}, holyHurt{}, holyDef{};
};

using PetGrowthVal = PetGrowthOf<float>;

/// One growth type. Item L of a list is the value at level L.
struct PetGrowth : PetGrowthOf<std::vector<float>> {
  std::string petTypeImage;
};

/// The experience curve and skill limits of one quality.
struct PetExp {
  std::vector<int> exp;       ///< item L: from level L to the next
  std::vector<int> totalExp;  ///< item L: gathered on reaching level L
  int maxCommonSkill = 0;
  int maxSpecialSkill = 0;
};

/// A list for each quality, the first for quality 1.
struct PetStarCfg {
  std::vector<std::vector<float>> percentConversion;
  std::vector<std::vector<float>> propertyRatio;
};

/// The stages of one quality. Item s of a list belongs to stage s.
struct PetStageQua {
  int quaIndex = 0;
  std::vector<int> stageUpConsumeFactor;  ///< gold for each swallowed pet
  std::vector<float> stagePropertyRatio;  ///< multiplies the battle properties
};

/// The pet templates, and the tables by growth type and by quality. A `quaIndex` is a quality less one.
class PetCfg {
 public:
  static void load(const std::string& petPath, const std::string& growthPath, const std::string& starPath);
  static void loadPetGrowCfg(const std::string& path);
  static void loadPetStarCfg(const std::string& path);
  static void loadPetStageCfg(const std::string& path);

  static const PetCfgDef* getCfg(int tpltId);

  /// Zeros for an unknown type or a negative level. A level beyond a list takes its last item.
  static PetGrowthVal getGrowthVal(int growthType, int lvl);
  static std::string getPetGrowthTypeImage(int growthType);

  /// These four give -1 for an unknown quality, the first two also for an empty list. A level outside a list takes its
  /// last item.
  static int getLvlExp(int qua, int lvl);
  static int getLvlTotalExp(int qua, int lvl);
  static int getMaxCommmonSkills(int qua);
  static int getMaxSpecialSkills(int qua);

  /// The ratios log an error and give 1 when the table has no sound value. A stage beyond a list takes its last item.
  static float getPercentConversion(int quaIndex, int position);
  static float getPropertyRatio(int quaIndex, int position);
  static float getStagePropertyRatio(int quaIndex, int stage);

  /// Logs an error and gives the largest int when the table has no sound value, so never multiply it: getStageUpCost
  /// gives the gold for swallowing `petCount` pets, and stops at the largest int.
  static int getStageUpConsumeFactor(int quaIndex, int stage);
  static int getStageUpCost(int quaIndex, int stage, int petCount);

  /// The highest stage; 0 for a quality without stages.
  static int getMaxStageLvl(int quaIndex);

  // Absorbing. `own` is the ownpropPoints of the absorbed pet, `costs` the lvlpropPoints of the absorbing pet and
  // `start` the present value of its base property.

  /// Whether one absorption may take that many pets.
  static bool checkAbsorbAmount(int count);
  /// The points that a base property of `value` yields.
  static float calcAbsorbedPropPointsNum(int value, const std::vector<float>& own);
  /// The levels that `points` pay for in full.
  static int calcMinAbsorbedPropPoints(float points, int start, const std::vector<float>& costs);
  /// 1 when the points left over give a chance of one more level, else 0.
  static int calcMaxRateAbsorbedPropPoints(float points, int start, const std::vector<float>& costs);
  /// The levels gained, with that chance drawn.
  static int calcAbsorbedPropPoints(float points, int start, const std::vector<float>& costs);
  /// The levels gained from a base property of `value`, passing over levels that cost too much. No chance is drawn.
  static int calcAbsorbedPropPoints(int value, const std::vector<float>& own, int start,
                                    const std::vector<float>& costs);

  static inline RowStore<PetCfgDef> cfg;
  static inline RowStore<PetGrowth> growthcfg;
  static inline RowStore<PetExp> expcfg;
  static inline PetStarCfg petStarCfg;
  static inline std::vector<PetStageQua> petStageCfg;
};
