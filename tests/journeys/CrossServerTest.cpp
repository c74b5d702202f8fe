// The cross-server war, from the town's PvP hub: the ladder of opponents from other servers, a challenge fought to a
// win and back on the ladder a rank higher; worship in the worship window; the rankings, filled a page at a time;
// refusals that the server and the screen give; and odd lists.

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "app/game/Game.h"
#include "common/Clock.h"
#include "core/role/MainRole.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/TableView.h"
#include "features/arena/ArenaActivityUI.h"
#include "features/arena/ArenaResultUI.h"
#include "features/arena/ArenaUI.h"
#include "features/crosswar/CrossServiceWarMgr.h"
#include "features/crosswar/CrossServiceWarTableView.h"
#include "features/crosswar/CrossServiceWarUI.h"
#include "features/inspect/CheckPlayer.h"
#include "features/petarena/ArenaTipUI.h"
#include "features/teamup/TeamTableView.h"
#include "features/teamup/TeamWithFriends.h"
#include "practice_server/Session.h"
#include "protocol/messages/Bag.h"
#include "protocol/messages/CrossServerWar.h"
#include "protocol/messages/Purchase.h"
#include "protocol/messages/Session.h"
#include "support/Faults.h"
#include "support/Finders.h"
#include "support/game/Fights.h"
#include "support/game/Journey.h"
#include "support/game/TextFit.h"
#include "tcp/RequestLock.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/FightingUI.h"

using namespace testing;
using practice::Session;
using test::Journey;

namespace {

constexpr int kWar = 8000;
constexpr int kLadder = 1400;

CrossServiceWarUI* warScreen() { return uiMgr().find<CrossServiceWarUI>(); }
CrossServiceWarMgr& war() { return *CrossServiceWarMgr::mCurrent; }

Journey::Hero levelTwenty() { return {.name = "Robin", .level = 20}; }

bool inWar() { return Game::getMainRoleSceneType() == SceneType::CrossServerWar && FightingUI::current(); }

std::string warText(std::initializer_list<int> tags) { return test::textAt(*warScreen(), tags); }

/// From the town's PvP button through the hub to the war screen, on whichever tab the week's windows choose.
void openWar(Journey& journey) {
  press(journey, "onMenuItemTreasureClicked");
  journey.waitUntil([] { return uiMgr().find<ArenaActivityUI>() != nullptr; }, "the PvP hub");
  press(journey, "onMenuItemServiceWarClicked");
  journey.waitUntil([] { return warScreen() != nullptr; }, "the cross-server war");
  journey.waitForAnswers();
}

/// The journeys begin on a Monday noon, in the war's window; this moves the clock on to Saturday 23:00, in the
/// worship window, or to Monday 00:30 a week on, when the war is open again.
void moveToWorship() { Clock::advance(std::chrono::hours(24 * 5 + 11)); }

int rowsShown() {
  const CrossServiceWarTableView* view = warScreen()->mTableView;
  return view && view->table() ? view->table()->getCellCount() : 0;
}

/// What the worship list's row shows in the column under `heading`: the row's figure nearest below it.
std::string shownUnder(const std::string& heading, int row) {
  const engine::Node* head = test::findByText(*test::findByTags<engine::Node>(*warScreen(), {7000}), heading);
  const engine::TableViewCell* cell = warScreen()->mTableView->table()->cellAtIndex(row);
  if (!head || !cell) return "no " + heading + " or no row";
  const float x = head->convertToWorld(head->getContentSize().center()).x;
  const engine::Label* nearest = nullptr;
  float distance = 0;
  for (const engine::Node* child : cell->getChildren()) {
    const auto* label = dynamic_cast<const engine::Label*>(child);
    if (!label) continue;
    const float away = std::abs(label->convertToWorld(label->getContentSize().center()).x - x);
    if (!nearest || away < distance) std::tie(nearest, distance) = std::tuple(label, away);
  }
  return nearest && distance < 30 ? nearest->getString() : "nothing under " + heading;
}

}  // namespace

