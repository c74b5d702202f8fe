// The tower: from the town's activity hub to its screen, a cute pet chosen for a difficulty, a climb from floor to
// floor through the portals to the last one, and the award panel; the rankings page by page; a refusal that costs
// nothing; and odd answers.

#include <fmt/core.h>

#include "app/game/Game.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/TableView.h"
#include "features/activity/ActivityUI.h"
#include "features/copy/CityAwardUI.h"
#include "features/vientianetower/VientianeTowerCopyMgr.h"
#include "features/vientianetower/VientianeTowerCopyUI.h"
#include "practice_server/Session.h"
#include "practice_server/features/Bag.h"
#include "practice_server/features/CutePets.h"
#include "protocol/messages/VientianeTower.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/game/Fights.h"
#include "support/game/Journey.h"
#include "support/game/TextFit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/FightingUI.h"
#include "uilogic/widgets/PagedScrollViews.h"
#include "uilogic/widgets/WritingTips.h"

using namespace testing;
using test::Journey;

namespace {

constexpr int kTower = 65;
constexpr int kFloors = 5;

VientianeTowerCopyMgr& tower() { return *VientianeTowerCopyMgr::mCurrent; }
ActivityUI* hub() { return uiMgr().find<ActivityUI>(); }
VientianeTowerCopyUI* towerScreen() { return uiMgr().find<VientianeTowerCopyUI>(); }
bool inTower() { return Game::getMainRoleSceneType() == SceneType::VientianeTower && FightingUI::current(); }
int floorScene() { return Game::mMainRole->getSceneID(); }

Journey::Hero levelThirty() { return {.name = "Robin", .level = 30}; }

void openTower(Journey& journey) {
  press(journey, "onMenuItemActivityClicked");
  journey.waitUntil([] { return hub() != nullptr; }, "the activity hub");
  const auto cell = [] { return test::findByHandler(*hub(), "onDescAwardTouchUpInsideClicked", kTower); };
  for (int page = 1; page < hub()->pageCount() && !cell(); ++page) press(journey, "onMenuItemRightClicked");
  press(journey, "onDescAwardTouchUpInsideClicked", kTower);
  ASSERT_EQ(hub()->selectedActivity(), kTower);
  press(journey, "onMenuItemGoToActivityClicked");
  journey.waitUntil([] { return towerScreen() != nullptr; }, "the tower's screen");
}

}  // namespace

