#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/RankBand.h"
#include "config/RowStore.h"

/// The tiers of the pet arena.
enum class PetPvpType : int { None = 0, Bronze = 1, Silver = 2, Golden = 3 };

/// The word by which tables name a tier; empty for `None` and for unknown numbers.
std::string petPvpType2String(PetPvpType type);
PetPvpType string2PetPvpType(std::string_view word);

struct PetPvpCfgDef {
  /// From the player's `level` on, the formation holds `size` pets.
  struct FormationStep {
    int level = 0;
    int size = 0;
  };

  int losePoints = 0;
  int winPoints = 0;
  int awardTimes = 0;  ///< how many battles give awards
  int enemyPoints = 0;
  int openLvl = 0;
  float petMaxhpCoef = 1;  ///< divides the hit points of the opponent's pets for the battle force shown
  int limitCups = 0;
  std::vector<FormationStep> petsCount;
  int enterTimes = 0;  ///< how many battles are allowed
};

/// One tier.
struct PetPvpSectionCfg {
  int minCups = 0;
  float minPercent = 0;  ///< the share of the ranked players that the tier takes
  int formationSize = 0;
  int loseCups = 0;
  int winHigherCups = 0;
  int winLowerCups = 0;
  int fixCups = 0;
  PetPvpType type = PetPvpType::None;
  int fixAwardPoint = 0;
  float rankAdditionCoef = 1;
  int searchEnemyCost = 0;
  std::string desc;
  std::string iconName;
  std::string itemList;
  std::string name;
};

/// The arena points that a run of ranks earns.
using PetPvpAwardDef = RankBand<int>;

/// The rules of the pet arena.
class PetPvpCfg {
 public:
  static void load(const std::string& path);

  static const PetPvpSectionCfg* getPetPvpSectionCfg(PetPvpType type);
  static int getLimitCups() { return mCfgData.limitCups; }

  /// How many pets a player of `level` may field, and from which level `size` pets. 0 when no step fits.
  static int getPetFormSize(int level);
  static int getPetFormLvl(int size);

  /// The points that `rank` earns. A rank outside every band counts as one of the last band.
  static int getRankAward(int rank);

  /// The highest tier whose share of the players reaches down to `rank` and whose cups the player has; else bronze.
  static PetPvpType calPlayerPetpvpType(int cups, int rank, int playerCount);

  static inline PetPvpCfgDef mCfgData;

 private:
  static inline std::vector<PetPvpSectionCfg> mSectionsInfo;  ///< lowest tier first
  static inline std::vector<PetPvpAwardDef> mRankAward;
};

struct PetPvpItem {
  int id = 0;
  std::string name;  ///< the lines of the purchase dialog, separated by '|'
  int consumPoints = 0;
  PetPvpType needDan = PetPvpType::None;  ///< the tier that the buyer must have reached
  std::string desc;
};

/// What arena points buy.
class PetPvpRedemptionCfg {
 public:
  static void load(const std::string& path);

  /// The price of an item; -1 when the store lacks it.
  static int consumPoints(int id);
  static std::string getItemName(int id);
  static const RowStore<PetPvpItem>& getAllItems() { return mItems; }
  static std::vector<const PetPvpItem*> getItems(PetPvpType type);

 private:
  static inline RowStore<PetPvpItem> mItems;
  static inline RowStore<std::vector<PetPvpItem>, PetPvpType> mSectionItems;
};
