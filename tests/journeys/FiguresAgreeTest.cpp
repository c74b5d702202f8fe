// A figure that several screens show has one source, and each screen follows it while open.

#include "app/game/Game.h"
#include "common/Clock.h"
#include "common/Utils.h"
#include "config/system/GlobalCfg.h"
#include "core/role/MainRole.h"
#include "engine/text/Label.h"
#include "engine/widgets/TableView.h"
#include "features/arena/ArenaActivityUI.h"
#include "features/arena/ArenaResultUI.h"
#include "features/arena/ArenaUI.h"
#include "features/charge/ChargeActivityMgr.h"
#include "features/charge/ChargeActivityUI.h"
#include "features/charge/MonthCardUI.h"
#include "features/copy/BattleSuccessUI.h"
#include "features/copy/LevelChooseDialog.h"
#include "features/quest/QuestMgr.h"
#include "features/quest/RoleQuestMgr.h"
#include "features/rank/RankUI.h"
#include "features/sweep/SweepUI.h"
#include "practice_server/Session.h"
#include "protocol/messages/Session.h"
#include "support/Finders.h"
#include "support/game/Fights.h"
#include "support/game/Journey.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/hud/battle/FightingUI.h"

using namespace testing;
using test::Journey;

namespace {

constexpr int kWoods = 503001;
constexpr engine::Point kGate{1832, 215};  // the town's gate to the copies

MainRole& hero() { return *Game::mMainRole; }

int energyOnServer(Journey& journey) {
  int energy = 0;
  journey.server().withSession([&](practice::Session& session) { energy = session.character().energy; });
  return energy;
}

std::string hudEnergy() { return test::textAt(*MainUI::current(), {1100, 1110, 1113}); }
std::string sweepEnergy() { return test::textAt(*uiMgr().find<SweepUI>(), {11, 116}); }
std::string energyOf(int energy) { return Utils::makeStr("%d/%d", energy, hero().getMaxFat()); }

void openChooser(Journey& journey) {
  hero().walkTo(kGate, 0, "run");
  journey.waitUntil([] { return uiMgr().find<LevelChooseDialog>() != nullptr; }, "the copies behind the gate");
}

}  // namespace

// The energy that time brings back while the sweep is open shows on it at once, as on the HUD under it; what a
// sweep spends shows on both too.
TEST_F(Journey, FiguresAgreeOnTheEnergyWhileTheSweepIsOpen) {
  addCharacter({.level = 5}, [](practice::Character& character) {
    character.saved["lastCopy"] = kWoods;
    character.energy = 40;
  });
  enterTown();
  openChooser(*this);
  tapHandler("onGoLevelItemTouchUpInsideClicked", kWoods);
  press(*this, "onMenuItemWipeoutClicked");
  waitUntil([] { return uiMgr().find<SweepUI>() != nullptr; }, "the sweep dialog");
  EXPECT_EQ(sweepEnergy(), energyOf(40));

  // One period of the global table brings back five.
  Clock::set(Clock::now() + GlobalCfg::mRefreshPeriod + 1);
  waitUntil([this] { return energyOnServer(*this) == 45; }, "the energy to come back");
  waitForAnswers();
  EXPECT_EQ(hero().getFat(), 45);
  EXPECT_EQ(sweepEnergy(), energyOf(45)) << "the open sweep follows";
  EXPECT_EQ(hudEnergy(), energyOf(45)) << "and so does the HUD under it";

  press(*this, "onSweep1Clicked");
  press(*this, "onSweepClicked");
  waitForText("Sweep complete.");
  EXPECT_EQ(energyOnServer(*this), 40);
  EXPECT_EQ(sweepEnergy(), energyOf(40));
  press(*this, "onMenuItemCloseClicked");
  waitUntil([] { return uiMgr().find<SweepUI>() == nullptr; }, "the sweep to close");
  EXPECT_EQ(hudEnergy(), energyOf(40));
}

