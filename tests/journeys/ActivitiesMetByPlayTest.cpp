// The activities that a hero meets on the way up, found as a player finds them at the level where each opens: the
// underground by the Elder's side quest and the quest log, the print copies and the gift catcher in the activity hub,
// and the tower on the hub's last pages.

#include <string>
#include <vector>

#include "app/game/Game.h"
#include "common/Clock.h"
#include "core/item/BackBag.h"
#include "core/role/MainRole.h"
#include "engine/widgets/MenuItem.h"
#include "features/activity/ActivityUI.h"
#include "features/catchergift/CatcherGift.h"
#include "features/catchergift/CatcherGiftCopyMgr.h"
#include "features/catchergift/FunPlaySettlementUI.h"
#include "features/catchergift/FunPlayUI.h"
#include "features/copy/CityAwardUI.h"
#include "features/copy/LevelChooseDialog.h"
#include "features/dailyschedule/DailySchedule.h"
#include "features/dungeon/DungeonsUI.h"
#include "features/quest/RoleQuestMgr.h"
#include "features/quest/TaskDialog.h"
#include "features/vientianetower/VientianeTowerCopyUI.h"
#include "practice_server/Session.h"
#include "protocol/messages/Copy.h"
#include "protocol/messages/Dungeon.h"
#include "protocol/messages/Property.h"
#include "protocol/messages/Quest.h"
#include "support/Finders.h"
#include "support/game/Fights.h"
#include "support/game/Guidance.h"
#include "support/game/Hours.h"
#include "support/game/Journey.h"
#include "support/game/TextFit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/FightingUI.h"
#include "uilogic/widgets/ForceGuidanceTips.h"

using namespace testing;
using test::Journey;

namespace {

constexpr int kOldMineQuest = 3506;
constexpr int kGloomroot = 117;      // the main line's quest of level 10, which hands out a catcher's net
constexpr int kWolfkingsLair = 125;  // the main line's quest of level 16, the last before level 17
constexpr int kFirstSideQuest = 3501;
constexpr int kLastSideQuest = 3505;  // the side quests of the levels before 16
constexpr int kPetAdventureQuest = 661;
constexpr int kOldMine = 1;
constexpr int kOldMineFloor = 506101;
constexpr int kIronOre = 101;       // the first of the Old Mine's drops
constexpr int kDungeonPoints = 20;  // of the day's schedule, for the way down on a Monday
enum Activity { kPrintCopy = 4, kGiftCatcher = 44, kTower = 65 };
constexpr int kForge = 506921;
constexpr int kEmberPrint = 130;  // the warrior's, in the first print copy
constexpr int kNet = 906;
constexpr int kTowerFloor = 506701;

TaskDialog& npcDialog() { return *TaskDialog::mCurrent; }
RoleQuestMgr& book() { return *Game::mMainRole->mRoleQuestMgr; }
DungeonsUI* dungeons() { return uiMgr().find<DungeonsUI>(); }
ActivityUI* hub() { return uiMgr().find<ActivityUI>(); }
LevelChooseDialog* chooser() { return uiMgr().find<LevelChooseDialog>(); }

/// The main line done up to `lastMainQuest`, as a hero who played to it has it, with the side quests of the levels
/// before the underground's.
void playedTo(practice::Character& character, int lastMainQuest) {
  for (int quest = 101; quest <= lastMainQuest; ++quest) character.saved["quests"]["finished"].append(quest);
  for (int quest = kFirstSideQuest; quest <= kLastSideQuest; ++quest)
    character.saved["quests"]["finished"].append(quest);
}

std::vector<int> finishedOnServer(Journey& journey) {
  std::vector<int> finished;
  journey.server().withSession([&](practice::Session& session) {
    for (const Json::Value& id : session.character().saved["quests"]["finished"]) finished.push_back(id.asInt());
  });
  return finished;
}

void talk(Journey& journey, const std::string& row, const std::vector<std::string>& answers) {
  journey.waitUntil([] { return npcDialog().isShowing(); }, "the NPC's dialog");
  journey.tapText(row);
  journey.waitForAnswers();
  for (const std::string& answer : answers) {
    journey.tapText(answer);
    journey.waitForAnswers();
  }
}

/// From the dungeons, and the trials where they were opened from, back to the town and its quests under way.
void fromTheDungeonsToTheQuestsUnderWay(Journey& journey) {
  journey.tapHandler("onMenuItemCloseClicked");
  journey.waitUntil([] { return dungeons() == nullptr; }, "the close of the dungeons");
  if (uiMgr().isOpen("OrdinaryActivityUI")) journey.tapHandler("onMenuItemCloseClicked");
  journey.waitUntil([] { return !uiMgr().isOpen("OrdinaryActivityUI"); }, "the town");
  journey.tapHandler("onMenuItemTaskClicked");
  journey.tapHandler("onMenuItemAcceptTaskClicked");
}

/// From the town's activity button to the hub's cell of `activity`, turning its pages as a player looks for it.
void findInHub(Journey& journey, int activity) {
  press(journey, "onMenuItemActivityClicked");
  journey.waitUntil([] { return hub() != nullptr; }, "the activity hub");
  const auto cell = [activity] { return test::findByHandler(*hub(), "onDescAwardTouchUpInsideClicked", activity); };
  for (int page = 1; page < hub()->pageCount() && !cell(); ++page) press(journey, "onMenuItemRightClicked");
  press(journey, "onDescAwardTouchUpInsideClicked", activity);
  ASSERT_EQ(hub()->selectedActivity(), activity);
}

}  // namespace

