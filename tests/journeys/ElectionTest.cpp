// The cross-server election, from the town HUD's button: the overview with the leading roles of each office, the rank
// screen where the player votes with tickets, the canvass that every player reads in the world chat and that a tap
// looks up, the daily award of the office won last time; refusals that say why and lose nothing; and odd lists.

#include <chrono>
#include <climits>
#include <set>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "app/game/Game.h"
#include "common/Clock.h"
#include "common/Settings.h"
#include "core/item/BackBag.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/widgets/MenuItem.h"
#include "features/election/Election.h"
#include "features/election/ElectionMgr.h"
#include "features/election/ElectionRankUI.h"
#include "features/election/ElectionUI.h"
#include "features/social/ChatingUI.h"
#include "practice_server/Session.h"
#include "practice_server/features/Bag.h"
#include "protocol/messages/Election.h"
#include "support/Finders.h"
#include "support/game/Journey.h"
#include "support/game/TextFit.h"
#include "tcp/RequestLock.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/WritingTips.h"

using namespace testing;
using practice::Session;
using test::Journey;

namespace {

constexpr int kTicket = 960;

ElectionUI* overview() { return uiMgr().find<ElectionUI>(); }
ElectionRankUI* rankScreen() { return uiMgr().find<ElectionRankUI>(); }
ElectionMgr& election() { return *ElectionMgr::mCurrent; }

Journey::Hero voter() { return {.name = "Robin", .level = 20}; }

/// Ten election tickets, as a hero gets on reaching the election's level.
void withTickets(practice::Character& character) { practice::fillBag(character, {ItemGroup(kTicket, 10)}); }

std::string overviewText(std::initializer_list<int> tags) { return test::textAt(*overview(), tags); }
std::string rankText(std::initializer_list<int> tags) { return test::textAt(*rankScreen(), tags); }

/// The name of row `r`, 1 to 7, of the rank screen.
std::string rowName(int r) { return rankText({3000, 7000, 7300, 8000 + 100 * (r - 1), 8002 + 100 * (r - 1)}); }
std::string rowVotes(int r) { return rankText({3000, 7000, 7300, 8000 + 100 * (r - 1), 8004 + 100 * (r - 1)}); }

bool enabled(engine::Node& root, std::initializer_list<int> tags) {
  const auto* item = test::findByTags<engine::MenuItem>(root, tags);
  return item && item->isEnabled();
}

/// The HUD's election button stands in the row that the hand unfolds.
void openOverview(Journey& journey) {
  journey.tapHandler("onMenuItemHandClicked");
  journey.stage().run(0.5f);
  press(journey, "onMenuItemElectionSysClicked");
  journey.waitUntil([] { return overview() != nullptr; }, "the election's overview");
  journey.waitForAnswers();
}

/// From the overview to the rank screen, on the candidates of the first office.
void openCandidates(Journey& journey) {
  openOverview(journey);
  press(journey, "onHoldElectionRankClicked");
  press(journey, "onGotoElectClicked");
  journey.waitUntil([] { return rankScreen() != nullptr; }, "the rank screen");
  journey.waitForAnswers();
}

int tickets() { return Game::mMainRole->mBackBag->GetItemNum(kTicket); }

}  // namespace

