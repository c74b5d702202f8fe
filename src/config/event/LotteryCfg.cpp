/*
 * Holds three separate games of chance. The daily lottery picks today's table from a schedule,
 * builds a new LotteryCfg from a paid and a free file, and swaps it in only if both pass the
 * overlap check. The dice board filters its squares by level behind a fixed start square. The
 * Midas touch groups weighted sectors by the number of the try.
 */
#include "config/event/LotteryCfg.h"

#include <algorithm>
#include <set>

#include "common/Log.h"
#include "common/Random.h"
#include "common/Saturating.h"
#include "config/Cfgable.h"
#include "config/Table.h"
#include "config/event/LevelRanges.h"
#include "config/shop/BuyCfg.h"
#include "engine/base/Diagnostics.h"

namespace {

/// False when the file's level ranges overlap.
bool addPrizes(LotteryCfg& lottery, const std::string& file, bool isFree) {
  const Table table(Cfgable::getFullFilePath(file));
  std::set<std::string> ranges;
  // Many rows share one range, so the set keeps each text once; repeated texts would otherwise
  // count as overlapping. The check covers one file at a time, not the paid ranges against the
  // free ones.
  for (const Section& row : table) ranges.insert(row.text("lvl"));
  if (isLevelRangeOverlap({ranges.begin(), ranges.end()})) {
    engine::reportFault("抽奖表配置表等级重叠");
    return false;
  }

  for (const Section& row : table) {
    const LotteryItem item{
        .id = row.integer("id"),
        .name = row.text("name"),
        .type = std::min<int>(row.integer("type"), kLotteryOther),
        .prop = row.real("prop"),
        .lvl = row.text("lvl"),
        .isFree = isFree,
        .broadcast = row.integer("broadcast") != 0,
    };
    if (item.id != 0) {
      lottery.insert(item);
    } else {
      engine::reportFault("LotteryCfg 是否有错，有id为0的道具?");
    }
  }
  return true;
}

}  // namespace

LotteryItemType lotteryItemTypeConvert(std::string_view word) {
  static constexpr std::string_view kWords[] = {"constell", "fat", "pet", "exp", "gold", "batpoint", "propstone"};
  // The position in kWords is the enum value, so both must keep the same order: "pet" is at 2, as
  // is kLotteryPet. An unknown word gives the end position, 7, which is kLotteryOther.
  return static_cast<LotteryItemType>(std::find(std::begin(kWords), std::end(kWords), word) - std::begin(kWords));
}

const std::vector<LotteryItem>* LotteryCfg::get(int level) const { return findByLevel(mItems, level); }

std::string LotteryCfg::dump() const {
  std::string text = "抽奖配置:";
  for (const auto& [range, items] : mItems) text += fmt::format("{}:{}件;", range, items.size());
  return text;
}

void LotteryCfgMgr::load(const std::string& path) {
  _fullpath = path;
  replace(read());
}

std::unique_ptr<LotteryCfg> LotteryCfgMgr::read() { return readTodayCfg(readTodaySchedule(Table(_fullpath))); }

std::unique_ptr<LotteryCfg> LotteryCfgMgr::readTodayCfg(const std::string& base) {
  auto lottery = std::make_unique<LotteryCfg>();
  // The free file is not read when the paid one fails. Null makes replace keep the current prizes.
  if (!addPrizes(*lottery, base + ".ini", false) || !addPrizes(*lottery, base + "_free.ini", true)) return nullptr;
  return lottery;
}

void LotteryCfgMgr::replace(std::unique_ptr<LotteryCfg> table) {
  if (!table) return Log::error("LotteryCfgMgr::replacecfg ERROR");
  _cfg = std::move(table);
}

