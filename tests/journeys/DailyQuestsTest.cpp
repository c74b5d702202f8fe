// The daily quests as a hero meets them: handed out by the Elder from the level of the daily schedule, led to from the
// daily task button, won in the woods and handed back to the Elder, who has the next one at once; the day's ten, and
// the reset of them for gold.

#include <chrono>
#include <optional>

#include <fmt/core.h>

#include "app/game/Game.h"
#include "common/Clock.h"
#include "common/MultiLanguageAdapter.h"
#include "config/role/RoleCfg.h"
#include "config/world/BattleFormulas.h"
#include "core/role/MainRole.h"
#include "engine/scene/Director.h"
#include "engine/sprites/NineSlice.h"
#include "engine/text/Label.h"
#include "features/copy/LevelChooseDialog.h"
#include "features/dailyschedule/DailyTaskUI.h"
#include "features/quest/RoleQuestMgr.h"
#include "features/quest/TaskDialog.h"
#include "practice_server/Session.h"
#include "practice_server/features/Growth.h"
#include "protocol/messages/Quest.h"
#include "support/Finders.h"
#include "support/game/Fights.h"
#include "support/game/Guidance.h"
#include "support/game/Journey.h"
#include "support/game/Levels.h"
#include "support/game/TextFit.h"
#include "support/game/Town.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/ForceGuidanceTips.h"
#include "uilogic/widgets/WritingTips.h"

using namespace testing;
using test::Journey;
using test::talkTo;

namespace {

constexpr int kElder = 2001;
constexpr int kWoods = 503001;
constexpr int kWolves = 9001;                ///< the first of the day
constexpr int kHerbs = 9002;                 ///< the next
constexpr int kOgreChief = 103;              ///< the main line's, handed in to the Elder
constexpr int kIronOre = 101;                ///< the first daily quest's item
constexpr int kTextDailyQuestsOpen = 68216;  ///< the town's tip on their button

RoleQuestMgr& book() { return *Game::mMainRole->mRoleQuestMgr; }
TaskDialog& npcDialog() { return *TaskDialog::mCurrent; }
DailyTaskUI* dailyTask() { return uiMgr().find<DailyTaskUI>(); }

/// A hero of the daily quests' level who has done the main line of the first levels, so that the Elder's dialog holds
/// only what the day brings.
void pastTheFirstQuests(practice::Character& character) {
  for (const int done : {101, 102, 103, 104, 105}) character.saved["quests"]["finished"].append(done);
}

void openTheDailyQuests(Journey& journey) {
  press(journey, "onMenuItemDailytaskClicked");
  journey.waitUntil([] { return dailyTask() != nullptr; }, "the daily quests");
  journey.waitForAnswers();
}

void pick(Journey& journey, const std::string& row) {
  journey.tapText(row);
  journey.waitForAnswers();
}

/// From the copies at the gate to the town again, with the copy won.
void winAtTheGate(Journey& journey, int copyId) {
  journey.waitUntil([] { return uiMgr().isOpen("LevelChooseDialog"); }, "the copies at the gate", 60);
  journey.tapHandler("onGoLevelItemTouchUpInsideClicked", copyId);
  journey.tapText("Enter");
  test::fightUntil(journey, [] { return Game::getState() == GameState::Won; });
  test::takeTheAwardHome(journey, "daily-quests/victory.png");
  journey.waitForAnswers();
}

/// The gap, in the window's pixels, between the quest's goal and its count "(n/m)" after it; a space or more reads as
/// a sentence, less runs the two together.
float gapBeforeTheCount(DailyTaskUI& screen) {
  engine::Label* goal = nullptr;
  engine::Label* count = nullptr;
  for (engine::Node* node : test::allNodes(screen)) {
    if (node->getTag() == 1203) goal = dynamic_cast<engine::Label*>(node);
    if (node->getTag() == 1206) count = dynamic_cast<engine::Label*>(node);
  }
  const auto goalInk = goal ? test::inkInWindow(*goal) : std::nullopt;
  const auto countInk = count ? test::inkInWindow(*count) : std::nullopt;
  if (!goalInk || !countInk) return -1;
  return countInk->minX() - goalInk->maxX();
}

Json::Value savedBook(Journey& journey) {
  Json::Value saved;
  journey.server().withSession([&](practice::Session& session) { saved = session.character().saved["quests"]; });
  return saved;
}

}  // namespace

