/*
 * Loads the strengthening tables of equipment groups and the weighted list of experience amounts.
 * Each group is checked as it is read; a refused one is logged and left out, while the others
 * still load. An accepted group is shared by the map entries of all its parts, and the static
 * getters find it by item level, quality and part before asking it about a star level.
 */
#include "config/role/StarCfgNew.h"

#include <algorithm>
#include <climits>

#include "common/Log.h"
#include "common/Saturating.h"
#include "config/RowStore.h"
#include "config/Table.h"

namespace {

/// Why a section is refused; null when it is sound.
using Refusal = const char*;

// Marks a number that failed to parse. Saturated values end at the same number, so one test
// catches both.
constexpr int kBadNumber = INT_MAX;

bool isBad(int number) { return number == kBadNumber || number < 0; }

Refusal readPrices(const Section& row, float rate, StarCostCfgDef& def) {
  const FieldList golds = row.list("upgcost");
  const FieldList rmbs = row.list("upgrmb");
  for (std::size_t i = 0; i < golds.size(); ++i) {
    const int gold = golds[i].strict(kBadNumber);
    // The rmb list may be shorter than the gold list; the levels it lacks cost 0 rmb.
    const int rmb = i < rmbs.size() ? rmbs[i].strict(kBadNumber) : 0;
    if (isBad(gold)) return "star cost error: cost gold config error";
    if (isBad(rmb)) return "star cost error: cost rmb config error";
    // A rate may keep or raise the listed price but not lower it: if 100 gold scales to 50, the
    // group is refused.
    if (scaledPrice(gold, rate) < gold) return "star cost error: cost gold rate config error";
    def.upgCost.push_back(scaledPrice(gold, rate));
    def.upgRmb.push_back(rmb);
  }
  return nullptr;
}

Refusal readSellGold(const Section& row, float rate, StarCostCfgDef& def) {
  for (const int gold : row.list("sgold").stricts(kBadNumber)) {
    if (isBad(gold)) return "star cost error: sell gold array config error";
    def.sellGold.push_back(scaledPrice(gold, rate));
  }
  return nullptr;
}

Refusal readNeedExp(const Section& row, StarCostCfgDef& def) {
  def.needExp = row.list("needexp").stricts(kBadNumber);
  return std::any_of(def.needExp.begin(), def.needExp.end(), isBad) ? "star cost error: need exp config error"
                                                                    : nullptr;
}

Refusal readEffects(const Section& row, StarCostCfgDef& def) {
  def.effects = row.list("effects").atofs();
  for (const float effect : def.effects) {
    // Saturating to an int first lets infinite or huge factors be refused by the same limit as the
    // other lists.
    if (effect < 0 || saturatedInt(effect) == kBadNumber) return "star cost error: effect config error";
  }
  return nullptr;
}

/// Of several mistakes, the one in the last list is named.
Refusal readGroup(const Section& row, float rate, StarCostCfgDef& def) {
  def.maxLvl = row.integer("maxlvl");
  // The effects are not among the lists named here; a level beyond their end falls back to the
  // factor 1 in getEffect.
  if (def.maxLvl < 0 || !hasLevels(row, {"upgrmb", "upgcost", "needexp", "sgold"}, def.maxLvl)) return kGroupSizeError;
  if (const Refusal refusal = readEffects(row, def)) return refusal;
  if (const Refusal refusal = readNeedExp(row, def)) return refusal;
  if (const Refusal refusal = readSellGold(row, rate, def)) return refusal;
  return readPrices(row, rate, def);
}

// Turns weights into running sums of their shares: 1, 1, 2 give 0.25, 0.5, 1. The result has
// `count` items, so it stays parallel to the amounts. If the weights total 0, each chance is 0,
// which avoids a division by zero.
std::vector<float> cumulativeChances(const FieldList& weightList, std::size_t count) {
  std::vector<int> weights;
  int total = 0;
  for (std::size_t i = 0; i < count; ++i) {
    weights.push_back(saturatedInt(weightList[i].strtod()));
    total = saturatedSum(total, weights.back());
  }
  std::vector<float> chances;
  float running = 0;
  for (const int weight : weights) {
    if (total != 0) running += static_cast<float>(weight) / static_cast<float>(total);
    chances.push_back(running);
  }
  return chances;
}

}  // namespace

