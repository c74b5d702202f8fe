// The quests: the log, the NPC dialog and the sample chain.

#include <limits>
#include <map>

#include <fmt/core.h>

#include "app/game/Game.h"
#include "common/MultiLanguageAdapter.h"
#include "config/system/NewguidanceCfg.h"
#include "core/role/MainRole.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "features/quest/QuestMgr.h"
#include "features/quest/RoleQuestMgr.h"
#include "features/quest/TaskDialog.h"
#include "features/quest/TaskTableViews.h"
#include "features/quest/TaskUI.h"
#include "practice_server/PracticeServer.h"
#include "practice_server/Session.h"
#include "practice_server/features/Quest.h"
#include "protocol/messages/Quest.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/game/Fights.h"
#include "support/game/Guidance.h"
#include "support/game/Journey.h"
#include "support/game/Levels.h"
#include "support/game/TextFit.h"
#include "support/game/Town.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/hud/battle/FightingUI.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/ForceGuidanceTips.h"

using namespace testing;
using test::Journey;
using test::talkTo;

namespace {

using Keys = std::map<std::string, std::string>;

constexpr int kElder = 2001;
constexpr int kCaptain = 2002;

RoleQuestMgr& book() { return *Game::mMainRole->mRoleQuestMgr; }
TaskUI& questLog() { return *TaskUI::mCurrent; }
TaskDialog& npcDialog() { return *TaskDialog::mCurrent; }

/// A quest of the test's own, beside those of the sample.
void addQuest(Journey& journey, int id, Keys keys) {
  keys.try_emplace("questId", std::to_string(id));
  keys.try_emplace("minLvl", "1");
  keys.try_emplace("maxLvl", "30");
  keys.try_emplace("type", "2");
  for (const auto& [key, value] : keys) journey.overrideValue("quests.ini", "test" + std::to_string(id), key, value);
}

/// The hero has done the sample's quests of the first level, so that only a journey's own are on offer.
void pastTheSampleQuests(practice::Character& character) {
  for (const int done : {101, 102}) character.saved["quests"]["finished"].append(done);
}

void addLine(Journey& journey, int id, const std::string& content) {
  journey.overrideValue("npcdialog.ini", "test" + std::to_string(id), "index", std::to_string(id));
  journey.overrideValue("npcdialog.ini", "test" + std::to_string(id), "content", content);
}

std::vector<int> idsOf(const TaskTableView& view) {
  std::vector<int> ids;
  for (const TaskInfor& task : view.tasks()) ids.push_back(task.questId);
  return ids;
}

std::vector<int> idsOf(const std::vector<TaskDialog::DialogEntry>& entries) {
  std::vector<int> ids;
  for (const TaskDialog::DialogEntry& entry : entries) ids.push_back(entry.questId);
  return ids;
}

std::string awardOf(const TaskTableView& view, int questId) {
  for (const TaskInfor& task : view.tasks()) {
    if (task.questId == questId) return task.awardText;
  }
  return "not listed";
}

}  // namespace