// Past the forge the Elder offers the underground's first dungeon, and taking it starts the underground's lesson: the
// town points at the trials, the trials at the underground and its Go, the dungeons at the way down. The quest log's go
// button opens the dungeons too, the way down counts for the quest, and the Elder takes it back.
TEST_F(Journey, ActivitiesMetByPlayTheElderSendsTheHeroDownTheOldMine) {
  addCharacter({.level = 16}, [](practice::Character& character) {
    playedTo(character, kWolfkingsLair);
    character.energy = 5;
    character.rmb = 100;
  });
  enterTown();

  tapHandler("onMenuItemTaskClicked");
  tapHandler("onMenuItemUnacceptTaskClicked");
  EXPECT_TRUE(shows("The Old Mine"));
  tapText("Accept");
  talk(*this, "[Side] The Old Mine (New)", {"How do I get there?", "I will go down."});
  EXPECT_THAT(server().received<req_recvQuest>(), ElementsAre(Field(&req_recvQuest::quest_id, kOldMineQuest)));

  for (const char* screen : {"MainUI", "OrdinaryActivityUI", "OrdinaryActivityUI"}) {
    SCOPED_TRACE(screen);
    waitUntil([this] { return test::findByType<ForceGuidanceTips>(scene()) != nullptr; }, "the lesson's next tip");
    stage().run(1);
    test::tapWhatTheGuidanceNames(*this, scene(), screen);
    ASSERT_FALSE(HasFatalFailure());
  }
  waitUntil([] { return dungeons() != nullptr; }, "the dungeons, at the end of the trials' lesson");
  EXPECT_EQ(dungeons()->sceneType(), SceneType::Dungeon);
  // The list asks for the level that the trials name.
  EXPECT_THAT(texts(), IsSupersetOf({"Old Mine", "Level 10 and above", "5/120"}));
  EXPECT_THAT(test::textFitFindings(*dungeons(), "DungeonsUI", {}), IsEmpty());
  stage().savePng("metbyplay/underground.png");

  // The lesson's way down, with too little energy for it: the start says so and offers energy instead, which the hero
  // buys.
  waitUntil([] { return test::findByType<ForceGuidanceTips>(*dungeons()) != nullptr; }, "the tip on the way down");
  stage().run(1);
  test::tapWhatTheGuidanceNames(*this, *dungeons(), "the way down");
  EXPECT_TRUE(shows("Buy Energy"));
  EXPECT_THAT(texts(), Contains(StartsWith("Not enough energy. Spend 20 diamonds on 50 energy?")));
  EXPECT_THAT(server().received<req_begin_normal_dunge>(), IsEmpty());
  EXPECT_FALSE(book().isCanSubmit(kOldMineQuest)) << "a start refused enters nothing";
  tapText("OK");
  waitForText("55/120");

  // The lesson over, the way out is free; the quest log's go button leads to the dungeons again.
  fromTheDungeonsToTheQuestsUnderWay(*this);
  EXPECT_TRUE(shows("(0/1)"));
  tapText("Go");
  waitUntil([] { return dungeons() != nullptr; }, "the dungeons");
  EXPECT_EQ(test::findByType<ForceGuidanceTips>(*dungeons()), nullptr) << "the lesson is over";

  press(*this, "onMenuItemStartClicked", kOldMine);
  waitUntil([] { return Game::mMainRole->getSceneID() == kOldMineFloor && !Game::mainRoleIsInTown(); }, "the Old Mine");
  EXPECT_TRUE(book().isCanSubmit(kOldMineQuest)) << "the way down is what the quest asks";
  waitUntil([] { return DailyScheduleMgr::mCurrent->getMyPoint() == kDungeonPoints; },
            "the day's schedule to count it");
  const int ore = Game::mMainRole->mBackBag->GetItemNum(kIronOre);
  test::fightUntil(*this, [] { return uiMgr().find<CityAwardUI>() != nullptr; });
  waitForText("OK");
  stage().savePng("metbyplay/underground-award.png");
  EXPECT_EQ(Game::mMainRole->mBackBag->GetItemNum(kIronOre), ore + 1) << "the floor drops what its card lists";
  press(*this, "onMenuItemConfirmClicked");
  waitForTown();

  // The server kept the count: after a login the quest is still to be handed in.
  enterTown();
  ASSERT_TRUE(book().isCanSubmit(kOldMineQuest));
  tapHandler("onMenuItemTaskClicked");
  tapHandler("onMenuItemAcceptTaskClicked");
  EXPECT_TRUE(shows("(1/1)"));
  tapText("Hand in");
  talk(*this, "[Side] The Old Mine (Complete)", {"I will be back."});
  EXPECT_THAT(finishedOnServer(*this), Contains(kOldMineQuest));

  // Odd records: a dungeon that the table does not know, and the Old Mine cleared with more resets than it has prices.
  tapHandler("OnMenuItemEquipPetclicked");
  waitUntil([] { return uiMgr().isOpen("OrdinaryActivityUI"); }, "the trials");
  stage().step(2);
  constexpr int kUnderground = 3;
  press(*this, "onDescAwardTouchUpInsideClicked", kUnderground);
  EXPECT_TRUE(shows("Gold, Iron Ore and Ember Shards"));
  EXPECT_THAT(test::textFitFindings(*uiMgr().find("OrdinaryActivityUI"), "OrdinaryActivityUI", {}), IsEmpty());
  stage().savePng("metbyplay/trials.png");
  press(*this, "onMenuItemGoToActivityClicked");
  waitUntil([] { return dungeons() != nullptr; }, "the dungeons from the trials");
  notify_dungeon_state odd;
  odd.states = {{77, 506999, 3, 0}, {kOldMine, -1, 9, 0}};
  server().push(odd);
  waitForAnswers();
  EXPECT_THAT(texts(), Not(Contains("-1")));
  server().forgetReceived();
  press(*this, "onMenuItemStartClicked", kOldMine);
  waitForText("Every floor of this dungeon is cleared.");
  EXPECT_THAT(server().received<req_begin_normal_dunge>(), IsEmpty());
}