TEST_F(Journey, DailyQuestsComeFromTheElderAndGoBackToHim) {
  addCharacter({.level = 3}, pastTheFirstQuests);
  enterTown();
  // In town, the Elder has the day's first: the daily task button shows it, with its place among the day's ten.
  ASSERT_THAT(server().received<req_recvQuest>(), IsEmpty()) << "the Elder hands it out unasked";
  EXPECT_TRUE(book().checkQuestInDoingList(kWolves));
  openTheDailyQuests(*this);
  EXPECT_THAT(texts(), IsSupersetOf({"Gate Wolves", "1/10"}));
  EXPECT_TRUE(shows("(0/1)"));
  EXPECT_THAT(test::textFitFindings(*dailyTask(), "DailyTaskUI", {}), IsEmpty());
  EXPECT_GE(gapBeforeTheCount(*dailyTask()), 5) << "a space between the goal and its count";
  stage().savePng("daily-quests/first.png");
  press(*this, "onMenuItemCloseClicked");
  waitUntil([] { return dailyTask() == nullptr; }, "the close of the daily quests");

  // The Elder speaks of it too, and sends the hero on his way.
  EXPECT_EQ(book().checkNpcQuestSign(kElder), RoleQuestMgr::kSignDoing);
  talkTo(*this, kElder);
  EXPECT_TRUE(shows("[Daily] Gate Wolves (Under way)"));
  EXPECT_THAT(test::textFitFindings(npcDialog(), "TaskDialog", {}), IsEmpty()) << "the row's caption inside its button";
  stage().savePng("daily-quests/elder.png");
  tapHandler("onMenuItemCloseClicked");

  // The screen's Go leads to the woods' gate; won there, the quest goes back to the Elder.
  openTheDailyQuests(*this);
  press(*this, "onMenuItemGoDailyTaskClicked");
  winAtTheGate(*this, kWoods);
  ASSERT_TRUE(book().isCanSubmit(kWolves));
  EXPECT_EQ(book().checkNpcQuestSign(kElder), RoleQuestMgr::kSignHandIn);
  const int gold = static_cast<int>(Game::mMainRole->getGold());
  talkTo(*this, kElder);
  pick(*this, "[Daily] Gate Wolves (Complete)");
  EXPECT_TRUE(shows("Thank you. When you are ready, there is more to do."));
  EXPECT_THAT(test::visibleImages(npcDialog()), Contains(CItemButton::iconOf(kIronOre)))
      << "the awards that the quest's page lists";
  pick(*this, "Gladly.");
  ASSERT_THAT(server().received<req_finishQuest>(), SizeIs(1));
  EXPECT_EQ(Game::mMainRole->getGold(), gold + 300);
  // The daily schedule counts it, and its tip names the schedule's row as a name, inside a sentence, with the day's
  // points that the server counts.
  int points = 0;
  server().withSession([&points](practice::Session& session) {
    points = session.character().saved["welfare"]["schedule"]["points"].asInt();
  });
  EXPECT_GT(points, 0);
  waitForText("\"Daily Quest\" raised your activity points to " + std::to_string(points) + ".");
  stage().savePng("daily-quests/points-tip.png");

  // He has the next one at once, and the day's count goes on.
  waitUntil([] { return book().checkQuestInDoingList(kHerbs); }, "the next daily quest");
  openTheDailyQuests(*this);
  EXPECT_THAT(texts(), IsSupersetOf({"Healer's Herbs", "2/10"}));
  EXPECT_EQ(savedBook(*this)["daily"].asInt(), 2);

  // Given up, it goes, and makes way for the next, which the Elder has at once: one of the day's ten more.
  press(*this, "onMenuItemGiveUpDailyTaskClicked");
  waitUntil([] { return dailyTask() && dailyTask()->currentQuest() == kWolves; }, "the daily quest after the given up");
  EXPECT_FALSE(book().checkQuestInDoingList(kHerbs));
  EXPECT_THAT(texts(), IsSupersetOf({"Gate Wolves", "3/10"}));
  // A notice of a quest that the tables do not hold is no daily quest, and counts for nothing.
  notify_addQuest unknown;
  unknown.questIds = {424242};
  server().push(unknown);
  waitForAnswers();
  EXPECT_TRUE(shows("3/10"));
  EXPECT_EQ(dailyTask()->currentQuest(), kWolves);
}

