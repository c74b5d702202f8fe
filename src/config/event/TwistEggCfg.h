#pragma once

// The twist-egg machines, whose goods and prices change while an activity runs. Times are seconds since the epoch.

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "config/RowStore.h"

class Table;

struct TwistEggGoodsDef {
  int id = 0;
  std::string store;
  int goodsId = 0;  ///< the item
  int goodsNum = 0;
  int prop = 0;            ///< its weight in the draw
  std::string specieView;  ///< the effect when it is drawn; empty for the ordinary one
  std::string desc;
  bool generalSw = false;  ///< the pools that it joins
  bool specieSw = false;
  bool firstSw = false;
  bool broadcast = false;
};

using TwistEggPool = std::vector<const TwistEggGoodsDef*>;

/// What an activity can change of a machine.
struct TwistEggBaseDef {
  bool covers(int time) const { return begin <= time && time <= end; }

  std::string desc;
  int needItem = 0;  ///< what one twist consumes
  int needItemNum = 0;
  int rmb = 0;  ///< or costs
  int gold = 0;
  int begin = 0;
  int end = 0;
  std::string image;
};

struct TwistEggActivityDef : TwistEggBaseDef {
  int id = 0;
  int belongs = 0;  ///< the machine
  std::string goodsStore;
  std::string showPet;
};

/// A machine. An "even" twist is a batch of `evenTwistNum`.
struct TwistEggCommonDef : TwistEggBaseDef {
  /// These append to `out`, and are false when the draw came out short.
  static bool randGoodsGet(TwistEggPool& out, const TwistEggPool& pool, int count);
  bool randGoodsEven(TwistEggPool& out) const;
  bool randGoods(TwistEggPool& out, bool isFirst, bool isEven) const;

  int ID = 0;
  int activityId = 0;   ///< applied last
  bool isTime = false;  ///< open only during its activities
  std::string name;
  bool isTimesLimit = true;
  int freeNum = 0;
  int freeTime = 0;
  bool isEvenTwist = false;
  int evenTwistNum = 0;
  std::string evenTwistDesc;
  float evenTwistRebate = 0;   ///< a factor of the price
  int evenTwistSpecieNum = 0;  ///< of the batch come from the special pool
  int needEvenItem = 0;
  int needEvenItemNum = 0;
  int rewardItem = 0;  ///< given with every twist
  int rewardItemNum = 0;
  int viplvl = 0;  ///< either of these opens it
  int lvl = 0;
  TwistEggPool generalGoods;
  TwistEggPool specieGoods;
  TwistEggPool firstGoods;
  std::vector<int> showPet;  ///< the goods on display
};

class TwistEggCommonCfg {
 public:
  /// In this order: the machines' pools are made of the goods.
  void readGoods(const Table& file);
  void readActivity(const Table& file);
  void read(const Table& file);

  /// The machine, or every machine by id, with the activity of `time` applied.
  const TwistEggCommonDef* getTwistEgg(int machineId, int time);
  std::vector<const TwistEggCommonDef*> getTwistEgg(int time);

  const TwistEggGoodsDef* getGoods(int id) const { return valueAt(mGoodsDefs, id); }

  /// Of the machine's activities that cover `time`, the one that began first.
  const TwistEggActivityDef* getDef(int machineId, int time) const;
  /// The next activity to open, of any machine; the second form appends all that are still to open.
  const TwistEggActivityDef* getNotOpenActivity(int time) const;
  void getNotOpenActivity(std::vector<const TwistEggActivityDef*>& out, int time) const;

 private:
  void setGoodsStore(TwistEggCommonDef& machine, const std::string& store) const;
  void setDef(TwistEggCommonDef& machine, const TwistEggActivityDef& activity) const;
  void updateDef(TwistEggCommonDef& machine, int time) const;

  std::map<int, TwistEggCommonDef> mTwistEggDefs;
  RowStore<TwistEggActivityDef> mActivityDefs;
  std::deque<TwistEggGoodsDef> mGoods;
  std::map<int, const TwistEggGoodsDef*> mGoodsDefs;
};

class TwistEggCfgMgr {
 public:
  static void load();

  static const TwistEggCommonDef* getTwistEgg(int machineId, int time) {
    return sCommonCfg.getTwistEgg(machineId, time);
  }
  static std::vector<const TwistEggCommonDef*> getTwistEgg(int time) { return sCommonCfg.getTwistEgg(time); }

  static inline TwistEggCommonCfg sCommonCfg;
};
