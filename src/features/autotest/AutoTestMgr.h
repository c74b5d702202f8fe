#pragma once

#include <map>
#include <string>
#include <vector>

struct ack_fameshall_fameslist;

/// What the guild training's last challenge gave during an automatic run.
struct AutoDefendStatue {
  int mPassedWaves = 0;
  int mResultValue1 = 0;
  int mResultValue2 = 0;
  std::string mResultText;
};

struct AutoFamousData {
  int key = 0;
  std::string name;
  int mValue1 = 0;
  int mValue2 = 0;
  int mValue3 = 0;
};

/// The hall of fame's waves and outcome during an automatic run.
struct AutoFamousHall {
  /// Keeps the first three lists of the answer, and asks for the player's own data; an error is only shown.
  void ackFamousHallList(const ack_fameshall_fameslist& answer);
  void AutoFamousHallResult(int r1, int r2, int r3, int r4, int r5, int r6, int r7, int r8, int r9);
  void AutoClearFamousList() { mFamousList.clear(); }

  std::map<int, AutoFamousData> mFamousList;
  bool mHasAward = false;
  int mResult1 = 0, mResult2 = 0, mResult3 = 0, mResult4 = 0, mResult5 = 0, mResult6 = 0, mResult7 = 0, mResult8 = 0,
      mResult9 = 0;
};

/// Every pet sent into a pet-elite copy.
struct AutoPetElite {
  std::vector<int> mPetIds;
};

struct AutoConstellationMgr {
  std::vector<int> mValues;
};

/// The result holders of the developer test tool, for the game's life.
class AutoTestMgr {
 public:
  /// The result holders of the game under way; null while there is none.
  static inline AutoTestMgr* mCurrent = nullptr;

  AutoTestMgr() = default;
  virtual ~AutoTestMgr() = default;
  AutoTestMgr(const AutoTestMgr&) = delete;
  AutoTestMgr& operator=(const AutoTestMgr&) = delete;

  AutoDefendStatue mAutoDefendStatue;
  AutoFamousHall mAutoFamousHall;
  AutoPetElite mAutoPetElite;
  AutoConstellationMgr mAutoConstellation;
};