// Handed in on the daily quests' screen, a full screen whose page leaves the rising points tip no clear way: the tip
// rises inside the screen's frame, not across its border, in either window.
TEST_F(Journey, DailyQuestsPointsTipRisesInsideTheScreensFrame) {
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(window.width);
    setWindowSize(window);
    addCharacter({.level = 3}, [](practice::Character& character) {
      pastTheFirstQuests(character);
      Json::Value& doing = character.saved["quests"]["doing"][std::to_string(kWolves)] = Json::arrayValue;
      doing.append(1);  // the wolves fought
      character.saved["quests"]["daily"] = 1;
    });
    enterTown();
    openTheDailyQuests(*this);
    ASSERT_TRUE(book().isCanSubmit(kWolves));
    engine::Rect frame;
    for (engine::Node* node : test::allNodes(*dailyTask())) {
      const engine::Rect box = node->getWorldBoundingBox();
      if (dynamic_cast<engine::NineSlice*>(node) && test::isOnScreen(*node) && box.size.width < window.width &&
          box.size.width * box.size.height > frame.size.width * frame.size.height)
        frame = box;
    }
    tapHandler("onMenuItemAcceptDailyTaskClicked");  // Hand in
    const auto rising = [] {
      for (engine::Node* child : uiMgr().getWritingTips()->getChildren()) {
        const auto* label = dynamic_cast<const engine::Label*>(child);
        if (label && label->isVisible() && label->getString().find("raised your activity points") != std::string::npos)
          return label;
      }
      return static_cast<const engine::Label*>(nullptr);
    };
    waitUntil([&] { return rising() != nullptr; }, "the points tip");
    stage().savePng(fmt::format("daily-quests/points-tip-on-the-screen-{}.png", window.width));
    int frames = 0;
    for (const engine::Label* label = rising(); label; label = rising(), ++frames) {
      engine::Rect plate = label->getWorldBoundingBox();
      for (const engine::Node* part : label->getChildren()) plate = plate.united(part->getWorldBoundingBox());
      ASSERT_TRUE(frame.contains(plate.origin) && frame.contains({plate.maxX(), plate.maxY()}))
          << "frame " << frames << ": the tip at " << PrintToString(plate) << " leaves the screen's frame at "
          << PrintToString(frame);
      stage().step(1);
    }
    EXPECT_GT(frames, 10) << "the tip rose";
  }
}

