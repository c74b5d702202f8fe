#pragma once

#include <memory>
#include <vector>

struct ack_capsuletoy_status;
struct ack_capsuletoy_get_egg;
struct ack_capsuletoy_buy_egg;
struct ack_capsuletoy_buy_n_egg;

/// One kind of egg of the capsule toy, as the server last described it.
struct CapsuleToyInfo {
  int type = 0;
  int enableGet = 0;   ///< 1 while a free egg can be taken
  int remainTime = 0;  ///< seconds until the next free egg
  int remainFreeGetNum = 0;
  int remainBuyNum = 0;
  int price = 0;
  int presentStep = 0;  ///< purchases per present; 0: no present is due
  int presentNum = 0;
  int unused2 = 0;
  int unused5 = 0;
  int presentOpen = 0;  ///< 1 when the present's progress is shown
  int hasBuyTimes = 0;
  int presentGot = 0;
};

/// The capsule toy's four kinds of egg: free eggs on a timer for kinds 1 to 3, bought eggs, and kind 4's present after
/// a number of purchases. The purchase answers act only while the capsule toy's screen is open. Main thread only.
class CapsuleToyMgr {
 public:
  static constexpr int kPresentKind = 4;

  virtual ~CapsuleToyMgr() = default;

  static void reqCapsuleToyStatus();
  /// Refreshes the entertainment hub's free mark of the toy, and with `hud` the HUD's light of a free play too.
  static void refreshFreeMarks(bool hud);
  static void reqGetFreeCapsuleToy(int kind);
  static void reqBuyCapsuleToy(int kind);
  static void reqQzCapsuleToy(int kind);

  static void ackCapsuleToyStatus(const ack_capsuletoy_status& answer);
  static void ackGetFreeCapsuleToy(const ack_capsuletoy_get_egg& answer);
  static void ackBuyCapsuleToy(const ack_capsuletoy_buy_egg& answer);
  static void ackQzCapsuleToy(const ack_capsuletoy_buy_n_egg& answer);

  /// The record of a kind, or null.
  static CapsuleToyInfo* getInfoVec(int kind);
  static int getInfoVecEnableGet(int kind);
  static void setInfoVecEnableGet(int kind, int enable);
  static int getInfoVecRemainTime(int kind);
  /// Takes `seconds` from a remaining time that is not 0.
  static void setInfoVecRemainTime(int kind, int seconds);
  static int getInfoVecRemainFreeGetNum(int kind);
  static void setInfoVecRemainFreeGetNum(int kind, int count);
  static int getInfoVecRemainBuyNum(int kind);
  static void setInfoVecRemainBuyNum(int kind, int count);
  static int getInfoVecPrice(int kind);
  /// On the record of kind 4 only.
  static void setInfoVecHasBuyTimes(int count);

  /// The present's progress to show after `bought` purchases: the purchases since the last present, or a whole step
  /// once one is due. 0 when no present is given.
  static int presentProgress(int bought, int step);
  /// Whether a present waits after `bought` purchases with `received` taken.
  static bool presentDue(int bought, int step, int received);

  static inline std::vector<std::unique_ptr<CapsuleToyInfo>> mInfoVec;
};
