/*
 * Loads the privileges of each VIP level and the energy limits by VIP range, and looks up those
 * limits. The privilege file is laid out by key, with one list of values across the levels, while
 * the result is one record per level, so load fills the records column by column and adds the
 * descriptions afterwards. The energy limits are kept by the high end of their range.
 */
#include "config/shop/VipCfg.h"

#include <algorithm>

#include "common/Log.h"
#include "common/StringTokenizer.h"
#include "config/Table.h"
#include "engine/base/Diagnostics.h"

namespace {

using Def = VipPrivilegeCfgDef;

/// Each of these keys lists its values by level, from level 0.
constexpr std::pair<const char*, int Def::*> kColumns[] = {
    {"needexp", &Def::needexp},
    {"moneytreetimes", &Def::moneytreetimes},
    {"elitebuytimes", &Def::elitebuytimes},
    {"petadventurebuytimes", &Def::petadventurebuytimes},
    {"petadventurerobotpetrenttimes", &Def::petadventurerobotpetrenttimes},
    {"crossservicewarworshipbuytimes", &Def::crossservicewarworshipbuytimes},
    {"crossservicewarbuytimes", &Def::crossservicewarbuytimes},
    {"dragontrialbuytimes", &Def::dragontrialbuytimes},
    {"zodiaccopyresetprocesstimes", &Def::zodiaccopyresetprocesstimes},
    {"fatbuytimes", &Def::fatbuytimes},
    {"teamcopybuytimes", &Def::teamcopybuytimes},
    {"elitehangeuptimes", &Def::elitehangeuptimes},
    {"friendmaxcount", &Def::friendmaxcount},
    {"pvpbuytimes", &Def::pvpbuytimes},
    {"dungresettimes", &Def::dungresettimes},
    {"giftpackage", &Def::giftpackage},
    {"viplvlaward", &Def::viplvlaward},
    {"freelotterytime", &Def::freelotterytime},
    {"buylotterytime", &Def::buylotterytime},
    {"operatepetbuytimes", &Def::operatepetbuytimes},
    {"rmbsummontimes", &Def::rmbsummontimes},
    {"dailyPvpSummonTimes", &Def::dailyPvpSummonTimes},
};

std::vector<std::string> readDescription(const Section& level) {
  std::vector<std::string> lines;
  // The cap keeps a huge count in the file from running the loop that long; a negative count gives
  // no lines.
  const int count = std::min(level["descripcount"].strict(), Section::kMaxCount);
  for (int number = 1; number <= count; ++number) {
    std::string line = level.localised(numbered("descrip", number));
    // Empty lines are left out, so the result can be shorter than the count: with 3 lines and the
    // second empty, the first and third remain.
    if (!line.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

/// The keys are ranges "low,high", of which only the high end counts.
void readLimits(const Section& section, RowStore<int>& limits) {
  for (const std::string& range : section.keys()) {
    // The key "4,6" is stored under 6, and a negative limit becomes 0.
    limits.keepFirst(Field(range).split(",")[1].strict(), std::max(section.integer(range), 0));
  }
}

}  // namespace

void VipPrivilegeCfg::load(const std::string& path) {
  const Table table(path);
  mMaxLvl = table["global"].count("maxlvl");
  // Level 0 has a record too, so a maxlvl of 15 makes 16. Pointers from getCfg do not survive
  // this.
  cfg.assign(mMaxLvl + 1, {});

  bool isShort = false;
  for (const auto& [key, column] : kColumns) {
    // Empty entries hold no place: "5;;7" is two values, and 7 belongs to level 1.
    const StringTokenizer values(table["val"].text(key), ";", StringTokenizer::kTrim | StringTokenizer::kIgnoreEmpty);
    // A list may be longer than the levels, and the surplus is not read. A short one is remembered
    // here, so that one report after the loop covers all keys.
    isShort |= values.size() < cfg.size();
    for (std::size_t level = 0; level < cfg.size(); ++level) cfg[level].*column = values.integer(level);
  }
  if (isShort) engine::reportFault("vip.ini [val] is not in correct format!");

  for (int level = 0; level <= mMaxLvl; ++level) cfg[level].descrip = readDescription(table[numbered("vip", level)]);
}

void MassFatLimitCfg::load(const std::string& path) {
  const Table table(path);
  readLimits(table["VipFatRecoveryLimit"], mLimitMap);
  readLimits(table["ExtVipFatRecoveryLimit"], mExtLimitMap);
}

// With ranges ending at 3 and 6, level 4 gets the limit of the second, and level 7 gets the
// default.
int MassFatLimitCfg::getFatLimitByViplvl(int vipLevel, int defaultLimit) {
  if (const int* limit = mLimitMap.atOrAbove(vipLevel)) return *limit;
  Log::info("没有找到vip等级对应的精力恢复数！");
  return defaultLimit;
}

int MassFatLimitCfg::getExtFatLimitByViplvl(int vipLevel, int defaultLimit) {
  if (const int* limit = mExtLimitMap.atOrAbove(vipLevel)) return *limit;
  Log::info("没有找到vip等级对应的额外精力恢复数！");
  return defaultLimit;
}
