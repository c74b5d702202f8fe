// The gift catcher: from the town's activity hub to the copies' cards, a catcher's net spent on entry, a game in
// which the hero runs under what falls, the settlement, the free cards and a bought one, and back to town; a refusal
// that costs nothing; and odd answers.

#include <atomic>
#include <cmath>
#include <limits>

#include "app/game/Game.h"
#include "common/Clock.h"
#include "common/Format.h"
#include "common/ItemGroup.h"
#include "core/item/BackBag.h"
#include "core/role/MainRole.h"
#include "engine/scene/Director.h"
#include "engine/sprites/NineSlice.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "features/activity/ActivityUI.h"
#include "features/catchergift/CatcherGift.h"
#include "features/catchergift/CatcherGiftBehaviour.h"
#include "features/catchergift/CatcherGiftCopyMgr.h"
#include "features/catchergift/FunPlaySettlementUI.h"
#include "features/catchergift/FunPlayUI.h"
#include "practice_server/Session.h"
#include "practice_server/features/Bag.h"
#include "protocol/messages/CatcherGift.h"
#include "support/SizeNames.h"
#include "support/game/Contrast.h"
#include "support/game/Fights.h"
#include "support/game/Hours.h"
#include "support/game/Journey.h"
#include "support/game/TextFit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/FightingUI.h"

using namespace testing;
using test::Journey;

namespace {

constexpr int kGiftCatcher = 44;
constexpr int kNet = 906;
constexpr int kCopy = 506801;

CatcherGiftCopyMgr& catcher() { return *CatcherGiftCopyMgr::mCurrent; }
ActivityUI* hub() { return uiMgr().find<ActivityUI>(); }
FunPlayUI* entrance() { return uiMgr().find<FunPlayUI>(); }
FunPlaySettlementUI* settlement() { return uiMgr().find<FunPlaySettlementUI>(); }
bool inCopy() { return Game::getMainRoleSceneType() == SceneType::CatcherGiftCopy && FightingUI::current(); }
int nets() { return Game::mMainRole->mBackBag->GetItemNum(kNet); }

Journey::Hero levelTwenty() { return {.name = "Robin", .level = 20}; }

/// The gift catcher opens on Saturdays and Sundays.
void enterTownOnTheWeekend(Journey& journey) {
  Clock::set(test::inTheFirstWeekAt(test::Weekday::Saturday, 12, 0));
  journey.enterTown();
}

void giveNets(Journey& journey, int count) {
  journey.server().withSession(
      [count](practice::Session& session) { practice::giveItems(session, {ItemGroup(kNet, count)}); });
  journey.waitForAnswers();
}

/// From the town's hub to the entrance of the copies, with the gift catcher chosen.
void openEntrance(Journey& journey) {
  press(journey, "onMenuItemActivityClicked");
  journey.waitUntil([] { return hub() != nullptr; }, "the activity hub");
  const auto cell = [] { return test::findByHandler(*hub(), "onDescAwardTouchUpInsideClicked", kGiftCatcher); };
  for (int page = 1; page < hub()->pageCount() && !cell(); ++page) press(journey, "onMenuItemRightClicked");
  press(journey, "onDescAwardTouchUpInsideClicked", kGiftCatcher);
  ASSERT_EQ(hub()->selectedActivity(), kGiftCatcher);
  press(journey, "onMenuItemGoToActivityClicked");
  journey.waitUntil([] { return entrance() != nullptr; }, "the gift catcher's entrance");
}

void chooseCopy(Journey& journey) {
  journey.tapText("Gift Rain");
  journey.stage().step();
  ASSERT_EQ(entrance()->sceneId(), kCopy);
}

/// From the town on a weekend into the copy, with a net to spend.
void enterWithANet(Journey& journey) {
  enterTownOnTheWeekend(journey);
  giveNets(journey, 1);
  openEntrance(journey);
  chooseCopy(journey);
  press(journey, "onEnterCopyClicked");
  journey.waitUntil(inCopy, "the gift catcher's copy");
}

/// Taps card `card` (1 to 8) of the settlement, and lets its turn end.
void tapCard(Journey& journey, int card) {
  journey.stage().tap(*test::findByTags<engine::MenuItem>(*settlement(), {2000, card * 100, 30, 1}));
  journey.waitForAnswers();
  journey.stage().run(0.7f);
}

/// Runs the hero under the lowest gift that scores, as a player would, until the game ends.
void catchUntilTheEnd(Journey& journey) {
  journey.reseed();
  for (int frame = 0; frame < 2000 && !settlement(); ++frame) {
    CatcherGiftBehaviour* play = CatcherGiftBehaviour::current();
    float target = Game::mMainRole->getPositionX();
    float lowest = std::numeric_limits<float>::max();
    if (play) {
      for (const auto& weak : play->fallingObjects()) {
        const GiftEffect* gift = weak.get();
        if (gift && gift->getTag() <= 2 && gift->getPositionY() < lowest) {
          lowest = gift->getPositionY();
          target = gift->getPositionX();
        }
      }
    }
    const float gap = target - Game::mMainRole->getPositionX();
    journey.stage().moveStick({gap > 8 ? 1.0f : gap < -8 ? -1.0f : 0.0f, 0});
    journey.stage().run(0.05f);
  }
  journey.stage().moveStick({});
}

}  // namespace

