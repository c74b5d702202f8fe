/*
 * Loads the arena's settings, its awards for results and for rounds fought, and the military
 * ranks, all into static members. Prices are checked against the purchase limit on loading, and a
 * price that is still missing makes the cost the largest int. The rank functions share a cursor
 * that holds a threshold, not an iterator, and loading the ranks puts it back on the first one.
 */
#include "config/pvp/SyncPvpCfg.h"

#include <algorithm>
#include <climits>

#include "common/Saturating.h"
#include "config/Table.h"
#include "config/pvp/SyncPvpModelCfg.h"
#include "engine/base/Diagnostics.h"

namespace {

std::vector<int> readPrices(const Section& common, std::string_view key) {
  std::vector<int> prices = common.list(key).stricts();
  // A wrong number of prices is only reported; the list is used as it was read.
  if (std::ssize(prices) != common.integer("maxBuyTimes")) {
    engine::reportFault("synpvpfunction.ini buytimes configure error.");
  }
  return prices;
}

}  // namespace

// With prices 10, 20, 30, one bought and two more wanted, items 1 and 2 are added up to 50.
// Wanting three reaches item 3, which has no price. A count of 0 or less costs 0.
int SynPvpFunctionCfgDef::getRmbCost(int bought, int count) const {
  int cost = 0;
  // The wide counter makes bought + i a 64-bit sum, so large arguments cannot overflow the index.
  for (long long i = 0; i < count; ++i) {
    const int* price = findItem(needRMB, bought + i);
    if (!price) return INT_MAX;
    cost = saturatedSum(cost, *price);
  }
  return cost;
}

void SynPvpFuntionCfg::load(const std::string& path) {
  const Table table(path);
  const Section common = table["common"];
  mCfgDef = {
      .role_hp_multiple = saturatedInt(common.real("role_hp_multiple", 3)),
      .pet_hp_multiple = saturatedInt(common.real("pet_hp_multiple", 3)),
      .fight_count_down = common.integer("fight_count_down", 120),
      .fight_countdown = common.integer("fight_countdown", 3),
      .award_times = common.integer("award_times"),
      .duel_lvl = common.integer("duel_lvl"),
      .matching_lvl = common.integer("matching_lvl"),
      .maxRankingNum = common.integer("maxRankingNum"),
      .numPerPage = common.integer("numPerPage"),
      .maxBuyTimes = common.integer("maxBuyTimes"),
      .needGold = readPrices(common, "needGold"),
      .needRMB = readPrices(common, "needRMB"),
  };

  const Section award = table["award"];
  mWinnerAward = {award.integer("win_medal"), award.integer("win_honor"), award.text("win_awards")};
  mLoserAward = {award.integer("lose_medal"), award.integer("lose_honor"), award.text("lose_awards")};
}

void SyncPVPAccuAwardsCfg::load(const std::string& path) {
  awardsMap.clear();
  for (const Section& row : Table(path)) {
    const SyncPVPAccuAwardsCfgDef def{
        .id = row.integer("id"),
        .rounds = row.integer("rounds"),
        .awards = row.text("awards"),
        .awardName = row.text("awardName"),
        .awardImage = row.text("awardImage"),
    };
    // Rows are keyed by rounds, not by id, so a second award for the same number of rounds is
    // reported and dropped.
    if (!awardsMap.keepFirst(def.rounds, def)) engine::reportFault("SyncPVPAccuAwards.ini rounds error {}", def.rounds);
  }
}

void SyncPVPManager::load(const std::string& modelPath, const std::string& awardsPath) {
  SyncPVPMatchingModelCfg::load(modelPath);
  SyncPVPAccuAwardsCfg::load(awardsPath);
}

void MilitaryCfg::load(const std::string& path) {
  militaryCfgs.clear();
  for (const Section& row : Table(path)) {
    militaryCfgs.keepFirst(static_cast<unsigned>(row.integer("glory")), row.localised("military"));
  }
  // Needed after the table is filled, since the cursor may still hold a threshold of the previous
  // one.
  setPreMilitaryIter(0);
}

void MilitaryCfg::setPreMilitaryIter(int honour) {
  mPreIter = militaryCfgs.empty() ? 0 : militaryCfgs.begin()->first;
  // Thresholds ascend, so the last match is the highest. With 100, 500 and 1000, an honour of 700
  // gives 500, while 50 matches none and leaves the first, 100.
  for (const auto& [threshold, name] : militaryCfgs) {
    if (threshold <= static_cast<unsigned>(honour)) mPreIter = threshold;
  }
}

std::string MilitaryCfg::GetLastMilitary(unsigned honour) {
  // Taking the larger value sets the floor: with the cursor on 500, an honour of 50 still gives
  // the name at 500.
  const std::string* name = militaryCfgs.atOrBelow(std::max(honour, mPreIter));
  return name ? *name : std::string();
}

int MilitaryCfg::getNextMilitaryValue() {
  for (const auto& [threshold, name] : militaryCfgs) {
    // The first threshold above the cursor is the next rank: from 500 it is 1000, and from 1000
    // the loop finds none.
    if (threshold > mPreIter) return static_cast<int>(threshold);
  }
  return static_cast<int>(mPreIter);
}
