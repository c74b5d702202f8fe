/*
 * Reads the kinds of wing baptism, with a weight and a value range for each attribute, and makes
 * the random draws. Mistakes in the tables are logged but the values are stored all the same.
 * randAttributeItems draws names from one kind and takes the number of draws from
 * WingBaptizeCommonCfg, so both tables must be loaded before it gives anything. calAttributeValue
 * draws a number from a range that the caller passes in.
 */
#include "config/role/WingBaptizeCfg.h"

#include <algorithm>
#include <climits>

#include "common/Log.h"
#include "common/Random.h"
#include "config/RowStore.h"
#include "config/Table.h"

namespace {

struct Attribute {
  const char* name;
  bool whole;  // its range holds integers
};

constexpr Attribute kAttributes[] = {
    {"atk", true},     {"def", true},     {"hp", true},       {"hit", false},     {"dodge", false},  {"cri", false},
    {"beatCri", true}, {"criHurt", true}, {"tenacity", true}, {"holyHurt", true}, {"holyDef", true},
};

constexpr std::size_t kCoefficientCount = 3;

/// From 0 to 1, both included.
double drawShare() { return Random::next() / static_cast<double>(INT_MAX); }

WingBaptizeCfgDef readKind(const Section& row) {
  WingBaptizeCfgDef def;
  def.type = row.integer("type");
  def.needGold = row.integer("needGold");
  def.needRmb = row.integer("needRmb");
  def.vip = row.integer("vip");
  def.discountTimes = row.integer("discountTimes");
  def.discounts = row.list("discounts").strtods();
  if (def.discountTimes != std::ssize(def.discounts)) Log::error("翅膀洗练优惠次数跟优惠折扣的个数不一样。");

  for (const Attribute& attribute : kAttributes) {
    const std::string name = attribute.name;
    def.attriPro[name] = row.integer(name + "Pro");
    // totalPro must stay the sum of the weights, since it is the upper end of the roll in
    // randAttributeItems.
    def.totalPro += def.attriPro[name];
    std::vector<double>& range = def.attriRange[name];
    for (const Field end : row.list(name, "-")) range.push_back(attribute.whole ? end.atoi() : end.strtod());
    WingBaptizeCfg::errorPrompt(range);
  }
  return def;
}

void widen(std::vector<double>& range, double value) {
  // The first value becomes both ends, which also makes the indexing below valid. Starting from
  // nothing, 5 gives {5, 5} and then 2 gives {2, 5}.
  if (range.empty()) range = {value, value};
  range = {std::min(range[0], value), std::max(range[1], value)};
}

}  // namespace

void WingBaptizeCfg::load(const std::string& path) {
  wingBaptizeCfgDefs.clear();
  types.clear();
  allAttriRange.clear();
  for (const Section& row : Table(path)) {
    const WingBaptizeCfgDef def = readKind(row);
    wingBaptizeCfgDefs.keepFirst(def.type, def);
    types.insert(def.type);
    for (const auto& [name, range] : def.attriRange) {
      // An attribute without ends in any row gets no entry here, so getRangeValueByAttri answers
      // it with two zeros.
      for (const double end : range) widen(allAttriRange[name], end);
    }
  }
}

const WingBaptizeCfgDef* WingBaptizeCfg::getWingBaptizeCfgDef(int type) { return wingBaptizeCfgDefs.find(type); }

const std::vector<double>& WingBaptizeCfg::getRangeValueByAttri(const std::string& attribute) {
  static const std::vector<double> kNoRange{0, 0};
  // find leaves the map alone, while operator[] would add an empty range for an unknown name.
  const auto range = allAttriRange.find(attribute);
  return range == allAttriRange.end() ? kNoRange : range->second;
}

std::vector<std::string> WingBaptizeCfg::randAttributeItems(int type) {
  const WingBaptizeCfgDef* def = getWingBaptizeCfgDef(type);
  if (!def) return {};
  std::vector<std::string> drawn;
  for (int i = 0; i < WingBaptizeCommonCfg::maxAttributeItems; ++i) {
    const double roll = drawShare() * def->totalPro;
    double running = 0;
    for (const auto& [name, weight] : def->attriPro) {
      running += weight;
      // The map runs in order of name. With weights atk 30, beatCri 50 and cri 20, a roll of 60
      // passes atk at 30 and stops at beatCri, where the sum is 80. If no weight is negative, the
      // sum ends at totalPro, which the roll can't exceed, so each round adds one name.
      if (running < roll) continue;
      drawn.push_back(name);
      break;
    }
  }
  return drawn;
}

void WingBaptizeCfg::errorPrompt(const std::vector<double>& range) {
  // The return keeps the checks below from indexing a missing end.
  if (range.size() < 2) {
    Log::error("翅膀淬炼属性没有配左右边界");
    return;
  }
  if (range[0] > range[1]) Log::error("翅膀淬炼属性范围左边大于右边");
  if (range[0] < 0 || range[1] < 0) Log::error("翅膀淬炼属性范围不正确");
}

void WingBaptizeCommonCfg::load(const std::string& path) {
  const Table table(path);
  const Section common = table["common"];
  needWingStars = common.integer("needWingStars");
  colorNum = common.integer("colorNum");
  // Limits the draws of one baptism. A negative number stays as it is, is logged below and leads
  // to no draws.
  maxAttributeItems = std::min(common.integer("maxAttributeItems"), Section::kMaxCount);
  maxLockItems = common.integer("maxLockItems");
  lockId = common.integer("lockId");
  consumeLocksPerItem = common.integer("consumeLocksPerItem");
  paras = common.list("Parameter").strtods();

  if (paras.size() != kCoefficientCount) Log::error("翅膀洗练产生属性值的公式参数个数错误");
  if (maxLockItems > maxAttributeItems) Log::error("锁数量比属性数量多");
  if (std::min({needWingStars, colorNum, maxAttributeItems, maxLockItems, lockId, consumeLocksPerItem}) < 0) {
    Log::error("翅膀洗练数值错误");
  }
}

double WingBaptizeCommonCfg::calAttributeValue(const std::vector<double>& range) {
  if (range.size() != 2) return 0;
  // The product of two shares leans towards 0: two middling draws of 0.5 give 0.25.
  const double t = drawShare() * drawShare();
  const double share = t * itemAt(paras, 0) * t + t * itemAt(paras, 1) + itemAt(paras, 2);
  // With coefficients 0.5, 0.5 and 0, a t of 0.5 gives 0.125 + 0.25 = 0.375, which is 137.5 in the
  // range 100 to 200. The clamp keeps the result in the range whatever the coefficients are.
  return std::clamp(share, 0.0, 1.0) * (range[1] - range[0]) + range[0];
}