TEST_F(Journey, ElectionIsVotedCanvassedAndTheCanvassLookedUp) {
  addCharacter(voter(), withTickets);
  enterTown();
  EXPECT_THAT(server().received<req_cross_server_election_attendElectionActivity>(), SizeIs(1))
      << "a hero who never took part joins at the login";
  openOverview(*this);
  EXPECT_THAT(server().received<req_cross_server_election_getCastVotesList>(),
              Contains(AllOf(Field(&req_cross_server_election_getCastVotesList::office, 1),
                             Field(&req_cross_server_election_getCastVotesList::page, 1),
                             Field(&req_cross_server_election_getCastVotesList::running, 1))));
  EXPECT_EQ(overviewText({100, 1000, 20, 1}), "Kingmaker") << "the voters' ranking comes first";
  EXPECT_EQ(overviewText({100, 200, 100}), "Tessaly") << "the first seat, once her look has come";
  EXPECT_EQ(overviewText({100, 200, 1000}), "Stormhold");
  EXPECT_EQ(overviewText({100, 3000, 10, 10}), "Not ranked") << "the hero has cast no vote yet";
  EXPECT_EQ(overviewText({100, 3000, 10, 1}), "10");
  EXPECT_THAT(overviewText({600, 1000, 1}), StartsWith("5d 11h 59m ")) << "from Monday noon to the end of Saturday";
  // The time left runs down once a second, from when the server told it; the screen's label, refreshed once a second
  // since the screen opened, reads it or what it was a second before.
  const int told = election().mActRemainSeconds;
  waitUntil([&] { return election().mActRemainSeconds != told; }, "a second of the time left to run down");
  const int left = election().mActRemainSeconds;
  stage().run(1.5f);
  const std::string aSecondBefore = ElectionUI::refreshCollingTimerForAct();
  stage().run(1);
  EXPECT_EQ(election().mActRemainSeconds, left - 2) << "the time left runs down in town";
  EXPECT_THAT(overviewText({600, 1000, 1}), AnyOf(ElectionUI::refreshCollingTimerForAct(), aSecondBefore));
  EXPECT_TRUE(enabled(*overview(), {100, 2000, 10, 3})) << "no cool-down yet";
  stage().run(0.5f);  // the models take their first pose
  stage().savePng("election/overview.png");

  // The candidates' ranking: its office 2 has three seats.
  press(*this, "onHoldElectionRankClicked");
  EXPECT_EQ(overviewText({100, 1000, 20, 2}), "Councillor");
  EXPECT_EQ(overviewText({100, 200, 100}), "Ysolde");
  press(*this, "onLocationClicked", 2);
  EXPECT_EQ(overviewText({100, 200, 100}), "Tessaly");
  EXPECT_EQ(overviewText({100, 200, 200}), "Garrick");
  EXPECT_EQ(overviewText({100, 200, 300}), "Mira%s");
  EXPECT_EQ(test::findByTags<engine::Node>(*overview(), {100, 200, 4}), nullptr) << "no fourth seat";
  stage().run(0.5f);
  stage().savePng("election/candidates.png");

  // To the rank screen, on the candidates of the first office; then the second office, and a vote for Garrick.
  press(*this, "onGotoElectClicked");
  waitUntil([] { return rankScreen() != nullptr; }, "the rank screen");
  waitForAnswers();
  EXPECT_EQ(overview(), nullptr);
  EXPECT_EQ(rowName(1), "Ysolde");
  EXPECT_EQ(rowName(2), " ");
  press(*this, "onMenuItemSecretaryClicked");
  EXPECT_EQ(rowName(1), "Tessaly");
  EXPECT_EQ(rowName(3), "Mira%s");
  EXPECT_EQ(rankText({3000, 6000, 6100, 6101}), "1/1");
  press(*this, "onMenuItemVoteDataClicked", 7202);
  EXPECT_EQ(rankText({3000, 4000, 2000, 2001}), "Garrick");
  stage().savePng("election/rank.png");
  press(*this, "onMenuItemVoteOneClicked");
  ASSERT_THAT(server().received<req_cross_server_election_vote>(), SizeIs(1));
  const req_cross_server_election_vote cast = server().received<req_cross_server_election_vote>()[0];
  EXPECT_EQ(cast.candidate.roleId, 920003);
  EXPECT_EQ(cast.candidate.voteServerId, 5);
  EXPECT_EQ(cast.candidate.name, "Ashvale") << "the vote names the candidate's server";
  EXPECT_EQ(cast.votes, 1);
  EXPECT_TRUE(shows("Your votes are cast."));
  waitForAnswers();
  EXPECT_EQ(tickets(), 9);
  EXPECT_EQ(rankText({3000, 5000, 5100, 5101}), "9");
  EXPECT_EQ(rowVotes(2), "281");
  EXPECT_EQ(rankText({3000, 4000, 2000, 2001}), "Garrick") << "the voted candidate stays shown";

  // Ten votes with nine tickets: the server refuses, and nothing is spent.
  press(*this, "onMenuItemVoteTenClicked");
  EXPECT_TRUE(shows("You have too few election tickets."));
  EXPECT_EQ(tickets(), 9);
  EXPECT_FALSE(Utils::TcpMsgIsLocked(RequestLock::ElectionVote)) << "the answer frees the next vote";

  // Back to the overview, and canvass.
  press(*this, "onMenuItemCloseClicked");
  waitUntil([] { return overview() != nullptr; }, "the overview again");
  waitForAnswers();
  EXPECT_EQ(rankScreen(), nullptr);
  press(*this, "onGotoCanvassClicked");
  ASSERT_THAT(server().received<req_cross_server_soliciting_votes>(), SizeIs(1));
  EXPECT_EQ(server().received<req_cross_server_soliciting_votes>()[0].text, "Vote for me in the election!");
  stage().run(1.1f);
  EXPECT_FALSE(enabled(*overview(), {100, 2000, 10, 3})) << "the cool-down runs";
  EXPECT_THAT(overviewText({100, 2000, 20, 1}), StartsWith("0")) << "under five minutes";
  stage().savePng("election/canvassed.png");

  // The canvass lines are in the world chat; a tap on the rival's looks her up on the rank screen.
  press(*this, "onMenuItemCloseClicked");
  EXPECT_EQ(overview(), nullptr);
  tapHandler("onMenuItemHandClicked");
  stage().run(0.5f);
  press(*this, "onMenuItemChartClicked");
  press(*this, "onChatingWorldItemClicked");
  EXPECT_TRUE(shows("Vote for me in the election!"));
  EXPECT_TRUE(shows("Every vote counts: vote for me!"));
  server().forgetReceived();
  tapText("Every vote counts: vote for me!");
  waitForAnswers();
  const auto asked = server().received<req_cross_server_election_person_data>();
  ASSERT_THAT(asked, SizeIs(2)) << "the player's own place, then the canvasser's";
  EXPECT_EQ(asked[1].roleId, 920001);
  EXPECT_EQ(asked[1].serverId, 2);
  waitUntil([] { return rankScreen() != nullptr; }, "the canvasser on the rank screen");
  EXPECT_EQ(rowName(1), "Ysolde");
  stage().savePng("election/canvasser.png");
}

