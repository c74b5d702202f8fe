// Every step of guidance that blocks a screen, played as a new hero meets it: the hero reaches the step by play, taps
// the middle of the control that the bubble points at, and the tap does what the bubble says and ends the step. While
// a step is up, its bubble stands inside the window and its tap is the screen's way on.

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "app/game/Game.h"
#include "common/MultiLanguageAdapter.h"
#include "config/role/RoleCfg.h"
#include "config/role/RoleTpltCfg.h"
#include "config/system/NewguidanceCfg.h"
#include "config/world/BattleFormulas.h"
#include "config/world/SceneType.h"
#include "config/world/SkillCfg.h"
#include "core/role/MainRole.h"
#include "engine/scene/Director.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/text/Label.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/TableView.h"
#include "features/bag/BagItemsUI.h"
#include "features/guide/Guide.h"
#include "features/pet/Pet.h"
#include "features/pet/PetChooseTableView.h"
#include "features/pet/PetMonsterUI.h"
#include "features/petelite/OperatePetTableView.h"
#include "features/quest/RoleQuestMgr.h"
#include "practice_server/Session.h"
#include "practice_server/features/Bag.h"
#include "practice_server/features/Days.h"
#include "practice_server/features/Growth.h"
#include "practice_server/features/Pets.h"
#include "practice_server/features/Welfare.h"
#include "protocol/messages/Award.h"
#include "protocol/messages/Bag.h"
#include "protocol/messages/Dungeon.h"
#include "protocol/messages/Lottery.h"
#include "protocol/messages/Pet.h"
#include "protocol/messages/Property.h"
#include "protocol/messages/Skill.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/game/Fights.h"
#include "support/game/Guidance.h"
#include "support/game/Journey.h"
#include "support/game/Levels.h"
#include "support/game/TipRoom.h"
#include "support/game/Town.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/hud/battle/FightingUI.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/ForceGuidanceTips.h"
#include "uilogic/widgets/NewPromptUI.h"

using namespace testing;
using test::handIn;
using test::Journey;
using test::reachLevel;
using test::riseALevel;
using test::takeTheQuest;

namespace {

constexpr const char* kTown = "MainUI";

/// The open screen `name`, or the town's HUD.
engine::Node* screenNamed(const char* name) {
  return std::string_view(name) == kTown ? MainUI::current() : uiMgr().find(name);
}

/// The tip that blocks the open screen `name`, if it shows one.
ForceGuidanceTips* tipOn(const char* name) {
  engine::Node* open = screenNamed(name);
  return open ? test::findByType<ForceGuidanceTips>(*open) : nullptr;
}

constexpr int kCheerFrame = 1000;         // the frame of a cheering place in its row
constexpr int kFestivalCardFrame = 3210;  // the frame of a festival's card

/// The last sprite on screen that shows `image`.
engine::Node* lastSprite(engine::Node& root, const std::string& image) {
  engine::Node* found = nullptr;
  for (engine::Node* node : test::allNodes(root)) {
    const auto* sprite = dynamic_cast<engine::Sprite*>(node);
    if (sprite && sprite->getImageName() == image && test::isOnScreen(*node)) found = node;
  }
  return found;
}

/// The step's bubble stands wholly inside the window, where the player reads it, and its tip lies over `target`.
void expectShownAt(ForceGuidanceTips& tip, const engine::Node& target, const std::string& text) {
  const engine::Rect window({}, engine::winSize());
  const engine::Rect bubble = test::bubbleOf(tip);
  EXPECT_GT(bubble.size.width, 0) << "a bubble";
  EXPECT_TRUE(window.contains(bubble.origin) && window.contains({bubble.maxX(), bubble.maxY()}))
      << "the bubble lies outside the window, at " << PrintToString(bubble.origin);
  EXPECT_THAT(test::visibleTexts(tip), Contains(text));
  EXPECT_TRUE(test::isOnScreen(target)) << "what the bubble points at";
}

/// The bubble of `tip` leaves the words round what it points at to be read, over its whole swing.
void expectTipLeavesTheWords(Journey& journey, ForceGuidanceTips& tip) {
  engine::Node* control = test::guidedControl(tip, journey.scene());
  ASSERT_NE(control, nullptr) << "what the tip points at";
  test::expectBubbleLeavesTheWordsOf(journey, tip, *control, tip.text());
}

/// One step: the screen that shows it, the words of its bubble, the control it points at, and what its tap does.
struct Step {
  const char* name;
  const char* screen;
  std::string text;
  std::function<engine::Node*(engine::Node& screen)> target;
  std::function<bool()> done;
  const char* doneWhat;
  /// The texts beside the control that its bubble may cover for want of room.
  std::vector<std::string> hemmedIn = {};
};

/// The skills lesson's first step: the anger skill's frame, whose tap brings the tip on Upgrade.
const Step kAngerSkillStep{"AngerSkill",
                           "SkillLearningUI",
                           "This is your anger skill.",
                           [](engine::Node& screen) { return lastSprite(screen, "SkillTrain_AngerFrame.png"); },
                           [] { return tipOn("SkillLearningUI") != nullptr; },
                           "the tip on Upgrade"};

/// The skills lesson's last step: Upgrade, whose tap raises the skill, as `raised` tells.
Step learnAngerStep(std::function<bool()> raised) {
  return {"LearnAnger",
          "SkillLearningUI",
          "Upgrade it now!",
          [](engine::Node& screen) -> engine::Node* {
            engine::Node* area = test::findByTags(screen, {1300});
            return area ? test::findByType<CItemButton>(*area) : nullptr;
          },
          std::move(raised),
          "the skill raised"};
}

/// The bubble on Upgrade, once it is up, leaves the equipped skills' places in view, the empty one among them: the
/// player sees the raised skill among them.
void expectLearnBubbleOffTheEquippedSkills(Journey& journey) {
  journey.waitUntil([] { return tipOn("SkillLearningUI") != nullptr; }, "the tip on Upgrade");
  journey.stage().run(1);
  for (int slot = 3001; slot <= 3004; ++slot) {
    const engine::Node* place = test::findByTags(*uiMgr().find("SkillLearningUI"), {3000, slot});
    ASSERT_NE(place, nullptr);
    for (int frame = 0; frame < 20; ++frame) {
      EXPECT_FALSE(test::bubbleOf(*tipOn("SkillLearningUI")).intersects(place->getWorldBoundingBox()))
          << "the bubble on Upgrade lies over the equipped skill's place " << slot - 3000;
      journey.stage().step(1);
    }
  }
}

/// Plays `step` on the screen open now: its tip points at the middle of its control, whose tap does what it says.
void play(Journey& journey, const Step& step) {
  SCOPED_TRACE(step.name);
  journey.waitUntil([&] { return tipOn(step.screen) != nullptr && journey.shows(step.text); }, step.text);
  engine::Node& screen = *screenNamed(step.screen);
  journey.stage().run(1);  // the screen has come in
  engine::Node* target = step.target(screen);
  ASSERT_NE(target, nullptr) << "the control that the bubble points at";
  const engine::Weak<ForceGuidanceTips> tip = tipOn(step.screen);
  expectShownAt(*tip, *target, step.text);
  test::expectBubbleLeavesTheWordsOf(journey, *tip, *target, step.text, step.hemmedIn);
  test::expectTheStepsTextsFit(*tip, 1);
  test::expectBubbleLeavesItsNeighboursInView(journey, *tip, step.text);
  journey.stage().savePng(std::string("guidance/") + step.name + "-" +
                          std::to_string(static_cast<int>(engine::winSize().width)) + ".png");
  test::expectTheArrowOnItsTarget(journey.stage(), *tip);
  ASSERT_TRUE(tip) << "the tip, gone by itself over its swing";
  journey.stage().tap(*target);
  journey.waitForAnswers();
  journey.waitUntil(step.done, step.doneWhat, 5);
  journey.stage().step();
  EXPECT_EQ(tip.get(), nullptr) << "the step is over";
}

/// Walks the quest's path to the NPC who takes it back, follows `rows` of the dialog, and checks that the server paid
/// the quest's `gold`.
void handInForItsGold(Journey& journey, int quest, const std::vector<const char*>& rows, int gold) {
  int before = 0;
  journey.server().withSession([&](practice::Session& session) { before = session.character().gold; });
  handIn(journey, rows);
  journey.waitUntil([quest] { return Game::mMainRole->mRoleQuestMgr->checkQuestInFinishedList(quest); },
                    "the quest handed in");
  journey.server().withSession(
      [&](practice::Session& session) { EXPECT_EQ(session.character().gold, before + gold) << "the quest's gold"; });
}

/// Opens the quest log on the quests on offer, and saves its picture.
void lookAtTheQuestsOnOffer(Journey& journey, const std::string& picture) {
  journey.tapHandler("onMenuItemTaskClicked");
  journey.tapHandler("onMenuItemUnacceptTaskClicked");
  journey.stage().run(0.5f);
  journey.stage().savePng(picture);
}

}  // namespace

class GuidanceSteps : public Journey, public WithParamInterface<engine::Size> {};

// At level 4 the town points at the skills, whose screen points at the anger skill and then at its Upgrade button:
// the middle of each is the tap, and the second raises the skill. Then the screen closes by touch.
TEST_P(GuidanceSteps, AngerSkillRaisedByTappingTheMiddleOfUpgrade) {
  setWindowSize(GetParam());
  int anger = 0;
  addCharacter({.level = 3}, [&](practice::Character& character) {
    character.gold = 10000;
    character.saved["battlePoints"] = 100;
    for (const Json::Value& skill : character.saved["skills"]) {
      const SkillCfgDef* row = SkillCfg::getCfg(skill.asInt());
      if (row && row->getSKillType() == SkillType::Anger) anger = skill.asInt();
    }
  });
  enterTown();
  ASSERT_NE(anger, 0);
  reachLevel(*this, 4);
  ASSERT_TRUE(NewGuildMgr::mCurrent->mAngerSkillGuide);
  auto* town = MainUI::current();
  waitUntil([&] { return test::findByType<ForceGuidanceTips>(*town) != nullptr; }, "the town's tip on the skills");
  stage().run(1);
  expectTipLeavesTheWords(*this, *test::findByType<ForceGuidanceTips>(*town));
  test::expectTheArrowOnItsTarget(stage(), *test::findByType<ForceGuidanceTips>(*town));
  stage().tap(*test::findByHandler(*town, "onMenuItemSkillClicked"));
  waitUntil([] { return uiMgr().isOpen("SkillLearningUI"); }, "the skills");

  const auto studied = server().received<req_study_skill>().size();
  play(*this, kAngerSkillStep);
  expectLearnBubbleOffTheEquippedSkills(*this);
  play(*this, learnAngerStep([&] { return server().received<req_study_skill>().size() == studied + 1; }));
  EXPECT_EQ(server().received<req_study_skill>().back().skillId, anger + 1);
  EXPECT_FALSE(NewGuildMgr::mCurrent->mAngerSkillGuide);
  EXPECT_EQ(tipOn("SkillLearningUI"), nullptr);
  tapHandler("onMenuItemCloseClicked");
  waitUntil([] { return !uiMgr().isOpen("SkillLearningUI"); }, "the town, at a tap on the close button");
}

// The level that opens the anger skill's lesson may come with the town's icons unfolded round the skills' button:
// the bubble still points at the skills, near enough among the icons for its arrow to name them, and a tap on their
// middle opens them.
TEST_P(GuidanceSteps, AngerSkillTownTipPointsAtTheSkillsAmongTheUnfoldedIcons) {
  setWindowSize(GetParam());
  addCharacter({.level = 3});
  enterTown();
  tapHandler("onMenuItemHandClicked");
  stage().run(0.5f);
  reachLevel(*this, 4);
  auto* town = MainUI::current();
  waitUntil([&] { return test::findByType<ForceGuidanceTips>(*town) != nullptr; }, "the town's tip on the skills");
  stage().run(1);
  EXPECT_TRUE(shows("Raise your anger skill here."));
  stage().savePng("guidance/AngerSkillUnfolded-" + std::to_string(static_cast<int>(GetParam().width)) + ".png");
  test::expectTheArrowOnItsTarget(stage(), *test::findByType<ForceGuidanceTips>(*town));
  stage().tap(*test::findByHandler(*town, "onMenuItemSkillClicked"));
  waitUntil([] { return uiMgr().isOpen("SkillLearningUI"); }, "the skills");
}

