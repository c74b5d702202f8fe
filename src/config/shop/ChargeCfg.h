#pragma once

// What is bought with real money, or earned by buying it.

#include <string>
#include <vector>

#include "config/GeneratedTable.h"
#include "config/RowStore.h"

struct ChargeCfgDef {
  int index = 0;
  std::string product_name;
  int diamond_num = 0;  ///< the paid currency that it gives
  float rmb_num = 0;    ///< its price in real money
  bool is_hot = false;
  std::string platform;
  std::string product_id;  ///< as the platform's payment knows it
};

class ChargeCfg {
 public:
  static void load(const std::string& path);

  /// The products of one channel or payment platform, by rising index.
  static std::vector<const ChargeCfgDef*> getChargeList(const std::string& platform);

 private:
  static inline RowStore<ChargeCfgDef> cfg;
};

/// One day of a month card.
struct MonthCardCfgDef {
  int getIndex() const { return index; }
  int getDayIdx() const { return dayIdx; }
  int getAwardIdx() const { return awardIdx; }

  int index = 0;  ///< under which the day's state is kept
  int dayIdx = 0;
  int awardIdx = 0;  ///< an item id
};

/// An offer that is bought with a recharge and gives an award on each of its days.
struct MonthCardCfg {
  const MonthCardCfgDef* getMonthCardDefByIdx(int position) const { return findItem(monthCardDefs, position); }
  int getNeedRmb() const { return needRmb; }
  int getAwardNum() const { return awardNum; }
  int getStartTime() const { return startTime; }
  int getEndTime() const { return endTime; }

  std::vector<MonthCardCfgDef> monthCardDefs;
  int needRmb = 0;
  int totalCount = 0;
  int awardNum = 0;  ///< the card's id
  int startTime = 0;
  int endTime = 0;
};

class MonthCardCfgMgr {
 public:
  /// Replaces the cards.
  static void load(const std::string& path);

  static const MonthCardCfg* getMonthCardCfgById(int id) { return monthCardCfgs.find(id); }

  /// The card that ends next at or after `time`, whether or not it has begun; of several the one with the highest id.
  static const MonthCardCfg* getMonthCardCfgByTime(int time);

 private:
  static inline RowStore<MonthCardCfg> monthCardCfgs;
};

struct RepairRmbCfgDef {
  int index = 0;
  int roleid = 0;
  std::string orderid;
  int serverid = 0;
  std::string platform;
  float amount = 0;
};

/// Recharges that had to be credited by hand. Not loaded at start-up.
class RepairRmbCfg : public GeneratedTable<RepairRmbCfgDef> {
 public:
  static void load(const std::string& path);

  static const RepairRmbCfgDef* getRepairRmbCfgDefBy_index(int index) { return findBy(&RepairRmbCfgDef::index, index); }
  static std::vector<const RepairRmbCfgDef*> getAllRepairRmbCfgDef() { return allRows(); }
};
