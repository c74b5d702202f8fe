// The quest book against the server: the first quest of the sample, from its offer to its hand-in, with the guidance
// that leads the hero, and what the server keeps for the next login. The quest screens have journeys of their own.

#include "app/game/Game.h"
#include "config/role/RoleCfg.h"
#include "config/world/BattleFormulas.h"
#include "config/world/NpcCfg.h"
#include "core/object/NPC.h"
#include "core/object/Scene.h"
#include "core/object/SceneManager.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "features/copy/Copy.h"
#include "features/copy/LevelChooseDialog.h"
#include "features/quest/QuestMgr.h"
#include "features/quest/RoleQuestMgr.h"
#include "features/quest/TaskDialog.h"
#include "hooks/Events.h"
#include "hooks/GameEvents.h"
#include "practice_server/features/Quest.h"
#include "protocol/messages/Copy.h"
#include "protocol/messages/Property.h"
#include "protocol/messages/Quest.h"
#include "support/Faults.h"
#include "support/Finders.h"
#include "support/game/Fights.h"
#include "support/game/Journey.h"
#include "support/game/TextFit.h"
#include "support/game/Town.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/hud/battle/FightingUI.h"

#include <fmt/format.h>

using test::Journey;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Ids from the sample content. The tests also tap that content's row titles and answers by their
// text, so a change to the quests' or the dialogs' rows has to be followed here.
constexpr int kFirstQuest = 101;
constexpr int kSecondQuest = 102;
constexpr int kElder = 2001;
constexpr int kCaptain = 2002;
// The line of the captain's talk. The client's DialogFinished event carries it as dialogId, and
// the request to the server carries it in its field count.
constexpr int kCaptainsLine = 13;
constexpr int kWoods = 503001;

// Looked up through the main role at each call, so that a check after another enterTown() reads
// the book of the role then in play. Do not hold the reference across a login.
RoleQuestMgr& book() { return *Game::mMainRole->mRoleQuestMgr; }

// The caption of the HUD's quest button, found by its tags: it names where the path leads, an NPC,
// a copy, or an NPC with the level still to be reached.
std::string pathCaption() { return test::textAt(*MainUI::current(), {1400, 1402}); }

// Measures within the hero's present scene, taking the first NPC whose template id matches.
float distanceTo(int npcId) {
  for (GameObject* npc : SceneManager::getScene(Game::mMainRole->getSceneID())->getObjsByType(ObjType::Npc)) {
    if (npc->getTpltID() == npcId) return npc->getPosition().distanceTo(Game::mMainRole->getPosition());
  }
  return -1;
}

