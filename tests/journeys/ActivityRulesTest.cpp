// One rule for each activity, from every way in: the activity hub, the daily schedule, the trials and the activity's
// own screens read one level and the server's hours, and refuse with the reason.

#include <string>

#include <fmt/format.h>

#include "app/game/Game.h"
#include "common/Clock.h"
#include "core/role/MainRole.h"
#include "engine/text/Label.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "features/activity/ActivityEffectMgr.h"
#include "features/activity/ActivityUI.h"
#include "features/catchergift/FunPlayUI.h"
#include "features/dailyactivity/OrdinaryActivityUI.h"
#include "features/dailyschedule/DailyScheduleUI.h"
#include "features/famoushall/FamousHallUI.h"
#include "features/merchant/HelperUI.h"
#include "features/mysticalcopy/MysticalCopyUI.h"
#include "features/petmatch/PetMatchUI.h"
#include "practice_server/Session.h"
#include "protocol/messages/Activity.h"
#include "protocol/messages/MysticalCopy.h"
#include "protocol/messages/Quiz.h"
#include "protocol/messages/WorldBoss.h"
#include "support/Finders.h"
#include "support/game/Hours.h"
#include "support/game/Journey.h"
#include "uilogic/UIMgr.h"

using namespace testing;
using test::Journey;

namespace {

enum Activity { kWorldBoss = 2, kPetMatch = 5, kMysticalCopies = 12, kStatue = 11, kGiftCatcher = 44 };
enum ScheduleType {
  kScheduleEliteCopies = 7,
  kScheduleWorldBoss = 8,
  kSchedulePetMatch = 10
};                                 // by the schedule's names
constexpr int kMysticalTrial = 1;  // the trials' row of the mystical copies
constexpr int kHallOfFame = 15;
constexpr int kHallTrial = 10;  // the trials' row of the hall of fame
constexpr int kHall = 506951;
constexpr int kOpenNowTopic = 2000;  // the helper's topic of the activities open now

DailyScheduleUI* schedule() { return uiMgr().find<DailyScheduleUI>(); }
ActivityUI* hub() { return uiMgr().find<ActivityUI>(); }
OrdinaryActivityUI* trials() { return uiMgr().find<OrdinaryActivityUI>(); }
HelperUI* helper() { return uiMgr().find<HelperUI>(); }
MysticalCopyUI* mysticalCopies() { return uiMgr().find<MysticalCopyUI>(); }

void openSchedule(Journey& journey) {
  press(journey, "onMenuItemDailyScheduleClicked");
  journey.waitUntil([] { return schedule() != nullptr; }, "the daily schedule");
  journey.waitForAnswers();
}

void openHub(Journey& journey) {
  press(journey, "onMenuItemActivityClicked");
  journey.waitUntil([] { return hub() != nullptr; }, "the activity hub");
}

engine::MenuItem* scheduleGo(int type) {
  return dynamic_cast<engine::MenuItem*>(test::findByHandler(*schedule(), "onMenuItemClicked", type));
}

/// Drags the schedule's strip a page on at a time, until the go button of the event is on screen.
engine::MenuItem* bringScheduleGo(Journey& journey, int type) {
  for (int page = 0; page < 3 && !scheduleGo(type); ++page) {
    const engine::Rect strip = schedule()->strip()->getWorldBoundingBox();
    const engine::Point middle = strip.center();
    journey.stage().drag(middle, middle - engine::Point{strip.size.width * 0.9f, 0}, 12);
    journey.stage().step(60);
  }
  return scheduleGo(type);
}

/// Turns the hub's pages until the cell of the activity is on screen, and selects it.
void selectInHub(Journey& journey, int id) {
  // The hub sorts again as an activity opens, so the search starts from its first page.
  while (hub()->currentPage() > 1) press(journey, "onMenuItemLeftClicked");
  for (int page = 1; page < hub()->pageCount() && !test::findByHandler(*hub(), "onDescAwardTouchUpInsideClicked", id);
       ++page) {
    press(journey, "onMenuItemRightClicked");
  }
  press(journey, "onDescAwardTouchUpInsideClicked", id);
}

/// Turns the trials' pages until the cell of the trial is on screen, and selects it.
void selectInTrials(Journey& journey, int id) {
  for (int page = 1; page < trials()->pageCount() &&
                     !test::isOnScreen(*test::findByHandler(*trials(), "onDescAwardTouchUpInsideClicked", id));
       ++page) {
    press(journey, "onMenuItemRightClicked");
  }
  press(journey, "onDescAwardTouchUpInsideClicked", id);
}

/// Opens the trials from the town and, once their grid has chosen its first trial, chooses the mystical copies'.
void chooseTheMysticalTrial(Journey& journey) {
  press(journey, "OnMenuItemEquipPetclicked");
  journey.waitUntil([] { return trials() && trials()->selectedActivity() != OrdinaryActivityUI::kNoActivity; },
                    "the trials' grid");
  selectInTrials(journey, kMysticalTrial);
  ASSERT_EQ(trials()->selectedActivity(), kMysticalTrial);
}

std::string hubText(const test::TagPath& path) { return test::findByTags<engine::Label>(*hub(), path)->getString(); }

}  // namespace