TEST_F(Journey, EventCopyGiftCatcherIsPlayedAndItsCardsTurned) {
  addCharacter(levelTwenty(), [](practice::Character& character) { character.rmb = 100; });
  enterTownOnTheWeekend(*this);
  giveNets(*this, 2);
  openEntrance(*this);
  // The ticket's help stands apart from the close button, so that a tap on one never lands on the other.
  EXPECT_FALSE(test::findByHandler(*entrance(), "onTicketDescClicked")
                   ->getWorldBoundingBox()
                   .intersects(test::findByHandler(*entrance(), "onMenuItemCloseClicked")->getWorldBoundingBox()));
  stage().savePng("catchergift/entrance.png");
  chooseCopy(*this);
  EXPECT_TRUE(shows("Enter"));
  stage().savePng("catchergift/dialog.png");
  // The help takes the dialog's place, and lists what falls without the copy's awards over it.
  press(*this, "onMenuItemHelpClicked");
  EXPECT_TRUE(shows("Hourglass"));
  EXPECT_FALSE(shows("Moon Dust"));
  press(*this, "onMenuItemHelpCloseClicked");
  chooseCopy(*this);

  press(*this, "onEnterCopyClicked");
  waitUntil(inCopy, "the gift catcher's copy");
  EXPECT_EQ(nets(), 1) << "the net is the entry's price";
  EXPECT_EQ(catcher().EnterActivityId, kGiftCatcher);
  EXPECT_EQ(catcher().getCatcherSceneID(), kCopy);
  ASSERT_NE(CatcherGiftBehaviour::current(), nullptr) << "the game is the HUD's";

  catchUntilTheEnd(*this);
  ASSERT_NE(settlement(), nullptr) << "the time ran out, or a bomb fell";
  ASSERT_NE(CatcherGiftBehaviour::current(), nullptr);
  EXPECT_NE(test::findByText(*FightingUI::current(), strFormat("Points: %d", CatcherGiftBehaviour::current()->score())),
            nullptr)
      << "the HUD counts the points of what was caught";
  EXPECT_GE(catcher().getMyPoint(), 30) << "the hero caught enough for a card";
  EXPECT_FALSE(test::findByTags<engine::MenuItem>(*settlement(), {1000, 400, 1})->isEnabled())
      << "a game that has ended cannot be gone back into";
  stage().savePng("catchergift/result.png");
  press(*this, "onReturnCopyClicked");
  const std::string catchOver = "This catch has ended; only\none left early can go back in.";
  EXPECT_TRUE(shows(catchOver)) << "the grey Back in says why";
  // Its tip, no wider than the dialog, covers none of the dialog's words.
  engine::Node* words = test::findByText(*engine::Director::get().getRunningScene(), catchOver);
  ASSERT_NE(words, nullptr);
  engine::Rect tip = words->getWorldBoundingBox();
  for (engine::Node* sibling : words->getParent()->getChildren()) {
    const engine::Rect plate = sibling->getWorldBoundingBox();
    if (dynamic_cast<engine::NineSlice*>(sibling) && sibling->isVisible() && plate.contains(tip.center())) tip = plate;
  }
  engine::Node& panel = *test::findByTags(*settlement(), {1000});
  engine::Rect dialog = panel.getWorldBoundingBox();
  for (engine::Node* part : panel.getChildren()) dialog = dialog.united(part->getWorldBoundingBox());
  EXPECT_LE(tip.size.width, dialog.size.width) << "the tip is wider than its dialog";
  EXPECT_FALSE(tip.intersects(dialog)) << "the tip lies over the dialog, at " << tip.minY() << "-" << tip.maxY();
  EXPECT_GE(tip.minY(), 0) << "the tip leaves the window";
  stage().savePng("catchergift/back-in-refused.png");
  EXPECT_NE(settlement(), nullptr);

  press(*this, "onGotoGetAwardClicked");
  waitUntil([] { return catcher().FreeFlopsLeft > 0; }, "the free cards");
  const int free = catcher().FreeFlopsLeft;
  stage().savePng("catchergift/cards.png");

  // The finish waits for the free cards; they show the pool in order, whichever cards are chosen.
  press(*this, "onGotoCityAfterGetCardClicked");
  EXPECT_TRUE(shows("Turn your free cards first."));
  for (int card = 8; card > 8 - free; --card) tapCard(*this, card);
  EXPECT_EQ(catcher().FreeFlopsLeft, 0);
  EXPECT_EQ(catcher().OwnAwards.size(), static_cast<std::size_t>(free));

  // A turned card takes no second press; a new one is bought for the first price.
  const int diamonds = Game::mMainRole->getRmb();
  tapCard(*this, 8);
  EXPECT_TRUE(server().received<req_catcherGift_topkick_award>().empty());
  tapCard(*this, 1);
  EXPECT_EQ(catcher().BoughtFlops, 1);
  EXPECT_EQ(Game::mMainRole->getRmb(), diamonds - 10);
  stage().savePng("catchergift/turned.png");

  // Two more are bought at the next prices; past the table's last price a card says so, and asks nothing.
  tapCard(*this, 2);
  tapCard(*this, 3);
  EXPECT_EQ(catcher().BoughtFlops, 3);
  server().forgetReceived();
  tapCard(*this, 4);
  EXPECT_TRUE(shows("No more cards can be bought."));
  EXPECT_TRUE(server().received<req_catcherGift_topkick_award>().empty());

  stage().run(2.1f);  // the finish takes one press in two seconds
  press(*this, "onGotoCityAfterGetCardClicked");
  tapHandler("onGotoCityAfterGetCardClicked");  // a second press within two seconds sends nothing more
  waitForTown();
  EXPECT_EQ(settlement(), nullptr);
  EXPECT_THAT(server().received<req_goto_city_from_catcherGift_copy>(), SizeIs(1));
  server().withSession(
      [](practice::Session& session) { EXPECT_EQ(session.character().saved["catcherGift"]["games"].asInt(), 1); });
}

