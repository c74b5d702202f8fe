/*
 * Checks quest logic from the table up: rows read from ini text, counters moved by command
 * strings, and the objects that hold a player's quests and notify listeners. The table and book
 * tests load their quests through loadQuests before they look up an id, because the lookups go to
 * the table that QuestMgr holds. Counters are tied to conditions by position, so counter n belongs
 * to the nth condition of its quest. Tests of the manager and the book gather notices in a
 * Recorder and compare their order along with their content.
 */
#include <gmock/gmock.h>

#include "common/Poster.h"
#include "config/TableFiles.h"
#include "config/event/TypeNames.h"
#include "features/quest/QuestMgr.h"
#include "features/quest/RoleQuestMgr.h"
#include "features/quest/TaskManager.h"

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::Pair;

namespace {

/// A quest table of the quests given as "[id]" sections, with defaults where the text says nothing.
void loadQuests(const test::TableFiles& files, std::string_view text) {
  // QuestMgr is reached through static calls, so the loaded table belongs to no single test. Each
  // test that looks up quests loads its own first.
  QuestMgr::LoadFile(files.write("quests.ini", text));
}

TEST(QuestTable, ReadsRowsTextsAndLists) {
  const test::TableFiles files;
  // Put in place before the quests are loaded, because name_id and describe_id refer to sections
  // of this file.
  files.write("questsMultiLanguage.ini", "[900]\ndesc=From the companion\n[901]\ndesc=Told at length\n");
  loadQuests(files,
             "[a]\nquestId=7\nname=First\n"
             "[b]\nquestId=7\nname=Second\nname_id=900\ntype=1\ngetQuestNpc=301*12\nsubmitQuestNpc=302\n"
             "conditions=killmonster 5*10;;dialog 301*2;\nrewards=gold 100*2;exp 50*3;item 7*1;item 7*4\n"
             "warrior_rewards=item 1021*1\npet_exp=9\ndescribe_id=901\n"
             "[c]\nquestId=8\nname=\nname_id=900\n");

  const Quest* quest = QuestMgr::FindQuest(7);
  ASSERT_NE(quest, nullptr);
  EXPECT_EQ(quest->name, "Second") << "the section that sorts later wins, and a name in the row beats its id";
  EXPECT_EQ(quest->describe, "Told at length");
  // The empty piece between two semicolons is kept, which holds the later conditions at their
  // positions. The semicolon at the end adds no piece.
  EXPECT_THAT(quest->conditions, ElementsAre("killmonster 5*10", "", "dialog 301*2"));
  EXPECT_EQ(QuestMgr::FindQuest(8)->name, "") << "an empty name is still a name";
  EXPECT_EQ(QuestMgr::FindQuest(9), nullptr);

  int npc = -1;
  int dialog = -1;
  // The flag picks the giver (false) or the receiver (true). 301*12 splits into NPC and dialog,
  // while the receiver's lone 302 has no second piece, so both outputs keep what the first call
  // wrote.
  QuestMgr::GetDialog(*quest, false, &npc, &dialog);
  EXPECT_EQ(npc, 301);
  EXPECT_EQ(dialog, 12);
  QuestMgr::GetDialog(*quest, true, &npc, &dialog);
  EXPECT_EQ(npc, 301) << "one piece writes nothing";

  int exp = 11;
  int gold = 22;
  int batpoint = 33;
  int petExp = 0;
  std::map<int, int> items;
  // Amount and factor are multiplied: gold 100*2 is 200 and exp 50*3 is 150. Item 7 is listed
  // twice and ends as 4, not as the sum 5, and the item under warrior_rewards is not among the
  // results. batpoint is set to 0 though the row names none, unlike exp, which is left alone when
  // there is no reward for it.
  QuestMgr::GetRewords(*quest, exp, gold, batpoint, &petExp, &items);
  EXPECT_EQ(gold, 200);
  EXPECT_EQ(exp, 150);
  EXPECT_EQ(batpoint, 0);
  EXPECT_EQ(petExp, 9);
  EXPECT_THAT(items, ElementsAre(Pair(7, 4)));

  exp = 11;
  QuestMgr::GetRewords(*QuestMgr::FindQuest(8), exp, gold, batpoint);
  EXPECT_EQ(exp, 11) << "without an exp reward the caller's value stays";
}

TEST(QuestTable, OffersQuestsByLevelPrerequisiteAndWhatIsDone) {
  const test::TableFiles files;
  loadQuests(files,
             "[1]\nquestId=1\ntype=1\nminLvl=1\nmaxLvl=10\n"
             "[2]\nquestId=2\ntype=3\nminLvl=1\nmaxLvl=10\n"
             "[3]\nquestId=3\ntype=2\nminLvl=1\nmaxLvl=10\npreQuestId=1\n"
             "[4]\nquestId=4\ntype=2\nminLvl=1\nmaxLvl=10\npreQuestId=99\n"
             "[5]\nquestId=5\ntype=2\nminLvl=6\nmaxLvl=10\n"
             "[6]\nquestId=6\ntype=2\nminLvl=1\nmaxLvl=10\n");
  std::vector<int> acceptable;
  std::vector<int> daily;
  // The two lists passed in are the finished quests and those under way. Quest 2 is among the
  // finished ones and is still offered, because its type 3 makes it daily.
  QuestMgr::GetAcceptableQuests(5, {1, 2}, {6}, &acceptable, &daily);
  EXPECT_THAT(acceptable, ElementsAre(3)) << "1 is done, 4 waits for 99, 5 is above the level, 6 is under way";
  EXPECT_THAT(daily, ElementsAre(2)) << "a daily quest comes back";

  acceptable.clear();
  // Level 6 brings in quest 5, as minLvl itself is included. Quest 3 now waits for quest 1, which
  // is no longer done. A null daily list is allowed, and quest 2 is then left out, not put among
  // the others.
  QuestMgr::GetAcceptableQuests(6, {}, {}, &acceptable, nullptr);
  EXPECT_THAT(acceptable, ElementsAre(1, 5, 6));
}

// One row of the table below. before and after hold a counter for each condition by position, and
// before may be shorter than the list of conditions.
struct Progress {
  std::string conditions;
  std::vector<int> before;
  std::string command;
  std::vector<int> after;
};

TEST(QuestConditions, CountWhatTheCommandsReport) {
  // An id of -1 in a condition matches any id, so 77*2 takes 4 to 6. Kills add up and stop at the
  // needed number: 9 + 3 gives 10. Stars do not add up: two of three leave 0, and three set 3. A
  // combo of 25 is held at the needed 20. A dialog without a number counts as 1, and with one the
  // counter takes that number. A word that matches no condition, or one with no number after it,
  // changes nothing.
  const Progress table[] = {
      {"killmonster 5*10;killmonster 50*10", {0, 0}, "killmonster 5*3", {3, 0}},
      {"killmonster -1*10", {4}, "killmonster 77*2", {6}},
      {"killmonster 5*10", {9}, "killmonster 5*3", {10}},
      {"copystar 7*3", {0}, "copystar 7*2", {0}},
      {"copystar 7*3", {0}, "copystar 7*3", {3}},
      {"copycombo 7*20", {0}, "copycombo 7*25", {20}},
      {"dialog 301*1", {0}, "dialog 301", {1}},
      {"dialog 301*12", {0}, "dialog 301*12", {12}},
      {"killmonster 5*10", {2}, "gold 100*1", {2}},
      {"killmonster 5*10", {2}, "killmonster", {2}},
      // A list that the server sent short grows, and the counter that was missing counts from 0.
      {"entercopy 1*1;killmonster 5*10", {1}, "killmonster 5*4", {1, 4}},
      {"killmonster 5*10;entercopy 1*1", {}, "killmonster 5*4", {4, 0}},
  };
  for (const Progress& row : table) {
    const test::TableFiles files;
    // Each row loads quest 1 anew with its own conditions, so the row depends on the latest load
    // replacing the one before.
    loadQuests(files, "[1]\nquestId=1\nconditions=" + row.conditions + "\n");
    QuestProgress progress{{1, row.before}};
    UpdateQuestProgress(row.command, progress);
    EXPECT_THAT(progress[1], ElementsAreArray(row.after)) << row.conditions << " after " << row.command;
  }
}

TEST(QuestConditions, TellWhatIsCurrentAndWhatCanBeHandedIn) {
  const test::TableFiles files;
  loadQuests(files,
             "[1]\nquestId=1\nconditions=killmonster 5*10;dialog 301*2\n"
             "[2]\nquestId=2\nconditions=lvlup 30\n"
             "[3]\nquestId=3\n"
             "[4]\nquestId=4\nconditions=broken\n");
  const Quest& two = *QuestMgr::FindQuest(1);
  QuestCondition current;
  int counter = -1;
  // The current condition is the first whose counter is short of its count. With {10, 0} the kills
  // are met, so the dialog is returned together with its counter 0.
  QuestMgr::GetCurCondition(two, {10, 0}, current, &counter);
  EXPECT_EQ(current.word, "dialog");
  EXPECT_EQ(current.id, 301);
  EXPECT_EQ(current.count, 2);
  EXPECT_EQ(counter, 0);
  QuestMgr::GetCurCondition(two, {10, 2}, current, &counter);
  EXPECT_EQ(current.word, "killmonster") << "all met: the first";
  EXPECT_EQ(counter, 10);
  QuestMgr::GetCurCondition(two, {4}, current, &counter);
  EXPECT_EQ(current.word, "killmonster") << "a short counter list is read as 0, not past its end";
  EXPECT_EQ(counter, 4);

  EXPECT_TRUE(CheckQuestCanFinish(two, {10, 2}));
  // The missing second counter is read as 0, so the dialog is still open and the quest cannot be
  // finished.
  EXPECT_FALSE(CheckQuestCanFinish(two, {10}));
  EXPECT_FALSE(CheckQuestCanFinish(two, {}));

  const Quest& level = *QuestMgr::FindQuest(2);
  EXPECT_FALSE(CheckQuestCanFinish(level, {29}));
  EXPECT_TRUE(CheckQuestCanFinish(level, {30}));
  QuestMgr::GetCurCondition(level, {29}, current, &counter);
  EXPECT_EQ(current.word, "lvlup");
  EXPECT_EQ(current.count, 30) << "a short condition's one number is its count";

  // A quest without conditions can be handed in at once. One whose condition cannot be parsed
  // cannot, whatever its counter says.
  EXPECT_TRUE(CheckQuestCanFinish(*QuestMgr::FindQuest(3), {}));
  EXPECT_FALSE(CheckQuestCanFinish(*QuestMgr::FindQuest(4), {5}));
  // Quest 2 has 1 of 30, and 99 is not in the table, so both are left out.
  EXPECT_THAT(CheckCanFinishQuests({{1, {10, 2}}, {2, {1}}, {3, {}}, {99, {}}}), ElementsAre(1, 3));

  std::vector<QuestCondition> conditions;
  QuestMgr::GetConditions(two, conditions);
  ASSERT_EQ(conditions.size(), 2U);
  EXPECT_EQ(conditions[0].id, 5);
  EXPECT_EQ(conditions[0].count, 10);
}

// A command has to have a known word and a readable number. The two checks keep separate
// vocabularies: gold passes as a GM command and not as a condition, and dialog is refused as a GM
// command. An id of -1 is a valid number.
TEST(QuestConditions, KnowTheirWords) {
  EXPECT_TRUE(IsCondition_cmd("killmonster 5*3"));
  EXPECT_TRUE(IsCondition_cmd("addfriends -1"));
  EXPECT_FALSE(IsCondition_cmd("gold 100*1"));
  EXPECT_FALSE(IsCondition_cmd("killmonster"));
  EXPECT_FALSE(IsCondition_cmd("killmonster 99999999999*1")) << "a number beyond int is no number";
  EXPECT_TRUE(IsGm_cmd("gold 100"));
  EXPECT_FALSE(IsGm_cmd("gold"));
  EXPECT_FALSE(IsGm_cmd("dialog 3"));
}

// Numbers start at 0, so the count is the first number without a name: 26 types run from 0 to 25.
// An unknown name gives -1 and an unknown number an empty string. Names are matched with their
// case, which is why cspvp is not found.
TEST(TypeNames, GoBothWays) {
  EXPECT_EQ(getDailyScheduleTypeByName("csPvp"), 24);
  EXPECT_EQ(getDailyScheduleTypeByName("cspvp"), -1);
  EXPECT_EQ(getNameByDailyScheduleType(0), "dungeon");
  EXPECT_EQ(getNameByDailyScheduleType(26), "");
  EXPECT_EQ(getDailyScheduleTypeCount(), 26);
  EXPECT_EQ(getTargetTypeByName("composeLvlStone"), 1);
  EXPECT_EQ(getNameByTargetType(-1), "");
  EXPECT_EQ(getTargetTypeCount(), 2);
  EXPECT_EQ(getQuestTargetTypeByName("dialog"), 13);
  EXPECT_EQ(getNameByQuestTargetType(17), "enterfriendcopy");
  EXPECT_EQ(getNameByQuestTargetType(-1), "");
  EXPECT_EQ(getQuestTargetTypeCount(), 18);
}

/// What a poster told it, as (event, argument).
class Recorder : public Listener {
 public:
  // The point and the last number are dropped. Events are kept in the order of arrival, so a test
  // can check the sequence too.
  void recv(int event, int argument, engine::Point, int) override { events.emplace_back(event, argument); }
  std::vector<std::pair<int, int>> events;
};

TEST(ScriptedTasks, ReadTheirDocumentAndTargets) {
  TaskData task;
  // The record is JSON whose xml field holds a whole XML document as a string, hence the escaped
  // quotes inside it. The raw string pieces are joined into one text before it is parsed.
  task.loadTaskFromJsom(
      R"js({"sequence":3,"tmon":50,"texp":80,"ttarget1":"Kill(1001,5,3)",)js"
      R"js("xml":"<task><npc id=\"7\"><acT><c id=\"1\">Hello</c></acT></npc><npc id=\"8\"><cT><c id=\"2\">Done</c></cT></npc>)js"
      R"js(<tit>Wolves</tit><re>50 gold</re><m id=\"1\" title=\"Wolves\" type=\"Kill\" count=\"5\"/>)js"
      R"js(<T1><c id=\"0\">-</c><c id=\"4\">Psst</c></T1></task>"})js");
  EXPECT_EQ(task.mSequence, 3);
  EXPECT_EQ(task.mTitle, "Wolves");
  EXPECT_EQ(task.mRewardText, "50 gold");
  // The NPC's role comes from the element inside it: acT marks the one who gives the task, cT the
  // one who receives it.
  EXPECT_EQ(task.mRecNpcId, 7);
  EXPECT_EQ(task.mSubNpcId, 8);
  ASSERT_NE(task.getRecChatP(), nullptr);
  EXPECT_EQ(task.getRecChatP()->lines.at(0).text, "Hello");
  EXPECT_EQ(task.getDoingChatP(), nullptr);
  EXPECT_EQ(task.getFailChatP(), nullptr);
  ASSERT_NE(task.getChildChatP(4), nullptr);
  // The target calls count rows from 1, while mTargetRows is indexed from 0, so target 1 and
  // mTargetRows[0] are the same row. Kill(1001,5,3) reads as object, count and scene.
  EXPECT_EQ(task.getTaskTarget().size(), 1U);
  EXPECT_EQ(task.getTargetType(1), TaskTargetRow::kKill);
  EXPECT_EQ(task.getTargetObjID(1), 1001);
  EXPECT_EQ(task.getTargetSceneID(1), 3);
  EXPECT_EQ(task.mTargetRows[0].c, 5);