// The rank screen pages an office's own list: a vote and the player's own place open the page that holds the row.
TEST_F(Journey, ElectionVoteAndOwnPlaceOpenThePageOfTheirRow) {
  addCharacter(voter(), withTickets);
  enterTown();
  openCandidates(*this);
  press(*this, "onMenuItemFinanceMinisterClicked");
  EXPECT_EQ(rowName(4), "Lis") << "the Treasurers: Tobias, Anneke, Rook and Lis";
  EXPECT_EQ(rankText({3000, 7000, 7300, 8300, 8301}), "4") << "ranked within the office";
  press(*this, "onMenuItemVoteDataClicked", 7204);
  press(*this, "onMenuItemVoteOneClicked");
  waitForAnswers();
  EXPECT_EQ(rankText({3000, 6000, 6100, 6101}), "1/2");
  EXPECT_EQ(rowName(4), "Lis");
  EXPECT_EQ(rowVotes(4), "61");
  EXPECT_EQ(rankText({3000, 4000, 2000, 2001}), "Lis") << "the voted candidate stays shown";

  // The hero holds no votes: the own place is among those without an office.
  press(*this, "onMenuItemGoElectionClicked");
  waitForAnswers();
  EXPECT_EQ(rowName(1), "Robin");
  EXPECT_EQ(rankText({3000, 6000, 6100, 6101}), "1/1");
}

