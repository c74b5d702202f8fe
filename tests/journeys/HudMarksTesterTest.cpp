// The developer test tool: the server marks a tester's account, the town HUD shows the test button, and the tool
// walks the ordinary copies by itself and reports what each fight brought.

#include "practice_server/features/TestTools.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/widgets/MenuItem.h"
#include "practice_server/features/Bag.h"
#include "practice_server/features/Days.h"
#include "practice_server/features/Pets.h"

#include "app/game/Game.h"
#include "config/role/ConstellationCfg.h"
#include "config/world/SkillCfg.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "features/activity/ActivityUI.h"
#include "features/autotest/AutoTestMgr.h"
#include "features/autotest/AutoTestUI.h"
#include "features/copy/BattleSuccessUI.h"
#include "features/dungeon/DefendStatueMgr.h"
#include "features/dungeon/DungeonsUI.h"
#include "features/mysticalcopy/MysticalCopyUI.h"
#include "features/skills/SkillLearningUI.h"
#include "features/worldboss/WorldBossResultUI.h"
#include "protocol/messages/Arena.h"
#include "protocol/messages/Bag.h"
#include "protocol/messages/Copy.h"
#include "protocol/messages/Dungeon.h"
#include "protocol/messages/FamesHall.h"
#include "protocol/messages/Guild.h"
#include "protocol/messages/MysticalCopy.h"
#include "protocol/messages/Pet.h"
#include "protocol/messages/PetCopy.h"
#include "protocol/messages/Scene.h"
#include "protocol/messages/Skill.h"
#include "support/Finders.h"
#include "support/game/Fights.h"
#include "support/game/Journey.h"
#include "support/game/Levels.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/hud/battle/FightingUI.h"

using namespace testing;
using test::Journey;

namespace {

// The town lies outside these ids. A new hero is let into the first copy alone, and a win there
// makes the tool ask for the second.
constexpr int kWoods = 503001;
constexpr int kSecondCopy = 503002;

/// Whether the tip that says `text` lies between the window's edges.
bool tipFitsTheWindow(Journey& journey, const std::string& text) {
  // Tips may hang on the running scene or on the director's system node, so both trees are
  // searched, the scene first. The first node with the text decides the result.
  for (engine::Node* root :
       {static_cast<engine::Node*>(&journey.stage().scene()), &journey.stage().director().getSystemNode()}) {
    if (engine::Node* tip = test::findByText(*root, text)) {
      const engine::Rect box = tip->getWorldBoundingBox();
      // Only the left and right edges count. In a window 960 wide, a tip from -20 to 980 fails on
      // both sides, while one from 30 to 930 fits.
      return box.minX() >= 0 && box.maxX() <= engine::winSize().width;
    }
  }
  // The extra failure tells a tip that never came from one that is too wide, since both return
  // false.
  ADD_FAILURE() << "no tip says " << text;
  return false;
}

// The button exists in the HUD's tree even while it is hidden, so the test reads its visibility
// and not its presence. Call this only once the town HUD is up, because the current HUD and the
// node found are dereferenced directly.
bool testButtonShows() { return test::findByTags(*MainUI::current(), {9100, 8004, 8005})->isVisibleInTree(); }

void markTester(Journey& journey) {
  // The lock lives until the function returns, so the account is marked while the server's state
  // is held. Callers mark the account before the hero enters town.
  const auto held = journey.server().server().lock();
  practice::markTester(journey.server().server(), Journey::kAccount);
}

/// A tester's hero in town with the tool's screen open.
void openTool(Journey& journey, const Journey::Hero& hero = {},
              const std::function<void(practice::Character&)>& prepare = {}) {
  // The order matters: the account is marked before the hero exists, `prepare` shapes the saved
  // character before it enters town, and only the town HUD has the button that opens the tool.
  markTester(journey);
  journey.addCharacter(hero, prepare);
  journey.enterTown();
  press(journey, "onMenuItemAutoTestClicked");
  // A fatal assertion in a helper leaves the helper alone. The calling test goes on, so a tool
  // that failed to open shows up again in the steps after it.
  ASSERT_NE(uiMgr().find<AutoTestUI>(), nullptr);
}

/// Friends of the hero, the strongest in the middle.
void withFriends(practice::Character& character) {
  // The list is replaced with a fresh array, so the hero has exactly these three friends. With the
  // strongest in the middle, a tool that simply took the first or the last friend would be caught.
  Json::Value& list = character.saved["social"]["friends"] = Json::Value(Json::arrayValue);
  for (const int id : {900001, 900002, 900003}) list.append(id);
}

/// The server keeps these requests to itself, so that the hero stays in town.
template <typename... Requests>
void swallow(Journey& journey) {
  (journey.server().intercept<Requests>([](practice::Session&, const Requests&) {}), ...);
}

// Lists the scenes of the entry requests in the order in which the server logged them. Intercepted
// requests are logged too, so a refused entry counts here as well.
auto enteredCopies(Journey& journey) {
  std::vector<int> copies;
  for (const req_enter_general_copy& request : journey.server().received<req_enter_general_copy>()) {
    copies.push_back(request.sceneId);
  }
  return copies;
}

// Plays one real fight and lets the tool do the rest: entering the first copy, noting its award,
// and asking for the next copy after the win. The report is then read from the tool's own screen.
TEST_F(Journey, HudMarksTesterWalksTheOrdinaryCopiesAndReportsTheirAwards) {
  markTester(*this);
  addCharacter({});
  enterTown();
  ASSERT_TRUE(testButtonShows());
  // Read before the run, so that the later comparison covers the whole copy, its award included.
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
    // The client words this refusal as the tip about a full bag, which the test waits for further
    // down.
    answer.errorCode = 17;
    answer.sceneId = request.sceneId;
    session.send(answer);
  });

  // The entry's answer alone does not start the fight. Fighting begins once the game's state has
  // reached Playing.
  waitUntil([] { return Game::getState() == GameState::Playing; }, "the fight");
  test::fightUntil(*this, [] { return Game::getState() == GameState::Won; });
  waitUntil([] { return !AutoTestUI::awardLogs.empty(); }, "the award's report");
  waitForTown();
  waitForAnswers();
  EXPECT_THAT(enteredCopies(*this), ElementsAre(kWoods, kSecondCopy)) << "the win opened the next copy";
  EXPECT_GT(Game::mMainRole->getGold(), gold) << "the first copy's award is kept";
  // The log must hold exactly one record: the first copy was fought and the refused one brought no
  // award. The assertion is fatal because the next line reads element 0.
  ASSERT_THAT(AutoTestUI::awardLogs, SizeIs(1));
  EXPECT_THAT(AutoTestUI::awardLogs[0], AllOf(HasSubstr("Type: Ordinary copies"), HasSubstr("503001"),
                                              HasSubstr("Items: "), HasSubstr("(101)*")));

  // The level that the copy brought opens something new; the refusal waits behind its cards, and says why as they go.
  for (int card = 0; card < 3 && (stage().run(1.6f), shows("Tap to continue")); ++card) tapText("Tap to continue");
  // The two waits belong in this order. Waiting only for the tip to be gone would succeed at once
  // if it had not come up yet.
  waitUntil([this] { return shows("Your bag is too full. Make some room first."); }, "the refusal to say why");
  waitUntil([this] { return !shows("Your bag is too full. Make some room first."); }, "the tips to rise away");
  test::leaveThePetsLesson(*this);
  press(*this, "onMenuItemAutoTestClicked");
  press(*this, "onMenuItemAwardAccountClicked");
  EXPECT_THAT(texts(), Contains(StartsWith("Record 1: Type: Ordinary copies")));
  stage().savePng("autotest/report.png");
  press(*this, "onMenuItemCloseClicked");
  // Closing the screen must also clear the static flag, which would otherwise outlive the screen.
  EXPECT_FALSE(AutoTestUI::isAutoTest);
}

