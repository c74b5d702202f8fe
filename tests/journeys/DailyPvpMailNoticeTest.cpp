// The notice that the server sent a run's award by mail, as it comes in the Brawl Pit: inside the window, off the
// battle HUD's boxes, at each window size, also when the chief that the hero woke falls on a full bag and the pit's
// notices of the kill rise beside it.

#include <fmt/core.h>

#include "app/game/Game.h"
#include "engine/sprites/NineSlice.h"
#include "engine/text/Label.h"
#include "features/dailypvp/DailyPvp.h"
#include "practice_server/Session.h"
#include "practice_server/features/Bag.h"
#include "protocol/messages/Bag.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/game/Fights.h"
#include "support/game/Journey.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/FightingUI.h"
#include "uilogic/widgets/WritingTips.h"

using namespace testing;
using test::Journey;

namespace {

bool inThePit() { return Game::getMainRoleSceneType() == SceneType::DailyPvp && FightingUI::current(); }

class PitMailNotice : public Journey, public WithParamInterface<engine::Size> {};

constexpr const char* kMailed = "Your bag is full. The award was sent by mail.";

void enterThePit(Journey& journey) {
  press(journey, "onMenuItemDailytaskClicked");
  press(journey, "onMenuItemDailyPvpIndianaClicked");
  press(journey, "onEnterDailyPvpIndianaClicked");
  journey.waitUntil([] { return inThePit() && Game::getState() == GameState::Playing; }, "the fight in the Brawl Pit");
}

/// Where the notice lies over the Players box, as it shows now; empty while it lies clear of it, or shows no more.
std::string noticeOverThePlayersBox() {
  const engine::Node* plate = nullptr;
  for (engine::Node* part : uiMgr().getWritingTips()->getChildren()) {
    if (dynamic_cast<engine::NineSlice*>(part) && part->isVisible()) plate = part;
  }
  const auto* box = test::findByTags<engine::Node>(*FightingUI::current(), {1700, 1710, 1799});
  if (!plate || !box) return plate ? "no Players box" : "";
  const engine::Rect notice = plate->getWorldBoundingBox();
  const engine::Rect players = box->getWorldBoundingBox();
  if (!notice.intersects(players)) return "";
  return fmt::format(
      "the notice at {:.0f} {:.0f} to {:.0f} {:.0f} over the Players box at {:.0f} {:.0f} to {:.0f} {:.0f}",
      notice.minX(), notice.minY(), notice.maxX(), notice.maxY(), players.minX(), players.minY(), players.maxX(),
      players.maxY());
}

}  // namespace

TEST_P(PitMailNotice, StandsOffThePlayersBox) {
  setWindowSize(GetParam());
  addCharacter({.name = "Robin", .level = 12});
  enterTown();
  enterThePit(*this);
  server().withSession([](practice::Session& session) { session.send(notify_bagfull_and_send_mail{}); });
  waitForText(kMailed);
  stage().savePng(fmt::format("dailypvp/mail-notice-{}.png", GetParam().width));
  EXPECT_EQ(noticeOverThePlayersBox(), "");
}

// The chief that the hero woke falls on a full bag: its award goes by mail, and the notice stands off the box for as
// long as it shows, among the pit's notices of the kills.
TEST_P(PitMailNotice, ForTheWokenChiefStandsOffThePlayersBox) {
  setWindowSize(GetParam());
  addCharacter({.name = "Robin", .level = 12}, [](practice::Character& character) {
    practice::fillBag(character, std::vector<ItemGroup>(60, ItemGroup(1021, 1)));
  });
  enterTown();
  enterThePit(*this);
  tapText("Summon");
  press(*this, "onMenuItemWakeUpMonstersSureClicked");
  waitForText("Robin woke 1 Ogre Chief.");
  test::fightUntil(*this, [this] { return shows(kMailed); });
  waitForText(kMailed);
  std::string over;
  for (int frame = 0; frame < 180 && over.empty() && shows(kMailed); ++frame) {
    over = noticeOverThePlayersBox();
    stage().run(1 / 60.0f);
  }
  stage().savePng(fmt::format("dailypvp/mail-notice-woken-{}.png", GetParam().width));
  EXPECT_EQ(over, "");
}

// At the floor's top edge the kills' notices rise through the window's middle as the woken chief falls: the mail
// notice stands clear of them and off the skill buttons, the stick, the HUD's words and every figure, for as long as it
// shows.
TEST_P(PitMailNotice, AtTheFloorsTopEdgeStandsOffTheButtonsAndTheFighters) {
  setWindowSize(GetParam());
  addCharacter({.name = "Robin", .level = 25}, [](practice::Character& character) {
    practice::fillBag(character, std::vector<ItemGroup>(60, ItemGroup(1021, 1)));
  });
  enterTown();
  enterThePit(*this);
  stage().keyDown(engine::kKeyUp);
  stage().run(1.5f);
  stage().keyUp(engine::kKeyUp);
  tapText("Summon");
  press(*this, "onMenuItemWakeUpMonstersSureClicked");
  waitForText("Robin woke 1 Ogre Chief.");
  test::fightUntil(*this, [this] { return shows(kMailed); });
  std::vector<std::string> covered;
  for (int frame = 0; frame < 180 && covered.empty() && shows(kMailed); ++frame) {
    covered = test::whatTheNoticeCoversInTheFight();
    if (frame == 0 || !covered.empty())
      stage().savePng(fmt::format("dailypvp/mail-notice-top-edge-{}.png", GetParam().width));
    stage().run(1 / 60.0f);
  }
  EXPECT_THAT(covered, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Journey, PitMailNotice, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);