// A hero below an activity's level finds neither the world boss nor the pet match among the day's shortcuts, as the
// hub would tell him that they ask for levels 10 and 15.
TEST_F(Journey, ActivityRulesKeepAHeroBelowTheirLevelOutOfTheScheduleShortcuts) {
  addCharacter({.level = 4});
  Clock::set(test::onTheFirstDayAt(20, 5));
  enterTown();
  openSchedule(*this);
  EXPECT_THAT(texts(), Contains("Daily Quest"));
  EXPECT_EQ(scheduleGo(kScheduleWorldBoss), nullptr) << "the world boss asks for level 10";
  EXPECT_EQ(scheduleGo(kSchedulePetMatch), nullptr) << "the pet match asks for level 15";
  EXPECT_THAT(server().received<req_enter_boss_scene>(), IsEmpty());
  EXPECT_EQ(uiMgr().find<PetMatchUI>(), nullptr);
}

// Outside its hours the world boss is closed on the schedule as on the hub, and the server, which keeps the hours of
// the activities' table, lets nobody in; at its hour it opens on both, while they are open.
TEST_F(Journey, ActivityRulesHoldTheWorldBossToItsHoursFromEveryEntry) {
  addCharacter({.level = 12});
  Clock::set(test::onTheFirstDayAt(15, 30));
  enterTown();
  EXPECT_FALSE(ActivityEffectMgr::mCurrent->isOpenActivity(kWorldBoss));

  openSchedule(*this);
  ASSERT_NE(bringScheduleGo(*this, kScheduleWorldBoss), nullptr);
  EXPECT_TRUE(scheduleGo(kScheduleWorldBoss)->isGrey());
  press(*this, "onReceiveTouchUpInsideClicked", kScheduleWorldBoss);
  EXPECT_TRUE(shows("Open: 20:00-20:30")) << "the event's description says when";
  press(*this, "onMenuItemCloseClicked");
  waitUntil([] { return schedule() == nullptr; }, "the schedule to close");

  openHub(*this);
  selectInHub(*this, kWorldBoss);
  EXPECT_EQ(hubText({1400, 1401}), "World Boss");
  press(*this, "onMenuItemClosedActivityClicked");
  EXPECT_TRUE(shows("Not open now. Hours: 20:00-20:30"));
  EXPECT_THAT(server().received<req_enter_boss_scene>(), IsEmpty());
  EXPECT_EQ(Game::getMainRoleSceneType(), SceneType::Town);

  // At eight the server tells the opening to the hub that is open, and the Go leads into the hall.
  Clock::set(test::onTheFirstDayAt(20, 0));
  waitUntil([] { return ActivityEffectMgr::mCurrent->isOpenActivity(kWorldBoss); }, "the boss's hour");
  waitUntil([] { return hub()->checkActivityIsOpenById(kWorldBoss); }, "the hub to follow");
  selectInHub(*this, kWorldBoss);
  press(*this, "onMenuItemGoToActivityClicked");
  waitUntil([] { return Game::mMainRole->getSceneID() == kHall; }, "the boss's hall");
}

