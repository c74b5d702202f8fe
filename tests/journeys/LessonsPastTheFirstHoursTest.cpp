// The lessons that the town's quests and levels start past the first hours, from level 17, each met as a hero of its
// level meets it: from the town, by the quest that starts it (taken from its giver or handed in) or by the level that
// opens it, and then by a tap on the middle of what each tip points at, in turn, until the screen that the lesson leads
// to is free again.

#include <functional>
#include <string>
#include <vector>

#include "app/game/Game.h"
#include "core/item/BackBag.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "engine/widgets/MenuItem.h"
#include "features/guide/Guide.h"
#include "features/quest/Quest.h"
#include "practice_server/Session.h"
#include "protocol/messages/Bag.h"
#include "protocol/messages/Copy.h"
#include "protocol/messages/Fashion.h"
#include "protocol/messages/Lottery.h"
#include "protocol/messages/Pet.h"
#include "support/Finders.h"
#include "support/game/Guidance.h"
#include "support/game/Journey.h"
#include "support/game/Levels.h"
#include "support/game/Town.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/ForceGuidanceTips.h"

using namespace testing;
using test::handIn;
using test::Journey;
using test::riseALevel;
using test::takeTheQuest;

namespace {

constexpr int kBaptismStone = 113;  // the main line gives two at level 3
constexpr int kRuby = 2001;         // the gem that the captain's quest gives
constexpr int kCopperEgg = 2;       // the capsules' free egg
constexpr int kPinkEgg = 3;

/// The main line handed in as far as a hero of `level` may go, with every side quest of the town before `next`.
void pastTheQuestsBefore(practice::Character& character, int level, int next) {
  Json::Value& finished = character.saved["quests"]["finished"];
  // The main line's quests past the forge ask for one level each, from 126 at level 17.
  for (int quest = 101; quest <= 126 + (level - 17); ++quest) finished.append(quest);
  for (int quest = 3501; quest < next; ++quest) finished.append(quest);
  finished.append(661);  // the pet adventure's
}

void holding(practice::Character& character, int itemId, int count) {
  Json::Value& grid = character.saved["bag"].append(Json::arrayValue);
  grid.append(itemId);
  grid.append(count);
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
     [](practice::Character& hero) { pastTheQuestsBefore(hero, 17, 3509); },
     [](Journey& journey) {
       takeTheQuest(journey, {"[Side] Pets in the Trials (New)", "Where are the trials?", "I will."});
     },
     {"Send your pets into the trials here."},
     "OrdinaryActivityUI",
     [](Journey&) {}},
    {"CapsuleToy",
     17,
     [](practice::Character& hero) {
       pastTheQuestsBefore(hero, 17, 3510);
       hero.saved["quests"]["doing"]["3510"].append(0);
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
       pastTheQuestsBefore(hero, 18, 3511);
       hero.saved["quests"]["doing"]["3511"].append(0);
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
     18,
     [](practice::Character& hero) {
       pastTheQuestsBefore(hero, 18, 3511);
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
     [](practice::Character& hero) { pastTheQuestsBefore(hero, 19, 3513); },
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
     [](practice::Character& hero) { pastTheQuestsBefore(hero, 19, 3514); },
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
  test::followTips(*this, lesson.tips, picture, [this](ForceGuidanceTips& tip, const std::string& text) {
    if (engine::Node* control = test::guidedControl(tip, scene()))
      test::expectBubbleLeavesTheWordsOf(*this, tip, *control, text);
  });
  if (HasFatalFailure()) return;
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
    pastTheQuestsBefore(character, 19, 3512);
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
  waitUntil([] { return Game::mMainRole->mRoleQuestMgr->isCanSubmit(3512); }, "the quest done by the sweep");
}

INSTANTIATE_TEST_SUITE_P(Journey, SweepLessonPastTheFirstHours, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         [](const TestParamInfo<engine::Size>& size) {
                           return std::to_string(static_cast<int>(size.param.width));
                         });

}  // namespace

namespace {

// The bag's steps of an egg that a quest gives: the egg's grid, its Open button, the new pet's card.
enum BagTag { kBagGuideLayer = 6000, kBagEggStep = 1000, kBagOpenStep = 2000, kBagGoToPetStep = 3000 };
constexpr int kFoxEgg = 142;    // the quests' egg, which hatches into an ember fox
constexpr int kEmberFox = 1;    // its pet's template
constexpr int kEggsLevel = 20;  // the captain's and the Elder's eggs
constexpr const char* kHatched = "I am awake! I will fight at your side from now on.";

int petsOfTemplate(int templateId) {
  int count = 0;
  for (const PetMonster* pet : Game::mMainRole->getPetList()) count += pet->mPetTpltID == templateId ? 1 : 0;
  return count;
}

/// The middle of the control that the bag's prompt of a step of its egg lies over, tapped as a player would.
void tapTheBagsStep(Journey& journey, int step, const std::string& words) {
  SCOPED_TRACE(words);
  journey.waitUntil(
      [&] {
        auto* bag = uiMgr().find("BagUI");
        engine::Node* shown = bag ? test::findByTags(*bag, {kBagGuideLayer, step}) : nullptr;
        return shown && test::findByType<engine::MenuItem>(*shown) && journey.shows(words);
      },
      words);
  journey.stage().run(0.5f);
  engine::Node* shown = test::findByTags(*uiMgr().find("BagUI"), {kBagGuideLayer, step});
  journey.stage().tap(test::findByType<engine::MenuItem>(*shown)->getWorldBoundingBox().center());
  journey.waitForAnswers();
}

class EggLessonsPastTheFirstHours : public Journey, public WithParamInterface<engine::Size> {};

// Handing in the captain's quest, its egg hatches at once, the new fox speaks, and it goes into the fight.
TEST_P(EggLessonsPastTheFirstHours, TheCaptainsEggHatchesAndItsPetFights) {
  setWindowSize(GetParam());
  addCharacter({.level = kEggsLevel}, [](practice::Character& character) {
    pastTheQuestsBefore(character, kEggsLevel, 3514);
    character.saved["quests"]["doing"]["3514"].append(0);
  });
  enterTown();
  const int foxes = petsOfTemplate(kEmberFox);
  handIn(*this, {"[Side] A Pet of Your Own (Talk)", "I am ready.", "Welcome, little one."});
  waitForText(kHatched);
  stage().savePng("guidance/CaptainsEgg-" + std::to_string(static_cast<int>(GetParam().width)) + ".png");
  ASSERT_THAT(server().received<req_useitem>(), SizeIs(1)) << "the egg opened";
  // The pet's words go with a tap on them.
  stage().tap(test::findByText(scene(), kHatched)->getWorldBoundingBox().center());
  waitUntil([this] { return !shows(kHatched); }, "the pet's words put away");
  waitUntil([&] { return petsOfTemplate(kEmberFox) == foxes + 1; }, "the new fox");
  ASSERT_THAT(server().received<req_use_pet>(), SizeIs(1)) << "the new fox sent into the fight";
  EXPECT_EQ(Game::mMainRole->mRoleQuestMgr->checkQuestInFinishedList(3514), true);
  EXPECT_EQ(Game::mMainRole->mBackBag->GetItemNum(kFoxEgg), 0);
}

// Handing in the Elder's quest, the bag opens on its egg: a tap on the egg, on Open and on the new pet's card lead to
// the pets.
TEST_P(EggLessonsPastTheFirstHours, TheEldersEggIsOpenedInTheBag) {
  setWindowSize(GetParam());
  addCharacter({.level = kEggsLevel}, [](practice::Character& character) {
    pastTheQuestsBefore(character, kEggsLevel, 3515);
    character.saved["quests"]["doing"]["3515"].append(0);
  });
  enterTown();
  const int foxes = petsOfTemplate(kEmberFox);
  handIn(*this, {"[Side] An Egg for the Road (Talk)", "Thank you.", "I will."});
  waitUntil([] { return uiMgr().isOpen("BagUI"); }, "the bag, open on the egg");
  const std::string picture = "guidance/EldersEgg-" + std::to_string(static_cast<int>(GetParam().width));
  tapTheBagsStep(*this, kBagEggStep, "Open the egg.");
  stage().savePng(picture + "-1.png");
  tapTheBagsStep(*this, kBagOpenStep, "Open the egg.");
  ASSERT_THAT(server().received<req_useitem>(), SizeIs(1)) << "the egg opened";
  waitUntil([&] { return petsOfTemplate(kEmberFox) == foxes + 1; }, "the new fox");
  stage().savePng(picture + "-2.png");
  tapTheBagsStep(*this, kBagGoToPetStep, "Your new pet waits for you.");
  waitUntil([] { return uiMgr().isOpen("PetMonsterUI"); }, "the pets");
}

INSTANTIATE_TEST_SUITE_P(Journey, EggLessonsPastTheFirstHours, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         [](const TestParamInfo<engine::Size>& size) {
                           return std::to_string(static_cast<int>(size.param.width));
                         });

}  // namespace