// A hero who finds the underground by himself takes on the Elder's quest by the way down itself; its lesson, which
// that starts, would lead him back to the Old Mine that he has just cleared, whose start is grey. It ends instead:
// neither the town nor the trials point at a way down that is not there, and the quest is his to hand in.
TEST_F(Journey, ActivitiesMetByPlayTheOldMineFoundAloneMeetsNoLessonAfterIt) {
  addCharacter({.level = 16}, [](practice::Character& character) { playedTo(character, kWolfkingsLair); });
  enterTown();

  constexpr int kUnderground = 3;
  const auto openTheTrials = [this] {
    tapHandler("OnMenuItemEquipPetclicked");
    waitUntil([] { return uiMgr().isOpen("OrdinaryActivityUI"); }, "the trials");
    stage().run(1);
  };
  openTheTrials();
  press(*this, "onDescAwardTouchUpInsideClicked", kUnderground);
  press(*this, "onMenuItemGoToActivityClicked");
  waitUntil([] { return dungeons() != nullptr; }, "the dungeons from the trials");
  press(*this, "onMenuItemStartClicked", kOldMine);
  waitUntil([] { return Game::mMainRole->getSceneID() == kOldMineFloor && !Game::mainRoleIsInTown(); }, "the Old Mine");
  ASSERT_TRUE(book().isCanSubmit(kOldMineQuest)) << "the way down takes on the quest that asks for it";
  test::fightUntil(*this, [] { return uiMgr().find<CityAwardUI>() != nullptr; });
  waitForText("OK");
  press(*this, "onMenuItemConfirmClicked");
  waitForTown();

  stage().run(1);
  EXPECT_EQ(test::findByType<ForceGuidanceTips>(scene()), nullptr) << "the town points at no trials";
  openTheTrials();
  EXPECT_EQ(test::findByType<ForceGuidanceTips>(scene()), nullptr) << "the trials point at no underground";
  press(*this, "onDescAwardTouchUpInsideClicked", kUnderground);
  press(*this, "onMenuItemGoToActivityClicked");
  waitUntil([] { return dungeons() != nullptr; }, "the dungeons from the trials");
  stage().run(1);
  EXPECT_EQ(test::findByType<ForceGuidanceTips>(scene()), nullptr);
  EXPECT_THAT(texts(), IsSupersetOf({"Cleared", "10"})) << "the Old Mine offers its reset and its price";
  fromTheDungeonsToTheQuestsUnderWay(*this);
  EXPECT_TRUE(shows("(1/1)"));
  tapText("Hand in");
  talk(*this, "[Side] The Old Mine (Complete)", {"I will be back."});
  EXPECT_THAT(finishedOnServer(*this), Contains(kOldMineQuest));
}

