#pragma once

#include <string>
#include <vector>

#include "config/RowStore.h"

struct WorldBossCfgDef {
  int boss_id = 0;
  int scene_id = 0;
  int pass_time = 0;
  int next_boss = 0;
  int roll_back_time = 0;
  int prev_boss = 0;  ///< the first boss that names this one as its next; its own id when none does
  float boss_award_factor = 0;

  // The table's base awards times the factor.
  float batpoint_award = 0;
  float gold_award = 0;
  float exp_award = 0;
  float consval_award = 0;
};

struct WorldBossBonusCfgDef {
  int rank_bonus = 0;
  int rank_range = 0;
};

/// The chain of world bosses. Not loaded at start-up: the game takes all this from the server.
class WorldBossCfg {
 public:
  static void load(const std::string& path);

  static inline int damage_bonus = 0;
  static inline int enter_lvl = 0;
  static inline int firstBossID = 0;
  static inline int lasthit = 0;
  static inline int reborn_seconds = 0;
  static inline int clientranknum = 0;
  static inline float syn_seconds = 0;
  static inline float round_refresh_seconds = 0;
  static inline int round_max_hurt_base = 0;
  static inline int preparetime = 300;
  static inline float hurt_batpointaward = 0;
  static inline float hurt_goldaward = 0;

  static inline RowStore<WorldBossCfgDef> bosses;
  static inline std::vector<WorldBossBonusCfgDef> ranges;
  static inline RowStore<int> itemaward;  ///< by damage rank, from 1
};
