#pragma once

#include <string>
#include <vector>

#include "config/Property.h"

struct StarCfgDef {
  int gold = 0;
  int reqlvl = 0;
  int intensifyStones = 0;
  ZORQ_PROPERTY(float, Effect)
};

/// "Strengthen.ini": what reaching each star level takes, and its factor on the base attributes, in the mode where
/// equipment does not drop. A level outside the table has needs that nobody meets, and the factor 1.
class StarCfg {
 public:
  static void load(const std::string& path);

  static int getReqLvl(int starLvl);
  static int getReqGold(int starLvl);
  /// Leaves `useAdvancedStone` alone outside the table.
  static int getReqIntensifyStones(int starLvl, bool& useAdvancedStone);
  static float getEffect(int starLvl);
  /// Always true. Level 0 counts as outside the table here.
  static bool getCfg(int starLvl, StarCfgDef& def);

  static inline int MAX_STAR_LVL = 100;
  static inline int useintensifyLvl = 0;  ///< The last level paid with ordinary stones.
  static inline int mAdvancedStoneId = 0;
  static inline int mIntensifyStoneId = 0;

 private:
  static inline std::vector<StarCfgDef> cfg;
  static inline StarCfgDef invalidcfg;
};
