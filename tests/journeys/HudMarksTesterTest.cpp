// The developer test tool: the server marks a tester's account, the town HUD shows the test button, and the tool
// walks the ordinary copies by itself and reports what each fight brought.

#include "practice_server/features/TestTools.h"

#include <functional>

#include "practice_server/features/Days.h"

#include "app/game/Game.h"
#include "core/role/MainRole.h"
#include "features/autotest/AutoTestMgr.h"
#include "features/autotest/AutoTestUI.h"
#include "features/copy/BattleSuccessUI.h"
#include "features/dungeon/DefendStatueMgr.h"
#include "features/worldboss/WorldBossResultUI.h"
#include "protocol/messages/Arena.h"
#include "protocol/messages/Copy.h"
#include "protocol/messages/Dungeon.h"
#include "protocol/messages/FamesHall.h"
#include "protocol/messages/MysticalCopy.h"
#include "protocol/messages/PetCopy.h"
#include "protocol/messages/Scene.h"
#include "support/Finders.h"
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
    AutoTestUI::mPvpRoles.clear();
    AutoTestUI::mMysticalCopyIndex.clear();
    AutoTestUI::mDefendStatue = 0;
    AutoTestUI::mDefendStatueId = 1;
    AutoTestUI::mFamousDunge = 0;
    AutoTestUI::mFamousHallId = -1;
    AutoTestUI::mAutoPetEliteTag = 0;
  }
};

bool testButtonShows() { return test::findByTags(*MainUI::current(), {9100, 8004, 8005})->isVisibleInTree(); }

void markTester(Journey& journey) {
  const auto held = journey.server().server().lock();
  practice::markTester(journey.server().server(), Journey::kAccount);
}

/// A tester's hero in town with the tool's screen open.
void openTool(Journey& journey, const Journey::Hero& hero = {},
              const std::function<void(practice::Character&)>& prepare = {}) {
  markTester(journey);
  journey.addCharacter(hero, prepare);
  journey.enterTown();
  press(journey, "onMenuItemAutoTestClicked");
  ASSERT_NE(uiMgr().find<AutoTestUI>(), nullptr);
}

/// Friends of the hero, the strongest in the middle.
void withFriends(practice::Character& character) {
  Json::Value& list = character.saved["social"]["friends"] = Json::Value(Json::arrayValue);
  for (const int id : {900001, 900002, 900003}) list.append(id);
}