TEST_F(Journey, QuestBookLeadsToTheElderAndKeepsTheQuestAcrossALogin) {
  enterTown();
  // A new hero has just this one quest on offer, and the path picks it. Its next step is to be
  // taken on, so caption and sign both point at its giver.
  EXPECT_THAT(book().mAcceptableQuests, ElementsAre(kFirstQuest));
  EXPECT_EQ(book().mPathQuestId, kFirstQuest);
  EXPECT_EQ(pathCaption(), NpcCfg::getCfg(kElder)->name);
  EXPECT_EQ(book().checkNpcQuestSign(kElder), RoleQuestMgr::kSignNewQuest);
  stage().savePng("quest_book_offer.png");

  tapHandler("onMenuItemPathFindingClicked");
  // Checked before the wait below, whose condition is that no path is being followed: a walk that
  // never began would meet it at once.
  EXPECT_TRUE(Game::current()->getIsFindingPath());
  waitUntil([] { return !Game::current()->getIsFindingPath(); }, "the hero reaches the Elder");
  EXPECT_LT(distanceTo(kElder), 150);

  ASSERT_TRUE(TaskDialog::mCurrent->isShowing()) << "the Elder speaks at the end of the path";
  tapText("[Main] Embers of Hope (New)");
  tapText("I will find her.");
  tapText("I will.");
  // The book changes on the server's word, so the answers have to be in before it is looked at.
  // The three taps of the talk make one request, sent for the quest as a whole.
  waitForAnswers();
  EXPECT_THAT(server().received<req_recvQuest>(), SizeIs(1));
  // A quest under way maps its id to a list of counts. This one has a single condition, the talk
  // with the captain, still at 0.
  EXPECT_THAT(book().mDoingQuests, ElementsAre(testing::Pair(kFirstQuest, ElementsAre(0))));
  EXPECT_THAT(book().mAcceptableQuests, IsEmpty());
  EXPECT_EQ(book().isQuestWorking(kFirstQuest), kQuestDialog);
  EXPECT_EQ(pathCaption(), NpcCfg::getCfg(kCaptain)->name);
  EXPECT_EQ(book().checkNpcQuestSign(kCaptain), RoleQuestMgr::kSignHandIn) << "the talk is due";
  stage().savePng("quest_book_to_the_captain.png");

  tapHandler("onMenuItemPathFindingClicked");
  waitUntil([] { return TaskDialog::mCurrent->isShowing(); }, "the captain's dialog");
  std::vector<DialogFinished> talks;
  // Subscribed before the row is tapped, so that the event cannot be missed. The handler writes to
  // talks by reference; talks is declared first and so outlives the subscription's handle, as
  // locals are destroyed in reverse order.
  const auto listening = events::subscribe<DialogFinished>([&](const DialogFinished& talk) { talks.push_back(talk); });
  tapText("[Main] Embers of Hope (Talk)");
  tapText("Try me.");
  waitForAnswers();
  // An ASSERT and not an EXPECT, because the next lines index the first element.
  ASSERT_THAT(talks, SizeIs(1));
  EXPECT_EQ(talks[0].npcId, kCaptain);
  EXPECT_EQ(talks[0].dialogId, kCaptainsLine);
  EXPECT_TRUE(book().isCanSubmit(kFirstQuest));
  ASSERT_THAT(server().received<req_dialog>(), SizeIs(1));
  EXPECT_EQ(server().received<req_dialog>()[0].count, kCaptainsLine);

  // The second login of this test. The checks after it show what came back from the server, where
  // those above could be met by the client's own count.
  enterTown();
  EXPECT_TRUE(book().isCanSubmit(kFirstQuest)) << "the server kept the talk";
  EXPECT_EQ(book().isQuestWorking(kFirstQuest), kQuestSubmittable);

  tapHandler("onMenuItemPathFindingClicked");
  waitUntil([] { return TaskDialog::mCurrent->isShowing(); }, "the captain's dialog");
  // The same quest's row has changed its ending with its state: (New) on offer, (Talk) with the
  // talk due, and (Complete) now.
  tapText("[Main] Embers of Hope (Complete)");
  tapText("Ready when you are.");
  waitForAnswers();
  EXPECT_THAT(server().received<req_finishQuest>(), SizeIs(1));
  EXPECT_THAT(book().mFinishedQuests, ElementsAre(kFirstQuest));
  // Handing in the first quest puts the second on offer. The captain gives it too, so her sign
  // goes from hand-in straight to new quest.
  EXPECT_THAT(book().mAcceptableQuests, ElementsAre(kSecondQuest));
  EXPECT_EQ(book().checkNpcQuestSign(kCaptain), RoleQuestMgr::kSignNewQuest);

  tapHandler("onMenuItemPathFindingClicked");
  waitUntil([] { return TaskDialog::mCurrent->isShowing(); }, "the captain's dialog");
  tapText("[Main] The Forest Road (New)");
  tapText("Leave it to me.");
  tapText("On my way.");
  waitForAnswers();
  EXPECT_EQ(book().isQuestWorking(kSecondQuest), kQuestFinishCopy);
  // For a quest that is done by winning a copy, the book names the copy to enter, the same id as
  // kWoods.
  EXPECT_EQ(book().questFindCopy(kSecondQuest), 503001);
}

// The star over the quest's copy in the chooser keeps out of the copy's popup once the player opens it.
TEST_F(Journey, QuestBookStarOfTheCopyKeepsOutOfItsPopup) {
  // The saved book has two parts: finished is a list of quest ids, and doing maps an id, written
  // as a string, to its counts. The 0 appended here stands for no win in the woods so far.
  addCharacter({.level = 10}, [](practice::Character& character) {
    character.saved["quests"]["finished"].append(kFirstQuest);
    character.saved["quests"]["doing"][std::to_string(kSecondQuest)].append(0);
  });
  enterTown();
  tapHandler("onMenuItemPathFindingClicked");
  waitUntil([] { return uiMgr().find<LevelChooseDialog>() != nullptr; }, "the copies behind the gate", 60);
  engine::Node& chooser = *uiMgr().find<LevelChooseDialog>();
  // Searched anew at each call and told by its image, since opening the popup may take the star's
  // node away and a pointer kept from before could dangle. Gives nullptr when no such sprite is in
  // the chooser.
  const auto star = [&chooser]() -> engine::Node* {
    for (engine::Node* node : test::allNodes(chooser)) {
      const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
      if (sprite && sprite->getImageName() == "LevelChoose_Tasking.png") return node;
    }
    return nullptr;
  };
  // The star has to be seen first. Without this, a chooser that never drew it would pass the last
  // check of the test.
  ASSERT_NE(star(), nullptr);
  EXPECT_TRUE(test::isOnScreen(*star()));
  tapHandler("onGoLevelItemTouchUpInsideClicked", kWoods);
  ASSERT_TRUE(shows("Enter"));
  stage().savePng("quest_book_copy_popup.png");
  // Either outcome will do: the star is gone from the chooser, or it is still there but not on
  // screen.
  EXPECT_FALSE(star() && test::isOnScreen(*star())) << "drawn over the popup";
}

