// The lessons that the town's quests and levels start past the first hours, from level 17, each met as a hero of its
// level meets it: from the town, by the quest that starts it (taken from its giver or handed in) or by the level that
// opens it, and then by a tap on the middle of what each tip points at, in turn, until the screen that the lesson leads
// to is free again.

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "app/game/Game.h"
#include "common/Clock.h"
#include "core/item/BackBag.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "engine/scene/Director.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "features/dailyactivity/OrdinaryActivityUI.h"
#include "features/guide/Guide.h"
#include "features/pet/PetChooseTableView.h"
#include "features/quest/Quest.h"
#include "practice_server/Session.h"
#include "practice_server/features/Welfare.h"
#include "protocol/messages/Bag.h"
#include "protocol/messages/Copy.h"
#include "protocol/messages/Fashion.h"
#include "protocol/messages/Lottery.h"
#include "protocol/messages/Pet.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/game/Guidance.h"
#include "support/game/Journey.h"
#include "support/game/Levels.h"
#include "support/game/Town.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/ForceGuidanceTips.h"
#include "uilogic/widgets/NewPromptUI.h"

using namespace testing;
using test::handIn;
using test::Journey;
using test::pastTheQuestsBefore;
using test::riseALevel;
using test::takeTheQuest;

namespace {

constexpr int kBaptismStone = 113;  // the main line gives two at level 3
constexpr int kRuby = 2001;         // the gem that the captain's quest gives
constexpr int kCopperEgg = 2;       // the capsules' free egg
constexpr int kPinkEgg = 3;
constexpr int kStoneDialog = 7000;  // the baptism's list of stones
constexpr int kEggResults = 3000;   // what the capsules' draw gave
enum TrialsTag { kTrialsGrid = 1250, kTrialsGridPanel = 1251 };

void holding(practice::Character& character, int itemId, int count) {
  Json::Value& grid = character.saved["bag"].append(Json::arrayValue);
  grid.append(itemId);
  grid.append(count);
}

/// A panel's frame: its picture, its lowest child.
engine::Rect frameOf(engine::Node& panel) {
  const std::vector<engine::Node*> parts = panel.getChildren();
  const auto lowest = std::min_element(parts.begin(), parts.end(), [](const engine::Node* a, const engine::Node* b) {
    return a->getDepth() < b->getDepth();
  });
  return lowest != parts.end() ? (*lowest)->getWorldBoundingBox() : engine::Rect{};
}

bool isPartOf(const engine::Node& node, const engine::Node& whole) {
  for (const engine::Node* at = &node; at; at = at->getParent()) {
    if (at == &whole) return true;
  }
  return false;
}

constexpr float kLetterRoom = 2;

/// What the guidance bubble under `holder` does wrong over a whole swing: it reaches past `frame`, or lies over a text
/// under one of `roots` that is not the holder's.
std::vector<std::string> bubbleFaults(Journey& journey, engine::Node& holder, engine::Rect frame,
                                      const std::vector<engine::Node*>& roots) {
  std::vector<std::string> faults;
  auto* bubble = test::findByType<NewPromptUI>(holder);
  if (!bubble) return {"no bubble"};
  const engine::Weak<NewPromptUI> held = bubble;
  for (int step = 0; step < 7 && held; ++step) {
    // The bubble's body: its arrow points at its target and may touch it.
    const engine::Rect box = test::findByType<engine::NineSlice>(*bubble)->getWorldBoundingBox();
    if (box.minX() < frame.minX() || box.maxX() > frame.maxX() || box.minY() < frame.minY() ||
        box.maxY() > frame.maxY())
      faults.push_back(fmt::format("past the frame at step {}: {},{}-{},{} out of {},{}-{},{}", step, box.minX(),
                                   box.minY(), box.maxX(), box.maxY(), frame.minX(), frame.minY(), frame.maxX(),
                                   frame.maxY()));
    // A text under a panel drawn after it, such as a dialog's over its screen, is hidden there already; the clear
    // picture of an invisible button over a card, or the frame that marks the card chosen, hides nothing.
    const std::vector<engine::Node*> drawn = test::allNodes(journey.scene());
    const auto hidden = [&](const engine::Label& label) {
      const auto at = std::find(drawn.begin(), drawn.end(), &label);
      return std::any_of(at, drawn.end(), [&](const engine::Node* node) {
        const auto* panel = dynamic_cast<const engine::NineSlice*>(node);
        const bool clear = panel && (!panel->getFrame() || panel->getFrame()->getName() == "Transparent.png" ||
                                     panel->getParent() == label.getParent());
        return panel && !clear && node->isVisibleInTree() && node->getOpacity() == 255 && !isPartOf(label, *node) &&
               !isPartOf(*node, label) && !isPartOf(*node, holder) &&
               node->getWorldBoundingBox().contains(label.getWorldBoundingBox().center());
      });
    };
    for (engine::Node* root : roots) {
      for (engine::Node* node : test::allNodes(*root)) {
        const auto* label = dynamic_cast<const engine::Label*>(node);
        if (!label || label->getString().find_first_not_of(' ') == std::string::npos || !test::isOnScreen(*label) ||
            isPartOf(*label, holder) || hidden(*label))
          continue;
        // A label's box holds a little room round its letters, which a bubble may touch.
        const engine::Rect letters = label->getWorldBoundingBox();
        const engine::Rect inner({letters.minX() + kLetterRoom, letters.minY() + kLetterRoom},
                                 {letters.size.width - 2 * kLetterRoom, letters.size.height - 2 * kLetterRoom});
        if (box.intersects(inner)) faults.push_back(fmt::format("over \"{}\" at step {}", label->getString(), step));
      }
    }
    journey.stage().run(0.1f);
  }
  return faults;
}

/// The bubble of a lesson's tip, counted from 1, that stays inside the frame of its panel (the first frame under
/// `panel`, a path of tags from the screen that holds the tip, or the window for none) and hides no text of that
/// screen.
struct ClearBubble {
  int step;
  test::TagPath panel;
};

struct Lesson {
  const char* name;
  int level;
  std::function<void(practice::Character&)> stock;
  std::function<void(Journey&)> reach;  ///< what the player does that starts the lesson
  std::vector<std::string> tips;        ///< the words of each bubble in turn, the town's first; "" for one of none
  const char* screen;                   ///< where the lesson ends
  std::function<void(Journey&)> did;    ///< what the lesson's last tap asked of the server
  std::vector<ClearBubble> clear = {};
  /// The steps whose tip writes over its copy of a button the words that the button shows, which the bubble names.
  std::vector<int> copies = {};
};

/// The pets' trials lesson ends on the trials' tab of the pets, which the quest sends the hero to look at.
void showsThePetsTrials(Journey&) {
  const auto* trials = uiMgr().find<OrdinaryActivityUI>();
  ASSERT_NE(trials, nullptr);
  EXPECT_EQ(trials->getCurrentActType(), OrdinaryActivityUI::kPetTab);
}

void drewTheEgg(Journey& journey, int egg) {
  ASSERT_THAT(journey.server().received<req_twistegg_get>(), SizeIs(1));
  EXPECT_EQ(journey.server().received<req_twistegg_get>()[0].egg_id, egg);
}

/// The gems' lesson, which handing in the side quest that brings a ruby starts, with what `more` gives the hero
/// besides.
Lesson gems(const char* name, std::function<void(practice::Character&)> more = {}) {
  return {name,
          18,
          [more = std::move(more)](practice::Character& hero) {
            pastTheQuestsBefore(hero, 18, 3511);
            hero.saved["quests"]["doing"]["3511"].append(0);
            if (more) more(hero);
          },
          [](Journey& journey) {
            handIn(journey, {"[Side] Gems for the Blade (Talk)", "Show me.", "Thank you."});
          },
          {"Improve your gear here.", "Tap here to set a gem.", "Tap the gem.", "Tap here to set a gem."},
          "EquipTransformationUI",
          [](Journey& journey) {
            ASSERT_THAT(journey.server().received<req_attachEquip>(), SizeIs(1));
            EXPECT_EQ(journey.server().received<req_attachEquip>()[0].gemId, kRuby);
          }};
}

const Lesson kLessons[] = {
    {"TrialsForPets",
     17,
     [](practice::Character& hero) { pastTheQuestsBefore(hero, 17, 3509); },
     [](Journey& journey) {
       takeTheQuest(journey, {"[Side] Pets in the Trials (New)", "Where are the trials?", "I will."});
     },
     {"Send your pets into the trials here.", "Your pets' trials are on this tab."},
     "OrdinaryActivityUI",
     showsThePetsTrials},
    // The same for a hero far past its level, whose HUD has more to show: the awards and the day's gifts waiting,
    // with their red dots, and a pet fighting at his side.
    {"TrialsForPetsFarPastItsLevel",
     30,
     [](practice::Character& hero) {
       pastTheQuestsBefore(hero, 17, 3509);
       hero.saved["pets"]["list"][0]["battle"] = true;
       practice::setTodaysSchedulePoints(hero, 40);
     },
     [](Journey& journey) {
       takeTheQuest(journey, {"[Side] Pets in the Trials (New)", "Where are the trials?", "I will."});
     },
     {"Send your pets into the trials here.", "Your pets' trials are on this tab."},
     "OrdinaryActivityUI",
     showsThePetsTrials},
    {"CapsuleToy",
     17,
     [](practice::Character& hero) {
       pastTheQuestsBefore(hero, 17, 3510);
       hero.saved["quests"]["doing"]["3510"].append(0);
     },
     [](Journey& journey) {
       handIn(journey, {"[Side] A Lucky Capsule (Talk)", "Thank you.", "I will."});
     },
     {"Try the capsules here!", "Try the capsules!", "Try this egg", "Draw it here.", "Close it to go on.",
      "Close it to go on."},
     "BagUI",
     [](Journey& journey) { drewTheEgg(journey, kCopperEgg); },
     {{4, {}}, {5, {kEggResults}}},
     {5}},
    gems("Gems"),
    // The same with the pet that the hero has had since the pets opened fighting at his side, whose box the HUD then
    // shows.
    gems("GemsWithAPetFighting", [](practice::Character& hero) { hero.saved["pets"]["list"][0]["battle"] = true; }),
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
     },
     {{2, {}}, {3, {}}, {6, {kStoneDialog}}}},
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
     {"Try the capsules here!", "", "", "Draw it here.", "Close it to go on."},
     "TwistEggUI",
     [](Journey& journey) { drewTheEgg(journey, kPinkEgg); },
     {{4, {}}, {5, {kEggResults}}},
     {5}},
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
  int step = 0;
  test::followTips(*this, lesson.tips, picture, [&](ForceGuidanceTips& tip, const std::string& words) {
    ++step;
    if (engine::Node* control = test::guidedControl(tip, scene()))
      test::expectBubbleLeavesTheWordsOf(*this, tip, *control, words);
    if (std::find(lesson.copies.begin(), lesson.copies.end(), step) != lesson.copies.end())
      test::expectTheCopyReadsAsItsControl(*this, tip);
    const auto clear = std::find_if(lesson.clear.begin(), lesson.clear.end(),
                                    [&](const ClearBubble& bubble) { return bubble.step == step; });
    if (clear == lesson.clear.end()) return;
    engine::Rect frame({}, engine::winSize());
    if (!clear->panel.empty())
      frame =
          test::findByType<engine::NineSlice>(*test::findByTags(*tip.getParent(), clear->panel))->getWorldBoundingBox();
    for (const std::string& fault : bubbleFaults(*this, tip, frame, {tip.getParent()}))
      ADD_FAILURE() << '"' << words << "\" " << fault;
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
                           return test::sizeName(std::get<0>(param.param).name, std::get<1>(param.param));
                         });