// The hub lists the underground too, open all day from the level that the trials name.
TEST_F(Journey, ActivitiesMetByPlayTheHubsUndergroundOpensAtTheTrialsLevel) {
  addCharacter({.level = 10});
  enterTown();
  constexpr int kHubsUnderground = 9;
  findInHub(*this, kHubsUnderground);
  EXPECT_THAT(test::textFitFindings(*hub(), "ActivityUI", {}), IsEmpty());
  stage().savePng("metbyplay/hub.png");
  EXPECT_TRUE(shows("Level 10"));
  EXPECT_TRUE(shows("All day"));
  EXPECT_TRUE(shows("Gold, Iron Ore and Ember Shards")) << "what its floors drop, as the trials say";
  press(*this, "onMenuItemGoToActivityClicked");
  waitUntil([] { return dungeons() != nullptr; }, "the dungeons from the hub");
  EXPECT_EQ(dungeons()->sceneType(), SceneType::Dungeon);
}

// The day's schedule lists its dungeon from the level at which the trials open the underground, and not before, when
// its way down could only lead to a list of dungeons that stay shut.
TEST_F(Journey, ActivitiesMetByPlayTheSchedulesDungeonComesWithTheUnderground) {
  addCharacter({.level = 9});
  enterTown();
  const auto listsTheDungeon = [this] {
    press(*this, "onMenuItemDailyScheduleClicked");
    waitUntil([] { return uiMgr().isOpen("DailyScheduleUI"); }, "the day's schedule");
    waitForAnswers();
    const bool listed = shows("Dungeons");
    press(*this, "onMenuItemCloseClicked");
    return listed;
  };
  EXPECT_FALSE(listsTheDungeon()) << "at level 9";
  server().withSession([](practice::Session& session) { session.character().level = 10; });
  enterTown();
  EXPECT_TRUE(listsTheDungeon()) << "at level 10";
}