// A new hero's first copies each take their cost, the first as the later ones; the time that the hero then spends in
// the town brings five back each period, up to where the energy began, so that after a few minutes the HUD may read
// as if no copy had been fought.
TEST_F(Journey, FiguresAgreeOnTheEnergyOfANewHerosFirstCopies) {
  addCharacter({.level = 2});
  enterTown();
  const int start = hero().getFat();
  ASSERT_EQ(start, 100);
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    openChooser(*this);
    tapHandler("onGoLevelItemTouchUpInsideClicked", kWoods);
    EXPECT_EQ(test::textAt(*uiMgr().find<LevelChooseDialog>(), {1900, 1901}), "5");
    press(*this, "onMenuItemGotoCityClicked");
    waitUntil([] { return hero().getSceneID() == kWoods && !Game::mIsSwitchingScene; }, "the copy");
    EXPECT_EQ(energyOnServer(*this), start - 5 * run) << "the run's cost";
    waitUntil([&] { return hero().getFat() == start - 5 * run; }, "the cost on the hero");
    test::fightUntil(*this, [] { return uiMgr().find<BattleSuccessUI>() != nullptr; });
    test::takeTheAwardHome(*this, nullptr);
    EXPECT_EQ(hudEnergy(), energyOf(start - 5 * run));
  }
  Clock::set(Clock::now() + 2 * GlobalCfg::mRefreshPeriod + 1);
  waitUntil([&] { return hero().getFat() == start; }, "the energy back, as time brings it");
  EXPECT_EQ(hudEnergy(), energyOf(start));
  Clock::set(Clock::now() + GlobalCfg::mRefreshPeriod + 1);
  stage().run(2);
  waitForAnswers();
  EXPECT_EQ(hero().getFat(), start) << "no more than where it began";
}

// The offers' energy gifts count the energy that the hero has used in their activity, as the sweep took it; a chest
// not yet due says at what energy it comes, and its grey button says why when tapped.
TEST_F(Journey, FiguresAgreeOnTheEnergyUsedOfTheEnergyGifts) {
  addCharacter({.level = 2}, [](practice::Character& character) {
    character.saved["lastCopy"] = kWoods;
    character.energy = 100;
  });
  enterTown();
  openChooser(*this);
  tapHandler("onGoLevelItemTouchUpInsideClicked", kWoods);
  press(*this, "onMenuItemWipeoutClicked");
  waitUntil([] { return uiMgr().find<SweepUI>() != nullptr; }, "the sweep dialog");
  press(*this, "onSweep1Clicked");
  press(*this, "onSweepClicked");
  waitForText("Sweep complete.");
  ASSERT_EQ(energyOnServer(*this), 95);
  press(*this, "onMenuItemCloseClicked");
  waitUntil([] { return uiMgr().find<SweepUI>() == nullptr; }, "the sweep to close");

  press(*this, "onMenuItemChargeActClicked");
  waitUntil([] { return uiMgr().find<ChargeActivityUI>() != nullptr; }, "the offers");
  waitForAnswers();
  tapHandler("onTabTouchUpInside", chargeActivityMgr::kFirstKey + 5);
  waitForAnswers();
  ChargeActivityUI& offers = *uiMgr().find<ChargeActivityUI>();
  ASSERT_EQ(test::textAt(offers, {10006, 1003}), "Energy used:");
  EXPECT_EQ(test::textAt(offers, {10006, 1004}), "5") << "the energy that the sweep took";
  engine::Node& pages = *offers.awardView()->getContainer();
  enum Chest { kOfferChest = 706, kGrandChest = 707 };
  EXPECT_EQ(test::textAt(pages, {kOfferChest * 100}), "At 30");
  EXPECT_EQ(test::textAt(pages, {kGrandChest * 100}), "At 120");
  tapHandler("onMenuItemGetClicked", kOfferChest * 10);
  waitForAnswers();
  EXPECT_TRUE(shows("This chest comes at 30 energy used: 5 so far.")) << "the grey button's tap";

  // A day later the activity goes on, and so does its count.
  press(*this, "onMenuItemCloseClicked");
  waitUntil([] { return uiMgr().find<ChargeActivityUI>() == nullptr; }, "the offers to close");
  Clock::set(Clock::now() + std::time_t{24} * 60 * 60);
  waitForAnswers();
  press(*this, "onMenuItemChargeActClicked");
  waitUntil([] { return uiMgr().find<ChargeActivityUI>() != nullptr; }, "the offers again");
  waitForAnswers();
  tapHandler("onTabTouchUpInside", chargeActivityMgr::kFirstKey + 5);
  waitForAnswers();
  EXPECT_EQ(test::textAt(*uiMgr().find<ChargeActivityUI>(), {10006, 1004}), "5") << "the next day";
}

