#pragma once

#include <string>
#include <vector>

#include "config/GeneratedTable.h"

/// An offer whose buyers get part of the price back when enough of them buy.
struct GroupBuyCfgDef {
  int index = 0;
  std::vector<int> day;
  int cost = 0;
  int itemid = 0;
  int itemNum = 0;
  std::vector<int> backPeopleCount;
  std::vector<float> backRmb;  ///< the share of the cost given back, for each count of buyers
  int checkPerson = 0;
  std::vector<int> checkHour;
  std::vector<int> checkHMin;
  std::vector<int> checkSec;
  std::vector<float> supplyfactor;
  std::vector<std::string> supplyInterval;
  std::vector<std::string> platform;
  int activePlatform = 0;  ///< -1: on every platform, listed or not
};

/// Whether the offer runs on `day`.
bool isFind(const GroupBuyCfgDef& offer, int day);

class GroupBuyCfg : public GeneratedTable<GroupBuyCfgDef> {
 public:
  static void load(const std::string& path);

  static const GroupBuyCfgDef* getGroupBuyCfgDefBy_index(int index) { return findBy(&GroupBuyCfgDef::index, index); }
  static std::vector<const GroupBuyCfgDef*> getAllGroupBuyCfgDef() { return allRows(); }

  static inline int _common_activeOpen = 0;
  static inline int _common_activeClose = 0;
  static inline std::string _common_title;
  static inline std::string _common_openDes;
  static inline std::string _common_content;
};

class GroupBuyCfgMgr {
 public:
  static void load(const std::string& path) { GroupBuyCfg::load(path); }

  /// The offers that run on `day` for `platform`.
  static std::vector<const GroupBuyCfgDef*> getAllGroupBuyDatas(int day, const std::string& platform);
};
