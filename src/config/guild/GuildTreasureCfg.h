#pragma once

// The guilds' fight for treasure. Neither table is loaded at start-up.

#include <string>

#include "config/RowStore.h"

struct GuildTreasureFightCfgDef {
  int min_copy_count;
  int copy_count_deno;
  int act_duration;
  int leave_recover_sec;
  int death_recover_sec;
  int manor_count;
  float hp_rate;
  int protect_time;
};

class GuildTreasureFightCfg {
 public:
  static void load(const std::string& path);

  /// The wait before a player may return, after dying or after leaving.
  static int getRecoverSec(bool death) { return death ? mCfg.death_recover_sec : mCfg.leave_recover_sec; }

  static inline GuildTreasureFightCfgDef mCfg{};
};

struct TreasureCopyListCfgDef {
  int id = 0;
  int scenemod = 0;
  int copy_type = 0;
  int fresh_monster_interval = 0;
  int max_player = 0;
  int max_guild_mem = 0;
  int monster_mod = 0;
  int monster_score = 0;
  int monster_num = 0;
  float player_rate = 0;
  float player_assist_rate = 0;
  float monster_assist_rate = 0;
  float timing_score_per = 0;
  int timing_monster_mod = 0;
  std::string scene_name;
};

class TreasureListCfg {
 public:
  static void load(const std::string& path);

  static const TreasureCopyListCfgDef* getTreasureCopyCfg(int id) { return mCfg.find(id); }

 private:
  static inline RowStore<TreasureCopyListCfgDef> mCfg;
};
