#pragma once

#include <string>
#include <vector>

#include "hooks/Events.h"
#include "uilogic/UILayer.h"

namespace engine {
class Node;
}

/// Whether a screen from which a player takes part in the quiz is open.
bool isAQuizEntryOpen();
/// The answer chosen on the open quiz, or 0.
int selectedQuizAnswer();
/// Whether the accumulated awards are open.
bool isAccumulateAwardOpen();

/// The daily quiz: the question with its four choices in a shuffled order, its countdown, the score and the changes
/// left, and at the end the result panel with the score band's awards. What it shows is DailyAnswerMgr's; the
/// server judges every answer.
class DailyAnswer : public UILayer {
 public:
  DailyAnswer();

  void onEnter() override;

  void initShow();
  void showQuestion(int number, int questionId);
  void showTips(bool right);
  void isGameOver(bool over);
  void showAwardNode(bool shown);
  void setAward(int score, int seconds, int resultNumber);
  void setItemAward(int score);
  void stopTimer();
  /// The server has answered a change of question; the next one may be asked.
  void changeAnswered() { mChangePending = false; }

  /// The choice selected, numbered as the table orders them, from 1; 0 for none.
  int selectedAnswer() const { return mSelectedAnswer; }
  /// "hh:mm:ss" of a count of seconds; below 0 reads 00:00:00.
  static std::string formatSeconds(int seconds);

 private:
  void onChoice(int index);
  void onMenuItemCommitClicked();
  void onMenuItemChangeQuestionClicked();
  void onMenuItemAwardClicked();
  void onMenuItemCloseClicked();
  void refreshTimer();
  /// Shows the label of the tip for `seconds`, then hides it again.
  void flashTip(const std::string& text, engine::Color colour, float seconds);
  void addAttachChild(engine::Node& slot, const std::string& image, int amount);

  std::vector<std::string> mChoices;
  int mSelectedAnswer = 0;
  bool mChangePending = false;  ///< a change was asked and its answer has not come
  events::Listening mHeard;
};

/// The three awards for taking the quiz on several days: their progress, what each gives, and the claim buttons.
class AccumulateAward : public UILayer {
 public:
  AccumulateAward();

  void onEnter() override;

  void initShowTotalReward();
  void setDesc();
  void setNumState();
  void setAwardDes(int award);

 private:
  void createControlButton();
  void claim(int award);
  void onMenuItemCloseClicked();
  events::Listening mHeard;
};
