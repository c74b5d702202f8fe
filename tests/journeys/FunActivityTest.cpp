// The entertainment hub and its pastimes: the money tree, the lucky wheel, the dice, the twist eggs and the wishing
// well, with the hub's free marks, a refusal by the server and odd data.

#include "app/game/Game.h"
#include "core/role/MainRole.h"
#include "engine/widgets/MenuItem.h"
#include "features/fun/AdventureAwardUI.h"
#include "features/fun/DiceGameMgr.h"
#include "features/fun/DiceGameUI.h"
#include "features/fun/FunnyActStateMgr.h"
#include "features/fun/FunnyActUI.h"
#include "features/fun/LotteryMgr.h"
#include "features/fun/LotteryUI.h"
#include "features/fun/TreviMgr.h"
#include "features/fun/TreviUI.h"
#include "features/fun/TwistEggUI.h"
#include "protocol/messages/Award.h"
#include "protocol/messages/Lottery.h"
#include "support/game/Journey.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"

using namespace testing;
using test::Journey;

namespace {

const Journey::Hero kPlayer{.name = "Robin", .level = 20};

void wellOff(practice::Character& character) {
  character.gold = 50000;
  character.rmb = 500;
}

void openHub(Journey& journey) {
  press(journey, "onMenuItementertainmentClicked");
  journey.waitUntil([] { return uiMgr().find<FunnyActUI>() != nullptr; }, "the entertainment hub");
}

/// Opens the hub and the pastime whose card shows `name`. Four cards fit the row; the fifth needs a swipe.
void openPastime(Journey& journey, const std::string& name) {
  openHub(journey);
  if (name == "Wishing Well") {
    const engine::Point centre = screenCenter();
    journey.stage().drag({centre.x + 300, centre.y}, {centre.x - 300, centre.y});
    journey.stage().run(1);
  }
  journey.tapText(name);
  journey.waitForAnswers();
}

bool isFree(int kind) { return fun::states()->checkFunnyActIsCanFreePlay(kind); }

bool enabled(engine::Node& root, std::initializer_list<int> tags) {
  return test::findByTags<engine::MenuItem>(root, tags)->isEnabled();
}

TEST_F(Journey, FunActivityHubLeadsToTheTreeTheWheelAndTheDice) {
  addCharacter(kPlayer, wellOff);
  enterTown();
  openHub(*this);
  EXPECT_THAT(texts(), IsSupersetOf({"Money Tree", "Lucky Wheel", "Dice", "Capsules"}));
  EXPECT_THAT(uiMgr().find<FunnyActUI>()->activities(), SizeIs(5));
  stage().savePng("fun-hub.png");

  // The money tree: two free shakes at this level, then the mark goes out.
  EXPECT_TRUE(isFree(FunnyActStateMgr::kMoneyTree));
  tapText("Money Tree");
  waitUntil([] { return uiMgr().find<AdventureAwardUI>() != nullptr; }, "the money tree");
  EXPECT_THAT(texts(), IsSupersetOf({"Free shakes left: 2", "Next shake: 200 gold", "Free shake"}));
  const std::int64_t gold = Game::mMainRole->getGold();
  press(*this, "onGetMoneyClicked");
  EXPECT_TRUE(shows("The tree dropped 200 gold!"));
  EXPECT_EQ(Game::mMainRole->getGold(), gold + 200);
  press(*this, "onGetMoneyClicked");
  EXPECT_TRUE(shows("Free shakes left: 0"));
  EXPECT_TRUE(shows("Shake"));  // the next shake is paid
  EXPECT_FALSE(isFree(FunnyActStateMgr::kMoneyTree));
  stage().savePng("fun-tree.png");
  press(*this, "onMenuItemCloseClicked");

  // The lucky wheel: one free draw turns the wheel, and its prize joins the history.
  openPastime(*this, "Lucky Wheel");
  auto* wheel = uiMgr().find<LotteryUI>();
  ASSERT_NE(wheel, nullptr);
  waitUntil([this] { return !server().received<req_lottery_lucky_player>().empty(); }, "the lucky players");
  EXPECT_THAT(texts(), Contains("Marigold"));
  press(*this, "onMenuItemLotteryButtonClicked");
  EXPECT_FALSE(enabled(*wheel, {1300, 1330, 1331}));
  waitUntil(
      [&] {
        return Game::mLotteryMgr->getLotteryItemSize() == 1 && enabled(*wheel, {1300, 1330, 1331});
      },
      "the wheel to stop");
  stage().savePng("fun-wheel.png");
  press(*this, "onMenuItemCloseClicked");

  // The dice: without a history the hub asks first; a free roll walks the piece and gives the cell's prize.
  openPastime(*this, "Dice");
  auto* dice = uiMgr().find<DiceGameUI>();
  ASSERT_NE(dice, nullptr);
  EXPECT_THAT(server().received<req_dice_lottery_state>(), SizeIs(2));  // the login's and the hub's
  EXPECT_THAT(texts(), Contains("Free roll"));
  press(*this, "onMenuItemFreeRollClicked");
  EXPECT_FALSE(dice->canRoll());
  waitUntil([&] { return dice->canRoll(); }, "the piece to walk");
  EXPECT_EQ(fun::dice()->history().size(), 1u);
  EXPECT_GT(fun::dice()->mCurCell, 0);
  EXPECT_TRUE(shows("You got:"));
  stage().savePng("fun-dice.png");
  press(*this, "onMenuItemHistoryClicked");
  EXPECT_THAT(texts(), Contains(HasSubstr(" x")));
  press(*this, "onMenuItemCloseHistoryClicked");
  press(*this, "onMenuItemCloseClicked");
  EXPECT_EQ(uiMgr().find<DiceGameUI>(), nullptr);
}

TEST_F(Journey, FunActivityEggsOneAndTenAndAWish) {
  addCharacter(kPlayer, wellOff);
  enterTown();
  openPastime(*this, "Capsules");
  auto* eggs = uiMgr().find<TwistEggUI>();
  ASSERT_NE(eggs, nullptr);
  EXPECT_EQ(eggs->getClickedIndex(), 1);  // the fair's egg, while its fair runs
  press(*this, "onMenuItemType2Clicked");
  stage().run(1.5f);  // the machines' clock says what is free
  EXPECT_THAT(texts(), Contains("Free now"));
  stage().savePng("fun-eggs.png");

  const auto finished = [&](int panel) { return test::findByTags(*eggs, {3000, panel, 2000})->isVisible(); };
  press(*this, "onMenuItemOnceTwistEggClicked");
  waitUntil([&] { return eggs->results().size() == 1 && finished(3100); }, "the egg to open");
  press(*this, "onMenuItemOnceCloseClicked");
  EXPECT_THAT(server().received<req_twistegg_get>(), SizeIs(1));
  EXPECT_EQ(server().received<req_twistegg_get>()[0].is_free, 1);

  const std::int64_t gold = Game::mMainRole->getGold();
  press(*this, "onMenuItemTenTwistEggClicked");
  waitUntil(
      [&] {
        if (eggs->results().size() == 10 && finished(3200)) return true;
        stage().tap(screenCenter());  // a rare egg waits for a touch
        return false;
      },
      "ten eggs to open");
  EXPECT_EQ(Game::mMainRole->getGold(), gold - 9000);
  stage().savePng("fun-eggs-ten.png");
  press(*this, "onMenuItemTenCloseClicked");
  press(*this, "onMenuItemCloseClicked");

  // The wishing well: the free wish first, after which the ten button opens too.
  openPastime(*this, "Wishing Well");
  auto* well = uiMgr().find<TreviUI>();
  ASSERT_NE(well, nullptr);
  EXPECT_TRUE(isFree(FunnyActStateMgr::kWishingWell));
  EXPECT_FALSE(enabled(*well, {1000, 4000, 4100, 4102}));
  press(*this, "onMenuItemOnceLotteryClicked");
  EXPECT_EQ(Game::mTreviMgr->mMyAwards.size(), 1u);
  EXPECT_FALSE(isFree(FunnyActStateMgr::kWishingWell));
  EXPECT_TRUE(enabled(*well, {1000, 4000, 4100, 4102}));
  EXPECT_THAT(texts(), Contains("No free wish left"));
  stage().savePng("fun-well.png");
}

TEST_F(Journey, FunActivityRefusalsLoseNothing) {
  addCharacter(kPlayer, wellOff);
  enterTown();
  server().intercept<req_moneytreeop>(
      [](practice::Session& session, const req_moneytreeop&) { session.answer<ack_moneytreeop>(1); });
  server().intercept<req_dice_lottery>(
      [](practice::Session& session, const req_dice_lottery&) { session.answer<ack_dice_lottery>(2); });
  openPastime(*this, "Money Tree");
  const std::int64_t gold = Game::mMainRole->getGold();
  press(*this, "onGetMoneyClicked");
  EXPECT_TRUE(shows("The tree did not shake. Try again."));
  EXPECT_EQ(Game::mMainRole->getGold(), gold);
  EXPECT_TRUE(shows("Free shakes left: 2"));
  press(*this, "onGetMoneyClicked");  // the lock went with the refusal
  EXPECT_THAT(server().received<req_moneytreeop>(), SizeIs(2));
  press(*this, "onMenuItemCloseClicked");

  // A refused roll stops the die and lets the player roll again.
  openPastime(*this, "Dice");
  auto* dice = uiMgr().find<DiceGameUI>();
  ASSERT_NE(dice, nullptr);
  press(*this, "onMenuItemFreeRollClicked");
  EXPECT_TRUE(shows("Your VIP level is too low."));
  EXPECT_TRUE(dice->canRoll());
  EXPECT_TRUE(enabled(*dice, {10001, 1021, 1001}));
  press(*this, "onMenuItemFreeRollClicked");
  EXPECT_THAT(server().received<req_dice_lottery>(), SizeIs(2));
  EXPECT_TRUE(fun::dice()->history().empty());
}

TEST_F(Journey, FunActivityTakesOddDataCalmly) {
  addCharacter(kPlayer, wellOff);
  enterTown();
  openPastime(*this, "Lucky Wheel");
  ASSERT_NE(uiMgr().find<LotteryUI>(), nullptr);

  // Lucky players: none, then many with odd names and a prize the table lacks.
  server().push(ack_lottery_lucky_player());
  waitForAnswers();
  ack_lottery_lucky_player lucky;
  for (int n = 0; n < 40; ++n) {
    obj_lottery_lucky_player player;
    player.name = n % 2 ? "龍騎士" : "100%s %d%%";
    player.prizeId = n % 3 ? 1 : 99999;
    lucky.players.push_back(player);
  }
  server().push(lucky);
  waitForAnswers();
  EXPECT_THAT(texts(), IsSupersetOf({"龍騎士", "100%s %d%%"}));

  // A draw whose answer lists fewer prizes than it counts, and one with none: the buttons come back.
  ack_n_lottery draw;
  draw.draws = 10;
  draw.prizePosition = 3;
  draw.prizes = {101};
  draw.nextPrize = 1;
  uiMgr().find<LotteryUI>()->mIsNLottery = true;
  server().push(draw);
  auto* wheel = uiMgr().find<LotteryUI>();
  waitUntil([&] { return wheel->mShownAwardCount == 0 && enabled(*wheel, {1300, 1330, 1331}); }, "the short draw");
  press(*this, "onMenuItemCloseClicked");

  // The well: big wins with an unknown prize and odd names; the dice: a history item the table lacks.
  ack_wishing_well_get_data data;
  data.begin_time = 1;
  data.end_time = 2;
  obj_wishing_well_big_award_record odd;
  odd.first_text = "%s%n";
  odd.second_text = "東方";
  odd.award_id = 1;
  odd.count = 1;
  data.big_awards.push_back(odd);
  odd.award_id = 424242;
  data.big_awards.push_back(odd);
  server().push(data);
  waitForAnswers();
  EXPECT_EQ(Game::mTreviMgr->mCSAwards.size(), 1u);
  EXPECT_EQ(Game::mTreviMgr->mCSAwards[0].firstText, "東方");

  ack_twistegg_info none;
  server().push(none);
  waitForAnswers();
  openPastime(*this, "Capsules");
  EXPECT_NE(uiMgr().find<TwistEggUI>(), nullptr);
}

}  // namespace