TEST_F(Journey, QuestBookLeadsIntoTheCopyTellsItsStoryAndCountsTheWin) {
  addCharacter({.level = 10}, [](practice::Character& character) {
    character.saved["quests"]["finished"].append(kFirstQuest);
    character.saved["quests"]["doing"][std::to_string(kSecondQuest)].append(0);
  });
  enterTown();
  // The rest of the test follows the path button, so it stops here if the button leads to another
  // quest.
  ASSERT_EQ(book().mPathQuestId, kSecondQuest);
  // The step is a fight, so the caption names the copy. Once the copy is won, it names the
  // captain, to whom the quest goes back.
  EXPECT_EQ(pathCaption(), "Whispering Woods");

  tapHandler("onMenuItemPathFindingClicked");
  waitUntil([] { return uiMgr().find<LevelChooseDialog>() != nullptr; }, "the copies behind the gate", 60);
  stage().savePng("quest_book_copy_marker.png");
  EXPECT_TRUE(shows("Whispering Woods"));
  tapHandler("onGoLevelItemTouchUpInsideClicked", kWoods);
  tapText("Enter");
  waitForText("Keep your back to the trees");
  stage().savePng("quest_book_story.png");
  while (uiMgr().isOpen("BattleDialog")) tapHandler("onMenuItemDialogClicked");
  stage().tap(FightingUI::current()->node(1400, 1401).getWorldPosition());  // the anger lesson of this copy
  // The screen is tested for null before the state, as it may not be there yet while the copy
  // starts.
  waitUntil([] { return FightingUI::current() && Game::getState() == GameState::Playing; }, "the fight");
  // The last tap of the fight: from here the test only waits, and the hero has to win without
  // further input.
  tapHandler("onMenuIteMoutboarmotorClicked");
  waitUntil([] { return Game::getState() == GameState::Won; }, "the victory", 240);
  // The client counts the win as soon as the fight is won, before the award is taken. What the
  // server counted is checked after the login at the end.
  EXPECT_TRUE(book().isCanSubmit(kSecondQuest));
  test::takeTheAwardHome(*this, nullptr);
  EXPECT_EQ(book().isQuestWorking(kSecondQuest), kQuestSubmittable);
  EXPECT_EQ(pathCaption(), NpcCfg::getCfg(kCaptain)->name);

  enterTown();
  EXPECT_TRUE(book().isCanSubmit(kSecondQuest)) << "the server counted the win too";
}

/// What the quest book told the quest log, as (message, quest).
class QuestLog : public Listener {
 public:
  // Keeps the message and the quest and drops the other two arguments. The order of arrival is
  // kept, which the test below compares.
  void recv(int message, int questId, engine::Point, int) override { messages.emplace_back(message, questId); }
  std::vector<std::pair<int, int>> messages;
};

