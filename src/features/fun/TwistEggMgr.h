#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

struct TwistEggCommonDef;
struct ack_twistegg_eventwist;
struct ack_twistegg_get;
struct ack_twistegg_info;
struct notify_twistegg_activity;

/// One machine as it stands at the server's time: its row and what the server counts of it.
class TwistEggInfo {
 public:
  explicit TwistEggInfo(const TwistEggCommonDef* row) : mRow(row) {}

  const TwistEggCommonDef* getCommonDef() const { return mRow; }
  void setCommonDef(const TwistEggCommonDef* row) { mRow = row; }

  int getRemainFreeTwistEggNum() const { return mFreeNum; }
  void setRemainFreeTwistEggNum(int value) { mFreeNum = value; }
  int getRemainTime() const { return mRemainTime; }
  void setRemainTime(int value) { mRemainTime = value; }
  int getRemainCloseTime() const { return mCloseTime; }
  void setRemainCloseTime(int value) { mCloseTime = value; }
  bool getIsFunctionSw() const { return mFunctionSw; }
  void setIsFunctionSw(bool value) { mFunctionSw = value; }
  bool getIsTimeLimit() const { return mTimeLimit; }
  void setIsTimeLimit(bool value) { mTimeLimit = value; }
  bool getFreeTwist() const { return mFreeTwist; }
  void setFreeTwist(bool value) { mFreeTwist = value; }
  bool getCloseTwist() const { return mClosed; }
  void setCloseTwist(bool value) { mClosed = value; }

 private:
  const TwistEggCommonDef* mRow = nullptr;
  bool mFunctionSw = false;
  int mCloseTime = 0;
  int mFreeNum = 0;
  int mRemainTime = 0;
  bool mTimeLimit = false;
  bool mFreeTwist = false;
  bool mClosed = false;
};

enum TwistEggCostType { eSpecie = 1, eConsumeItem = 2, eRmb = 3, eGold = 4 };

/// One way to pay for a draw.
struct TwistEggCostInfo {
  TwistEggCostType type = eRmb;
  int itemId = 0;
  int amount = 0;  ///< the items or the currency of one draw
  int evenItemId = 0;
  int evenItemNum = 0;
  float rebate = 0;
  int evenNum = 0;
};

/// The twist-egg machines open at the server's time, what a draw costs by what the character holds, the draws and
/// their answers, and the machines' clock. Main thread only.
class TwistEggMgr {
 public:
  /// The twist-egg machines of the game under way; null while there is none.
  static inline TwistEggMgr* mCurrent = nullptr;

  void reqTwistEggStatus();
  void reqOnceTwistEgg(int id);
  void reqTenTwistEgg(int id);

  void ackTwistEggStatus(const ack_twistegg_info& answer);
  void ackOnceTwistEgg(const ack_twistegg_get& answer);
  void ackTenTwistEgg(const ack_twistegg_eventwist& answer);
  void ntyTwistEggStatus(const notify_twistegg_activity& notice);
  void updateTwistEggVec(int id, int time);

  /// The clock's second: counts the machines' times down.
  void freshTwistEggInfo();

  static TwistEggInfo* getTwistEggInfo(int id);
  static const std::vector<std::unique_ptr<TwistEggInfo>>& getTwistEggVec() { return mInfoVec; }

  bool detectionOfOpenLvl(int id) const;
  std::vector<TwistEggCostInfo> getTwistEggCostInfo(int id) const;
  std::map<std::string, TwistEggCostInfo> getTwistEggCostInfoByType(int id) const;
  int findCostType(int id, bool multi) const;
  int findTwistEggCostNum(int id, int type, bool multi) const;
  int detectionOnceTwistEggShowCost(int id) const;
  int detectionTenTwistEggShowCost(int id) const;
  std::string twistOutEggName(int id) const;
  std::vector<int> specialTwistEggInfo(int id) const;

  /// The server's clock of the machines, in seconds since the epoch.
  int mServerTime = 0;

  static inline std::vector<std::unique_ptr<TwistEggInfo>> mInfoVec;

 private:
  /// Whether the machine is closed and its free draw ready, from what the server last said of it.
  void deriveFlags(TwistEggInfo& machine) const;
};

namespace fun {

/// "%02d:%02d:%02d", with the days in front when there are any.
std::string twistEggTimer(int seconds);

}  // namespace fun