  // Text that cannot be parsed is reported on standard output, hence the capture, and the target
  // rows read earlier stay.
  TaskData unchanged = task;
  testing::internal::CaptureStdout();
  task.loadTaskFromJsom("{not json");
  EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::HasSubstr("a task record that is no JSON"));
  EXPECT_EQ(task.mTargetRows.size(), unchanged.mTargetRows.size());
}

TEST(ScriptedTasks, ReadTargetRowsByType) {
  struct Row {
    const char* text;
    const char* type;
    int kind, a, b, c;
  };
  // kind, a, b and c are the expected fields. Kill puts the object in a, the scene in b (-1 when
  // not given) and the count in c. FinishCopy leaves a at 0 and puts the copy in b. The type is
  // matched with its case, so "dialog" is read as a kill of object 7 with no scene and a count of
  // 0.
  const Row table[] = {
      {"Kill(1001,5)", "Kill", TaskTargetRow::kKill, 1001, -1, 5},
      {"Kill(1001,5,3)", "Kill", TaskTargetRow::kKill, 1001, 3, 5},
      {"FinishCopy(30,2)", "FinishCopy", TaskTargetRow::kFinishCopy, 0, 30, 2},
      {"Dialog(7)", "Dialog", TaskTargetRow::kDialog, 7, 0, 0},
      {"Dialog(7)", "dialog", TaskTargetRow::kKill, 7, -1, 0},
  };
  for (const Row& row : table) {
    TaskData task;
    task.mTargetRows.push_back({.text = row.text});
    task.setSubTaskTraget(1, row.type);
    // The task has a single row, so number 2 is out of range and must leave the first row as it
    // was.
    task.setSubTaskTraget(2, row.type);  // no such row
    const TaskTargetRow& read = task.mTargetRows[0];
    EXPECT_EQ(std::tie(read.kind, read.a, read.b, read.c), std::tie(row.kind, row.a, row.b, row.c)) << row.text;
  }
}