// Uses an unmarked account and drives the button purely by the server's pushed message, first with
// 0 and then with 1.
TEST_F(Journey, HudMarksTesterButtonWaitsForTheServersSwitch) {
  setWindowSize({960, 640});
  // A hero far enough on to have the HUD's whole top row of buttons.
  addCharacter({.level = 20});
  enterTown();
  EXPECT_FALSE(testButtonShows()) << "an ordinary account has no test tool";

  ack_auto_testtool closed;
  // The button is hidden already, so this step proves that the client reads the value and does not
  // show the button on the mere arrival of the message.
  closed.enabled = 0;
  server().push(closed);
  waitForAnswers();
  EXPECT_FALSE(testButtonShows()) << "a switch to another type leaves it closed";

  ack_auto_testtool open;
  open.enabled = 1;
  server().push(open);
  waitForAnswers();
  EXPECT_TRUE(testButtonShows());
  // In the narrowest window too, the button keeps clear of the HUD's other buttons.
  auto& button = *test::findByTags(*MainUI::current(), {9100, 8004, 8005});
  const engine::Rect box = button.getWorldBoundingBox();
  for (engine::Node* node : test::allNodes(*MainUI::current())) {
    // Skips the button itself, nodes that are not menu items, and items that are off the screen.
    // What remains are the buttons that a tap could confuse with this one.
    if (node == &button || !dynamic_cast<engine::MenuItem*>(node) || !test::isOnScreen(*node)) continue;
    // A non-fatal check lets the loop name every overlapping button in one run, by its tag and
    // left edge.
    EXPECT_FALSE(box.intersects(node->getWorldBoundingBox()))
        << "the test button covers the button tagged " << node->getTag() << " at "
        << node->getWorldBoundingBox().minX();
  }
}

}  // namespace

namespace {

// The copies that the tool is expected to choose for a level 16 hero. The tests below compare the
// requests' scene ids with them.
constexpr int kTeamCopy = 506941;
constexpr int kOldMine = 506101;
constexpr int kTwinCaverns = 506111;
// The same id as the middle entry in withFriends; the two must change together.
constexpr int kAda = 900002;  // the strongest friend
constexpr int kFamousCopy = 501224;

template <typename Request>
Request lastOf(Journey& journey) {
  const auto sent = journey.server().received<Request>();
  // With nothing sent, a default request comes back, so the caller's comparison fails plainly and
  // back() is not called on an empty list.
  return sent.empty() ? Request{} : sent.back();
}

}  // namespace

