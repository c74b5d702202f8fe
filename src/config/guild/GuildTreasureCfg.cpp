#include "config/guild/GuildTreasureCfg.h"

#include "config/Table.h"

void GuildTreasureFightCfg::load(const std::string& path) {
  const Table table(path);
  const Section common = table["common"];
  mCfg = {
      .min_copy_count = common.integer("min_copy_count", 5),
      .copy_count_deno = common.integer("copy_count_deno", 1),
      .act_duration = common.integer("act_duration", 100),
      .leave_recover_sec = common.integer("leave_recover_sec"),
      .death_recover_sec = common.integer("death_recover_sec"),
      .manor_count = common.integer("manor_count"),
      .hp_rate = common.real("hp_rate", 1),
      .protect_time = common.integer("protect_time"),
  };
}

void TreasureListCfg::load(const std::string& path) {
  mCfg.clear();
  for (const Section& row : Table(path, "treasureCopyListMultiLanguage.ini")) {
    const TreasureCopyListCfgDef def{
        .id = row.name().strict(),
        .scenemod = row.integer("scenemod"),
        .copy_type = row.integer("copy_type", 1),
        .fresh_monster_interval = row.integer("fresh_monster_interval"),
        .max_player = row.integer("max_player"),
        .max_guild_mem = row.integer("max_guild_mem"),
        .monster_mod = row.integer("monster_mod"),
        .monster_score = row.integer("monster_score"),
        .monster_num = row.integer("monster_num"),
        .player_rate = row.real("player_rate", 1),
        .player_assist_rate = row.real("player_assist_rate", 0.2f),
        .monster_assist_rate = row.real("monster_assist_rate", 0.2f),
        .timing_score_per = row.real("timing_score_per"),
        .timing_monster_mod = row.integer("timing_monster_mod"),
        .scene_name = row.localised("scene_name"),
    };
    mCfg.keepFirst(def.id, def);
  }
}
