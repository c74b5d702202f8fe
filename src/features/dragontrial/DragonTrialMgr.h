#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ack_buy_dragon_train_times;
struct ack_dragon_progressaward_get_award;
struct ack_dragon_progressaward_state;
struct ack_dragon_train_get_data;
struct ack_dragon_train_guild_bless;
struct ack_dragon_train_leave_scene;
struct ack_dragon_train_rank_data;
struct ack_dragon_train_role_info;
struct ack_dragon_train_self_bless;
struct ack_enter_dragon_train;
struct obj_copyaward;
struct obj_dragonTrial_info;

/// One progress award as the manager keeps it: its row's figures and the server's state. Copied by value.
struct ProgressAward {
  int progressAwardId = 0;
  std::string progressAwardName;
  int damageAmount = 0;  ///< the threshold
  std::string awardIcon;
  int Claimed = 0;  ///< 1 once claimed
  int Reached = 0;  ///< 1 once the threshold is reached
};

/// One row of the cross-server damage ranking. Copied by value.
struct CSDamageData {
  static CSDamageData from(const obj_dragonTrial_info& record);

  int TpltId = 0;   ///< the player's role template, for the model
  int RoleKey = 0;  ///< with ServerKey, who the player is
  int ServerKey = 0;
  int RankNo = 0;
  std::string Text1;  ///< the two names, shown apart or as "%s-%s"
  std::string Text2;
  std::int64_t Damage = 0;
};

/// The dragon trial: a boss copy fought a few times a day against the clock, whose score is the damage that the
/// player's side deals; the server turns it into an award. Also the day's counters, the two paid blessings, the
/// progress awards on the shared damage total and the cross-server damage ranking. Main thread only.
///
/// Blessing, entering and leaving are locked (entering and leaving by one lock). Every refusal shows its tip and
/// changes nothing.
class DragonTrialMgr {
 public:
  /// The dragon trial of the game under way; null while there is none.
  static inline DragonTrialMgr* mCurrent = nullptr;

  enum LeaveType { kGaveUp = 0, kRunEnded = 1 };

  int getDragonTrialChallengeTimes() const { return DragonTrialChallengeTimes; }
  void setDragonTrialChallengeTimes(int times) { DragonTrialChallengeTimes = times; }
  int getDragonTrialBuyTimes() const { return DragonTrialBuyTimes; }
  void setDragonTrialBuyTimes(int times) { DragonTrialBuyTimes = times; }
  int getTotalTimes() const { return TotalTimes; }
  void setTotalTimes(int times) { TotalTimes = times; }
  int getAttackDamage() const { return AttackDamage; }
  void setAttackDamage(int damage) { AttackDamage = damage; }
  int getCopyLimtTime() const { return CopyLimtTime; }
  void setCopyLimtTime(int seconds) { CopyLimtTime = seconds; }
  int getIsGameEnd() const { return IsGameEnd; }
  void setIsGameEnd(int ended) { IsGameEnd = ended; }

  // Requests

  void reqDragonTrialData();
  void reqDragonTrialSelfBless();
  void reqDragonTrialGuildBless();
  void reqEnterDragonTrialCopy(int sceneId);
  /// Ends the run: from here on no damage counts. Dropped while an entry or a leave waits for its answer.
  void reqLeaveDragonTrialCopy(int leaveType, int damage);
  /// The player leaves through the leave dialog. While the last leave waits for its answer it says so and does
  /// nothing. A run whose end was reported (answered, refused or left unanswered until its wait let go) is over, and
  /// so is a give-up left unanswered: the hero goes back to town without asking again. A give-up that the server
  /// refused keeps him in the copy, and the next Leave asks again.
  void giveUp();
  void reqBuyDragonTrialTimes();
  void reqDragonProgressAwardState();
  void reqDragonProgressAwardGetAward(int awardId);
  /// Empties the ranking and asks for the player's own figures, whose answer pages through the ranking.
  void reqDragonTrialDamageData();

  // Answers

  void ackDragonTrialData(const ack_dragon_train_get_data& answer);
  void ackDragonTrialSelfBless(const ack_dragon_train_self_bless& answer);
  void ackDragonTrialGuildBless(const ack_dragon_train_guild_bless& answer);
  void ackEnterDragonTrialCopy(const ack_enter_dragon_train& answer);
  void ackLeaveDragonTrialCopy(const ack_dragon_train_leave_scene& answer);
  void ackBuyDragonTrialTimes(const ack_buy_dragon_train_times& answer);
  void ackDragonProgressAwardState(const ack_dragon_progressaward_state& answer);
  void ackDragonProgressAwardGetState(const ack_dragon_progressaward_get_award& answer);
  void ackDragonTrialRoleData(const ack_dragon_train_role_info& answer);
  void ackDragonTrialDamageData(const ack_dragon_train_rank_data& answer);

  // The run

  /// A hit of the player's side while the run lasts: the total grows, and the battle HUD shows it.
  void addAttackDamage(int damage);
  void refreshDragonTrialDamage(float dt);
  /// Opens the result screen; does nothing for a record that names no copy and no award.
  void showDragonTrialResult(const obj_copyaward& award, int resultValue);
  static bool hasResult(const obj_copyaward& award);

  // Progress awards

  /// Appends one award of each row of the table, neither reached nor claimed.
  void getProgressAwardInfo();
  /// The daily refresh: both lists anew from the table.
  void refreshProgressAward();
  void clearProgressAwards();
  /// Ready to claim first, then the unreached, then the claimed; each group in list order.
  void regroupShowList();
  static bool progressAwardCompare(const ProgressAward& a, const ProgressAward& b);

  /// The first copy of the trial's scene type; 0 without one.
  static int copySceneId();

  int SelfBlessTimes = 0;
  int GuildBlessTimes = 0;
  std::int64_t ProgressDamage = 0;
  int LeaveType = kGaveUp;
  std::int64_t OwnDamage1 = 0;
  std::int64_t OwnDamage2 = 0;
  int OwnRank1 = 0;
  int OwnRank2 = 0;
  std::vector<CSDamageData> DamageRankList;
  std::vector<ProgressAward> ProgressAwardList;
  std::vector<ProgressAward> ProgressAwardShowList;

 private:
  void reqRankPage(int firstRank, int lastRank);

  int DragonTrialChallengeTimes = 0;
  int DragonTrialBuyTimes = 0;
  int TotalTimes = 0;
  int AttackDamage = 0;
  int CopyLimtTime = 0;
  int IsGameEnd = 0;
  /// A leave request waits for its answer. An answer that comes without one belongs to a run the hero has left.
  bool mLeaveAsked = false;
};
