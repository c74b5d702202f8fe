#pragma once

// What the quiz's handlers tell its screens, which listen while they are open. Main thread.

/// The server judged the chosen answer.
struct QuizAnswerJudged {
  bool right = false;
};

/// The next question, or another one for a change, is in the manager.
struct QuizQuestionCame {};

/// The server answered a change of question, whatever it said.
struct QuizChangeAnswered {};

/// A change of question was granted: the old question's time stops.
struct QuizTimerStopped {};

/// The quiz is over with this score, in so many seconds.
struct QuizOver {
  int score = 0;
  int secondsUsed = 0;
  int resultNumber = 0;
};

/// The days of the accumulated awards came.
struct QuizTotalsCame {};