TEST_F(Journey, CrossServerWarIsChallengedFoughtWonAndItsBestWorshipped) {
  addCharacter(levelTwenty());
  enterTown();
  openWar(*this);
  EXPECT_EQ(uiMgr().find<ArenaActivityUI>(), nullptr) << "the war takes the hub's place";
  EXPECT_EQ(warScreen()->mCurTab, CrossServiceWarUI::kWarTab) << "Monday noon is in the war's window";
  EXPECT_THAT(server().received<req_cspvp_log>(), ElementsAre(Field(&req_cspvp_log::count, 5)));
  EXPECT_EQ(warScreen()->mEnemyCount, 6);
  EXPECT_EQ(warText({kWar, kLadder, 1402}), "No. 41");
  EXPECT_EQ(warText({kWar, kLadder, 1401}), "Robin Lv.20");
  EXPECT_EQ(warText({kWar, kLadder, 1200, 1201}), "10") << "the day's challenges";
  EXPECT_TRUE(warScreen()->mCanChallenge);
  stage().savePng("crosswar/ladder.png");

  const std::vector<obj_crossservicewar_role> ladder = war().enemies();
  const obj_crossservicewar_role challenged = war().enemies().front();
  press(*this, "onMenuItemRoleClicked", 1);
  EXPECT_THAT(server().received<req_begin_cspvp>(),
              ElementsAre(AllOf(Field(&req_begin_cspvp::serverId, challenged.serverId),
                                Field(&req_begin_cspvp::roleId, challenged.roleId),
                                Field(&req_begin_cspvp::rank, challenged.rank))));
  waitUntil(inWar, "the war's fight");
  EXPECT_EQ(warScreen(), nullptr);
  ASSERT_NE(Game::mFriendRole.get(), nullptr) << "the opponent stands in the lists";
  EXPECT_EQ(Game::mFriendRole->getName(), challenged.name);
  stage().savePng("crosswar/fight.png");
  EXPECT_TRUE(test::walkToAreaEnd(*this, true))
      << "the hero whole in the window, clear of the skill buttons, at the lists' far end";
  test::fightUntil(*this, [] { return uiMgr().find<ArenaTipUI>() != nullptr; });
  EXPECT_THAT(
      server().received<req_cspvp_result>(),
      ElementsAre(AllOf(Field(&req_cspvp_result::won, 1), Field(&req_cspvp_result::roleId, challenged.roleId))));
  EXPECT_TRUE(shows("The fight is won.")) << "the hero fought, not pets";
  stage().savePng("crosswar/result.png");

  press(*this, "onMenuItemGoCityClicked");
  waitForTown();
  waitUntil([] { return warScreen() != nullptr && warScreen()->mEnemyCount > 0; }, "the ladder again");
  waitForAnswers();
  EXPECT_EQ(warText({kWar, kLadder, 1402}), "No. 36") << "the beaten opponent's rank";
  EXPECT_EQ(warText({kWar, kLadder, 1200, 1201}), "9");
  EXPECT_EQ(warText({kWar, kLadder, 1421}), "20") << "the war points of a win";
  EXPECT_TRUE(shows("met your challenge")) << "the fight's line in the log";
  EXPECT_FALSE(warScreen()->mCanChallenge) << "a cool-down follows a fight";
  // A minute, of which the frames that waited for the answers may have taken a second on a slow build.
  EXPECT_THAT(warText({kWar, kLadder, 1400, 1401}), AnyOf("01:00", "00:59"));
  stage().savePng("crosswar/after-fight.png");
  press(*this, "onMenuItemRoleClicked", 1);
  EXPECT_TRUE(shows("You cannot challenge anyone while the cool-down runs."));
  EXPECT_THAT(server().received<req_begin_cspvp>(), SizeIs(1));
  server().withSession([](Session& session) { EXPECT_EQ(session.character().saved["crosswar"]["rank"].asInt(), 36); });

  // One more challenge, for diamonds: the hero's VIP level allows one a day.
  press(*this, "onMenuItemCrossServiceAddNumClicked");
  EXPECT_LT(test::findByTags<engine::Node>(*warScreen(), {1800})->getPositionX(), 2000) << "the purchase panel";
  EXPECT_EQ(warText({1800, 1801}), "x1");
  EXPECT_EQ(warText({1800, 1851}), "0") << "nothing more to buy after this one";
  EXPECT_TRUE(shows("Left after buying")) << "the count is of what is left once the chosen ones are bought";
  press(*this, "onMenuItemCrossServiceRightClicked");
  EXPECT_EQ(warText({1800, 1801}), "x1");
  stage().savePng("crosswar/purchase.png");
  press(*this, "onMenuItemCrossServiceBuyTimesClicked");
  EXPECT_THAT(server().received<req_buy_crossservicewartimes>(),
              ElementsAre(Field(&req_buy_crossservicewartimes::count, 1)));
  EXPECT_TRUE(shows("Challenges bought for Diamonds 20"));
  EXPECT_EQ(warText({kWar, kLadder, 1200, 1201}), "10");
  EXPECT_EQ(Game::mMainRole->getCrossServiceWarBuyTimes(), 1);

  // The worship window: the screen opens on the worship tab, with the list of the season's best.
  press(*this, "onMenuItemGobackClicked");
  moveToWorship();
  openWar(*this);
  ASSERT_EQ(warScreen()->mCurTab, CrossServiceWarUI::kWorshipTab);
  EXPECT_EQ(war().getWorshipDataSize(), 3);
  EXPECT_EQ(rowsShown(), 3);
  EXPECT_EQ(warText({7000, 1001, 3001}), "Sat 22:30") << "the worship window's start";
  EXPECT_EQ(warText({7000, 1001, 3015}), "Sun 23:59");
  EXPECT_EQ(warText({7000, 3004}), "3") << "the free worships of the day";
  // Each column has its heading, and a name that the ladder showed too is one player, with the ladder's figures.
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE(war().mWorshipDatas[static_cast<std::size_t>(row)].name);
    EXPECT_EQ(shownUnder("Player", row), war().mWorshipDatas[static_cast<std::size_t>(row)].name);
    EXPECT_EQ(shownUnder("Rank", row), std::to_string(row + 1));
    for (const obj_crossservicewar_role& opponent : ladder) {
      if (opponent.name != shownUnder("Player", row)) continue;
      EXPECT_EQ(shownUnder("Level", row), std::to_string(opponent.level)) << "the ladder's No. " << opponent.rank;
      EXPECT_EQ(shownUnder("Battle force", row), std::to_string(opponent.battleForce));
    }
  }
  stage().savePng("crosswar/worship.png");
  const std::int64_t gold = Game::mMainRole->getGold();
  press(*this, "onMenuItemCommonWorshipClick");
  waitForText("You worshipped, and received:");
  EXPECT_EQ(warText({7000, 3004}), "2") << "the answer asks for the tab again";
  EXPECT_EQ(warText({7000, 1002, 3007}), "2.00%");
  EXPECT_GT(Game::mMainRole->getGold(), gold) << "the worship's award";
  press(*this, "worshipCallBack");
  const int worshipped = warScreen()->mWorshipTargetId;
  EXPECT_THAT(war().mWorshipDatas, Contains(Field(&WorshipData::roleId, worshipped))) << "a row of the list";
  EXPECT_THAT(server().received<req_worship>(),
              ElementsAre(Field(&req_worship::kind, "common"),
                          AllOf(Field(&req_worship::roleId, worshipped), Field(&req_worship::kind, ""))));
  EXPECT_EQ(warText({7000, 3004}), "1");

  // A worship for a friend: the panel opens on the hero's friends, and the first of them is worshipped.
  press(*this, "onMenuItemSendWorshipClick");
  const TeamWithFriends* friends = uiMgr().find<TeamWithFriends>();
  ASSERT_NE(friends, nullptr);
  ASSERT_FALSE(friends->table().cards().empty()) << "the friends to choose from";
  const int chosen = friends->table().cards().front().roleId;
  stage().savePng("crosswar/worship-friend.png");
  {
    // Its hint stands over OK, clear of it.
    auto* hint = test::findByTags<engine::Label>(*uiMgr().find<TeamWithFriends>(), {1700, 1777});
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->getString(), "Choose whom to worship.");
    const std::optional<engine::Rect> ink = test::inkInWindow(*hint);
    ASSERT_TRUE(ink);
    const engine::Rect ok =
        test::findByTags<engine::MenuItem>(*uiMgr().find<TeamWithFriends>(), {1700, 1790, 1791})->getWorldBoundingBox();
    EXPECT_GE(ink->minY(), ok.maxY()) << "the hint's foot on OK";
  }
  press(*this, "onMenuItemGoToItemCopyClicked");
  EXPECT_THAT(server().received<req_worship>(),
              ElementsAre(_, _, AllOf(Field(&req_worship::roleId, chosen), Field(&req_worship::kind, ""))));
  EXPECT_EQ(warText({7000, 3004}), "0");

  // No ranking shows while the worship window is open.
  const std::size_t asked = server().received<req_get_cspvp_rolerank>().size();
  press(*this, "onMenuItemRankingSimpleClicked");
  EXPECT_TRUE(shows("The rankings show once the worship window closes."));
  EXPECT_EQ(server().received<req_get_cspvp_rolerank>().size(), asked);
  // Back on the worship tab, its list is there again, once.
  press(*this, "onMenuItemWarShipClicked");
  waitForAnswers();
  EXPECT_EQ(war().getWorshipDataSize(), 3);
  EXPECT_EQ(rowsShown(), 3);
  // Pages whose bounds lie at the ends of the range: the rows are kept, and no next page is asked for.
  const std::size_t pagesAsked = server().received<req_get_beworship_data>().size();
  server().withSession([](practice::Session& session) {
    for (const auto& [first, last] : {std::pair{4, INT_MIN}, std::pair{INT_MIN, INT_MAX}}) {
      ack_get_beworship_data page;
      page.first = first;
      page.last = last;
      page.members.resize(1);
      session.send(page);
    }
  });
  waitUntil([] { return war().getWorshipDataSize() == 5; }, "the two odd pages");
  waitForAnswers();
  EXPECT_EQ(server().received<req_get_beworship_data>().size(), pagesAsked);
  EXPECT_EQ(rowsShown(), 5);
  // Worships of the day counted at the end of the range leave the most free ones, and nothing overflows.
  server().withSession([](practice::Session& session) {
    ack_worship_info info;
    info.commonTimes = INT_MIN;
    session.send(info);
  });
  waitUntil([] { return warText({7000, 3004}) == "2147483647"; }, "the odd count of worships");
  press(*this, "onMenuItemGobackClicked");
  EXPECT_EQ(warScreen(), nullptr);
}