// The copies list that the quest opens on a later page names the cost of a copy in view, the quest's own, and the
// cost follows the pages that the player turns.
TEST_F(Journey, FiguresAgreeOnTheCostOfTheCopiesInView) {
  constexpr int kMistyGlade = 503025;  // on the fourth page, at 6 energy; those of the first page cost 5
  constexpr int kQuest = 128;          // win Misty Glade
  addCharacter({.level = 20}, [](practice::Character& character) {
    character.saved["lastCopy"] = kMistyGlade - 1;
    character.energy = 100;
    character.saved["quests"]["doing"][std::to_string(kQuest)].append(0);
    for (const auto& [id, quest] : QuestMgr::all()) {
      if (id != kQuest && quest->type != Quest::kDaily) character.saved["quests"]["finished"].append(id);
    }
  });
  enterTown();
  ASSERT_EQ(hero().mRoleQuestMgr->mPathQuestId, kQuest);
  tapHandler("onMenuItemPathFindingClicked");
  waitUntil([] { return uiMgr().find<LevelChooseDialog>() != nullptr; }, "the copies that the quest leads to");
  LevelChooseDialog& chooser = *uiMgr().find<LevelChooseDialog>();
  const auto cost = [&chooser] { return test::textAt(chooser, {1900, 1901}); };
  const auto inView = [&chooser](int copy) {
    const engine::Node* cell = test::findByHandler(chooser, "onGoLevelItemTouchUpInsideClicked", copy);
    return cell && test::isOnScreen(*cell);
  };
  ASSERT_TRUE(inView(kMistyGlade));
  EXPECT_EQ(cost(), "6") << "the quest's copy, not the first page's";

  const engine::Point middle = engine::winSize().center();
  for (int page = 0; page < LevelChooseContainer::kPages && !inView(kWoods); ++page) {
    stage().drag(middle - engine::Point(300, 0), middle + engine::Point(300, 0));
    stage().run(1);
  }
  ASSERT_TRUE(inView(kWoods));
  EXPECT_EQ(cost(), "5") << "the first page's";

  for (int page = 0; page < LevelChooseContainer::kPages && !inView(kMistyGlade); ++page) {
    stage().drag(middle + engine::Point(300, 0), middle - engine::Point(300, 0));
    stage().run(1);
  }
  ASSERT_TRUE(inView(kMistyGlade));
  EXPECT_EQ(cost(), "6") << "the quest's page again";
}

// The diamonds of a month card's day show on the card that gave them, as on the HUD.
TEST_F(Journey, FiguresAgreeOnTheDiamondsOfAMonthCardsDay) {
  enterTown();
  press(*this, "onMenuItemMonthCardClicked");
  waitUntil([] { return uiMgr().find<MonthCardUI>() != nullptr; }, "the month card");
  const int before = hero().getRmb();
  EXPECT_EQ(test::textAt(*uiMgr().find<MonthCardUI>(), {1200, 3000}), std::to_string(before));
  const MonthCardTable* table = uiMgr().find<MonthCardUI>()->table();
  ASSERT_NE(table, nullptr);
  test::tapTags(stage(), *table->tableView()->getContainer(), {1001, 2001});  // day 1
  waitForAnswers();
  ASSERT_EQ(hero().getRmb(), before + 30);
  EXPECT_EQ(test::textAt(*uiMgr().find<MonthCardUI>(), {1200, 3000}), std::to_string(before + 30));
  press(*this, "onMenuCloseClicked");
  EXPECT_EQ(test::textAt(*MainUI::current(), {1100, 1110, 1111}), std::to_string(before + 30));
}

// The rankings give the hero's place on the arena's ladder that the arena gives.
TEST_F(Journey, FiguresAgreeOnTheArenaPlaceInTheRankings) {
  constexpr int kPlace = 36;
  addCharacter({.level = 10}, [](practice::Character& character) { character.saved["arena"]["rank"] = kPlace; });
  enterTown();
  tapHandler("onMenuItemHandClicked");
  stage().run(0.5f);
  press(*this, "onMenuItemSortClicked");
  waitUntil([] { return uiMgr().find<RankEntry>() != nullptr; }, "the menu of rankings");
  press(*this, "onMenuItemArenaPKClicked");
  waitUntil([] { return uiMgr().find<RankUI>() != nullptr; }, "this server's boards");
  waitForAnswers();
  EXPECT_EQ(test::textAt(*uiMgr().find<RankUI>(), {1300, 1304}), "No.36");
}

