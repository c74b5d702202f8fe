#pragma once

#include <vector>

/// Which timed activities the server reports open: the general ones, the guild's and the synchronised arena's, as
/// `ActivityEffectMgr::mCurrent`. The handlers of the state list and of its single changes fill
/// it. Main thread only.
class ActivityEffectMgr {
 public:
  /// The open activities of the game under way; null while there is none.
  static inline ActivityEffectMgr* mCurrent = nullptr;

  /// Replaces the open general activities, in the server's order.
  void getOpenActivityIDs(const std::vector<int>& ids);
  std::vector<int> getOpenActivityVec() const { return mOpenIds; }
  bool isOpenActivity(int id) const;
  /// Whether the activity is open now, by whichever of the three lists holds its kind.
  bool isOpenNow(int id) const;
  /// Appends an id that opens and is not listed; removes the first occurrence of one that closes.
  void changeActivityState(int id, bool open);

  void setGuildActivityIds(const std::vector<int>& ids) { mGuildIds = ids; }
  std::vector<int> getGuildActivityIds() const { return mGuildIds; }
  void changeGuildActivityState(int id, bool open);

  void setSynPvpOpenIds(const std::vector<int>& ids) { mSynPvpIds = ids; }
  std::vector<int> getSynPvpOpenIds() const { return mSynPvpIds; }
  void changeSynPvpOpenState(int id, bool open);

  /// Looks for the HUD's activity marker of each open activity that asks for one. It changes nothing.
  void addActivityEffect() const;

  /// True once the first full list has come (the one asked for at the start of a game).
  bool mShownOnce = false;

 private:
  std::vector<int> mOpenIds;
  std::vector<int> mGuildIds;
  std::vector<int> mSynPvpIds;
};
