#pragma once

#include "hooks/Events.h"
#include "uilogic/UILayer.h"

/// The tip panel over a mystical copy's battle: the countdown of the timed monster in the character's area, and how
/// many timed monsters and bosses were killed. It stays, with its countdown hidden, until the copy ends. Main thread.
class MysticalCopyTipsUI : public UILayer {
 public:
  static constexpr int kPulseFrom = 10;  // seconds left from which the number pulses

  /// Open the panel if it is not, and pass the values on.
  static void showMysticalCopyTimer(int seconds);
  static void showKillMonsterNum(int monsters, int boss);
  /// Closes the panel, if it is open.
  static void closeTips();

  MysticalCopyTipsUI();
  /// The names over heads in the fight keep clear of the panel's texts while it is on the stage.
  void onEnter() override;
  void onExit() override;

  /// Starts the countdown, or starts it again without the pop of a new one.
  void showTimer(int seconds);
  void timerStop();
  void showKillMonster(int monsters, int boss);

  int getTimer() const { return mTimer; }
  void setTimer(int seconds) { mTimer = seconds; }

 private:
  void refreshTimer();
  void timerEnd();
  void callTipEnd();

  int mTimer = 0;
  events::Listening mHeard;
};