// The help of what falls stands inside the entrance's window, clear of the copies' cards, at both widths.
class GiftCatcherHelp : public Journey, public WithParamInterface<engine::Size> {
 protected:
  /// The entrance's window within its border, which a button or a tip on it would cover.
  static engine::Rect insideTheWindow() {
    engine::Rect window;
    for (engine::Node* node : test::allNodes(*entrance())) {
      if (!dynamic_cast<engine::NineSlice*>(node) || !test::isOnScreen(*node)) continue;
      const engine::Rect box = node->getWorldBoundingBox();
      if (box.size.width * box.size.height > window.size.width * window.size.height) window = box;
    }
    constexpr float kGilt = 12;
    return {window.origin.x + kGilt, window.origin.y + kGilt, window.size.width - 2 * kGilt,
            window.size.height - 2 * kGilt};
  }
};

TEST_P(GiftCatcherHelp, StandsInsideTheWindow) {
  setWindowSize(GetParam());
  addCharacter(levelTwenty());
  enterTownOnTheWeekend(*this);
  openEntrance(*this);
  const engine::Rect inside = insideTheWindow();
  const engine::Rect help = test::findByHandler(*entrance(), "onMenuItemHelpClicked")->getWorldBoundingBox();
  EXPECT_TRUE(inside.contains(help.origin) && inside.contains({help.maxX(), help.maxY()}))
      << "the help at " << help.origin.x << "," << help.origin.y << " lies on or out of the window's border";
  EXPECT_FALSE(help.intersects(test::picturesBox(*test::findByText(*entrance(), "Gift Rain")->getParent())));
  stage().savePng("catchergift/entrance-" + std::to_string(static_cast<int>(GetParam().width)) + ".png");
}