TEST(ScriptedTasks, ManagerTellsOnlyOfRealChanges) {
  TaskManager manager;
  Recorder screen;
  manager.addListener(&screen);
  // Task 5 gets a script and task 6 does not, so both kinds go through the same calls.
  manager.addATask(5).mScript = "<task/>";
  manager.addATask(6);
  manager.addADoingTask(5);
  manager.addADoingTask(6);
  manager.delADoingTask(9);
  manager.delADoingTask(6);
  manager.addAUnAcceptTask(5);
  manager.taskDataReady(5);
  // Task 9 was never added, so removing it gives no event. Task 5 stands in both the doing and the
  // unaccepted list by the time its data is ready, so the last two events name it once for each
  // list.
  EXPECT_THAT(screen.events, ElementsAre(Pair(20, 5), Pair(22, 6), Pair(21, 5), Pair(20, 5), Pair(21, 5)));
  manager.deleteATask(5);
  EXPECT_EQ(manager.findTask(5), nullptr);
  manager.addAnpcID(3);
  EXPECT_TRUE(manager.isHaveNPC(3));
  manager.clearNPCTask();
  EXPECT_FALSE(manager.isHaveNPC(3));
}

/// A quest book without a game: what it decides from its lists alone.
class QuestBook : public testing::Test {
 protected:
  void SetUp() override {
    // Type 1 is the main line, type 3 is daily and type 2 is neither. questBeginDialog reads as
    // copy, speaker and line. In quests 9 and 10 the number after a dialog's asterisk is the value
    // that its counter has to reach, so {7, 8} meets both talks of quest 9.
    loadQuests(mFiles,
               "[5]\nquestId=5\ntype=2\ngetQuestNpc=40*1\nsubmitQuestNpc=41*1\nconditions=finishcopy 503001*1\n"
               "[8]\nquestId=8\ntype=1\ngetQuestNpc=40*1\nsubmitQuestNpc=41*1\nconditions=copystar 503001*3\n"
               "[9]\nquestId=9\ntype=1\ngetQuestNpc=40*1\nsubmitQuestNpc=40*1\n"
               "conditions=dialog 41*7;dialog 41*8\nquestBeginDialog=503001*41*77\n"
               "[10]\nquestId=10\ntype=3\nsubmitQuestNpc=40*1\nconditions=dialog 41*7\n"
               "questBeginDialog=503001*41*78\n"
               "[11]\nquestId=11\ntype=2\nconditions=finishcopy -1*1;copystar -1*2\n");
    mBook.addListener(&mScreen);
  }

