// The queen's blessing: the day's periods, collecting the gift of energy, and what the server refuses.

#include "app/game/Game.h"
#include "core/role/MainRole.h"
#include "engine/widgets/MenuItem.h"
#include "features/welfare/QueenBlessingMgr.h"
#include "features/welfare/QueenBlessingUI.h"
#include "protocol/messages/Award.h"
#include "support/game/Journey.h"
#include "uilogic/UIMgr.h"

using namespace testing;
using test::Journey;

namespace {

// One period that lasts all day, so that a gift waits whenever the journey runs, and one that never comes.
constexpr const char* kAllDay =
    "[1]\nid=1\nstart_time=0:00\nend_time=23:59\naward_fats=30\n\n"
    "[2]\nid=2\nstart_time=9:05\nend_time=9:05\naward_fats=5\n";

const Journey::Hero kBlessed{.name = "Robin", .level = 7};

QueenBlessingUI* screen() { return uiMgr().find<QueenBlessingUI>(); }

bool collectIsEnabled() { return test::findByTags<engine::MenuItem>(*screen(), {2000, 4000, 4001})->isEnabled(); }

int energy() { return Game::mMainRole->getFat(); }

void openBlessing(Journey& journey) {
  press(journey, "onMenuItemQueenBlessingClicked");
  journey.waitUntil([] { return screen() != nullptr; }, "the queen's blessing");
  journey.waitForAnswers();
}

TEST_F(Journey, WelfareBlessingGivesItsEnergyOncePerPeriod) {
  overrideTable("QueenBless.ini", kAllDay);
  addCharacter(kBlessed);
  enterTown();
  openBlessing(*this);
  EXPECT_THAT(texts(), IsSupersetOf({"The queen grants you 30 energy.", "00:00-23:59", "09:05-09:05"}));
  EXPECT_TRUE(collectIsEnabled());
  stage().savePng("blessing.png");

  const int before = energy();
  press(*this, "onMenuItemReciveClicked");
  waitForAnswers();
  EXPECT_TRUE(shows("Reward claimed!"));
  EXPECT_EQ(energy(), before + 30);
  EXPECT_THAT(texts(), Contains("Collected"));
  EXPECT_FALSE(collectIsEnabled());
  EXPECT_EQ(QueenBlessingMgr::mCurrent->status(), kBlessingNone);

  // The grey button still answers a tap, with the rule behind the notice rather than its words twice, and asks for
  // nothing.
  constexpr const char* kNothingWaits = "No blessing waits now. Come back in the next period.";
  EXPECT_THAT(texts(), Contains(kNothingWaits).Times(1));
  tapHandler("onMenuItemReciveClicked");
  EXPECT_TRUE(shows("A blessing waits once in each period listed here."));
  EXPECT_THAT(texts(), Contains(kNothingWaits).Times(1)) << "the notice alone";
  waitForAnswers();
  EXPECT_THAT(server().received<req_daily_get_fat>(), SizeIs(1));

  press(*this, "onMenuItemCloseClicked");
  EXPECT_EQ(screen(), nullptr);
}

TEST_F(Journey, WelfareBlessingLosesNothingWhenTheServerRefuses) {
  overrideTable("QueenBless.ini", kAllDay);
  addCharacter(kBlessed);
  enterTown();
  server().intercept<req_daily_get_fat>(
      [](practice::Session& session, const req_daily_get_fat&) { session.answer<ack_daily_get_fat>(3); });
  openBlessing(*this);
  const int before = energy();
  tapHandler("onMenuItemReciveClicked");
  waitForAnswers();
  EXPECT_TRUE(shows("Your energy is full."));
  EXPECT_EQ(energy(), before);
  EXPECT_TRUE(collectIsEnabled());
  EXPECT_THAT(server().received<req_daily_get_fat_status>(), SizeIs(2));  // the login's and the screen's

  // A status with an error changes nothing; an odd status leaves the button as it was.
  ack_daily_get_fat_status odd;
  odd.errorCode = 5;
  server().push(odd);
  odd.errorCode = 0;
  odd.status = 2;
  odd.collectedPeriods = "x;;2;%s";
  server().push(odd);
  waitForAnswers();
  EXPECT_TRUE(collectIsEnabled());
  EXPECT_THAT(texts(), Contains("Collected"));
  EXPECT_THAT(texts(), Contains("No blessing waits now. Come back in the next period."));
}

}  // namespace
