// The server's broadcasts: one built from its kind's template lands as an announcement, in the system channel and on
// the HUD's ticker; one that only announces stays out of the chat; and odd ones (an unknown kind, a missing pet, a
// long name with CJK and % signs) announce nothing or bear it.

#include "app/game/Game.h"
#include "features/social/ChatDataMgr.h"
#include "features/social/ChatingUI.h"
#include "protocol/messages/Chat.h"
#include "support/game/Journey.h"
#include "uilogic/UIMgr.h"

using namespace testing;
using test::Journey;

namespace {

const std::string kLS = "╟╬╡";
const std::string kCS = "╩╨╧";

const ChatDataMgr::Lines& systemLines() { return *ChatDataMgr::mCurrent->getChatDatasByType(kChannelSystem, 0); }

notify_broadcast broadcast(int kind, const std::string& details, int announceOnly = 0) {
  notify_broadcast notice;
  notice.kind = kind;
  notice.text = details;
  notice.announceOnly = announceOnly;
  notice.sendTime = static_cast<int>(Journey::kStartTime);
  return notice;
}

}  // namespace

TEST_F(Journey, RankingsBroadcastLandsInTheSystemChannel) {
  addCharacter({.name = "Robin", .level = 10});
  enterTown();
  server().push(broadcast(1, "rolename" + kCS + "Brann" + kLS + "petmod" + kCS + "3"));
  waitForAnswers();
  ASSERT_THAT(systemLines(), SizeIs(1));
  EXPECT_THAT(systemLines()[0].content, HasSubstr("Brann" + kCS + "0,255,255"));
  EXPECT_THAT(systemLines()[0].content, HasSubstr("Storm Owl"));
  EXPECT_THAT(systemLines()[0].content, HasSubstr("Hail "));
  stage().savePng("rank/broadcast.png");

  // Announced only: no line in the chat.
  server().push(broadcast(4, "rolename" + kCS + "Sigrun", 1));
  waitForAnswers();
  EXPECT_THAT(systemLines(), SizeIs(1));

  // The system tab of the chat shows the line.
  press(*this, "onMenuItemChartClicked");
  waitUntil([] { return uiMgr().find<ChatingUI>() != nullptr; }, "the chat");
  press(*this, "onChatingArmygroupItemClicked");
  EXPECT_TRUE(shows("Brann"));
  stage().savePng("rank/broadcast-chat.png");
}

TEST_F(Journey, RankingsBroadcastsBearOddNotices) {
  addCharacter({.name = "Robin", .level = 10});
  enterTown();
  server().push(broadcast(12, "rolename" + kCS + "Brann"));                                // no formatter
  server().push(broadcast(1, "rolename" + kCS + "Brann" + kLS + "petmod" + kCS + "999"));  // no such pet
  waitForAnswers();
  EXPECT_THAT(systemLines(), IsEmpty());
  // A finished text, empty, still joins the channel; a long name of CJK and % signs stays text.
  server().push(broadcast(0, ""));
  server().push(broadcast(4, "rolename" + kCS + "龍王之怒百分之百%d%s%n東方伺服器龍王之怒百分之百%d%s"));
  waitForAnswers();
  ASSERT_THAT(systemLines(), SizeIs(2));
  EXPECT_EQ(systemLines()[0].content, "");
  EXPECT_THAT(systemLines()[1].content, HasSubstr("百分之百%d%s%n"));
}
