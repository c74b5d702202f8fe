#pragma once

#include <vector>

#include "common/Poster.h"
#include "protocol/records/Social.h"

/// The player's friends and the friend requests that wait for the player's answer: `World::mMainRole->mFriendsMgr`,
/// made with the main role. It posts UiMessage::FriendAdded, FriendOnlineChanged, FriendRequest, FriendRemoved and
/// FriendIntimacyChanged on itself, with the role id; the town HUD's social panel listens. Main thread only.
///
/// Each request is held by a lock per role, so that a second tap on one person sends nothing. The lists change when
/// the server agrees, never when the player asks.
class FriendsMgr : public Poster {
 public:
  /// The most friends, and requests, that the lists keep: far more than any player may have. What is past it, and
  /// a role listed twice, is left out.
  static constexpr int kMostListed = 200;

  /// The two refusals that the player is told about; every other non-zero code is silent.
  enum Refusal { kRefusedByServer = 1, kRefusedOffline = 45 };

  // Requests

  void reqAddFriend(int roleId);
  void reqAgreeFriend(bool agree, int roleId);
  void reqDeleteFriend(int roleId);

  // Answers and notices

  /// Replaces the friend list; the requests and the locks stay.
  void ackGetFriendList(const std::vector<obj_friendRoleinfo>& list);
  void ackAddFriend(int code, int roleId);
  void ackAgreeFriend(int code, bool agree, const obj_friendRoleinfo& role);
  void ackDeleteFriend(int code, int roleId);
  void notifyAddFrined(const obj_friendRoleinfo& role);
  void notifyAgreeFriend(bool agree, const obj_friendRoleinfo& role);
  void notifyDeleteFriend(int roleId);
  void notifyFriendOnLine(int roleId, bool online);
  void refreshFriendIntimacy(int roleId, int intimacy);
  void changeRoleStateCity(int roleId, int state);

  // Queries. A pointer holds until the lists change.

  const std::vector<obj_friendRoleinfo>& getFriendsList() const { return mFriends; }
  const std::vector<obj_friendRoleinfo>& getAckFriendList() const { return mRequests; }
  const obj_friendRoleinfo* getFrinedInfo(int roleId) const;
  const obj_friendRoleinfo* getFriendInfoByIndex(int index) const;
  /// The first request of that role.
  const obj_friendRoleinfo* getAckFriend(int roleId) const;
  bool isMyFriend(int roleId) const { return getFrinedInfo(roleId) != nullptr; }
  bool isFriendOnLine(int roleId) const;
  bool isMyRobotFriend(int roleId) const;
  const obj_friendRoleinfo* getMyFirstRobotFriend() const;
  int getMyNotRobotFriendSum() const;

  // For a new listener, which hears of every friend, then of every request.

  void uiGetFriendList();
  void uiGetAckFriendList();
  void uiAddAFriend(int roleId);
  void uiChangeFriendOnline(int roleId);
  void uiAckFriend(int roleId);
  void uiDeleteFriend(int roleId);

  // Locks: lock… is false when the role is held already; unLock… whether it was.

  bool lockAddSomeOne(int roleId) { return lock(mAddLocks, roleId); }
  bool lockAgreeSomeOne(int roleId) { return lock(mAgreeLocks, roleId); }
  bool lockDeleteSomeOne(int roleId) { return lock(mDeleteLocks, roleId); }
  bool unLockAddSomeOne(int roleId) { return unlock(mAddLocks, roleId); }
  bool unLockAgreeSomeOne(int roleId) { return unlock(mAgreeLocks, roleId); }
  bool unLockDeleteSomeOne(int roleId) { return unlock(mDeleteLocks, roleId); }

  void deleteFriendInList(int roleId);
  void deleteAckFriend(int roleId);

 private:
  static bool lock(std::vector<int>& locks, int roleId);
  static bool unlock(std::vector<int>& locks, int roleId);
  obj_friendRoleinfo* findFriend(int roleId);
  /// False for a friend already listed, or one past the bound.
  bool addFriend(const obj_friendRoleinfo& role);
  void post(int message, int roleId);

  std::vector<obj_friendRoleinfo> mFriends;
  std::vector<obj_friendRoleinfo> mRequests;  ///< may hold one role twice
  std::vector<int> mAddLocks;
  std::vector<int> mAgreeLocks;
  std::vector<int> mDeleteLocks;
};