TEST_F(Journey, QuestBookKeepsItsPreviewOfTheNextLevelsUntilAQuestArrives) {
  constexpr int kThirdQuest = 103;
  // Set before the hero enters. With 101 and 102 finished, 103 is next in the main line, but it
  // now asks level 3, so the book can only preview it.
  overrideValue("quests.ini", "103", "minLvl", "3");
  addCharacter({}, [](practice::Character& character) {
    character.saved["quests"]["finished"].append(kFirstQuest);
    character.saved["quests"]["finished"].append(kSecondQuest);
  });
  enterTown();
  // The preview does not count as a quest: the list is empty although mNextLvQuestId is set.
  EXPECT_TRUE(book().isQuestsListEmpty());
  EXPECT_EQ(book().mNextLvQuestId, kThirdQuest);
  EXPECT_EQ(book().isQuestWorking(kThirdQuest), kQuestNextLevel);
  EXPECT_EQ(pathCaption(), NpcCfg::getCfg(kCaptain)->name + " Lv 3");
  EXPECT_THAT(test::textFitFindings(*MainUI::current(), "MainUI", {}), IsEmpty()) << "the longest caption it has";

  QuestLog log;
  // Added after the town is entered, so that the messages of the login are not in the log.
  book().addListener(&log);
  notify_lvl_up levelUp;
  // Still one level short of the 3 that the quest asks. The book therefore rebuilds its preview
  // and does not offer the quest.
  levelUp.level = 2;
  server().push(levelUp);
  waitForAnswers();
  // The order matters: the tab is emptied first, with 0 for the quest, and then the preview is
  // listed. The other way round, the preview would be wiped again.
  EXPECT_THAT(log.messages, ElementsAre(testing::Pair(RoleQuestMgr::kClearAcceptable, 0),
                                        testing::Pair(RoleQuestMgr::kAddAcceptable, kThirdQuest)))
      << "the same preview, listed again after the tab was emptied";

  // The level-up has left a kClearAcceptable in the log, which would satisfy the check for the new
  // one below.
  log.messages.clear();
  notify_addQuest added;
  added.questIds = {kThirdQuest};
  server().push(added);
  waitForAnswers();
  // 0 means that there is no preview: the quest that was previewed is now under way.
  EXPECT_EQ(book().mNextLvQuestId, 0);
  EXPECT_THAT(log.messages, Contains(testing::Pair(RoleQuestMgr::kClearAcceptable, 0)));
  EXPECT_THAT(log.messages, Contains(testing::Pair(RoleQuestMgr::kAddDoing, kThirdQuest)));
}

TEST_F(Journey, CopyEntryToASceneWithoutARowLeavesTheHeroInTown) {
  enterTown();
  const int town = Game::mMainRole->getSceneID();
  showLevelChooseDialog(SceneType::NormalCopy);
  ASSERT_NE(uiMgr().find<LevelChooseDialog>(), nullptr);

  // In place before the answer is pushed, so that the fault it raises is caught here. The test
  // then asks that the report name the scene's id.
  test::Faults faults;
  ack_enter_general_copy answer;
  answer.sceneId = 599999;
  server().push(answer);
  waitForAnswers();
  EXPECT_THAT(faults.take(), HasSubstr("599999"));
  EXPECT_EQ(Game::mMainRole->getSceneID(), town);
  EXPECT_EQ(Game::getState(), GameState::Playing);
  EXPECT_NE(uiMgr().find<LevelChooseDialog>(), nullptr) << "the chooser stays, to choose again";
}

// A hero made at a level wins a wave of the hall of fame before he talks to the Elder: the quest of the hall, on
// offer, is taken on as the wave is won, and the Elder takes it back.
void handInTheHallsQuestTakenOnByTheWaveWon(Journey& journey, engine::Size window) {
  constexpr int kHeroesOfOld = 3501;
  constexpr int kMadeAt = 30;
  journey.setWindowSize(window);
  journey.addCharacter({.name = "Fenmund", .level = kMadeAt},
                       [](practice::Character& character) { practice::finishTheMainLineBelow(character, kMadeAt); });
  journey.enterTown();
  // The starting point that gives the later check its meaning: the quest is only on offer, and
  // nothing below accepts it by hand. A failure here leaves this function, and the tests calling
  // it do nothing afterwards.
  ASSERT_THAT(book().mAcceptableQuests, Contains(kHeroesOfOld)) << "on offer, not yet taken";

  press(journey, "onMenuItemFamousHallClicked");
  journey.waitUntil([] { return uiMgr().isOpen("FamousHallUI"); }, "the hall of fame");
  journey.tapHandler("onMenuItemPVPGotoClicked");
  // Both are needed: the scene may have changed before its fighting screen exists.
  journey.waitUntil([] { return Game::getMainRoleSceneType() == SceneType::FamousDungeon && FightingUI::current(); },
                    "the hall's fight");
  test::fightUntil(journey, [] { return uiMgr().isOpen("WorldBossResultUI"); });
  // Its way back opens the hall again, and says so.
  journey.stage().savePng(fmt::format("quest-book/hall-won-{}.png", static_cast<int>(window.width)));
  EXPECT_TRUE(journey.shows("To the hall"));
  EXPECT_FALSE(journey.shows("To town"));
  journey.tapHandler("onMenuItemGoCityClicked");
  journey.waitForTown();
  journey.waitUntil([] { return uiMgr().isOpen("FamousHallUI"); }, "the hall again");
  // The hall opens by itself on the return to town. It is closed before the hero goes to the
  // Elder.
  journey.tapHandler("onMenuItemCloseClicked");
  journey.waitUntil([] { return !uiMgr().isOpen("FamousHallUI"); }, "the hall closed");
  ASSERT_TRUE(book().isCanSubmit(kHeroesOfOld)) << "taken on and done by the wave won";

  test::handIn(journey, {"[Side] Heroes of Old (Complete)", "Thank you."});
  journey.waitForAnswers();
  // The window's width is in the picture's name, so that the runs at 1136 and 960 do not overwrite
  // each other.
  journey.stage().savePng(fmt::format("quest-book/heroes-of-old-handed-in-{}.png", static_cast<int>(window.width)));
  EXPECT_FALSE(journey.shows("That cannot be done now.")) << "the hand-in refused";
  EXPECT_TRUE(book().checkQuestInFinishedList(kHeroesOfOld));
}

