#pragma once

// The lottery whose prizes change by the day, the dice board, and the Midas touch.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/RowStore.h"

class Table;

enum LotteryItemType {
  kLotteryConstell,
  kLotteryFat,
  kLotteryPet,
  kLotteryExp,
  kLotteryGold,
  kLotteryBatpoint,
  kLotteryPropstone,
  kLotteryOther
};

LotteryItemType lotteryItemTypeConvert(std::string_view word);

struct LotteryItem {
  int id = 0;
  std::string name;
  int type = 0;     ///< a LotteryItemType
  float prop = 0;   ///< its weight in the draw
  std::string lvl;  ///< a level range
  bool isFree = false;
  bool broadcast = false;
};

/// One day's prizes.
class LotteryCfg {
 public:
  void insert(const LotteryItem& item) { mItems[item.lvl].push_back(item); }
  const std::vector<LotteryItem>* get(int level) const;
  /// A line for the log.
  std::string dump() const;

 private:
  std::map<std::string, std::vector<LotteryItem>> mItems;
};

/// Not loaded at start-up.
class LotteryCfgMgr {
 public:
  /// `path` is the schedule, which names each day's table. A table with faults leaves the current one in place.
  static void load(const std::string& path);
  static std::unique_ptr<LotteryCfg> read();
  /// Reads `base`.ini and `base`_free.ini; null when the level ranges of one overlap.
  static std::unique_ptr<LotteryCfg> readTodayCfg(const std::string& base);
  static void replace(std::unique_ptr<LotteryCfg> table);

  static const std::vector<LotteryItem>* getItem(int level) { return _cfg ? _cfg->get(level) : nullptr; }

 private:
  static inline std::unique_ptr<LotteryCfg> _cfg;
  static inline std::string _fullpath;
};

/// A square of the dice board.
struct DiceGrid {
  bool isDump = false;  ///< the start
  int gridId = 0;
  std::string icon;  ///< without ".png"
  int prop = 0;
  int minLvl = 0;
  int maxLvl = 0;
};

class DiceLotteryCfgMgr {
 public:
  static void load(const std::string& gridPath) { loadGrid(gridPath); }
  static void loadGrid(const std::string& path);

  /// Appends the start and the squares that `level` sees.
  static void getGrid(int level, std::vector<const DiceGrid*>& out);
  /// The square `index` steps round that board; never null.
  static const DiceGrid* getGrid(int index, int level);

  /// The price of the next paid throw, after `times` throws today.
  static int needRmg(int times, int& costType);

  static inline int mFreeTime = 0;

 private:
  static inline std::vector<DiceGrid> mGrids;
  static inline DiceGrid mDgDump;
};

/// A sector of the wheel that multiplies a charge.
struct MidastouchDef {
  int index = 0;
  float chargeRatio = 0;
  int needNum = 0;  ///< the try that it belongs to, from 1
  int needCoin = 0;
  int prop = 0;  ///< its weight in the draw
};

class MidastouchCfg {
 public:
  void read(const Table& file);

  const MidastouchDef* getItem(int index) const { return mMidastouchDefs.find(index); }
  /// One sector of that try, drawn by weight; null when it has none.
  const MidastouchDef* randItem(int times) const;
  /// The distinct ratios of a try; later tries repeat the last.
  std::vector<float> getchargeRatioListByTimes(int times) const;

  int mMaxNeedNum = 0;

 private:
  std::vector<const MidastouchDef*> sectorsOf(int times) const;

  RowStore<MidastouchDef> mMidastouchDefs;
};

class MidastouchCfgMgr {
 public:
  static void load();

  static inline MidastouchCfg sMidastouchCfg;
};