TEST_F(Journey, CrossServerWarRefusalsTellWhyAndLoseNothing) {
  addCharacter(levelTwenty(), [](practice::Character& character) {
    character.rmb = 4;
    character.saved["vip"]["level"] = 0;
  });
  enterTown();
  openWar(*this);
  // The ladder's answers that come after the player closed it leave it closed.
  press(*this, "onMenuItemGobackClicked");
  server().push(ack_cspvp_log{});
  waitForAnswers();
  EXPECT_EQ(warScreen(), nullptr);
  openWar(*this);

  // The server has no challenge left for the hero: the ladder is asked again, and the hero stays in town.
  server().intercept<req_begin_cspvp>(
      [](Session& session, const req_begin_cspvp&) { session.answer<ack_begin_cspvp>(33); });
  const std::size_t asked = server().received<req_cspvp_roleinfo>().size();
  press(*this, "onMenuItemRoleClicked", 2);
  EXPECT_TRUE(shows("You have no challenges left today."));
  EXPECT_TRUE(Game::mainRoleIsInTown());
  EXPECT_EQ(server().received<req_cspvp_roleinfo>().size(), asked + 1) << "the refusal brings the ladder up to date";
  EXPECT_FALSE(Utils::TcpMsgIsLocked(RequestLock::BeginCsPvp)) << "the answer frees the next challenge";
  ASSERT_NE(warScreen(), nullptr);
  EXPECT_EQ(warText({kWar, kLadder, 1200, 1201}), "10");

  // A level that is too low is told, and the ladder is not asked again.
  server().intercept<req_begin_cspvp>(
      [](Session& session, const req_begin_cspvp&) { session.answer<ack_begin_cspvp>(35); });
  press(*this, "onMenuItemRoleClicked", 1);
  EXPECT_TRUE(shows("Your level is too low for this."));
  EXPECT_EQ(server().received<req_cspvp_roleinfo>().size(), asked + 1);

  // Out of challenges on the client's count: nothing is sent.
  Game::mMainRole->setCrossServiceWarTimes(0);
  const std::size_t begun = server().received<req_begin_cspvp>().size();
  press(*this, "onMenuItemRoleClicked", 1);
  EXPECT_TRUE(shows("You have no challenges left today."));
  EXPECT_EQ(server().received<req_begin_cspvp>().size(), begun);
  Game::mMainRole->setCrossServiceWarTimes(10);

  // A cool-down that costs more diamonds than the hero has: no dialog, nothing sent.
  warScreen()->starCollingTimer(61, 5);
  EXPECT_EQ(warText({kWar, kLadder, 1400, 1401}), "01:01");
  stage().run(1.0f);
  EXPECT_EQ(warText({kWar, kLadder, 1400, 1401}), "01:00");
  press(*this, "onMenuItemRemoveCDClicked");
  EXPECT_TRUE(shows("You do not have enough diamonds."));
  EXPECT_THAT(server().received<req_fresh_cspvp_immediately>(), IsEmpty());

  // The VIP level allows no purchase: the panel stays shut.
  press(*this, "onMenuItemCrossServiceAddNumClicked");
  EXPECT_TRUE(shows("You cannot buy more runs today.")) << "below the highest VIP level";
  EXPECT_THAT(server().received<req_buy_crossservicewartimes>(), IsEmpty());

  // In the worship window a special worship wants more than 4 diamonds: nothing is sent.
  press(*this, "onMenuItemGobackClicked");
  moveToWorship();
  openWar(*this);
  press(*this, "onMenuItemSpecialWorshipClick");
  EXPECT_TRUE(shows("A special worship needs more than 4 diamonds."));
  EXPECT_THAT(server().received<req_worship>(), IsEmpty());
  // The server refuses a worship: the tab is asked for again all the same.
  server().intercept<req_worship>([](Session& session, const req_worship&) { session.answer<ack_worship>(2); });
  const std::size_t infos = server().received<req_worship_info>().size();
  press(*this, "onMenuItemCommonWorshipClick");
  EXPECT_TRUE(shows("You have no worships of that kind left today."));
  EXPECT_EQ(server().received<req_worship_info>().size(), infos + 1);
}