// Taking the captain's "Practice Makes Perfect" points the town at the skills, whose screen holds its close while its
// bubble points at Upgrade: a tap on the middle of Upgrade raises the skill and frees the screen, which closes by
// touch.
TEST_P(GuidanceSteps, SkillRaisedByTappingTheMiddleOfUpgradeFromTheQuestThatAsks) {
  constexpr int kPracticeMakesPerfect = 3504;
  setWindowSize(GetParam());
  addCharacter({.level = 14}, [](practice::Character& character) {
    Json::Value& finished = character.saved["quests"]["finished"];
    for (int quest = 101; quest <= 123; ++quest) finished.append(quest);
    for (int quest = 3501; quest < kPracticeMakesPerfect; ++quest) finished.append(quest);
    // Each skill a level up already, as a hero of this level has them, and the means to raise one more.
    for (const int skill : RoleTpltCfg::getCfg(character.roleType)->skill_list)
      character.saved["skills"][std::to_string(skill / SKILLID_MOD_FACTOR)] = skill + 1;
    character.gold = 100000;
    character.saved["battlePoints"] = 1000;
  });
  enterTown();
  takeTheQuest(*this, "Practice Makes Perfect", {"[Side] Practice Makes Perfect (New)", "How?", "I will."});
  auto* town = MainUI::current();
  waitUntil([&] { return test::findByType<ForceGuidanceTips>(*town) != nullptr; }, "the town's tip on the skills");
  stage().run(1);
  EXPECT_TRUE(shows("Raise a skill here."));
  stage().savePng("guidance/RaiseASkillTown-" + std::to_string(static_cast<int>(GetParam().width)) + ".png");
  test::expectBubbleLeavesItsNeighboursInView(*this, *test::findByType<ForceGuidanceTips>(*town),
                                              "Raise a skill here.");
  test::tapWhatTheGuidanceNames(*this, *town, "the skills");
  waitUntil([] { return uiMgr().isOpen("SkillLearningUI"); }, "the skills");
  waitForText("Tap here to raise the skill.");
  stage().run(1);
  engine::Node& screen = *uiMgr().find("SkillLearningUI");
  const auto* close = dynamic_cast<engine::MenuItem*>(test::findByHandler(screen, "onMenuItemCloseClicked"));
  ASSERT_NE(close, nullptr);
  EXPECT_FALSE(close->isEnabled()) << "the lesson holds the screen until Upgrade";
  engine::Node* area = test::findByTags(screen, {1300});
  engine::Node* upgrade = area ? test::findByType<CItemButton>(*area) : nullptr;
  ASSERT_NE(upgrade, nullptr) << "Upgrade";
  stage().savePng("guidance/RaiseASkill-" + std::to_string(static_cast<int>(GetParam().width)) + ".png");

  const auto studied = server().received<req_study_skill>().size();
  stage().tap(upgrade->getWorldBoundingBox().center());
  waitForAnswers();
  EXPECT_THAT(server().received<req_study_skill>(), SizeIs(studied + 1)) << "the skill raised";
  EXPECT_FALSE(shows("Tap here to raise the skill."));
  EXPECT_FALSE(NewGuildMgr::mCurrent->mSkillUpgradeGuide);
  EXPECT_TRUE(close->isEnabled());
  waitUntil([] { return Game::mMainRole->mRoleQuestMgr->isCanSubmit(kPracticeMakesPerfect); },
            "the quest done by the raise");
  tapHandler("onMenuItemCloseClicked");
  waitUntil([] { return !uiMgr().isOpen("SkillLearningUI"); }, "the town, at a tap on the close button");
}

/// The pets that may cheer, which the lesson's last tip opened: the hero's owl goes to the first place, the lesson is
/// over, and the pets close by touch.
void putTheOwlInTheFirstCheeringPlace(Journey& journey) {
  journey.waitUntil([&] { return journey.shows("Choose a cheering pet"); }, "the pets that may cheer");
  journey.stage().run(0.5f);
  journey.stage().savePng("guidance/cheering-pets-" + std::to_string(static_cast<int>(engine::winSize().width)) +
                          ".png");
  journey.tapText("Storm Owl");
  journey.waitForAnswers();
  journey.tapText("OK");
  journey.waitForAnswers();
  ASSERT_THAT(journey.server().received<req_set_assist_pet>(), SizeIs(1));
  EXPECT_EQ(journey.server().received<req_set_assist_pet>()[0].position, 1);
  EXPECT_EQ(tipOn("PetMonsterUI"), nullptr);
  journey.tapHandler("onMenuItemCloseClicked");
  journey.waitUntil([] { return !uiMgr().isOpen("PetMonsterUI"); }, "the town, at a tap on the close button");
  EXPECT_FALSE(NewGuildMgr::mCurrent->mPetAssistGuide) << "the town would point at the pets again";
}

/// The town's tip on the pets' button, which slides out from under the expand button: its middle opens the pets.
const Step kPetsButton{"PetsButton",
                       kTown,
                       "Put a pet in a cheering place.",
                       [](engine::Node& town) { return test::findByHandler(town, "onMenuItemPetClicked"); },
                       [] { return uiMgr().isOpen("PetMonsterUI"); },
                       "the pets"};

// At level 2 the pets open: after their card the town points at their button, the pet screen's first opening at its
// Cheer tab, and then at the first cheering place; a tap on the middle of each goes there, and the screen answers
// every tap after.
TEST_P(GuidanceSteps, PetsFirstOpeningLeadsToTheCheeringPlaceAndAnswersTaps) {
  setWindowSize(GetParam());
  addCharacter({.level = 1});
  enterTown();
  reachLevel(*this, 2);
  ASSERT_TRUE(NewGuildMgr::mCurrent->mPetAssistGuide);
  play(*this, kPetsButton);

  play(*this, {"CheerTab", "PetMonsterUI", "Pets can cheer you on",
               [](engine::Node& screen) { return test::findByHandler(screen, "onMenuItemCheerPetsClicked"); },
               [this] { return shows("Put a pet in this place"); }, "the cheering page's tip"});
  const Step place{"CheeringPlace",
                   "PetMonsterUI",
                   "Put a pet in this place",
                   [](engine::Node& screen) -> engine::Node* {
                     // the frame of the one place open, which says that it is empty
                     engine::Node* empty = test::findByText(screen, "Empty");
                     return empty ? empty->getParent()->getChildByTag(kCheerFrame) : nullptr;
                   },
                   [this] { return shows("Choose a cheering pet"); },
                   "the pets that may cheer"};
  play(*this, place);
  // The pets left by OK with none chosen leave the place empty: the step comes again.
  tapText("OK");
  waitForAnswers();
  EXPECT_THAT(server().received<req_set_assist_pet>(), IsEmpty());
  play(*this, place);
  putTheOwlInTheFirstCheeringPlace(*this);
}

// The cheering lesson left before a pet stands in the first place, by Escape on its first step or on its second,
// comes back at the next opening of the pets, from its first step, until it is followed to its end.
TEST_P(GuidanceSteps, PetsLessonLeftByEscapeComesBackAtTheNextOpening) {
  setWindowSize(GetParam());
  addCharacter({.level = 1});
  enterTown();
  reachLevel(*this, 2);
  const auto openThePets = [this] {
    tapHandler("onMenuItemHandClicked");
    stage().run(0.5f);
    tapHandler("onMenuItemPetClicked");
    waitUntil([] { return uiMgr().isOpen("PetMonsterUI"); }, "the pets");
    waitForAnswers();
  };
  const auto leaveByEscape = [this] {
    stage().pressEditKey(engine::EditKey::Escape);
    waitUntil([] { return !uiMgr().isOpen("PetMonsterUI"); }, "the town, at Escape");
    tapHandler("onMenuItemHandClicked");  // fold the icons again
    stage().run(0.5f);
  };
  play(*this, kPetsButton);
  waitUntil([this] { return tipOn("PetMonsterUI") && shows("Pets can cheer you on"); }, "the lesson's first step");
  leaveByEscape();
  openThePets();
  waitUntil([this] { return tipOn("PetMonsterUI") && shows("Pets can cheer you on"); }, "the first step, again");
  stage().run(1);
  test::tapWhatTheGuidanceNames(*this, scene(), "Pets can cheer you on");
  waitUntil([this] { return tipOn("PetMonsterUI") && shows("Put a pet in this place"); }, "the second step");
  leaveByEscape();
  openThePets();
  test::followTips(*this, {"Pets can cheer you on", "Put a pet in this place"},
                   "guidance/PetsAfterEscape-" + std::to_string(static_cast<int>(GetParam().width)));
  if (HasFatalFailure()) return;
  putTheOwlInTheFirstCheeringPlace(*this);
}

// Where several pieces of equipment drop, level 2 also points the town at the pets' button as it slides out from
// under the expand button; its copy's middle opens the pets, which go on with the same lesson.
TEST_P(GuidanceSteps, PetsLessonStartsInTheTownWhereSeveralPiecesDrop) {
  setWindowSize(GetParam());
  overrideValue("gameFunction.ini", "equip", "state", "multipleEquipDrop");
  addCharacter({.level = 1});
  enterTown();
  reachLevel(*this, 2);
  test::followTips(*this, {localText(68273), "Pets can cheer you on", "Put a pet in this place"},
                   "guidance/PetsFromTheTown-" + std::to_string(static_cast<int>(GetParam().width)));
  if (HasFatalFailure()) return;
  putTheOwlInTheFirstCheeringPlace(*this);
}

// The cheering lesson goes on in the pets that may cheer: it points at the first card, then at OK, and a tap on the
// middle of each puts that pet in the first place, which raises the hero's battle force; the other cards wait.
TEST_P(GuidanceSteps, PetsLessonLeadsThroughTheChooserToAPetThatCheers) {
  setWindowSize(GetParam());
  addCharacter({.level = 1});
  enterTown();
  reachLevel(*this, 2);
  play(*this, kPetsButton);
  const int forceBefore = Game::mMainRole->getBattleForce();
  const std::string picture = "guidance/PetsThroughTheChooser-" + std::to_string(static_cast<int>(GetParam().width));
  test::followTips(*this, {"Pets can cheer you on", "Put a pet in this place"}, picture);
  if (HasFatalFailure()) return;
  // The pets closed before one is chosen leave the place empty: the lesson points at it again.
  waitUntil([this] { return tipOn("PetMonsterUI") && shows("Tap this pet"); }, "the first card's tip");
  test::tapTags(stage(), *test::findByType<PetChooseTableView>(scene()), {70000, 70001});  // the list's own close
  // A tap on another card, at either step, is refused as a tap off any tip is, and chooses nothing.
  const auto tapTheSecondCard = [this](const std::string& step) {
    auto* list = test::findByType<PetChooseTableView>(scene());
    auto* table = list ? test::findByType<engine::TableView>(*list) : nullptr;
    engine::TableViewCell* cell = table ? table->cellAtIndex(1) : nullptr;
    engine::Node* card = cell ? cell->getChildByTag(1013) : nullptr;
    ASSERT_NE(card, nullptr) << "a second pet in the list";
    const std::string why = localText(71795);
    waitUntil([&] { return !shows(why); }, "the last answer gone");
    stage().tap(card->getWorldBoundingBox().center());
    stage().run(0.2f);
    EXPECT_TRUE(shows(why)) << "a tap on the second card at \"" << step << "\" said nothing";
    EXPECT_FALSE(uiMgr().find<PetMonsterUI>()->candidates()[1].chosen)
        << "the second card chosen at \"" << step << "\"";
    EXPECT_TRUE(shows(step)) << "the step ended at a tap off it";
  };
  test::followTipsToTheLast(*this, {"Put a pet in this place", "Tap this pet"}, picture);
  if (HasFatalFailure()) return;
  tapTheSecondCard("Tap this pet");
  if (HasFatalFailure()) return;
  test::tapWhatTheGuidanceNames(*this, scene(), "Tap this pet");
  waitUntil([this] { return tipOn("PetMonsterUI") && shows(localText(12788)); }, "the tip on OK");
  stage().run(1);
  tapTheSecondCard(localText(12788));
  if (HasFatalFailure()) return;
  test::tapWhatTheGuidanceNames(*this, scene(), localText(12788));
  waitForAnswers();
  ASSERT_THAT(server().received<req_set_assist_pet>(), SizeIs(1));
  EXPECT_EQ(server().received<req_set_assist_pet>()[0].position, 1);
  EXPECT_NE(Game::mMainRole->getCheerPetByIndex(0), 0) << "a pet cheers in the first place";
  EXPECT_GT(Game::mMainRole->getBattleForce(), forceBefore) << "the cheering pet lends the hero its strength";
  EXPECT_EQ(tipOn("PetMonsterUI"), nullptr) << "the lesson is over";
}

/// A tap on `button` of the screen `screen` beside the lesson's step `step`, as a player tries the button he reads:
/// the refusal that says why stands off the screen's words, buttons and icons, the slots among them, where the screen
/// has room, and inside one of its panels, off the gilt of every panel, in lines that leave no word alone, as a screen
/// refused on here has room for it, and the step stays.
void expectRefusedBeside(Journey& journey, const char* screen, const std::string& step, engine::Node* button) {
  SCOPED_TRACE(step);
  ASSERT_NE(button, nullptr) << "the button beside \"" << step << "\"";
  journey.waitUntil([&] { return tipOn(screen) && journey.shows(step); }, step);
  journey.stage().run(1);  // the screen has come in
  const std::string why = localText(71795);
  journey.waitUntil([&] { return !journey.shows(why); }, "the last answer gone");
  journey.stage().tap(button->getWorldBoundingBox().center());
  journey.waitForText(why);
  journey.stage().run(0.2f);
  journey.stage().savePng(fmt::format("guidance/RefusedBeside-{}-{}.png", screen, engine::winSize().width));
  test::expectTheRefusalLeavesTheScreen(*tipOn(screen), true);
  test::expectTheStandingTipInsideOnePanel(*screenNamed(screen), why, {tipOn(screen)});
  EXPECT_TRUE(journey.shows(step)) << "the step ended at a tap off it";
}

/// A hero who has the gold and points for it reaches level 4 and opens the skills by the town's tip.
void openTheSkillsAtTheirLesson(Journey& journey) {
  journey.addCharacter({.level = 3}, [](practice::Character& character) {
    character.gold = 10000;
    character.saved["battlePoints"] = 100;
  });
  journey.enterTown();
  reachLevel(journey, 4);
  journey.waitUntil([] { return test::findByType<ForceGuidanceTips>(*MainUI::current()) != nullptr; },
                    "the skills' tip");
  journey.stage().run(1);
  journey.stage().tap(*test::findByHandler(*MainUI::current(), "onMenuItemSkillClicked"));
  journey.waitUntil([] { return uiMgr().isOpen("SkillLearningUI"); }, "the skills");
}