// A hero who has not opened the election this session reads another player's canvass in the world chat and taps it.
TEST_F(Journey, ElectionCanvassTappedBeforeTheElectionWasOpenedShowsTheCanvasser) {
  addCharacter(voter());
  enterTown();
  notify_cross_server_soliciting_votes canvass;
  canvass.roleId = 920002;
  canvass.serverId = 4;
  canvass.templateId = 1;
  canvass.name = "Tessaly";
  canvass.serverName = "Stormhold";
  canvass.text = "Tessaly needs your votes!";
  canvass.level = 30;
  canvass.time = static_cast<int>(Clock::now());
  server().push(canvass);
  press(*this, "onMenuItemChartClicked");
  press(*this, "onChatingWorldItemClicked");
  waitForText("Tessaly needs your votes!");
  tapText("Tessaly needs your votes!");
  waitForAnswers();
  const auto asked = server().received<req_cross_server_election_person_data>();
  ASSERT_THAT(asked, SizeIs(2)) << "the player's own place, then the canvasser's";
  EXPECT_EQ(asked[1].roleId, 920002);
  waitUntil([] { return rankScreen() != nullptr; }, "the canvasser on the rank screen");
  EXPECT_EQ(rowName(1), "Tessaly");
}

TEST_F(Journey, ElectionDailyAwardOfTheLastOfficeIsTakenOnce) {
  addCharacter(voter(), [](practice::Character& character) {
    character.saved["election"]["last"]["cast"] = 15;
    character.saved["election"]["cast"] = 800;
  });
  enterTown();
  EXPECT_EQ(election().mLastVoterOffice, 5) << "fifteen votes cast made the hero an Elector";
  EXPECT_TRUE(election().electionHasRedPoint());
  openOverview(*this);
  EXPECT_EQ(overviewText({100, 200, 100}), "Robin") << "the hero leads the voters, in the hero's own look";
  EXPECT_EQ(overviewText({100, 3000, 10, 10}), "Kingmaker");
  press(*this, "onOfficePrivilegClicked");
  EXPECT_EQ(overviewText({500, 10, 1}), "Elector");
  EXPECT_TRUE(enabled(*overview(), {500, 300, 10, 1}));
  stage().savePng("election/privileges.png");
  press(*this, "onMenuItemLeftClicked");
  EXPECT_EQ(overviewText({500, 10, 1}), "Supporter");
  EXPECT_FALSE(enabled(*overview(), {500, 300, 10, 1})) << "only the office won gives the award";
  press(*this, "onMenuItemRightClicked");
  press(*this, "onMenuItemRightClicked");
  EXPECT_EQ(overviewText({500, 10, 1}), "Elector") << "the last office stays";
  const int dust = Game::mMainRole->mBackBag->GetItemNum(104);
  press(*this, "onGetRewardClicked");
  EXPECT_THAT(server().received<req_cross_server_election_get_daily_award>(),
              ElementsAre(Field(&req_cross_server_election_get_daily_award::awardKind, 0)));
  waitForText("Moon Dust * 1");
  EXPECT_EQ(Game::mMainRole->mBackBag->GetItemNum(104), dust + 1);
  EXPECT_FALSE(enabled(*overview(), {500, 300, 10, 1}));
  EXPECT_FALSE(election().electionHasRedPoint());
  // The server keeps it taken for the day.
  enterTown();
  EXPECT_EQ(election().mVoterAwardTaken, 1);
}

