#pragma once

// The rules by which the pet screen previews a swallow and a stage-up before it asks the server, apart from the
// screen so that they can be worked out by hand.

#include <cstdint>
#include <vector>

class PetMonster;

namespace petrules {

/// The chance, from 0 to 1, that swallowing `eaten` raises the main pet's stage.
float calculateUpStarProbability(const PetMonster& main, const std::vector<PetMonster*>& eaten);

/// The least and the most points that the four base attributes of `main` gain in all.
struct AttributeGain {
  int least = 0;
  int most = 0;
};
AttributeGain calculateAddtionAttri(const PetMonster& main, const std::vector<PetMonster*>& eaten);

/// Whether the experience of `eaten` still lifts the main pet to a level it may hold.
bool calculateAbsortLvl(const PetMonster& main, const std::vector<PetMonster*>& eaten, int roleLevel);
/// Whether some base attribute would reach its cap.
bool checkAbsortedPetAttriIsGetMax(const PetMonster& main, const std::vector<PetMonster*>& eaten);
/// The gold that swallowing `count` pets costs.
std::int64_t swallowCost(const PetMonster& main, int count);

/// What a merge of `eaten` into `main` adds to the main pet's caps, each within what its template allows.
struct MergeGain {
  int growth = 0;
  int extraLevels = 0;
  int maxLevel = 0;
};
MergeGain mergeGain(const PetMonster& main, const PetMonster& eaten);
/// The merge level that `main` reaches by eating `eaten`.
int mergeLevelAfter(const PetMonster& main, const PetMonster& eaten);
/// All the merge experience that a pet holds, its stages included.
int getAllExp(const PetMonster& pet);

}  // namespace petrules