TEST_F(Journey, EventCopyTowerIsClimbedWithAPetToItsLastFloor) {
  // Hoot at its first stage, at home.
  addCharacter(levelThirty(), [](practice::Character& character) { practice::addCutePet(character, 2, 1, -1); });
  enterTown();
  openTower(*this);
  EXPECT_TRUE(shows("Tap to take a pet"));
  EXPECT_TRUE(shows("0/5"));
  stage().savePng("vientianetower/floors.png");

  // The choice lists the owned pet first; an unowned one takes no tap, the owned one is taken.
  // The description lies over the difficulties: a tap on it climbs nothing.
  press(*this, "onMenuItemItemCopyDescClicked");
  stage().tap(*test::findByHandler(*towerScreen(), "onVientianeTowerCopy2Clicked"));
  press(*this, "onMenuItemItemCloseCopyDescClicked");
  tapHandler("onVientianeTowerCutePetChooseClicked", 1);
  stage().step();
  // Nor does a tap on the pet choice, which lies over them too.
  stage().tap(*test::findByHandler(*towerScreen(), "onVientianeTowerCopy3Clicked"));
  waitForAnswers();
  EXPECT_TRUE(server().received<req_enter_vientianeTower_copy>().empty());
  EXPECT_EQ(Game::getMainRoleSceneType(), SceneType::Town);
  ASSERT_FALSE(towerScreen()->petChoices().empty());
  EXPECT_EQ(towerScreen()->petChoices().front().modelId, 2);
  EXPECT_EQ(towerScreen()->petChoices().front().stage, 1);
  stage().savePng("vientianetower/pets.png");
  auto* strip = test::findByType<HorizontalScrollView>(*towerScreen());
  ASSERT_NE(strip, nullptr);
  stage().tap(*strip->getContainerRootNodeByIndex(2));  // not owned: nothing is chosen
  stage().step();
  EXPECT_EQ(std::count_if(towerScreen()->petChoices().begin(), towerScreen()->petChoices().end(),
                          [](const TowerPetChoice& pet) { return pet.selected == 1; }),
            0);
  stage().tap(*strip->getContainerRootNodeByIndex(0));
  stage().step();
  EXPECT_EQ(towerScreen()->petChoices().front().selected, 1);
  press(*this, "onMenuItemConfrimChooseCutePetClicked");
  ASSERT_TRUE(tower().getChooseCutePetRecords(1).has_value());
  EXPECT_TRUE(shows("15.00%"));

  press(*this, "onVientianeTowerCopy1Clicked");
  waitUntil(inTower, "the tower's first floor");
  EXPECT_THAT(server().received<req_enter_vientianeTower_copy>(),
              ElementsAre(AllOf(Field(&req_enter_vientianeTower_copy::difficulty, 1),
                                Field(&req_enter_vientianeTower_copy::cutePetId, 2),
                                Field(&req_enter_vientianeTower_copy::cutePetStage, 1))));
  EXPECT_EQ(tower().getCurrentDifficulty(), 1);

  // Each cleared floor opens its portal; the hero walks through it to the next, up to the last.
  for (int floor = 1; floor < kFloors; ++floor) {
    const int scene = floorScene();
    waitUntil([] { return Game::getState() == GameState::Playing; }, "the floor's fight");
    test::fightUntil(*this, [] { return Game::getState() == GameState::Won; });
    waitUntil([this] { return !server().received<req_enter_vientianeTower_result>().empty(); }, "the floor's report");
    stage().moveStick({1, 0});  // to the portal at the far end
    waitUntil([scene] { return floorScene() != scene && inTower(); }, "the next floor");
    stage().moveStick({});
    EXPECT_EQ(floorScene(), 506701 + floor);
    server().forgetReceived();
  }
  waitUntil([] { return Game::getState() == GameState::Playing; }, "the last floor's fight");
  test::fightUntil(*this, [] { return uiMgr().find<CityAwardUI>() != nullptr; });
  EXPECT_EQ(tower().getVientianeDataByDifficulty(1).floorsPassed, kFloors);
  // The floor reached and the awards left read as they are from the panel's first frame; only the points count up.
  CityAwardUI& panel = *uiMgr().find<CityAwardUI>();
  stage().step();
  const std::string awardsLeft = test::textAt(panel, {1300, 1305});
  EXPECT_EQ(test::textAt(panel, {1300, 1303}), std::to_string(kFloors)) << "the floor reached, at once";
  waitForText("OK");  // once the points have counted up
  EXPECT_EQ(test::textAt(panel, {1300, 1303}), std::to_string(kFloors));
  EXPECT_EQ(test::textAt(panel, {1300, 1305}), awardsLeft) << "the awards left, as they read at once";
  stage().savePng("vientianetower/award.png");
  press(*this, "onMenuItemConfirmClicked");
  waitForTown();
  server().withSession([](practice::Session& session) {
    EXPECT_EQ(session.character().saved["vientianeTower"]["passed"]["1"].asInt(), kFloors);
  });

  // Every floor is passed now: the tip shows and the server is asked all the same, and refuses.
  openTower(*this);
  EXPECT_TRUE(shows("5/5"));
  EXPECT_TRUE(shows("Hoot")) << "the choice outlasts the screen";
  server().forgetReceived();
  press(*this, "onVientianeTowerCopy1Clicked");
  EXPECT_TRUE(shows("Every floor of this difficulty is passed."));
  EXPECT_THAT(server().received<req_enter_vientianeTower_copy>(), SizeIs(1));
  EXPECT_EQ(Game::getMainRoleSceneType(), SceneType::Town);
}