TEST_F(Journey, QuestLogMirrorsTheQuestBook) {
  addQuest(*this, 9001,
           {{"name", "Pelts"},
            {"rewards", "exp 100*1;gold 200*1"},
            {"pet_exp", "30"},
            {"conditions", "killmonster 501*5"},
            {"describe", "Bring five pelts"}});
  addQuest(*this, 9002,
           {{"name", "Chores"},
            {"type", "3"},
            {"conditions", "killmonster 502*3"},
            {"rewards", "exp 10*2;gold 5*1;batpoint 5*2"},
            {"pet_exp", "7"}});
  addQuest(*this, 9003, {{"name", "Odd one"}, {"type", "7"}, {"rewards", "gold 1*1"}});
  addQuest(*this, 9004,
           {{"name", "Ore"},
            {"conditions", "killmonster 503*2"},
            {"rewards", "exp 5*1;gold 1*1;item 101*2"},
            {"pet_exp", "3"}});
  addQuest(*this, 9005, {{"name", "Bout"}, {"minLvl", "99"}, {"rewards", "gold 800*1"}});
  addQuest(*this, 9006, {{"name", "Parcel"}, {"minLvl", "99"}, {"rewards", "item 101*2"}});
  addCharacter({}, [](practice::Character& character) {
    Json::Value& doing = character.saved["quests"]["doing"];
    doing["9001"].append(2);
    doing["9002"].append(0);
    // The day's last daily quest: one given up makes way for no other.
    character.saved["quests"]["daily"] = 10;
  });
  enterTown();
  tapHandler("onMenuItemTaskClicked");
  AcceptTableView& doing = questLog().acceptView();
  UnAcceptTableView& acceptable = questLog().unAcceptView();

  // An award names the figures that the quest gives, the battle points right after the gold, and leaves out a 0.
  EXPECT_THAT(idsOf(doing), ElementsAre(9001, 9002));
  EXPECT_EQ(awardOf(doing, 9001), "Rewards:  EXP *100*, Gold *200*, Pet EXP:*30");
  EXPECT_EQ(awardOf(doing, 9002), "Rewards:  EXP *20*, Gold *5*, Battle points:*10*, Pet EXP:*7");
  EXPECT_EQ(TaskUI::transformToTaskInfor(9005).value().awardText, "Rewards:  Gold *800");
  // Items come last, so that the log tells what the quest's dialog shows.
  EXPECT_EQ(TaskUI::transformToTaskInfor(9004).value().awardText,
            "Rewards:  EXP *5*, Gold *1*, Pet EXP:*3*, Iron Ore x*2");
  EXPECT_EQ(TaskUI::transformToTaskInfor(9006).value().awardText, "Rewards:  Iron Ore x*2");
  EXPECT_TRUE(shows("[Side]    Pelts"));
  EXPECT_TRUE(shows("Goal: "));
  EXPECT_TRUE(shows("Bring five pelts"));

  // Only a daily quest may be given up, and only one whose counts are met is handed in.
  EXPECT_TRUE(shows("(2/5)"));
  EXPECT_THAT(texts(), Contains("Give up").Times(1));
  EXPECT_FALSE(shows("Hand in"));

  // The server sends the whole book again: it replaces the last, and lists each quest once.
  ack_getQuests again;
  again.quests = {{9001, {5}}, {9002, {0}}, {9004, {0}}};
  server().push(again);
  waitForAnswers();
  EXPECT_THAT(idsOf(doing), ElementsAre(9001, 9002, 9004));
  EXPECT_THAT(book().mAcceptableQuests, ElementsAre(101, 9003));
  EXPECT_THAT(idsOf(acceptable), ElementsAre(101, 9003));
  EXPECT_TRUE(shows("(5/5)"));
  EXPECT_TRUE(shows("Hand in"));
  stage().savePng("quest_log.png");

  // Giving up asks the server, and the row stays until it agrees; here it does not know the quest yet.
  server().withSession([](practice::Session& session) {
    Json::Value removed;
    session.character().saved["quests"]["doing"].removeMember("9002", &removed);
  });
  tapText("Give up");
  waitForAnswers();
  ASSERT_THAT(server().received<req_giveupQuest>(), SizeIs(1));
  EXPECT_EQ(server().received<req_giveupQuest>()[0].quest_id, 9002);
  EXPECT_TRUE(shows("The quest could not be given up."));
  EXPECT_THAT(idsOf(doing), ElementsAre(9001, 9002, 9004));
  server().withSession(
      [](practice::Session& session) { session.character().saved["quests"]["doing"]["9002"].append(0); });
  tapText("Give up");
  waitForAnswers();
  EXPECT_THAT(idsOf(doing), ElementsAre(9001, 9004));
  EXPECT_FALSE(shows("Chores"));

  // The last row takes the table along, and the next one makes a new table.
  book().uiDeleteaDoingQuest(4242);
  book().uiRefreshAQuest(4242);
  book().uiDeleteaDoingQuest(9004);
  EXPECT_THAT(idsOf(doing), ElementsAre(9001));
  book().uiDeleteaDoingQuest(9001);
  EXPECT_EQ(doing.table(), nullptr);
  book().uiAddaDoingQuest(9002);
  ASSERT_NE(doing.table(), nullptr);
  EXPECT_EQ(doing.table()->getCellCount(), 1);

  // The marker of new quests waits for the other tab.
  const auto markerIsLit = [] { return questLog().node(1200, 1230).isVisible(); };
  tapHandler("onMenuItemUnacceptTaskClicked");
  book().uiAddaAcceptableQuest(9003);
  EXPECT_FALSE(markerIsLit());
  EXPECT_TRUE(shows("    Odd one"));
  EXPECT_FALSE(shows("[Side]    Odd one"));
  stage().savePng("quest_log_available.png");
  tapHandler("onMenuItemAcceptTaskClicked");
  EXPECT_TRUE(markerIsLit());
  EXPECT_FALSE(shows("Odd one"));
  book().uiClearAcceptableQuest();
  EXPECT_FALSE(markerIsLit());
  EXPECT_THAT(idsOf(acceptable), IsEmpty());

  tapHandler("onMenuItemCloseClicked");
  EXPECT_TRUE(isParked(questLog()));
  EXPECT_FALSE(shows("Chores"));
}

namespace {

void pick(Journey& journey, const std::string& row) {
  journey.tapText(row);
  journey.waitForAnswers();
}

/// The elder's main quest `name` (quest `id`, whose talk starts at line `line`) gives 40 gold and one `item`.
void addAQuestOfOneItem(Journey& journey, int id, const std::string& name, int line, int item) {
  addQuest(journey, id,
           {{"name", name},
            {"type", "1"},
            {"getQuestNpc", "2001*" + std::to_string(line)},
            {"submitQuestNpc", "2001*0"},
            {"conditions", "killmonster 501*1"},
            {"rewards", "gold 40*1;item " + std::to_string(item) + "*1"}});
}

/// A hero past the sample's quests opens the elder's quest `name` and taps its `item` among the awards, whose tip
/// names `itemName`; the award's place is returned.
engine::Node* tapTheQuestsItem(Journey& journey, const std::string& name, int item, const std::string& itemName) {
  journey.addCharacter({}, pastTheSampleQuests);
  journey.enterTown();
  talkTo(journey, kElder);
  pick(journey, "[Main] " + name + " (New)");
  engine::Node* award = test::findByTags(npcDialog(), {1000, 99, 998, item + 10000});
  EXPECT_NE(award, nullptr) << "the award among the awards";
  if (!award) return nullptr;
  journey.stage().tap(*award);
  EXPECT_TRUE(journey.shows(itemName)) << "its tip";
  return award;
}

}  // namespace

