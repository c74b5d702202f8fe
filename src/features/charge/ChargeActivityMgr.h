#pragma once

#include <map>
#include <vector>

#include "protocol/records/Shop.h"

struct ChargeActivityDef;

/// The charge activities that are open now and the player's progress in each kind: awards for recharging, for one
/// recharge of an amount, for the paid currency recharged or spent in total, for energy spent, and the group buy.
/// The rows are the tables' (the group-buy row is the manager's own); the progress is replaced whole by each status
/// answer. Claims are single-flight. Main thread.
class chargeActivityMgr {
 public:
  /// The recharge activities of the game under way; null while there is none.
  static inline chargeActivityMgr* mCurrent = nullptr;

  enum Kind { kFirstCharge, kAddOnceCharge, kOnceCharge, kAddCharge, kAddConsume, kConsumeFat, kGroupBuy };
  static constexpr int kFirstKey = 1000;

  static chargeActivityMgr* current() { return mCurrent; }

  ~chargeActivityMgr();

  /// Rebuilds the open activities, the group buy first under key 1000.
  void initTypeInclude();
  const ChargeActivityDef* getOpenActivitysById(int key) const;
  const std::map<int, const ChargeActivityDef*>& openActivities() const { return mOpen; }

  void reqChargeActivityData(int key);
  void firstChargeData();
  static void reqAddOnceChargeData();
  static void reqOnceChargeData();
  static void reqAddChargeData();
  static void reqAddConsumeData();
  static void reqAddConsumeFatData();
  static void reqGroupInfo();
  static void reqInitRedSprAwardData();

  void ackAddChargeData(const std::vector<int>& claimed, int total);
  void ackAddConsumeData(const std::vector<int>& claimed, int total);
  void ackAddConsumeFatData(const std::vector<int>& claimed, int total);
  void ackAddOnceChargeData(const std::vector<obj_recharge_info>& records);
  void ackOnceChargeData(const std::vector<obj_recharge_info>& records);

  bool bCanGetAward(int kind, int amount, int activityId) const;
  bool bHaveGotAward(int kind, int amount, int activityId) const;
  /// The key to claim a tier with: a record's key for kinds 1 and 2, else the amount itself.
  int getTime(int kind, int amount, int activityId) const;
  /// The amount of a record's key for kinds 1 and 2, else the value itself.
  int getRmb(int kind, int key, int activityId) const;
  int getAwardNumber(int kind, int amount) const;

  /// False when the claim was not sent: another is unanswered, or the kind has no claims.
  bool reqChargeActivityGetAward(int kind, int value);
  /// The answer to a claim of any kind, by its code.
  void ackGetAward(int kind, int errorCode, int value);

  bool checkHasAwardCanGet(int key) const;
  bool checkIsShowRedSpr() const;

  static void reqBuyItem(int groupIndex, int count);
  void ackGroupInfo(const std::vector<obj_group_buy>& entries);
  void ackBuyItem(int errorCode, const obj_group_buy& entry);
  const std::vector<obj_group_buy>& groupBuys() const { return mGroupBuys; }

  int mRechargeTotal = 0;
  int mConsumeTotal = 0;
  int mFatTotal = 0;

 private:
  /// Whether the open screen shows an entry that exists and is not the group buy.
  static bool screenShowsTiers();
  void dropGroupRow();

  std::vector<obj_group_buy> mGroupBuys;
  std::map<int, const ChargeActivityDef*> mOpen;
  const ChargeActivityDef* mGroupRow = nullptr;  // owned
  std::vector<int> mRechargeClaimed;
  std::vector<int> mConsumeClaimed;
  std::vector<obj_recharge_info> mRepeatedRecords;
  std::vector<obj_recharge_info> mSingleRecords;
  std::vector<int> mFatClaimed;
};
