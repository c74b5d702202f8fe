#pragma once

#include <string>
#include <vector>

#include "config/RowStore.h"

/// The settings of the synchronised team copies.
class SyncTeamCopyFunctionCfg {
 public:
  static void load(const std::string& path);

  static int getTeamMemberCount() { return teamMemberCount; }
  static int getIncomeTimes() { return incomeTimes; }
  /// The multiple of the first threshold above the team's summed `intimacy`; 1 without thresholds. From the last
  /// threshold on the first multiple applies again, so a table should end with one that nobody reaches.
  static float getIncomeMultiple(int intimacy);

 private:
  struct Tier {
    int intimacyBase = 0;
    float awardMultiple = 0;
  };

  static inline int teamMemberCount = 0;
  static inline int incomeTimes = 0;
  static inline std::vector<Tier> mTiers;
};

struct SyncTeamCopyCfgDef {
  int scene_mod = 0;
  int construction_award = 0;
  int fortune_award = 0;
  int gold_award = 0;
  int battlepoint_award = 0;
};

/// The team copies by scene. Not loaded at start-up: the lobby takes its list from the server.
class SyncTeamCopyCfg {
 public:
  static void load(const std::string& path);

  static const SyncTeamCopyCfgDef* getCfg(int sceneMod) { return mSyncCopys.find(sceneMod); }
  /// Appends the scenes, ascending.
  static void getAllCopyList(std::vector<int>& out);

 private:
  static inline RowStore<SyncTeamCopyCfgDef> mSyncCopys;
};
