/*
 * Loads the merge stages of each quality and answers what a stage costs in experience and adds to
 * the properties. The stage lookups pass through rowWithStage, which checks the range before a
 * list is indexed with stage - 1, and the totals and the spending of experience build on
 * getUplvlExp.
 */
#include "config/pet/PetMergeCfg.h"

#include <algorithm>

#include "common/Saturating.h"
#include "config/Table.h"

void PetMergeCfg::load(const std::string& path) {
  const Table table(path);
  mMaxStage = table["common"].count("maxstage");
  mData.clear();
  for (int qua = 1, qualities = table["common"].count("quanum"); qua <= qualities; ++qua) {
    const Section row = table[numbered("qua", qua)];
    const PetMergeItem item{
        .cost_gold = row.integer("cost_gold"),
        .merge_uplvl_exp = row.list("merge_uplvl_exp").stricts(),
        .incr_stre = row.list("incr_stre").strtods(),
        .incr_inte = row.list("incr_inte").strtods(),
        .incr_phys = row.list("incr_phys").strtods(),
        .incr_capa = row.list("incr_capa").strtods(),
    };
    mData.keepFirst(qua, item);
  }
}

// The highest stage is shared by all qualities. Stage 0 is refused, as it would give index -1.
const PetMergeItem* PetMergeCfg::rowWithStage(int quality, int stage) {
  return stage >= 1 && stage <= mMaxStage ? mData.find(quality) : nullptr;
}

PetMergeLvlItem PetMergeCfg::getPetMergeLvlItem(int quality, int stage) {
  const PetMergeItem* item = rowWithStage(quality, stage);
  if (!item) return {};
  return {
      .incr_stre = itemAt(item->incr_stre, stage - 1),
      .incr_inte = itemAt(item->incr_inte, stage - 1),
      .incr_phys = itemAt(item->incr_phys, stage - 1),
      .incr_capa = itemAt(item->incr_capa, stage - 1),
  };
}

int PetMergeCfg::getUplvlExp(int quality, int stage) {
  const PetMergeItem* item = rowWithStage(quality, stage);
  return item ? itemAt(item->merge_uplvl_exp, stage - 1) : 0;
}

// With steps of 100, 200 and 300, stage 3 totals 600.
int PetMergeCfg::getUplvlTotalExp(int quality, int stage) {
  if (!rowWithStage(quality, stage)) return 0;
  int total = 0;
  for (int step = 1; step <= stage; ++step) total = saturatedSum(total, getUplvlExp(quality, step));
  return total;
}

// With steps of 100, 200 and 300, 350 experience from stage 0 pays 100 and 200, and stops at stage
// 2 with 50 remaining.
void PetMergeCfg::getUplvlByExp(int quality, int& stage, int exp, int& remain) {
  if (!mData.contains(quality)) return;
  std::int64_t left = exp;
  for (stage = std::clamp(stage, 0, mMaxStage); stage < mMaxStage; ++stage) {
    const int need = getUplvlExp(quality, stage + 1);
    if (left < need) break;
    left -= need;
  }
  remain = stage < mMaxStage ? saturatedInt(left) : 0;
}

int PetMergeCfg::getMergeCount(int quality, int mergeExp) {
  if (mergeExp <= 0) return 0;
  const int total = getUplvlTotalExp(quality, mMaxStage);
  // Rounds up: a total of 600 at 250 each takes 2 pets plus 1 for the remainder.
  return total / mergeExp + (total % mergeExp > 0 ? 1 : 0);
}
