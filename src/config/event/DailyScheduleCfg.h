#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/RowStore.h"
#include "config/event/TypeNames.h"

/// Something to do every day, for points.
struct DailyScheduleCfgDef {
  /// `day` runs from 1, Monday, to 7.
  int getPoint(int day) const { return itemAt(point, day - 1LL); }
  /// `desc` with the number of completions filled in.
  std::string describe() const;

  int id = 0;
  int scheduleType = 0;
  std::string name;
  std::string desc;
  std::vector<int> point;
  int target = 0;
  int progress = 0;  ///< the completions that finish it
  std::string icon;
  float iconScle = 1;
  int activityID = 0;    ///< whose opening times it follows
  std::string openCfg;   ///< the table that gives its opening level
  std::string openType;  ///< and its key there
  std::string title;
};

/// A box that the day's points open.
struct DailyScheduleAwardCfgDef {
  int id = 0;
  int point = 0;
  std::string award;  ///< reward commands
  int index = 0;      ///< its slot on the screen, which rows for different levels share
  int lvlMin = 0;
  int lvlMax = 0;
};

class DailyScheduleCfg {
 public:
  static void load(const std::string& schedulePath, const std::string& awardPath);

  /// The ids run from 1 to getDailySheduleCfgListSize().
  static const DailyScheduleCfgDef* getCfg(int id) { return cfg.find(id); }
  static int getDailySheduleCfgListSize() { return static_cast<int>(cfg.size()); }
  static const DailyScheduleCfgDef* getCfgByType(int type) { return cfgTypeIdx.find(type); }
  static const DailyScheduleCfgDef* getDailyScheduleCfgByName(const std::string& name);

  static const DailyScheduleAwardCfgDef* getAwardCfg(int id) { return awards.find(id); }
  static std::vector<const DailyScheduleAwardCfgDef*> getAwardListByLv(int lvl);

 private:
  static void loadAwards(const std::string& path);

  static inline RowStore<DailyScheduleCfgDef> cfg;
  static inline RowStore<DailyScheduleCfgDef> cfgTypeIdx;
  static inline RowStore<DailyScheduleAwardCfgDef> awards;
};
