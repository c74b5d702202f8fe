#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/role/ObjJob.h"
#include "core/role/RoleEquipSkill.h"
#include "protocol/records/Pvp.h"

struct ack_get_realpvp_data;
struct ack_realpvp_buyAwardTimes;
struct ack_realpvp_exchange_itemlist;
struct ack_realpvp_getRanking;
struct ack_realpvp_medal_exchange;
struct ack_duel_invite;
struct ack_duel_invite_respond;
struct notify_duel_invite_notice;
struct notify_duel_invite_respond;
struct notify_duel_invite_cancel;
struct notify_duel_result;
struct notify_realpvp_fighting_result;
struct notify_realpvp_matching_info;

/// One offer of the medal shop.
struct SynArenaShopData {
  int goodsId = 0;
  int itemId = 0;
  int price = 0;  ///< in medals
};

/// The player's arena panel: what the panel answer and the character say of it.
struct _SynArenaPlayer {
  int panelValue = 0;
  std::string name;
  int battleForce = 0;
  int level = 0;
  int rewardTimesLeft = 0;
};

/// A duel invitation waiting for the player's answer.
struct _DuleApplyData {
  int invitationNumber = 0;
  std::string inviterName;
  int inviterId = 0;
};

/// An award for having fought a number of rounds.
struct _ProgressAward {
  int id = 0;
  int rounds = 0;
  std::string awardName;
  std::string awardImage;
  bool reached = false;
};

/// What the player wears and fights with of its own, kept while it fights as the arena's role.
struct SynArenaOwnLook {
  int templateId = 0;
  ObjJob job = ObjJob::Warrior;
  ObjSex sex = ObjSex::Boy;
  int bodyFashion = 0;
  int townBodyFashion = 0;
  int weaponFashion = 0;
  std::vector<RoleEquipSkill> skills;
};

/// A row of the arena's ranking.
struct _RankData {
  int rank = 0;
  int roleId = 0;
  std::string name;
  int templateId = 0;
  int score = 0;
};

/// The real-time arena and duels: matching, the player's record and panel, the last match, the medal shop, the
/// ranking, the accumulated awards and the duel invitations, with their dialogs and the fight's result. The arena
/// screen (SynPvpUI) calls it and is refreshed by it. `SynArenaMgr::mCurrent`. Main thread only.
///
/// Every request but the panel and the ranking's later pages takes the arena's request lock; a request made while
/// another waits sends nothing.
class SynArenaMgr {
 public:
  /// The real-time arena of the game under way; null while there is none.
  static inline SynArenaMgr* mCurrent = nullptr;

  SynArenaMgr();

  // Requests

  void reqMainRolePanelData();
  void reqStartMatch();
  void reqCancelMatch();
  void reqExchangeShopData();
  void reqSureMedalExchange(int goodsId, int count);
  void reqInvitePk(int roleId);
  void reqLastCancel();
  void reqSureToPk() { answerNewest(true); }
  void reqCancelToPk() { answerNewest(false); }

  // Answers and notices

  void ackMainRolePanelData(const ack_get_realpvp_data& answer);
  void ackMatchResult();
  void ackCancelMatch();
  void notifyMatchResult(const notify_realpvp_matching_info& notice);
  void keepPvpResultData(const notify_realpvp_fighting_result& notice);
  void keepDuelResultData(const notify_duel_result& notice);
  void ackMedalExchangeResult(const ack_realpvp_medal_exchange& answer);
  void ackExchangeShopData(const ack_realpvp_exchange_itemlist& answer);
  void ackRealpvpBuyAwardTimes(const ack_realpvp_buyAwardTimes& answer);
  void ackRealPvpGetRankingData(const ack_realpvp_getRanking& answer);
  void ackBeInvitePk(const ack_duel_invite& answer);
  void notifyBeInvitedPk(const notify_duel_invite_notice& notice);
  void ackInviteResult(const ack_duel_invite_respond& answer);
  void notifyInviteResult(const notify_duel_invite_respond& notice);
  void notifyAllRdy();
  void ackLastCancel();
  void notifyCancelPK(const notify_duel_invite_cancel& notice);

  /// The fight's scene has ended, or its result came: whichever is second shows the result, once.
  void showPvpResult();

  // Dialogs