// Presses one entry button after another and compares the request that reaches the server with the
// tool's static fields. No copy is really entered, so a single hero in town serves for all kinds.
TEST_F(Journey, HudMarksTesterEntersEachKindOfCopyWithTheGamesOwnRequests) {
  openTool(*this, {.level = 16}, withFriends);
  // Must come before the first press. The swallowed requests stay in the server's log, which is
  // where the checks below find them.
  swallow<req_beginTeamCopy, req_begin_normal_dunge, req_begin_friend_dunge, req_enter_mysticalcopy, req_begin_pvp,
          req_fameshall_beginBattle>(*this);

  press(*this, "onMenuItemStTeamCopyClicked");
  EXPECT_EQ(lastOf<req_beginTeamCopy>(*this).sceneId, kTeamCopy);
  EXPECT_EQ(lastOf<req_beginTeamCopy>(*this).partnerId, kAda) << "the strongest friend who has not helped today";
  ASSERT_FALSE(AutoTestUI::mCanFightFriendsListInfo.empty());
  // The tool keeps its candidates sorted, so the friend asked for and the front of the list must
  // be the same one.
  EXPECT_EQ(AutoTestUI::mCanFightFriendsListInfo.front().name, "Ada");

  press(*this, "onMenuItemDailyUndergroundCityClicked");
  EXPECT_EQ(lastOf<req_begin_normal_dunge>(*this).sceneId, kOldMine) << "a dungeon not begun starts at its first floor";

  press(*this, "onMenuItemEChangeMysticalCopyClicked");
  // The entry is not sent by the press itself: the tool needs the list of mystical copies first,
  // so the test waits for the request to appear.
  waitUntil([this] { return !server().received<req_enter_mysticalcopy>().empty(); }, "the mystical copy's entry");
  ASSERT_FALSE(AutoTestUI::mMysticalCopyIndex.empty());
  const req_enter_mysticalcopy mystical = lastOf<req_enter_mysticalcopy>(*this);
  EXPECT_EQ(mystical.listId, AutoTestUI::mMysticalCopyIndex.front());
  // The two lists run side by side: the front of one holds the list id and the front of the other
  // the scene of the same copy.
  EXPECT_EQ(mystical.sceneId, AutoTestUI::mEChangeMysticalCopyTargetScenes.front());

  press(*this, "onMenuItemFamousHallClicked");
  waitUntil([this] { return !server().received<req_fameshall_beginBattle>().empty(); }, "the hall's battle");
  const req_fameshall_beginBattle battle = lastOf<req_fameshall_beginBattle>(*this);
  EXPECT_EQ(battle.sceneId, kFamousCopy);
  // The tool stores the wave that the player has reached and asks for the one after it. With 3
  // stored, for example, the battle request would carry wave 4.
  EXPECT_EQ(battle.wave, AutoTestUI::mFamousHallId + 1) << "the wave after the player's own";
  EXPECT_EQ(AutoTestUI::mFamousDunge, AutoTestUI::kFamousRun);

  // The hall's next data names the same wave: the battle did not move the player on, and the run ends.
  ack_fameshall_player_data same;
  // The run judges a battle by whether the wave has moved. Sending back the stored number stands
  // for a lost battle, which must show the tip, reset the run's state to 0 and bring the tool
  // back.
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
  // The arena run leaves the tool in use, so it is closed and opened afresh before the next kind
  // is started.
  press(*this, "onMenuItemCloseClicked");
  press(*this, "onMenuItemAutoTestClicked");

  press(*this, "onMenuItemTeamUndergroundCityClicked");
  waitUntil([this] { return !server().received<req_begin_friend_dunge>().empty(); }, "the friend dungeon's entry");
  EXPECT_EQ(lastOf<req_begin_friend_dunge>(*this).sceneId, kTwinCaverns);
  EXPECT_EQ(lastOf<req_begin_friend_dunge>(*this).partnerId, kAda);
  // The scene id is that of the town. It would differ if one of the entries above had gone
  // through.
  EXPECT_EQ(Game::mMainRole->getSceneID(), 501101) << "the hero never left town";
}

namespace {

constexpr int kSquare = 506131;

DefendStatueMgr& statues() { return *DefendStatueMgr::mCurrent; }

/// Types `copyId` into the cycle's copy box and starts the cycle of three runs.
void startCycle(Journey& journey, const std::string& copyId) {
  // The copy box belongs to the cycle's panel, so the panel is opened first. The id is then typed
  // into the box found by its tag path, and the confirm button makes the tool read it.
  press(journey, "onMenuItemCopyCycleClicked");
  AutoTestUI* tool = uiMgr().find<AutoTestUI>();
  test::typeInto(journey.stage(), test::findByTags(*tool, {10000, 10400, 10420}), copyId);
  press(journey, "onMenuItemCopyCycleConfirmClicked");
}

}  // namespace

// Follows the statue run through its whole loop: ask for the data, enter, win, leave, ask again,
// and stop when no dungeon follows.
TEST_F(Journey, HudMarksTesterDefendsTheStatueUntilNoStatueDungeonIsLeft) {
  openTool(*this, {.level = 5});  // the statue dungeon's least level lets a hero of that level in
  press(*this, "onMenuItemDefendStatueClicked");
  // The scene is compared first, so the statue is looked up only once the hero stands in the
  // square.
  waitUntil([] { return Game::mMainRole->getSceneID() == kSquare && statues().getStatue(); }, "the statue's square");
  EXPECT_EQ(AutoTestUI::mDefendStatue, AutoTestUI::kStatueRun);
  // Exactly one entry is expected, for dungeon 1, as a first visit and not as a repeat.
  EXPECT_THAT(server().received<req_enter_tower_room>(),
              ElementsAre(AllOf(Field(&req_enter_tower_room::level, 1), Field(&req_enter_tower_room::sceneId, kSquare),
                                Field(&req_enter_tower_room::again, 0))));

  waitUntil([] { return Game::getState() == GameState::Playing; }, "the end of the count-down");
  test::fightUntil(*this, [] { return Game::getState() == GameState::Won; });
  waitForTown();
  waitForAnswers();
  EXPECT_EQ(uiMgr().find<WorldBossResultUI>(), nullptr) << "the run leaves the result at once";
  // The win moved the run on from dungeon 1 to 2. As there is no dungeon 2 here, the run ends with
  // the tip below and sends no second entry.
  EXPECT_EQ(AutoTestUI::mDefendStatueId, 2);
  EXPECT_THAT(server().received<req_get_towerdefense_data>(), SizeIs(2)) << "the run asked again, and only the run";
  EXPECT_TRUE(shows("Every statue dungeon has been fought.")) << "the sample has one statue dungeon";
  EXPECT_THAT(server().received<req_enter_tower_room>(), SizeIs(1));
  // Zero means that no statue run is under way. A value left over would make the next statue data
  // start a fight unasked.
  EXPECT_EQ(AutoTestUI::mDefendStatue, 0);
}