TEST_F(Journey, ElectionRefusalsTellWhyAndSendNothing) {
  addCharacter(voter(), withTickets);
  enterTown();
  openCandidates(*this);

  // A name of two letters, even with spaces around it, is not looked for.
  press(*this, "onMenuItemSearchClicked");
  ASSERT_NE(rankScreen()->mSearchEdit, nullptr);
  test::typeInto(stage(), rankScreen()->mSearchEdit, "  Li ");
  press(*this, "onMenuItemSearchResultClicked");
  EXPECT_TRUE(shows("Type a name of at least three letters."));
  EXPECT_THAT(server().received<req_cross_server_election_search_role>(), IsEmpty());
  // Nobody of that name: the server's empty answer is told.
  test::typeInto(stage(), rankScreen()->mSearchEdit, "Nobody");
  press(*this, "onMenuItemSearchResultClicked");
  EXPECT_TRUE(shows("Nobody of that name takes part."));
  EXPECT_FALSE(Utils::TcpMsgIsLocked(RequestLock::ElectionSearchRole));
  press(*this, "onMenuItemSearchCloseClicked");

  // A vote for oneself is refused by the server, and costs no ticket.
  server().intercept<req_cross_server_election_vote>([](Session& session, const req_cross_server_election_vote&) {
    ack_cross_server_election_vote answer;
    answer.errorCode = 572;
    session.send(answer);
  });
  press(*this, "onMenuItemVoteOneClicked");
  EXPECT_TRUE(shows("You cannot vote for yourself."));
  EXPECT_EQ(tickets(), 10);
  // A vote for a candidate of the last rank there can be turns to that rank's page.
  server().intercept<req_cross_server_election_vote>([](Session& session, const req_cross_server_election_vote&) {
    ack_cross_server_election_vote answer;
    answer.candidate.candidateRank = INT_MAX;
    session.send(answer);
  });
  press(*this, "onMenuItemVoteOneClicked");
  waitUntil([] { return rankScreen()->mCurPage == (INT_MAX / 7) + 1; }, "the page of the last rank");

  // A canvass that the server refuses says so, and starts no cool-down.
  server().intercept<req_cross_server_soliciting_votes>([](Session& session, const req_cross_server_soliciting_votes&) {
    ack_cross_server_soliciting_votes answer;
    answer.errorCode = 1;
    answer.time = 300;
    session.send(answer);
  });
  press(*this, "onMenuItemCloseClicked");
  waitUntil([] { return overview() != nullptr; }, "the overview again");
  waitForAnswers();
  press(*this, "onGotoCanvassClicked");
  waitForText("That cannot be done now.");
  EXPECT_TRUE(enabled(*overview(), {100, 2000, 10, 3})) << "no cool-down runs";
  const std::size_t canvasses = server().received<req_cross_server_soliciting_votes>().size();

  // On Sunday the election is over: the overview says so and sends nothing.
  press(*this, "onMenuItemCloseClicked");
  Clock::advance(std::chrono::hours(24 * 6));
  enterTown();
  openOverview(*this);
  EXPECT_EQ(overviewText({600, 1000, 1}), "This activity is over.");
  const std::size_t lookUps = server().received<req_cross_server_election_person_data>().size();
  press(*this, "onGotoElectClicked");
  EXPECT_TRUE(shows("There is no election right now."));
  press(*this, "onGotoCanvassClicked");
  EXPECT_EQ(server().received<req_cross_server_soliciting_votes>().size(), canvasses);
  press(*this, "onMyElectionRankClicked");
  EXPECT_EQ(server().received<req_cross_server_election_person_data>().size(), lookUps);
  EXPECT_EQ(rankScreen(), nullptr);
  stage().savePng("election/over.png");
}