// A copy's title stands out from its card in its orange, on a plate of its own, and keeps inside the card's gilt.
TEST_P(GiftCatcherHelp, TheCopiesTitlesReadOnTheirCards) {
  setWindowSize(GetParam());
  addCharacter(levelTwenty());
  enterTownOnTheWeekend(*this);
  openEntrance(*this);
  auto* title = dynamic_cast<engine::Label*>(test::findByText(*entrance(), "Gift Rain"));
  ASSERT_NE(title, nullptr);
  EXPECT_GE(test::contrastWithTheGround(stage(), *title), test::kNamesReadFrom) << "orange on the orange card";
  EXPECT_THAT(test::textFitFindings(*entrance(), "FunPlayUI", {}, {.frames = true, .contrast = true}), IsEmpty());
}

// The net's "?" beside the count of nets opens the net's tip beside it, under the title's line and inside the window,
// off the border.
TEST_P(GiftCatcherHelp, TheNetsTipOpensByItsMarkInsideTheWindow) {
  setWindowSize(GetParam());
  addCharacter(levelTwenty());
  enterTownOnTheWeekend(*this);
  giveNets(*this, 1);
  openEntrance(*this);
  const engine::Rect mark = test::findByHandler(*entrance(), "onTicketDescClicked")->getWorldBoundingBox();
  press(*this, "onTicketDescClicked");
  engine::Node* name = test::findByText(*entrance(), "Catcher's Net");
  ASSERT_TRUE(name && test::isOnScreen(*name)) << "the net's tip is not shown";
  const engine::Rect tip = test::picturesBox(*name->getParent());
  const engine::Rect inside = insideTheWindow();
  EXPECT_TRUE(inside.contains(tip.origin) && inside.contains({tip.maxX(), tip.maxY()}))
      << "the tip at " << tip.origin.x << "," << tip.origin.y << " to " << tip.maxX() << "," << tip.maxY()
      << " lies on or out of the window's border";
  constexpr float kBeside = 80;  // as far as the tip may stand from its mark
  EXPECT_LE(mark.minY() - tip.maxY(), kBeside) << "the tip stands far below its mark";
  EXPECT_LE(std::abs(mark.maxX() - tip.maxX()), kBeside) << "the tip stands far aside from its mark";
  EXPECT_THAT(test::textFitFindings(*entrance(), "FunPlayUI", {}), IsEmpty());
  stage().savePng("catchergift/net-tip-" + std::to_string(static_cast<int>(GetParam().width)) + ".png");
  press(*this, "onTicketDescCloseClicked");
  EXPECT_FALSE(test::isOnScreen(*name));
}

