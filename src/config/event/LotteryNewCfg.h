#pragma once

#include <string>
#include <vector>

#include "config/RowStore.h"

/// A prize on one of the lottery's wheels.
struct lotteryNewCfgDef {
  int uniqueid = 0;
  int index = 0;  ///< the wheel, from 1
  int itemid = 0;
  int itemnum = 0;
  int effectid = 0;  ///< its highlight, 1 to 3; 0 for none
  int prop = 0;
  int isgift = 0;
  int type = 0;  ///< its slot on the wheel, from 1
  int broadcast = 0;
};

class lotteryNewCfg {
 public:
  static void load(const std::string& path);

  static const lotteryNewCfgDef* getLotteryNewDataDef(int uniqueId) { return lotteryNewDatas.find(uniqueId); }
  static std::vector<const lotteryNewCfgDef*> getLotteryNewGroupData(int wheel);
  static int getMaxlotteryTimes() { return maxTimes; }
  /// Seconds between two requests for the list of winners.
  static int getFreshTime() { return freshtime; }
  static int getMaxServerMsg() { return maxServerMsg; }

 private:
  static inline RowStore<lotteryNewCfgDef> lotteryNewDatas;
  static inline int maxTimes = 0;
  static inline int freshtime = 0;
  static inline int maxServerMsg = 0;
};
