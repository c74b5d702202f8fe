// The lessons that the town's quests and levels start past the first hours, from level 17, each met as a hero of its
// level meets it: from the town, by the quest that starts it (taken from its giver or handed in) or by the level that
// opens it, and then by a tap on the middle of what each tip points at, in turn, until the screen that the lesson leads
// to is free again.

#include <functional>
#include <string>
#include <vector>

#include "app/game/Game.h"
#include "config/role/RoleCfg.h"
#include "config/world/BattleFormulas.h"
#include "core/role/MainRole.h"
#include "features/guide/Guide.h"
#include "features/quest/Quest.h"
#include "features/quest/TaskDialog.h"
#include "practice_server/Session.h"
#include "practice_server/features/Growth.h"
#include "protocol/messages/Bag.h"
#include "protocol/messages/Copy.h"
#include "protocol/messages/Fashion.h"
#include "protocol/messages/Lottery.h"
#include "support/Finders.h"
#include "support/game/Guidance.h"
#include "support/game/Journey.h"
#include "support/game/Levels.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/ForceGuidanceTips.h"

using namespace testing;
using test::Journey;

namespace {

constexpr int kBaptismStone = 113;  // the main line gives two at level 3
constexpr int kRuby = 2001;         // the gem that the captain's quest gives
constexpr int kCopperEgg = 2;       // the capsules' free egg
constexpr int kPinkEgg = 3;

/// The main line handed in as far as a hero of `level` may go, with every side quest before `firstOfOurs`.
void pastTheQuestsBefore(practice::Character& character, int level, int firstOfOurs) {
  Json::Value& finished = character.saved["quests"]["finished"];
  // The main line's quests past the forge ask for one level each, from 126 at level 17.
  for (int quest = 101; quest <= 126 + (level - 17); ++quest) finished.append(quest);
  for (int quest = 3501; quest < firstOfOurs; ++quest) finished.append(quest);
  finished.append(661);  // the pet adventure's
}

void holding(practice::Character& character, int itemId, int count) {
  Json::Value& grid = character.saved["bag"].append(Json::arrayValue);
  grid.append(itemId);
  grid.append(count);
}

/// Picks each row of the NPC's dialog in turn.
void talk(Journey& journey, const std::vector<const char*>& rows) {
  journey.waitUntil([] { return TaskDialog::mCurrent->isShowing(); }, "the NPC's dialog");
  for (const char* row : rows) {
    journey.tapText(row);
    journey.waitForAnswers();
  }
}

/// Takes the one quest that the quest log offers, from its giver.
void takeTheQuest(Journey& journey, const std::vector<const char*>& rows) {
  journey.tapHandler("onMenuItemTaskClicked");
  journey.tapHandler("onMenuItemUnacceptTaskClicked");
  journey.tapText("Accept");
  talk(journey, rows);
}

/// Walks where the quest's path leads, to the NPC who takes the quest back.
void handIn(Journey& journey, const std::vector<const char*>& rows) {
  journey.tapHandler("onMenuItemPathFindingClicked");
  talk(journey, rows);
}

/// The hero rises to the next level by the experience that the server gives, as a won copy or a quest would.
void riseALevel(Journey& journey) {
  journey.server().withSession([](practice::Session& session) {
    const practice::Character& hero = session.character();
    practice::giveExp(session, RoleCfg::getCfg(RoleType2Job(hero.roleType), hero.level)->getExp() - hero.exp);
  });
  const int level = Game::mMainRole->getLvl() + 1;
  journey.waitUntil([level] { return Game::mMainRole->getLvl() == level; }, "the next level");
  journey.stage().run(1);
  test::putAwayAnnouncements(journey);
}

struct Lesson {
  const char* name;
  int level;
  std::function<void(practice::Character&)> stock;
  std::function<void(Journey&)> reach;  ///< what the player does that starts the lesson
  std::vector<std::string> tips;        ///< the words of each bubble in turn, the town's first; "" for one of none
  const char* screen;                   ///< where the lesson ends
  std::function<void(Journey&)> did;    ///< what the lesson's last tap asked of the server
};

void drewTheEgg(Journey& journey, int egg) {
  ASSERT_THAT(journey.server().received<req_twistegg_get>(), SizeIs(1));
  EXPECT_EQ(journey.server().received<req_twistegg_get>()[0].egg_id, egg);
}

const Lesson kLessons[] = {
    {"TrialsForPets",
     17,
     [](practice::Character& hero) { pastTheQuestsBefore(hero, 17, 3507); },
     [](Journey& journey) {
       takeTheQuest(journey, {"[Side] Pets in the Trials (New)", "Where are the trials?", "I will."});
     },
     {"Send your pets into the trials here."},
     "OrdinaryActivityUI",
     [](Journey&) {}},
    {"CapsuleToy",
     17,
     [](practice::Character& hero) {
       pastTheQuestsBefore(hero, 17, 3508);
       hero.saved["quests"]["doing"]["3508"].append(0);
     },
     [](Journey& journey) {
       handIn(journey, {"[Side] A Lucky Capsule (Talk)", "Thank you.", "I will."});
     },
     {"Try your luck at the capsules here!", "Try the capsules!", "A free egg", "Draw your first egg here.",
      "Close it to go on.", "Close it to go on."},
     "BagUI",
     [](Journey& journey) { drewTheEgg(journey, kCopperEgg); }},
    {"Gems",
     18,
     [](practice::Character& hero) {
       pastTheQuestsBefore(hero, 18, 3509);
       hero.saved["quests"]["doing"]["3509"].append(0);
     },
     [](Journey& journey) {
       handIn(journey, {"[Side] Gems for the Blade (Talk)", "Show me.", "Thank you."});
     },
     {"Improve your gear here.", "Tap here to set a gem.", "Tap the gem.", "Tap here to set a gem."},
     "EquipTransformationUI",
     [](Journey& journey) {
       ASSERT_THAT(journey.server().received<req_attachEquip>(), SizeIs(1));
       EXPECT_EQ(journey.server().received<req_attachEquip>()[0].gemId, kRuby);
     }},
    {"Baptism",
     17,
     [](practice::Character& hero) {
       pastTheQuestsBefore(hero, 17, 3509);
       holding(hero, kBaptismStone, 2);
     },
     riseALevel,
     {"Improve your gear here.", "Tap here to baptise.", "Choose a slot.", "Choose a baptism stone.", "Tap the stone.",
      "Confirm the stone.", "Tap here to baptise."},
     "EquipTransformationUI",
     [](Journey& journey) {
       ASSERT_THAT(journey.server().received<req_equip_baptize>(), SizeIs(1));
       EXPECT_EQ(journey.server().received<req_equip_baptize>()[0].stoneId, kBaptismStone);
     }},
    {"FashionCollection",
     19,
     [](practice::Character& hero) { pastTheQuestsBefore(hero, 19, 3511); },
     [](Journey& journey) {
       takeTheQuest(journey, {"[Side] Silk and Thread (New)", "Where?", "I will go."});
     },
     {"Collect fashions here.", ""},
     "FashionCollectUI",
     [](Journey& journey) {
       // The tip opens the material's card, whose own button puts it on.
       journey.tapText("Put on");
       journey.waitForAnswers();
       EXPECT_THAT(journey.server().received<req_puton_fashioncollect_material>(), SizeIs(1));
     }},
    {"PinkEgg",
     19,
     [](practice::Character& hero) { pastTheQuestsBefore(hero, 19, 3512); },
     riseALevel,
     {"Try your luck at the capsules here!", "", "", "Draw your first egg here.", "Close it to go on."},
     "TwistEggUI",
     [](Journey& journey) { drewTheEgg(journey, kPinkEgg); }},
};

void PrintTo(const Lesson& lesson, std::ostream* out) { *out << lesson.name; }

class LessonsPastTheFirstHours : public Journey, public WithParamInterface<std::tuple<Lesson, engine::Size>> {};

TEST_P(LessonsPastTheFirstHours, EachTipTakesATapOnTheMiddleOfWhatItNames) {
  const Lesson& lesson = std::get<0>(GetParam());
  const engine::Size window = std::get<1>(GetParam());
  setWindowSize(window);
  addCharacter({.level = lesson.level}, [&](practice::Character& character) {
    character.gold = 100000;
    lesson.stock(character);
  });
  enterTown();
  lesson.reach(*this);
  const std::string picture =
      std::string("guidance/") + lesson.name + "-" + std::to_string(static_cast<int>(window.width));
  for (std::size_t step = 0; step < lesson.tips.size(); ++step) {
    const std::string& text = lesson.tips[step];
    SCOPED_TRACE(testing::Message() << "tip " << step + 1 << " \"" << text << "\"");
    // A step may lead on to another screen, whose tip goes on with the lesson.
    waitUntil([&] { return test::findByType<ForceGuidanceTips>(scene()) != nullptr && (text.empty() || shows(text)); },
              text.empty() ? "the next tip" : text);
    stage().run(1);  // the screen has come in
    stage().savePng(picture + "-" + std::to_string(step + 1) + ".png");
    test::tapWhatTheGuidanceNames(*this, scene(), text);
    if (HasFatalFailure()) return;
    stage().run(0.5f);
  }
  waitForAnswers();
  waitUntil([&] { return uiMgr().isOpen(lesson.screen); }, lesson.screen);
  stage().run(1);
  stage().savePng(picture + "-done.png");
  EXPECT_EQ(test::findByType<ForceGuidanceTips>(scene()), nullptr) << "the lesson is over";
  lesson.did(*this);
}

INSTANTIATE_TEST_SUITE_P(Journey, LessonsPastTheFirstHours,
                         Combine(ValuesIn(kLessons), Values(engine::Size{1136, 640}, engine::Size{960, 640})),
                         [](const TestParamInfo<std::tuple<Lesson, engine::Size>>& param) {
                           return std::string(std::get<0>(param.param).name) + "_" +
                                  std::to_string(static_cast<int>(std::get<1>(param.param).width));
                         });

}  // namespace

