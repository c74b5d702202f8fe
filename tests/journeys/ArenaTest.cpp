// The ranked arena, from the town's PvP hub: the ladder, a challenge fought to a win and back on the ladder a rank
// higher; refusals that the server and the cool-down give; odd ladders; and the point shop.

#include <string>
#include <vector>

#include "app/game/Game.h"
#include "core/role/MainRole.h"
#include "features/arena/ArenaActivityUI.h"
#include "features/arena/ArenaResultUI.h"
#include "features/arena/ArenaUI.h"
#include "features/arena/PvPMgr.h"
#include "practice_server/Session.h"
#include "protocol/messages/Arena.h"
#include "support/Faults.h"
#include "support/Finders.h"
#include "support/game/Fights.h"
#include "support/game/Journey.h"
#include "uilogic/UIMgr.h"
#include "uilogic/dialogs/BuyDialogs.h"
#include "uilogic/hud/battle/FightingUI.h"

using namespace testing;
using practice::Session;
using test::Journey;

namespace {

constexpr int kLadder = 1400;

ArenaUI* ladder() { return uiMgr().find<ArenaUI>(); }
PvPMgr& arena() { return *Game::mPvPMgr; }

Journey::Hero levelTen() { return {.name = "Robin", .level = 10}; }

bool inArena() { return Game::getMainRoleSceneType() == SceneType::Arena && FightingUI::current(); }

/// From the town's PvP button through the hub to the ladder.
void openLadder(Journey& journey) {
  press(journey, "onMenuItemTreasureClicked");
  journey.waitUntil([] { return uiMgr().find<ArenaActivityUI>() != nullptr; }, "the PvP hub");
  press(journey, "onMenuItemArenaPKClicked");
  journey.waitUntil([] { return ladder() != nullptr; }, "the arena");
}

std::string ladderText(std::initializer_list<int> tags) { return test::textAt(*ladder(), tags); }

obj_pvp_role opponent(int roleId, const std::string& name, int templateId, int rank) {
  return {.roleId = roleId,
          .name = name,
          .level = 12,
          .templateId = templateId,
          .echoValue = 7,
          .rank = rank,
          .battleForce = 2400};
}

}  // namespace

TEST_F(Journey, ArenaChallengeIsFoughtWonAndTheLadderComesBackARankHigher) {
  addCharacter(levelTen());
  enterTown();
  openLadder(*this);
  EXPECT_THAT(server().received<req_pvp_point>(), SizeIs(2)) << "at login and as the hub opens";
  EXPECT_EQ(uiMgr().find<ArenaActivityUI>(), nullptr) << "the ladder takes the hub's place";
  EXPECT_EQ(ladder()->enemyCount(), 6);
  EXPECT_EQ(ladderText({kLadder, 1402}), "No. 41");
  EXPECT_EQ(ladderText({kLadder, 1401}), "Robin Lv.10");
  EXPECT_EQ(ladderText({1200, 1201}), "10") << "the day's challenges";
  EXPECT_TRUE(ladder()->canChallenge());
  EXPECT_FALSE(test::findByTags<engine::Node>(*ladder(), {1500})->isVisible()) << "no cool-down yet";
  stage().savePng("arena/ladder.png");

  const int challenged = arena().getEnemyIdByIndex(1);
  press(*this, "onMenuItemRoleClicked", 1);
  waitUntil(inArena, "the arena's fight");
  EXPECT_EQ(ladder(), nullptr);
  ASSERT_NE(Game::mFriendRole.get(), nullptr) << "the opponent stands in the arena";
  EXPECT_EQ(Game::mFriendRole->getName(), arena().getEnemyInfo(challenged)->name);
  stage().savePng("arena/fight.png");
  test::fightUntil(*this, [] { return uiMgr().find<ArenaResultUI>() != nullptr; });
  EXPECT_THAT(server().received<req_PvpResult>(),
              ElementsAre(AllOf(Field(&req_PvpResult::won, 1), Field(&req_PvpResult::roleId, challenged))));
  EXPECT_TRUE(shows("You won the fight!"));
  stage().savePng("arena/result.png");

  press(*this, "onMenuItemGoCityClicked");
  waitForTown();
  waitUntil([] { return ladder() != nullptr; }, "the arena again");
  EXPECT_EQ(ladderText({kLadder, 1402}), "No. 36") << "the beaten opponent's rank";
  EXPECT_EQ(ladderText({1200, 1201}), "9");
  EXPECT_TRUE(shows("met your challenge")) << "the fight's line in the log";
  EXPECT_FALSE(ladder()->canChallenge()) << "a cool-down follows a fight";
  EXPECT_EQ(ladderText({1500, 1503}), "01:00");
  stage().savePng("arena/after-fight.png");

  // A challenge during the cool-down goes nowhere, and says why.
  press(*this, "onMenuItemRoleClicked", 1);
  EXPECT_TRUE(shows("You cannot challenge anyone while the cool-down runs."));
  EXPECT_THAT(server().received<req_begin_pvp>(), SizeIs(1));
  server().withSession([](Session& session) { EXPECT_EQ(session.character().saved["arena"]["rank"].asInt(), 36); });

  press(*this, "onMenuItemCloseClicked");
  EXPECT_EQ(ladder(), nullptr);
}