// The elder gives a side quest and a main one, whose next step is a word with him again: accepting the main one
// lists the entries anew, in another order, and the row in view must still speak of it.
TEST_F(Journey, QuestDialogPlaysOnTheQuestOfItsRow) {
  addQuest(*this, 9011,
           {{"name", "Wolves"},
            {"getQuestNpc", "2001*9111"},
            {"submitQuestNpc", "2002*0"},
            {"conditions", "killmonster 501*3"},
            {"rewards", "gold 50*1"}});
  addQuest(*this, 9012,
           {{"name", "Warning"},
            {"type", "1"},
            {"getQuestNpc", "2001*9121"},
            {"submitQuestNpc", "2002*9125"},
            {"conditions", "dialog 2001*9123"},
            {"rewards", "exp 30*1;gold 40*1;batpoint 3*1;consval 2*1;item 101*1"}});
  addLine(*this, 9111, "Wolves again.+[0:I will see to them.]");
  addLine(*this, 9121, "A word, hero.+[9122:I am listening.]");
  addLine(*this, 9122, "The woods are stirring.+[0:I will look into it.]");
  addLine(*this, 9123, "Then warn Captain Mira.+[0:At once.]");
  overrideValue("npc.ini", "2002", "NPC_type", "1");  // she keeps a manor now, and has no time for quests
  addCharacter({}, pastTheSampleQuests);              // the elder offers only these two
  enterTown();
  ASSERT_THAT(book().mAcceptableQuests, UnorderedElementsAre(9011, 9012));
  talkTo(*this, kElder);

  // The main line comes first; a picked row takes the top, and the others go.
  EXPECT_TRUE(shows("[Main] Warning (New)"));
  EXPECT_TRUE(shows("[Side] Wolves (New)"));
  EXPECT_THAT(idsOf(npcDialog().entries()), ElementsAre(9012, 9011));
  stage().savePng("quest_dialog_rows.png");
  pick(*this, "[Main] Warning (New)");
  EXPECT_TRUE(shows("A word, hero."));
  EXPECT_FALSE(shows("Wolves"));
  EXPECT_THAT(test::visibleImages(npcDialog()),
              IsSupersetOf({"VipUI_Award_Gold.png", "VipUI_Award_Batpoint.png", "VipUI_Award_Consval.png"}))
      << "the currencies first";
  EXPECT_THAT(test::visibleImages(npcDialog()), Not(Contains("VipUI_Award_Exp.png")))
      << "no slot left for the experience, which the log shows";
  EXPECT_THAT(test::visibleImages(npcDialog()), Not(Contains(CItemButton::iconOf(101)))) << "three slots at most";
  stage().savePng("quest_dialog.png");

  pick(*this, "I am listening.");
  EXPECT_TRUE(shows("The woods are stirring."));
  pick(*this, "I will look into it.");
  EXPECT_THAT(server().received<req_recvQuest>(), SizeIs(1));
  EXPECT_TRUE(book().checkQuestInDoingList(9012));
  ASSERT_TRUE(npcDialog().isShowing()) << "the talk goes on";
  EXPECT_THAT(idsOf(npcDialog().entries()), ElementsAre(9011, 9012));
  EXPECT_TRUE(shows("Then warn Captain Mira."));

  pick(*this, "At once.");
  EXPECT_FALSE(npcDialog().isShowing());
  EXPECT_TRUE(book().isCanSubmit(9012));
  EXPECT_FALSE(book().checkQuestInDoingList(9011)) << "the side quest was not accepted by the wrong row";
  ASSERT_THAT(server().received<req_dialog>(), SizeIs(1));
  EXPECT_EQ(server().received<req_dialog>()[0].npcId, kElder);

  talkTo(*this, kCaptain);
  EXPECT_TRUE(npcDialog().node(2000).isVisible());
  EXPECT_FALSE(shows("Warning"));
  stage().savePng("quest_dialog_manor.png");
  tapHandler("onMenuItemCloseClicked");
  EXPECT_FALSE(npcDialog().isShowing());
}

// Where the slots have room, the dialog shows the experience too, first, as the table gives it: "EXP 2000, Gold 1000"
// is both figures, not the gold alone.
TEST_F(Journey, QuestDialogShowsTheExperienceWhereItsSlotsHaveRoom) {
  addQuest(*this, 9017,
           {{"name", "Trials"},
            {"getQuestNpc", "2001*9171"},
            {"submitQuestNpc", "2001*0"},
            {"conditions", "killmonster 501*3"},
            {"rewards", "exp 2000*1;gold 1000*1"}});
  addLine(*this, 9171, "Look at the trials.+[0:I will.]");
  addCharacter({}, pastTheSampleQuests);
  enterTown();
  talkTo(*this, kElder);
  pick(*this, "[Side] Trials (New)");
  EXPECT_THAT(test::visibleImages(npcDialog()), IsSupersetOf({"VipUI_Award_Exp.png", "VipUI_Award_Gold.png"}));
  EXPECT_TRUE(shows("2000"));
  EXPECT_TRUE(shows("1000"));
}

// An award's tip belongs to the page that it was opened on: the next line of the talk puts it away, and the awards
// under it are in view again.
TEST_F(Journey, QuestDialogPutsAnAwardsTipAwayWithItsPage) {
  addAQuestOfOneItem(*this, 9013, "Lance", 9131, 1024);
  addLine(*this, 9131, "Take this lance.+[9132:What is it for?]");
  addLine(*this, 9132, "For the woods.+[0:I will carry it.]");
  engine::Node* lance = tapTheQuestsItem(*this, "Lance", 1024, "Ember Lance");
  if (HasFailure()) return;
  stage().savePng("quest_dialog_award_tip.png");

  pick(*this, "What is it for?");
  EXPECT_TRUE(shows("For the woods."));
  EXPECT_FALSE(shows("Ember Lance")) << "the tip went with its page";
  stage().tap(*lance);
  EXPECT_TRUE(shows("Ember Lance")) << "and opens again on this one";
  pick(*this, "I will carry it.");
  EXPECT_FALSE(shows("Ember Lance"));
}

// A piece among the awards says in its tip the level that wearing it asks, as the bag's tip does: in red for a hero
// below it. A material asks no level, and its tip says none (below).
TEST_F(Journey, QuestDialogAwardTipShowsThePiecesLevel) {
  addAQuestOfOneItem(*this, 9015, "Lance", 9151, 1024);
  addLine(*this, 9151, "Take this lance.+[0:I will carry it.]");
  tapTheQuestsItem(*this, "Lance", 1024, "Ember Lance");
  if (HasFailure()) return;
  stage().savePng("quest_dialog_award_tip_level.png");
  auto* level = dynamic_cast<engine::Label*>(test::findByText(npcDialog(), "Lv5"));
  ASSERT_NE(level, nullptr) << "the lance asks level 5";
  EXPECT_TRUE(test::isOnScreen(*level));
  EXPECT_EQ(level->getColor(), engine::color::kRed) << "the level-1 hero is below it";
  EXPECT_THAT(test::textFitFindings(npcDialog(), "TaskDialog", {}), IsEmpty());
}

