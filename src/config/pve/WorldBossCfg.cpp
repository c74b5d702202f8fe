/*
 * Reads the whole world boss setup from the single section "root" into public static members.
 * Plain settings are copied one by one, while a helper joins the parallel boss lists into rows,
 * links each boss to the one before it and scales the awards. The two rank tables are rebuilt
 * last, and both are emptied first so that a second load does not add to the first.
 */
#include "config/pve/WorldBossCfg.h"

#include "config/Table.h"

namespace {

/// The bosses are written as parallel lists, and "boss_id" says how many there are.
RowStore<WorldBossCfgDef> readBosses(const Section& root) {
  const std::vector<int> ids = root.list("boss_id").atois();
  const FieldList scenes = root.list("scene_id");
  const FieldList passTimes = root.list("pass_time");
  const FieldList nextBosses = root.list("next_boss");
  const FieldList rollBackTimes = root.list("roll_back_time");
  const FieldList factors = root.list("boss_award_factor");

  // Maps a boss to the one that leads to it. This takes a pass of its own because a boss may be
  // named by one that stands later in the list. Ids 1, 2, 3 with next bosses 2, 3, 0 give 2 -> 1
  // and 3 -> 2, so boss 1, which nobody names, falls back to its own id below.
  RowStore<int> previous;
  for (std::size_t i = 0; i < ids.size(); ++i) previous.keepFirst(nextBosses[i].integer(), ids[i]);

  RowStore<WorldBossCfgDef> bosses;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const int* before = previous.find(ids[i]);
    // Scales all four base awards of the table: a base of 100 gold and a factor of 1.5 make 150
    // for this boss.
    const float factor = factors[i].real();
    const WorldBossCfgDef boss{
        .boss_id = ids[i],
        .scene_id = scenes[i].integer(),
        .pass_time = passTimes[i].integer(),
        .next_boss = nextBosses[i].integer(),
        .roll_back_time = rollBackTimes[i].integer(),
        .prev_boss = before ? *before : ids[i],
        .boss_award_factor = factor,
        .batpoint_award = root.real("batpoint_award") * factor,
        .gold_award = root.real("gold_award") * factor,
        .exp_award = root.real("exp_award") * factor,
        .consval_award = root.real("consval_award") * factor,
    };
    bosses.keepLast(boss.boss_id, boss);
  }
  return bosses;
}

}  // namespace

void WorldBossCfg::load(const std::string& path) {
  const Table table(path);
  const Section root = table["root"];
  damage_bonus = root.integer("damage_bonus");
  enter_lvl = root.integer("enter_lvl", 20);
  firstBossID = root.integer("first_boss");
  lasthit = root.integer("last_hit");
  reborn_seconds = root.integer("reborn_seconds", 3);
  clientranknum = root.integer("client_rank_num", 10);
  syn_seconds = static_cast<float>(root.integer("syn_seconds", 2));
  round_refresh_seconds = static_cast<float>(root.integer("round_refresh_seconds", 30));
  round_max_hurt_base = root.integer("period_maxhurt");
  preparetime = root.integer("prepare_time", 300);
  hurt_batpointaward = root.real("batpoint_period_award");
  hurt_goldaward = root.real("gold_period_award");
  bosses = readBosses(root);

  ranges.clear();
  const FieldList rankRanges = root.list("rank_range");
  for (const Field bonus : root.list("rank_bonus")) {
    // The size is read before the new entry is added, so it is the position of the current bonus:
    // the first bonus takes range 0, the second range 1. The bonus list alone decides how many
    // entries there are.
    ranges.push_back({.rank_bonus = bonus.integer(), .rank_range = rankRanges[ranges.size()].integer()});
  }

  itemaward.clear();
  int rank = 0;
  // The rank goes up before it is used, so the first item belongs to rank 1, not 0.
  for (const Field item : root.list("ranking_item_award")) itemaward.keepLast(++rank, item.integer());
}
