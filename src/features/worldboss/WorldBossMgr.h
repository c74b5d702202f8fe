#pragma once

#include <vector>

#include "config/Property.h"
#include "engine/base/Ref.h"
#include "protocol/messages/WorldBoss.h"

class WorldBoss;

/// The world boss and the guild boss: a shared scene in which every player who takes part fights one boss that the
/// server owns. The server says when the boss comes out, how much damage it has taken, who ranks where and how the
/// fight ends; the client only shows it, with up to five other players as computer-driven copies of them.
/// Main thread only.
class WorldBossMgr {
 public:
  /// The boss fights of the game under way; null while there is none.
  static inline WorldBossMgr* mCurrent = nullptr;

  enum BossKind { kWorldBoss = 0, kGuildBoss = 1 };
  static constexpr int kMaxShownPlayers = 5;

  WorldBossMgr();

  /// Nothing is sent while an earlier enter request waits for its answer.
  void reqEnterBossScene(int bossKind);
  void ackEnterWorldBossScene(const ack_enter_boss_scene& answer);
  /// The game's first frame in the boss scene: the wait for the boss, or the ready count.
  void clientReady();
  void perSecTimer(float dt);
  void notifyBossCreated();
  /// The boss of the scene's map, which takes the hit points last heard of.
  void setBoss(WorldBoss* boss);
  /// `damage` is what the boss has taken in all.
  void notifyWorldBossHP(int damage);
  void synHurtBossRank(const syn_hurtboss_rank& ranking);

  void notifyOtherPlayerList(const std::vector<obj_roleinfo>& players);
  void notifyAddOtherPlayer(const obj_roleinfo& player);
  void reqRoleBattleInfo();
  void notifyRoleBattleInfo(const notify_role_battle_info& info);
  bool isPlayerInActiveList(int roleId) const;
  /// Makes room for another player's copy when one goes.
  void otherRoleDeath(int roleId);

  void notifyWorldBossDead(const notify_dead_boss& notice);
  void notifyWorldBossFail();
  void reqLeaveWorldBossScene();
  void ackLeaveWorldBossScene();

  /// Whether the main character stands in the scene that the server let it into.
  bool isInBossScene() const;

  ZORQ_PROPERTY(int, WaitTime)     // seconds before a dead character revives in the boss scene
  ZORQ_PROPERTY(float, ElansTime)  // seconds since the boss activity began

  int mSceneId = 0;
  int mBossMonsterId = 0;
  int mBossHp = 1;
  engine::Weak<WorldBoss> mBoss;
  int mBossKind = kWorldBoss;
  int mSecondsToBoss = 0;
  bool mIsWaiting = false;
  std::vector<obj_roleinfo> mPlayers;  // the others, once each
  std::vector<notify_role_battle_info> mBattleInfos;

 private:
  void waitingBossCreateStart();
  void waitingBossCreateCounting();
  void waitingBossCreateEnd();
  void closeRevivePanel();
};
