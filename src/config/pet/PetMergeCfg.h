#pragma once

#include <string>
#include <vector>

#include "config/RowStore.h"

/// The merge stages of one quality. Item k - 1 of a list belongs to stage k.
struct PetMergeItem {
  int cost_gold = 0;
  std::vector<int> merge_uplvl_exp;  ///< to reach the stage from the one below
  std::vector<double> incr_stre;
  std::vector<double> incr_inte;
  std::vector<double> incr_phys;
  std::vector<double> incr_capa;
};

/// By which fraction a merge stage raises the worth of each base property.
struct PetMergeLvlItem {
  double incr_stre = 0;
  double incr_inte = 0;
  double incr_phys = 0;
  double incr_capa = 0;
};

/// The stages through which pets rise by merging. An unknown quality or a stage outside 1 to getMaxStage gives zeros.
class PetMergeCfg {
 public:
  static void load(const std::string& path);

  static const PetMergeItem* getPetMergeItem(int quality) { return mData.find(quality); }
  static PetMergeLvlItem getPetMergeLvlItem(int quality, int stage);
  static int getMaxStage() { return mMaxStage; }

  /// The merge experience for `stage`: from the stage below, and from stage 0.
  static int getUplvlExp(int quality, int stage);
  static int getUplvlTotalExp(int quality, int stage);

  /// Spends `exp` on the stages above `stage`, and stores the stage reached and what is left towards the next; nothing
  /// is left at the highest. An unknown quality changes neither.
  static void getUplvlByExp(int quality, int& stage, int exp, int& remain);

  /// How many pets worth `mergeExp` each lift a pet to the highest stage. 0 when they are worth nothing.
  static int getMergeCount(int quality, int mergeExp);

 private:
  static const PetMergeItem* rowWithStage(int quality, int stage);

  static inline RowStore<PetMergeItem> mData;
  static inline int mMaxStage = 0;
};
