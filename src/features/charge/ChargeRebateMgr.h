#pragma once

#include <vector>

struct obj_midastouch_info;

/// The charge rebate, a wheel of rebate ratios that a recharge earns a turn of: what the server last said of the
/// turns, the ratio and the recharge needed. It lives for the whole run. Main thread.
class ChargeRebateMgr {
 public:
  static ChargeRebateMgr* getInstance();

  static void reqChargeRebateData();
  /// Keeps the record and opens the wheel's screen.
  void ackChargeRebateData(const obj_midastouch_info& info);
  /// After a turn: the wheel spins from the ratio kept to the new one, then the record is kept.
  void ackMidastouch(int result, const obj_midastouch_info& info);

  /// The wheel's angle for a spin between two ratios of a list, at `slots` slots: whole turns and the steps between
  /// their last places; -1080 for an empty list, 0 without slots.
  static int spinAngle(const std::vector<float>& ratios, float from, float to, int slots);

  int getLastNum() const { return mLastNum; }
  int getCurNum() const { return mCurNum; }
  float getRation() const { return mRation; }
  int getNeedRmb() const { return mNeedRmb; }
  bool getIsAlchemy() const { return mIsAlchemy; }
  bool getIsSend() const { return mIsSend; }

 private:
  void store(const obj_midastouch_info& info);

  int mLastNum = 0;
  int mCurNum = 0;
  float mRation = 0;
  int mNeedRmb = 0;
  bool mIsAlchemy = false;
  bool mIsSend = false;
};