// The print copies open in the hub at level 12: the first one is passed; one of a later level says which level.
TEST_F(Journey, ActivitiesMetByPlayThePrintCopiesOpenInTheHubAtTheirLevel) {
  setWindowSize({960, 640});
  addCharacter({.level = 12}, [](practice::Character& character) { character.energy = 60; });
  enterTown();
  findInHub(*this, kPrintCopy);
  EXPECT_TRUE(shows("Level 12"));
  press(*this, "onMenuItemGoToActivityClicked");
  waitUntil([] { return chooser() != nullptr; }, "the print copies");
  EXPECT_THAT(texts(), IsSupersetOf({"Forge Ruins", "From level 25"}));
  // The level of a closed copy lies over its greyed picture, which it is wider than, by design.
  EXPECT_THAT(test::textFitFindings(*chooser(), "LevelChooseDialog", {}),
              Each(AllOf(HasSubstr("\"From level 25\" sticks out of its frame"), HasSubstr("engine::Sprite"))));
  stage().savePng("metbyplay/printcopy-960.png");

  // A copy above the hero's level says which level it asks for, and a tap on it opens nothing.
  tapText("From level 25");
  stage().step();
  EXPECT_THAT(texts(), Not(Contains("Enter")));
  EXPECT_THAT(server().received<req_begin_printcopy>(), IsEmpty());

  press(*this, "onGoLevelItemTouchUpInsideClicked", kForge);
  EXPECT_TRUE(shows("Ember Print")) << "the print that the copy holds, as the hub promises";
  const int prints = Game::mMainRole->mBackBag->GetItemNum(kEmberPrint);
  tapText("Enter");
  waitUntil([] { return Game::mMainRole->getSceneID() == kForge && Game::getState() == GameState::Playing; },
            "the fight in the forge");
  test::fightUntil(*this, [] { return Game::getState() == GameState::Won; });
  test::takeTheAwardHome(*this, nullptr);
  waitForTown();
  EXPECT_EQ(Game::mMainRole->mBackBag->GetItemNum(kEmberPrint), prints + 1);
}

// One level short of the gift catcher, the hub says which level it asks for.
TEST_F(Journey, ActivitiesMetByPlayTheGiftCatcherSaysItsLevel) {
  addCharacter({.level = 11}, [](practice::Character& character) { playedTo(character, kGloomroot); });
  enterTown();
  findInHub(*this, kGiftCatcher);
  press(*this, "onMenuItemGoToActivityClicked");
  EXPECT_TRUE(shows("Reach level 12 to join this activity."));
  EXPECT_EQ(uiMgr().find<FunPlayUI>(), nullptr);
}

