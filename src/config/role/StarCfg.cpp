/*
 * Loads one row per star level into a vector whose index is the level itself, and answers what a
 * level costs and gives. Levels that have no row get fallback values, INT_MAX for gold and stones
 * among them, so callers can compare without a separate check. The load must come before the
 * getters, as it also sets up the fallback row that getCfg returns.
 */
#include "config/role/StarCfg.h"

#include <climits>

#include "config/RowStore.h"
#include "config/Table.h"

namespace {

constexpr int kDefaultMaxLvl = 100;
constexpr int kUnreachableRoleLvl = 151;

}  // namespace

void StarCfg::load(const std::string& path) {
  invalidcfg.setEffect(1);
  invalidcfg.gold = INT_MAX;
  invalidcfg.reqlvl = kUnreachableRoleLvl;

  const Table table(path);
  const Section common = table["common"];
  MAX_STAR_LVL = std::min(common.integer("max_lvl", kDefaultMaxLvl), Section::kMaxCount);
  useintensifyLvl = common.integer("useintensifyLvl", kDefaultMaxLvl);
  mAdvancedStoneId = common.integer("advancedStoneId");
  mIntensifyStoneId = common.integer("intensifyStoneId");

  cfg.clear();
  // Level 0 has a row too, which keeps index and level equal: a maximum of 10 makes 11 rows.
  for (int lvl = 0; lvl <= MAX_STAR_LVL; ++lvl) {
    const Section row = table[numbered("star", lvl)];
    StarCfgDef& def = cfg.emplace_back();
    // A row without an effect gets the neutral factor 1.
    def.setEffect(row.has("effect") ? row["effect"].atof() : 1);
    def.gold = row["gold"].atoi();
    def.intensifyStones = row["intensifyStones"].atoi();
    def.reqlvl = row["reqlvl"].atoi();
  }
}

int StarCfg::getReqLvl(int starLvl) {
  const StarCfgDef* def = findItem(cfg, starLvl);
  return def ? def->reqlvl : kUnreachableRoleLvl;
}

int StarCfg::getReqGold(int starLvl) {
  const StarCfgDef* def = findItem(cfg, starLvl);
  return def ? def->gold : INT_MAX;
}

int StarCfg::getReqIntensifyStones(int starLvl, bool& useAdvancedStone) {
  const StarCfgDef* def = findItem(cfg, starLvl);
  if (!def) return INT_MAX;
  // With a limit of 5, level 5 still takes ordinary stones and level 6 advanced ones.
  useAdvancedStone = starLvl > useintensifyLvl;
  return def->intensifyStones;
}

float StarCfg::getEffect(int starLvl) {
  const StarCfgDef* def = findItem(cfg, starLvl);
  return def ? def->getEffect() : 1;
}

bool StarCfg::getCfg(int starLvl, StarCfgDef& def) {
  def = starLvl >= 1 ? itemAt(cfg, starLvl, invalidcfg) : invalidcfg;
  return true;
}
