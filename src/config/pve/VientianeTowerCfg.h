#pragma once

#include <string>
#include <vector>

#include "config/GeneratedTable.h"

/// One difficulty of the tower.
struct VientianeTowerCfgDef {
  int difficulty = 0;
  int first_scene = 0;
  int max_layer = 0;
  std::vector<int> achieve_points;

  // Item i of these lists is one cute pet at one stage, and its bonus. The file may give them different lengths.
  std::vector<int> cutepet_original_id;
  std::vector<int> cutepet_stage_lvl;
  std::vector<float> add_battleforce_value;
  std::vector<float> add_monster_prop_value;
};

class VientianeTowerCfg : public GeneratedTable<VientianeTowerCfgDef> {
 public:
  using Def = VientianeTowerCfgDef;

  static void load(const std::string& path);

  static const Def* getVientianeTowerCfgDefBy_difficulty(int difficulty) {
    return findBy(&Def::difficulty, difficulty);
  }
  static std::vector<const Def*> getAllVientianeTowerCfgDef() { return allRows(); }

  static inline int _common_fight_has_award_layer = 0;  ///< how many passes earn an award
};

/// The awards of the ranks from `start` to `end`.
struct VientianeTowerAwardCfgDef {
  int index = 0;
  int roleRank = 0;  ///< 1 for the ranking of roles; anything else for that of servers
  int start = 0;
  int end = 0;
  std::vector<DataItemDef> awards;
};

/// By ascending `start`.
class VientianeTowerAwardCfg : public GeneratedTable<VientianeTowerAwardCfgDef> {
 public:
  using Def = VientianeTowerAwardCfgDef;

  static void load(const std::string& path);

  static const Def* getVientianeTowerAwardCfgDefBy_index(int index) { return findBy(&Def::index, index); }
  static std::vector<const Def*> getAllVientianeTowerAwardCfgDef() { return allRows(); }

  static inline int _common_single_server_rank = 0;
};
