// The developer test tool: the server marks a tester's account, the town HUD shows the test button, and the tool
// walks the ordinary copies by itself and reports what each fight brought.

#include "practice_server/features/TestTools.h"

#include "app/game/Game.h"
#include "core/role/MainRole.h"
#include "features/autotest/AutoTestUI.h"
#include "features/copy/BattleSuccessUI.h"
#include "protocol/messages/Copy.h"
#include "protocol/messages/Scene.h"
#include "support/game/Fights.h"
#include "support/game/Journey.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"

using namespace testing;
using test::Journey;

namespace {

constexpr int kWoods = 503001;
constexpr int kSecondCopy = 503002;

/// The switch lasts for the program's run, and these journeys share one: each starts and ends without it.
class ToolSwitch {
 public:
  ToolSwitch() { reset(); }
  ~ToolSwitch() { reset(); }

 private:
  static void reset() {
    AutoTestUI::isAutoTestGMBack = false;
    AutoTestUI::isAutoTest = false;
    AutoTestUI::mIsCopyCycle = false;
    AutoTestUI::awardLogs.clear();
  }
};

bool testButtonShows() { return test::findByTags(*MainUI::current(), {9100, 8004, 8005})->isVisibleInTree(); }

void markTester(Journey& journey) {
  const auto held = journey.server().server().lock();
  practice::markTester(journey.server().server(), Journey::kAccount);
}

auto enteredCopies(Journey& journey) {
  std::vector<int> copies;
  for (const req_enter_general_copy& request : journey.server().received<req_enter_general_copy>()) {
    copies.push_back(request.sceneId);
  }
  return copies;
}

TEST_F(Journey, HudMarksTesterWalksTheOrdinaryCopiesAndReportsTheirAwards) {
  const ToolSwitch fresh;
  markTester(*this);
  addCharacter({});
  enterTown();
  ASSERT_TRUE(testButtonShows());
  const auto gold = Game::mMainRole->getGold();

  press(*this, "onMenuItemAutoTestClicked");
  ASSERT_NE(uiMgr().find<AutoTestUI>(), nullptr);
  stage().savePng("autotest/tool.png");
  press(*this, "onMenuItemStCopyClicked");
  waitForAnswers();
  EXPECT_THAT(enteredCopies(*this), ElementsAre(kWoods)) << "a new hero may only enter the first copy";
  // The next copy is refused, so that the walk ends in town and loses nothing there.
  server().intercept<req_enter_general_copy>([](practice::Session& session, const req_enter_general_copy& request) {
    ack_enter_general_copy answer;
    answer.errorCode = 17;
    answer.sceneId = request.sceneId;
    session.send(answer);
  });

  waitUntil([] { return Game::getState() == GameState::Playing; }, "the fight");
  test::fightUntil(*this, [] { return Game::getState() == GameState::Won; });
  waitUntil([] { return !AutoTestUI::awardLogs.empty(); }, "the award's report");
  waitForTown();
  waitForAnswers();
  EXPECT_THAT(enteredCopies(*this), ElementsAre(kWoods, kSecondCopy)) << "the win opened the next copy";
  EXPECT_GT(Game::mMainRole->getGold(), gold) << "the first copy's award is kept";
  ASSERT_THAT(AutoTestUI::awardLogs, SizeIs(1));
  EXPECT_THAT(AutoTestUI::awardLogs[0], AllOf(HasSubstr("Type: Ordinary copies"), HasSubstr("503001"),
                                              HasSubstr("Items: "), HasSubstr("(101)*")));

  EXPECT_TRUE(shows("Your bag is too full. Make some room first.")) << "the refusal says why";
  waitUntil([this] { return !shows("Your bag is too full. Make some room first."); }, "the tips to rise away");
  // The level that the copy brought opens something new.
  for (int card = 0; card < 3 && (stage().run(1.6f), shows("Tap to continue")); ++card) tapText("Tap to continue");
  press(*this, "onMenuItemAutoTestClicked");
  press(*this, "onMenuItemAwardAccountClicked");
  EXPECT_THAT(texts(), Contains(StartsWith("Record 1: Type: Ordinary copies")));
  stage().savePng("autotest/report.png");
  press(*this, "onMenuItemCloseClicked");
  EXPECT_FALSE(AutoTestUI::isAutoTest);
}

TEST_F(Journey, HudMarksTesterButtonWaitsForTheServersSwitch) {
  const ToolSwitch fresh;
  addCharacter({});
  enterTown();
  EXPECT_FALSE(testButtonShows()) << "an ordinary account has no test tool";

  ack_auto_testtool closed;
  closed.enabled = 0;
  server().push(closed);
  waitForAnswers();
  EXPECT_FALSE(testButtonShows()) << "a switch to another type leaves it closed";

  ack_auto_testtool open;
  open.enabled = 1;
  server().push(open);
  waitForAnswers();
  EXPECT_TRUE(testButtonShows());
}

}  // namespace
