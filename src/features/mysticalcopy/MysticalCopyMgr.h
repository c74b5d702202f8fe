#pragma once

#include <vector>

#include "config/Property.h"
#include "engine/base/Ref.h"
#include "protocol/messages/MysticalCopy.h"

class TimeMonster;

/// The mystical copies: short copies that open and close on the server's schedule. The player asks for the list,
/// picks a copy and enters it; a few timed monsters stand in its areas, each for its own seconds, and run off when
/// their time is up. Clearing the last area reports the timed monsters killed, and the server may then offer a boss.
/// Leaving brings the full award after a cleared copy, a smaller one after at least one timed kill, else nothing.
/// Main thread only.
class MysticalCopyMgr {
 public:
  /// The mystical copy of the game under way; null while there is none.
  static inline MysticalCopyMgr* mCurrent = nullptr;

  static constexpr int kBossMonsterType = 3;  // a monster row's `monster_type`

  // Requests. The enter request waits for its answer: a second one before it is dropped.
  void reqGetCopyIndex();
  void reqEnterMysticalCopy(int index, int copyId, bool again);
  void reqPassMysticalcopy(bool success);
  /// The test tool's one-key pass: the copy passed, with no kills told.
  void reqPassAtOnce() const;
  void reqLeaveMysticalCopy();

  void ackGetCopyIndex(int result, const std::vector<obj_mysticalcopy>& normalList,
                       const std::vector<obj_mysticalcopy>& cycleList, int enterTimes, int refreshSeconds);
  void ackEnterMysticalCopy(int result, const std::vector<obj_mysticalmonster>& monsters, int copyId, bool again);
  void ackPassMysticalcopy(const ack_pass_mysticalcopy& answer);
  void ackLeaveMysticalCopy(const ack_leave_mysticalcopy& answer);

  /// The countdown of the timed monster in the character's area. The first says whether there is one and takes it.
  bool isRandomMonsterInArea();
  void beginReciprocal();
  /// The boss's dialog has ended, or it had none: the fight goes on, with the area's countdown.
  void dialogEnd();
  /// The countdown ticked: the monster of the countdown has `seconds` left, from which its countdown goes on when it
  /// is shown again (after a dialog or a cut scene), rather than from its whole time.
  void countedDown(int seconds);
  /// The countdown ran out: the monster runs off.
  void endReciprocal();
  /// The timed monster of the countdown was killed.
  void stopReciprocal();
  void allMonsterClear();
  void mysticalCopyDead();
  void mysticalCopyGiveUp();
  void challengeBoss();
  void rejectBoss();

  static bool compareOpenTimes(const obj_mysticalcopy& a, const obj_mysticalcopy& b);
  static bool compareNextTimes(const obj_mysticalcopy& a, const obj_mysticalcopy& b);

  ZORQ_PROPERTY(int, Index)
  ZORQ_PROPERTY(int, EnterTimes)
  ZORQ_PROPERTY(int, CurTimer)
  ZORQ_PROPERTY(int, IncrProbTimes)
  ZORQ_PROPERTY(int, KillBossTypeID)

  std::vector<obj_mysticalcopy> mNormalCopyList;
  std::vector<obj_mysticalcopy> mCycleCopyList;  // fixed mode: the open copies, then the closed ones
  int mCopyId = 0;
  int mBossDialogId = 0;
  bool mBossChallenged = false;
  bool mPassed = false;   // the copy is in its boss stage
  bool mLeaving = false;  // the leave is asked for: the run's kills are told, and no later death counts
  int mRefreshSeconds = 0;
  std::vector<obj_mysticalmonster> mMonsterList;
  obj_mysticalmonster mBossRecord;
  std::vector<engine::Weak<TimeMonster>> mTimeMonsterList;  // the scene owns them
  engine::Weak<TimeMonster> mCurTimeMonster;
  std::vector<int> mKilledMonsterList;  // template ids, in the order of the kills
  std::vector<int> mOpenTimeList;
  /// Set by a quest's path to the mystical copies: the next list opens the screen.
  bool mAskedByQuest = false;

 private:
  void createMonster(const obj_mysticalmonster& record);
  void showKillNum();
  void showBossChoose();
  void showWinUI(const ack_leave_mysticalcopy& answer);
  void showLoseAwareUI(const ack_leave_mysticalcopy& answer);
  void refreshScreen();
  void openScreenIfAsked();
  void forget(const TimeMonster* monster);
};
