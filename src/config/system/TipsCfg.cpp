/*
 * Loads two tables of tips, one picked from at random and one looked up by number, and replaces
 * the earlier contents on each load.
 */
#include "config/system/TipsCfg.h"

#include "config/RowStore.h"
#include "config/Table.h"

void LoadingTipsDefCfg::load(const std::string& path) {
  cfg.clear();
  for (const Section& row : Table(path)) cfg.push_back({row.integer("id"), row.text("tips")});
}

// The empty test must come first, since a random pick needs at least one tip.
std::string LoadingTipsDefCfg::getRandomTips() { return cfg.empty() ? " " : pickAtRandom(cfg).tips; }

bool sysTipCfg::load(const std::string& path) {
  cfg.clear();
  for (const Section& row : Table(path)) cfg[row.name().atoi()] = row.localised("descript");
  return true;
}

std::string sysTipCfg::getSysDesc(int number) { return valueAt(cfg, number, " "); }
