#pragma once

#include <vector>

struct ack_month_recharge_status;
struct ack_month_recharge_get_award;

/// The month card: whether the player holds one, which of its days were taken and which can be taken now, and what
/// the player has recharged towards the card on sale. The two flags say which screen the next status answer opens;
/// no answer clears them. Main thread.
class monthCardMgr {
 public:
  /// The month cards of the game under way; null while there is none.
  static inline monthCardMgr* mCurrent = nullptr;

  static monthCardMgr* current() { return mCurrent; }

  monthCardMgr();

  static void reqMonthCardDatas();
  void ackMonthCardDatas(const ack_month_recharge_status& answer);
  static void reqMonthRechargeGetRmb();
  void ackMonthRechargeGetRmb(int rechargedRmb);
  void notifyMonthRechargeOpen();
  /// Single-flight: a second collect while one is unanswered is dropped.
  static void reqCollectCardAwards(int index);
  void ackCollectCardAwards(const ack_month_recharge_get_award& answer);

  void setCollectVec(std::vector<int> indexes) { mCollected = std::move(indexes); }
  void setCurVec(std::vector<int> indexes) { mCollectable = std::move(indexes); }
  void addCollectIndex(int index) { mCollected.push_back(index); }
  void removeCurIndex(int index);
  bool getCollectDataByIndex(int index) const;
  bool getCurIndexVec(int index) const;
  /// The day (index modulo 1000) of the largest collectable index; 0 for none.
  int getLastCurCollectIndex() const;
  bool checkHasMonthCardAward() const { return !mCollectable.empty(); }

  bool mOpenCardScreen = false;
  int mCardTime = 0;
  int mCardInactive = -1;  ///< 0 while the player's card is active
  bool mOpenAwardScreen = false;
  int mRechargedRmb = 0;
  std::vector<int> mCollected;
  std::vector<int> mCollectable;
  int mCardId = -1;  ///< -1 without an active card
};