// The schedule's grey Go of the closed world boss answers a tap with its hours, as the hub does, and leads nowhere.
TEST_F(Journey, ActivityRulesTellWhyTheSchedulesClosedGoRefuses) {
  setWindowSize({960, 640});
  addCharacter({.level = 20});
  Clock::set(test::onTheFirstDayAt(15, 30));
  enterTown();
  openSchedule(*this);
  engine::MenuItem* go = bringScheduleGo(*this, kScheduleWorldBoss);
  ASSERT_NE(go, nullptr);
  ASSERT_TRUE(schedule()->strip()->getWorldBoundingBox().contains(go->getWorldPosition()));
  stage().tap(*go);
  waitForAnswers();
  EXPECT_TRUE(shows("Not open now. Hours: 20:00-20:30"));
  stage().savePng("schedule-closed-go-960.png");
  EXPECT_THAT(server().received<req_enter_boss_scene>(), IsEmpty());
  EXPECT_NE(schedule(), nullptr) << "the schedule stays open";
}

// The gift catcher keeps the weekend that its row names: late on a Friday the hub lists it closed and says when it
// opens; at midnight the server tells the opening to the open hub, whose Go then leads to the catcher's entrance.
TEST_F(Journey, ActivityRulesHoldTheGiftCatcherToItsDays) {
  addCharacter({.level = 12});
  Clock::set(test::inTheFirstWeekAt(test::Weekday::Friday, 23, 30));
  enterTown();
  EXPECT_FALSE(ActivityEffectMgr::mCurrent->isOpenActivity(kGiftCatcher));

  openHub(*this);
  selectInHub(*this, kGiftCatcher);
  EXPECT_EQ(hubText({1400, 1401}), "Gift Catcher");
  press(*this, "onMenuItemClosedActivityClicked");
  EXPECT_TRUE(shows("Not open now. Hours: Saturday and Sunday"));
  stage().savePng("activity-rules/giftcatcher-friday.png");
  EXPECT_EQ(uiMgr().find<FunPlayUI>(), nullptr);

  Clock::set(test::inTheFirstWeekAt(test::Weekday::Saturday, 0, 0));
  waitUntil([] { return ActivityEffectMgr::mCurrent->isOpenActivity(kGiftCatcher); }, "Saturday");
  waitUntil([] { return hub()->checkActivityIsOpenById(kGiftCatcher); }, "the hub to follow");
  selectInHub(*this, kGiftCatcher);
  press(*this, "onMenuItemGoToActivityClicked");
  waitUntil([] { return uiMgr().find<FunPlayUI>() != nullptr; }, "the gift catcher's entrance");
}

// The trials and the hub name the mystical copies alike at one level, and the hub the statue at its dungeon's.
TEST_F(Journey, ActivityRulesReadOneLevelOnEveryScreen) {
  addCharacter({.level = 10});
  enterTown();
  chooseTheMysticalTrial(*this);
  EXPECT_EQ(test::findByTags<engine::Label>(*trials(), {1400, 1401})->getString(), "Mystical Copies");
  EXPECT_EQ(test::findByTags<engine::Label>(*trials(), {1400, 1402})->getString(), "Level 5");
  press(*this, "onMenuItemCloseClicked");
  waitUntil([] { return trials() == nullptr; }, "the trials to close");

  openHub(*this);
  selectInHub(*this, kMysticalCopies);
  EXPECT_EQ(hubText({1400, 1401}), "Mystical Copies");
  EXPECT_EQ(hubText({1400, 1402}), "Level 5");
  selectInHub(*this, kStatue);
  EXPECT_EQ(hubText({1400, 1402}), "Level 5") << "as the statue's dungeon says";
}