/// A lesson whose tip spends what the hero holds, and what the server would have been asked for it.
struct SpendingLesson {
  const char* lesson;  ///< its name in the table of lessons
  void (*undone)(Journey&);
  /// The words of the tip that spends, where tips that cost nothing follow it; null for the lesson's last.
  const char* spends = nullptr;
  const char* screen = nullptr;  ///< the screen that holds that tip; null for the one where the lesson ends
  void (*before)(practice::Character&) = nullptr;  ///< what the hero did before the lesson, besides its own stock
};

/// The pink egg's free draw of the day taken an hour before the lesson: its draw now costs diamonds.
void drewThePinkEggToday(practice::Character& hero) {
  constexpr int kHour = 3600;
  constexpr int kDay = 24 * kHour;  // the pink egg's time between free draws
  hero.saved["fun"]["eggs"][std::to_string(kPinkEgg)]["nextFree"] = static_cast<int>(Clock::now()) + kDay - kHour;
}

/// No egg was drawn (a draw that is not free takes gold, an item or diamonds), and the capsules, opened again from the
/// hub, hold no tip.
void drewNoEgg(Journey& journey) {
  EXPECT_THAT(journey.server().received<req_twistegg_get>(), IsEmpty()) << "an egg drawn";
  EXPECT_FALSE(uiMgr().isOpen("BagUI")) << "the lesson led on to the bag";
  engine::Node* hub = test::findByHandler(journey.scene(), "onMenuItementertainmentClicked");
  if (!hub || !test::isOnScreen(*hub)) {
    journey.tapHandler("onMenuItemHandClicked");
    journey.stage().run(0.5f);
  }
  test::press(journey, "onMenuItementertainmentClicked");
  journey.waitUntil([] { return uiMgr().isOpen("FunnyActUI"); }, "the entertainment hub");
  journey.tapText("Capsules");
  journey.waitUntil([] { return uiMgr().isOpen("TwistEggUI"); }, "the capsules again");
  journey.stage().run(1);
  EXPECT_EQ(test::findByType<ForceGuidanceTips>(journey.scene()), nullptr)
      << "the lesson came back at the next opening";
  journey.tapHandler("onMenuItemCloseClicked");
  journey.waitUntil([] { return !uiMgr().isOpen("TwistEggUI"); }, "the town, at a tap on the close button");
}
void PrintTo(const SpendingLesson& row, std::ostream* out) { *out << row.lesson; }