// The net that the main line hands out at level 10 opens the gift catcher once the hub lets the hero in, at 12, on
// the weekend; the entrance names the same level.
TEST_F(Journey, ActivitiesMetByPlayTheGiftCatcherTakesTheQuestsNetAtItsLevel) {
  setWindowSize({960, 640});
  addCharacter({.level = 12}, [](practice::Character& character) {
    playedTo(character, kGloomroot);
    character.saved["bag"].append(Json::Value(Json::arrayValue));
    character.saved["bag"][0].append(kNet);
    character.saved["bag"][0].append(1);
  });
  Clock::set(test::inTheFirstWeekAt(test::Weekday::Saturday, 12, 0));
  enterTown();
  ASSERT_EQ(Game::mMainRole->mBackBag->GetItemNum(kNet), 1);
  findInHub(*this, kGiftCatcher);
  press(*this, "onMenuItemGoToActivityClicked");
  waitUntil([] { return uiMgr().find<FunPlayUI>() != nullptr; }, "the gift catcher's entrance");
  FunPlayUI& entrance = *uiMgr().find<FunPlayUI>();
  EXPECT_NE(test::findByText(entrance, "Level: 12"), nullptr) << "the level that the entrance names is the hub's";
  EXPECT_THAT(test::textFitFindings(entrance, "FunPlayUI", {}), IsEmpty());
  // In the narrow window too the nets' count keeps off the title's ribbon, and their help off the close button.
  const engine::Node* ribbon = test::findByText(entrance, "Gift Catcher")->getParent();
  const engine::Node* net = test::findByTags(entrance, {1200})->getChildren().front();
  EXPECT_FALSE(net->getWorldBoundingBox().intersects(ribbon->getWorldBoundingBox()));
  EXPECT_FALSE(test::findByHandler(entrance, "onTicketDescClicked")
                   ->getWorldBoundingBox()
                   .intersects(test::findByHandler(entrance, "onMenuItemCloseClicked")->getWorldBoundingBox()));
  stage().savePng("metbyplay/giftcatcher-960.png");
  tapText("Gift Rain");
  reseed();
  press(*this, "onEnterCopyClicked");
  waitUntil([] { return Game::getMainRoleSceneType() == SceneType::CatcherGiftCopy && FightingUI::current(); },
            "the catching copy");
  EXPECT_EQ(Game::mMainRole->mBackBag->GetItemNum(kNet), 0) << "the quest's net is spent";

  // A hero who only stands in the rain catches what falls on him, enough for a free card, which the settlement turns
  // before the way home.
  waitUntil([] { return uiMgr().find<FunPlaySettlementUI>() != nullptr; }, "the settlement", 60);
  FunPlaySettlementUI& settlement = *uiMgr().find<FunPlaySettlementUI>();
  EXPECT_THAT(test::textFitFindings(settlement, "FunPlaySettlementUI", {}), IsEmpty());
  stage().savePng("metbyplay/giftcatcher-settlement-960.png");
  ASSERT_GE(CatcherGiftCopyMgr::mCurrent->getMyPoint(), 30) << "the pinned rain";
  press(*this, "onGotoGetAwardClicked");
  waitUntil([] { return CatcherGiftCopyMgr::mCurrent->FreeFlopsLeft > 0; }, "the free cards");
  stage().tap(*test::findByTags<engine::MenuItem>(settlement, {2000, 800, 30, 1}));
  waitForAnswers();
  EXPECT_EQ(CatcherGiftCopyMgr::mCurrent->FreeFlopsLeft, 0);
  stage().run(2.1f);  // the way home takes one press in two seconds
  press(*this, "onGotoCityAfterGetCardClicked");
  waitForTown();
  server().withSession(
      [](practice::Session& session) { EXPECT_EQ(session.character().saved["catcherGift"]["games"].asInt(), 1); });
}

// At level 30 the tower waits on the hub's later pages; a hero without a cute pet climbs its first floor alone.
TEST_F(Journey, ActivitiesMetByPlayTheTowerIsClimbedWithoutAPet) {
  setWindowSize({960, 640});
  addCharacter({.level = 30});
  enterTown();
  findInHub(*this, kTower);
  press(*this, "onMenuItemGoToActivityClicked");
  waitUntil([] { return uiMgr().find<VientianeTowerCopyUI>() != nullptr; }, "the tower");
  EXPECT_TRUE(shows("Tap to take a pet"));
  EXPECT_THAT(test::textFitFindings(*uiMgr().find<VientianeTowerCopyUI>(), "VientianeTowerCopyUI", {}), IsEmpty());
  stage().savePng("metbyplay/tower-960.png");

  // No pet to take: the choice says so, and the climb goes on without one.
  tapHandler("onVientianeTowerCutePetChooseClicked", 1);
  waitForAnswers();
  EXPECT_THAT(test::textFitFindings(*uiMgr().find<VientianeTowerCopyUI>(), "VientianeTowerCopyUI", {}), IsEmpty());
  stage().savePng("metbyplay/tower-pets-960.png");
  press(*this, "onMenuItemConfrimChooseCutePetClicked");
  EXPECT_TRUE(shows("No pet"));
  press(*this, "onVientianeTowerCopy1Clicked");
  waitUntil([] { return Game::getMainRoleSceneType() == SceneType::VientianeTower && FightingUI::current(); },
            "the tower's first floor");
  EXPECT_EQ(Game::mMainRole->getSceneID(), kTowerFloor);
}