TEST_F(Journey, QuestBookHandsInTheHallsQuestTakenOnByTheWaveWon) {
  handInTheHallsQuestTakenOnByTheWaveWon(*this, {1136, 640});
}

TEST_F(Journey, QuestBookHandsInTheHallsQuestTakenOnByTheWaveWonIn960x640) {
  handInTheHallsQuestTakenOnByTheWaveWon(*this, {960, 640});
}

// The HUD's round fold button stays in sight beside the Elder's dialog, or lies wholly under it: it never sits on the
// dialog's rim.
void foldButtonOffTheDialogsRim(Journey& journey, engine::Size window) {
  // The least gap, in the window's units, between the button and the dialog's frame.
  constexpr float kClear = 8;
  journey.setWindowSize(window);
  journey.enterTown();
  test::talkTo(journey, kElder);
  journey.waitUntil([] { return TaskDialog::mCurrent && TaskDialog::mCurrent->isShowing(); }, "the Elder's dialog");
  const engine::Node* panel = TaskDialog::mCurrent->find(1010);
  const engine::Node* fold = test::findByHandler(*MainUI::current(), "onMenuItemHandClicked");
  ASSERT_TRUE(panel && fold);
  const engine::Node* frame = nullptr;
  // The frame is the first nine-slice among the panel's direct children; later ones are passed
  // over.
  for (const engine::Node* piece : panel->getChildren()) {
    if (!frame && dynamic_cast<const engine::NineSlice*>(piece)) frame = piece;
  }
  ASSERT_NE(frame, nullptr) << "the dialog's frame";
  // Taken in world coordinates, as the button's middle is below, since the two belong to different
  // screens.
  const engine::Rect rim = frame->getWorldBoundingBox();
  // The button is round: turned as it is, it reaches as far as it does upright.
  const engine::Point middle = fold->convertToWorld(fold->getContentSize().center());
  const float radius = fold->getContentSize().width / 2;
  // The square round the circle. With the middle at (100, 100) and a radius of 30, it runs from 70
  // to 130 on both axes.
  const engine::Rect button({middle.x - radius, middle.y - radius}, {2 * radius, 2 * radius});
  // A rectangle that holds two opposite corners of the square holds all of it.
  const bool under = rim.contains(button.origin) && rim.contains({button.maxX(), button.maxY()});
  // Clear on one side is enough. With the rim's right edge at 700, a button starting at 708
  // passes; one starting at 707 fails, unless it is clear above, below or to the left, or lies
  // wholly under the dialog.
  const bool beside = button.minX() >= rim.maxX() + kClear || button.maxY() <= rim.minY() - kClear ||
                      button.minY() >= rim.maxY() + kClear || button.maxX() <= rim.minX() - kClear;
  EXPECT_TRUE(under || beside) << "the fold button at x " << button.minX() << "-" << button.maxX()
                               << ", the dialog's right rim at x " << rim.maxX();
}

TEST_F(Journey, QuestBookDialogLeavesTheFoldButtonOffItsRim) { foldButtonOffTheDialogsRim(*this, {1136, 640}); }

TEST_F(Journey, QuestBookDialogLeavesTheFoldButtonOffItsRimIn960x640) { foldButtonOffTheDialogsRim(*this, {960, 640}); }