const SpendingLesson kSpendingLessons[] = {
    {"Baptism",
     [](Journey& journey) { EXPECT_THAT(journey.server().received<req_equip_baptize>(), IsEmpty()) << "a baptism"; }},
    {"Gems", [](Journey& journey) { EXPECT_THAT(journey.server().received<req_attachEquip>(), IsEmpty()) << "a gem"; }},
    // The capsules' draw is free only while the egg's free draw is ready, which a hero who drew it before the lesson
    // may have spent.
    {"CapsuleToy", drewNoEgg, "Draw it here.", "TwistEggUI"},
    {"PinkEgg", drewNoEgg, "Draw it here.", nullptr, drewThePinkEggToday},
};

class LessonsPastTheFirstHoursLastTip : public Journey,
                                        public WithParamInterface<std::tuple<SpendingLesson, engine::Size>> {};

// A player led to the tap that spends a stone or a draw who would rather keep it now closes the screen as he would
// without the lesson: the tip leaves the close button free, and the lesson ends with nothing spent.
TEST_P(LessonsPastTheFirstHoursLastTip, LeavesTheCloseButtonFree) {
  const SpendingLesson& row = std::get<0>(GetParam());
  const auto found =
      std::ranges::find_if(kLessons, [&](const Lesson& lesson) { return lesson.name == std::string(row.lesson); });
  ASSERT_NE(found, std::end(kLessons)) << row.lesson;
  const Lesson& lesson = *found;
  setWindowSize(std::get<1>(GetParam()));
  addCharacter({.level = lesson.level}, [&](practice::Character& character) {
    character.gold = 100000;
    lesson.stock(character);
    if (row.before) row.before(character);
  });
  enterTown();
  lesson.reach(*this);
  std::vector<std::string> tips = lesson.tips;
  if (row.spends) {
    const auto spends = std::ranges::find(tips, row.spends);
    ASSERT_NE(spends, tips.end()) << row.spends;
    tips.erase(spends + 1, tips.end());
  }
  test::followTipsToTheLast(*this, tips, std::string("guidance/LastTip-") + lesson.name);
  if (HasFatalFailure()) return;
  stage().savePng(std::string("guidance/LastTip-") + lesson.name + "-last.png");
  // Whether the deed is free the screen's own words say; a lesson that called it free would lie where it costs.
  if (ForceGuidanceTips* tip = test::shownTip(scene())) {
    EXPECT_THAT(test::visibleTexts(*tip), Each(Not(HasSubstr("free")))) << "the tip that spends calls it free";
  }
  const char* screen = row.screen ? row.screen : lesson.screen;
  tapHandler("onMenuItemCloseClicked");
  waitUntil([&] { return !uiMgr().isOpen(screen); }, "the screen closed by its button");
  waitForAnswers();
  row.undone(*this);
  EXPECT_EQ(test::findByType<ForceGuidanceTips>(scene()), nullptr) << "the lesson stayed";
}