  test::TableFiles mFiles;
  RoleQuestMgr mBook;
  Recorder mScreen;
};

TEST_F(QuestBook, ListsAnNpcsQuestsMainLineFirst) {
  mBook.mAcceptableQuests = {5, 8, 9};
  // The result follows neither the order of the list nor that of the ids: quests 9 and 8 are of
  // type 1 and come before 5 of type 2.
  EXPECT_THAT(mBook.getNpcAcceptableQuests(40), ElementsAre(9, 8, 5));
  EXPECT_EQ(mBook.checkNpcQuestSign(40), RoleQuestMgr::kSignNewQuest);
  EXPECT_EQ(mBook.checkNpcQuestSign(41), RoleQuestMgr::kNoSign);

  mBook.mAcceptableQuests.clear();
  mBook.addADoingQuest(9);
  mBook.addADoingQuest(99);
  // Taking a quest on makes one zero counter for each of its conditions, here two.
  EXPECT_THAT(mBook.mDoingQuests, ElementsAre(Pair(9, ElementsAre(0, 0)))) << "an unknown quest is not taken";
  EXPECT_THAT(mBook.getNpcDialogQuests(41), ElementsAre(9, 9)) << "once for each talk";
  // NPC 41 receives no quest 9, but an open talk there earns the same sign as a hand-in. NPC 40,
  // who does receive it, shows it as under way until both talks are done.
  EXPECT_EQ(mBook.checkNpcQuestSign(41), RoleQuestMgr::kSignHandIn) << "the talk is due here";
  EXPECT_EQ(mBook.checkNpcQuestSign(40), RoleQuestMgr::kSignDoing);
  EXPECT_EQ(mBook.isQuestWorking(9), kQuestDialog);
  EXPECT_EQ(mBook.questFindNpc(9, kQuestDialog), 41);

  mBook.mDoingQuests[9] = {7, 8};
  // Whether the conditions are met has to be decided before the kind of the current one, because
  // with all met the current condition is still a talk.
  EXPECT_EQ(mBook.isQuestWorking(9), kQuestSubmittable) << "met, though its last word is a talk";
  EXPECT_EQ(mBook.checkNpcQuestSign(40), RoleQuestMgr::kSignHandIn);
  EXPECT_THAT(mBook.getNpcSubmitQusets(40), ElementsAre(9));
  EXPECT_THAT(mBook.getNpcDialogQuests(41), IsEmpty());
}