// A material's award tip shows every part of a longer description after its use, and grows to hold them.
TEST_F(Journey, QuestDialogAwardTipHoldsEveryPartOfAMaterialsDescription) {
  overrideValue("material.ini", "101", "desc",
                "Smiths always want more.*Found in the Whispering Woods.*And in Ogre Hollow, where the chief keeps it.*"
                "Wash it in the river first.");
  addAQuestOfOneItem(*this, 9014, "Ore", 9141, 101);
  addLine(*this, 9141, "Take this ore.+[0:I will.]");
  tapTheQuestsItem(*this, "Ore", 101, "Iron Ore");
  if (HasFailure()) return;
  stage().savePng("quest_dialog_award_tip_long.png");
  std::string shown;
  for (engine::Node* node : test::allNodes(npcDialog())) {
    auto* text = dynamic_cast<engine::Label*>(node);
    if (text && test::isOnScreen(*text)) shown += text->getString() + "\n";
  }
  EXPECT_THAT(shown, HasSubstr("Found in the Whispering Woods."));
  EXPECT_THAT(shown, HasSubstr("And in Ogre Hollow, where the chief keeps it."));
  EXPECT_THAT(shown, Not(HasSubstr("Lv"))) << "a material asks no level";
  const engine::Rect tip = test::picturesBox(*test::findByText(npcDialog(), "Iron Ore")->getParent());
  EXPECT_GE(tip.minY(), 0) << "the grown tip stands inside the window, at " << PrintToString(tip);
  EXPECT_THAT(test::textFitFindings(npcDialog(), "TaskDialog", {}), IsEmpty());
}

namespace {

constexpr int kWoods = 503001;
constexpr int kHollow = 503002;
constexpr int kFirstDailyQuest = 9001;

void followTheDailyQuestsLesson(Journey& journey);

/// Presses the HUD's path-finding button, and waits for the NPC that it leads to.
void followThePathTo(Journey& journey, int npcId) {
  ASSERT_FALSE(npcDialog().isShowing()) << "the last talk did not end";
  // A level reached on the way announces the features that open at it; a tap puts the announcement away.
  test::putAwayAnnouncements(journey);
  journey.stage().run(1);
  if (test::findByType<ForceGuidanceTips>(*MainUI::current())) followTheDailyQuestsLesson(journey);
  journey.tapHandler("onMenuItemPathFindingClicked");
  journey.waitUntil([] { return npcDialog().isShowing(); }, "the dialog at the end of the path");
  EXPECT_EQ(npcDialog().npcId(), npcId);
}

/// Picks the row, then each answer in turn, the last of which ends the talk.
void talk(Journey& journey, const std::string& row, const std::vector<std::string>& answers) {
  SCOPED_TRACE(row);
  pick(journey, row);
  for (const std::string& answer : answers) {
    ASSERT_TRUE(npcDialog().isShowing()) << "the talk stopped before " << answer;
    pick(journey, answer);
  }
}

/// From the walk to the copy's gate to the town again, with the copy won.
void winAtTheGate(Journey& journey, int copyId, const std::string& storyOnWinning = {}) {
  journey.waitUntil([] { return uiMgr().isOpen("LevelChooseDialog"); }, "the copies at the gate", 60);
  journey.tapHandler("onGoLevelItemTouchUpInsideClicked", copyId);
  journey.tapText("Enter");
  // The first run in the woods stops for the anger lesson, which waits for the anger button.
  const Newguidance* lesson = NewguidanceCfg::getCfgByName("anger");
  const auto lessonIsUp = [&] { return lesson && FightingUI::current() && journey.shows(lesson->content); };
  for (int move = 0; move < 1500 && Game::getState() != GameState::Won; ++move) {
    if (!lessonIsUp()) {
      test::playOneMove(journey);
      continue;
    }
    journey.stage().tap(FightingUI::current()->node(1400, 1401).getWorldPosition());
    journey.waitForAnswers();
  }
  ASSERT_EQ(Game::getState(), GameState::Won);
  if (!storyOnWinning.empty()) {
    journey.waitForText(storyOnWinning);
    journey.waitUntil(
        [&] {
          if (uiMgr().isOpen("BattleDialog")) journey.tapHandler("onMenuItemDialogClicked");
          return !uiMgr().isOpen("BattleDialog");
        },
        "the end of the story");
  }
  test::takeTheAwardHome(journey);
  journey.waitForAnswers();
}

/// Presses the path-finding button, which leads to the copy's gate, and wins the copy.
void followThePathAndWin(Journey& journey, int copyId, const std::string& storyOnWinning = {}) {
  journey.tapHandler("onMenuItemPathFindingClicked");
  winAtTheGate(journey, copyId, storyOnWinning);
}

/// The level of the daily quests points the town at their button, and their page at the Go of the one that the Elder
/// gave at that level: a player follows both taps, wins the copy at the gate that they lead to, and hands the quest in
/// on the daily quests' page, before going on with the chain, which the quest button kept.
void followTheDailyQuestsLesson(Journey& journey) {
  test::tapWhatTheGuidanceNames(journey, *MainUI::current(), "the daily quests");
  journey.waitUntil([] { return uiMgr().isOpen("DailyTaskUI"); }, "the daily quests");
  journey.waitUntil([] { return test::findByType<ForceGuidanceTips>(*uiMgr().find("DailyTaskUI")) != nullptr; },
                    "the tip on the daily quest's Go");
  journey.stage().run(1);
  test::tapWhatTheGuidanceNames(journey, *uiMgr().find("DailyTaskUI"), "the daily quest's Go");
  winAtTheGate(journey, kWoods);
  EXPECT_TRUE(book().isCanSubmit(kFirstDailyQuest)) << "the daily quest won";
  // The quest button keeps the main line; the daily quest is handed in on its page.
  press(journey, "onMenuItemDailytaskClicked");
  journey.waitUntil([] { return uiMgr().isOpen("DailyTaskUI"); }, "the daily quests, where the won quest is handed in");
  journey.waitForAnswers();
  press(journey, "onMenuItemAcceptDailyTaskClicked");
  test::putAwayAnnouncements(journey);
  press(journey, "onMenuItemCloseClicked");
  journey.waitUntil([] { return !uiMgr().isOpen("DailyTaskUI"); }, "the town");
}

std::vector<int> finishedOnServer(Journey& journey) {
  std::vector<int> finished;
  journey.server().withSession([&](practice::Session& session) {
    for (const Json::Value& id : session.character().saved["quests"]["finished"]) finished.push_back(id.asInt());
  });
  return finished;
}

}  // namespace