  /// The confirmation of the newest invitation; nothing without one.
  void showPkMakeSureDialog();
  void showPkWaitDialog();
  // Their buttons: accept, decline, and the inviter's cancel.
  void onMenuItemSurePk() { reqSureToPk(); }
  void onMenuItemCancelPk() { reqCancelToPk(); }
  void onMenuItemCancelWait() { reqLastCancel(); }

  // Queries

  std::vector<SynArenaShopData> getSynArenaShopData() const { return mShop; }
  std::optional<SynArenaShopData> getSynArenaGoodsData(int goodsId) const;
  /// The invitation that came last, which is remembered as the one shown.
  std::optional<_DuleApplyData> getFirstDuleApply();
  bool isStillApply() const { return !mApplies.empty(); }
  /// Rebuilds the accumulated awards: those not reached first, each group by rounds needed.
  const std::vector<_ProgressAward>& getProgressAwardInfo();
  void clearAllApply();

  const _SynArenaPlayer& panel() const { return mPanel; }
  const obj_realpvp_info& ownRecord() const { return mOwnRecord; }
  const obj_realpvp_info& opponentRecord() const { return mOpponent; }
  int matchValue() const { return mMatchValue; }
  const obj_realpvp_model& ownModel() const { return mOwnModel; }
  const obj_realpvp_model& opponentModel() const { return mOpponentModel; }
  int rounds() const { return mRounds; }
  int rank() const { return mRank; }
  int rewardTimesLeft() const { return mRewardTimesLeft; }
  int boughtTimes() const { return mBoughtTimes; }
  std::vector<_RankData>& ranking() { return mRanking; }
  const std::vector<_DuleApplyData>& applies() const { return mApplies; }
  bool isDuelResult() const { return mIsDuelResult; }
  bool isDuelDisplay() const { return mIsDuelDisplay; }
  bool hasKeptResult() const { return mResultKept; }

  // The role that the player fights as in the arena

  void setCurrentBodyFashion(int item) { mBodyFashion = item; }
  int getCurrentBodyFashion() const { return mBodyFashion; }
  void setCurrentWeaponFashion(int item) { mWeaponFashion = item; }
  int getCurrentWeaponFashion() const { return mWeaponFashion; }
  void setCurrentCityBodyFashion(int item) { mCityBodyFashion = item; }
  int getCurrentCityBodyFashion() const { return mCityBodyFashion; }
  void setRoleType(int type) { mRoleType = type; }
  int getRoleType() const { return mRoleType; }
  std::vector<int>& selectedSkills() { return mSelectedSkills; }

  /// Whether the synchronised arena keeps the player's own looks, as a duel does; otherwise the player fights there
  /// as the role that the match drew. Cleared as the arena is left.
  bool keepsOwnLook() const { return mIsDuelDisplay; }
  void arenaLeft() { mIsDuelDisplay = false; }
  /// Kept once, as the arena's role is put on; a second entry keeps the first.
  void keepOwnLook(SynArenaOwnLook look) {
    if (!mOwnLook) mOwnLook = std::move(look);
  }
  std::optional<SynArenaOwnLook> takeOwnLook() { return std::exchange(mOwnLook, std::nullopt); }

 private:
  void answerNewest(bool accept);
  void removeNewest();
  void keepResult(bool won, int first, int second, bool duel);
  void notifyMakeduelResult(bool won);
  void ackMakeDealResult(bool won, int first, int second);
  static void refreshInvitedIcon();

  bool mIsDuelResult = false;
  bool mWon = false;
  int mFirst = 0;
  int mSecond = 0;
  bool mResultKept = false;
  bool mShowRequested = false;
  std::optional<_DuleApplyData> mShown;
  std::vector<SynArenaShopData> mShop;
  _SynArenaPlayer mPanel;
  obj_realpvp_info mOwnRecord;
  int mMatchValue = 0;
  obj_realpvp_info mOpponent;
  std::vector<_DuleApplyData> mApplies;
  std::vector<_ProgressAward> mProgressAwards;
  int mRank = 0;
  int mRounds = 0;
  int mRewardTimesLeft = 0;
  int mBoughtTimes = 0;
  std::vector<_RankData> mRanking;
  obj_realpvp_model mOwnModel;
  obj_realpvp_model mOpponentModel;
  int mBodyFashion = 0;
  int mWeaponFashion = 0;
  int mCityBodyFashion = 0;
  int mRoleType = 1;
  std::vector<int> mSelectedSkills;
  bool mIsDuelDisplay = false;
  std::optional<SynArenaOwnLook> mOwnLook;
};