// The mystical copies keep the days of their row from every way in. On a Tuesday the hub lists them closed and the
// trials, which list them every day, refuse them alike, each saying when they open. A list left open over Monday's
// midnight follows the server: its copies close with the day.
TEST_F(Journey, ActivityRulesHoldTheMysticalCopiesToTheirDaysFromEveryEntry) {
  constexpr int kGlade = 506201;  // the first copy of the first list
  constexpr const char* kClosed = "Not open now. Hours: Monday, Wednesday, Friday";
  addCharacter({.level = 10});
  setWindowSize({960, 640});  // the narrower window, where the names have the least room
  Clock::set(test::inTheFirstWeekAt(test::Weekday::Tuesday, 12, 0));
  enterTown();
  openHub(*this);
  selectInHub(*this, kMysticalCopies);
  EXPECT_EQ(hubText({1400, 1401}), "Mystical Copies");
  stage().savePng("activity-rules/mystical-hub-960.png");
  press(*this, "onMenuItemClosedActivityClicked");
  EXPECT_TRUE(shows(kClosed));
  press(*this, "onMenuItemCloseClicked");
  waitUntil([] { return hub() == nullptr; }, "the hub to close");
  stage().run(5);  // the hub's tip goes

  const auto goFromTrials = [this] {
    chooseTheMysticalTrial(*this);
    press(*this, "onMenuItemGoToActivityClicked");
    waitForAnswers();
  };
  goFromTrials();
  EXPECT_TRUE(shows(kClosed)) << "the trials' Go asks the rule that the hub asks";
  stage().savePng("activity-rules/mystical-trials-960.png");
  EXPECT_EQ(mysticalCopies(), nullptr);
  EXPECT_THAT(server().received<req_get_mystical_copylist>(), IsEmpty());
  press(*this, "onMenuItemCloseClicked");
  waitUntil([] { return trials() == nullptr; }, "the trials to close");

  // Monday, a little before midnight: the list opens, and its open copy closes with the day.
  Clock::set(test::inTheFirstWeekAt(test::Weekday::Monday, 23, 59) + 50);
  waitUntil([] { return ActivityEffectMgr::mCurrent->isOpenNow(kMysticalCopies); }, "the Monday");
  goFromTrials();
  waitUntil([] { return mysticalCopies() != nullptr; }, "the mystical copies");
  const auto glade = [] {
    return dynamic_cast<engine::Control*>(test::findByHandler(*mysticalCopies(), "onTouchUpInside", kGlade));
  };
  ASSERT_NE(glade(), nullptr);
  EXPECT_TRUE(glade()->isEnabled());
  Clock::set(test::inTheFirstWeekAt(test::Weekday::Tuesday, 0, 0) + 5);
  waitUntil([&] { return glade() && !glade()->isEnabled(); }, "the copies to close at midnight");
  EXPECT_THAT(texts(), Contains("Not yet open").Times(2));
  stage().savePng("activity-rules/mystical-closed-960.png");
}

// The schedule's elite copies open at the level at which the elite copies open, not at that of the trial of the
// mystical copies: a hero of level 6 finds their Go while that trial asks for level 9.
TEST_F(Journey, ActivityRulesOpenTheSchedulesEliteCopiesAtTheirOwnLevel) {
  overrideValue("daily_activity.ini", "1", "lvl", "9");
  addCharacter({.level = 6});
  enterTown();
  openSchedule(*this);
  ASSERT_NE(bringScheduleGo(*this, kScheduleEliteCopies), nullptr);
  press(*this, "onMenuItemClicked", kScheduleEliteCopies);
  waitUntil([] { return uiMgr().isOpen("LevelChooseDialog"); }, "the elite copies' chooser");
}

