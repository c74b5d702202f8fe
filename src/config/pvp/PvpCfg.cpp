/*
 * Reads the rules of the two ranked arenas and the level suppression table, and answers lookups by
 * rank, count or level. `PvpCfgDef::read` does the work common to both arenas; each `load` passes
 * its own item separator and then adds the opening level, which `read` leaves at 0. Rank awards
 * rest on `ranges` and `rankAward` staying in step, with one boundary more than there are bands.
 */
#include "config/pvp/PvpCfg.h"

#include <algorithm>

#include "engine/base/Diagnostics.h"

namespace {

/// The awards are written as parallel lists; the shorter one says how many there are.
std::vector<PvpAward> readCurrencies(const Section& row) {
  const FieldList protoss = row.list("protoss");
  const FieldList gold = row.list("gold");
  std::vector<PvpAward> awards;
  for (std::size_t i = 0; i < protoss.size() && i < gold.size(); ++i) {
    awards.push_back({.protoss = protoss[i].strict(), .gold = gold[i].strict()});
  }
  return awards;
}

PvpAwardDef readBand(const Section& row, std::string_view itemSeparator) {
  std::vector<PvpAward> awards = readCurrencies(row);
  const FieldList items = row.list("awarditem", itemSeparator);
  // Cuts the awards to the shortest of the three lists: three currency pairs with two items leave
  // two awards. After this the loop can index both lists up to `awards.size()`.
  awards.resize(std::min(awards.size(), items.size()));
  for (std::size_t i = 0; i < awards.size(); ++i) awards[i].awarditem = items[i].text();
  return {row, std::move(awards)};
}

std::vector<PvpRankDataDef> readRankRules(const Table& table) {
  std::vector<PvpRankDataDef> rules;
  for (int n = 1, parts = table["rankparts"].count("parts"); n <= parts; ++n) {
    const Section row = table[numbered("rank", n)];
    const PvpRankDataDef rule{.max = row.integer("max"), .min = row.integer("min"), .space = row.integer("space")};
    // A rule with a number below 1 is reported and dropped; the others keep their file order, on
    // which `copyRankRule` depends.
    if (rule.max >= 1 && rule.min >= 1 && rule.space >= 1) {
      rules.push_back(rule);
    } else {
      engine::reportFault("Pvpcfg formate error [rank rule]");
    }
  }
  return rules;
}

int nearestItem(const std::vector<int>& list, int index) {
  // For the list 10, 20, 30, index -1 gives 10, 1 gives 20 and 7 gives 30. The test for an empty
  // list comes first because there would be no item to dereference.
  return list.empty() ? 0 : *findItemOrLast(list, std::max(index, 0));
}

}  // namespace

PvpCfgDef PvpCfgDef::read(const Table& table, std::string_view itemSeparator) {
  const Section free = table["free"];
  PvpCfgDef def{
      .ranges = table["rankranges"].list("ranges").stricts(),
      .resultAward = readCurrencies(table["immediatereward"]),
      .freetimes = free["freetimes"].strict(),
      .timeout = free.integer("timeout"),
      .rankDataRule = readRankRules(table),
      .cooldownTime = table["cooldown"].list("time").stricts(),
      .freshCost = table["cooldown"].list("cost").stricts(),
      .robotCount = free.integer("robot_count", 40),
      .awardPointPeriod = free.integer("award_point_period"),
  };
  // Boundaries 0, 10, 50 make two bands, read from award parts 1 and 2: ranks 1 to 10 and 11 to
  // 50. With fewer than two boundaries there are no bands.
  for (int part = 1; part < std::ssize(def.ranges); ++part) {
    def.rankAward.push_back(readBand(table[numbered("awardpart", part)], itemSeparator));
  }
  return def;
}

const PvpAward* PvpCfgDef::rankAwardOf(int rank) const {
  if (rankAward.empty()) return nullptr;
  // Moves on while the rank lies above the upper boundary of the band. With boundaries 0, 10, 50,
  // rank 30 passes 10 and stops in band 1; rank 80 ends there too, because the last band has no
  // successor.
  std::size_t band = 0;
  while (band + 1 < rankAward.size() && rank > ranges[band + 1]) ++band;
  return rankAward[band].awardOf(rank);
}

void PvpCfgDef::copyRankRule(int rank, PvpRankDataDef& out) const {
  for (const PvpRankDataDef& rule : rankDataRule) {
    // Both ends belong to the rule. There is no early exit, so with rules for 1 to 100 and then 50
    // to 60, rank 55 gets the second.
    if (rule.min <= rank && rank <= rule.max) out = rule;
  }
}

void PvpCfg::load(const std::string& path) {
  const Table table(path);
  const Section free = table["free"];
  mCfg = PvpCfgDef::read(table, ",");
  // Has to follow the assignment above, which replaces the whole of `mCfg` and would reset the
  // level to 0.
  mCfg.openlvl = free.integer("openlvl", 12);
  maxhpAdjustRatio1 = static_cast<float>(free.integer("maxhp_adjust_ratio1", 9));
  maxhpAdjustRatio2 = static_cast<float>(free.integer("maxhp_adjust_ratio2", 1500000));
  hpIncrRatio1 = free.real("hp_incr_ratio1", 0.04f);
  hpIncrRatio2 = static_cast<float>(free.integer("hp_incr_ratio2", 6000));
}

int PvpCfg::getCoolDownTime(int count) { return nearestItem(mCfg.cooldownTime, count); }

int PvpCfg::getFreshCost(int count) { return nearestItem(mCfg.freshCost, count); }

void PvpCfg::getMaxHpAdjustRatio(float& ratio1, float& ratio2) {
  ratio1 = maxhpAdjustRatio1;
  ratio2 = maxhpAdjustRatio2;
}

void PvpCfg::getHpIncrRatio(float& ratio1, float& ratio2) {
  ratio1 = hpIncrRatio1;
  ratio2 = hpIncrRatio2;
}

void CrossServiceWarCfg::load(const std::string& path) {
  const Table table(path);
  mCfg = PvpCfgDef::read(table, ";");
  mCfg.openlvl = table["free"]["openlvl"].strict();
}

void VariousPVPSuppressCfg::load(const std::string& path) {
  variousPVPSuppressCfgDefs.clear();
  for (const Section& row : Table(path)) {
    const VariousPVPSuppressCfgDef def{
        .lvl = row.integer("lvl"),
        .unitValue = row.precise("unitValue"),
        .upLimit = row.precise("upLimit"),
        .atk = row.precise("atk"),
        .def = row.precise("def"),
        .holyHurt = row.precise("holyHurt"),
        .holyDef = row.precise("holyDef"),
    };
    // A zero is reported, but the row is still stored.
    if (def.unitValue == 0) engine::reportFault("unitValue不能为0, 等级: {}", def.lvl);
    // `lvl` is the upper end of a bracket: with rows for 50 and 60, level 55 finds the row for 60.
    variousPVPSuppressCfgDefs.keepFirst(def.lvl, def);
  }
}
