// The notice that the server sent a run's award by mail, as it comes in the Brawl Pit: inside the window, off the
// battle HUD's boxes, at each window size.

#include <fmt/core.h>

#include "app/game/Game.h"
#include "engine/sprites/NineSlice.h"
#include "engine/text/Label.h"
#include "features/dailypvp/DailyPvp.h"
#include "practice_server/Session.h"
#include "protocol/messages/Bag.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/game/Journey.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/FightingUI.h"
#include "uilogic/widgets/WritingTips.h"

using namespace testing;
using test::Journey;

namespace {

bool inThePit() { return Game::getMainRoleSceneType() == SceneType::DailyPvp && FightingUI::current(); }

class PitMailNotice : public Journey, public WithParamInterface<engine::Size> {};

}  // namespace

TEST_P(PitMailNotice, StandsOffThePlayersBox) {
  setWindowSize(GetParam());
  addCharacter({.name = "Robin", .level = 12});
  enterTown();
  press(*this, "onMenuItemDailytaskClicked");
  press(*this, "onMenuItemDailyPvpIndianaClicked");
  press(*this, "onEnterDailyPvpIndianaClicked");
  waitUntil([] { return inThePit() && Game::getState() == GameState::Playing; }, "the fight in the Brawl Pit");
  server().withSession([](practice::Session& session) { session.send(notify_bagfull_and_send_mail{}); });
  waitForText("Your bag is full. The award was sent by mail.");
  stage().savePng(fmt::format("dailypvp/mail-notice-{}.png", GetParam().width));
  const engine::Node* plate = nullptr;
  for (engine::Node* part : uiMgr().getWritingTips()->getChildren()) {
    if (dynamic_cast<engine::NineSlice*>(part) && part->isVisible()) plate = part;
  }
  ASSERT_NE(plate, nullptr) << "the notice's plate";
  const engine::Rect notice = plate->getWorldBoundingBox();
  const auto* box = test::findByTags<engine::Node>(*FightingUI::current(), {1700, 1710, 1799});
  ASSERT_NE(box, nullptr) << "the Players box";
  const engine::Rect players = box->getWorldBoundingBox();
  EXPECT_FALSE(notice.intersects(players)) << fmt::format(
      "the notice at {:.0f} {:.0f} to {:.0f} {:.0f} over the Players box at {:.0f} {:.0f} to {:.0f} {:.0f}",
      notice.minX(), notice.minY(), notice.maxX(), notice.maxY(), players.minX(), players.minY(), players.maxX(),
      players.maxY());
}

INSTANTIATE_TEST_SUITE_P(Journey, PitMailNotice, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);
