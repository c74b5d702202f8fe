#pragma once

#include <string>
#include <vector>

#include "config/pve/TimeLimitKillCopyCfg.h"
#include "hooks/Events.h"
#include "uilogic/UILayer.h"

/// The account screen of the time-limited copy, opened when the character falls there, when the time is up, or by the
/// battle screen's town button. Its first panel judges the score against the copy's award brackets and offers the
/// plain award or the card draw (and, when the player chose to leave, to fight on). After the server's answer the
/// draw counts the kills and the score up and gives ten seconds to turn one of four cards: the chosen one shows the
/// award granted, the other three other awards of the same box; then the player goes to town. Main thread only.
class TicketsAcounts : public UILayer {
 public:
  static constexpr int kCards = 4;
  static constexpr int kChoiceSeconds = 10;

  TicketsAcounts();
  void onEnter() override;
  void onExit() override;

  void setMenuItemCancelGotoCityEnable(bool enabled);
  void setReceiveAward(const std::string& award) { mReceivedAward = award; }
  void showGetChargeByFlop();
  /// After a refused leave: the two award buttons may be pressed again.
  void enableLeaveButtons();

  /// "low-high" of the bracket of `score` among `awards`, which are in ascending order; the last award's score and the
  /// score when none holds it; "0-0" without awards.
  static std::string getScoreRange(const std::vector<TimeLimitKillCopyAward>& awards, int score);
  /// The award of that bracket: of i when score(i) <= score < score(i + 1), else the last; null without awards.
  static const TimeLimitKillCopyAward* bracketAward(const std::vector<TimeLimitKillCopyAward>& awards, int score);

  int chosenCard() const { return mChosenCard; }
  int shownKills() const { return mShownKills; }
  int shownScore() const { return mShownScore; }
  const std::vector<std::string>& decoys() const { return mDecoys; }

 private:
  void readScoreAward();
  void refreshLimitRecord();
  void countdownCallBack();
  void closeCountdown();
  void autoFlopAll();
  void chooseCard(int card);
  void showFlopAnimation(const std::string& award, int card);
  void autoFlopCallBack();
  void btnEnableCallBack();
  void leave(int type);
  void setFlopButtonsEnabled(bool enabled);
  void onMenuItemCheckAward(engine::Node* button);
  void onMenuItemCheckCancel();
  void onMenuItemGotoCityClicked();

  int mFirstThreshold = 0;
  int mLastThreshold = 0;
  std::vector<TimeLimitKillCopyAward> mAwards;
  int mShownKills = 0;
  int mShownScore = 0;
  int mCountdown = 0;
  int mChosenCard = 0;
  std::string mReceivedAward;
  std::vector<std::string> mDecoys;
  bool mChosenByPlayer = false;
  events::Listening mHeard;  ///< LimitTimerMgr's answers, while the accounts are on the stage
};