// Upgrade beside the lesson's tip on the anger skill.
TEST_P(GuidanceSteps, SkillsUpgradeBesideTheLessonIsRefusedOffTheSkillsIcons) {
  setWindowSize(GetParam());
  openTheSkillsAtTheirLesson(*this);
  engine::Node* area = test::findByTags(*screenNamed("SkillLearningUI"), {1300});
  // The detail panel has room between its requirements and the next level's words, in small type.
  expectRefusedBeside(*this, "SkillLearningUI", "This is your anger skill.",
                      area ? test::findByType<CItemButton>(*area) : nullptr);
}

// Fight on the pets' first page, beside the lesson's tip on the Cheer tab: the refusal keeps off the skill slots above
// the button, as off every word.
TEST_P(GuidanceSteps, PetsFightBesideTheLessonIsRefusedOffTheSkillSlots) {
  setWindowSize(GetParam());
  addCharacter({.level = 1});
  enterTown();
  reachLevel(*this, 2);
  play(*this, kPetsButton);
  expectRefusedBeside(*this, "PetMonsterUI", "Pets can cheer you on",
                      test::findByHandler(*screenNamed("PetMonsterUI"), "onMenuItemGoToFightingClicked"));
}

// A tap off the tip on Upgrade is refused; the tap on Upgrade that the refusal asked for then ends it, as the skill
// rises.
TEST_P(GuidanceSteps, SkillsRefusalEndsAtTheTapThatItAskedFor) {
  setWindowSize(GetParam());
  openTheSkillsAtTheirLesson(*this);
  play(*this, kAngerSkillStep);
  waitUntil([this] { return tipOn("SkillLearningUI") && shows("Upgrade it now!"); }, "the tip on Upgrade");
  stage().run(1);
  engine::Node& screen = *screenNamed("SkillLearningUI");
  engine::Node* skill = lastSprite(screen, "SkillTrain_AngerFrame.png");
  ASSERT_NE(skill, nullptr);
  const std::string why = localText(71795);
  waitUntil([&] { return !shows(why); }, "the last answer gone");
  stage().tap(skill->getWorldBoundingBox().center());
  waitForText(why);
  stage().run(0.7f);
  const auto studied = server().received<req_study_skill>().size();
  stage().tap(*learnAngerStep({}).target(screen));
  waitForAnswers();
  waitUntil([&] { return server().received<req_study_skill>().size() == studied + 1; }, "the skill raised");
  stage().step(2);
  EXPECT_FALSE(shows(why)) << "the refusal outlived the tap that it asked for";
}

// At level 10 the town points at the festivals, whose screen points at the money tree's card, and the tree at its
// shake, for each free shake of the day: the middle of each is the tap. Then the tree closes by touch.
TEST_P(GuidanceSteps, MoneyTreeShakenByTappingTheMiddleOfEachControl) {
  setWindowSize(GetParam());
  addCharacter({.level = 9});
  enterTown();
  reachLevel(*this, 10);
  ASSERT_TRUE(NewGuildMgr::mCurrent->mTreeGuide);
  play(*this, {"Festivals", kTown, "Festivals",
               [](engine::Node& town) { return test::findByHandler(town, "onMenuItementertainmentClicked"); },
               [] { return uiMgr().isOpen("FunnyActUI"); }, "the festivals"});
  play(*this, {"MoneyTreeCard", "FunnyActUI", "Shake the money tree: a few shakes a day are free!",
               [](engine::Node& screen) -> engine::Node* {
                 engine::Node* name = test::findByText(screen, "Money Tree");
                 return name ? name->getParent()->getChildByTag(kFestivalCardFrame) : nullptr;
               },
               [] { return uiMgr().isOpen("AdventureAwardUI"); }, "the money tree"});
  for (std::size_t shakes = 1; tipOn("AdventureAwardUI") || shakes == 1; ++shakes) {
    ASSERT_LE(shakes, 5u) << "the tip ends with the day's free shakes";
    play(*this, {"Shake", "AdventureAwardUI", localText(68278),
                 [](engine::Node& screen) { return test::findByHandler(screen, "onGetMoneyClicked"); },
                 [&] { return server().received<req_moneytreeop>().size() == shakes; }, "the shake"});
    if (HasFatalFailure()) return;
    EXPECT_THAT(texts(), Contains(HasSubstr("The tree dropped"))) << "the shake's gold, told";
    waitForAnswers();
    stage().run(0.5f);
  }
  EXPECT_FALSE(NewGuildMgr::mCurrent->mTreeGuide);
  tapHandler("onMenuItemCloseClicked");
  waitUntil([] { return !uiMgr().isOpen("AdventureAwardUI"); }, "the festivals, at a tap on the close button");
}

// At level 17, past the Old Mine, the captain's "Hired Swords" starts the hired allies' lesson as it is taken: the town
// points at the trials, and the trials at the hired allies' cell and then at their Go; a tap on the middle of each
// follows the lesson to the copies fought with a friend.
TEST_P(GuidanceSteps, HiredAlliesLessonFollowsTheQuestThatStartsIt) {
  setWindowSize(GetParam());
  addCharacter({.level = 17}, [](practice::Character& character) { test::finishTheQuestsUpTo(character, 3506); });
  enterTown();
  takeTheQuest(*this, "Hired Swords", {"[Side] Hired Swords (New)", "Where do I find one?", "I will."});
  auto* town = MainUI::current();
  waitUntil([&] { return test::findByType<ForceGuidanceTips>(*town) != nullptr; }, "the town's tip on the trials");
  stage().run(1);
  EXPECT_TRUE(shows(localText(68214)));
  expectTipLeavesTheWords(*this, *test::findByType<ForceGuidanceTips>(*town));
  test::expectBubbleLeavesItsNeighboursInView(*this, *test::findByType<ForceGuidanceTips>(*town), localText(68214));
  test::tapWhatTheGuidanceNames(*this, *town, "the trials");
  waitUntil([] { return uiMgr().isOpen("OrdinaryActivityUI"); }, "the trials");
  for (const int text : {68215, 68227}) {
    SCOPED_TRACE(localText(text));
    waitUntil([&] { return tipOn("OrdinaryActivityUI") != nullptr && shows(localText(text)); }, localText(text));
    stage().run(1);
    stage().savePng("guidance/HiredAllies-" + std::to_string(text) + "-" +
                    std::to_string(static_cast<int>(GetParam().width)) + ".png");
    test::expectBubbleLeavesItsNeighboursInView(*this, *tipOn("OrdinaryActivityUI"), localText(text));
    test::tapWhatTheGuidanceNames(*this, scene(), localText(text));
    if (HasFatalFailure()) return;
  }
  waitUntil([] { return uiMgr().isOpen("LevelChooseDialog"); }, "the copies fought with a friend");
  // The way into the first of them, beside a friend's hero, is what the quest asks.
  constexpr int kCamp = 506941;
  constexpr int kHiredSwords = 3507;
  press(*this, "onGoLevelItemTouchUpInsideClicked", kCamp);
  press(*this, "onMenuItemInviteFriends");
  waitUntil([] { return uiMgr().isOpen("TeamWithFriends"); }, "the friends to take along");
  stage().step(2);
  stage().savePng("guidance/HiredAllies-friends-" + std::to_string(static_cast<int>(GetParam().width)) + ".png");
  press(*this, "onMenuItemGoToItemCopyClicked");
  waitUntil([] { return Game::mMainRole->getSceneID() == kCamp && !Game::mIsSwitchingScene; }, "the camp");
  EXPECT_TRUE(Game::mMainRole->mRoleQuestMgr->isCanSubmit(kHiredSwords));
  server().withSession([](practice::Session& session) {
    const Json::Value& counters = session.character().saved["quests"]["doing"][std::to_string(kHiredSwords)];
    EXPECT_EQ(counters[0].asInt(), 1) << "the server counts the way in, for the next login";
  });
}

// Level 17 raises the pet arena's lesson, and the captain offers "Pets in the Trials" from the same level, whose own
// lesson starts as it is taken. The arena's tip holds the town, the quest log with it, until the arena's lesson has
// been followed to the pets' fight, which ends it: the quest's lesson then has the trials to itself. Back from the
// fight, the hero takes the captain's quest, follows its lesson to the trials, hands it in to the Elder for its award,
// and the quest log offers the next quest of its chain.
TEST_P(GuidanceSteps, ArenasLessonHoldsTheTownBeforeTheQuestOfItsLevel) {
  setWindowSize(GetParam());
  addCharacter({.level = 16}, [](practice::Character& character) { test::finishTheQuestsUpTo(character, 3508); });
  enterTown();
  riseALevel(*this);
  waitUntil([this] { return shows(localText(68225)); }, "the town's tip on the trials, for the arena");
  stage().run(1);
  tapHandler("onMenuItemTaskClicked");
  stage().run(1);
  const engine::Node* offered = test::findByHandler(scene(), "onMenuItemUnacceptTaskClicked");
  EXPECT_FALSE(offered && test::isOnScreen(*offered)) << "the quest log opened under the arena's tip";
  std::vector<std::string> tips;
  for (const int text : {68225, 68226, 68227, 68228, 68228, 68229, 68230}) tips.push_back(localText(text));
  test::followTips(*this, tips,
                   "guidance/ArenaBeforeItsLevelsQuest-" + std::to_string(static_cast<int>(GetParam().width)),
                   [this](ForceGuidanceTips& tip, const std::string&) { expectTipLeavesTheWords(*this, tip); });
  if (HasFatalFailure()) return;
  waitUntil([] { return Game::getMainRoleSceneType() == SceneType::PetArena; }, "the pets' fight", 60);
  EXPECT_FALSE(NewGuildMgr::mCurrent->mPetArenaGuide) << "the trials would point at the arena again";

  // The pets' fight over, the town opens the arena again, which the hero closes.
  waitUntil([] { return uiMgr().isOpen("ArenaTipUI"); }, "the end of the pets' fight", 180);
  tapHandler("onMenuItemGoCityClicked");
  waitForTown();
  waitUntil([] { return uiMgr().isOpen("PetArenaUI"); }, "the arena again in town");
  tapHandler("onMenuItemCloseClicked");
  waitUntil([] { return !uiMgr().isOpen("PetArenaUI"); }, "the town");
  stage().run(1);
  EXPECT_EQ(test::findByType<ForceGuidanceTips>(scene()), nullptr) << "no tip holds the town now";

  // The quest of the level, and its own lesson, to the pets' tab of the trials.
  takeTheQuest(*this, "Pets in the Trials", {"[Side] Pets in the Trials (New)", "Where are the trials?", "I will."});
  test::followTips(*this, {"Send your pets into the trials here.", "Your pets' trials are on this tab."},
                   "guidance/ArenaThenItsLevelsQuest-" + std::to_string(static_cast<int>(GetParam().width)),
                   [this](ForceGuidanceTips& tip, const std::string&) { expectTipLeavesTheWords(*this, tip); });
  if (HasFatalFailure()) return;
  waitUntil([] { return uiMgr().isOpen("OrdinaryActivityUI"); }, "the trials");
  stage().run(1);
  EXPECT_EQ(test::findByType<ForceGuidanceTips>(scene()), nullptr) << "the quest's lesson is over";
  tapHandler("onMenuItemCloseClicked");
  waitUntil([] { return !uiMgr().isOpen("OrdinaryActivityUI"); }, "the town, at a tap on the trials' close button");

  // The Elder hears what the hero saw, and takes the quest back for its award.
  constexpr int kPetsInTheTrials = 3509;
  handInForItsGold(*this, kPetsInTheTrials, {"[Side] Pets in the Trials (Talk)", "I saw them.", "I will."}, 1000);
  lookAtTheQuestsOnOffer(
      *this, "guidance/ArenaThenItsLevelsQuest-" + std::to_string(static_cast<int>(GetParam().width)) + "-next.png");
  EXPECT_TRUE(shows("A Lucky Capsule")) << "the next quest of the chain";
  EXPECT_FALSE(shows("Pets in the Trials"));
}