namespace {

constexpr int kWoods = 503001;         // the copy that the Elder's sweep quest names
constexpr int kLastCopyAt19 = 503025;  // the main line's copy of level 19

class SweepLessonPastTheFirstHours : public Journey, public WithParamInterface<engine::Size> {};

// Taking the Elder's sweep quest, the quest's path leads to the copies' gate, where the woods' card points at its Sweep
// button and the sweep at its runs; a run done so counts for the quest, which the Elder then takes back.
TEST_P(SweepLessonPastTheFirstHours, TheQuestsCopyPointsAtItsSweep) {
  setWindowSize(GetParam());
  addCharacter({.level = 19}, [](practice::Character& character) {
    pastTheQuestsBefore(character, 19, 3510);
    character.saved["lastCopy"] = kLastCopyAt19;
    character.energy = 100;
  });
  enterTown();
  takeTheQuest(*this, {"[Side] Swift Work (New)", "How?", "I will."});
  tapHandler("onMenuItemPathFindingClicked");
  waitUntil([] { return uiMgr().isOpen("LevelChooseDialog"); }, "the copies behind the gate", 30);
  tapHandler("onGoLevelItemTouchUpInsideClicked", kWoods);
  waitForAnswers();
  const std::string picture = "guidance/Sweep-" + std::to_string(static_cast<int>(GetParam().width));
  waitForText("Sweep it to finish the quest at once.");
  stage().savePng(picture + "-1.png");
  tapHandler("onMenuItemWipeoutClicked");
  waitUntil([] { return uiMgr().isOpen("SweepUI"); }, "the sweep");
  waitForText("Sweep the copy here to finish the quest at once.");
  stage().savePng(picture + "-2.png");
  tapHandler("onSweep1Clicked");
  EXPECT_FALSE(shows("Sweep the copy here to finish the quest at once.")) << "a choice ends the tip";
  tapHandler("onSweepClicked");
  waitForAnswers();
  ASSERT_THAT(server().received<req_hang_up>(), SizeIs(1));
  EXPECT_EQ(server().received<req_hang_up>()[0].sceneId, kWoods);
  waitUntil([] { return Game::mMainRole->mRoleQuestMgr->isCanSubmit(3510); }, "the quest done by the sweep");
}

INSTANTIATE_TEST_SUITE_P(Journey, SweepLessonPastTheFirstHours, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         [](const TestParamInfo<engine::Size>& size) {
                           return std::to_string(static_cast<int>(size.param.width));
                         });

}  // namespace
