// A window that the player gives another shape while the game runs: the picture is laid out anew, as in a window of
// that shape at launch, at once on the login screen and in a town, and after a fight as the next scene begins.

#include "app/AppDelegate.h"
#include "app/game/Game.h"
#include "core/role/MainRole.h"
#include "engine/scene/Director.h"
#include "engine/widgets/EditBox.h"
#include "graph/MapLayer.h"
#include "support/Finders.h"
#include "support/game/HudBeneath.h"
#include "support/game/Journey.h"
#include "uilogic/Huds.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/hud/battle/FightingUI.h"

using engine::Size;
using test::Journey;

namespace {

constexpr Size kLaunched{1136, 640};
constexpr Size kWider{1400, 640};
constexpr int kWoods = 503001;

/// The window is dragged to `pixels` and comes to rest there, as the event pump tells the application.
void resize(Journey& journey, Size pixels) {
  journey.stage().director().setFrameSize(pixels);
  journey.application().onResize(pixels);
  journey.stage().step();
}

/// The centre of the node that answers `handler`, in the picture's points.
engine::Point placeOf(Journey& journey, const std::string& handler) {
  engine::Node* node = test::findByHandler(journey.scene(), handler);
  return node ? node->convertToWorld(node->getContentSize().center()) : engine::Point(-1, -1);
}

engine::EditBox* firstBox(Journey& journey) {
  for (engine::Node* node : test::allNodes(journey.scene())) {
    if (auto* box = dynamic_cast<engine::EditBox*>(node); box && test::isOnScreen(*box)) return box;
  }
  return nullptr;
}

TEST_F(Journey, ResizeLaysOutTheLoginScreenAnewAndKeepsWhatWasTyped) {
  addCharacter({});
  launchToLogin();
  ASSERT_EQ(engine::winSize(), kLaunched);
  const engine::Point button = placeOf(*this, "onMenuItemConfirmClicked");
  engine::EditBox* account = firstBox(*this);
  ASSERT_NE(account, nullptr);
  test::typeInto(stage(), account, "wanderer");

  resize(*this, kWider);
  EXPECT_EQ(engine::winSize(), kWider) << "no bars beside the picture";
  EXPECT_EQ(stage().director().getViewport(), engine::Rect(0, 0, kWider.width, kWider.height));
  waitUntil([&] { return test::findByHandler(scene(), "onMenuItemConfirmClicked"); }, "the login screen");
  const engine::Point moved = placeOf(*this, "onMenuItemConfirmClicked");
  EXPECT_FLOAT_EQ(moved.x - button.x, (kWider.width - kLaunched.width) / 2) << "it stays in the middle";
  engine::EditBox* again = firstBox(*this);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->getText(), "wanderer");
  stage().savePng("resize/login-wider.png");

  // The screen works as before.
  logIn();
  startGame();
  EXPECT_EQ(engine::winSize(), kWider);
}

/// What the HUD's button to the quest's next step says.
std::vector<std::string> questStepTexts(Journey& journey) {
  engine::Node* button = test::findByHandler(journey.scene(), "onMenuItemPathFindingClicked");
  return button && test::isOnScreen(*button) ? test::visibleTexts(*button->getParent()->getParent())
                                             : std::vector<std::string>{};
}