INSTANTIATE_TEST_SUITE_P(Journey, LessonsPastTheFirstHoursLastTip,
                         Combine(ValuesIn(kSpendingLessons), Values(engine::Size{1136, 640}, engine::Size{960, 640})),
                         [](const TestParamInfo<std::tuple<SpendingLesson, engine::Size>>& param) {
                           return test::sizeName(std::get<0>(param.param).lesson, std::get<1>(param.param));
                         });

}  // namespace

namespace {

constexpr int kWoods = 503001;         // the copy that the Elder's sweep quest names
constexpr int kLastCopyAt19 = 503025;  // the main line's copy of level 19
enum SweepTag {
  kChooserPopup = 1700,
  kChooserPrompt = 1760,
  kChooserLoot = 5222,
  kSweepPanel = 11,
  kSweepPrompt = 1000
};

class ArenaLessonPastTheFirstHours : public Journey, public WithParamInterface<engine::Size> {};

// Level 17 opens the pet arena's lesson: the town's tip leads into the trials, where the arena's cell, at the grid's
// right end, points from a bubble inside the grid's panel.
TEST_P(ArenaLessonPastTheFirstHours, TheArenasCellPointsFromInsideTheGrid) {
  setWindowSize(GetParam());
  addCharacter({.level = 16}, [](practice::Character& character) { test::finishTheQuestsUpTo(character, 3508); });
  enterTown();
  riseALevel(*this);
  waitUntil([this] { return test::findByType<ForceGuidanceTips>(scene()) != nullptr; }, "the town's tip");
  test::tapWhatTheGuidanceNames(*this, scene(), "the trials");
  waitForText("The pet arena opens here.");
  stage().run(1);
  stage().savePng("guidance/ArenaCell-" + std::to_string(static_cast<int>(GetParam().width)) + ".png");
  engine::Node& trials = *uiMgr().find("OrdinaryActivityUI");
  auto* tip = test::findByType<ForceGuidanceTips>(trials);
  ASSERT_NE(tip, nullptr);
  engine::Node& grid = *test::findByTags(trials, {kTrialsGrid, kTrialsGridPanel});
  EXPECT_THAT(bubbleFaults(*this, *tip, frameOf(grid), {&trials}), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Journey, ArenaLessonPastTheFirstHours, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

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
  {
    // Under the popup's Sweep, inside the popup, and over none of its texts.
    engine::Node& popup = *test::findByTags(*uiMgr().find("LevelChooseDialog"), {kChooserPopup});
    EXPECT_THAT(bubbleFaults(*this, *test::findByTags(popup, {kChooserPrompt}), frameOf(popup),
                             {&popup, test::findByTags(*uiMgr().find("LevelChooseDialog"), {kChooserLoot})}),
                IsEmpty());
    const engine::Rect sweep = test::findByHandler(popup, "onMenuItemWipeoutClicked")->getWorldBoundingBox();
    const engine::Rect bubble = test::picturesBox(*test::findByType<NewPromptUI>(popup));
    EXPECT_LT(sweep.minY() - bubble.maxY(), 30) << "the bubble beside the button that it points at";
  }
  tapHandler("onMenuItemWipeoutClicked");
  waitUntil([] { return uiMgr().isOpen("SweepUI"); }, "the sweep");
  waitForText("Sweep the copy here to finish the quest at once.");
  stage().savePng(picture + "-2.png");
  {
    engine::Node& panel = *test::findByTags(*uiMgr().find("SweepUI"), {kSweepPanel});
    EXPECT_THAT(bubbleFaults(*this, *test::findByTags(panel, {kSweepPrompt}), frameOf(panel), {&panel}), IsEmpty())
        << "the sweep's bubble";
  }
  tapHandler("onSweep1Clicked");
  EXPECT_FALSE(shows("Sweep the copy here to finish the quest at once.")) << "a choice ends the tip";
  tapHandler("onSweepClicked");
  waitForAnswers();
  ASSERT_THAT(server().received<req_hang_up>(), SizeIs(1));
  EXPECT_EQ(server().received<req_hang_up>()[0].sceneId, kWoods);
  waitUntil([] { return Game::mMainRole->mRoleQuestMgr->isCanSubmit(3512); }, "the quest done by the sweep");
}

INSTANTIATE_TEST_SUITE_P(Journey, SweepLessonPastTheFirstHours, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

}  // namespace

namespace {

// The bag's steps of an egg that a quest gives: the egg's grid, its Open button, the new pet's card.
enum BagTag { kBagGuideLayer = 6000, kBagEggStep = 1000, kBagOpenStep = 2000, kBagGoToPetStep = 3000 };
// The pet screen's list to choose from, and the clear button that its lesson lays over the first pet.
enum PetsTag { kPetList = 4500, kGuidedPet = 4502, kFirstPlaceToEat = 1421 };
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
  // It speaks with a portrait as large as the townsfolk's, 220 high, where a head of 76 sat on the box's top edge.
  constexpr float kPortraitHeight = 220;
  const engine::Rect portrait = test::picturesBox(*test::findByTags(*uiMgr().find("BattleDialog"), {1100, 1101}));
  EXPECT_EQ(portrait.size.height, kPortraitHeight) << "the fox's portrait";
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

  // The pets go on with the swallow's lesson: the main pet's place, the first pet of the list, a place for a pet to
  // eat, the first pet of that list, the swallow and the close, each by a tap on what its bubble points at.
  const auto tapTheGuidedPet = [this] {
    auto* list = test::findByType<PetChooseTableView>(*uiMgr().find("PetMonsterUI"));
    engine::Node* guided = list ? test::findByTags(*list, {kPetList, kGuidedPet}) : nullptr;
    ASSERT_TRUE(guided && !guided->getChildren().empty()) << "the list's guided pet";
    stage().tap(guided->getChildren().front()->getWorldBoundingBox().center());
    waitForAnswers();
  };
  waitForText("Tap this pet");
  stage().savePng(picture + "-3.png");
  tapHandler("onMenuItemChooseMainPetClicked");
  waitForAnswers();
  tapText("OK");
  waitForAnswers();
  tapTheGuidedPet();
  if (HasFatalFailure()) return;
  tapText("OK");
  waitForText("The pets to eat go here");
  stage().savePng(picture + "-4.png");
  tapHandler("onMenuItemChooseBeabsortedPetClicked", kFirstPlaceToEat);
  waitForAnswers();
  tapTheGuidedPet();
  if (HasFatalFailure()) return;
  tapText("OK");
  waitForText("Tap to swallow");
  stage().savePng(picture + "-5.png");
  tapHandler("onMenuItemGoToSwallowClicked");
  waitForAnswers();
  ASSERT_THAT(server().received<req_absorb_pet>(), SizeIs(1));
  waitForText("Well done! Close the pets now.");
  tapHandler("onMenuItemCloseClicked");
  waitUntil([] { return !uiMgr().isOpen("PetMonsterUI"); }, "the town, at a tap on the close button");
}

INSTANTIATE_TEST_SUITE_P(Journey, EggLessonsPastTheFirstHours, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

}  // namespace