// The harder difficulties count their floors from one, as the first does: the award panel's floor and its "Floor
// reached" are the floor of its own difficulty, after a climb that goes through a portal as after one that does not.
TEST_F(Journey, EventCopyTowerHarderDifficultiesNumberTheirFloorsFromOne) {
  struct Climb {
    int difficulty;
    int passed;  // before the climb
    int lastFloor;
  };
  const std::vector<Climb> climbs{{2, 2, 3}, {3, 1, 3}};
  addCharacter(levelThirty(), [&](practice::Character& character) {
    for (const Climb& climb : climbs)
      character.saved["vientianeTower"]["passed"][std::to_string(climb.difficulty)] = climb.passed;
  });
  enterTown();
  for (const Climb& climb : climbs) {
    SCOPED_TRACE(fmt::format("difficulty {}", climb.difficulty));
    openTower(*this);
    press(*this, fmt::format("onVientianeTowerCopy{}Clicked", climb.difficulty));
    waitUntil(inTower, "the tower's floor");
    for (int floor = climb.passed + 1; floor < climb.lastFloor; ++floor) {
      const int scene = floorScene();
      waitUntil([] { return Game::getState() == GameState::Playing; }, "the floor's fight");
      test::fightUntil(*this, [] { return Game::getState() == GameState::Won; });
      waitUntil([this] { return !server().received<req_enter_vientianeTower_result>().empty(); }, "the floor's report");
      stage().moveStick({1, 0});  // to the portal at the far end
      waitUntil([scene] { return floorScene() != scene && inTower(); }, "the next floor");
      stage().moveStick({});
      server().forgetReceived();
    }
    waitUntil([] { return Game::getState() == GameState::Playing; }, "the last floor's fight");
    test::fightUntil(*this, [] { return uiMgr().find<CityAwardUI>() != nullptr; });
    waitForText("OK");  // once the figures have counted up
    CityAwardUI& panel = *uiMgr().find<CityAwardUI>();
    EXPECT_EQ(test::textAt(panel, {1200, 1201}), std::to_string(climb.lastFloor)) << "the panel's floor";
    EXPECT_EQ(test::textAt(panel, {1300, 1303}), std::to_string(climb.lastFloor)) << "the floor reached";
    stage().savePng(fmt::format("vientianetower/award-difficulty-{}.png", climb.difficulty));
    press(*this, "onMenuItemConfirmClicked");
    waitForTown();
    server().forgetReceived();
  }
}

TEST_F(Journey, EventCopyTowerRankingsComeTenAtATime) {
  addCharacter(levelThirty());
  enterTown();
  openTower(*this);
  EXPECT_THAT(server().received<req_vientianeTowerCopy_role_rank>(), SizeIs(1));
  press(*this, "onMenuItemItem3Clicked");
  EXPECT_EQ(towerScreen()->rankMode(), VientianeTowerCopyUI::kRoleRanking);
  EXPECT_TRUE(shows("Climber 1"));
  EXPECT_TRUE(shows("Not ranked")) << "the hero has passed no floor";
  stage().savePng("vientianetower/players.png");

  // Scrolling to the tenth row asks for the next ones once; a short answer asks for no more.
  engine::TableView* table = nullptr;
  waitUntil([&] { return (table = test::findByType<engine::TableView>(*towerScreen())) != nullptr; }, "the table");
  for (int i = 0; i < 4; ++i) {
    stage().drag({568, 200}, {568, 520});
    waitForAnswers();
  }
  waitUntil([] { return tower().getRoleRankDatasSize() == 24; }, "the whole ranking");
  EXPECT_THAT(server().received<req_vientianeTowerCopy_role_rank>(),
              ElementsAre(Field(&req_vientianeTowerCopy_role_rank::firstRank, 1),
                          Field(&req_vientianeTowerCopy_role_rank::firstRank, 11),
                          Field(&req_vientianeTowerCopy_role_rank::firstRank, 22)));

  press(*this, "onMenuItemItem2Clicked");
  EXPECT_TRUE(shows("Far Isles"));
  EXPECT_TRUE(shows("This server"));
  press(*this, "onMenuItemCheckAwardsClicked", 2);
  EXPECT_TRUE(shows("Ranks 1-3"));
  stage().savePng("vientianetower/servers.png");
  press(*this, "onMenuItemAwardCloseClicked", 2);
  // An award list left open goes with its tab, and the next tab shows its own content.
  press(*this, "onMenuItemCheckAwardsClicked", 2);
  press(*this, "onMenuItemItem1Clicked");
  EXPECT_FALSE(shows("Ranks 1-3"));
  press(*this, "onMenuItemItem3Clicked");
  EXPECT_FALSE(shows("Ranks 1-3"));
  EXPECT_TRUE(shows("Climber 1"));
  press(*this, "onMenuItemCloseClicked");
  EXPECT_EQ(towerScreen(), nullptr);
  EXPECT_EQ(tower().getRoleRankDatasSize(), 0) << "the rankings go with the screen";
}

