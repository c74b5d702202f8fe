/*
 * Loads the tower's difficulties and the awards of its rankings. Rows go into the storage that
 * each class inherits from its table base, and one setting comes from the common section of the
 * same file. The awards are sorted only after all rows have been read.
 */
#include "config/pve/VientianeTowerCfg.h"

void VientianeTowerCfg::load(const std::string& path) {
  const Table table(path);
  _common_fight_has_award_layer = table["common"].integer("fight_has_award_layer");
  readRows(table, [](const Section& row) {
    return Def{
        .difficulty = row.integer("difficulty"),
        .first_scene = row.integer("first_scene"),
        .max_layer = row.integer("max_layer"),
        .achieve_points = readIntegers(row["achieve_points"]),
        .cutepet_original_id = readIntegers(row["cutepet_original_id"]),
        .cutepet_stage_lvl = readIntegers(row["cutepet_stage_lvl"]),
        .add_battleforce_value = readReals(row["add_battleforce_value"]),
        .add_monster_prop_value = readReals(row["add_monster_prop_value"]),
    };
  });
}

void VientianeTowerAwardCfg::load(const std::string& path) {
  const Table table(path);
  _common_single_server_rank = table["common"].integer("single_server_rank");
  readRows(table, [](const Section& row) {
    return Def{
        .index = row.integer("index"),
        .roleRank = row.integer("roleRank"),
        .start = row.integer("start"),
        .end = row.integer("end"),
        .awards = readDataItems(row["awards"]),
    };
  });
  // Role and server rankings lie in one sequence ordered by start alone, so a search for a rank
  // must also compare roleRank.
  sortRows([](const Def& a, const Def& b) { return a.start < b.start; });
}