TEST_F(QuestBook, ChoosesWhatToGuideAndWhichStoryACopyTells) {
  mBook.addADoingQuest(5);
  mBook.addADoingQuest(9);
  mBook.addADoingQuest(10);
  mBook.mAcceptableQuests = {};
  EXPECT_EQ(mBook.findPathQuest(), 9) << "the main line first";
  EXPECT_EQ(mBook.isQuestWorking(5), kQuestFinishCopy);
  EXPECT_EQ(mBook.getquestTarget(5), 503001);

  int speaker = 0;
  int line = 0;
  // Quests 9 and 10 both have a line for entering this copy, and the main line's 77 is chosen.
  // Once 9 is ready to be handed in it drops out, and the daily quest's 78 is told.
  EXPECT_TRUE(mBook.checkHasCopyQuestDialog(503001, RoleQuestMgr::kOnEntry, &speaker, &line));
  EXPECT_EQ(line, 77);
  mBook.mDoingQuests[9] = {7, 8};
  EXPECT_TRUE(mBook.checkHasCopyQuestDialog(503001, RoleQuestMgr::kOnEntry, &speaker, &line));
  EXPECT_EQ(line, 78) << "a quest that can be handed in tells nothing";
  EXPECT_FALSE(mBook.checkHasCopyQuestDialog(503001, RoleQuestMgr::kOnVictory));

  mBook.mDoingQuests[10] = {7};
  // A daily quest whose conditions are met has a state of its own, apart from kQuestSubmittable,
  // though quest 10 also names an NPC to hand it in to.
  EXPECT_EQ(mBook.isQuestWorking(10), kQuestDailyDone);
  int count = -1;
  int daily = 0;
  mBook.getDailyQuestData(count, daily);
  EXPECT_EQ(daily, 10);
  EXPECT_EQ(mBook.mDailyQuestId, 10);

  // The guidance of a daily quest gives way to a main-line quest that waits to be handed in, and only to that.
  mBook.mPathQuestId = 10;
  EXPECT_TRUE(mBook.hidesAMainLineHandIn());
  // The second talk is back to 0, so quest 9 is no longer ready and the daily guidance has nothing
  // to give way to.
  mBook.mDoingQuests[9] = {7, 0};
  EXPECT_FALSE(mBook.hidesAMainLineHandIn()) << "the main line's quest is under way, not done";
  mBook.mDoingQuests[9] = {7, 8};
  mBook.mPathQuestId = 9;
  EXPECT_FALSE(mBook.hidesAMainLineHandIn()) << "the main line is guided already";
}

