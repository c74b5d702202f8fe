#pragma once

#include <climits>
#include <map>
#include <string>

struct RoleAwardCfgDef;
struct ack_role_award;
struct ack_role_award_state;

/// The state of one award item of the role award pages.
enum RoleAwardGetState { kRoleAwardNotYet = 0, kRoleAwardTakeable = 1, kRoleAwardTaken = 2 };

/// The role award pages, one for each row of "roleaward.ini" in the order of their days, and the server's state of
/// every award item on them. Main thread only.
class RoleAwardMgr {
 public:
  /// The role award pages of the game under way; null while there is none.
  static inline RoleAwardMgr* mCurrent = nullptr;

  static constexpr int kAbsent = INT_MAX;

  /// Puts the table's pages in order: by days, then by page id.
  RoleAwardMgr();

  void reqRoleAwardState();
  /// Takes every takeable award of the page; nothing while a claim is under way.
  void reqRoleAward(int pageId);
  void ackRoleAwardState(const ack_role_award_state& answer);
  void ackRoleAward(const ack_role_award& answer);

  const std::map<int, int>& getRoleAwardGetState() const { return mStates; }
  int getIndexByRoleAwardCfgDefId(int pageId) const;
  int getRoleAwardCfgDefIdByIndex(int index) const;
  int pageCount() const;
  /// Whether an item of the page at `index` is takeable; sets `allClaimed` when all of them are taken.
  bool checkCurRoleAwardState(int index, bool& allClaimed) const;
  /// Whether any award item is takeable.
  bool checkRoleAwardState() const;
  static void sortRoleAwardCfgDefs();
  static bool compareRoleAwardCfgDef(const RoleAwardCfgDef* first, const RoleAwardCfgDef* second);

  int mCurrentPageId = 0;  ///< the page that the server names as the current one

 private:
  std::map<int, int> mStates;  ///< by award item id
};
