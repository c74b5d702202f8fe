#pragma once

#include <vector>

#include "protocol/messages/CatcherGift.h"

/// One kind of caught object and how many of it were caught.
struct GiftItemStruct {
  int effectId = 0;  ///< its row of the catchable objects
  int count = 0;
};

/// The gift-catcher copy: a timed game in which gifts and hazards fall and the hero catches them, then a settlement
/// that turns the points into card flips. It sends the enter and leave requests, keeps what was caught and the state
/// of the eight cards. Main thread only.
class CatcherGiftCopyMgr {
 public:
  /// The gift-catcher copy of the game under way; null while there is none.
  static inline CatcherGiftCopyMgr* mCurrent = nullptr;

  static constexpr int kCardCount = 8;
  static constexpr int kFromBag = 44;  ///< the activity of the bag's ticket
  enum LeaveType { kToTown = 0, kToCards = 1 };

  void reqEnterCatcherGiftCopy(int activityId, int sceneId);
  void reqLeaveCatcherGiftCopy(int leaveType);
  void reqCatcherGiftTopkickAward();
  void reqGotoCityFromCatcherGiftCopy();

  void ackEnterCatcherGiftCopy(const ack_enter_catcherGift_copy& answer);
  void ackLeaveCatcherGiftCopy(const ack_leave_catcherGift_copy& answer);
  void ackCatcherGiftTopkickAward(const ack_catcherGift_topkick_award& answer);
  void ackGotoCityFromCatcherGiftCopy();

  /// The points of what was caught; rows that the table lacks count nothing.
  int getMyPoint();
  bool getIsOwnPlayerAwards(int itemId, int count) const;
  void addGiftItemStruct(GiftItemStruct gift);

  int getCatcherSceneID() const { return CatcherSceneID; }
  void setCatcherSceneID(int sceneId) { CatcherSceneID = sceneId; }

  int CatcherSceneID = 0;
  int EnterActivityId = 0;
  std::vector<GiftItemStruct> CaughtGifts;  // in the order of the first catch
  int MyPoint = 0;
  std::vector<obj_catchergift_item> FlopItems;  // the free cards' awards, in the order they are turned
  int FreeFlopsLeft = 0;
  std::vector<obj_catchergift_item> OwnAwards;
  obj_catchergift_item LastFlopAward;
  int BoughtFlops = 0;
  std::vector<int> FlopFlags = std::vector<int>(kCardCount, 0);  // 1 for a card that was turned
  int CanReturnToCopy = 0;  // 1 when the settlement was opened while the game still runs

 private:
  void backToTown();
};