void DiceLotteryCfgMgr::loadGrid(const std::string& path) {
  const Table table(path);
  // Pointers that getGrid gave out earlier end here.
  mGrids.clear();
  mDgDump = {.isDump = true, .gridId = -1};
  mFreeTime = table["global"].integer("freetime");
  for (int number = 1; number <= table["global"].count("indexcount"); ++number) {
    const Section row = table[std::to_string(number)];
    const IntRange levels = readLevelRange(row.text("lvl"));
    mGrids.push_back({.gridId = row.integer("gridid"),
                      .icon = row.text("icon"),
                      .prop = row.integer("prop"),
                      .minLvl = levels.low,
                      .maxLvl = levels.high});
  }
}

void DiceLotteryCfgMgr::getGrid(int level, std::vector<const DiceGrid*>& out) {
  out.push_back(&mDgDump);
  for (const DiceGrid& square : mGrids) {
    if (square.minLvl <= level && level <= square.maxLvl) out.push_back(&square);
  }
}

const DiceGrid* DiceLotteryCfgMgr::getGrid(int index, int level) {
  std::vector<const DiceGrid*> board;
  getGrid(level, board);
  // The start square is on the board at any level, so the divisor is at least 1. Index 7 on a
  // board of 5 gives square 2; the unsigned conversion keeps a negative index inside the board as
  // well.
  return board[static_cast<unsigned>(index) % board.size()];
}

int DiceLotteryCfgMgr::needRmg(int times, int& costType) {
  // With 3 free throws and 5 made, getCost is asked about 2. The subtraction runs in double
  // because two ints could overflow.
  return BuyCfg::getCost(BuyType::DiceLottery, saturatedInt(static_cast<double>(times) - mFreeTime), costType);
}

void MidastouchCfg::read(const Table& file) {
  mMidastouchDefs.clear();
  mMaxNeedNum = 0;
  for (const Section& row : file) {
    const MidastouchDef def{
        .index = row.integer("index"),
        .chargeRatio = row.real("chargeRatio"),
        .needNum = row.integer("needNum"),
        .needCoin = row.integer("needCoin"),
        .prop = row.integer("prop"),
    };
    if (!mMidastouchDefs.keepFirst(def.index, def)) engine::reportFault("点石成金 index 有重复");
    mMaxNeedNum = std::max(mMaxNeedNum, def.needNum);
  }
  // Tries must be numbered without gaps: needNum 1, 2 and 4 reports the missing 3. The highest
  // needs no test, as a row set it, and kMaxCount bounds the loop when a row holds a huge number.
  // A gap is only reported; the rows stay.
  for (int times = 1; times < std::min(mMaxNeedNum, Section::kMaxCount); ++times) {
    if (sectorsOf(times).empty()) engine::reportFault("点石成金 needNum 中间跳空");
  }
}

std::vector<const MidastouchDef*> MidastouchCfg::sectorsOf(int times) const {
  return mMidastouchDefs.select([=](const MidastouchDef& def) { return def.needNum == times; });
}

const MidastouchDef* MidastouchCfg::randItem(int times) const {
  const std::vector<const MidastouchDef*> sectors = sectorsOf(times);
  std::vector<int> weights;
  // Weights line up with sectors, so the drawn index fits both. A negative weight counts as 0.
  for (const MidastouchDef* sector : sectors) weights.push_back(std::max(sector->prop, 0));
  return itemAt(sectors, getRand(weights));
}

std::vector<float> MidastouchCfg::getchargeRatioListByTimes(int times) const {
  std::vector<float> ratios;
  // If the last try is 5, try 9 lists the ratios of 5. The ratios keep the order in which their
  // sectors come.
  for (const MidastouchDef* sector : sectorsOf(std::min(times, mMaxNeedNum))) {
    if (std::find(ratios.begin(), ratios.end(), sector->chargeRatio) == ratios.end())
      ratios.push_back(sector->chargeRatio);
  }
  return ratios;
}

void MidastouchCfgMgr::load() { sMidastouchCfg.read(Table(Cfgable::getFullFilePath("MidasTouch.ini"))); }
