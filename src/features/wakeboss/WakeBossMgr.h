#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "protocol/messages/WakeBoss.h"

class Monster;

/// The wake boss: a boss of many servers that one player at a time wakes, for a price, while the activity is open.
/// A wake starts two countdowns, the waker's cool-down and the time to the next refresh; then every player of the
/// feature's level may join the fight. There the client reports each hit of the character and its pet, and the
/// server answers with the boss's hit points, the damage ranking and the time left, and ends the fight with a kill or
/// a failure notice. The manager also keeps a ranking of wakers; a store turns wake scores into items.
/// Main thread only.
class WakeBossMgr {
 public:
  /// The wake boss of the game under way; null while there is none.
  static inline WakeBossMgr* mCurrent = nullptr;

  static inline constexpr int kRankRequestSize = 5;  // the wake ranking that the screen asks for

  // Requests
  void reqWakeBossGetData();
  void reqWakeBossGetWakeRank(int count);
  void reqWakeBossWakeBoss();
  void reqWakeBossJoinActivity();
  void reqWakeBossSkillHurt(int monsterId, int attackerKind, int skillId, int effectIndex, int hitFlag, float timeLeft,
                            int damage);
  void reqWakeBossAttack(int monsterId, int attackerKind, int hitFlag, float timeLeft, int damage);
  /// Waits for its answer: a second exchange before it is not sent.
  void reqWakeBossGetBossScoreExchange(int storeId, int count);
  void reqWakeBossLeaveCopy();

  // Answers and notices
  void ackWakeBossGetData(const ack_wake_boss_get_data& answer);
  void ackWakeBossGetWakeRank(const ack_wake_boss_get_wake_rank& answer);
  /// Called for result 0 only; the refusals show their tips in the handler.
  void ackWakeBossWakeBoss(const ack_wake_boss_wake_boss& answer);
  void ackWakeBossJoinActivity(const ack_wake_boss_enter_copy& answer);
  void ackWakeBossGetBossScoreExchange(const ack_wake_boss_get_boss_score_exchange& answer);
  void ackWakeBossLeaveCopy();
  void synWakeBossHpAndRank(const syn_wake_boss_hp_and_rank& message);
  void notifyWakeBossBossWaked(const notify_wake_boss_boss_waked& notice);
  void notifyWakeBossBossFailed();
  void notifyWakeBossBossKilled(const notify_wake_boss_boss_killed& notice);
  void wakeBossCenterServerDisconnect();

  /// The boss of the fight's scene, made by the game from BossGroupId with FightMonsterId's attributes.
  void setBoss(Monster* boss);
  void notifyWakeBossHP(std::int64_t hp);
  bool isCanWakeBoss() const;
  bool isCanChallengeWakeBoss() const;
  /// One line "name * count" for each known item of `awards`, floating up in sequence.
  static void showFloatAward(const std::vector<obj_wake_award>& awards, float seconds);

  int IsOpen = 0;
  int DataValue2 = 0;
  int BossMonsterId = 0;
  float NextRefreshCd = 0;  // seconds, the same for every player
  int BossState = 0;        // 1 while a woken boss may be challenged
  int MultipleKey = 0;
  float WakeCd = 0;  // seconds of the player's own cool-down
  int DataValue9 = 0;
  obj_wake_boss_role Waker;
  std::vector<obj_wake_boss_role> WakeRankList;
  int OwnWakeRank = 0;
  int OwnWakeCount = 0;  // 0: not ranked
  int FightTimeLeft = 0;
  std::int64_t BossHp = 1;
  int FightSceneId = 0;
  int FightMonsterId = 0;
  int BossGroupId = 0;
  std::vector<obj_wake_boss_role> KillRankList;
  obj_wake_boss_role KillFirst;
  obj_wake_boss_role KillSecond;
  bool NoticePending = false;
  std::vector<std::string> OpenTimeTexts;
  std::vector<obj_wake_award> WakeAwards;  // what the player's own wake of the boss fought gave; the result tells it

  engine::Weak<Monster> BossObject;  // the scene owns it
};