// A hero of the daily quests' level takes the Elder's first, wins it at the gate by the screen's Go and hands it in on
// the screen: the points tip rises between the quest's strip of awards and its buttons, where it covers none of the
// page's words, buttons and borders, in either window.
TEST_F(Journey, DailyQuestsPointsTipAfterHandInCoversNothingOfThePage) {
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(window.width);
    setWindowSize(window);
    addCharacter({.level = 3}, pastTheFirstQuests);
    enterTown();
    ASSERT_TRUE(book().checkQuestInDoingList(kWolves)) << "the Elder's first of the day";
    openTheDailyQuests(*this);
    press(*this, "onMenuItemGoDailyTaskClicked");
    winAtTheGate(*this, kWoods);
    openTheDailyQuests(*this);
    press(*this, "onMenuItemAcceptDailyTaskClicked");  // Hand in
    const auto rising = [] {
      for (engine::Node* child : uiMgr().getWritingTips()->getChildren()) {
        auto* label = dynamic_cast<engine::Label*>(child);
        if (label && label->isVisible() && label->getString().find("raised your activity points") != std::string::npos)
          return label;
      }
      return static_cast<engine::Label*>(nullptr);
    };
    waitUntil([&] { return rising() != nullptr; }, "the points tip");
    EXPECT_THAT(texts(), IsSupersetOf({"Healer's Herbs", "2/10"})) << "the next quest's page under the tip";
    int frames = 0;
    for (engine::Label* tip = rising(); tip && tip->getActionCount() > 0; tip = rising(), ++frames) {
      ASSERT_THAT(test::textFitFindings(*dailyTask(), "DailyTaskUI", {}), IsEmpty()) << "frame " << frames;
      ASSERT_FALSE(uiMgr().getWritingTips()->coversLeastForWantOfRoom(*tip))
          << "frame " << frames << ": the tip at " << PrintToString(tip->getWorldBoundingBox())
          << " covers the page's icons for want of room";
      if (frames == 10) stage().savePng(fmt::format("daily-quests/points-tip-after-hand-in-{}.png", window.width));
      stage().step(1);
    }
    EXPECT_GT(frames, 10) << "the tip showed";
  }
}

// A main-line quest that waits to be handed in keeps the town's quest button, also after the daily quest's Go has led
// to the copies: the button leads to the Elder, who takes it.
TEST_F(Journey, DailyQuestsGoLeavesTheMainLinesHandInOnTheQuestButton) {
  addCharacter({.level = 3}, [](practice::Character& character) {
    for (const int done : {101, 102}) character.saved["quests"]["finished"].append(done);
    character.saved["quests"]["doing"][std::to_string(kOgreChief)].append(1);
  });
  enterTown();
  ASSERT_TRUE(book().isCanSubmit(kOgreChief));
  ASSERT_TRUE(book().checkQuestInDoingList(kWolves));
  const auto questButton = [] { return test::textAt(*MainUI::current(), {1400, 1402}); };
  EXPECT_EQ(questButton(), "Elder Rowan");
  openTheDailyQuests(*this);
  press(*this, "onMenuItemGoDailyTaskClicked");
  waitUntil([] { return uiMgr().find<LevelChooseDialog>() != nullptr; }, "the copies at the gate", 60);
  EXPECT_EQ(questButton(), "Elder Rowan") << "the daily quest took the main line's hand-in off the button";
  press(*this, "onMenuItemCloseClicked");
  waitUntil([] { return uiMgr().find<LevelChooseDialog>() == nullptr; }, "the town");
  tapHandler("onMenuItemPathFindingClicked");
  waitUntil([] { return npcDialog().isShowing(); }, "the Elder at the end of the path", 60);
  EXPECT_EQ(npcDialog().npcId(), kElder);
  EXPECT_TRUE(shows("[Main] The Ogre Chief (Complete)"));
}