TEST_F(Journey, ResizeLaysOutTheTownAnew) {
  enterTown();
  const engine::Point chat = placeOf(*this, "onMenuItemChartClicked");
  const std::vector<std::string> questStep = questStepTexts(*this);
  ASSERT_FALSE(questStep.empty());
  tapHandler("onMenuItemMailClicked");
  waitForAnswers();
  ASSERT_TRUE(uiMgr().isOpen("MailUI"));

  resize(*this, kWider);
  EXPECT_EQ(engine::winSize(), kWider);
  EXPECT_FALSE(uiMgr().isOpen("MailUI")) << "what was open closes";
  waitUntil([] { return TownHud::current(); }, "the town's HUD");
  EXPECT_FLOAT_EQ(placeOf(*this, "onMenuItemChartClicked").x - chat.x, kWider.width - kLaunched.width)
      << "the HUD's corner buttons keep to the corner";
  EXPECT_EQ(questStepTexts(*this), questStep) << "the quest's next step is still shown";

  stage().savePng("resize/town-wider.png");

  // The new HUD answers, and the hero walks on.
  tapHandler("onMenuItemFriendClicked");
  waitForText("Ada");
  EXPECT_TRUE(Game::mainRoleIsInTown());

  // Back to the first shape, and a second time in the same town, with the hero at the town's right end, which the
  // narrower window must not leave beyond its edge.
  Game::mMainRole->setPosition({Game::mMapLayer->getMapExtent().width - 60, Game::mMainRole->getPositionY()});
  stage().run(3);
  resize(*this, kLaunched);
  EXPECT_EQ(engine::winSize(), kLaunched);
  EXPECT_FLOAT_EQ(placeOf(*this, "onMenuItemChartClicked").x, chat.x);
  const float hero = Game::mMainRole->convertToWorld({}).x;
  EXPECT_GT(hero, 0);
  EXPECT_LT(hero, kLaunched.width) << "the hero stays in view";
}

// A pop-up of the HUD, Sigrun's red gift, goes with the HUD that a window of another shape replaces, as an open screen
// does; opened again from the new HUD, its veil keeps the taps from every button of the HUD, out to the new window's
// edges.
TEST_F(Journey, ResizeLeavesAHudPopUpHoldingTheTapsOutToTheNewEdges) {
  addCharacter({.name = "Robin", .level = 30});
  enterTown();
  const auto redGift = []() -> engine::Node* {
    MainUI* hud = MainUI::current();
    engine::Node* panel = hud ? test::findByTags(*hud, {990000}) : nullptr;
    return panel && test::isOnScreen(*panel) ? panel : nullptr;
  };
  const auto openTheGift = [&] {
    tapHandler("onMenuItemHandClicked");  // the HUD's buttons spread under it
    stage().run(0.5f);
    tapHandler("onMenuItemAllianceRedGiftClicked");
    waitUntil([&] { return redGift() != nullptr; }, "the red gift");
  };
  openTheGift();
  resize(*this, kWider);
  waitUntil([] { return TownHud::current(); }, "the town's HUD");
  EXPECT_EQ(redGift(), nullptr) << "the old HUD's pop-up stays open";
  openTheGift();
  EXPECT_THAT(test::hudButtonsReachedThrough(*this, redGift), testing::IsEmpty());
}

TEST_F(Journey, ResizeDuringAFightWaitsForTheTown) {
  addCharacter({.level = 1});
  enterTown();
  const engine::Point chat = placeOf(*this, "onMenuItemChartClicked");
  Game::mMainRole->walkTo({1832, 215}, 0, "run");
  waitForText("Whispering Woods");
  tapHandler("onGoLevelItemTouchUpInsideClicked", kWoods);
  tapText("Enter");
  waitUntil([] { return FightingUI::current() && Game::getState() == GameState::Playing; }, "the fight");

  resize(*this, kWider);
  EXPECT_EQ(engine::winSize(), kLaunched) << "the fight keeps its layout, between bars";
  EXPECT_LT(stage().director().getViewport().size.width, kWider.width);
  EXPECT_NE(FightingUI::current(), nullptr);

  Game::mMainRole->damage(static_cast<int>(Game::mMainRole->getHp()), nullptr, true);
  waitForText("You have fallen");
  tapHandler("onMenuItemGoCityClicked");
  waitForTown();
  EXPECT_EQ(engine::winSize(), kWider);
  waitUntil([] { return TownHud::current(); }, "the town's HUD");
  EXPECT_FLOAT_EQ(placeOf(*this, "onMenuItemChartClicked").x - chat.x, kWider.width - kLaunched.width)
      << "laid out in the wider window";
}

}  // namespace