TEST_F(Journey, EventCopyTowerRefusalAndOddAnswers) {
  addCharacter(levelThirty(),
               [](practice::Character& character) { character.saved["vientianeTower"]["climbsLeft"] = 0; });
  enterTown();
  openTower(*this);
  // The day's climbs are used up: the server refuses, and the player reads why.
  press(*this, "onVientianeTowerCopy1Clicked");
  EXPECT_TRUE(shows("You have no entries left today."));
  EXPECT_EQ(Game::getMainRoleSceneType(), SceneType::Town);
  server().intercept<req_enter_vientianeTower_copy>(
      [](practice::Session& session, const req_enter_vientianeTower_copy& request) {
        ack_enter_vientianeTower_copy answer;
        answer.errorCode = 3;
        answer.difficulty = request.difficulty;
        session.send(answer);
      });
  press(*this, "onVientianeTowerCopy2Clicked");
  EXPECT_EQ(Game::getMainRoleSceneType(), SceneType::Town);
  EXPECT_EQ(tower().getCurrentDifficulty(), 0);
  press(*this, "onVientianeTowerCopy2Clicked");
  EXPECT_THAT(server().received<req_enter_vientianeTower_copy>(), SizeIs(3)) << "the lock was let go each time";

  // Passed floors beyond the table, an unknown difficulty, a refresh that empties them, and a long CJK server name.
  ack_vientianeTower_copy_info odd;
  odd.cells = {{1, 99}, {7, 3}};
  odd.timesLeft = -2;
  server().push(odd);
  ack_vientianeTowerCopy_server_rank servers;
  servers.rows = {{88, "遠東百分之百伺服器%d%s第一區", 5}};
  server().push(servers);
  waitForAnswers();
  EXPECT_TRUE(shows("99/5"));
  EXPECT_TRUE(shows("0")) << "award floors never go below zero";
  press(*this, "onMenuItemItem2Clicked");
  EXPECT_TRUE(shows("遠東百分之百伺服器%d%s第一區"));
  stage().savePng("vientianetower/odd.png");
  server().push(notify_vientianeTower_copy_fresh{});
  waitForAnswers();
  EXPECT_TRUE(tower().TowerCells.empty());
  EXPECT_EQ(tower().RemainderTimes, -2) << "a refresh leaves the climbs alone";
}

TEST_F(Journey, EventCopyTowerRefusedFloorResultSaysWhyAndChangesOnlyTheClimbsLeft) {
  addCharacter(levelThirty());
  enterTown();
  openTower(*this);
  press(*this, "onVientianeTowerCopy1Clicked");
  waitUntil(inTower, "the tower's first floor");
  server().intercept<req_enter_vientianeTower_result>(
      [](practice::Session& session, const req_enter_vientianeTower_result&) {
        ack_enter_vientianeTower_result answer;
        answer.errorCode = 4;
        answer.sceneId = 506701;
        answer.cleared = 1;
        answer.cell = {1, 1};
        answer.timesLeft = 7;
        session.send(answer);
      });
  waitUntil([] { return Game::getState() == GameState::Playing; }, "the floor's fight");
  test::fightUntil(*this, [] { return Game::getState() == GameState::Won; });
  waitUntil([this] { return !server().received<req_enter_vientianeTower_result>().empty(); }, "the floor's report");
  waitForAnswers();
  EXPECT_TRUE(shows("That cannot be done now."));
  EXPECT_EQ(tower().RemainderTimes, 7);
  EXPECT_EQ(tower().getVientianeDataByDifficulty(1).floorsPassed, 0) << "the refused answer's cell is not taken";
  EXPECT_EQ(uiMgr().find<CityAwardUI>(), nullptr);
}