// Below the daily schedule's level there are no daily quests, and no button for them. A hero who rises to it is given
// the first at once, and the town points at the new button, whose page points at the quest's Go: a tap on the middle
// of each goes on, to the copies at the gate where the quest is won.
TEST_F(Journey, DailyQuestsOpenWithTheLevelOfTheSchedule) {
  addCharacter({.level = 2}, pastTheFirstQuests);
  enterTown();
  const engine::Node* button = test::findByHandler(*MainUI::current(), "onMenuItemDailytaskClicked");
  EXPECT_FALSE(button && test::isOnScreen(*button)) << "the daily quests' button before their level";
  EXPECT_EQ(book().mDailyQuestCount, 0);

  server().withSession([](practice::Session& session) {
    const practice::Character& hero = session.character();
    practice::giveExp(session, RoleCfg::getCfg(RoleType2Job(hero.roleType), hero.level)->getExp() - hero.exp);
  });
  waitUntil([] { return Game::mMainRole->getLvl() == 3; }, "the schedule's level");
  test::putAwayAnnouncements(*this);
  waitUntil([] { return book().checkQuestInDoingList(kWolves); }, "the first daily quest at the new level");
  EXPECT_EQ(book().mDailyQuestCount, 1);
  EXPECT_EQ(savedBook(*this)["daily"].asInt(), 1);

  auto* town = MainUI::current();
  waitUntil([&] { return test::findByType<ForceGuidanceTips>(*town) != nullptr; },
            "the town's tip on the daily quests");
  stage().run(1);
  EXPECT_TRUE(shows(localText(kTextDailyQuestsOpen)));
  test::tapWhatTheGuidanceNames(*this, *town, "the daily quests");
  waitUntil([] { return dailyTask() != nullptr; }, "the daily quests");
  waitUntil([] { return test::findByType<ForceGuidanceTips>(*dailyTask()) != nullptr; }, "the tip on the quest's Go");
  stage().run(1);
  stage().savePng("daily-quests/opened-" + std::to_string(static_cast<int>(engine::winSize().width)) + ".png");
  test::tapWhatTheGuidanceNames(*this, *dailyTask(), "the quest's Go");
  waitUntil([] { return uiMgr().isOpen("LevelChooseDialog"); }, "the copies at the gate", 60);
}

// With the day's ten done, the screen offers a reset: too dear, it says so; paid, the Elder has the first again.
TEST_F(Journey, DailyQuestsAreResetForGoldAfterTheDaysTen) {
  addCharacter({.level = 3}, [](practice::Character& character) {
    pastTheFirstQuests(character);
    character.saved["quests"]["daily"] = 10;
    character.gold = 150;
  });
  enterTown();
  EXPECT_FALSE(book().checkQuestInDoingList(kWolves)) << "the day's ten are done";
  openTheDailyQuests(*this);
  EXPECT_TRUE(shows("You have done all of today's daily quests."));
  stage().savePng("daily-quests/done.png");
  press(*this, "onMenuItemReSetDailyTaskClicked");
  EXPECT_TRUE(shows("Reset today's daily quests for 200 Gold?"));
  tapText("OK");
  waitForAnswers();
  EXPECT_TRUE(shows("Not enough gold."));
  EXPECT_THAT(server().received<req_refresh_daily_quest>(), IsEmpty());

  server().withSession([](practice::Session& session) { practice::giveGold(session, 1000); });
  waitForAnswers();
  press(*this, "onMenuItemReSetDailyTaskClicked");
  tapText("OK");
  waitForAnswers();
  ASSERT_THAT(server().received<req_refresh_daily_quest>(), SizeIs(1));
  waitUntil([] { return dailyTask() && dailyTask()->currentQuest() != 0; }, "a daily quest after the reset");
  EXPECT_TRUE(shows("1/10"));
}

// In the narrowest window, the daily quest's page and the Elder's row keep their texts inside their frames.
TEST_F(Journey, DailyQuestsFitTheNarrowWindow) {
  setWindowSize({960, 640});
  addCharacter({.level = 3}, pastTheFirstQuests);
  enterTown();
  openTheDailyQuests(*this);
  EXPECT_THAT(test::textFitFindings(*dailyTask(), "DailyTaskUI", {}), IsEmpty());
  EXPECT_GE(gapBeforeTheCount(*dailyTask()), 5) << "a space between the goal and its count";
  stage().savePng("daily-quests/first-960.png");
  press(*this, "onMenuItemCloseClicked");
  waitUntil([] { return dailyTask() == nullptr; }, "the close of the daily quests");
  talkTo(*this, kElder);
  EXPECT_THAT(test::textFitFindings(npcDialog(), "TaskDialog", {}), IsEmpty());
  stage().savePng("daily-quests/elder-960.png");
}