// Level 1 is at index 0. The 1LL makes the subtraction 64 bits wide, so even INT_MIN cannot
// overflow.
int StarCostCfgDef::getSellGold(int starLvl) const { return itemAt(sellGold, starLvl - 1LL); }
int StarCostCfgDef::getExp(int starLvl) const { return itemAt(needExp, starLvl - 1LL, INT_MAX); }
float StarCostCfgDef::getEffect(int starLvl) const { return itemAt(effects, starLvl - 1LL, 1); }

bool StarCostCfgDef::getUpgCost(int starLvl, int& gold, int& rmb) const {
  gold = itemAt(upgCost, starLvl - 1LL, INT_MAX);
  rmb = itemAt(upgRmb, starLvl - 1LL, INT_MAX);
  // The gold list alone decides whether a price exists; readPrices adds to both lists together, so
  // they have equal lengths.
  return findItem(upgCost, starLvl - 1LL) != nullptr;
}

int StarCostCfgDef::getTotalExp(int starLvl) const {
  // A level past the list gives 0, not a partial sum, and this test also keeps the loop within
  // bounds. With needs of 10, 20, 30, level 2 totals 30 and level 4 gives 0.
  if (starLvl > std::ssize(needExp)) return 0;
  int total = 0;
  for (int i = 0; i < starLvl; ++i) total = saturatedSum(total, needExp[i]);
  return total;
}

void StarCfgNew::load(const std::string&, const std::string& costPath) {
  const Table table(costPath);
  const Section common = table["common"];
  sExps = common.list("exp").stricts();
  // Needs the amounts from the line above, whose number sets the length of the chances.
  sPros = cumulativeChances(common.list("pro"), sExps.size());
  const std::string tips = common.localised("tips");
  sTips = Field(tips).split().texts();

  costCfg.clear();
  for (const auto& [row, rate] : readEquipGroups(table)) {
    const auto def = std::make_shared<StarCostCfgDef>();
    if (const Refusal refusal = readGroup(row, rate, *def)) {
      Log::info("{}", refusal);
      continue;
    }
    // Each part of the group points to the same definition, and a later group with the same key
    // replaces an earlier one. The key holds the part before the quality, unlike the getters'
    // parameters; all three are ints, so a swap would still compile.
    for (const int part : row.list("part").stricts(-1)) costCfg[{row.integer("lvl"), part, row.integer("qua")}] = def;
  }
}

const StarCostCfgDef* StarCfgNew::getCostCfg(int itemLvl, int qua, int part) {
  // The map keeps ownership, so the pointer is good only until the next load clears it.
  return valueAt(costCfg, StarCostKey{itemLvl, part, qua}).get();
}

float StarCfgNew::getEffect(int starLvl, int itemLvl, int qua, int part) {
  const StarCostCfgDef* def = getCostCfg(itemLvl, qua, part);
  return def ? def->getEffect(starLvl) : 0;
}

int StarCfgNew::getSellGold(int starLvl, int itemLvl, int qua, int part) {
  const StarCostCfgDef* def = getCostCfg(itemLvl, qua, part);
  return def ? def->getSellGold(starLvl) : 0;
}

bool StarCfgNew::getUpgCost(int starLvl, int itemLvl, int qua, int part, int& gold, int& rmb) {
  // Set before the lookup, so that an unknown group also leaves both prices at INT_MAX.
  gold = INT_MAX;
  rmb = INT_MAX;
  const StarCostCfgDef* def = getCostCfg(itemLvl, qua, part);
  return def && def->getUpgCost(starLvl, gold, rmb);
}

int StarCfgNew::getMaxLvl(int itemLvl, int qua, int part) {
  const StarCostCfgDef* def = getCostCfg(itemLvl, qua, part);
  return def ? def->maxLvl : INT_MAX;
}

int StarCfgNew::getRollExp(float roll) {
  for (std::size_t i = 0; i < sExps.size(); ++i) {
    // The comparison is strict: with chances 0.25, 0.5, 1, a roll of 0.25 gives the second amount.
    if (sPros[i] > roll) return sExps[i];
  }
  // Reached by a roll of 1, by a sum that rounding left just short of 1, or when all weights are
  // 0; the last amount then applies.
  return sExps.empty() ? 0 : sExps.back();
}