// The sample chain, from the Elder's first word to his thanks, by the path-finding button and the guidance alone; the
// hero logs out after the first won copy, and the quest goes on where it was.
TEST_F(Journey, QuestChainLeadsThroughBothCopiesAndSurvivesALogout) {
  enterTown();
  followThePathTo(*this, kElder);
  talk(*this, "[Main] Embers of Hope (New)", {"I will find her.", "I will."});
  EXPECT_FALSE(npcDialog().isShowing());
  // Asked again, the Elder only sends the hero on, and the walk ends at the captain.
  talkTo(*this, kElder);
  talk(*this, "[Main] Embers of Hope (Under way)", {"I am on my way."});
  waitUntil([] { return npcDialog().isShowing() && npcDialog().npcId() == kCaptain; }, "the captain's dialog");
  talk(*this, "[Main] Embers of Hope (Talk)", {"Try me.", "Ready when you are."});
  EXPECT_FALSE(npcDialog().isShowing());
  EXPECT_TRUE(book().checkQuestInFinishedList(101));

  // The quest log leads too: its acceptable tab to the giver, and its go button to the copy.
  tapHandler("onMenuItemTaskClicked");
  tapHandler("onMenuItemUnacceptTaskClicked");
  EXPECT_TRUE(shows("[Main]    The Forest Road"));
  tapText("Accept");
  waitUntil([] { return npcDialog().isShowing(); }, "the giver's dialog");
  pick(*this, "[Main] The Forest Road (New)");
  const auto tipIsUp = [this] { return testing::Value(texts(), Contains("Iron Ore")); };  // the log has ", Iron Ore x"
  stage().tap(*test::findByTags(npcDialog(), {1000, 99, 998, 101 + 10000}));
  EXPECT_TRUE(tipIsUp()) << "the award's item tells what it is";
  stage().savePng("quest_dialog_tip.png");
  stage().tap({568, 600});
  EXPECT_FALSE(tipIsUp()) << "any touch puts the tip away";
  talk(*this, "Leave it to me.", {"On my way."});
  tapHandler("onMenuItemTaskClicked");
  tapHandler("onMenuItemAcceptTaskClicked");
  EXPECT_TRUE(shows("(0/1)"));
  stage().savePng("quest_chain_log.png");
  tapText("Go");
  winAtTheGate(*this, kWoods);
  EXPECT_TRUE(book().isCanSubmit(102));

  enterTown();
  ASSERT_TRUE(book().isCanSubmit(102)) << "the won copy was kept over the logout";
  tapHandler("onMenuItemTaskClicked");
  EXPECT_TRUE(shows("(1/1)"));
  EXPECT_TRUE(shows("Hand in"));
  stage().savePng("quest_chain_log_after_logout.png");
  tapHandler("onMenuItemCloseClicked");
  followThePathTo(*this, kCaptain);
  talk(*this, "[Main] The Forest Road (Complete)", {"It was nothing."});
  followThePathTo(*this, kCaptain);
  talk(*this, "[Main] The Ogre Chief (New)", {"Where is he?", "He will."});
  followThePathAndWin(*this, kHollow, "The chief is down!");
  followThePathTo(*this, kElder);
  talk(*this, "[Main] The Ogre Chief (Complete)", {"Emberfall is safe."});

  followThePathTo(*this, kElder);
  talk(*this, "[Main] Clear the Road (New)", {"Again?", "Then I will keep it."});
  EXPECT_EQ(test::textAt(*MainUI::current(), {1400, 1402}), "Clear the Road") << "the town's quest button";
  EXPECT_THAT(test::textFitFindings(*MainUI::current(), "MainUI", {}), IsEmpty()) << "its caption, long as it is";
  followThePathAndWin(*this, kWoods);
  followThePathTo(*this, kCaptain);
  talk(*this, "[Main] Clear the Road (Complete)", {"Mine and the carts'."});

  followThePathTo(*this, kCaptain);
  talk(*this, "[Main] The Elder's Thanks (New)", {"Gladly."});
  followThePathTo(*this, kElder);
  talk(*this, "[Main] The Elder's Thanks (Talk)", {"It is my home too.", "I will be here."});
  EXPECT_FALSE(npcDialog().isShowing());
  // The daily quests' level, reached on the way, led by its lesson to the first of them, won and handed in.
  EXPECT_THAT(finishedOnServer(*this), ElementsAre(101, 102, kFirstDailyQuest, 103, 104, 105));
  // What is still under way is the day's next daily quest, which the Elder gave as the first was handed in.
  for (const auto& [questId, progress] : book().mDoingQuests) {
    EXPECT_EQ(QuestMgr::FindQuest(questId)->type, Quest::kDaily) << questId;
  }
}

