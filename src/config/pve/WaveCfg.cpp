/*
 * Loads the two wave tables into static stores and answers lookups by level and wave. Each row is
 * stored under the id written in the table, while every lookup rebuilds that id from level and
 * wave through one shared helper, so the tables have to follow the helper's numbering. Counting
 * the waves of a level uses the same ids and needs no separate index. Each load clears its store
 * first, and the answers come from the latest load.
 */
#include "config/pve/WaveCfg.h"

#include "config/Arithmetic.h"
#include "config/Table.h"

namespace {

constexpr int kIdsPerLevel = 100;

// Level 3, wave 2 gives 3 * 100 + 2 = 302. Waves have to stay within 1 to 99 to be told apart from
// the next level: level 3, wave 101 would be 401, which is also level 4, wave 1.
int waveId(int level, int wave) { return wrappedSum(wrappedProduct(level, kIdsPerLevel), wave); }

template <typename Row>
int countWaves(const RowStore<Row>& rows, int level) {
  // The count doubles as the number of the last wave found, so the next one to ask for is one
  // higher. With rows 301, 302 and 304 the result for level 3 is 2, because 303 ends the run;
  // without row 301 it is 0.
  int waves = 0;
  while (rows.contains(waveId(level, waves + 1))) ++waves;
  return waves;
}

/// Entries are "monster*count*x*y"; shorter ones are dropped.
std::vector<monsterWave> readMonsters(const Section& row) {
  std::vector<monsterWave> monsters;
  for (const Field entry : row.list("monster")) {
    const std::vector<int> numbers = entry.split("*").atois();
    // The size has to be tested before the four reads. "7*3*10*20" becomes monster 7, three of
    // them, at x 10 and y 20; numbers after the fourth are ignored.
    if (numbers.size() >= 4) monsters.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
  }
  return monsters;
}

}  // namespace

void ChallengeCfg::load(const std::string& path) {
  cfg.clear();
  const Table table(path);
  for (const Section& row : table) {
    const ChallengeCfgDef def{
        .id = row.integer("id"),
        .time = row.integer("time"),
        .addcontribute = row.integer("addcontribute"),
        .addfeats = row.integer("addfeats"),
        .addwealth = row.integer("addwealth"),
        .addoverbuild = row.integer("addoverbuild"),
        .failsNum = row.integer("failsNum"),
        .monsters = readMonsters(row),
        .min_guild_lvl = row.integer("min_guild_lvl"),
    };
    cfg.keepLast(def.id, def);
  }

  const Section common = table["common"];
  // The struct is assigned as a whole, so no value of an earlier load survives in it.
  guildcfg = {
      .traintNum = common.integer("traintNum"),
      .blessingNum = common.integer("blessingNum"),
      .blessedNum = common.integer("blessedNum"),
      .blessedAward = common.real("blessedAward"),
      .blessingRmb = common.integer("blessingRmb"),
      .inspireNum = common.integer("inspireNum"),
      .inspiredNum = common.integer("inspiredNum"),
      .inspiredfighting = common.real("inspiredfighting"),
      .inspireRmb = common.integer("inspireRmb"),
      .blesser_get_award = common.text("blesser_get_award"),
  };
}

const ChallengeCfgDef* ChallengeCfg::getChallengeCfg(int level, int wave) { return cfg.find(waveId(level, wave)); }

int ChallengeCfg::getWaveSumforChallengeLvl(int level) { return countWaves(cfg, level); }

void DefendStatueCfg::load(const std::string& path) {
  cfg.clear();
  // The temporary table lives until the loop ends, because the range-for binds it to a reference.
  // The challenge loader names its table instead, since it reads another section after its loop.
  for (const Section& row : Table(path)) {
    const DefendStatueCfgDef def{
        .id = row.integer("id"),
        .dese = row.text("dese"),
        .time = row.integer("time"),
        .points = row.integer("points"),
        .minpoints = row.integer("minpoints"),
        .maxpoints = row.integer("maxpoints"),
        .coefficient = row.integer("coefficient"),
        .monsters = readMonsters(row),
        .gold_coef = row.integer("gold_coef"),
        .exp_coef = row.integer("exp_coef"),
        .batpoint_coef = row.integer("batpoint_coef"),
        .petexp_coef = row.integer("petexp_coef"),
    };
    cfg.keepLast(def.id, def);
  }
}

const DefendStatueCfgDef* DefendStatueCfg::getDefendStatueCfg(int level, int wave) {
  return cfg.find(waveId(level, wave));
}

int DefendStatueCfg::getWaveSumforDefengLvl(int level) { return countWaves(cfg, level); }