TEST_F(Journey, ElectionShowsEmptyLongAndStrangeLists) {
  addCharacter(voter());
  enterTown();
  openOverview(*this);

  // The Patrons' three seats, taken by players of the longest names, Chinese and with percent signs.
  const std::vector<std::string> longNames = {"王小明王小明王小明王小明", "100%Sure%s%d", "WWWWWWWWWWWW"};
  // Other players' names, set smaller by their fit widths where they are wide.
  std::vector<std::string> outsideNames = longNames;
  outsideNames.emplace_back("霜峰霜峰霜峰霜峰霜峰霜峰");
  server().intercept<req_cross_server_election_getCastVotesList>(
      [&](Session& session, const req_cross_server_election_getCastVotesList& request) {
        ack_cross_server_election_getCastVotesList answer;
        answer.running = request.running;
        if (request.office == 2) {
          for (int i = 0; i < 3; ++i) {
            obj_role_server row;
            row.roleId = 920001 + i;  // practice heroes, whose looks the server knows
            row.serverId = i == 0 ? 2 : i == 1 ? 4 : 5;
            row.name = longNames[static_cast<std::size_t>(i)];
            row.serverName = i == 0 ? "霜峰霜峰霜峰霜峰霜峰霜峰" : "Frostpeak%s";
            row.voterRank = i + 1;
            row.voterOffice = 2;
            row.votesCast = 5000000000LL;
            answer.rows.push_back(row);
          }
        }
        session.send(answer);
      });
  press(*this, "onLocationClicked", 2);
  waitForAnswers();
  EXPECT_EQ(overviewText({100, 200, 100}), longNames[0]);
  EXPECT_THAT(test::textFitFindings(*overview(), "ElectionUI", outsideNames), IsEmpty());
  stage().run(0.5f);
  stage().savePng("election/long-seats.png");
  press(*this, "onHoldElectionRankClicked");
  press(*this, "onGotoElectClicked");
  waitUntil([] { return rankScreen() != nullptr; }, "the rank screen");
  waitForAnswers();

  // A full page of long, Chinese and percent names, with votes past two thousand million, for the second office;
  // nobody for the others.
  server().intercept<req_cross_server_election_getHoldVotesList>(
      [](Session& session, const req_cross_server_election_getHoldVotesList& request) {
        ack_cross_server_election_getHoldVotesList answer;
        answer.running = request.running;
        if (request.office == 2) {
          for (int i = 0; i < 7; ++i) {
            obj_role_server row;
            row.roleId = 930000 + i;
            row.serverId = 2;
            row.name = i % 2 == 0 ? "王小明" + std::to_string(i) : "100% Sure " + std::to_string(i);
            row.serverName = i == 0 ? "霜峰" : "Frostpeak";
            row.candidateRank = i + 1;
            row.votesHeld = 2000000000LL + i;
            answer.rows.push_back(row);
          }
        }
        session.send(answer);
      });
  press(*this, "onMenuItemSecretaryClicked");
  EXPECT_EQ(rowName(1), "王小明0");
  EXPECT_EQ(rowName(2), "100% Sure 1");
  EXPECT_EQ(rowVotes(1), "2000000000");
  EXPECT_EQ(rankText({3000, 4000, 2000, 2002}), "霜峰");
  stage().savePng("election/long.png");

  // An office nobody holds: blank rows, their buttons gone, the vacant seat marked.
  press(*this, "onMenuItemPresidentClicked");
  EXPECT_EQ(rowName(1), " ");
  EXPECT_EQ(rankText({3000, 7000, 7400, 7401}), "Vacant") << "the President's one seat";
  EXPECT_EQ(rankText({3000, 7000, 7400, 7402}), " ");
  EXPECT_FALSE(test::findByTags<engine::Node>(*rankScreen(), {3000, 7000, 7200, 7201})->isVisible());
  EXPECT_TRUE(election().mShownRows.empty());
  EXPECT_GE(test::findByTags<engine::Node>(*rankScreen(), {3000, 10000})->getPositionX(), 3000.f)
      << "the selection frame waits off the screen";
  stage().savePng("election/empty.png");

  // The search finds the percent name, beside the longest names, each within its row; a row shows its player alone.
  server().intercept<req_cross_server_election_search_role>(
      [&](Session& session, const req_cross_server_election_search_role&) {
        ack_cross_server_election_search_role answer;
        for (int i = 0; i < 3; ++i) {
          obj_role_server row;
          row.roleId = 920004 + 4 * i;
          row.serverId = 2;
          row.name = i == 0 ? "Mira%s" : longNames[static_cast<std::size_t>(i == 1 ? 2 : 0)];
          row.serverName = i == 2 ? "霜峰霜峰霜峰霜峰霜峰霜峰" : "FrostpeakPeak";
          row.candidateOffice = 2;
          row.candidateRank = 3 + i;
          row.votesHeld = i == 0 ? 150 : 2000000000LL;
          answer.roles.push_back(row);
        }
        session.send(answer);
      });
  press(*this, "onMenuItemSearchClicked");
  test::typeInto(stage(), rankScreen()->mSearchEdit, "Mira");
  press(*this, "onMenuItemSearchResultClicked");
  ASSERT_NE(rankScreen()->mSearchList, nullptr);
  EXPECT_TRUE(shows("Mira%s"));
  EXPECT_THAT(test::textFitFindings(*rankScreen(), "ElectionRankUI", outsideNames), IsEmpty());
  stage().savePng("election/search.png");
  engine::TableViewCell* found = rankScreen()->mSearchList->table()->cellAtIndex(0);
  ASSERT_NE(found, nullptr);
  stage().tap(*test::findByTags<engine::Node>(*found, {1002}));
  waitForAnswers();
  EXPECT_EQ(rankScreen()->mSearchList, nullptr);
  EXPECT_EQ(rowName(1), "Mira%s");
  EXPECT_EQ(rankText({3000, 4000, 2000, 2001}), "Mira%s");
  EXPECT_TRUE(test::findByTags<engine::Node>(*rankScreen(), {3000, 4000, 3000})->isVisible())
      << "another's row can be voted for";
}