// With no quest to take, the log shows the main line's next quest, which the hero cannot take before its level.
TEST_F(Journey, QuestLogHoldsTheNextLevelsQuestBack) {
  overrideValue("quests.ini", "103", "minLvl", "3");
  addCharacter({}, [](practice::Character& character) {
    character.saved["quests"]["finished"].append(101);
    character.saved["quests"]["finished"].append(102);
  });
  enterTown();
  tapHandler("onMenuItemTaskClicked");
  tapHandler("onMenuItemUnacceptTaskClicked");
  EXPECT_TRUE(shows("[Main]    The Ogre Chief"));
  EXPECT_TRUE(shows("(from level 3)"));
  stage().savePng("quest_log_next_level.png");
  tapText("Accept");
  EXPECT_TRUE(shows("This quest opens at level 3."));
  EXPECT_FALSE(isParked(questLog()));
  EXPECT_EQ(book().mPathQuestId, 103);
  EXPECT_THAT(server().received<req_recvQuest>(), IsEmpty());
}

// A hero made at level 30, to try the later levels at once, stands where a player of that level stands: the main line
// below it is behind him and goes on at a quest of his level, and so are the side chains, all of lower levels.
TEST_F(Journey, QuestLogOfAHeroMadeAtALevelOffersTheQuestsOfThatLevel) {
  test::playIntoTownAHeroMadeAt(*this, 30);
  test::putAwayAnnouncements(*this);

  EXPECT_TRUE(book().checkQuestInFinishedList(141)) << "The Last Keep, of level 29";
  EXPECT_FALSE(book().checkQuestInFinishedList(142)) << "Heart of Embers, of level 30";
  EXPECT_TRUE(book().checkQuestInFinishedList(3515)) << "An Egg for the Road, of level 20, the last of its chain";
  tapHandler("onMenuItemTaskClicked");
  tapHandler("onMenuItemUnacceptTaskClicked");
  EXPECT_THAT(idsOf(questLog().unAcceptView()), ElementsAre(142));
  EXPECT_TRUE(shows("[Main]    Heart of Embers"));
  stage().savePng("quest_log_level_30.png");
}

// A hero of level 30 who has played the main line and none of the side quests has the first of each chain on offer,
// more than the log shows at once: the list goes on under a finger.
TEST_F(Journey, QuestLogOfManyQuestsOnOfferGoesOnUnderAFinger) {
  constexpr int kLevel = 30;
  addCharacter({.level = kLevel},
               [](practice::Character& character) { practice::finishTheMainLineBelow(character, kLevel); });
  enterTown();
  tapHandler("onMenuItemTaskClicked");
  tapHandler("onMenuItemUnacceptTaskClicked");
  EXPECT_THAT(idsOf(questLog().unAcceptView()), UnorderedElementsAre(142, 661, 3501, 3505, 3506, 3509));
  EXPECT_TRUE(shows("[Side]    Heroes of Old"));
  const engine::Point middle = engine::Point{engine::winSize().width, engine::winSize().height} * 0.5f;
  stage().drag(middle, middle + engine::Point{0, 400}, 12);
  stage().step(60);
  EXPECT_TRUE(shows("[Side]    The Old Mine"));
  EXPECT_TRUE(shows("[Side]    Pets in the Trials"));
  stage().savePng("quest_log_level_30_on.png");
}

TEST_F(Journey, QuestLogOpensOnTheTabThatHoldsQuestsAndSaysWhenOneIsEmpty) {
  addCharacter({.level = 1}, [](practice::Character& character) { character.saved["quests"]["finished"].append(101); });
  enterTown();
  const auto availableIsSelected = [] { return !questLog().menuItem(1200, 1222).isEnabled(); };
  tapHandler("onMenuItemTaskClicked");
  EXPECT_TRUE(availableIsSelected()) << "nothing is under way";
  EXPECT_TRUE(shows("[Main]    The Forest Road"));
  EXPECT_FALSE(shows("(from level")) << "a level-1 hero may take it on now";
  EXPECT_FALSE(shows(localText(13008)));

  tapHandler("onMenuItemAcceptTaskClicked");
  EXPECT_TRUE(shows(localText(13007)));
  tapHandler("onMenuItemCloseClicked");
  tapHandler("onMenuItemTaskClicked");
  EXPECT_TRUE(availableIsSelected()) << "again, as only that tab holds a quest";
}

TEST_F(Journey, QuestButtonHasItsRedDotWhileAQuestWaitsToBeTakenOn) {
  addCharacter({.level = 2}, [](practice::Character& character) { character.saved["quests"]["finished"].append(101); });
  enterTown();
  const auto dotIsLit = [] {
    engine::Node* button = test::findByTags(*MainUI::current(), {18100, 1});
    return button && testing::Value(test::visibleImages(*button), Contains("ui_dot.png"));
  };
  EXPECT_TRUE(dotIsLit()) << "The Forest Road waits";

  // Taken on from the log's acceptable tab, by the giver's dialog; the server agrees.
  tapHandler("onMenuItemTaskClicked");
  tapHandler("onMenuItemUnacceptTaskClicked");
  tapText("Accept");
  waitUntil([] { return npcDialog().isShowing(); }, "the giver's dialog");
  talk(*this, "[Main] The Forest Road (New)", {"Leave it to me.", "On my way."});
  ASSERT_THAT(server().received<req_recvQuest>(), SizeIs(1));
  EXPECT_FALSE(dotIsLit()) << "nothing else waits";

  // The server's book has the road behind the hero: the Ogre Chief waits next.
  ack_getQuests served;
  served.finishedQuestIds = {101, 102};
  server().push(served);
  waitForAnswers();
  EXPECT_TRUE(dotIsLit()) << "The Ogre Chief waits";
}

