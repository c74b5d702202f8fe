#pragma once

#include <string>
#include <vector>

#include "protocol/records/Shop.h"

struct ack_invite_status;

/// The player's own invitation code, the friends it brought, and the awards for them. Main thread only.
class FriendInviteCodeMgr {
 public:
  /// The invitation code of the game under way; null while there is none.
  static inline FriendInviteCodeMgr* mCurrent = nullptr;

  void reqInviteCodeState();
  void reqSendInviteCode(const std::string& code);
  /// For the award that the open welfare screen has selected.
  void reqGetInviteCodeAward();
  void ackInviteCodeState(const ack_invite_status& answer);
  void ackSendInviteCode(int errorCode);
  void ackGetInviteCodeAward(int errorCode);

  /// The friends that the award still needs: its last four digits less those counted, never below 0.
  int leftPlayer(int awardKey) const;
  bool isTakeable(int awardKey) const;
  /// The count of the award's pair, or null when it has none.
  const obj_invite_code_num* pairOf(int awardKey) const;

  std::string mOwnCode = " ";
  std::vector<int> mTakeableKeys;
  std::vector<obj_invite_code_num> mCounts;
};