TEST_F(QuestBook, TakesOnAQuestThatAReportedEventFinishes) {
  mBook.mAcceptableQuests = {5, 8};
  EXPECT_FALSE(mBook.checkFinishCopyQuest(-1));
  // This check changes the book when it succeeds: quest 5 moves from the acceptable to the doing
  // list, becomes the guided quest and sends three notices. The last of them carries 8, the quest
  // still acceptable. It counts nothing itself.
  EXPECT_TRUE(mBook.checkFinishCopyQuest(503001));
  EXPECT_TRUE(mBook.checkQuestInDoingList(5)) << "accepted on the spot, without a request";
  EXPECT_EQ(mBook.mPathQuestId, 5);
  EXPECT_THAT(mBook.mAcceptableQuests, ElementsAre(8));
  EXPECT_THAT(mScreen.events, ElementsAre(Pair(20, 5), Pair(25, 0), Pair(21, 8)));

  mScreen.events.clear();
  // The counting is a second step and needs the quest in the doing list already. It raises the
  // counter to 1, which meets finishcopy 503001*1, and sends one notice.
  mBook.finishCopyQuest(503001);
  EXPECT_THAT(mBook.mDoingQuests[5], ElementsAre(1));
  EXPECT_TRUE(mBook.isCanSubmit(5));
  EXPECT_THAT(mScreen.events, ElementsAre(Pair(26, 0)));

  EXPECT_TRUE(mBook.checkCopyStarQuest(503001));
  // Quest 8 needs three stars and gets three, but its progress is given as 1 of 1 and not as 3 of
  // 3.
  mBook.finishCopyStarQuest(503001, 3);
  int done = 0;
  int needed = 0;
  ASSERT_TRUE(mBook.getDoingQuestProgress(8, done, needed));
  EXPECT_EQ(done, 1) << "stars read as done or not";
  EXPECT_EQ(needed, 1);
  // Quest 9 was never taken on, so there is no progress to read.
  EXPECT_FALSE(mBook.getDoingQuestProgress(9, done, needed));
}

TEST_F(QuestBook, CountsARunForAnyCopyOnlyWhereTheCheckAllowsIt) {
  mBook.mAcceptableQuests = {11};
  // Quest 11 asks for -1 in both conditions. The finish check does not take -1 as any copy and
  // leaves the quest acceptable, while the star check does and takes it on.
  EXPECT_FALSE(mBook.checkFinishCopyQuest(503001)) << "a finished copy names its copy";
  EXPECT_FALSE(mBook.checkFinishEliteCopyQuest(504001));
  EXPECT_THAT(mBook.mAcceptableQuests, ElementsAre(11));
  EXPECT_TRUE(mBook.checkCopyStarQuest(503001)) << "stars count in any copy";
  mBook.finishCopyStarQuest(503001, 2);
  // The star report fills only the star counter. The finished copy in front of it stays at 0, so
  // the quest is still open.
  EXPECT_THAT(mBook.mDoingQuests[11], ElementsAre(0, 2));
  EXPECT_FALSE(mBook.checkPetevolutionQuest());
}

}  // namespace