// A quest still under way at midnight goes on as the new day's first, and the screen keeps showing it.
TEST_F(Journey, DailyQuestsUnderWayAtMidnightCountAsTheNewDaysFirst) {
  addCharacter({.level = 3}, [](practice::Character& character) {
    pastTheFirstQuests(character);
    character.saved["quests"]["daily"] = 4;
    character.saved["quests"]["doing"][std::to_string(kHerbs)].append(0);
  });
  enterTown();
  openTheDailyQuests(*this);
  EXPECT_THAT(texts(), IsSupersetOf({"Healer's Herbs", "4/10"}));
  Clock::advance(std::chrono::hours(12));
  waitUntil([] { return book().mDailyQuestCount != 4; }, "the new day's count");
  waitForAnswers();
  EXPECT_THAT(texts(), IsSupersetOf({"Healer's Herbs", "1/10"}));
  EXPECT_EQ(dailyTask()->currentQuest(), kHerbs);
  EXPECT_EQ(savedBook(*this)["daily"].asInt(), 1);
}

// At midnight the day's ten start again: the open screen shows the new day's first quest.
TEST_F(Journey, DailyQuestsStartAgainWithANewDay) {
  addCharacter({.level = 3}, [](practice::Character& character) {
    pastTheFirstQuests(character);
    character.saved["quests"]["daily"] = 10;
  });
  enterTown();
  openTheDailyQuests(*this);
  EXPECT_TRUE(shows("You have done all of today's daily quests."));
  Clock::advance(std::chrono::hours(12));
  waitUntil([] { return dailyTask() && dailyTask()->currentQuest() != 0; }, "the new day's first daily quest");
  EXPECT_TRUE(shows("1/10"));
  EXPECT_EQ(savedBook(*this)["daily"].asInt(), 1);
}

// A double tap on Hand in hands the quest in once; the Go of the next quest, which comes up where Hand in stood, takes
// no part of it: the hero stays on the screen. A later tap on Go leads off as ever.
TEST_F(Journey, DailyQuestsHandInTakesADoubleTapWithoutGoingOn) {
  addCharacter({.level = 3}, [](practice::Character& character) {
    pastTheFirstQuests(character);
    character.saved["quests"]["daily"] = 1;
    character.saved["quests"]["doing"][std::to_string(kWolves)].append(1);
  });
  enterTown();
  ASSERT_TRUE(book().isCanSubmit(kWolves));
  openTheDailyQuests(*this);
  const engine::Node* handIn = test::findByHandler(*dailyTask(), "onMenuItemAcceptDailyTaskClicked");
  ASSERT_TRUE(handIn && test::isOnScreen(*handIn));
  const engine::Point at = handIn->convertToWorld(handIn->getContentSize().center());
  stage().tap(at);
  stage().run(0.2f);  // a finger's second tap
  stage().tap(at);
  waitForAnswers();
  EXPECT_THAT(server().received<req_finishQuest>(), SizeIs(1));
  ASSERT_NE(dailyTask(), nullptr) << "the second tap led off to the next quest";
  EXPECT_EQ(dailyTask()->currentQuest(), kHerbs);
  EXPECT_FALSE(uiMgr().isOpen("LevelChooseDialog"));
  stage().savePng("daily-quests/double-tap.png");

  stage().run(1);
  const engine::Node* go = test::findByHandler(*dailyTask(), "onMenuItemGoDailyTaskClicked");
  ASSERT_TRUE(go && test::isOnScreen(*go));
  stage().tap(*go);
  EXPECT_EQ(dailyTask(), nullptr) << "Go leads off once the moment has passed";
}
