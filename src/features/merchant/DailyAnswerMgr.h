#pragma once

/// The daily quiz as the server runs it: the question shown and its countdown, the score, the changes used, and the
/// days of taking part that unlock the three accumulated awards. The handlers fill it and tell the quiz screens while
/// they are open. Main thread only.
class DailyAnswerMgr {
 public:
  /// The daily quiz of the game under way; null while there is none.
  static inline DailyAnswerMgr* mCurrent = nullptr;

  virtual ~DailyAnswerMgr() = default;

  /// Sends the choice selected on the open quiz screen (0 without one).
  void reqQuestion();
  void reqChangeQuestion();
  void reqTotalrewardsInfo();
  /// `award` is 1, 2 or 3 for the awards of 3, 5 and 7 days.
  static void reqGetRewards(int award);
  /// Asks to take part; the answer opens the quiz, or the accumulated awards once today's quiz is over.
  static void reqAnswerInfo();

  /// The days a quiz was taken for award `index` (1 to 3), and whether it is taken.
  int progressOf(int index) const;
  bool takenOf(int index) const;

  int mQuestionNo = 0;
  int mQuestionId = 0;
  int mChangesUsed = 0;
  int mScore = 0;
  int mRightCount = 0;
  int mSecondsLeft = -1;
  int mQuestionsLeft = 0;
  int mTaken3 = 0;
  int mTaken5 = 0;
  int mTaken7 = 3;
  int mProgress3 = 0;
  int mProgress5 = 0;
  int mProgress7 = 0;
};
