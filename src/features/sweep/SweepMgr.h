#pragma once

#include <set>
#include <vector>

struct ack_get_can_hangup_copys;
struct ack_hang_up;
struct obj_copyaward;

/// Told when the server swept a team copy with a friend, who has then helped for today.
struct TeamCopySweptWithFriend {
  int friendId = 0;
};

/// Sweeping: the server runs a copy that the player has cleared, as often as asked, and answers with one award per
/// run. The manager keeps the copies that may be swept and sends the requests. Main thread only.
class SweepMgr {
 public:
  /// The sweeps of the game under way; null while there is none.
  static inline SweepMgr* mCurrent = nullptr;

  void reqHasFinishCopys();
  void ackHasFinishCopys(const ack_get_can_hangup_copys& answer);
  void addFinishCopy(int sceneId) { mFinishedCopies.insert(sceneId); }
  bool IsCopyFinish(int sceneId) const { return mFinishedCopies.contains(sceneId); }

  /// Nothing is sent while an earlier sweep waits for its answer.
  void reqHangUp(int sceneId, int friendId, int times);
  void ackHangUp(const ack_hang_up& answer);
  /// The server sent a run's award by mail. The notices of a sweep's runs come before its answer: while one waits, the
  /// notice is held, `*told` set, and told once the answer has listed the runs, so that it stands off their lines.
  void awardSentByMail(bool* told);
  /// One success tip for each run of a team copy swept with a friend.
  void showSweepGetItemsTip(int count, const std::vector<obj_copyaward>& awards);

  /// The friend who joins the last sweep of a team copy.
  int mFriendId = 0;

 private:
  void settleHangUp(const ack_hang_up& answer);

  std::set<int> mFinishedCopies;
  int mMailedRuns = 0;           ///< since the last sweep was asked
  bool mMailNoticeHeld = false;  ///< for the answer of the sweep that waits
};
