#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/RowStore.h"

/// What blessings do in one copy of the dragon trial.
struct DragonTrialBlessDef {
  int copyId = 0;
  std::string attriCnName;  ///< what the screen calls the raised attribute
  std::string attriName;
  float personalBlessAdd = 0;  ///< a fraction for each blessing (0.05 adds 5%), as is `guildBlessAdd`
  float guildBlessAdd = 0;
};

/// An award for the damage dealt in all.
struct DragonTrialProgressAward {
  int progressAwardId = 0;
  std::string progressAwardName;
  int damageAmount = 0;
  std::string awardIcon;
  std::string progressaward;  ///< reward commands
};

struct DragonTrialCopyAward {
  struct Candidate {
    int weight = 0;
    std::string item;
  };

  /// One of the candidates, by weight; empty when they weigh nothing.
  std::string getDragonTrialCopyAwardItem() const;

  int copyId = 0;
  std::vector<Candidate> awardItems;
};

class DragonTrialCfg {
 public:
  static void load(const std::string& blessPath, const std::string& progressPath);

  static const DragonTrialBlessDef* getDragonTrialBlessDefByCopyId(int copyId);
  static const DragonTrialProgressAward* getDragonTrialProgressAward(int progressAwardId);
  /// The awards that are newly reached when the damage grows from `from` to `to`.
  static std::vector<const DragonTrialProgressAward*> getProgressAward(std::int64_t from, std::int64_t to);
  /// One draw from each of the copy's award rows.
  static std::vector<std::string> getDragonTrialCopyAwardsByCopyId(int copyId);

  static inline std::vector<DragonTrialProgressAward> sDraGonTrialProgressAwardData;  ///< by ascending damage
  static inline std::vector<DragonTrialCopyAward> dragonTrialCopyAwardVec;            ///< no file fills it
  static inline int mLimitTime = 0;

 private:
  static inline std::vector<DragonTrialBlessDef> dragonTrialBlessDefVec;
  static inline RowStore<DragonTrialProgressAward> dragonTrialProgressAwardMap;
};