// The helper's activities open now ask the rule of the activity, as the cell's level says, rather than the helper's
// row.
TEST_F(Journey, ActivityRulesTellTheLevelFromTheHelpersActivitiesOpenNow) {
  addCharacter({.level = 4});
  Clock::set(test::onTheFirstDayAt(15, 30));  // in the quiz's hours
  enterTown();
  press(*this, "onMenuItemHelperClicked");
  waitUntil([] { return helper() != nullptr; }, "the helper");
  press(*this, "onReceiveTouchUpInsideClicked", kOpenNowTopic);
  waitUntil([] { return helper()->contentCount() > 0; }, "the activities open now");
  EXPECT_TRUE(shows("From level 10"));
  tapText("Daily Quiz");
  EXPECT_TRUE(shows("Reach level 10 to join this activity."));
  waitForAnswers();
  EXPECT_THAT(server().received<req_answerinfo_get>(), IsEmpty());
}

// The hall of fame is open all day, as its row says: the hub's Go and the trials' Go both lead into it, and the two
// describe it alike.
void openTheHallFromTheHubAndTheTrials(Journey& journey, const engine::Size& window) {
  journey.setWindowSize(window);
  journey.addCharacter({.level = 20});
  journey.enterTown();
  openHub(journey);
  selectInHub(journey, kHallOfFame);
  EXPECT_EQ(hubText({1400, 1401}), "Hall of Fame");
  const std::string description = hubText({1400, 1404});
  EXPECT_TRUE(test::findByTags<engine::MenuItem>(*hub(), {1400, 1410, 1411})->isEnabled()) << "open all day";
  press(journey, "onMenuItemGoToActivityClicked");
  journey.waitUntil([] { return uiMgr().find<FamousHallUI>() != nullptr; }, "the hall from the hub");
  press(journey, "onMenuItemCloseClicked");
  journey.waitUntil([] { return uiMgr().find<FamousHallUI>() == nullptr; }, "the hall to close");
  if (hub()) press(journey, "onMenuItemCloseClicked");
  journey.waitUntil([] { return hub() == nullptr; }, "the town");

  press(journey, "OnMenuItemEquipPetclicked");
  journey.waitUntil([] { return trials() != nullptr; }, "the trials");
  selectInTrials(journey, kHallTrial);
  EXPECT_EQ(test::findByTags<engine::Label>(*trials(), {1400, 1404})->getString(), description);
  press(journey, "onMenuItemGoToActivityClicked");
  journey.waitForAnswers();
  journey.waitUntil([] { return uiMgr().find<FamousHallUI>() != nullptr; }, "the hall from the trials");
  journey.stage().savePng(fmt::format("activity-rules/hall-from-trials-{}.png", window.width));
}

TEST_F(Journey, ActivityRulesOpenTheHallOfFameAlikeFromTheHubAndTheTrials) {
  openTheHallFromTheHubAndTheTrials(*this, {1136, 640});
}

TEST_F(Journey, ActivityRulesOpenTheHallOfFameAlikeFromTheHubAndTheTrialsIn960x640) {
  openTheHallFromTheHubAndTheTrials(*this, {960, 640});
}

// Where the server holds the hall closed, the trials' Go refuses it as the hub does, and opens nothing.
TEST_F(Journey, ActivityRulesHoldTheHallOfFameToTheServersListFromTheTrials) {
  addCharacter({.level = 20});
  server().intercept<req_get_act_stats>(
      [](practice::Session& session, const req_get_act_stats&) { session.send(ack_get_act_stats{}); });
  enterTown();
  press(*this, "OnMenuItemEquipPetclicked");
  waitUntil([] { return trials() != nullptr; }, "the trials");
  selectInTrials(*this, kHallTrial);
  press(*this, "onMenuItemGoToActivityClicked");
  EXPECT_TRUE(shows("Not open now. Hours: All day"));
  EXPECT_EQ(uiMgr().find<FamousHallUI>(), nullptr);
}