/// A side quest whose step is counted by a feature above the quests, and the screen of that feature.
struct LedQuest {
  const char* name;
  int quest;
  const char* screen;
};

// Each row becomes a test of its own through the suite at the end of this namespace. The names go
// into the tests' names, so they must be unique and hold only letters, digits and underscores.
const LedQuest kLedQuests[] = {
    {"HallOfFame", 3501, "FamousHallUI"},
    {"Constellations", 3503, "StarUI"},
};

// GoogleTest finds this by the argument's namespace, so it has to stay beside LedQuest. Without
// it, a failing case would show the struct as raw bytes.
void PrintTo(const LedQuest& led, std::ostream* out) { *out << led.name; }

// Journey is already a test fixture, so only the parameter's interface is added;
// testing::TestWithParam would bring in a second testing::Test.
class QuestBookLeads : public Journey, public testing::WithParamInterface<LedQuest> {};

// With the quest under way as the only one left, the path opens the screen where its step is done.
TEST_P(QuestBookLeads, ToTheScreenOfTheQuestsStep) {
  const LedQuest& led = GetParam();
  addCharacter({.level = 20}, [&](practice::Character& character) {
    character.saved["quests"]["doing"][std::to_string(led.quest)].append(0);
    // Every other quest except the daily ones is marked as finished, so that no offer or main
    // quest takes the path from the one under test.
    for (const auto& [id, quest] : QuestMgr::all()) {
      if (id != led.quest && quest->type != Quest::kDaily) character.saved["quests"]["finished"].append(id);
    }
  });
  enterTown();
  ASSERT_EQ(book().mPathQuestId, led.quest);
  tapHandler("onMenuItemPathFindingClicked");
  waitUntil([&] { return uiMgr().isOpen(led.screen); }, led.screen);
}

// The generator replaces the running index at the end of a test's name, giving for instance
// Journey/QuestBookLeads.ToTheScreenOfTheQuestsStep/StarUI's row as Constellations.
INSTANTIATE_TEST_SUITE_P(Journey, QuestBookLeads, testing::ValuesIn(kLedQuests),
                         [](const testing::TestParamInfo<LedQuest>& led) { return std::string(led.param.name); });

}  // namespace

// A new warrior hands the forest road in to the captain, whose next quest waits for the level that the road's
// experience brings: her mark turns to the new quest's at once, as her dialog offers it, with no tap on her first.
TEST_F(Journey, QuestBookMarksTheCaptainsNextQuestAsTheRoadIsHandedIn) {
  addCharacter({.level = 1}, [](practice::Character& character) {
    character.saved["quests"]["finished"].append(kFirstQuest);
    character.saved["quests"]["doing"][std::to_string(kSecondQuest)].append(1);  // the woods are won
    // One point short of the level's need: where a level asks 100, she has 99, so any experience
    // from the quest carries her over.
    character.exp = RoleCfg::getCfg(RoleType2Job(character.roleType), character.level)->getExp() - 1;
  });
  enterTown();
  // Reads the mark that is drawn and not what the book says. It looks among the NPC's direct
  // children for a sprite whose image starts with NPC_Task_, and gives an empty string if the NPC
  // or the mark is not there.
  const auto signOver = [this](int npcId) -> std::string {
    for (engine::Node* node : test::allNodes(stage().scene())) {
      auto* npc = dynamic_cast<NPC*>(node);
      if (!npc || npc->getTpltID() != npcId) continue;
      for (engine::Node* part : npc->getChildren()) {
        if (auto* sign = dynamic_cast<engine::Sprite*>(part); sign && sign->getImageName().starts_with("NPC_Task_"))
          return sign->getImageName();
      }
    }
    return "";
  };
  EXPECT_EQ(signOver(kCaptain), "NPC_Task_Endtask.png");
  test::handIn(*this, {"[Main] The Forest Road (Complete)", "It was nothing."});
  waitUntil([] { return Game::mMainRole->mRoleQuestMgr->checkQuestInFinishedList(kSecondQuest); },
            "the road handed in");
  waitForAnswers();
  // Lets the scene run on before the mark is read. The book is checked first, so a failure tells
  // whether the quest's state or only the picture lags behind.
  stage().run(0.5f);
  EXPECT_EQ(book().checkNpcQuestSign(kCaptain), RoleQuestMgr::kSignNewQuest);
  EXPECT_EQ(signOver(kCaptain), "NPC_Task_Newtask.png") << "the captain's mark, before a tap on her";
}
