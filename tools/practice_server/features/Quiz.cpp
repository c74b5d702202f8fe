// The daily quiz: each day a set of questions from the quiz table, judged one at a time, a change of question for
// diamonds, and the awards for the days on which the character took part. What lasts is kept in
// character.saved["quiz"].

#include <algorithm>
#include <string>
#include <vector>

#include "config/event/AnswerActivityCfg.h"
#include "practice_server/Feature.h"
#include "practice_server/features/Days.h"
#include "practice_server/features/Growth.h"
#include "practice_server/features/Mail.h"
#include "protocol/messages/Quiz.h"

namespace practice {
namespace {

// These go to the client as the answer's errorCode, so their numbers are part of the protocol.
// kQuizOver also answers a choice sent after the last question.
enum ChangeError { kNoChangesLeft = 1, kTooFewDiamonds = 2, kNoOtherQuestion = 4, kQuizOver = 5 };
enum AwardError { kTooFewDays = 1, kTakenAlready = 2, kBagFull = 3 };
// The totals answer has a fixed pair of fields for each of these awards, so a change here needs
// one in totals() too.
constexpr int kAwards = 3;

// A member that is not there yet reads as null, which asInt() turns into 0, so a new character
// needs no setting up.
Json::Value& quizOf(Character& character) { return character.saved["quiz"]; }

/// Today's set, drawn at the first visit of a day, which also counts as a day of taking part.
Json::Value& today(Session& session) {
  Json::Value& saved = quizOf(session.character());
  // The qualified name is needed, since this function hides the one that gives the day's number.
  // "days" and "taken" outlast the day; the rest starts again, even when the last set was left
  // half done.
  if (saved["day"].asInt() != practice::today()) {
    saved["day"] = practice::today();
    saved["days"] = saved["days"].asInt() + 1;
    Json::Value questions{Json::arrayValue};
    for (const int id : AnswerActivityCfg::getRandomQuestions()) questions.append(id);
    saved["questions"] = questions;
    saved["index"] = 0;
    saved["score"] = 0;
    saved["right"] = 0;
    saved["changes"] = 0;
  }
  return saved;
}

// Gives 0 once the index has passed the last question, which the answers carry as "no question".
int questionAt(const Json::Value& day) {
  const Json::Value& questions = day["questions"];
  const int index = day["index"].asInt();
  return index < static_cast<int>(questions.size()) ? questions[index].asInt() : 0;
}

// Counts the questions after the current one. Of 10 questions, index 0 leaves 9 and index 9 leaves
// 0; at index 10 the sum is -1, which is raised to 0.
int questionsLeft(const Json::Value& day) {
  return std::max(static_cast<int>(day["questions"].size()) - day["index"].asInt() - 1, 0);
}

bool finished(const Json::Value& day) { return day["index"].asInt() >= static_cast<int>(day["questions"].size()); }

void enter(Session& session, const req_answerinfo_get&) {
  const Json::Value& day = today(session);
  ack_answerinfo_get answer;
  answer.questionNumber = day["index"].asInt() + 1;
  answer.questionId = questionAt(day);
  answer.changesUsed = day["changes"].asInt();
  answer.score = day["score"].asInt();
  answer.rightAnswers = day["right"].asInt();
  answer.secondsLeft = AnswerActivityCfg::_answer_time;
  answer.finished = finished(day) ? 1 : 0;
  answer.questionsLeft = questionsLeft(day);
  session.send(answer);
}

// The choice is judged against the question at the saved index, as the request's choice is all
// that is read from it. Right or wrong, the quiz moves on, so the question must be read before the
// index grows.
void select(Session& session, const req_answer_select& request) {
  Json::Value& day = today(session);
  ack_answer_select answer;
  if (finished(day)) {
    answer.errorCode = kQuizOver;
    return session.send(answer);
  }
  const int question = questionAt(day);
  answer.correct = AnswerActivityCfg::isRightAnswer(question, request.choice) ? 1 : 0;
  if (answer.correct != 0) {
    day["score"] = day["score"].asInt() + AnswerActivityCfg::getQuestionScore(question);
    day["right"] = day["right"].asInt() + 1;
  }
  day["index"] = day["index"].asInt() + 1;
  answer.finished = finished(day) ? 1 : 0;
  answer.questionId = questionAt(day);
  answer.score = day["score"].asInt();
  answer.rightAnswers = day["right"].asInt();
  answer.secondsLeft = AnswerActivityCfg::_answer_time;
  answer.questionsLeft = questionsLeft(day);
  session.send(answer);
  // The index passes the end only once a day, and later choices stop at the check above, so the
  // prize is given once.
  if (!answer.finished) return;
  // The award of the score's band, given as the quiz ends.
  giveOrMail(session, AnswerActivityCfg::getScoreRewards(answer.score),
             {.sender = "The Quizmaster",
              .title = "Your quiz prize",
              .body = "Your bag had no room for the prize of today's quiz, so we sent it on to you here."});
  notify_answer_over over;
  over.score = answer.score;
  // Not measured, but reckoned as half the answer time for each question: 10 questions of 15
  // seconds give 10 * 15 / 2 = 75.
  over.secondsUsed = static_cast<int>(day["questions"].size()) * AnswerActivityCfg::_answer_time / 2;
  over.thirdValue = 1;
  session.send(over);
}

void change(Session& session, const req_answer_questionchange&) {
  Json::Value& day = today(session);
  const int changes = day["changes"].asInt();
  const int cost = AnswerActivityCfg::getChangeQuestionCost(changes);
  ack_answer_questionchange answer;
  std::vector<int> used;
  for (const Json::Value& id : day["questions"]) used.push_back(id.asInt());
  // A result of 0 means that there is no replacement. It is drawn before the checks, but nothing
  // is saved or paid until all of them pass.
  const int replacement = finished(day) ? 0 : AnswerActivityCfg::chargeQuestion(questionAt(day), used);
  if (finished(day)) {
    answer.errorCode = kQuizOver;
  } else if (changes >= AnswerActivityCfg::_max_change_count) {
    answer.errorCode = kNoChangesLeft;
  } else if (session.character().rmb < cost) {
    answer.errorCode = kTooFewDiamonds;
  } else if (replacement == 0) {
    answer.errorCode = kNoOtherQuestion;
  } else {
    giveRmb(session, -cost);
    // The new question takes the old one's place and the index stays, so the score and the number
    // of questions left do not change.
    day["questions"][day["index"].asInt()] = replacement;
    day["changes"] = changes + 1;
    answer.questionId = replacement;
    answer.secondsLeft = AnswerActivityCfg::_answer_time;
    answer.changesUsed = changes + 1;
  }
  session.send(answer);
}

// Awards count from 1 and flags from 0. The award must be at least 1, which claim() checks first.
// A flag not yet saved reads as 0, not taken.
bool taken(Character& character, int award) { return quizOf(character)["taken"][award - 1].asInt() != 0; }

void totals(Session& session, const req_answer_totalrewards&) {
  Character& character = session.character();
  const int days = quizOf(character)["days"].asInt();
  ack_answer_totoalrewards answer;
  answer.taken3Days = taken(character, 1) ? 1 : 0;
  answer.progress3Days = days;
  answer.taken5Days = taken(character, 2) ? 1 : 0;
  answer.progress5Days = days;
  answer.taken7Days = taken(character, 3) ? 1 : 0;
  answer.progress7Days = days;
  session.send(answer);
}

// Days are compared, not spent, so one count serves all the awards, in whatever order they are
// claimed. The flag is set only after the reward is given, so a full bag leaves the award to be
// claimed again.
void claim(Session& session, const req_answer_getrewards& request) {
  Character& character = session.character();
  ack_answer_getrewards answer;
  const TotalawardItem award = AnswerActivityCfg::getTotalawardItem(request.prize);
  if (request.prize < 1 || request.prize > kAwards || quizOf(character)["days"].asInt() < award.totalday) {
    answer.errorCode = kTooFewDays;
  } else if (taken(character, request.prize)) {
    answer.errorCode = kTakenAlready;
  } else if (!giveReward(session, award.award)) {
    answer.errorCode = kBagFull;
  } else {
    Json::Value& flags = quizOf(character)["taken"];
    // Fills the list up to its full length: for a first claim of award 1 it has one entry by now,
    // gets two zeros, and ends as 1, 0, 0.
    for (int i = static_cast<int>(flags.size()); i < kAwards; ++i) flags.append(0);
    flags[request.prize - 1] = 1;
  }
  session.send(answer);
}

// No new-day hook is needed, because today() notices the change of day at the next request that
// calls it.
const Feature feature([](Routes& routes) {
  routes.on(enter);
  routes.on(select);
  routes.on(change);
  routes.on(totals);
  routes.on(claim);
});

}  // namespace
}  // namespace practice