TEST_F(Journey, EventCopyTowerRankingKeepsLongNamesInTheirColumns) {
  addCharacter(levelThirty());
  enterTown();
  server().intercept<req_vientianeTowerCopy_role_rank>(
      [](practice::Session& session, const req_vientianeTowerCopy_role_rank& request) {
        ack_vientianeTowerCopy_role_rank answer;
        if (request.firstRank == 1) {
          answer.rows = {
              {"Wilhelmina Thornbury-Ashcombe the Unwearying", 9400, 5, 3, "The Far Isles of the Western Sea", 0},
              {"百分之百的登塔者%d%s永不停步", 9401, 6, 2, "遠東百分之百伺服器第一區", 0}};
        }
        session.send(answer);
      });
  openTower(*this);
  press(*this, "onMenuItemItem3Clicked");
  waitUntil([] { return tower().getRoleRankDatasSize() == 2; }, "the players' ranking");
  stage().step(2);
  EXPECT_TRUE(shows("百分之百的登塔者%d%s永不停步"));
  const std::vector<std::string> names = {"百分之百的登塔者%d%s永不停步", "遠東百分之百伺服器第一區",
                                          "Wilhelmina Thornbury-Ashcombe the Unwearying",
                                          "The Far Isles of the Western Sea"};
  EXPECT_THAT(test::textFitFindings(*towerScreen(), "VientianeTowerCopyUI", names), IsEmpty());
  stage().savePng("vientianetower/longNames.png");
}

class TowerAtSize : public Journey, public WithParamInterface<engine::Size> {};

// The last floor climbed on a full bag: the award panel says inside its frame that the award went by mail, over none
// of its words, and its items come in once the notice has gone. The notice once stood centred in the window, some 73
// pixels past both side borders and over the hero's name.
TEST_P(TowerAtSize, EventCopyTowerAwardMailedOnAFullBagIsToldInsideItsPanel) {
  setWindowSize(GetParam());
  addCharacter(levelThirty(), [](practice::Character& character) {
    character.saved["vientianeTower"]["passed"]["1"] = kFloors - 1;
    practice::fillBag(character, std::vector<ItemGroup>(60, ItemGroup(1021, 1)));
  });
  enterTown();
  openTower(*this);
  press(*this, "onVientianeTowerCopy1Clicked");
  waitUntil(inTower, "the tower's last floor");
  waitUntil([] { return Game::getState() == GameState::Playing; }, "the floor's fight");
  test::fightUntil(*this, [] { return uiMgr().find<CityAwardUI>() != nullptr; });
  waitForAnswers();
  ASSERT_TRUE(shows("Your bag is full. The award was sent by mail."));
  CityAwardUI& panel = *uiMgr().find<CityAwardUI>();
  const auto* frame = test::findByType<engine::NineSlice>(*test::findByTags<engine::Node>(panel, {1300}));
  ASSERT_NE(frame, nullptr);
  const engine::Rect box = frame->getWorldBoundingBox();
  const auto plate = []() -> const engine::Node* {
    for (engine::Node* part : uiMgr().getWritingTips()->getChildren()) {
      if (dynamic_cast<engine::NineSlice*>(part) && part->isVisible()) return part;
    }
    return nullptr;
  };
  ASSERT_NE(plate(), nullptr);
  stage().savePng(fmt::format("vientianetower/mailed-on-a-full-bag-{}.png", GetParam().width));
  // Each frame while the notice stands: inside the frame, and over none of the words, the items' included.
  for (int frames = 0; plate() && frames < 200; ++frames) {
    const engine::Rect tip = plate()->getWorldBoundingBox();
    ASSERT_TRUE(tip.minX() >= box.minX() && tip.maxX() <= box.maxX() && tip.minY() >= box.minY() &&
                tip.maxY() <= box.maxY())
        << "frame " << frames << ": the notice at " << PrintToString(tip) << " leaves the panel at "
        << PrintToString(box);
    for (engine::Node* node : test::allNodes(panel)) {
      const auto* words = dynamic_cast<engine::Label*>(node);
      if (!words || !test::isOnScreen(*words) || words->getString().empty()) continue;
      ASSERT_FALSE(words->getWorldBoundingBox().intersects(tip))
          << "frame " << frames << ": the notice over \"" << words->getString() << "\"";
    }
    stage().step();
  }
  EXPECT_EQ(plate(), nullptr) << "the notice goes";
  waitForText("OK");
  EXPECT_TRUE(shows("Ember Shard")) << "the items come in after it";
  EXPECT_EQ(test::textAt(panel, {1300, 1303}), test::textAt(panel, {1200, 1201}))
      << "the floor reached is the title's floor";
}

INSTANTIATE_TEST_SUITE_P(Sizes, TowerAtSize, Values(engine::Size{960, 640}, engine::Size{1136, 640}),
                         test::namedBySize);