// Content that lacks a row: the dialog says nothing rather than something wrong.
TEST_F(Journey, QuestDialogOfMissingContentSaysNothing) {
  addQuest(*this, 9021, {{"name", "Lost words"}, {"getQuestNpc", "2001*9999"}, {"rewards", "exp 5*1"}});
  addCharacter({}, pastTheSampleQuests);
  enterTown();
  ASSERT_THAT(book().mAcceptableQuests, ElementsAre(9021));

  npcDialog().setNpc(4242, "Who am I?");
  npcDialog().showDialog();
  ASSERT_TRUE(npcDialog().isShowing());
  EXPECT_FALSE(shows("Who am I?"));
  EXPECT_FALSE(shows("Lost words"));
  tapHandler("onMenuItemCloseClicked");
  EXPECT_FALSE(npcDialog().isShowing());

  talkTo(*this, kElder);
  pick(*this, "[Side] Lost words (New)");
  EXPECT_FALSE(npcDialog().isShowing()) << "a line that the table lacks closes the dialog";
  EXPECT_THAT(server().received<req_recvQuest>(), IsEmpty());
}

namespace {

class QuestLogGoals : public Journey, public WithParamInterface<engine::Size> {};

/// The size in pixels of each letter of the goals listed in the log, as drawn.
std::vector<float> goalTypeSizes(TaskTableView& view) {
  std::vector<float> sizes;
  for (engine::Node* node : test::allNodes(*view.table())) {
    auto* label = dynamic_cast<engine::Label*>(node);
    const engine::Node* goal = label ? label->getParent() : nullptr;
    if (!goal || goal->getTag() != 111 || label->getString().empty()) continue;
    float scale = 1;
    for (const engine::Node* up = label; up; up = up->getParent()) scale *= up->getScaleY();
    sizes.push_back(label->getFontSize() * scale);
  }
  return sizes;
}

/// The narrowest gap, in the window's pixels, between a goal's last letter and its count "(n/m)" beside it.
float narrowestGapBeforeTheCount(TaskTableView& view) {
  float narrowest = std::numeric_limits<float>::max();
  for (engine::Node* node : test::allNodes(*view.table())) {
    if (node->getTag() != 111) continue;
    auto* count = dynamic_cast<engine::Label*>(node->getParent()->getChildByTag(200));
    const auto countInk = count ? test::inkInWindow(*count) : std::nullopt;
    if (!countInk) continue;
    for (engine::Node* piece : node->getChildren()) {
      auto* label = dynamic_cast<engine::Label*>(piece);
      const auto ink = label ? test::inkInWindow(*label) : std::nullopt;
      if (!ink || ink->maxY() < countInk->minY() || ink->minY() > countInk->maxY()) continue;
      narrowest = std::min(narrowest, countInk->minX() - ink->maxX());
    }
  }
  return narrowest;
}

}  // namespace

// Under the screen's title, a goal longer than the room left of the buttons breaks into two lines that a player can
// still read, at both sizes: goals as long as the sample's longest, a side quest's beside Go and a daily one's beside
// Give up; and a daily goal as long as the longest side quest's, which two lines beside Give up would set in type too
// small to read, takes three.
TEST_P(QuestLogGoals, BreakALongGoalInTwoReadableLines) {
  setWindowSize(GetParam());
  const std::string side =
      "The Whispering Woods fill with slimes again. Elder Rowan says that a hero who beat them once may sweep them.";
  const std::string daily = "Herbs grow only beyond the gate. Fight any copy there; a sweep does not count.";
  addQuest(*this, 9001, {{"name", "Pets"}, {"conditions", "killmonster 501*5"}, {"describe", side}});
  addQuest(*this, 9002, {{"name", "Chores"}, {"type", "3"}, {"conditions", "killmonster 502*3"}, {"describe", daily}});
  addQuest(*this, 9003, {{"name", "Rounds"}, {"type", "3"}, {"conditions", "killmonster 503*3"}, {"describe", side}});
  addCharacter({}, [](practice::Character& character) {
    Json::Value& doing = character.saved["quests"]["doing"];
    doing["9001"].append(2);
    doing["9002"].append(0);
    doing["9003"].append(1);
  });
  enterTown();
  tapHandler("onMenuItemTaskClicked");
  EXPECT_THAT(idsOf(questLog().acceptView()), ElementsAre(9001, 9002, 9003));
  EXPECT_THAT(goalTypeSizes(questLog().acceptView()), AllOf(SizeIs(Ge(7)), Each(Ge(16.f))));
  EXPECT_THAT(test::textFitFindings(questLog(), "TaskUI", {}), IsEmpty());
  EXPECT_GE(narrowestGapBeforeTheCount(questLog().acceptView()), 5) << "a space between a goal and its count";
  const engine::Node* title = test::findByText(questLog(), "Quests");
  EXPECT_TRUE(title && test::isOnScreen(*title)) << "the screen's title, as every screen has";
  stage().savePng(fmt::format("quest_log_long_goals-{}.png", GetParam().width));
}

