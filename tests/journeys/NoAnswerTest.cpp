// A server that never answers a request, or answers it late: the request's lock lets go after a while and the player
// is told, and what comes late is taken once, as any answer.

#include "engine/text/Label.h"
#include "features/welfare/LoginAward.h"
#include "features/welfare/LoginAwardUI.h"
#include "protocol/messages/Award.h"
#include "support/game/Journey.h"
#include "tcp/RequestLock.h"
#include "uilogic/UIMgr.h"

using namespace testing;
using test::Journey;

namespace {

constexpr int kDayOneButton = 1212;
constexpr const char* kNoAnswer = "No answer came. Please try again.";
constexpr float kLockWait = Utils::kTcpMsgLockWait;

LoginAwardUI* awards() { return uiMgr().find<LoginAwardUI>(); }

std::string dayOneState() { return test::findByTags<engine::Label>(*awards(), {1200, 1210, 1213})->getString(); }

int loginDaysOnServer(Journey& journey) {
  int days = 0;
  journey.server().withSession(
      [&](practice::Session& session) { days = session.character().saved["welfare"]["loginDays"].asInt(); });
  return days;
}

TEST_F(Journey, NoAnswerLetsTheLockGoTellsThePlayerAndTakesTheLateAnswerOnce) {
  enterTown();
  press(*this, "onMenuItemAwardClicked");
  waitUntil([] { return awards() != nullptr; }, "the award centre");
  waitForAnswers();
  server().holdBack<ack_loginaward>();

  tapHandler("onMenuItemRewardClicked", kDayOneButton);
  waitForAnswers();
  tapHandler("onMenuItemRewardClicked", kDayOneButton);  // waits for the first: nothing is sent
  waitForAnswers();
  EXPECT_THAT(server().received<req_loginaward>(), SizeIs(1));
  EXPECT_FALSE(shows(kNoAnswer));

  waitForText(kNoAnswer, kLockWait + 2);
  stage().savePng("no-answer.png");
  EXPECT_EQ(dayOneState(), "Take");  // nothing is shown taken that the server has not said
  tapHandler("onMenuItemRewardClicked", kDayOneButton);
  waitForAnswers();
  ASSERT_THAT(server().received<req_loginaward>(), SizeIs(2));

  // The server had taken the first and refuses the second; both answers come now, in order.
  ASSERT_EQ(server().heldBack(), 2U);
  stage().run(3);  // the tip goes
  server().sendHeldBack();
  waitForAnswers();
  EXPECT_EQ(dayOneState(), "Taken");
  EXPECT_TRUE(LoginAward::mCurrent->mLoginAwardTaken);
  EXPECT_EQ(loginDaysOnServer(*this), 1);
  EXPECT_FALSE(Utils::TcpMsgIsLocked(RequestLock::LoginAward));
  for (float waited = 0; waited < kLockWait + 2; waited += 0.5f) {
    stage().run(0.5f);
    ASSERT_FALSE(shows(kNoAnswer)) << "after " << waited << " s";
  }
}

}  // namespace