// A vote on a full bag: "Your votes are cast.", the award and the notice that it went by mail come one after another,
// never over each other. They once stood all three at once, the notice across the office list.
TEST_F(Journey, ElectionVoteOnAFullBagTellsItsOutcomeAwardAndMailOneAfterAnother) {
  addCharacter(voter(), [](practice::Character& character) {
    std::vector<ItemGroup> stacks(59, ItemGroup(1021, 1));
    stacks.emplace_back(kTicket, 10);
    practice::fillBag(character, stacks);
  });
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(fmt::format("{} x {}", window.width, window.height));
    setWindowSize(window);
    enterTown();
    openCandidates(*this);
    press(*this, "onMenuItemFinanceMinisterClicked");
    press(*this, "onMenuItemVoteDataClicked", 7204);
    press(*this, "onMenuItemVoteOneClicked");
    waitForAnswers();
    const std::vector<std::string> told{"Your votes are cast.", "Gold Pouch * 1",
                                        "Your bag is full. The award was sent by mail."};
    std::set<std::string> seen;
    bool anyShown = true;
    for (int frames = 0; frames < 600 && anyShown; ++frames) {
      std::vector<std::pair<std::string, engine::Rect>> shown;
      for (engine::Node* node : test::allNodes(*uiMgr().getWritingTips()->getParent())) {
        const auto* words = dynamic_cast<engine::Label*>(node);
        if (!words || !test::isOnScreen(*words)) continue;
        if (std::ranges::find(told, words->getString()) == told.end()) continue;
        seen.insert(words->getString());
        // The tip as a player sees it: its words and the plate that they stand on, its own or the one behind it.
        engine::Rect box = words->getWorldBoundingBox();
        std::vector<engine::Node*> near = words->getChildren();
        for (engine::Node* sibling : words->getParent()->getChildren()) near.push_back(sibling);
        for (const engine::Node* part : near) {
          if (dynamic_cast<const engine::NineSlice*>(part) && part->isVisible() &&
              part->getWorldBoundingBox().contains(box.center()))
            box = box.united(part->getWorldBoundingBox());
        }
        shown.emplace_back(words->getString(), box);
      }
      for (std::size_t i = 0; i < shown.size(); ++i) {
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
          ASSERT_FALSE(shown[i].second.intersects(shown[j].second))
              << "frame " << frames << ": \"" << shown[i].first << "\" over \"" << shown[j].first << "\"";
        }
      }
      anyShown = !shown.empty() || frames < 10;
      if (seen.size() == told.size()) stage().savePng(fmt::format("election/voted-on-a-full-bag-{}.png", window.width));
      stage().step();
    }
    EXPECT_EQ(seen.size(), told.size()) << "each of the three is told";
  }
}
