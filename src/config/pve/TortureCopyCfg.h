#pragma once

#include <string>
#include <vector>

#include "config/Field.h"
#include "config/RowStore.h"

struct TortureCopyCfgDef {
  // Which companions may come along.
  bool withpet = true;
  bool withretinue = true;
  bool withcutepet = true;

  int copyid = 0;
  bool showloadui = false;  ///< entered through the loading screen
  bool withrole = false;    ///< the opponent is a role, not monsters
  std::string boss_name;
  std::string special_skill;
  std::string special_copy_des;
  std::string damage_des;
  std::string pass_echnique;
};

/// The torture copies, by scene id.
class TortureCopyCfg {
 public:
  static void load(const std::string& path);

  static const TortureCopyCfgDef* getTortureCopyCfgDefByCopyId(int copyId) { return torturecopydefs.find(copyId); }

  static inline int limit_times = 0;
  static inline int abandon_times = 0;
  static inline int abandon_rmb_cost = 0;
  static inline float battleForceDividedBy = 0;
  static inline float roleHpStrengthenFactor = 0;
  static inline float roleOtherStrengthenFactor = 0;
  static inline int countdown = 0;  ///< seconds; 0 for a fight without a limit
  static inline std::vector<int> copies;
  static inline std::vector<int> role_strengthen_factors;

 private:
  static inline RowStore<TortureCopyCfgDef> torturecopydefs;
};

struct TortureAwardCfgDef {
  int index = 0;
  IntRange battle_point_range;
  std::vector<std::string> drops;
  std::vector<double> dropprops;  ///< one for each drop
};

/// The torture copy's drops by battle force. Not loaded at start-up.
class TortureAwardCfg {
 public:
  static void load(const std::string& path);

  /// Where brackets overlap, the lower index wins.
  static const TortureAwardCfgDef* getTortureAwardCfgDefByBattleForce(int battleForce);

 private:
  static inline RowStore<TortureAwardCfgDef> tortureawardcfgdefs;
};
