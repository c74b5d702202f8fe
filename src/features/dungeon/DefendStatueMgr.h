#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "features/dungeon/WaveCopy.h"

class Statue;

/// The statue defence: a copy of one player against waves of monsters that go for a statue. The copy is won when its
/// last wave is cleared and lost when the statue falls. The client counts the time used, and reports each cleared
/// wave with its seconds and kills. Main thread only.
///
/// An entry takes the request lock EnterTowerRoom, which the answer releases whatever it says.
class DefendStatueMgr {
 public:
  /// The statue defence of the game under way; null while there is none.
  static inline DefendStatueMgr* mCurrent = nullptr;

  static constexpr int kLeadInSeconds = 3;  ///< the clock shows 00:00 this long before it counts

  virtual ~DefendStatueMgr() = default;

  // Entries

  void reqDefendStatueTimes();
  /// Opens the statue's dungeon list when the player asked from one of the screens that lead to it.
  void ackDefendStatueTimes(int timesLeft);
  /// Nothing is sent while an earlier entry waits for its answer.
  void reqEnterDefendStatue(int level, int sceneId);
  /// The result panel's "once more": the last level and scene again. False when the lock is taken; nothing is sent
  /// then. The caller checks the entries left first.
  bool reqEnterAgain();
  void ackEnterDefendStatue(int errorCode);

  // The copy

  /// The copy's scene is loaded: the first wave is launched and the clock starts.
  void startDefendActivity(int level);
  /// Once a second, from the statue's timer, in every state of the game.
  void refreshLabel();
  void monsterLaunch(int wave);
  void showWave(int wave) const { waves::showWave(wave); }
  /// The game found every monster of the area dead, and has set its won state.
  void monsterWaveCleared();
  void reqNextWave(int seconds, int kills, int wave) const;
  void defendSuccess();
  /// The test tool's one-key pass: reports `waves` waves cleared, from the first, and wins the defence. The game takes
  /// its ended state, as after a last wave, so that the statue's fall no longer counts.
  void passAtOnce(int waves);
  /// The statue fell. Nothing happens once the copy has ended.
  void defendFail();
  /// The player left for the town through the battle HUD's dialog.
  void defendGiveUp();
  void reqLeaveDefendStatue() const;
  void ackLeaveDefendStatue(int /*errorCode*/) {}
  void deleteLabel() { mLabels.remove(); }
  void clearPreloadMonsterXmls() { mPreloads.unload(); }

  /// The game hands over the statue that it built; the manager does not own it.
  void setStatue(Statue* statue);
  Statue* getStatue() const;
  bool lastWaveLaunched() const { return mLastWaveLaunched; }
  int level() const { return mLevel; }
  int sceneId() const { return mSceneId; }
  const waves::Labels& labels() const { return mLabels; }
  const waves::Preloads& preloads() const { return mPreloads; }

  void setWaveSum(int sum) { mWaveSum = sum; }
  int getWaveSum() const { return mWaveSum; }
  void setCurWave(int wave) { mCurWave = wave; }
  int getCurWave() const { return mCurWave; }
  void setUsedTime(int seconds) { mUsedTime = seconds; }
  int getUsedTime() const { return mUsedTime; }
  void setEnterTimes(int times) { mEnterTimes = times; }
  int getEnterTimes() const { return mEnterTimes; }

 private:
  void stopStatueTimer() const;
  /// The clock's count, of which the lead-in is no part.
  int timeUsed() const;
  /// Ends the copy as lost with the waves before the current one.
  void endLost();

  int mWaveSum = 0;
  int mCurWave = 0;
  int mLevel = 0;
  int mSceneId = 0;
  bool mLastWaveLaunched = false;
  engine::Weak<Statue> mStatue;
  int mTimeAtLastClear = 0;
  int mKillsAtLastClear = 0;
  waves::Labels mLabels;
  int mUsedTime = 0;
  int mEnterTimes = 0;
  waves::Preloads mPreloads;
};
