#pragma once

#include <string>
#include <vector>

#include "protocol/messages/KingsWar.h"

/// The kings' war: a chain of copies. The player picks a war and one of its three level lists, and fights the list's
/// levels one after another; the server keeps how many are taken and how many king cards the player holds. A level is
/// a siege (an obstruction to destroy while mortar armies run at the hero), a breakout, a run of waves or a boss. The
/// manager holds the progress, runs the level's waves on a one-second schedule and reports the result.
/// Main thread only.
class KingsWarsMgr {
 public:
  /// The kings' war of the game under way; null while there is none.
  static inline KingsWarsMgr* mCurrent = nullptr;

  /// Spawning waits while this many monsters stand in the hero's area.
  static constexpr int kMostMonstersInArea = 21;

  // Requests
  void reqGetKingsWarData();
  /// Waits for its answer: a second press before it sends nothing.
  void reqEnterKingsWarsCopy(int warId, int levelListId);
  /// Reports the level's end once: a second report of the same level is ignored.
  void reqKingswarBattleResult(bool won);
  /// The report itself, when the game's schedule says so; then the progress is asked again.
  void sendKingswarBattleResult();

  // Answers and notices
  void ackGetKingsWarData(const ack_kingswar_get_data& answer);
  void ackEnterKingsWarsCopy(const ack_kingswar_begin_battle& answer);
  void ackKingswarBattleResult(const ack_kingswar_battle_result& answer);
  void notifyKingswarKingscard(const notify_kingswar_kingscard& notice);
  /// A new day: the war starts again; the king cards stay.
  void resetKingsWarsData();

  // The level's monsters
  void createMonster(int monsterId, int x, int y);
  void createSomeCommonMonster(int monsterId, int x, int y, int count);
  void createMonsterBoss();
  /// One pass over the waves: each counts down, and those that are due spawn.
  void createDelayMonster(int unused);
  /// One pass now, then once a second while waves are left, unless the schedule runs already.
  void startFreshMonster();
  bool isPauseFreshMonster() const;
  bool allDelayMonsterIsCreate() const { return Waves.empty(); }
  void calculateDelayMonsterCount();
  /// One fewer wave monster to kill; the battle HUD shows how many are left.
  void countWaveMonsterDown();
  void preloadMonsterXml();
  void clearPreloadMonsterXmls();
  void closeAllMortarArmyAI();

  bool getIsWin() const { return IsWin; }
  /// Whether a level of the war is under way, so that the chain screen opens rather than the war list.
  bool hasLevelUnderWay() const { return LastLevelIndex != 0; }

  int WarId = 0;
  int LevelListId = 0;
  int LevelsTaken = 0;     ///< also the index of the next level in the list
  int LastLevelIndex = 0;  ///< 0 while no war is under way
  int KingCards = 0;
  bool IsWin = false;
  int DelayMonsterCount = 0;  ///< wave monsters still to kill
  bool DataReceived = false;
  std::vector<obj_kingswar_delay_monster_info> Waves;  ///< each counts down in place
  std::vector<int> WaveIntervals;                      ///< each wave's interval as received, beside Waves
  obj_kingswar_boss_monster_info Boss;
  std::vector<std::string> PreloadedSkeletons;
  bool ResultReported = false;  ///< since the level was entered

 private:
  void spawnWave(obj_kingswar_delay_monster_info& wave);
};