// The server's refusals for diamonds name diamonds, not gold: the end of a cool-down whose diamonds were spent
// elsewhere while its dialog asked, and challenges bought for more diamonds than are left.
TEST_F(Journey, CrossServerWarRefusalsForDiamondsNameDiamonds) {
  addCharacter(levelTwenty());
  enterTown();
  server().withSession([](Session& session) {
    session.character().saved["crosswar"]["coolUntil"] = static_cast<int>(Clock::now()) + 61;
  });
  openWar(*this);
  ASSERT_FALSE(warScreen()->mCanChallenge) << "the cool-down that the server holds";
  press(*this, "onMenuItemRemoveCDClicked");
  ASSERT_TRUE(uiMgr().isOpen("CommonDialogUI")) << "the client's count of diamonds pays it";
  server().withSession([](Session& session) { session.character().rmb = 0; });
  tapText("OK");
  waitForText("You do not have enough diamonds.");
  EXPECT_FALSE(shows("gold"));
  EXPECT_FALSE(warScreen()->mCanChallenge);

  stage().run(2.5f);  // the tip goes
  press(*this, "onMenuItemCrossServiceAddNumClicked");
  press(*this, "onMenuItemCrossServiceBuyTimesClicked");
  waitForText("Not enough diamonds.");
  EXPECT_FALSE(shows("gold"));
  EXPECT_EQ(Game::mMainRole->getCrossServiceWarBuyTimes(), 0);
  EXPECT_EQ(warText({kWar, kLadder, 1200, 1201}), "10");
}

