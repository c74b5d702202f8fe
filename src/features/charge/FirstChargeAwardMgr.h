#pragma once

/// The one-time gift of a player's first recharge: whether the player has recharged and whether the gift was taken,
/// as the server says, and the town HUD's welcome icon that follows them. Main thread.
class FirstChargeAwardMgr {
 public:
  /// The first recharge's gift of the game under way; null while there is none.
  static inline FirstChargeAwardMgr* mCurrent = nullptr;

  static FirstChargeAwardMgr* current() { return mCurrent; }

  /// The state answer: recharged (1, 0, or -1 before the server told), taken (the same) and the activity's id.
  void ackFirstChargeAward(int recharged, int taken, int activityId);
  void ackFirstChargeGetAward(int errorCode, int taken);
  /// The server's notice of a change of the two states.
  void notifyFirstChargeAward(int recharged, int taken);
  bool isFirstChargeGetAward() const { return mRecharged == 1 && mTaken == 0; }

  /// Shows the HUD's icon, its red dot and its showcase as the states ask, if there is a HUD.
  void showOnHud() const;

  int mRecharged = -1;
  int mTaken = -1;
  int mActivityId = 0;
};

namespace charge {

/// The showcase that plays over the town HUD's welcome icon while it invites to the first recharge or its gift.
void showWelcomeShowcase(bool shown);

}  // namespace charge