TEST_F(Journey, HudMarksTesterRefusesWhatARunCannotDoAndSendsNothing) {
  // The percent marks in the name would be taken for conversions if the name were ever used as a
  // printf format. The last check of the test proves that the name came through unchanged.
  openTool(*this, {.name = "测试%s%d", .level = 3}, [](practice::Character& character) {
    // The used entries are saved together with their day, so both are set. Three used today leave
    // none for the run.
    character.saved["defendStatue"]["day"] = practice::today();
    character.saved["defendStatue"]["used"] = 3;
  });
  server().intercept<req_getPvpRank>([](practice::Session& session, const req_getPvpRank& request) {
    // The answer repeats the request's kind but lists no roles, which is how the tool comes to
    // find no opponent.
    ack_getPvpRank empty;
    empty.kind = request.kind;
    session.send(empty);
  });
  server().intercept<req_fameshall_player_data>([](practice::Session& session, const req_fameshall_player_data&) {
    ack_fameshall_player_data top;
    // Wave 10 leaves no next wave to ask for, so the hall's run must stop before it sends a
    // battle.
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
    // Three seconds between the buttons give one tip time to go before the next is looked for.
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
    // Only a part of the tip is compared, since the first one goes on after the words given here.
    EXPECT_THAT(texts(), Contains(HasSubstr(each.tip))) << each.copyId;
    // A refused id must not leave the cycle switched on, or the tool would go on as if a copy had
    // been started.
    EXPECT_FALSE(AutoTestUI::mIsCopyCycle);
    stage().run(3);
  }
  stage().savePng("autotest/cycle.png");
  // The arena's answer opens its own screen.
  press(*this, "onMenuItemDailyStPvpClicked");
  waitForAnswers();
  EXPECT_TRUE(shows("There is no opponent."));

  // Questions to the server are allowed, such as those for the arena's rank and the hall's data.
  // What must be missing are the requests that would begin a fight or use up an entry.
  EXPECT_THAT(server().received<req_enter_tower_room>(), IsEmpty());
  EXPECT_THAT(server().received<req_enter_petelite_copy>(), IsEmpty());
  EXPECT_THAT(server().received<req_begin_pvp>(), IsEmpty());
  EXPECT_THAT(server().received<req_fameshall_beginBattle>(), IsEmpty());
  EXPECT_THAT(server().received<req_beginTeamCopy>(), IsEmpty());
  EXPECT_EQ(Game::mMainRole->getGold(), gold);
  EXPECT_EQ(Game::mMainRole->getName(), "测试%s%d");
}

namespace {

constexpr int kRuby = 2001;  // three make a flawless one
// The three gems differ in rank, so the order in which they are inlaid shows how the tool chooses.
constexpr int kGemRank3 = 350003;
constexpr int kGemRank1 = 350021;
constexpr int kGemRank5 = 350035;

// Finds a button by its handler's name within the tool's screen. The tool must be open, and the
// reference is good only while that screen lives.
engine::MenuItem& toolButton(const std::string& handler) {
  auto* button = dynamic_cast<engine::MenuItem*>(test::findByHandler(*uiMgr().find<AutoTestUI>(), handler));
  EXPECT_NE(button, nullptr) << handler;
  return *button;
}

}  // namespace

// Counts the requests of two timed runs. Strengthening sends one batch of nine slots for each of
// the hero's 25 levels; promoting sends four batches of eight.
TEST_F(Journey, HudMarksTesterStrengthensAndPromotesTheWornGearOnTimers) {
  // The narrowest window, where a long tip would run past both edges.
  setWindowSize({960, 640});
  openTool(*this, {.level = 25});
  press(*this, "onMenuItemImproveTestClicked");
  stage().savePng("autotest/growth-960.png");

  // A tap alone: waiting for the answers would run the game's clock on for as long as the machine takes to carry
  // them, and from its first second on the next batches go too.
  tapHandler("onMenuItemStrongCliecked");
  EXPECT_TRUE(shows("Strengthening all worn gear, about 3 seconds..."));
  EXPECT_TRUE(tipFitsTheWindow(*this, "Strengthening all worn gear, about 3 seconds..."));
  stage().run(0.5f);
  server().settle();  // what was sent in that half second has reached the server, however loaded the machine
  // Nine slots times nine batches make 81 requests. The other 16 batches, 144 requests, wait for
  // the timer and must not be in the log yet.
  EXPECT_THAT(server().received<req_upgEquip>(), SizeIs(9 * 9)) << "the first nine batches go at once";
  // Together with the half second above this makes 3.1 seconds, just past the three that the tip
  // promises.
  stage().run(2.6f);
  waitForAnswers();
  const auto strengthened = server().received<req_upgEquip>();
  ASSERT_THAT(strengthened, SizeIs(9 * 25)) << "a batch for each level";
  // Reads the first batch only: its nine requests go out in slot order, from 0 to 8. The fatal
  // size check above keeps the indexing within the list.
  for (int slot = 0; slot < 9; ++slot) EXPECT_EQ(strengthened[slot].equipIndex, slot);
  EXPECT_TRUE(toolButton("onMenuItemStrongCliecked").isEnabled());

  press(*this, "onMenuItemMergeClicked");
  // The button is locked during the run, so a second tap cannot start a second set of batches.
  EXPECT_FALSE(toolButton("onMenuItemMergeClicked").isEnabled()) << "until its four batches are sent";
  stage().run(4.2f);
  waitForAnswers();
  const auto promoted = server().received<req_promoteEquip>();
  ASSERT_THAT(promoted, SizeIs(4 * 8));
  // Each batch covers slots 0 to 7, so the last request of the last batch names slot 7.
  EXPECT_EQ(promoted.back().equipIndex, 7) << "the ninth slot is never promoted";
  EXPECT_TRUE(toolButton("onMenuItemMergeClicked").isEnabled());
}

TEST_F(Journey, HudMarksTesterComposesAndInlaysUntilNothingIsLeft) {
  openTool(*this, {.level = 20}, [](practice::Character& character) {
    // The gems go in as rank 3, 1, 5, so neither the order in the bag nor its reverse gives the
    // expected 5, 3, 1. The four rubies are not touched by the inlay run and are still there for
    // composing.
    practice::fillBag(character, {{kGemRank3, 1}, {kGemRank1, 1}, {kGemRank5, 1}, {kRuby, 4}});
    character.gold = 100000;
  });
  press(*this, "onMenuItemImproveTestClicked");

  press(*this, "onMenuItemBesetClicked");
  // Each equipment notice runs the next pass; the fourth piece finds no gem left.
  waitForText("There is no gem to inlay.");
  // Each request waits for the notice of the one before, so the log shows the passes in order:
  // slot 0 gets rank 5, slot 1 rank 3 and slot 2 rank 1.
  EXPECT_THAT(server().received<req_attachEquip>(),
              ElementsAre(AllOf(Field(&req_attachEquip::equipIndex, 0), Field(&req_attachEquip::gemId, kGemRank5)),
                          AllOf(Field(&req_attachEquip::equipIndex, 1), Field(&req_attachEquip::gemId, kGemRank3)),
                          AllOf(Field(&req_attachEquip::equipIndex, 2), Field(&req_attachEquip::gemId, kGemRank1))))
      << "the highest rank first, a piece's one hole at a time";
  EXPECT_FALSE(toolButton("onMenuItemBesetClicked").isEnabled()) << "a run without gems keeps its button";

  // Each compose's bag notice runs the next pass, until no stack of three is left.
  press(*this, "onMenuItemComposeClicked");
  waitForText("Done.", 3);
  EXPECT_TRUE(toolButton("onMenuItemComposeClicked").isEnabled());
  const auto composed = server().received<req_composeItem>();
  // Three of the four rubies become one flawless ruby. One plain and one flawless ruby are left,
  // both short of a stack of three, so the second pass stops.
  ASSERT_THAT(composed, SizeIs(1)) << "four rubies make one flawless ruby, and one is left";
  EXPECT_EQ(composed[0].recipeId, 1);
  EXPECT_EQ(composed[0].count, 1);
}

namespace {

// A skill's level is kept in the last two digits of its id: an id ending in 03 is level 3, and one
// ending in 00 has not been learned. The next level is therefore the id plus 1.
int levelOf(int skillId) { return skillId % 100; }

/// Whether the hero could study the next level of `skillId` now, by the table's row of that level.
bool stillLearnable(int skillId) {
  const SkillCfgDef* next = SkillCfg::getCfg(skillId + 1);
  // For an unlearned skill the row of level 1 is read instead of its own. An id ending in 00 thus
  // uses the row ending in 01 both as `next` and as `row`.
  const SkillCfgDef* row = SkillCfg::getCfg(levelOf(skillId) == 0 ? skillId + 1 : skillId);
  // False when the next level has no row, when the skill stands at its highest level, or when the
  // hero's level is below what the next level asks for.
  return next && row && row->getMaxLvl() != levelOf(skillId) && Game::mMainRole->getLvl() >= next->getLearnLvl();
}

}  // namespace

// Runs the growth page's skill buttons in turn, first with plenty of gold and then with none. The
// request log is never cleared, so later counts build on earlier ones.
TEST_F(Journey, HudMarksTesterLearnsEverySkillItCanAndStopsAtWhatIsMissing) {
  openTool(*this, {.level = 20}, [](practice::Character& character) {
    // Gold and battle points are set high so that the hero's level and the table, not the price,
    // decide where the run stops.
    character.gold = 1000000;
    character.saved["battlePoints"] = 1000000;
  });
  press(*this, "onMenuItemImproveTestClicked");

  // Each answer runs the next step, until no skill is left to raise.
  press(*this, "onMenuItemActiveSkillClicked");
  waitForText("Everything has been learned.");
  const auto studied = server().received<req_study_skill>();
  EXPECT_GT(studied.size(), 1u) << "the answers carried the run on";
  for (const int skill : SkillLearningUI::getInitiativeSkillList()) EXPECT_FALSE(stillLearnable(skill)) << skill;

  // Without gold only a first level goes, which costs nothing: each skill then says why and is passed over.
  server().withSession([](practice::Session& session) { session.character().gold = 0; });
  Game::mMainRole->setGold(0);
  stage().run(3);
  const std::vector<int> passives = SkillLearningUI::getPassiveSkillList();
  // Counted before the press, because learning changes the levels in the list.
  const auto unlearned = std::ranges::count_if(passives, [](int skill) { return levelOf(skill) == 0; });
  press(*this, "onMenuItemPassiveSkillClicked");
  EXPECT_TRUE(shows("Not enough gold.") || passives.empty());
  // Each unlearned passive skill adds one request, and the learned ones add none. With 12 requests
  // before and 3 unlearned skills, for example, the log must hold 15.
  EXPECT_THAT(server().received<req_study_skill>(), SizeIs(studied.size() + unlearned));

  // The stars: each lit one runs the next step, until the star value or the luck of an attempt runs out.
  stage().run(3);
  press(*this, "onMenuItemConstellationClicked");
  waitForAnswers();
  EXPECT_THAT(texts(), Contains(HasSubstr("Constellation: 1\nStar: "))) << "where the stars stand";
  const auto lit = server().received<req_constellupg>();
  ASSERT_FALSE(lit.empty());
  // The run must start with the star at index 0 of constellation 1, the first row for a hero who
  // has lit none.
  EXPECT_EQ(lit.front().constellId, ConstellationCfg::getCfgByIndex(1, 0)->id);

  // A hero without a guild has no contribution, and its guild no level.
  stage().run(3);
  press(*this, "onMenuItemGuildSkillClicked");
  // Either tip is right here: which one shows depends on whether the tool finds a guild skill to
  // raise at all. In both cases nothing may be sent.
  EXPECT_TRUE(shows("Not enough guild contribution.") || shows("Everything has been learned."));
  EXPECT_THAT(server().received<req_upgrade_guild_skill>(), IsEmpty());

  stage().run(3);
  press(*this, "onMenuItemPetSkillClicked");
  EXPECT_TRUE(shows("No pet is out to fight."));
  EXPECT_THAT(server().received<req_pet_study_skill>(), IsEmpty());
  EXPECT_THAT(server().received<req_pet_unlock_skill>(), IsEmpty());
  stage().savePng("autotest/skills.png");
}

// Taps each button twice at the same spot while the server stays silent, so a second tap meets a
// tool that is still waiting. It then closes the tool with Escape.
TEST_F(Journey, HudMarksTesterTakesADoubleTapOnEachButtonAndEscape) {
  openTool(*this, {.level = 16}, withFriends);
  // With these requests unanswered, no screen of another feature opens over the tool and no copy
  // is entered, so the tool stays up for the next button.
  swallow<req_enter_general_copy, req_enter_elitecopy, req_begin_printcopy, req_beginTeamCopy, req_begin_normal_dunge,
          req_getfrienddunge_data, req_get_mystical_copylist, req_getPvpRank, req_fameshall_fameslist,
          req_get_towerdefense_data, req_upgEquip, req_promoteEquip, req_study_skill, req_constellupg>(*this);
  // The second tap lands where the first did, whatever shows there by then.
  const auto twice = [this](const char* handler) {
    engine::Node* button = test::findByHandler(*uiMgr().find<AutoTestUI>(), handler);
    ASSERT_NE(button, nullptr) << handler;
    // The position is taken before the first tap, since that tap may move, hide or replace the
    // button.
    const engine::Point at = button->getWorldPosition();
    stage().tap(at);
    stage().tap(at);
    waitForAnswers();
    // Ends the lambda and not the test; the loop goes on with the next handler.
    ASSERT_NE(uiMgr().find<AutoTestUI>(), nullptr) << handler;
  };
  // The order counts: the improve button opens the growth page, so the buttons on that page follow
  // it.
  for (const char* handler :
       {"onMenuItemStCopyClicked", "onMenuItemStEliteCopyClicked", "onMenuItemEnDrawingCopyClicked",
        "onMenuItemStTeamCopyClicked", "onMenuItemEChangeMysticalCopyClicked", "onMenuItemDailyUndergroundCityClicked",
        "onMenuItemTeamUndergroundCityClicked", "onMenuItemDailyStPvpClicked", "onMenuItemPetEliteClicked",
        "onMenuItemFamousHallClicked", "onMenuItemDefendStatueClicked", "onMenuItemAwardAccountClicked",
        "onMenuItemTestReadyClicked", "onMenuItemAntoFightingClicked", "onMenuItemImproveTestClicked",
        "onMenuItemStrongCliecked", "onMenuItemMergeClicked", "onMenuItemActiveSkillClicked",
        "onMenuItemConstellationClicked"}) {
    twice(handler);
  }
  EXPECT_THAT(server().received<req_enter_general_copy>(), SizeIs(1)) << "the second waits for the first's answer";
  stage().run(4.5f);
  waitForAnswers();
  // Strengthening does not lock its button, so both taps count: 2 taps times 9 slots times 16
  // levels make 288 requests.
  EXPECT_THAT(server().received<req_upgEquip>(), SizeIs(2 * 9 * 16)) << "each tap plans its batches";
  // Promoting locks its button at the first tap, so the second adds nothing: 4 batches of 8 slots
  // make 32 requests.
  EXPECT_THAT(server().received<req_promoteEquip>(), SizeIs(4 * 8)) << "the button waits for its batches";

  press(*this, "onMenuItemAntoFightingClicked");
  twice("onMenuItemCopyCycleClicked");
  twice("onMenuItemCopyCycleCancelmClicked");
  stage().pressEditKey(engine::EditKey::Escape);
  stage().step(2);
  EXPECT_EQ(uiMgr().find<AutoTestUI>(), nullptr);
  EXPECT_FALSE(AutoTestUI::isAutoTest) << "closing the tool ends its use";
  EXPECT_TRUE(testButtonShows());
}

// The battle HUD's one-key pass, which the tester's HUD alone offers, and the result screen's stars.

namespace {

// The values are passed along with the handler's name to pick one activity's cell in the hub,
// where the cells share a handler.
enum Activity { kStatueActivity = 11, kMysticalCopies = 12 };
constexpr int kStatueDungeon = 4;  // the start button's tag on the statue's list
constexpr int kGlade = 506201;
constexpr int kOgre = 1004;

const std::vector<int> kPassButton = {1100, 1130, 1132};
const std::vector<int> kDeveloperFrame = {1100, 1159};

// Null outside a fight, when there is no battle HUD. During a fight the button is present for
// ordinary players too, but hidden.
engine::MenuItem* passButton() {
  return FightingUI::current() ? test::findByTags<engine::MenuItem>(*FightingUI::current(), kPassButton) : nullptr;
}

// The pass counts as offered only if the button shows, takes taps, and has its frame drawn. The
// frame is looked up last, when a button found has already proved that the HUD exists.
bool passIsOffered() {
  engine::MenuItem* button = passButton();
  return button && button->isVisibleInTree() && button->isEnabled() &&
         test::findByTags(*FightingUI::current(), kDeveloperFrame)->isVisibleInTree();
}

// The battle HUD can be there before the fight starts, for instance during a count-down, so the
// game's state is asked as well.
bool fighting() { return FightingUI::current() && Game::getState() == GameState::Playing; }

/// Through the town's portal into Whispering Woods, as a player goes.
void enterWoods(Journey& journey) {
  // The list of copies opens when the hero reaches the portal, so the walk comes first and the
  // copy's name on the screen marks its end.
  Game::mMainRole->walkTo({1832, 215}, 0, "run");
  journey.waitForText("Whispering Woods");
  journey.tapHandler("onGoLevelItemTouchUpInsideClicked", kWoods);
  journey.tapText("Enter");
  journey.waitUntil(fighting, "the fight");
}

void openActivity(Journey& journey, int activity) {
  press(journey, "onMenuItemActivityClicked");
  journey.waitUntil([] { return uiMgr().find<ActivityUI>() != nullptr; }, "the activity hub");
  // Looks the hub up afresh at each call, so no pointer to it or to a cell is kept while pages
  // turn.
  const auto cell = [activity] {
    ActivityUI* hub = uiMgr().find<ActivityUI>();
    return hub ? test::findByHandler(*hub, "onDescAwardTouchUpInsideClicked", activity) : nullptr;
  };
  // Stops at the page that holds the cell. With three pages it turns at most twice; if the cell is
  // on none of them, the press that follows has nothing to find.
  for (int page = 1; page < uiMgr().find<ActivityUI>()->pageCount() && !cell(); ++page) {
    press(journey, "onMenuItemRightClicked");
  }
  press(journey, "onDescAwardTouchUpInsideClicked", activity);
  press(journey, "onMenuItemGoToActivityClicked");
}

}  // namespace

TEST_F(Journey, HudMarksTesterPassesAPlainCopyAtOnce) {
  markTester(*this);
  addCharacter({.level = 20});
  enterTown();
  const auto gold = Game::mMainRole->getGold();
  enterWoods(*this);
  ASSERT_TRUE(passIsOffered());
  stage().savePng("autotest/one-key-pass.png");

  // Read before the press, because the report must carry the kills made up to that moment, not a
  // made-up total.
  const int kills = Game::mMainRole->getMonsterDeadNum();
  press(*this, "onMenuItemOneKeyPassClicked");
  // One tap makes one report, with two stars and the outcome of a win.
  EXPECT_THAT(server().received<req_finishcopy>(),
              ElementsAre(AllOf(Field(&req_finishcopy::sceneId, kWoods), Field(&req_finishcopy::stars, 2),
                                Field(&req_finishcopy::monstersKilled, kills), Field(&req_finishcopy::outcome, 2))));
  waitUntil([] { return uiMgr().find<BattleSuccessUI>() != nullptr; }, "the victory screen");
  EXPECT_EQ(Game::getState(), GameState::Won) << "the monsters stand behind the victory screen";
  EXPECT_FALSE(AutoTestUI::mIsOneKeyPass) << "the card's award settles the pass";
  test::takeTheAwardHome(*this, "autotest/one-key-pass-won.png");
  EXPECT_GT(Game::mMainRole->getGold(), gold) << "the copy paid as won";
}

TEST_F(Journey, HudMarksTesterRefusedPassLosesNothing) {
  markTester(*this);
  addCharacter({.level = 20});
  enterTown();
  // Installed before the fight, so that the first report already meets the refusal.
  server().intercept<req_finishcopy>([](practice::Session& session, const req_finishcopy&) {
    ack_finishcopy refused;
    refused.result = 0;
    session.send(refused);
  });
  enterWoods(*this);
  const auto gold = Game::mMainRole->getGold();
  const auto exp = Game::mMainRole->getExp();

  // A second tap, after the refusal, reports the copy no more.
  const engine::Point at = passButton()->getWorldPosition();
  press(*this, "onMenuItemOneKeyPassClicked");
  EXPECT_TRUE(shows("The server did not accept this run.")) << "the refusal says why";
  stage().tap(at);
  waitForAnswers();
  EXPECT_THAT(server().received<req_finishcopy>(), SizeIs(1));
  // A further second gives a victory screen the time to appear, should one have been opened
  // wrongly.
  stage().run(1);
  EXPECT_EQ(uiMgr().find<BattleSuccessUI>(), nullptr);
  EXPECT_EQ(Game::mMainRole->getSceneID(), kWoods) << "the hero fights on";
  EXPECT_TRUE(fighting());
  EXPECT_EQ(Game::mMainRole->getGold(), gold);
  EXPECT_EQ(Game::mMainRole->getExp(), exp);
}

TEST_F(Journey, HudMarksTesterBattleHudOffersNoPassToOthers) {
  addCharacter({.level = 20});
  enterTown();
  enterWoods(*this);
  // The button must be found and yet be hidden and disabled. Without this check, a changed tag
  // path would end in a null pointer instead of a clear failure.
  ASSERT_NE(passButton(), nullptr);
  EXPECT_FALSE(passButton()->isVisibleInTree());
  EXPECT_FALSE(passButton()->isEnabled());
  EXPECT_FALSE(test::findByTags(*FightingUI::current(), kDeveloperFrame)->isVisibleInTree());
}

TEST_F(Journey, HudMarksTesterPassesTheMysticalCopyWithoutItsBoss) {
  setWindowSize({960, 640});
  markTester(*this);
  addCharacter({.level = 20});
  enterTown();
  // The pass answer offers a boss, which the pass does not fight.
  server().intercept<req_pass_mysticalcopy>([](practice::Session& session, const req_pass_mysticalcopy&) {
    ack_pass_mysticalcopy answer;
    answer.boss.monsterId = kOgre;
    answer.boss.x = 600;
    answer.boss.y = 200;
    answer.dialogId = 1;
    session.send(answer);
  });
  openActivity(*this, kMysticalCopies);
  waitUntil([] { return uiMgr().find<MysticalCopyUI>() != nullptr; }, "the mystical copies");
  press(*this, "onTouchUpInside", kGlade);
  press(*this, "onMenuItemGotoCityClicked");
  waitUntil([] { return Game::getMainRoleSceneType() == SceneType::MysticalCopy && fighting(); }, "the copy");
  ASSERT_TRUE(passIsOffered());
  stage().savePng("autotest/one-key-pass-960.png");

  press(*this, "onMenuItemOneKeyPassClicked");
  EXPECT_THAT(
      server().received<req_pass_mysticalcopy>(),
      ElementsAre(AllOf(Field(&req_pass_mysticalcopy::passed, 1), Field(&req_pass_mysticalcopy::sceneId, kGlade),
                        Field(&req_pass_mysticalcopy::killedMonsterIds, IsEmpty()))));
  waitForAnswers();
  // The leave follows the pass answer by itself and names the offered boss as killed, although no
  // fight with it took place.
  EXPECT_THAT(server().received<req_leave_mysticalcopy>(),
              ElementsAre(AllOf(Field(&req_leave_mysticalcopy::sceneId, kGlade),
                                Field(&req_leave_mysticalcopy::killedBossId, kOgre))));
  EXPECT_EQ(uiMgr().find("CommonDialogUI"), nullptr) << "no boss is offered";
  EXPECT_EQ(Game::getState(), GameState::Won);
  waitUntil([] { return uiMgr().find<BattleSuccessUI>() != nullptr; }, "the victory screen");
  EXPECT_FALSE(AutoTestUI::mIsOneKeyPass) << "the leave after the win settles the pass";
  test::takeTheAwardHome(*this, nullptr);
}

TEST_F(Journey, HudMarksTesterPassesTheStatueWavesOneFewerEachTime) {
  markTester(*this);
  addCharacter({.level = 20});
  enterTown();
  openActivity(*this, kStatueActivity);
  waitUntil([] { return uiMgr().find<DungeonsUI>() != nullptr; }, "the statue's dungeons");
  press(*this, "onMenuItemStartClicked", kStatueDungeon);
  waitUntil([] { return statues().getStatue() && fighting(); }, "the end of the count-down");
  ASSERT_TRUE(passIsOffered());
  stage().savePng("autotest/one-key-pass-statue.png");
  const auto gold = Game::mMainRole->getGold();

  // Collects the wave numbers and checks the fixed values of each report on the way. It reads the
  // whole log at each call, so after a second pass it returns the waves of both.
  const auto waveReports = [this] {
    std::vector<int> waves;
    for (const req_tower_room_next_wave& report : server().received<req_tower_room_next_wave>()) {
      EXPECT_EQ(report.level, 1);
      EXPECT_EQ(report.secondsUsed, 15);
      EXPECT_EQ(report.monstersKilled, 12);
      waves.push_back(report.wave);
    }
    return waves;
  };
  press(*this, "onMenuItemOneKeyPassClicked");
  EXPECT_TRUE(shows("Waves passed: 10"));
  EXPECT_THAT(waveReports(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
  EXPECT_THAT(server().received<req_leave_tower_room>(), SizeIs(1));
  waitUntil([] { return uiMgr().find<WorldBossResultUI>() != nullptr; }, "the result panel");
  EXPECT_EQ(Game::getState(), GameState::Won);
  // The statue's fall after the win changes nothing.
  statues().defendFail();
  EXPECT_EQ(Game::getState(), GameState::Won);
  EXPECT_THAT(server().received<req_leave_tower_room>(), SizeIs(1));
  waitForAnswers();
  EXPECT_GT(Game::mMainRole->getGold(), gold) << "the statue's three waves paid their kills";

  press(*this, "onMenuItemOnceMore");
  // The old square still has its statue, so the used time must have started again as well. The
  // state Playing rules out the victory that is still on show.
  waitUntil([] { return statues().getStatue() && statues().getUsedTime() <= 1 && fighting(); }, "the square again", 40);
  press(*this, "onMenuItemOneKeyPassClicked");
  EXPECT_TRUE(shows("Waves passed: 9")) << "one fewer each pass";
  // The log now holds 10 reports from the first pass and 9 from the second, 19 in all.
  EXPECT_THAT(waveReports(), SizeIs(10 + 9));
}

TEST_F(Journey, HudMarksTesterSeesTheResultsStarsStopAtTwo) {
  markTester(*this);
  addCharacter({.level = 25});
  enterTown();
  enterWoods(*this);
  test::fightUntil(*this, [] { return uiMgr().find<BattleSuccessUI>() != nullptr; });
  // Without more than two stars earned, a screen showing two would prove nothing about the limit.
  ASSERT_GT(Game::mMainRole->getStar(), 2) << "a run that earns more than two stars";
  // The battle values and their stars show until the award panel takes their place.
  int most = 0;
  // The wait doubles as a sampler: at each check it counts the stars showing and keeps the highest
  // count, because they may appear one by one. It ends once the values' node is gone, or the whole
  // screen.
  waitUntil(
      [&most] {
        BattleSuccessUI* screen = uiMgr().find<BattleSuccessUI>();
        engine::Node* values = screen ? screen->getChildByTag(1200) : nullptr;
        if (!values) return true;
        int shown = 0;
        // Five star slots, tagged 1204 to 1208, are looked at, so a third star would be counted if
        // it showed.
        for (int star = 1204; star <= 1208; ++star) {
          if (engine::Node* slot = values->getChildByTag(star); slot && slot->isVisible()) ++shown;
        }
        most = std::max(most, shown);
        return false;
      },
      "the award panel");
  EXPECT_EQ(most, 2);
  test::takeTheAwardHome(*this, nullptr);
}

namespace {

constexpr int kFrostFox = 2;
// Item ids of the two books, named by what the run uses them for: one unlocks a skill, the other
// raises it.
enum Book { kLearningBook = 400001, kRaisingBook = 400002 };

}  // namespace

TEST_F(Journey, HudMarksTesterPetSkillRunLearnsWithTheBagsBooks) {
  openTool(*this, {.level = 20}, [](practice::Character& character) {
    character.gold = 100000;
    const int fox = practice::addPet(character, kFrostFox, 13);
    // Sets the flag on the fox and clears it on any other pet, so exactly one pet is out to fight.
    for (Json::Value& pet : character.saved["pets"]["list"]) pet["battle"] = pet["id"].asInt() == fox;
    // One book of each sort allows one unlocking and one raise. After that the run has to stop by
    // itself.
    practice::fillBag(character, {{kLearningBook, 1}, {kRaisingBook, 1}});
  });
  const PetMonster* fox = Game::mMainRole->getActivedPet();
  ASSERT_NE(fox, nullptr);
  press(*this, "onMenuItemImproveTestClicked");

  // Each answer runs the next step, until the bag holds no book for any slot.
  press(*this, "onMenuItemPetSkillClicked");
  waitForText("Every skill has been learned.");
  const auto learned = server().received<req_pet_unlock_skill>();
  ASSERT_THAT(learned, SizeIs(1));
  EXPECT_EQ(learned[0].petId, fox->getServerInstID());
  EXPECT_THAT(learned[0].bookItemIds, ElementsAre(kLearningBook));
  const auto raised = server().received<req_pet_study_skill>();
  ASSERT_THAT(raised, SizeIs(1)) << "the learned skill is raised with the other book";
  // A raised skill takes the next id, so the request names the learned id plus 1, the level aimed
  // at and not the one held.
  EXPECT_EQ(raised[0].skillId, learned[0].skillId + 1);
  EXPECT_THAT(raised[0].bookItemIds, ElementsAre(kRaisingBook));
  std::vector<int> skills;
  // The pet is fetched again from the hero, so that the skills are read as the client holds them
  // after the answers.
  for (const MonsterSkills& skill : Game::mMainRole->getActivedPet()->mSkills) skills.push_back(skill.getSkillid());
  EXPECT_THAT(skills, Contains(learned[0].skillId + 1)) << "the pet holds the raised skill";
}
