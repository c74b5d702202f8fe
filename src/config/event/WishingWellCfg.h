#pragma once

#include <set>
#include <string>
#include <vector>

#include "config/RowStore.h"

/// A prize of the wishing well.
struct WishingWellLvlItemCfgDef {
  int rowId = 0;
  int id = 0;  ///< the item
  std::string name;
  int type = 0;  ///< 1: the server says how many are won; else `itemnum`
  float jackpot_percent = 0;
  int itemnum = 0;
  int itempos = 0;
  int uniqueid = 0;  ///< by which the server names it
  int prop = 0;      ///< its weight in the draw
  int broadcast = 0;
  int lvlMin = 0;
  int lvlMax = 0;
};

bool wishingWellLvlItemCfgDefCmp(const WishingWellLvlItemCfgDef& a, const WishingWellLvlItemCfgDef& b);

class WishingWellCfg {
  using Prize = WishingWellLvlItemCfgDef;

 public:
  static void load(const std::string& path);

  static const Prize* getItemByUniqueID(int uniqueId) { return findRow(itemCfgList, &Prize::uniqueid, uniqueId); }
  static const Prize* getItem(int level, int position);
  static std::vector<const Prize*> getItemsByLvl(int level);
  static std::vector<const Prize*> getTypeItemsByLvl(int type, int level);
  /// The summed weights of those.
  static int getTypePropCountByLvl(int type, int level);

  static inline int rmbWeight = 0;
  static inline int itemWeight = 0;
  static inline int freeTimes = 0;
  static inline int costRmb1 = 0;    ///< the price of one wish
  static inline int costRmb10 = 0;   ///< and of ten
  static inline int freshTimes = 0;  ///< seconds between two requests for the well's state

 private:
  static inline std::vector<Prize> itemCfgList;
};

/// Servers that share a jackpot for a while.
struct WishingGroupCfgDef {
  bool holds(int serverId) const { return allServers || server_list.contains(serverId); }

  int groupId = 0;
  std::set<int> server_list;
  int starttime = 0;
  int endtime = 0;
  int is_center = 0;  ///< 0: the group has no servers
  bool allServers = false;
  int begin_jackpot = 0;
  int min_jackpot = 0;
  int wishing_incr = 0;
  bool pause = false;
};

/// By start time, then by id.
bool WishingGroupCmp(const WishingGroupCfgDef* a, const WishingGroupCfgDef* b);

/// Not loaded at start-up.
class WishingGroupCfg {
 public:
  /// Groups that have ended are left out.
  void load();

  const WishingGroupCfgDef* getGroupCfg(int groupId) const { return valueAt(groupMap, groupId); }
  const std::vector<const WishingGroupCfgDef*>& getAllWishingWellGroup() const { return groupList; }
  const WishingGroupCfgDef* getGroupCfgByServerId(int serverId) const {
    return itemAt(getAllGroupCfgByServerId(serverId), 0);
  }
  std::vector<const WishingGroupCfgDef*> getAllGroupCfgByServerId(int serverId) const;

 private:
  std::vector<WishingGroupCfgDef> mGroups;
  std::vector<const WishingGroupCfgDef*> groupList;
  std::map<int, const WishingGroupCfgDef*> groupMap;
};

extern WishingGroupCfg g_WishingGroupCfg;