/// The server keeps these requests to itself, so that the hero stays in town.
template <typename... Requests>
void swallow(Journey& journey) {
  (journey.server().intercept<Requests>([](practice::Session&, const Requests&) {}), ...);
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

namespace {

constexpr int kTeamCopy = 506941;
constexpr int kOldMine = 506101;
constexpr int kTwinCaverns = 506111;
constexpr int kAda = 900002;  // the strongest friend
constexpr int kFamousCopy = 501224;

template <typename Request>
Request lastOf(Journey& journey) {
  const auto sent = journey.server().received<Request>();
  return sent.empty() ? Request{} : sent.back();
}

}  // namespace

TEST_F(Journey, HudMarksTesterEntersEachKindOfCopyWithTheGamesOwnRequests) {
  const ToolSwitch fresh;
  openTool(*this, {.level = 16}, withFriends);
  swallow<req_beginTeamCopy, req_begin_normal_dunge, req_begin_friend_dunge, req_enter_mysticalcopy, req_begin_pvp,
          req_fameshall_beginBattle>(*this);

  press(*this, "onMenuItemStTeamCopyClicked");
  EXPECT_EQ(lastOf<req_beginTeamCopy>(*this).sceneId, kTeamCopy);
  EXPECT_EQ(lastOf<req_beginTeamCopy>(*this).partnerId, kAda) << "the strongest friend who has not helped today";
  ASSERT_FALSE(AutoTestUI::mCanFightFriendsListInfo.empty());
  EXPECT_EQ(AutoTestUI::mCanFightFriendsListInfo.front().name, "Ada");

  press(*this, "onMenuItemDailyUndergroundCityClicked");
  EXPECT_EQ(lastOf<req_begin_normal_dunge>(*this).sceneId, kOldMine) << "a dungeon not begun starts at its first floor";

  press(*this, "onMenuItemEChangeMysticalCopyClicked");
  waitUntil([this] { return !server().received<req_enter_mysticalcopy>().empty(); }, "the mystical copy's entry");
  ASSERT_FALSE(AutoTestUI::mMysticalCopyIndex.empty());
  const req_enter_mysticalcopy mystical = lastOf<req_enter_mysticalcopy>(*this);
  EXPECT_EQ(mystical.listId, AutoTestUI::mMysticalCopyIndex.front());
  EXPECT_EQ(mystical.sceneId, AutoTestUI::mEChangeMysticalCopyTargetScenes.front());

  press(*this, "onMenuItemFamousHallClicked");
  waitUntil([this] { return !server().received<req_fameshall_beginBattle>().empty(); }, "the hall's battle");
  const req_fameshall_beginBattle battle = lastOf<req_fameshall_beginBattle>(*this);
  EXPECT_EQ(battle.sceneId, kFamousCopy);
  EXPECT_EQ(battle.wave, AutoTestUI::mFamousHallId + 1) << "the wave after the player's own";
  EXPECT_EQ(AutoTestUI::mFamousDunge, AutoTestUI::kFamousRun);

  // The hall's next data names the same wave: the battle did not move the player on, and the run ends.
  ack_fameshall_player_data same;
  same.currentWave = AutoTestUI::mFamousHallId;
  server().push(same);
  waitForAnswers();
  EXPECT_TRUE(shows("Sorry, you lost."));
  EXPECT_EQ(AutoTestUI::mFamousDunge, 0);
  EXPECT_NE(uiMgr().find<AutoTestUI>(), nullptr) << "the tool shows again";

  // The arena's and the friend dungeons' answers open their own screens, which the tester closes.
  press(*this, "onMenuItemDailyStPvpClicked");
  EXPECT_EQ(lastOf<req_getPvpRank>(*this).kind, 1);
  waitUntil([this] { return !server().received<req_begin_pvp>().empty(); }, "the arena's challenge");
  ASSERT_FALSE(AutoTestUI::mPvpRoles.empty());
  EXPECT_EQ(lastOf<req_begin_pvp>(*this).roleId, AutoTestUI::mPvpRoles.front().roleId) << "the first opponent";
  press(*this, "onMenuItemCloseClicked");
  press(*this, "onMenuItemAutoTestClicked");

  press(*this, "onMenuItemTeamUndergroundCityClicked");
  waitUntil([this] { return !server().received<req_begin_friend_dunge>().empty(); }, "the friend dungeon's entry");
  EXPECT_EQ(lastOf<req_begin_friend_dunge>(*this).sceneId, kTwinCaverns);
  EXPECT_EQ(lastOf<req_begin_friend_dunge>(*this).partnerId, kAda);
  EXPECT_EQ(Game::mMainRole->getSceneID(), 501101) << "the hero never left town";
}

namespace {

constexpr int kSquare = 506131;

DefendStatueMgr& statues() { return *Game::mActivityMgr->mDefendStatueMgr; }

/// Types `copyId` into the cycle's copy box and starts the cycle of three runs.
void startCycle(Journey& journey, const std::string& copyId) {
  press(journey, "onMenuItemCopyCycleClicked");
  AutoTestUI* tool = uiMgr().find<AutoTestUI>();
  test::typeInto(journey.stage(), test::findByTags(*tool, {10000, 10400, 10420}), copyId);
  press(journey, "onMenuItemCopyCycleConfirmClicked");
}

}  // namespace

TEST_F(Journey, HudMarksTesterDefendsTheStatueUntilNoStatueDungeonIsLeft) {
  const ToolSwitch fresh;
  openTool(*this, {.level = 20});
  press(*this, "onMenuItemDefendStatueClicked");
  waitUntil([] { return Game::mMainRole->getSceneID() == kSquare && statues().getStatue(); }, "the statue's square");
  EXPECT_EQ(AutoTestUI::mDefendStatue, AutoTestUI::kStatueRun);
  EXPECT_THAT(server().received<req_enter_tower_room>(),
              ElementsAre(AllOf(Field(&req_enter_tower_room::level, 1), Field(&req_enter_tower_room::sceneId, kSquare),
                                Field(&req_enter_tower_room::again, 0))));

  waitUntil([] { return Game::getState() == GameState::Playing; }, "the end of the count-down");
  test::fightUntil(*this, [] { return Game::getState() == GameState::Won; });
  waitForTown();
  waitForAnswers();
  EXPECT_EQ(uiMgr().find<WorldBossResultUI>(), nullptr) << "the run leaves the result at once";
  EXPECT_EQ(AutoTestUI::mDefendStatueId, 2);
  EXPECT_THAT(server().received<req_get_towerdefense_data>(), SizeIs(2)) << "the run asked again, and only the run";
  EXPECT_TRUE(shows("Every statue dungeon has been fought.")) << "the sample has one statue dungeon";
  EXPECT_THAT(server().received<req_enter_tower_room>(), SizeIs(1));
  EXPECT_EQ(AutoTestUI::mDefendStatue, 0);
}

TEST_F(Journey, HudMarksTesterRefusesWhatARunCannotDoAndSendsNothing) {
  const ToolSwitch fresh;
  openTool(*this, {.name = "测试%s%d", .level = 3}, [](practice::Character& character) {
    character.saved["defendStatue"]["day"] = practice::today();
    character.saved["defendStatue"]["used"] = 3;
  });
  server().intercept<req_getPvpRank>([](practice::Session& session, const req_getPvpRank& request) {
    ack_getPvpRank empty;
    empty.kind = request.kind;
    session.send(empty);
  });
  server().intercept<req_fameshall_player_data>([](practice::Session& session, const req_fameshall_player_data&) {
    ack_fameshall_player_data top;
    top.currentWave = 10;
    session.send(top);
  });
  const auto gold = Game::mMainRole->getGold();

  struct Refusal {
    const char* button;
    const char* tip;
  };
  const Refusal refusals[] = {
      {"onMenuItemDefendStatueClicked", "You have no entries left today."},
      {"onMenuItemPetEliteClicked", "No pet has been chosen to fight yet."},
      {"onMenuItemFamousHallClicked", "You have reached the top."},
      {"onMenuItemStTeamCopyClicked", "There are no copies to run."},  // none is open at level 3
  };
  for (const Refusal& refusal : refusals) {
    press(*this, refusal.button);
    waitForAnswers();
    EXPECT_TRUE(shows(refusal.tip)) << refusal.button;
    stage().run(3);
  }
  EXPECT_EQ(AutoTestUI::mDefendStatue, 0);
  EXPECT_EQ(AutoTestUI::mFamousDunge, 0);

  struct Typed {
    const char* copyId;
    const char* tip;
  };
  const Typed typed[] = {
      {"501101", "501101 is the town "},
      {"999", "No such copy: 999"},
      {"506951", "Copy id (506951) is the world boss; the tool cannot run it."},
  };
  for (const Typed& each : typed) {
    startCycle(*this, each.copyId);
    EXPECT_THAT(texts(), Contains(HasSubstr(each.tip))) << each.copyId;
    EXPECT_FALSE(AutoTestUI::mIsCopyCycle);
    stage().run(3);
  }
  stage().savePng("autotest/cycle.png");
  // The arena's answer opens its own screen.
  press(*this, "onMenuItemDailyStPvpClicked");
  waitForAnswers();
  EXPECT_TRUE(shows("There is no opponent."));

  EXPECT_THAT(server().received<req_enter_tower_room>(), IsEmpty());
  EXPECT_THAT(server().received<req_enter_petelite_copy>(), IsEmpty());
  EXPECT_THAT(server().received<req_begin_pvp>(), IsEmpty());
  EXPECT_THAT(server().received<req_fameshall_beginBattle>(), IsEmpty());
  EXPECT_THAT(server().received<req_beginTeamCopy>(), IsEmpty());
  EXPECT_EQ(Game::mMainRole->getGold(), gold);
  EXPECT_EQ(Game::mMainRole->getName(), "测试%s%d");
}
