#pragma once

#include <string>
#include <vector>

#include "config/RowStore.h"

/// What one VIP level allows. The fields bear the names of their keys; a "...times" is a number of purchases or uses.
struct VipPrivilegeCfgDef {
  int needexp = 0;  ///< the total VIP experience that reaches the level
  int moneytreetimes = 0;
  int elitebuytimes = 0;
  int petadventurebuytimes = 0;
  int petadventurerobotpetrenttimes = 0;
  int crossservicewarworshipbuytimes = 0;
  int crossservicewarbuytimes = 0;
  int dragontrialbuytimes = 0;
  int zodiaccopyresetprocesstimes = 0;
  int fatbuytimes = 0;  ///< energy
  int teamcopybuytimes = 0;
  int elitehangeuptimes = 0;  ///< sweeps of elite copies
  int friendmaxcount = 0;
  int pvpbuytimes = 0;
  int dungresettimes = 0;
  int giftpackage = 0;  ///< an item id
  int viplvlaward = 0;  ///< an item id
  int freelotterytime = 0;
  int buylotterytime = 0;
  int operatepetbuytimes = 0;  ///< entries to pet elite copies
  std::vector<std::string> descrip;
  int rmbsummontimes = 0;
  int dailyPvpSummonTimes = 0;
};

class VipPrivilegeCfg {
 public:
  static void load(const std::string& path);

  /// Null outside 0 to getMaxLvl().
  static const VipPrivilegeCfgDef* getCfg(int level) { return findItem(cfg, level); }
  static int getMaxLvl() { return mMaxLvl; }

 private:
  static inline std::vector<VipPrivilegeCfgDef> cfg;
  static inline int mMaxLvl = 0;
};

/// How much energy comes back by itself, by ranges of VIP levels. Not loaded at start-up.
class MassFatLimitCfg {
 public:
  static void load(const std::string& path);

  /// The limit of the lowest range that reaches `vipLevel`, else `defaultLimit`.
  static int getFatLimitByViplvl(int vipLevel, int defaultLimit);
  static int getExtFatLimitByViplvl(int vipLevel, int defaultLimit);

 private:
  static inline RowStore<int> mLimitMap;
  static inline RowStore<int> mExtLimitMap;
};