INSTANTIATE_TEST_SUITE_P(Journey, QuestLogGoals, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

// Captain Mira's Thornbriar Gate gives experience, gold and two items: the dialog's three slots show the gold and
// both items, the five biscuits with their count, and the experience stays in the quest log.
class QuestDialogAwards : public Journey, public WithParamInterface<engine::Size> {};

TEST_P(QuestDialogAwards, ShowEveryItemOfAQuestOfExperienceGoldAndTwoItems) {
  setWindowSize(GetParam());
  addCharacter({.level = 5}, [](practice::Character& character) {
    for (int quest = 101; quest <= 109; ++quest) character.saved["quests"]["finished"].append(quest);
  });
  enterTown();
  talkTo(*this, kCaptain);
  pick(*this, "[Main] Thornbriar Gate (New)");
  const std::vector<std::string> images = test::visibleImages(npcDialog());
  EXPECT_THAT(images, IsSupersetOf(
                          {std::string("VipUI_Award_Gold.png"), CItemButton::iconOf(400001), CItemButton::iconOf(105)}))
      << "the gold, the Pet Primer and the Pet Biscuits";
  const engine::Node* biscuits = test::findByTags(npcDialog(), {1000, 99, 998, 105 + 10000});
  ASSERT_NE(biscuits, nullptr);
  EXPECT_TRUE(test::findByText(*biscuits->getParent(), "5")) << "the biscuits' count";
  stage().savePng(fmt::format("quest_dialog_four_rewards-{}.png", GetParam().width));
}

INSTANTIATE_TEST_SUITE_P(Journey, QuestDialogAwards, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

// While the hero talks to an NPC, the town's quest button stays in sight above the dialog: its caption clear of the
// dialog's close, and its count a badge inside the ring round the picture, off the face of the NPC's portrait and the
// caption.
class QuestButtonBesideTheDialog : public Journey, public WithParamInterface<engine::Size> {};

TEST_P(QuestButtonBesideTheDialog, KeepsItsCaptionAndCountInSight) {
  setWindowSize(GetParam());
  addCharacter({}, [](practice::Character& character) { character.saved["quests"]["doing"]["101"].append(0); });
  enterTown();
  talkTo(*this, kElder);
  stage().savePng(fmt::format("quest_button_beside_the_dialog-{}.png", GetParam().width));
  MainUI& hud = *MainUI::current();
  auto* caption = test::findByTags<engine::Label>(hud, {1400, 1402});
  ASSERT_TRUE(caption && caption->getString() == "Captain Mira") << "the button leads to the captain";
  const engine::Node* close = test::findByHandler(npcDialog(), "onMenuItemCloseClicked");
  const auto captionInk = test::inkInWindow(*caption);
  ASSERT_TRUE(captionInk && close);
  EXPECT_FALSE(captionInk->intersects(close->getWorldBoundingBox())) << "the dialog's close over the caption";

  const engine::Rect ring = test::findByTags(hud, {1400, 1401})->getWorldBoundingBox();
  auto* count = dynamic_cast<engine::Label*>(test::findByText(*test::findByTags(hud, {1400}), "0/1"));
  const auto countInk = count ? test::inkInWindow(*count) : std::nullopt;
  ASSERT_TRUE(countInk) << "the quest's count on its button";
  // The count's letters lie inside the ring's metal rim, not on its edge, in its upper right quarter over the
  // portrait's hat: the face fills the ring's middle and lower half.
  constexpr float kRimInside = 0.86f;  // of the ring's radius, where the rim's dark edge begins
  const engine::Point middle = ring.center();
  const float radius = ring.size.width / 2;
  for (const engine::Point corner :
       {engine::Point(countInk->minX(), countInk->minY()), engine::Point(countInk->maxX(), countInk->minY()),
        engine::Point(countInk->minX(), countInk->maxY()), engine::Point(countInk->maxX(), countInk->maxY())})
    EXPECT_LE(corner.distanceTo(middle), kRimInside * radius)
        << "the count on the ring's rim at " << corner.x << "," << corner.y;
  EXPECT_GE(countInk->minX(), middle.x) << "the count over the portrait's face";
  EXPECT_GE(countInk->minY(), middle.y) << "the count over the portrait's face";
  EXPECT_FALSE(countInk->intersects(*captionInk)) << "the count over the caption";
}

INSTANTIATE_TEST_SUITE_P(Journey, QuestButtonBesideTheDialog, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

// The quest button's caption hangs under it over the street, where a townsperson may stand: with her head under the
// caption, none of her figure shows among its letters, which read as the button's and not as a name over her head.
class QuestButtonOverTheStreet : public Journey, public WithParamInterface<engine::Size> {};

TEST_P(QuestButtonOverTheStreet, KeepsItsCaptionOffTheHeadOfATownspersonUnderIt) {
  setWindowSize(GetParam());
  enterTown();
  auto* caption = test::findByTags<engine::Label>(*MainUI::current(), {1400, 1402});
  const auto ink = caption ? test::inkInWindow(*caption) : std::nullopt;
  ASSERT_TRUE(ink && caption->isVisibleInTree()) << "the button's caption";

  // Her head under the caption's letters, the top of her hat over them. Her figure's box follows her pose, which a step
  // may change.
  Role& wren = test::standingStill(*this, "Wren");
  constexpr float kFigureHeight = 110;  // about, until her figure is drawn
  wren.setPosition(engine::Point(ink->center().x, ink->center().y - kFigureHeight) - Game::mView);
  constexpr float kHatAbove = 4;
  for (int step = 0; step < 4; ++step) {
    stage().step();
    const engine::Rect figure = wren.getFigureArea();
    ASSERT_FALSE(figure.size.isEmpty()) << "her figure drawn";
    wren.setPosition(wren.getPosition() +
                     engine::Point(ink->center().x - figure.center().x, ink->maxY() + kHatAbove - figure.maxY()));
  }
  stage().step();
  ASSERT_TRUE(wren.getFigureArea().intersects(*ink)) << "her head under the caption";
  stage().savePng(fmt::format("quest_button_over_a_head-{}.png", GetParam().width));

  const std::vector<bool> painted = test::paintedBy(stage(), wren);
  const auto width = static_cast<int>(engine::winSize().width);
  const auto height = static_cast<int>(engine::winSize().height);
  int shown = 0;
  for (int y = static_cast<int>(ink->minY()); y < static_cast<int>(ink->maxY()); ++y) {
    for (int x = static_cast<int>(ink->minX()); x < static_cast<int>(ink->maxX()); ++x) {
      // The picture's rows run from the window's top, the letters' y from its foot.
      shown += painted[static_cast<std::size_t>((height - 1 - y) * width + x)] ? 1 : 0;
    }
  }
  EXPECT_EQ(shown, 0) << "pixels of her figure among the letters of \"" << caption->getString() << "\"";
}

INSTANTIATE_TEST_SUITE_P(Journey, QuestButtonOverTheStreet, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);