TEST_F(Journey, CrossServerWarTakesOddListsAndPagesItsRankings) {
  test::Faults faults;  // the opponent whose template has no row is reported
  addCharacter(levelTwenty());
  enterTown();
  std::vector<obj_crossservicewar_role> odd;
  const char* names[] = {"火狐 100% %s%n", "A very long name for a card of the war", "", "风之追忆者六个人"};
  for (int i = 0; i < 4; ++i) {
    odd.push_back({.roleId = 900 + i,
                   .serverId = 2,
                   .name = names[i],
                   .level = 30,
                   .templateId = i == 2 ? 999 : 1,
                   .rank = 10 - i,
                   .battleForce = 5000});
  }
  server().intercept<req_cspvp_challengedata>([&odd](Session& session, const req_cspvp_challengedata&) {
    ack_cspvp_challengedata answer;
    answer.opponents = odd;
    session.send(answer);
  });
  server().intercept<req_cspvp_log>([](Session& session, const req_cspvp_log&) {
    ack_cspvp_log answer;
    answer.log = {{.opponentName = "火狐 100% %s%n", .outcome = 0, .initiator = 0, .rank = 42, .rankChange = 2}};
    session.send(answer);
  });
  openWar(*this);
  EXPECT_EQ(warScreen()->mEnemyCount, 4);
  EXPECT_TRUE(shows("火狐 100% %s%n"));
  EXPECT_TRUE(shows("Challenged by"));
  EXPECT_FALSE(faults.take().empty()) << "the template without a row";
  stage().savePng("crosswar/odd-ladder.png");

  // The refresh asks only for opponents: an empty list leaves no card, and a challenge by position goes nowhere.
  odd.clear();
  press(*this, "onMenuItemRefreshClicked");
  EXPECT_EQ(warScreen()->mEnemyCount, 0);
  EXPECT_FALSE(Utils::TcpMsgIsLocked(RequestLock::CsPvpChallengeData));
  for (const int position : {0, 1, -1}) war().chooseRoleChanllenge(position);
  EXPECT_THAT(server().received<req_begin_cspvp>(), IsEmpty());

  // The players' ranking comes in pages of ten: 25 rows take three requests, the last page short.
  press(*this, "onMenuItemRankingSimpleClicked");
  waitUntil([] { return war().getRankingSimpleDataSize() == 25; }, "the whole ranking");
  waitForAnswers();
  EXPECT_THAT(server().received<req_get_cspvp_rolerank>(),
              ElementsAre(Field(&req_get_cspvp_rolerank::firstRank, 1), Field(&req_get_cspvp_rolerank::firstRank, 11),
                          Field(&req_get_cspvp_rolerank::firstRank, 21)));
  EXPECT_EQ(rowsShown(), 25);
  EXPECT_TRUE(shows("This server")) << "the hero's own row names no server";
  stage().savePng("crosswar/players.png");

  // The list scrolls under a finger to the rows below the tenth, and a touched row offers a closer look.
  const engine::TableView& list = *warScreen()->mTableView->table();
  const float top = list.getContentOffset().y;
  const engine::Point middle = list.getWorldPosition() + engine::Point{450, 200};
  stage().drag(middle, middle + engine::Point{0, 200});
  stage().run(1.0f);
  EXPECT_GT(list.getContentOffset().y, top) << "the list scrolled";
  stage().tap(middle);
  press(*this, "onMenuCheckPlayerClicked");  // the touched row's mark
  EXPECT_THAT(server().received<req_get_role_data>(), SizeIs(1));
  waitUntil([] { return uiMgr().find<CheckPlayer>() != nullptr; }, "the player looked at");
  const int looked = server().received<req_get_role_data>().front().roleId;
  const auto row = std::ranges::find(war().mRankingSimpleDatas, looked, &RankingSimpleData::roleId);
  ASSERT_NE(row, war().mRankingSimpleDatas.end());
  EXPECT_TRUE(shows(row->name)) << "the touched row's player";
  stage().savePng("crosswar/player-looked-at.png");
  press(*this, "onMenuItemCloseClicked");
  press(*this, "onMenuItemLookSimpleAwardClicked");
  EXPECT_NE(warScreen()->mAwardScroll, nullptr);
  EXPECT_TRUE(shows("No. 4-10"));
  stage().savePng("crosswar/awards.png");
  press(*this, "onMenuItemAwardCloseClicked");
  EXPECT_EQ(warScreen()->mAwardScroll, nullptr);

  // The servers' ranking: a short first page ends it.
  press(*this, "onMenuItemRankingServiceClicked");
  EXPECT_THAT(server().received<req_get_cspvp_serverrank>(), SizeIs(1));
  EXPECT_EQ(war().getRankingServiceDataSize(), 4);
  EXPECT_EQ(war().getRankingSimpleDataSize(), 25) << "each tab empties only its own list";

  // A refused ranking says so and adds nothing.
  server().intercept<req_get_cspvp_rolerank>(
      [](Session& session, const req_get_cspvp_rolerank&) { session.answer<ack_get_cspvp_rolerank>(38); });
  press(*this, "onMenuItemRankingSimpleClicked");
  EXPECT_TRUE(shows("The cross-server war is not open now."));
  EXPECT_EQ(war().getRankingSimpleDataSize(), 0);
}