INSTANTIATE_TEST_SUITE_P(Journey, GuidanceSteps, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

/// The words of a lesson's bubble: a text of the game's, or the words of a row of the guidance table.
struct Words {
  Words(int text) : text(text) {}       // NOLINT(google-explicit-constructor): a table of texts reads so
  Words(const char* row) : row(row) {}  // NOLINT(google-explicit-constructor)
  int text = 0;
  const char* row = nullptr;

  std::string shown() const {
    if (text != 0) return localText(text);
    const Newguidance* step = NewguidanceCfg::getCfgByName(row);
    return step ? step->content : std::string("the guidance row ") + row;
  }
};

/// A tip, counted from 1 with the town's, whose bubble leaves every word under `within` (a path of tags from the screen
/// that holds the tip; the whole screen for none) to be read, as the figures beside what it points at.
struct ClearOf {
  int tip;
  test::TagPath within;
};

/// The texts that the bubble of a tip, counted from 1 with the town's, may cover.
struct HemmedIn {
  int tip;
  std::vector<std::string> texts;
};

/// What a lesson checks of some of its tips beyond what every tip keeps to, each rule naming its tips by their count
/// from 1 with the town's.
struct TipRules {
  std::vector<ClearOf> clearOf = {};
  /// The texts that the bubbles of tips may cover, where no place beside their targets is free of every text.
  std::vector<HemmedIn> hemmedIn = {};
  /// The tips whose bubbles stand inside the window's picture of their screen, clear of its gilt, over none of its
  /// buttons, with their arrows on their edges.
  std::vector<int> insideTheWindow = {};
  /// The tips under which the close button is a way out: it closes the pets' chooser that the tip stands on, whose
  /// place is pointed at again, or the screen of a way into a run, and the lesson with it (LessonsWayIn). The journey
  /// does not tap it there.
  std::vector<int> closedByTheirButton = {};
  /// The tips whose bubbles stand beside their screen's buttons, such as its close button, over none of them but their
  /// target's, though outside the window's picture.
  std::vector<int> offTheButtons = {};
  /// The tips that name a card of a row, such as a pet picker's first: they take their taps on that card alone, and
  /// their arrows' points lie on no other card of the row.
  std::vector<int> onTheirCardAlone = {};
  /// The tips that name a place drawn larger than a button, such as a pet's slot: they take a tap anywhere on it, a few
  /// points in from each of its corners as in its middle.
  std::vector<int> overTheirWholeTarget = {};
  /// The tips whose bubbles cover no part of what they name anywhere on their swing, such as a button that the player
  /// finds by its whole picture: only the arrow reaches it.
  std::vector<int> offTheirTarget = {};
};

/// A lesson as a hero meets it: a hero of a level, who does what raises the lesson (a level reached, a quest taken or
/// handed in), and then taps the middle of what each tip points at, in turn. After the last tip, the screen that the
/// lesson leads to answers a tap on its close button, if the lesson has not left it.
struct Lesson {
  const char* name;
  int level;
  void (*reach)(Journey&);  ///< what the player does that raises the lesson
  const char* screen;       ///< where the lesson ends; null for one that leads on into a copy
  std::vector<Words> tips;  ///< the words of the bubbles, the town's first
  void (*stock)(practice::Character&) = nullptr;
  void (*ends)(Journey&) = nullptr;     ///< what the screen shows when the lesson is over
  SceneType into = SceneType::Unknown;  ///< the kind of copy that a lesson without a screen leads into
  int townStep = 0;  ///< the step of guidance whose own words the town's tip shows, before the texts of `tips`
  TipRules rules = {};
};

bool within(const engine::Node* node, const engine::Node& ancestor) {
  for (; node; node = node->getParent()) {
    if (node == &ancestor) return true;
  }
  return false;
}

/// The buttons and controls of the screen that holds `tip`, in the window, but `target` and what holds it.
std::vector<engine::Node*> buttonsBeside(ForceGuidanceTips& tip, const engine::Node& target) {
  const engine::Rect window({}, engine::winSize());
  std::vector<engine::Node*> buttons;
  for (engine::Node* node : test::allNodes(*tip.getParent())) {
    if (within(node, tip) || !node->isVisibleInTree()) continue;
    const bool button = dynamic_cast<engine::MenuItem*>(node) || dynamic_cast<engine::Control*>(node);
    if (button && node != &target && !within(&target, *node) && node->getWorldBoundingBox().intersects(window))
      buttons.push_back(node);
  }
  return buttons;
}

/// Over two swings, the bubble of `tip` covers no button of its screen but `target`'s.
void expectOffTheButtons(Journey& journey, ForceGuidanceTips& tip, const engine::Node& target) {
  const std::vector<engine::Node*> buttons = buttonsBeside(tip, target);
  for (int frame = 0; frame < 90 && !::testing::Test::HasFailure(); ++frame) {
    const engine::Rect bubble = test::bubbleOf(tip);
    for (const engine::Node* button : buttons) {
      const engine::Rect under = button->getWorldBoundingBox().intersection(bubble);
      EXPECT_FALSE(under.size.width > 1 && under.size.height > 1)
          << "the bubble at " << PrintToString(bubble) << " covers a button at "
          << PrintToString(button->getWorldBoundingBox()) << ", frame " << frame;
    }
    journey.stage().step();
  }
}

/// The arrow of the bubble of `tip`; null while it has none.
const engine::Node* arrowOf(ForceGuidanceTips& tip) {
  auto* prompt = test::findByType<NewPromptUI>(tip);
  const engine::Node* arrow = nullptr;
  if (!prompt) return arrow;
  for (engine::Node* node : test::allNodes(*prompt)) {
    if (dynamic_cast<engine::Sprite*>(node) && !dynamic_cast<engine::Label*>(node)) arrow = node;
  }
  return arrow;
}

/// Over two swings, the bubble of `tip` stays inside the window's picture of its screen (its largest nine-slice in the
/// game's window, past the dialogs parked outside it), clear of the gilt that runs ten pixels in from its edges, covers
/// no button of the screen but `target`'s, and keeps its arrow on its edge, where it points from.
void expectInsideTheWindowBesideItsArrow(Journey& journey, ForceGuidanceTips& tip, const engine::Node& target) {
  constexpr float kGilt = 10;
  constexpr float kArrowReach = 4;  // how far off the bubble's edge the arrow may stand
  const engine::Rect screen({}, engine::winSize());
  engine::Rect panel;
  for (engine::Node* node : test::allNodes(*tip.getParent())) {
    if (within(node, tip) || !node->isVisibleInTree()) continue;
    const engine::Rect box = node->getWorldBoundingBox();
    if (dynamic_cast<engine::NineSlice*>(node) && screen.contains(box.origin) &&
        screen.contains({box.maxX(), box.maxY()}) && box.size.width > panel.size.width)
      panel = box;
  }
  const std::vector<engine::Node*> buttons = buttonsBeside(tip, target);
  ASSERT_GT(panel.size.width, 0) << "the window's picture";
  const engine::Rect inside(panel.origin + engine::Point(kGilt, kGilt),
                            engine::Size(panel.size.width - 2 * kGilt, panel.size.height - 2 * kGilt));
  const engine::Node* arrow = arrowOf(tip);
  ASSERT_NE(arrow, nullptr) << "the bubble's arrow";
  for (int frame = 0; frame < 90; ++frame) {
    const engine::Rect bubble = test::bubbleOf(tip);
    EXPECT_TRUE(inside.contains(bubble.origin) && inside.contains({bubble.maxX(), bubble.maxY()}))
        << "the bubble at " << PrintToString(bubble) << " crosses the gilt of the window at " << PrintToString(panel)
        << ", frame " << frame;
    for (const engine::Node* button : buttons) {
      const engine::Rect under = button->getWorldBoundingBox().intersection(bubble);
      EXPECT_FALSE(under.size.width > 1 && under.size.height > 1)
          << "the bubble at " << PrintToString(bubble) << " covers a button at "
          << PrintToString(button->getWorldBoundingBox()) << ", frame " << frame;
    }
    const engine::Rect point = arrow->getWorldBoundingBox();
    const engine::Rect reach(bubble.origin - engine::Point(kArrowReach, kArrowReach),
                             engine::Size(bubble.size.width + 2 * kArrowReach, bubble.size.height + 2 * kArrowReach));
    const bool along = (point.center().x >= bubble.minX() && point.center().x <= bubble.maxX()) ||
                       (point.center().y >= bubble.minY() && point.center().y <= bubble.maxY());
    EXPECT_TRUE(reach.intersects(point) && along)
        << "the arrow at " << PrintToString(point) << " stands off the bubble at " << PrintToString(bubble)
        << ", frame " << frame;
    if (::testing::Test::HasFailure()) return;
    journey.stage().step();
  }
}

/// The tip takes its taps on one card of a row of pets to choose, and over two swings its arrow's point lies on no
/// other card of that row: a tip that reached past its card would have the player tap the next.
void expectOnItsCardAlone(Journey& journey, ForceGuidanceTips& tip) {
  const std::optional<engine::Rect> taps = tip.buttonBox();
  ASSERT_TRUE(taps) << "where the tip takes its taps";
  // Each card of a row draws its chosen frame, hidden or not, over its whole back.
  std::vector<engine::Rect> cards;
  for (engine::Node* node : test::allNodes(journey.scene())) {
    if (node->getTag() == petcard::kChoiceChosenFrame && dynamic_cast<engine::NineSlice*>(node) &&
        node->getParent()->isVisibleInTree())
      cards.push_back(node->getWorldBoundingBox());
  }
  const auto own = std::ranges::find_if(cards, [&](const engine::Rect& card) { return card.contains(taps->center()); });
  ASSERT_NE(own, cards.end()) << "the card under the tip, at " << PrintToString(*taps);
  EXPECT_TRUE(own->contains(taps->origin) && own->contains({taps->maxX(), taps->maxY()}))
      << "the tip takes taps at " << PrintToString(*taps) << ", off its card at " << PrintToString(*own);
  const engine::Rect first = *own;
  std::erase_if(cards, [&](const engine::Rect& card) { return card == first; });
  ASSERT_THAT(cards, Not(IsEmpty())) << "the other cards of the row";
  const std::vector<engine::Rect>& others = cards;
  const engine::Node* arrow = arrowOf(tip);
  ASSERT_NE(arrow, nullptr) << "the bubble's arrow";
  for (int frame = 0; frame < 90; ++frame) {
    const engine::Rect point = NewPromptUI::pointOf(arrow->getWorldBoundingBox(), test::bubbleOf(tip));
    for (const engine::Rect& other : others) {
      const engine::Rect under = point.intersection(other);
      EXPECT_FALSE(under.size.width > 0 && under.size.height > 0)
          << "the arrow's point at " << PrintToString(point) << " lies on the card at " << PrintToString(other)
          << ", frame " << frame;
    }
    if (::testing::Test::HasFailure()) return;
    journey.stage().step();
  }
}

/// The tip takes a tap a few points in from each corner of `target`, where a player who aims at its edge taps.
void expectItTakesTheCornersOf(ForceGuidanceTips& tip, const engine::Node& target) {
  constexpr float kIn = 4;
  const std::optional<engine::Rect> taps = tip.buttonBox();
  ASSERT_TRUE(taps) << "where the tip takes its taps";
  const engine::Rect box = target.getWorldBoundingBox();
  for (const engine::Point corner :
       {engine::Point(box.minX() + kIn, box.minY() + kIn), engine::Point(box.maxX() - kIn, box.minY() + kIn),
        engine::Point(box.minX() + kIn, box.maxY() - kIn), engine::Point(box.maxX() - kIn, box.maxY() - kIn)}) {
    EXPECT_TRUE(taps->contains(corner)) << "the tip takes taps at " << PrintToString(*taps) << ", not at "
                                        << PrintToString(corner) << " on what it names at " << PrintToString(box);
  }
}

/// Over two swings, the bubble of `tip` covers no part of `target`.
void expectOffItsTarget(Journey& journey, ForceGuidanceTips& tip, const engine::Node& target) {
  const engine::Rect box = target.getWorldBoundingBox();
  for (int frame = 0; frame < 90; ++frame) {
    const engine::Rect bubble = test::bubbleOf(tip);
    const engine::Rect under = box.intersection(bubble);
    EXPECT_FALSE(under.size.width > 1 && under.size.height > 1)
        << "the bubble at " << PrintToString(bubble) << " covers what it names at " << PrintToString(box) << ", frame "
        << frame;
    if (::testing::Test::HasFailure()) return;
    journey.stage().step();
  }
}

/// Each quest of the main line up to `last`, handed in.
void finishTheMainLineTo(practice::Character& character, int last) {
  for (int quest = 101; quest <= last; ++quest) character.saved["quests"]["finished"].append(quest);
}

/// Past the first quests, so that the Elder's dialog holds only what the day brings.
void pastTheFirstQuests(practice::Character& character) { finishTheMainLineTo(character, 105); }

/// The day's ten daily quests handed in: the Elder has none left to give, and the page lists none.
void handInTheDaysDailyQuests(practice::Character& character) {
  pastTheFirstQuests(character);
  character.saved["quests"]["daily"] = 10;
}

/// The main line up to the Elder's thanks, which wait for the talk with him.
void onTheWayToTheElder(practice::Character& character) {
  finishTheMainLineTo(character, 104);
  character.saved["quests"]["doing"]["105"].append(0);
}

/// The main line past the forge, and every side quest of the town's NPCs but the captain's pet adventure.
void pastTheForge(practice::Character& character) {
  finishTheMainLineTo(character, 125);
  for (int quest = 3501; quest <= 3506; ++quest) character.saved["quests"]["finished"].append(quest);
}

void handInTheEldersThanks(Journey& journey) {
  handIn(journey, {"[Main] The Elder's Thanks (Talk)", "It is my home too.", "I will be here."});
}

/// The pet shown first set to fight at the pets' screen, and the Elder's thanks handed in after: the HUD shows the
/// pet's box when the gift's lesson points at the portrait.
void handInTheEldersThanksWithAPetFighting(Journey& journey) {
  journey.tapHandler("onMenuItemHandClicked");
  journey.stage().run(0.5f);
  press(journey, "onMenuItemPetClicked");
  journey.waitUntil([] { return uiMgr().isOpen("PetMonsterUI"); }, "the pets' screen");
  press(journey, "onMenuItemGoToFightingClicked");
  journey.waitUntil([] { return Game::mMainRole->getActivedPet() != nullptr; }, "a pet at the hero's side");
  journey.tapHandler("onMenuItemCloseClicked");
  journey.waitUntil([] { return !uiMgr().isOpen("PetMonsterUI"); }, "the town");
  handInTheEldersThanks(journey);
}

/// Gloomroot won, on the way back to the Elder.
void backFromGloomroot(practice::Character& character) {
  finishTheMainLineTo(character, 116);
  character.saved["quests"]["doing"]["117"].append(1);
}

void handInGloomroot(Journey& journey) { handIn(journey, {"[Main] Gloomroot (Complete)", "What is next?"}); }

/// The pet that the lesson chose shows the pet it evolves into, and is ready for it with a partner of the list.
void choseAPetThatEvolves(Journey& journey) {
  EXPECT_FALSE(journey.shows(localText(66645))) << "the chosen pet evolves no further";
  auto* pets = uiMgr().find<PetMonsterUI>();
  ASSERT_NE(pets, nullptr);
  EXPECT_NE(test::findByHandler(*pets, "onMenuItemTargetPetHeadClicked"), nullptr) << "the pet it evolves into";
  EXPECT_EQ(PetMonsterUI::getPetCanEvolutionState(pets->selectedPet()), 2) << "a partner to evolve with";
}

void withNoPet(practice::Character& character) { practice::removeAllPets(character); }

/// The chooser that lists no pet answers a tap on its own close button, over the copies' chooser.
void closesTheEmptyChooser(Journey& journey) {
  auto* pets = test::findByType<OperatePetTableView>(journey.scene());
  ASSERT_NE(pets, nullptr) << "the pets' chooser";
  EXPECT_THAT(pets->rows(), IsEmpty());
  const engine::Node* close = test::findByHandler(*pets, "onMenuItemCloseClicked");
  ASSERT_NE(close, nullptr);
  journey.stage().tap(close->getWorldBoundingBox().center());
  journey.stage().step(2);
  EXPECT_EQ(test::findByType<OperatePetTableView>(journey.scene()), nullptr) << "the pets' chooser, closed";
}

void takeThePetAdventureQuest(Journey& journey) {
  takeTheQuest(journey, {"[Side] A Pet's First Steps (New)", "How do I go?", "I will."});
}

/// The main line past the forge and the side quests of the levels before it, with the Old Mine still to come.
void pastTheForgeBeforeTheOldMine(practice::Character& character) {
  finishTheMainLineTo(character, 125);
  for (int quest = 3501; quest <= 3505; ++quest) character.saved["quests"]["finished"].append(quest);
}

/// As before the Old Mine, with the day's first box waiting under Today's red dot, beside Trials.
void pastTheForgeBeforeTheOldMineWithTheDaysBoxWaiting(practice::Character& character) {
  pastTheForgeBeforeTheOldMine(character);
  practice::setTodaysSchedulePoints(character, 40);
}

/// As before the Old Mine, with its one floor cleared today: its start is refused till a reset or the next day.
void pastTheForgeWithTheOldMineClearedToday(practice::Character& character) {
  pastTheForgeBeforeTheOldMine(character);
  Json::Value& record = character.saved["dungeons"]["1"];
  record["day"] = practice::today();
  record["level"] = -1;
  record["progress"] = 1;
}

/// The lesson holds no start: the cleared dungeon's says so at a tap on its middle, and sends nothing.
void startsNoRunOfTheClearedOldMine(Journey& journey) {
  EXPECT_FALSE(NewGuildMgr::mCurrent->mDungeonEntryGuide);
  EXPECT_TRUE(journey.shows("Cleared"));
  journey.tapHandler("onMenuItemStartClicked", 1);
  journey.waitForText("Every floor of this dungeon is cleared.");
  EXPECT_THAT(journey.server().received<req_begin_normal_dunge>(), IsEmpty());
}

void takeTheOldMine(Journey& journey) {
  takeTheQuest(journey, "The Old Mine", {"[Side] The Old Mine (New)", "How do I get there?", "I will go down."});
}

/// Past the captain's hired allies, with the Elder's pets' training still to come.
void pastTheHiredSwords(practice::Character& character) {
  finishTheMainLineTo(character, 125);
  for (int quest = 3501; quest <= 3507; ++quest) character.saved["quests"]["finished"].append(quest);
}

/// As past the hired allies, with the quest's elite copy, Hollow Heart, won before the quest is taken.
void pastTheHiredSwordsWithHollowHeartWon(practice::Character& character) {
  pastTheHiredSwords(character);
  constexpr int kHollowHeart = 504001;
  character.saved["eliteCopies"][std::to_string(kHollowHeart)] = kHollowHeart;
}

void takeThePetsTraining(Journey& journey) {
  takeTheQuest(journey, "Pets in Training", {"[Side] Pets in Training (New)", "Where is that?", "I will."});
}

/// The chooser that the pet centre opens offers the copy that the quest asks to win.
void offersTheQuestsCopy(Journey& journey) {
  EXPECT_TRUE(journey.shows("Hollow Heart")) << "the elite copy of the Elder's quest";
}

/// The guidance step of the Elder's quest to the underground, as the quest names it.
constexpr int kUndergroundStep = 103;

/// Thornbriar Gate won, on the way back to the Elder.
void backFromThornbriarGate(practice::Character& character) {
  finishTheMainLineTo(character, 109);
  character.saved["quests"]["doing"]["110"].append(1);
}

void handInThornbriarGate(Journey& journey) {
  handIn(journey, {"[Main] Thornbriar Gate (Complete)", "It was nothing."});
}

/// The guidance step that handing in Thornbriar Gate names, which opens the trials.
constexpr int kTrialsStep = 101;

/// The main line up to the Elder's "Star by Star", which waits for level 13, and the captain's quests before it.
void beforeStarByStar(practice::Character& character) {
  finishTheMainLineTo(character, 121);
  for (int quest = 3501; quest <= 3502; ++quest) character.saved["quests"]["finished"].append(quest);
}

void takeStarByStar(Journey& journey) {
  takeTheQuest(journey, "Star by Star", {"[Side] Star by Star (New)", "Which one?", "I will."});
}

/// The star that the lesson's last tap asked for, which the quest counts.
void litAStar(Journey& journey) {
  EXPECT_THAT(journey.server().received<req_constellupg>(), SizeIs(1)) << "a star of the first constellation";
}

/// The guidance step that taking "Star by Star" names, on the constellations' button folded under the expand button.
constexpr int kStarStep = 200;
constexpr int kStarControls = 1100;  // the star's cost, the points at hand, its chance and the light button

const Lesson kLessons[] = {
    // The daily quests open with the daily schedule's level, when the Elder has the first at once.
    // Its Go stands over the window's foot, beside Give up, under the rewards.
    {"DailyTask",
     2,
     riseALevel,
     "LevelChooseDialog",
     {68216, 68217},
     pastTheFirstQuests,
     nullptr,
     SceneType::Unknown,
     0,
     {.insideTheWindow = {2}}},
    // With no daily quest taken there is no Go to point at: the screen stays free.
    {"DailyTaskWithNoQuest", 2, riseALevel, "DailyTaskUI", {68216}, handInTheDaysDailyQuests},
    {"OpenGift", 2, handInTheEldersThanks, "BagUI", {68270, 68271, 68272}, onTheWayToTheElder},
    // The same with a pet fighting, whose box the HUD then shows.
    {"OpenGiftWithAPetFighting",
     2,
     handInTheEldersThanksWithAPetFighting,
     "BagUI",
     {68270, 68271, 68272},
     onTheWayToTheElder},
    {"PetEvolution",
     10,
     handInGloomroot,
     "PetMonsterUI",
     {68222, 68223, 68224},
     backFromGloomroot,
     choseAPetThatEvolves},
    // The trials lead to the adventure, whose screen leads into its first copy with the hero's pet.
    {"TrialsPetAdventure",
     15,
     takeThePetAdventureQuest,
     nullptr,
     {68248, 68249, 68250, 68250, 68251, 68252, 68253, 68254},
     pastTheForge,
     nullptr,
     SceneType::PetAdventure,
     0,
     {.closedByTheirButton = {6, 7}, .onTheirCardAlone = {6}, .overTheirWholeTarget = {5}}},
    // A few levels after the pet arena opens, the town leads to it through the trials, and the arena through its
    // formation, its strongest pet and the confirmation to a search, which starts the pets' fight.
    {"TrialsPetArena",
     16,
     riseALevel,
     nullptr,
     {68225, 68226, 68227, 68228, 68228, 68229, 68230},
     nullptr,
     nullptr,
     SceneType::PetArena,
     0,
     {.closedByTheirButton = {5, 6, 7}, .onTheirCardAlone = {5}, .offTheirTarget = {6, 7}}},
    // A level on, the pet trials: their cell, its Go, and in the copies' chooser the first copy, the pets chosen and
    // the way in.
    {"TrialsPetElite",
     17,
     riseALevel,
     nullptr,
     {68232, 68233, 68266, 68235, 68236, 68237, 68238, 68239},
     nullptr,
     nullptr,
     SceneType::PetEliteCopy,
     0,
     {.closedByTheirButton = {6, 7}, .onTheirCardAlone = {6}, .overTheirWholeTarget = {5}}},
    // The same for a hero with no pet: the chooser lists no card, so the lesson has none to point at and ends there,
    // leaving the screen free.
    {"TrialsPetEliteWithNoPet",
     17,
     riseALevel,
     "LevelChooseDialog",
     {68232, 68233, 68266, 68235, 68236},
     withNoPet,
     closesTheEmptyChooser},
    // Taking the Elder's Old Mine: the trials, their underground and its Go, and the first dungeon's way down, under
    // which the dungeons' close button still closes the list. The underground's bubble stands above the grid beside
    // the title's ribbon, off the close button.
    {"TrialsUnderground",
     16,
     takeTheOldMine,
     nullptr,
     {68265, 68266, 68267},
     pastTheForgeBeforeTheOldMine,
     nullptr,
     SceneType::Dungeon,
     kUndergroundStep,
     {.closedByTheirButton = {4}, .offTheButtons = {2}}},
    // The same with the day's box waiting, whose red dot stands on Today, beside Trials.
    {"TrialsUndergroundWithTheDaysBoxWaiting",
     16,
     takeTheOldMine,
     nullptr,
     {68265, 68266, 68267},
     pastTheForgeBeforeTheOldMineWithTheDaysBoxWaiting,
     nullptr,
     SceneType::Dungeon,
     kUndergroundStep,
     {.closedByTheirButton = {4}, .offTheButtons = {2}}},
    // Handing in Thornbriar Gate: the trials, the pet centre that leads to the elite copies and its Go, and in the
    // elite copies' chooser the first copy and the way in.
    {"TrialsEliteCopy",
     6,
     handInThornbriarGate,
     nullptr,
     {"eliteCopy", "eliteCopy_3", 68235, 68239},
     backFromThornbriarGate,
     nullptr,
     SceneType::EliteCopy,
     kTrialsStep},
    // Taking the Elder's "Star by Star": the constellations, their first constellation and its star.
    {"StarByStar",
     13,
     takeStarByStar,
     "StarUI",
     {"constellation_2", "constellation_3"},
     beforeStarByStar,
     litAStar,
     SceneType::Unknown,
     kStarStep,
     {.clearOf = {{2, {}}, {3, {kStarControls}}}, .closedByTheirButton = {3}}},
    // Taking the Elder's "Pets in Training": the trials, their pet centre and its Go, which opens the copies' chooser.
    {"TrialsPetCentre",
     18,
     takeThePetsTraining,
     "LevelChooseDialog",
     {68214, 68240, 68227},
     pastTheHiredSwords,
     offersTheQuestsCopy},
    // The same with Hollow Heart won before: the lesson leads to the chooser all the same, whose close button closes
    // it.
    {"TrialsPetCentreWithHollowHeartWon",
     18,
     takeThePetsTraining,
     "LevelChooseDialog",
     {68214, 68240, 68227},
     pastTheHiredSwordsWithHollowHeartWon,
     offersTheQuestsCopy},
};

void PrintTo(const Lesson& lesson, std::ostream* out) { *out << lesson.name; }

/// A tap on the close button of the screen that holds `tip`, which the tip holds, says why nothing happens: a lesson
/// leaves no tap unanswered. The tip's own target may be the close button; then the tap is the tip's, and is not made
/// here.
void expectTheHeldCloseButtonSaysWhy(Journey& journey, ForceGuidanceTips& tip) {
  engine::Node* screen = &tip;
  while (screen->getParent() && screen->getParent() != &journey.scene()) screen = screen->getParent();
  engine::Node* close = test::findByHandler(*screen, "onMenuItemCloseClicked");
  const std::optional<engine::Rect> button = tip.buttonBox();
  if (!close || (button && button->intersects(close->getWorldBoundingBox()))) return;
  const std::string why = localText(71795);
  journey.waitUntil([&] { return !journey.shows(why); }, "the last answer gone");
  journey.stage().tap(*close);
  journey.stage().run(0.2f);
  EXPECT_TRUE(journey.shows(why)) << "a tap on the close button neither closes the screen nor says why";
  test::expectTheRefusalLeavesTheScreen(tip);
  ASSERT_TRUE(tip.getParent() && tip.isVisibleInTree()) << "the close button ended the step";
}

class GuidanceLessons : public Journey, public WithParamInterface<std::tuple<Lesson, engine::Size>> {};

// Each lesson's tips, followed by taps on the middle of what they point at, lead through the screen, which keeps a
// way out by touch.
TEST_P(GuidanceLessons, EachTipTakesATapOnTheMiddleOfWhatItNames) {
  const Lesson& lesson = std::get<0>(GetParam());
  const engine::Size window = std::get<1>(GetParam());
  setWindowSize(window);
  addCharacter({.level = lesson.level}, [&](practice::Character& character) {
    character.gold = 100000;
    if (lesson.stock) lesson.stock(character);
  });
  enterTown();
  lesson.reach(*this);
  const std::string picture =
      std::string("guidance/") + lesson.name + "-" + std::to_string(static_cast<int>(window.width));
  std::vector<std::string> tips;
  if (lesson.townStep != 0) {
    const Newguidance* row = NewguidanceCfg::getCfg(lesson.townStep);
    ASSERT_NE(row, nullptr) << "the guidance of step " << lesson.townStep;
    tips.push_back(row->content);
  }
  for (const Words& words : lesson.tips) tips.push_back(words.shown());
  int shown = 0;
  test::followTips(*this, tips, picture, [&](ForceGuidanceTips& tip, const std::string& text) {
    ++shown;
    if (engine::Node* control = test::guidedControl(tip, scene())) {
      expectShownAt(tip, *control, text);
      const auto hemmed = std::find_if(lesson.rules.hemmedIn.begin(), lesson.rules.hemmedIn.end(),
                                       [&](const HemmedIn& row) { return row.tip == shown; });
      test::expectBubbleLeavesTheWordsOf(
          *this, tip, *control, text,
          hemmed != lesson.rules.hemmedIn.end() ? hemmed->texts : std::vector<std::string>{});
      if (std::ranges::find(lesson.rules.insideTheWindow, shown) != lesson.rules.insideTheWindow.end()) {
        expectInsideTheWindowBesideItsArrow(*this, tip, *control);
      }
      if (std::ranges::find(lesson.rules.offTheButtons, shown) != lesson.rules.offTheButtons.end()) {
        expectOffTheButtons(*this, tip, *control);
      }
      if (std::ranges::find(lesson.rules.onTheirCardAlone, shown) != lesson.rules.onTheirCardAlone.end()) {
        expectOnItsCardAlone(*this, tip);
      }
      if (std::ranges::find(lesson.rules.overTheirWholeTarget, shown) != lesson.rules.overTheirWholeTarget.end()) {
        expectItTakesTheCornersOf(tip, *control);
      }
      if (std::ranges::find(lesson.rules.offTheirTarget, shown) != lesson.rules.offTheirTarget.end()) {
        expectOffItsTarget(*this, tip, *control);
      }
    }
    if (std::ranges::find(lesson.rules.closedByTheirButton, shown) == lesson.rules.closedByTheirButton.end()) {
      expectTheHeldCloseButtonSaysWhy(*this, tip);
    }
    for (const ClearOf& clear : lesson.rules.clearOf) {
      if (clear.tip != shown) continue;
      engine::Node* words = clear.within.empty() ? tip.getParent() : test::findByTags(*tip.getParent(), clear.within);
      ASSERT_NE(words, nullptr) << "the words that the bubble leaves clear";
      test::expectBubbleLeavesTheWordsOf(*this, tip, *words, text);
    }
  });
  if (HasFatalFailure()) return;
  waitForAnswers();
  if (!lesson.screen) {
    waitUntil([&] { return Game::getMainRoleSceneType() == lesson.into; }, "the copy that the lesson leads into", 60);
    return;
  }
  waitUntil([&] { return uiMgr().isOpen(lesson.screen); }, lesson.screen, 60);
  stage().run(1);
  stage().savePng(picture + "-done.png");
  EXPECT_EQ(test::findByType<ForceGuidanceTips>(scene()), nullptr) << "the lesson is over";
  if (lesson.ends) lesson.ends(*this);
  tapHandler("onMenuItemCloseClicked");
  waitUntil([&] { return !uiMgr().isOpen(lesson.screen); }, "the town, at a tap on the close button");
}

INSTANTIATE_TEST_SUITE_P(Journey, GuidanceLessons,
                         Combine(ValuesIn(kLessons), Values(engine::Size{1136, 640}, engine::Size{960, 640})),
                         [](const TestParamInfo<std::tuple<Lesson, engine::Size>>& param) {
                           return test::sizeName(std::get<0>(param.param).name, std::get<1>(param.param));
                         });

// With the Old Mine cleared today, taking the quest starts no lesson: it would end at the grey start of the only
// dungeon that it points at. The town and the trials hold no tip; the dungeons' list, opened by hand, says why the
// Old Mine starts nothing.
TEST_F(Journey, UndergroundLessonSkippedWhileTheOldMineIsClearedToday) {
  addCharacter({.level = 16}, pastTheForgeWithTheOldMineClearedToday);
  enterTown();
  takeTheOldMine(*this);
  ASSERT_FALSE(HasFatalFailure());
  stage().run(1);
  EXPECT_EQ(test::findByType<ForceGuidanceTips>(scene()), nullptr) << "the town points at no trials";
  tapHandler("OnMenuItemEquipPetclicked");
  waitUntil([] { return uiMgr().isOpen("OrdinaryActivityUI"); }, "the trials");
  stage().run(1);
  EXPECT_EQ(test::findByType<ForceGuidanceTips>(scene()), nullptr) << "the trials point at no underground";
  constexpr int kUnderground = 3;
  tapHandler("onDescAwardTouchUpInsideClicked", kUnderground);
  tapHandler("onMenuItemGoToActivityClicked");
  waitUntil([] { return uiMgr().isOpen("DungeonsUI"); }, "the dungeons");
  stage().run(1);
  EXPECT_EQ(test::findByType<ForceGuidanceTips>(scene()), nullptr);
  startsNoRunOfTheClearedOldMine(*this);
}

/// A lesson whose last tip points at a deed that costs, such as a way into a run, and the button that leaves that
/// screen without the lesson.
struct WayIn {
  const char* lesson;           ///< its name in the table of lessons
  const char* exit;             ///< the handler of the button that leaves the screen, or its popup, without going in
  const char* stays = nullptr;  ///< the screen that the exit leaves open, whose own close button then closes it
  void (*undone)(Journey&) = nullptr;  ///< checks that the deed was not asked of the server, beside the run
};

/// No star was lit, and the lesson is over: the constellations, opened again from the HUD, hold no tip.
void litNoStarAndEnded(Journey& journey) {
  EXPECT_THAT(journey.server().received<req_constellupg>(), IsEmpty()) << "a star lit";
  engine::Node* star = test::findByHandler(journey.scene(), "onMenuItemStarUPClicked");
  if (!star || !test::isOnScreen(*star)) {
    journey.tapHandler("onMenuItemHandClicked");
    journey.stage().run(0.5f);
  }
  press(journey, "onMenuItemStarUPClicked");
  journey.waitUntil([] { return uiMgr().isOpen("StarUI"); }, "the constellations again");
  journey.stage().run(1);
  EXPECT_EQ(test::findByType<ForceGuidanceTips>(journey.scene()), nullptr)
      << "the lesson came back at the next opening";
  journey.tapHandler("onMenuItemCloseClicked");
  journey.waitUntil([] { return !uiMgr().isOpen("StarUI"); }, "the town, at a tap on the close button");
}

void PrintTo(const WayIn& way, std::ostream* out) { *out << way.lesson; }

const WayIn kWaysIn[] = {
    {"TrialsEliteCopy", "onMenuItemDialogCloseClicked", "LevelChooseDialog"},
    {"TrialsPetElite", "onMenuClosePetEliteEntryClicked", "LevelChooseDialog"},
    {"TrialsPetAdventure", "onMenuClosePetAdventureEntryClicked", "PetAdventureUI"},
    {"TrialsPetArena", "onMenuItemCloseClicked"},
    {"TrialsUnderground", "onMenuItemCloseClicked"},
    {"StarByStar", "onMenuItemCloseClicked", nullptr, litNoStarAndEnded},
};

class LessonsWayIn : public Journey, public WithParamInterface<std::tuple<WayIn, engine::Size>> {};

// A player led to the way into a run who would rather not go in now leaves as he would without the lesson: its last
// tip leaves the exit free, a tap on it ends the lesson, and no run starts (the star lesson, whose screen a player
// opens again at will, is looked for there).
TEST_P(LessonsWayIn, LeavesTheExitFreeAndStartsNoRun) {
  const WayIn& way = std::get<0>(GetParam());
  const auto row =
      std::ranges::find_if(kLessons, [&](const Lesson& lesson) { return lesson.name == std::string(way.lesson); });
  ASSERT_NE(row, std::end(kLessons)) << way.lesson;
  const Lesson& lesson = *row;
  setWindowSize(std::get<1>(GetParam()));
  addCharacter({.level = lesson.level}, [&](practice::Character& character) {
    character.gold = 100000;
    if (lesson.stock) lesson.stock(character);
  });
  enterTown();
  lesson.reach(*this);
  std::vector<std::string> tips;
  if (lesson.townStep != 0) tips.push_back(NewguidanceCfg::getCfg(lesson.townStep)->content);
  for (const Words& words : lesson.tips) tips.push_back(words.shown());
  test::followTipsToTheLast(*this, tips, std::string("guidance/WayIn-") + lesson.name);
  if (HasFatalFailure()) return;
  tapHandler(way.exit);
  waitUntil([&] { return test::findByType<ForceGuidanceTips>(scene()) == nullptr; }, "the lesson ended by the exit");
  if (way.stays) {
    waitUntil([&] { return uiMgr().isOpen(way.stays); }, way.stays);
    tapHandler("onMenuItemCloseClicked");
    waitUntil([&] { return !uiMgr().isOpen(way.stays); }, "the screen closed by its button");
  }
  stage().run(2);
  EXPECT_TRUE(Game::mainRoleIsInTown()) << "no run started";
  if (lesson.into != SceneType::Unknown) {
    EXPECT_NE(Game::getMainRoleSceneType(), lesson.into);
  }
  if (way.undone) way.undone(*this);
  EXPECT_EQ(test::findByType<ForceGuidanceTips>(scene()), nullptr) << "the lesson came back";
}

INSTANTIATE_TEST_SUITE_P(Journey, LessonsWayIn,
                         Combine(ValuesIn(kWaysIn), Values(engine::Size{1136, 640}, engine::Size{960, 640})),
                         [](const TestParamInfo<std::tuple<WayIn, engine::Size>>& param) {
                           return test::sizeName(std::get<0>(param.param).lesson, std::get<1>(param.param));
                         });

/// A full page of stacks of twenty kinds, each of five, the Elder's kind of gift among them in the middle of the second
/// row, which the gift that his thanks bring joins.
void holdingAFullPageAroundAGift(practice::Character& character) {
  onTheWayToTheElder(character);
  constexpr int kFirstMaterial = 101;  // Gold Pouch, the Elder's gift, is the eighth kind from here
  for (int cell = 0; cell < 20; ++cell) {
    Json::Value& grid = character.saved["bag"].append(Json::arrayValue);
    grid.append(kFirstMaterial + cell);
    grid.append(5);
  }
}

// The gift in the middle of a full page: beside it the neighbours' counts above and below, and less room to the grid's
// rim than the bubble's width. Its bubble still stands beside the gift inside the bag's window, not out across the
// window's frame, and the tap on the gift's middle opens its panel; there the bubble on Use stands inside the window
// too, off the page's words and controls, and the tap on Use's middle opens the gift.
TEST_P(GuidanceSteps, GiftInTheMiddleOfAFullPageKeepsItsBubbleInTheWindowBesideIt) {
  setWindowSize(GetParam());
  addCharacter({.level = 2}, holdingAFullPageAroundAGift);
  enterTown();
  handInTheEldersThanks(*this);
  const std::string tap = localText(68271);
  const std::string picture = "guidance/GiftOnAFullPage-" + std::to_string(static_cast<int>(GetParam().width));
  test::followTipsToTheLast(*this, {localText(68270), tap}, picture);
  if (HasFatalFailure()) return;
  stage().savePng(picture + "-2.png");
  ForceGuidanceTips& tip = *test::shownTip(scene());
  const engine::Node* gift = test::guidedControl(tip, scene());
  ASSERT_NE(gift, nullptr) << "the gift";
  const engine::Rect cell = gift->getWorldBoundingBox();
  // The window's picture: the largest panel of the bag inside the window, past the dialogs parked outside it, and
  // neither the lesson's mask nor the bubble.
  const engine::Rect screen({}, engine::winSize());
  engine::Rect window;
  for (engine::Node* node : test::allNodes(*uiMgr().find("BagUI"))) {
    const auto* panel = dynamic_cast<engine::NineSlice*>(node);
    const engine::Rect box = node->getWorldBoundingBox();
    if (panel && panel->getFrame() && panel->getFrame()->getName() != "Transparent.png" && !within(node, tip) &&
        node->isVisibleInTree() && screen.contains(box.origin) && screen.contains({box.maxX(), box.maxY()}) &&
        box.size.width > window.size.width)
      window = box;
  }
  ASSERT_GT(window.size.width, 0) << "the bag's window";
  constexpr float kGilt = 10;
  const auto expectInsideTheWindow = [&](const engine::Rect& bubble, int frame) {
    EXPECT_TRUE(bubble.minX() >= window.minX() + kGilt && bubble.maxX() <= window.maxX() - kGilt &&
                bubble.minY() >= window.minY() + kGilt && bubble.maxY() <= window.maxY() - kGilt)
        << "the bubble at " << PrintToString(bubble) << " crosses the frame of the window at " << PrintToString(window)
        << ", frame " << frame;
  };
  constexpr float kBeside = 12 + NewPromptUI::kSwing;  // the room for the arrow, and the swing
  constexpr int kSwingFrames = 90;
  for (int frame = 0; frame < kSwingFrames && !HasFailure(); ++frame) {
    const engine::Rect bubble = test::bubbleOf(tip);
    expectInsideTheWindow(bubble, frame);
    const float gap = std::max({bubble.minX() - cell.maxX(), cell.minX() - bubble.maxX(), bubble.minY() - cell.maxY(),
                                cell.minY() - bubble.maxY()});
    EXPECT_LE(gap, kBeside) << "the bubble at " << PrintToString(bubble) << " stands off the gift at "
                            << PrintToString(cell) << ", frame " << frame;
    stage().step();
  }
  test::tapWhatTheGuidanceNames(*this, scene(), tap);
  if (HasFatalFailure()) return;
  const int index = test::findByType<BagItemsUI>(scene())->mSelectedIndex;
  test::followTipsToTheLast(*this, {localText(68272)}, picture + "-open");
  if (HasFatalFailure()) return;
  ForceGuidanceTips& use = *test::shownTip(scene());
  for (int frame = 0; frame < kSwingFrames && !HasFailure(); ++frame) {
    expectInsideTheWindow(test::bubbleOf(use), frame);
    stage().step();
  }
  test::followTips(*this, {localText(68272)}, picture + "-open");
  if (HasFatalFailure()) return;
  waitUntil([&] { return !server().received<req_useitem>().empty(); }, "the gift opened");
  EXPECT_EQ(server().received<req_useitem>().back().bagIndex, index) << "the gift in the middle of the page";
}

// The gift in the fourth column, eight kinds before it as a new hero gathers them: its panel hangs left of it with Use
// alone in its middle, whose one-line bubble would stand out past the bag's window on the right, over Tidy. It stands
// inside the window, off every other button, its arrow on Use, and the tap on Use's middle opens the gift.
TEST_P(GuidanceSteps, GiftOfTheFourthColumnKeepsItsBubbleOnUseInsideTheWindow) {
  setWindowSize(GetParam());
  addCharacter({.level = 2}, [](practice::Character& character) {
    onTheWayToTheElder(character);
    constexpr int kKinds[] = {101, 102, 103, 104, 105, 106, 107, 109};  // stacks that keep apart from the pouch
    std::vector<ItemGroup> stacks;
    for (const int kind : kKinds) stacks.emplace_back(kind, 2);
    practice::fillBag(character, stacks);
  });
  enterTown();
  handInTheEldersThanks(*this);
  const std::string use = localText(68272);
  const std::string picture = "guidance/GiftOfTheFourthColumn-" + std::to_string(static_cast<int>(GetParam().width));
  test::followTipsToTheLast(*this, {localText(68270), localText(68271), use}, picture);
  if (HasFatalFailure()) return;
  ForceGuidanceTips& tip = *test::shownTip(scene());
  const engine::Node* target = test::guidedControl(tip, scene());
  ASSERT_NE(target, nullptr) << "Use";
  expectInsideTheWindowBesideItsArrow(*this, tip, *target);
  if (HasFailure()) return;
  test::expectTheArrowOnItsTarget(stage(), tip);
  const int index = test::findByType<BagItemsUI>(scene())->mSelectedIndex;
  EXPECT_EQ(index % BagItemsUI::kColumns, 3) << "the gift's column";
  test::followTips(*this, {use}, picture + "-open");
  if (HasFatalFailure()) return;
  waitUntil([&] { return !server().received<req_useitem>().empty(); }, "the gift opened");
  EXPECT_EQ(server().received<req_useitem>().back().bagIndex, index) << "the gift in the fourth column";
}

// The daily quests' lesson left by Escape while it points at Go comes back at the next opening of the daily quests,
// until Go is tapped; meanwhile a tap on a control that it holds, such as the close button, says why nothing happens.
TEST_P(GuidanceSteps, DailyQuestsLessonLeftByEscapeComesBackAtTheNextOpening) {
  setWindowSize(GetParam());
  addCharacter({.level = 2}, pastTheFirstQuests);
  enterTown();
  riseALevel(*this);
  const std::string go = localText(68217);
  waitUntil([this] { return shows(localText(68216)); }, "the town's tip on the daily quests");
  stage().run(1);
  test::expectBubbleLeavesItsNeighboursInView(*this, *test::findByType<ForceGuidanceTips>(scene()), localText(68216));
  test::tapWhatTheGuidanceNames(*this, scene(), localText(68216));
  waitUntil([&] { return tipOn("DailyTaskUI") && shows(go); }, "the tip on Go");
  stage().run(1);
  tapHandler("onMenuItemCloseClicked");
  waitUntil([this] { return shows(localText(71795)); }, "why the close button does nothing");
  EXPECT_TRUE(uiMgr().isOpen("DailyTaskUI")) << "the lesson holds the close button";
  stage().pressEditKey(engine::EditKey::Escape);
  waitUntil([] { return !uiMgr().isOpen("DailyTaskUI"); }, "the town, at Escape");
  tapHandler("onMenuItemDailytaskClicked");
  waitUntil([] { return uiMgr().isOpen("DailyTaskUI"); }, "the daily quests, again");
  waitForAnswers();
  test::followTips(*this, {go}, "guidance/DailyTaskAfterEscape-" + std::to_string(static_cast<int>(GetParam().width)));
  if (HasFatalFailure()) return;
  waitUntil([] { return uiMgr().isOpen("LevelChooseDialog"); }, "the copy that the daily quest names");
  EXPECT_FALSE(NewGuildMgr::mCurrent->mDailyTaskGuide) << "the lesson is over";
}

// The level that opens the daily quests announces other functions too: the town's lesson waits behind each
// announcement, over the town, and shows again once the last has gone.
TEST_P(GuidanceSteps, TownsLessonWaitsBehindTheLevelsAnnouncements) {
  setWindowSize(GetParam());
  addCharacter({.level = 2}, pastTheFirstQuests);
  enterTown();
  server().withSession([](practice::Session& session) {
    const practice::Character& hero = session.character();
    practice::giveExp(session, RoleCfg::getCfg(RoleType2Job(hero.roleType), hero.level)->getExp() - hero.exp);
  });
  waitUntil([] { return uiMgr().find("NewConfirmDialog") != nullptr; }, "the level's announcement");
  stage().run(1);
  const engine::Weak<ForceGuidanceTips> lesson = test::findByType<ForceGuidanceTips>(*MainUI::current());
  ASSERT_TRUE(lesson) << "the town's lesson that the level starts";
  EXPECT_FALSE(test::isOnScreen(*lesson)) << "the lesson shows with the announcement";
  stage().savePng("guidance/LessonBehindAnnouncement-" + std::to_string(static_cast<int>(GetParam().width)) + ".png");
  test::putAwayAnnouncements(*this);
  waitUntil([&] { return lesson && test::isOnScreen(*lesson) && shows(localText(68216)); }, "the lesson, again");
  test::tapWhatTheGuidanceNames(*this, scene(), localText(68216));
  waitUntil([] { return tipOn("DailyTaskUI") != nullptr; }, "the daily quests' tip on Go");
}

/// From the town's path button to the copies at the gate, and `copy` won by hand, its anger lesson followed where the
/// first copies give it; then home.
void winAtTheGate(Journey& journey, int copy) {
  journey.tapHandler("onMenuItemPathFindingClicked");
  journey.waitUntil([] { return uiMgr().isOpen("LevelChooseDialog"); }, "the copies at the gate", 60);
  journey.tapHandler("onGoLevelItemTouchUpInsideClicked", copy);
  journey.tapText("Enter");
  const std::string anger = NewguidanceCfg::getCfgByName("anger")->content;
  test::fightUntil(journey, [&] {
    if (FightingUI::current() && journey.shows(anger)) {
      journey.stage().tap(FightingUI::current()->node(1400, 1401).getWorldPosition());
      journey.waitForAnswers();
    }
    return Game::getState() == GameState::Won;
  });
  journey.waitUntil(
      [&] {
        if (uiMgr().isOpen("BattleDialog")) journey.tapHandler("onMenuItemDialogClicked");
        return uiMgr().isOpen("BattleSuccessUI");
      },
      "the victory", 60);
  test::takeTheAwardHome(journey, nullptr);
}

// A level reached in a copy is announced on the way back to town, where the lesson that it starts is built with the
// town: the lesson waits behind the cards there too, and a tap while a card shows is the card's, so that the page that
// the lesson opens never lies under a card.
TEST_P(GuidanceSteps, TownsLessonWaitsBehindTheCardsOfALevelReachedInACopy) {
  constexpr int kForestRoad = 503001;  // the copy that "Clear the Road" asks to win again
  setWindowSize(GetParam());
  addCharacter({.level = 2}, [](practice::Character& character) {
    finishTheMainLineTo(character, 103);
    character.saved["quests"]["doing"]["104"].append(0);
    character.exp = RoleCfg::getCfg(RoleType2Job(character.roleType), character.level)->getExp() - 1;
  });
  enterTown();
  winAtTheGate(*this, kForestRoad);
  ASSERT_EQ(Game::mMainRole->getLvl(), 3) << "the copy's experience";

  const auto shownTip = [this]() -> ForceGuidanceTips* {
    for (engine::Node* node : test::allNodes(scene())) {
      if (auto* tip = dynamic_cast<ForceGuidanceTips*>(node); tip && tip->isVisibleInTree()) return tip;
    }
    return nullptr;
  };
  bool tipWithACard = false;
  waitUntil(
      [&] {
        const bool card = uiMgr().find("NewConfirmDialog") != nullptr;
        tipWithACard = tipWithACard || (card && shownTip());
        return card && test::findByType<ForceGuidanceTips>(*MainUI::current()) != nullptr;
      },
      "the level's card, and the lesson that it starts");
  stage().run(1);
  tipWithACard = tipWithACard || shownTip();
  stage().savePng("guidance/LessonBehindTheCardsAfterACopy-" + std::to_string(static_cast<int>(GetParam().width)) +
                  ".png");
  EXPECT_FALSE(tipWithACard) << "a lesson's bubble shows with the card";
  // The player taps where the lesson's button lies under the card: the tap is the card's.
  const engine::Node* dailies = test::findByHandler(*MainUI::current(), "onMenuItemDailytaskClicked");
  ASSERT_NE(dailies, nullptr);
  stage().tap(*dailies);
  waitForAnswers();
  EXPECT_FALSE(uiMgr().isOpen("DailyTaskUI")) << "the daily quests' page opened under the card";
  test::putAwayAnnouncements(*this);
  waitUntil([&] { return shownTip() && shows(localText(68216)); }, "the lesson, once the cards are gone");
  test::tapWhatTheGuidanceNames(*this, scene(), localText(68216));
  waitUntil([] { return tipOn("DailyTaskUI") != nullptr; }, "the daily quests' tip on Go");
  EXPECT_EQ(uiMgr().find("NewConfirmDialog"), nullptr) << "a card over the daily quests' page";
}

// The Elder's thanks bring a hero of level 3 to level 4 in town: the quest's gift, the level's anger skill and the
// stars that the level folds under the expand button each have their lesson. The player meets one bubble at a time,
// the others waiting behind the card and the lesson before, and follows them all by taps. The bag holds pouches
// already, so that the gift's panel offers Use all beside Use, and items round the gift's cell.
TEST_P(GuidanceSteps, LessonsOfAQuestAndOfItsLevelComeOneAtATime) {
  setWindowSize(GetParam());
  addCharacter({.level = 3}, [](practice::Character& character) {
    onTheWayToTheElder(character);
    character.saved["battlePoints"] = 100;  // the anger skill's next level
    character.exp = RoleCfg::getCfg(RoleType2Job(character.roleType), character.level)->getExp() - 1;
    // A row of materials, then an energy tonic and the pouches, to which the quest's own is added.
    constexpr int kFirstRow[] = {101, 102, 103, 104, 118};
    constexpr int kTonic = 107;
    constexpr int kGoldPouch = 108;
    const auto stock = [&character](int item, int count) {
      Json::Value grid(Json::arrayValue);
      grid.append(item);
      grid.append(count);
      character.saved["bag"].append(grid);
    };
    for (const int item : kFirstRow) stock(item, 20);
    stock(kTonic, 11);
    stock(kGoldPouch, 5);
  });
  enterTown();
  const std::string size = std::to_string(static_cast<int>(GetParam().width));
  // Every bubble in sight, a lesson's or the expand button's own; the card's words are none.
  const auto bubbles = [this] {
    std::vector<std::string> shown;
    for (engine::Node* node : test::allNodes(scene())) {
      auto* bubble = dynamic_cast<NewPromptUI*>(node);
      if (!bubble || !bubble->isVisibleInTree() || !test::isOnScreen(*bubble)) continue;
      for (engine::Node* inner : test::allNodes(*bubble)) {
        if (auto* words = dynamic_cast<engine::Label*>(inner); words && !words->getString().empty()) {
          shown.push_back(words->getString());
          break;
        }
      }
    }
    return shown;
  };
  std::vector<std::string> together;
  const auto watch = [&] {
    if (const std::vector<std::string> shown = bubbles(); shown.size() > 1 && together.empty()) {
      together = shown;
      stage().savePng("guidance/TwoLessons-" + size + ".png");
    }
  };
  handInTheEldersThanks(*this);
  ASSERT_EQ(Game::mMainRole->getLvl(), 4) << "the quest's experience";
  waitUntil([&] { return uiMgr().find("NewConfirmDialog") != nullptr; }, "the level's card");
  stage().run(1);
  EXPECT_THAT(bubbles(), IsEmpty()) << "a bubble with the card";
  test::putAwayAnnouncements(*this);

  // Follows the tip with those words; its bubble covers nothing of what `clearOf` names on the screen that it opens.
  int step = 0;
  const auto follow = [&](const std::string& text, engine::Node* screen = nullptr,
                          const std::vector<test::TagPath>& clearOf = {},
                          const std::function<void(ForceGuidanceTips&)>& also = {}) {
    waitUntil(
        [&] {
          watch();
          return test::shownTip(scene()) && shows(text);
        },
        text);
    stage().run(1);
    stage().savePng("guidance/LevelFourLessons-" + size + "-" + std::to_string(++step) + ".png");
    ForceGuidanceTips& tip = *test::shownTip(scene());
    test::expectTheStepsTextsFit(tip, step);
    test::expectBubbleLeavesItsNeighboursInView(*this, tip, text);
    for (const test::TagPath& path : clearOf) {
      engine::Node* covered = screen ? test::findByTags(*screen, path) : nullptr;
      ASSERT_NE(covered, nullptr) << text;
      EXPECT_FALSE(test::bubbleOf(tip).intersects(covered->getWorldBoundingBox()))
          << "the bubble \"" << text << "\" lies over " << testing::PrintToString(path);
    }
    if (also) also(tip);
    test::tapWhatTheGuidanceNames(*this, scene(), text);
  };
  const auto leave = [&](const char* screen) {
    waitUntil([&] { return uiMgr().isOpen(screen) && !tipOn(screen); }, "the end of the lesson");
    tapHandler("onMenuItemCloseClicked");
    waitUntil([&] { return !uiMgr().isOpen(screen); }, "the town");
  };
  // The level's lesson came first; the quest's gift waits for it.
  follow(NewguidanceCfg::getCfgByName("skillLearn")->content);
  play(*this, kAngerSkillStep);
  expectLearnBubbleOffTheEquippedSkills(*this);
  stage().savePng("guidance/LevelFourLessons-" + size + "-learn.png");
  play(*this, learnAngerStep([] { return tipOn("SkillLearningUI") == nullptr; }));
  leave("SkillLearningUI");
  follow(localText(68270));
  // The items beside the gift stay in view: the player tells the gift apart from them.
  follow(localText(68271), nullptr, {}, [this](ForceGuidanceTips& tip) {
    const engine::Node* gift = test::guidedControl(tip, scene());
    for (int frame = 0; frame < 26; ++frame) {
      for (engine::Node* node : test::findByType<BagItemsUI>(scene())->getChildren()) {
        auto* item = dynamic_cast<CItemButton*>(node);
        if (!item || item == gift || !test::isOnScreen(*item)) continue;
        const engine::Rect box = item->getWorldBoundingBox();
        const engine::Rect under = test::bubbleOf(tip).intersection(box);
        EXPECT_FALSE(under.size.width > 1 && under.size.height > 1)
            << "the bubble on the gift lies over the item at " << PrintToString(box);
      }
      if (HasFailure()) return;
      stage().step(1);
    }
  });
  // The bag's cells round the gift stay in view, with what they hold, and the arrow points at Use, not at Use all.
  follow(localText(68272), test::findByType<BagItemsUI>(scene()), {{1800, 1810}}, [this](ForceGuidanceTips& tip) {
    const engine::Rect use = test::guidedControl(tip, scene())->getWorldBoundingBox();
    const std::vector<engine::Node*> parts = test::allNodes(tip);
    const auto arrow = std::ranges::find_if(parts, [](engine::Node* part) {
      const auto* sprite = dynamic_cast<engine::Sprite*>(part);
      return sprite && sprite->getImageName() == "Newbie_tiparrow.png";
    });
    ASSERT_NE(arrow, parts.end()) << "the bubble's arrow";
    const engine::Point point = (*arrow)->getWorldBoundingBox().center();
    EXPECT_TRUE((point.x >= use.minX() && point.x <= use.maxX()) || (point.y >= use.minY() && point.y <= use.maxY()))
        << "the arrow at " << PrintToString(point) << " lines up with Use at " << PrintToString(use);
    // No other button of the panel lies on the way from the arrow to Use, for the player to take for it.
    constexpr int kSteps = 20;
    for (engine::Node* node : test::allNodes(*test::findByType<BagItemsUI>(scene()))) {
      if (!dynamic_cast<engine::MenuItem*>(node) || !test::isOnScreen(*node)) continue;
      const engine::Rect box = node->getWorldBoundingBox();
      if (box.contains(use.center())) continue;
      for (int step = 0; step <= kSteps; ++step) {
        const engine::Point on = point + (use.center() - point) * (static_cast<float>(step) / kSteps);
        if (!box.contains(on)) continue;
        ADD_FAILURE() << "the arrow at " << PrintToString(point) << " points at Use across the button at "
                      << PrintToString(box);
        break;
      }
    }
    for (int frame = 0; frame < 26; ++frame) {
      for (engine::Node* cell : test::findByType<BagItemsUI>(scene())->getChildren()) {
        const auto* grid = dynamic_cast<engine::Sprite*>(cell);
        if (!grid || grid->getImageName() != BagItemsUI::kGridImage || !test::isOnScreen(*grid)) continue;
        const engine::Rect under = test::bubbleOf(tip).intersection(grid->getWorldBoundingBox());
        EXPECT_FALSE(under.size.width > 1 && under.size.height > 1)
            << "the bubble on Open lies over the bag's cell at " << PrintToString(grid->getWorldBoundingBox());
      }
      if (HasFailure()) return;
      stage().step(1);
    }
  });
  leave("BagUI");
  waitUntil(
      [&] {
        watch();
        return !bubbles().empty();
      },
      "the expand button's bubble");
  stage().run(1);
  watch();
  EXPECT_THAT(together, IsEmpty()) << "two bubbles at once";
}

// A new hero reaches level 2 in the first copy: back in town the pets' card comes first, with no lesson over it, and
// then the town points at the pets' button, whose middle opens the pets on their own lesson.
TEST_P(GuidanceSteps, PetsLessonFollowsTheirCardOnTheWayBackFromTheFirstCopy) {
  constexpr int kForestRoad = 503001;  // the copy of "The Forest Road"
  setWindowSize(GetParam());
  addCharacter({.level = 1}, [](practice::Character& character) {
    finishTheMainLineTo(character, 101);
    character.saved["quests"]["doing"]["102"].append(0);
  });
  enterTown();
  winAtTheGate(*this, kForestRoad);
  ASSERT_EQ(Game::mMainRole->getLvl(), 2) << "the copy's experience";
  waitUntil([this] { return uiMgr().find("NewConfirmDialog") != nullptr && shows("Pets"); }, "the pets' card");
  stage().run(1);
  EXPECT_FALSE(tipOn(kTown) && tipOn(kTown)->isVisibleInTree()) << "a lesson with the card";
  test::putAwayAnnouncements(*this);
  play(*this, kPetsButton);
  waitUntil([this] { return tipOn("PetMonsterUI") && shows("Pets can cheer you on"); }, "the pets' own lesson");
}

/// How many items the bag holds before the gift that the Elder's thanks give, in which window: the count moves the
/// gift's cell, and with it the gift's panel and the bubble that points at its Use.
class GiftLessonInABag : public Journey, public WithParamInterface<std::tuple<int, engine::Size>> {};

// Wherever the gift lies on the bag's page, its lesson leaves the page dots in view beside the words and buttons round
// it, as every bubble does: the player counts the bag's pages by them.
TEST_P(GiftLessonInABag, LeavesThePageDotsInViewWhereverTheGiftLies) {
  const auto [before, window] = GetParam();
  setWindowSize(window);
  addCharacter({.level = 2}, [before](practice::Character& character) {
    onTheWayToTheElder(character);
    // Materials and tonics that stack apart from the gift's pouch, a stack to a grid.
    constexpr int kItems[] = {101, 102, 103, 104, 105, 106, 107, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118};
    std::vector<ItemGroup> stacks;
    for (int grid = 0; grid < before; ++grid) stacks.emplace_back(kItems[grid % std::size(kItems)], 1 + grid / 17);
    practice::fillBag(character, stacks);
  });
  enterTown();
  handInTheEldersThanks(*this);
  test::followTips(*this, {localText(68270), localText(68271), localText(68272)},
                   fmt::format("guidance/GiftInABag-{}-{}", before, static_cast<int>(window.width)));
}

INSTANTIATE_TEST_SUITE_P(Journey, GiftLessonInABag,
                         Combine(Values(2, 6, 9, 10, 13, 17), Values(engine::Size{1136, 640}, engine::Size{960, 640})),
                         [](const TestParamInfo<std::tuple<int, engine::Size>>& param) {
                           return fmt::format("{}Before_{}", std::get<0>(param.param),
                                              test::sizeName(std::get<1>(param.param)));
                         });

class CapsulesAfterTheUnderground : public Journey, public WithParamInterface<engine::Size> {};

// The underground's lesson, which the Elder's Old Mine starts, leaves the capsules' lesson waiting: back from the first
// dungeon, the festivals lead the hero to the free egg, its draw and the closes, as from the town's own tip, and the
// bag opens on what the egg gave.
TEST_P(CapsulesAfterTheUnderground, FestivalsLeadToTheFreeEgg) {
  constexpr int kCopperEgg = 2;  // the capsules' free egg
  const std::string picture =
      "guidance/CapsulesAfterTheUnderground-" + std::to_string(static_cast<int>(GetParam().width));
  setWindowSize(GetParam());
  addCharacter({.level = 16}, [](practice::Character& character) {
    character.gold = 100000;
    pastTheForgeBeforeTheOldMine(character);
  });
  enterTown();
  takeTheOldMine(*this);
  std::vector<std::string> tips{NewguidanceCfg::getCfg(kUndergroundStep)->content};
  for (const int text : {68265, 68266, 68267}) tips.push_back(localText(text));
  test::followTips(*this, tips, picture + "-underground");
  if (HasFatalFailure()) return;
  waitUntil([] { return Game::getState() == GameState::Playing && FightingUI::current(); }, "the first dungeon", 60);
  EXPECT_TRUE(NewGuildMgr::mCurrent->mTwistEggGuide) << "the capsules' lesson waits for the festivals";

  // A run given up leads home.
  tapHandler("onMenuItemGotoCityClicked");
  tapText("OK");
  waitForText("OK");
  waitForAnswers();
  tapHandler("onMenuItemConfirmClicked");
  waitForTown();
  tapHandler("onMenuItementertainmentClicked");
  test::followTips(*this,
                   {"Try the capsules!", "Try this egg", "Draw it here.", "Close it to go on.", "Close it to go on."},
                   picture + "-capsules", [this](ForceGuidanceTips& tip, const std::string& text) {
                     if (engine::Node* control = test::guidedControl(tip, scene()))
                       test::expectBubbleLeavesTheWordsOf(*this, tip, *control, text);
                   });
  if (HasFatalFailure()) return;
  waitUntil([] { return uiMgr().isOpen("BagUI"); }, "the bag, open on what the egg gave");
  ASSERT_THAT(server().received<req_twistegg_get>(), SizeIs(1));
  EXPECT_EQ(server().received<req_twistegg_get>()[0].egg_id, kCopperEgg);
}

INSTANTIATE_TEST_SUITE_P(Journey, CapsulesAfterTheUnderground, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

// The Elder's "Pets in Training" played to its end: its lesson leads to the chooser that the pet centre opens, where
// the hero enters the Hollow Heart and wins it with a pet at his side, as the pet centre's elite copies are
// fought; the Elder then takes the quest back for its award, and the quest log offers the quests of the level still
// open.
TEST_F(Journey, PetsInTrainingIsWonInTheEliteCopyAndHandedIn) {
  constexpr int kPetsInTraining = 3508;
  constexpr int kHeartOfTheHollow = 504001;
  addCharacter({.level = 18}, [](practice::Character& character) {
    pastTheHiredSwords(character);
    character.energy = 60;
    character.saved["pets"]["list"][0]["battle"] = true;  // the fox that has fought beside the hero since level 2
  });
  enterTown();
  takeThePetsTraining(*this);
  std::vector<std::string> tips;
  for (const int text : {68214, 68240, 68227}) tips.push_back(localText(text));
  test::followTips(*this, tips, "guidance/PetsInTraining");
  if (HasFatalFailure()) return;
  waitUntil([] { return uiMgr().isOpen("LevelChooseDialog"); }, "the elite copies' chooser");
  waitForAnswers();
  stage().run(1);
  stage().savePng("guidance/PetsInTraining-chooser.png");
  tapHandler("onGoLevelItemTouchUpInsideClicked", kHeartOfTheHollow);
  tapText("Enter");
  waitUntil([] { return Game::mMainRole->getSceneID() == kHeartOfTheHollow && !Game::mIsSwitchingScene; },
            "the Hollow Heart", 30);
  ASSERT_NE(Game::mMainRole->getPet(), nullptr) << "the hero's pet fights beside him";
  const auto foxGrowth = [this] {
    std::pair<int, int> levelAndExp;
    server().withSession([&](practice::Session& session) {
      const Json::Value& fox = session.character().saved["pets"]["list"][0];
      levelAndExp = {fox["level"].asInt(), fox["exp"].asInt()};
    });
    return levelAndExp;
  };
  const std::pair<int, int> before = foxGrowth();
  test::fightUntil(*this, [] { return uiMgr().isOpen("BattleSuccessUI"); });
  EXPECT_TRUE(Game::mMainRole->mRoleQuestMgr->isCanSubmit(kPetsInTraining)) << "the win is what the quest asks";
  test::takeTheAwardHome(*this, "guidance/PetsInTraining-won.png");
  EXPECT_GT(foxGrowth(), before) << "the pet centre's award: experience for the pet that fought";

  handInForItsGold(*this, kPetsInTraining, {"[Side] Pets in Training (Complete)", "I will."}, 1500);
  lookAtTheQuestsOnOffer(*this, "guidance/PetsInTraining-next.png");
  EXPECT_TRUE(shows("Ruined Watch") && shows("Pets in the Trials")) << "the quests of the level still open";
  EXPECT_FALSE(shows("Pets in Training"));
}