// The arena's points that a won fight brings show alike in its shop and on the PvP hub.
TEST_F(Journey, FiguresAgreeOnTheArenaPointsOfAWonFight) {
  addCharacter({.level = 10}, [](practice::Character& character) { character.saved["arena"]["points"] = 0; });
  enterTown();
  const auto onServer = [this] {
    int points = 0;
    server().withSession(
        [&](practice::Session& session) { points = session.character().saved["arena"]["points"].asInt(); });
    return points;
  };
  const auto openHub = [this] {
    press(*this, "onMenuItemTreasureClicked");
    waitUntil([] { return uiMgr().find<ArenaActivityUI>() != nullptr; }, "the PvP hub");
    waitForAnswers();
  };
  const auto hubPoints = [] { return test::textAt(*uiMgr().find<ArenaActivityUI>(), {1100, 1001}); };
  openHub();
  EXPECT_EQ(hubPoints(), "0");
  press(*this, "onMenuItemArenaPKClicked");
  waitUntil([] { return uiMgr().find<ArenaUI>() != nullptr; }, "the arena");
  press(*this, "onMenuItemRoleClicked", 1);
  waitUntil([] { return Game::getMainRoleSceneType() == SceneType::Arena && FightingUI::current(); },
            "the arena's fight");
  test::fightUntil(*this, [] { return uiMgr().find<ArenaResultUI>() != nullptr; });
  waitForAnswers();
  const int points = onServer();
  ASSERT_GT(points, 0) << "a won fight brings points";

  press(*this, "onMenuItemGoCityClicked");
  waitForTown();
  waitUntil([] { return uiMgr().find<ArenaUI>() != nullptr; }, "the arena again");
  press(*this, "onMenuItemPvpExchange");
  waitUntil([] { return uiMgr().find<ArenaUI>()->mShopScroll != nullptr; }, "the arena's shop");
  EXPECT_EQ(test::textAt(*uiMgr().find<ArenaUI>(), {1600, 1601}), std::to_string(points)) << "the shop";
  press(*this, "onMenuItemCloseClicked");
  waitUntil([] { return uiMgr().find<ArenaUI>() == nullptr; }, "the town");
  openHub();
  EXPECT_EQ(hubPoints(), std::to_string(points)) << "the PvP hub";
}

// The town may come before the answer that brings the hero's balances, as it does after his opening fight: until it
// comes the HUD's frame shows no diamonds, gold, energy or VIP standing, rather than a 0 that the answer takes back.
TEST_F(Journey, TownHudShowsNoBalancesBeforeTheSaveBringsThem) {
  enum FrameTag { kFrame = 1100, kCurrencies = 1110, kRmb = 1111, kGold = 1112, kEnergy = 1113, kVipHolder = 9000 };
  constexpr int kVipFigure = 100000;
  addCharacter({.level = 12}, [](practice::Character& hero) {
    hero.gold = 200000;
    hero.rmb = 2000;
    hero.energy = 100;
  });
  launchToLogin();
  logIn();
  server().holdBack<ack_getrolesave>();
  tapHandler("onMenuItemStartGameClicked");
  waitForTown();
  waitUntil([this] { return server().heldBack() > 0; }, "the save, held back");
  MainUI& hud = *MainUI::current();
  const auto shown = [&hud](int tag) { return test::textAt(hud, {kFrame, kCurrencies, tag}); };
  const auto vipShown = [&hud] { return test::findByTags(hud, {kFrame, kVipHolder, kVipFigure}) != nullptr; };
  stage().run(1);
  EXPECT_EQ(shown(kRmb), "");
  EXPECT_EQ(shown(kGold), "");
  EXPECT_EQ(shown(kEnergy), "");
  EXPECT_FALSE(vipShown());

  server().sendHeldBack();
  waitForAnswers();
  EXPECT_EQ(shown(kRmb), "2000");
  EXPECT_EQ(shown(kGold), UIMgr::setShowNum(200000));
  EXPECT_EQ(shown(kEnergy), Utils::makeStr("100/%d", hero().getMaxFat()));
  EXPECT_TRUE(vipShown());
}