// The dialog that sells more challenges stands over the ladder, its close button out past its frame's corner: the
// opponents' cards go while it shows, so that the button cuts no card's level, and come back as it closes; in either
// window.
TEST_F(Journey, CrossServerWarPurchaseDialogCutsNoCardOfTheLadder) {
  addCharacter(levelTwenty());
  for (const engine::Size window : {engine::Size{960, 640}, engine::Size{1136, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    openWar(*this);
    ASSERT_EQ(warScreen()->mCurTab, CrossServiceWarUI::kWarTab);
    press(*this, "onMenuItemCrossServiceAddNumClicked");
    stage().run(0.5f);
    stage().savePng(fmt::format("crosswar/purchase_{}x{}.png", window.width, window.height));
    EXPECT_THAT(test::textFitFindings(*warScreen(), "CrossServiceWarUI", {}), IsEmpty());
    EXPECT_FALSE(shows("Red Wolf")) << "the cards under the dialog";
    // A ladder that the server sends while the dialog is open stays under it too.
    const std::size_t logsAsked = server().received<req_cspvp_log>().size();
    ack_cspvp_challengedata ladder;
    ladder.opponents = war().enemies();
    server().push(ladder);
    waitUntil([&] { return server().received<req_cspvp_log>().size() > logsAsked; }, "the new ladder's log");
    waitForAnswers();
    stage().run(0.5f);
    EXPECT_FALSE(shows("Red Wolf")) << "the new ladder's cards under the dialog";
    press(*this, "onMenuItemCrossServiceCancelClicked");
    EXPECT_TRUE(shows("Red Wolf")) << "the cards back";
    press(*this, "onMenuItemGobackClicked");
  }
}

// A server that mails the war's award on a full bag tells it during the war's fight, whose result is a panel of its
// own: the notice is not kept and told again on a later arena win whose award fitted the bag.
TEST_F(Journey, CrossServerWarsMailedAwardIsNotToldOnALaterArenaWin) {
  addCharacter(levelTwenty());
  enterTown();
  openWar(*this);
  press(*this, "onMenuItemRoleClicked", 1);
  waitUntil(inWar, "the war's fight");
  server().push(notify_bagfull_and_send_mail{});
  waitForAnswers();
  test::fightUntil(*this, [] { return uiMgr().find<ArenaTipUI>() != nullptr; });
  press(*this, "onMenuItemGoCityClicked");
  waitForTown();
  waitUntil([] { return warScreen() != nullptr; }, "the war again");
  waitForAnswers();
  press(*this, "onMenuItemGobackClicked");
  waitUntil([] { return warScreen() == nullptr; }, "the war closed");
  stage().run(200);  // the war's tips go
  ASSERT_FALSE(shows("Your bag is full. The award was sent by mail."));

  press(*this, "onMenuItemTreasureClicked");
  waitUntil([] { return uiMgr().find<ArenaActivityUI>() != nullptr; }, "the PvP hub");
  press(*this, "onMenuItemArenaPKClicked");
  waitUntil([] { return uiMgr().find<ArenaUI>() != nullptr; }, "the arena");
  press(*this, "onMenuItemRoleClicked", 1);
  waitUntil([] { return Game::getMainRoleSceneType() == SceneType::Arena && FightingUI::current(); },
            "the arena's fight");
  test::fightUntil(*this, [] { return uiMgr().find<ArenaResultUI>() != nullptr; });
  waitForAnswers();
  stage().step();
  EXPECT_FALSE(shows("Your bag is full. The award was sent by mail.")) << "the arena's ore fitted the bag";
}
