#pragma once

#include <string>
#include <vector>

#include "config/event/QueenBlessCfg.h"

/// What the server says of the queen's blessing: 1 a gift of energy waits, 0 none; other values change nothing shown.
enum QueenBlessingReceiveStatus { kBlessingNone = 0, kBlessingWaits = 1 };

/// The daily gifts of energy at fixed times of day. The server decides whether one can be collected now; this keeps
/// its last word, the day's periods with those collected marked, and the HUD's "queenblessing" light. Main thread only.
class QueenBlessingMgr {
 public:
  /// The energy gifts of the game under way; null while there is none.
  static inline QueenBlessingMgr* mCurrent = nullptr;

  virtual ~QueenBlessingMgr() = default;

  void reqQueenBlessingDatas();
  void reqGetQueenBlessingFat();

  /// `collectedIds` are the ids of the periods collected today, separated by ';'.
  void ackQueenBlessingDatas(int status, const std::string& collectedIds, int energy);
  void ackGetQueenBlessingFat();
  void notifyHasGodBless();

  std::vector<QueenBlessTimeItem> getQueenBlessingList() const { return mBlessTimes; }
  int status() const { return mStatus; }
  int blessEnergy() const { return mBlessEnergy; }

  /// Lights the HUD's "queenblessing" while a gift waits; for a HUD built or a level reached.
  void relightHud() const;

 private:
  std::vector<QueenBlessTimeItem> mBlessTimes;
  int mStatus = kBlessingNone;
  int mBlessEnergy = 0;
};
