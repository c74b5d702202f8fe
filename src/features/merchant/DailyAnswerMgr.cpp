/*
 * Turns the quiz packets of the server into state on the current DailyAnswerMgr and into events
 * for whichever quiz screen is listening, and sends the player's requests the other way. The entry
 * answer fills the manager before it opens a screen, and later answers update it and then publish,
 * so a screen that repaints on an event reads the new values. Handlers that touch the manager
 * first check that one exists, because an answer can arrive when there is none. Refusals become
 * prompts whose text ids are computed from the error code.
 */
#include "features/merchant/DailyAnswerMgr.h"

#include "core/GamePacketHandlers.h"
#include "core/Tips.h"
#include "features/merchant/DailyAnswerEvents.h"
#include "features/merchant/DailyAnswerUI.h"
#include "features/merchant/Merchant.h"
#include "hooks/Events.h"
#include "protocol/messages/Quiz.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"

namespace {

enum TextId {
  kTextEntryRefused = 40001,
  kTextEntryClosed = 40002,
  kTextFirstChangeRefusal = 40003,
  kTextOverRefused = 40009,
  kTextOverClosed = 40010,
  kTextAwardTaken = 40011,
};
// Error codes 1 to 6 map onto the texts from 40003 to 40008, the last one before kTextOverRefused,
// so raising this count would run into that text.
constexpr int kChangeRefusals = 6;
constexpr int kAwardRefusals = 4;

DailyAnswerMgr* quiz() { return DailyAnswerMgr::mCurrent; }

void prompt(int textId, bool success = false) { uiMgr().showPromptTips(localText(textId), success); }

void hander_ack_answerinfo_get(const ack_answerinfo_get& answer) {
  if (answer.errorCode == 1) return prompt(kTextEntryRefused);
  if (answer.errorCode == 2) return prompt(kTextEntryClosed);
  if (answer.errorCode != 0 || !quiz()) return;
  // The player may have left the entry screen while the request was on its way; the answer is then
  // dropped rather than opening the quiz over something else.
  if (!isAQuizEntryOpen()) return;
  if (answer.finished != 0) return showAccumulateAwardUI();
  DailyAnswerMgr& state = *quiz();
  state.mQuestionNo = answer.questionNumber;
  state.mQuestionId = answer.questionId;
  state.mChangesUsed = answer.changesUsed;
  state.mScore = answer.score;
  state.mRightCount = answer.rightAnswers;
  state.mSecondsLeft = answer.secondsLeft;
  state.mQuestionsLeft = answer.questionsLeft;
  showDailyAnswerUI();
}

void hander_ack_answer_select(const ack_answer_select& answer) {
  if (tipIfError(answer.errorCode) || !quiz()) return;
  DailyAnswerMgr& state = *quiz();
  // After the last question there is no next one to load: only the totals are kept, and the result
  // panel waits for notify_answer_over.
  if (answer.finished != 0) {
    state.mScore = answer.score;
    state.mRightCount = answer.rightAnswers;
    events::publish(QuizAnswerJudged{answer.correct != 0});
    return;
  }
  events::publish(QuizAnswerJudged{answer.correct != 0});
  // The number is counted on here from the one the entry answer gave, so 3 becomes 4. A changed
  // question keeps its number.
  ++state.mQuestionNo;
  state.mQuestionId = answer.questionId;
  state.mScore = answer.score;
  state.mRightCount = answer.rightAnswers;
  state.mSecondsLeft = answer.secondsLeft;
  state.mQuestionsLeft = answer.questionsLeft;
  events::publish(QuizQuestionCame{});
}

void hander_ack_answer_questionchange(const ack_answer_questionchange& answer) {
  // Published before any check, since the screen blocks further change requests until it hears
  // this; a refusal that skipped it would leave the change button dead.
  events::publish(QuizChangeAnswered{});
  if (answer.errorCode >= 1 && answer.errorCode <= kChangeRefusals) {
    // Code 1 gives 40003 and code 4 gives 40006.
    return prompt(kTextFirstChangeRefusal + answer.errorCode - 1);
  }
  if (answer.errorCode != 0 || !quiz()) return;
  // Must come before QuizQuestionCame, whose listener starts the countdown of the new question;
  // the other way round this would stop that one.
  events::publish(QuizTimerStopped{});
  quiz()->mSecondsLeft = answer.secondsLeft;
  quiz()->mChangesUsed = answer.changesUsed;
  quiz()->mQuestionId = answer.questionId;
  events::publish(QuizQuestionCame{});
}

void hander_notify_answer_over(const notify_answer_over& notice) {
  if (notice.errorCode == 1) return prompt(kTextOverRefused);
  if (notice.errorCode == 2) return prompt(kTextOverClosed);
  if (notice.errorCode != 0) return;
  // The result is not stored in the manager, so only a quiz screen open at this moment shows it.
  events::publish(QuizOver{notice.score, notice.secondsUsed, notice.thirdValue});
}

void hander_ack_answer_totoalrewards(const ack_answer_totoalrewards& answer) {
  if (!quiz()) return;
  DailyAnswerMgr& state = *quiz();
  state.mTaken3 = answer.taken3Days;
  state.mProgress3 = answer.progress3Days;
  state.mTaken5 = answer.taken5Days;
  state.mProgress5 = answer.progress5Days;
  state.mTaken7 = answer.taken7Days;
  state.mProgress7 = answer.progress7Days;
  events::publish(QuizTotalsCame{});
}

void hander_ack_answer_getrewards(const ack_answer_getrewards& answer) {
  if (answer.errorCode == 0) prompt(kTextAwardTaken, true);
  // Refusals 1 to 4 use the texts right after the success text, 40012 to 40015.
  if (answer.errorCode >= 1 && answer.errorCode <= kAwardRefusals) prompt(kTextAwardTaken + answer.errorCode);
  // The award shows as taken only when the server says so, and a refused one can be claimed again.
  if (quiz() && isAccumulateAwardOpen()) quiz()->reqTotalrewardsInfo();
}

// The handlers are named nowhere else here, so a new one has to be added to this list to be
// reached.
const GamePacketHandlers<hander_ack_answerinfo_get, hander_ack_answer_select, hander_ack_answer_questionchange,
                         hander_notify_answer_over, hander_ack_answer_totoalrewards, hander_ack_answer_getrewards>
    handlers;

}  // namespace

void DailyAnswerMgr::reqQuestion() {
  req_answer_select request;
  // The choice is read back from the open screen at the moment of sending, so a caller that wants
  // it sent must clear its selection only afterwards.
  request.choice = selectedQuizAnswer();
  Tcp::send(request);
}

void DailyAnswerMgr::reqChangeQuestion() { Tcp::send(req_answer_questionchange()); }

void DailyAnswerMgr::reqTotalrewardsInfo() { Tcp::send(req_answer_totalrewards()); }

void DailyAnswerMgr::reqGetRewards(int award) {
  req_answer_getrewards request;
  request.prize = award;
  Tcp::send(request);
}

void DailyAnswerMgr::reqAnswerInfo() { Tcp::send(req_answerinfo_get()); }

int DailyAnswerMgr::progressOf(int index) const {
  // Any index outside 1 to 3 yields 0 days, and likewise "not taken" below.
  return index == 1 ? mProgress3 : index == 2 ? mProgress5 : index == 3 ? mProgress7 : 0;
}

bool DailyAnswerMgr::takenOf(int index) const {
  return (index == 1 ? mTaken3 : index == 2 ? mTaken5 : index == 3 ? mTaken7 : 0) != 0;
}