INSTANTIATE_TEST_SUITE_P(Journey, GiftCatcherHelp, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

TEST_F(Journey, EventCopyGiftCatcherRefusesWithoutANet) {
  addCharacter(levelTwenty());
  enterTownOnTheWeekend(*this);
  openEntrance(*this);
  chooseCopy(*this);
  press(*this, "onEnterCopyClicked");
  EXPECT_TRUE(shows("You lack the item that this needs."));
  EXPECT_TRUE(server().received<req_enter_catcherGift_copy>().empty());

  // The server refuses too, for a level that the client does not check: it says why, and nothing changes.
  giveNets(*this, 1);
  server().intercept<req_enter_catcherGift_copy>([](practice::Session& session, const req_enter_catcherGift_copy&) {
    ack_enter_catcherGift_copy answer;
    answer.errorCode = 91;
    session.send(answer);
  });
  press(*this, "onEnterCopyClicked");
  EXPECT_TRUE(shows("Your level is too low."));
  EXPECT_EQ(Game::getMainRoleSceneType(), SceneType::Town);
  EXPECT_NE(entrance(), nullptr);
  EXPECT_EQ(nets(), 1);
  press(*this, "onMenuItemCloseClicked");
  EXPECT_EQ(entrance(), nullptr);
  ASSERT_NE(hub(), nullptr) << "the hub comes back";
}

TEST_F(Journey, EventCopyGiftCatcherLeftEarlyGoesBackInAndBearsOddCards) {
  addCharacter(levelTwenty());
  enterWithANet(*this);
  waitUntil([] { return Game::getState() == GameState::Playing; }, "the ready count");

  // The HUD's leave opens the settlement while the game runs; going back in closes it and the game goes on.
  press(*this, "onMenuItemGotoCityClicked");
  ASSERT_NE(settlement(), nullptr);
  EXPECT_TRUE(test::findByTags<engine::MenuItem>(*settlement(), {1000, 400, 1})->isEnabled());
  press(*this, "onReturnCopyClicked");
  EXPECT_EQ(settlement(), nullptr);
  ASSERT_NE(CatcherGiftBehaviour::current(), nullptr);
  EXPECT_FALSE(CatcherGiftBehaviour::current()->isOver());

  // Without points there is no card; a leave answer with unknown items, an odd leave type and a card pool that the
  // table lacks are borne.
  press(*this, "onMenuItemGotoCityClicked");
  ASSERT_NE(settlement(), nullptr) << "the settlement opens again";
  // The time runs out behind it: a game that has ended can no longer be gone back into.
  waitUntil([] { return CatcherGiftBehaviour::current()->isOver(); }, "the end of the game", 60);
  EXPECT_FALSE(test::findByTags<engine::MenuItem>(*settlement(), {1000, 400, 1})->isEnabled());
  press(*this, "onGotoGetAwardClicked");
  EXPECT_TRUE(shows("Catch more to win a card."));
  ack_leave_catcherGift_copy odd;
  odd.leaveType = 7;
  server().push(odd);
  ack_leave_catcherGift_copy unknown;
  unknown.leaveType = 1;
  unknown.cards = {{999999, 1, 0}, {101, -3, 0}};
  server().push(unknown);
  waitForAnswers();
  EXPECT_EQ(catcher().FreeFlopsLeft, 2);
  tapCard(*this, 1);
  EXPECT_EQ(catcher().FreeFlopsLeft, 1);
  tapCard(*this, 5);
  stage().savePng("catchergift/odd.png");

  // The way to town refused once: the player reads why and may press again, and is not held in the settlement.
  std::atomic<int> asked = 0;
  server().intercept<req_goto_city_from_catcherGift_copy>(
      [&asked](practice::Session& session, const req_goto_city_from_catcherGift_copy&) {
        ack_goto_city_from_catcherGift_copy answer;
        answer.errorCode = ++asked == 1 ? 1 : 0;
        session.send(answer);
      });
  press(*this, "onGotoCityAfterGetCardClicked");
  stage().run(2.1f);
  EXPECT_TRUE(shows("That cannot be done now."));
  ASSERT_NE(settlement(), nullptr);
  press(*this, "onGotoCityAfterGetCardClicked");
  waitForTown();
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(settlement(), nullptr);
}

class GiftCatcherNumbers : public Journey, public WithParamInterface<engine::Size> {};

// The catch points stand in the middle of the window's height at its left side: the hero's numbers under them rise
// beside them, or are not drawn there, rather than over them or lowered onto him; most still show.
TEST_P(GiftCatcherNumbers, RiseClearOfTheCatchPoints) {
  const engine::Size window = GetParam();
  setWindowSize(window);
  addCharacter(levelTwenty());
  enterWithANet(*this);
  auto* points = dynamic_cast<engine::Label*>(test::findByText(*FightingUI::current(), "Points: 0"));
  ASSERT_NE(points, nullptr);
  waitUntil([] { return Game::getState() == GameState::Playing; }, "the ready count");
  EXPECT_THAT(test::modeTimerFindings(*this, fmt::format("catchergift/timer-{}.png", window.width)), IsEmpty());
  const test::NumbersUnderWords seen = test::strikeTheHeroUnder(
      *this, [points] { return test::inkInWindow(*points).value_or(engine::Rect()); },
      fmt::format("catchergift/numbers-by-the-points-{}.png", window.width));
  EXPECT_EQ(seen.firstOver, "");
  EXPECT_GT(seen.shown, 100u) << "numbers rose";
  EXPECT_GT(seen.besides, 20u) << "frames of numbers beside the points or over them";
}

INSTANTIATE_TEST_SUITE_P(Journey, GiftCatcherNumbers, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);