TEST_F(Journey, ArenaRefusalsTellWhyAndLoseNothing) {
  addCharacter(levelTen(), [](practice::Character& character) { character.rmb = 1; });
  enterTown();
  openLadder(*this);
  // The server has no challenge left for the hero: the ladder is asked again, and the hero stays in town.
  server().intercept<req_begin_pvp>([](Session& session, const req_begin_pvp&) { session.answer<ack_begin_pvp>(33); });
  press(*this, "onMenuItemRoleClicked", 2);
  EXPECT_TRUE(shows("You have no challenges left today."));
  EXPECT_TRUE(Game::mainRoleIsInTown());
  EXPECT_THAT(server().received<req_getPvpRank>(), SizeIs(2)) << "the refusal brings the ladder up to date";
  ASSERT_NE(ladder(), nullptr);
  EXPECT_EQ(ladderText({1200, 1201}), "10");

  // An unknown refusal is still told.
  server().intercept<req_begin_pvp>([](Session& session, const req_begin_pvp&) { session.answer<ack_begin_pvp>(77); });
  press(*this, "onMenuItemRoleClicked", 1);
  EXPECT_TRUE(shows("That cannot be done now."));
  EXPECT_TRUE(Game::mainRoleIsInTown());

  // Ending a cool-down costs more diamonds than the hero has: no dialog, nothing sent.
  ladder()->starCollingTimer(65, 2);
  EXPECT_EQ(ladderText({1500, 1503}), "01:05");
  press(*this, "onMenuItemCoolingClicked");
  EXPECT_TRUE(shows("You do not have enough diamonds."));
  EXPECT_THAT(server().received<req_fresh_pvp_immediately>(), IsEmpty());
  EXPECT_FALSE(ladder()->canChallenge());
}

TEST_F(Journey, ArenaLadderTakesOddListsNamesAndRows) {
  test::Faults faults;  // the opponent whose template has no row is reported
  addCharacter(levelTen());
  enterTown();
  std::vector<obj_pvp_role> seven;
  const char* names[] = {"火狐 100% %s%n", "风之追忆者六个人", "A very long name for a card of the arena",
                         "Robin",          "╩╨╧255,0,0╟╬╡Red", "",
                         "Seventh"};
  for (int i = 0; i < 7; ++i) seven.push_back(opponent(800100 + i, names[i], i == 3 ? 999 : 1 + i % 7, 30 - i));
  server().intercept<req_getPvpRank>([&seven](Session& session, const req_getPvpRank& request) {
    ack_getPvpRank answer;
    answer.kind = request.kind;
    answer.rank = 41;
    answer.opponents = request.kind == 1 ? seven : std::vector<obj_pvp_role>(seven.begin(), seven.begin() + 3);
    answer.log = {{.opponentName = "火狐 100% %s%n", .outcome = 0, .initiator = 0, .rank = 42, .rankChange = 2}};
    session.send(answer);
  });
  openLadder(*this);
  EXPECT_EQ(ladder()->enemyCount(), 7) << "three rows: 3, 3, 1";
  EXPECT_TRUE(shows("火狐 100% %s%n"));
  EXPECT_TRUE(shows("Red")) << "a name's marks are shown as text";
  EXPECT_TRUE(shows("Challenged by"));
  EXPECT_FALSE(faults.take().empty()) << "the template without a row";
  stage().savePng("arena/odd-ladder.png");

  press(*this, "onMenuItemRefreshClicked");
  EXPECT_EQ(ladder()->enemyCount(), 3);
  EXPECT_EQ(test::findByTags<engine::Node>(*ladder(), {kLadder, 10004}), nullptr) << "the other cards are gone";

  // An empty ladder shows no cards, and a challenge by index goes nowhere.
  seven.clear();
  press(*this, "onMenuItemCloseClicked");
  openLadder(*this);
  EXPECT_EQ(ladder()->enemyCount(), 0);
  arena().chooseEnemy(1);
  EXPECT_THAT(server().received<req_begin_pvp>(), IsEmpty());
}

TEST_F(Journey, ArenaShopSellsForPointsAndTellsARefusal) {
  addCharacter(levelTen(), [](practice::Character& character) { character.saved["arena"]["points"] = 50; });
  enterTown();
  openLadder(*this);
  press(*this, "onMenuItemPvpExchange");
  ASSERT_NE(ladder(), nullptr);
  EXPECT_NE(ladder()->mShopScroll, nullptr) << "the exchange mode";
  EXPECT_EQ(ladderText({1600, 1601}), "50");
  EXPECT_TRUE(shows("Arena Shop"));
  stage().savePng("arena/shop.png");

  // Goods 1 costs 10 points.
  press(*this, "onDescAwardTouchUpInsideClicked", 9001);
  waitUntil([] { return uiMgr().find<BulkPurchaseDialogUI>() != nullptr; }, "the purchase dialog");
  stage().savePng("arena/purchase.png");
  tapText("Buy");
  waitForText("Exchanged.");
  EXPECT_EQ(ladderText({1600, 1601}), "40");
  EXPECT_THAT(server().received<req_pvp_point_exchange>(),
              ElementsAre(AllOf(Field(&req_pvp_point_exchange::goodsId, 1), Field(&req_pvp_point_exchange::count, 1))));

  // A refusal says so, and the balance stays the server's.
  server().intercept<req_pvp_point_exchange>([](Session& session, const req_pvp_point_exchange&) {
    ack_pvp_point_exchange answer;
    answer.errorCode = 37;
    answer.points = 40;
    session.send(answer);
  });
  press(*this, "onDescAwardTouchUpInsideClicked", 9001);
  waitUntil([] { return uiMgr().find<BulkPurchaseDialogUI>() != nullptr; }, "the purchase dialog");
  tapText("Buy");
  waitForText("The exchange failed.");
  EXPECT_EQ(arena().getPvpPoints(), 40);
  server().withSession([](Session& session) { EXPECT_EQ(session.character().saved["arena"]["points"].asInt(), 40); });
}
