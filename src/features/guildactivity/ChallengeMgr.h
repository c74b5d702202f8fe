#pragma once

#include "features/dungeon/Dungeon.h"

/// The guild training: a copy of one player against numbered waves, each with its time. When a wave's time runs out
/// with no more monsters standing than the wave allows, the next one comes; with more, the copy is lost. The last wave
/// has no time. Main thread only.
///
/// An entry takes the request lock EnterGuildTrainRoom, which the answer releases whatever it says.
class ChallengeMgr {
 public:
  /// The guild's challenge of the game under way; null while there is none.
  static inline ChallengeMgr* mCurrent = nullptr;

  virtual ~ChallengeMgr() = default;

  void reqChallengeTimes();
  /// Keeps the entries left and opens the training's dungeon list.
  void ackChallengeTimes(int timesLeft);
  /// Nothing is sent while an earlier entry waits for its answer.
  void reqEnterChallenge(int level, int sceneId);
  void ackEnterChallenge(int errorCode);
  /// Before the copy's scene loads: its waves are counted and their monsters' files loaded.
  void startChallengeActivity(int level);
  /// The scene is ready: the first wave comes, the labels go up and the clock starts.
  void showStartChallengeTimer();
  /// Once a second, in the fight's playing state only.
  void refreshLabel();
  void monsterLaunch(int wave);
  void showWave(int wave) const { waves::showWave(wave); }
  /// The monsters of the scene that still stand.
  int getCurMonsterNum() const;
  /// The game found the area cleared and set its won state.
  void monsterWaveCleared();
  void reqNextWave() const;
  void challengeSuccess();
  void challengeFail();
  void challengeGiveUp();
  void reqLeaveChallenge() const;
  /// The result panel, with the waves passed and the server's two figures; nothing for a code.
  void ackLeaveChallenge(int errorCode, int first, int second);
  void deleteLabel() { mLabels.remove(); }
  void clearPreloadMonsterXmls() { mPreloads.unload(); }

  bool lastWaveLaunched() const { return mLastWaveLaunched; }
  bool failedByTime() const { return mFailedByTime; }
  int level() const { return mLevel; }
  int sceneId() const { return mSceneId; }
  const waves::Labels& labels() const { return mLabels; }

  void setWaveSum(int sum) { mWaveSum = sum; }
  int getWaveSum() const { return mWaveSum; }
  void setCurWave(int wave) { mCurWave = wave; }
  int getCurWave() const { return mCurWave; }
  void setLeftTime(int seconds) { mLeftTime = seconds; }
  int getLeftTime() const { return mLeftTime; }
  void setEnterTimes(int times) { mEnterTimes = times; }
  int getEnterTimes() const { return mEnterTimes; }

 private:
  /// The time of a wave, from its row; 0 without one.
  int waveTime(int wave) const;
  void stopClock() const;

  int mWaveSum = 0;
  int mCurWave = 0;
  int mLevel = 0;
  int mSceneId = 0;
  bool mLastWaveLaunched = false;
  waves::Labels mLabels;
  int mLeftTime = 0;
  int mEnterTimes = 0;
  bool mFirstWavePending = false;
  bool mFailedByTime = false;
  bool mSucceeded = false;
  waves::Preloads mPreloads;
};
