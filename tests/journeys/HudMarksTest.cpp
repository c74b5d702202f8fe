// The town HUD's marks, guidances and notices, played: a notice of the server that waits behind its icon, a red dot
// that slides with the HUD's lists, a quest's step that points at the button it needs, a refusal that loses nothing,
// and odd data.

#include <fmt/core.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/game/Game.h"
#include "common/Clock.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Numbers.h"
#include "config/role/ItemCfg.h"
#include "config/role/RoleCfg.h"
#include "config/role/RoleTpltCfg.h"
#include "config/system/NewguidanceCfg.h"
#include "config/world/BattleFormulas.h"
#include "config/world/MonsterCfg.h"
#include "config/world/SeparateResIDs.h"
#include "config/world/SkillCfg.h"
#include "core/item/BackBag.h"
#include "core/item/Equipment.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "core/role/Role.h"
#include "engine/scene/Director.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "features/arena/ArenaResultUI.h"
#include "features/guide/Guide.h"
#include "features/pet/PetMonsterUI.h"
#include "features/quest/RoleQuestMgr.h"
#include "features/quest/TaskDialog.h"
#include "features/quest/TaskUI.h"
#include "features/wakeboss/WakeBoss.h"
#include "features/wakeboss/WakeBossMgr.h"
#include "graph/Graph.h"
#include "graph/Kit.h"
#include "graph/ObjLayer.h"
#include "practice_server/Session.h"
#include "practice_server/features/Days.h"
#include "practice_server/features/Growth.h"
#include "practice_server/features/Pets.h"
#include "protocol/messages/Arena.h"
#include "protocol/messages/Award.h"
#include "protocol/messages/Bag.h"
#include "protocol/messages/Pet.h"
#include "protocol/messages/Property.h"
#include "protocol/messages/RealPvp.h"
#include "protocol/messages/Skill.h"
#include "protocol/messages/TeamCopy.h"
#include "protocol/messages/WakeBoss.h"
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
#include "uilogic/widgets/ForceGuidanceTips.h"
#include "uilogic/widgets/NewPromptUI.h"

using namespace testing;
using test::Journey;
using test::putAwayAnnouncements;

namespace {

constexpr int kBossGroup = 1004;
constexpr int kStatueGroup = 1201;  // a name wider than the words before it
constexpr int kBossHall = 506952;
constexpr int kEmberFox = 1;
constexpr int kWoods = 503001;
constexpr int kTrialsQuest = 110;
constexpr int kSkillPicture = 10006;  // the frame of a skill's picture in its cell

MainUI& hud() { return *MainUI::current(); }

/// The HUD's icon of that handler is there to be tapped.
bool iconShown(const std::string& handler) {
  MainUI* town = MainUI::current();
  const auto* icon = town ? dynamic_cast<engine::MenuItem*>(test::findByHandler(*town, handler)) : nullptr;
  return icon && test::isOnScreen(*icon) && icon->isEnabled();
}

/// The icon of that handler covers no other button that is on screen.
void expectClearOfTheOtherButtons(const std::string& handler) {
  const auto* icon = test::findByHandler(hud(), handler);
  ASSERT_NE(icon, nullptr) << handler;
  for (engine::Node* node : test::allNodes(hud())) {
    const auto* other = dynamic_cast<engine::MenuItem*>(node);
    if (!other || other == icon || !test::isOnScreen(*other)) continue;
    EXPECT_FALSE(icon->getWorldBoundingBox().intersects(other->getWorldBoundingBox()))
        << handler << " covers " << other->getHandlerName();
  }
}

/// Nothing else that the HUD shows in the window, such as the ring of a highlighted icon, is drawn over the open panel.
void expectNothingDrawnOver(const engine::Node& panel) {
  const engine::Rect window({}, engine::winSize());
  for (engine::Node* child : hud().getChildren()) {
    if (child == &panel || !child->isVisible() || child->getChildren().empty()) continue;
    if (!window.contains(child->getWorldPosition())) continue;
    EXPECT_LT(child->getDepth(), panel.getDepth())
        << "a node at " << child->getWorldPosition().x << "," << child->getWorldPosition().y << " over the panel";
  }
}

/// How far the middle of a line of the open notice, the texts of these tags together, lies from the panel's middle.
float offCentre(std::initializer_list<int> tags) {
  std::optional<engine::Rect> line;
  for (const int tag : tags) {
    const engine::Rect box = test::findByTags(hud(), {988000, 1000, tag})->getWorldBoundingBox();
    line = line ? line->united(box) : box;
  }
  return line->center().x - test::findByTags(hud(), {988000})->getWorldPosition().x;
}

bool wakeNoticeOpen() {
  const engine::Node* panel = test::findByTags(hud(), {988000});
  return panel && test::isOnScreen(*panel);
}

/// The practice world's clock reaches the next hour, at which a hero of another server wakes the player's boss.
void reachTheNextHour(Journey& journey) {
  constexpr std::time_t kHour = std::time_t{60} * 60;
  Clock::set((Clock::now() / kHour + 1) * kHour - 1);
  journey.stage().run(2);
  journey.waitForAnswers();
}

std::string bossName() {
  const MonsterCfgDef* monster = MonsterCfg::getCfg(MonsterCfg::getAnyMonsterID(kBossGroup));
  return monster ? monster->name : "";
}

void pushWake(Journey& journey, const std::string& name, const std::string& server, int bossGroup = kBossGroup) {
  notify_wake_boss_boss_waked notice;
  notice.waker.roleId = 9999;
  notice.waker.name = name;
  notice.waker.serverName = server;
  notice.bossGroupId = bossGroup;
  notice.secondsToRefresh = 600;
  journey.server().push(notice);
  journey.waitUntil([] { return iconShown("onMenuItemWakeBossNtyClicked"); }, "the woken boss's icon");
}

}  // namespace

// A boss woken on another server waits behind its icon; the panel says who woke which boss, in names of any script
// and with % signs as they are. Closing it leaves nothing pending; a challenge that comes too late is refused with its
// reason and leaves the hero in town; and on the hour, when a hero of another server wakes the player's boss, the
// challenge takes the hero into the boss's hall.
TEST_F(Journey, HudMarksWokenBossWaitsBehindItsIconAndLeadsToTheFight) {
  setWindowSize({960, 640});  // the narrowest window, where the icon stands closest to the others
  addCharacter({.level = 15});
  enterTown();
  EXPECT_FALSE(iconShown("onMenuItemWakeBossNtyClicked")) << "nobody woke the boss yet";

  pushWake(*this, "张%s伟", "百%d服", kStatueGroup);
  EXPECT_FALSE(wakeNoticeOpen()) << "the panel waits for the icon";
  expectClearOfTheOtherButtons("onMenuItemWakeBossNtyClicked");
  // The icon has a caption under it like the HUD's other buttons.
  const auto* icon = dynamic_cast<const engine::MenuItem*>(test::findByHandler(hud(), "onMenuItemWakeBossNtyClicked"));
  ASSERT_NE(icon, nullptr);
  const engine::Label* caption = icon->getCaption();
  EXPECT_TRUE(caption && caption->isVisible() && caption->getString().find_first_not_of(' ') != std::string::npos)
      << "the woken boss's icon has no caption";
  tapHandler("onMenuItemWakeBossNtyClicked");
  EXPECT_TRUE(wakeNoticeOpen());
  expectNothingDrawnOver(*test::findByTags(hud(), {988000}));
  EXPECT_TRUE(shows("[百%d服] 张%s伟"));
  // Every line stands in the middle: the boss's name, the waker, and the words before the name with the name.
  for (const auto& line : {std::initializer_list<int>{3}, {1}, {4, 2}}) {
    EXPECT_NEAR(offCentre(line), 0, 1) << "the line of label " << *line.begin();
  }
  EXPECT_FALSE(iconShown("onMenuItemWakeBossNtyClicked")) << "the notice is read";
  EXPECT_FALSE(WakeBossMgr::mCurrent->NoticePending);
  tapHandler("onMenuItemWakeBossNtyCloseClicked");
  EXPECT_FALSE(wakeNoticeOpen());

  // The practice boss sleeps: this wake was over before the challenge.
  pushWake(*this, "Ysolde", "Frost Reach");
  tapHandler("onMenuItemWakeBossNtyClicked");
  tapText("Challenge");
  waitForAnswers();
  EXPECT_TRUE(shows("The boss has already fallen.")) << "the refusal says why";
  EXPECT_FALSE(wakeNoticeOpen());
  ASSERT_NE(MainUI::current(), nullptr) << "the hero stays in town";
  EXPECT_THAT(server().received<req_wake_boss_enter_copy>(), SizeIs(1));

  reachTheNextHour(*this);
  waitUntil([] { return iconShown("onMenuItemWakeBossNtyClicked"); }, "the icon of the hour's wake");
  stage().savePng("hud_marks/wake-icon.png");
  tapHandler("onMenuItemWakeBossNtyClicked");
  EXPECT_TRUE(shows("[Ember Vale] Brann"));
  EXPECT_TRUE(shows("has woken"));
  ASSERT_FALSE(bossName().empty());
  EXPECT_TRUE(shows(bossName()));
  stage().savePng("hud_marks/wake-notice.png");
  tapText("Challenge");
  waitUntil([] { return Game::mMainRole->getSceneID() == kBossHall; }, "the boss's hall", 30);
}

class WokenBossCard : public Journey, public WithParamInterface<engine::Size> {};

// At each window size the card reads "has woken Ogre Chief" with one space between the words and the boss's name, as
// one text in their type would have.
TEST_P(WokenBossCard, PartsTheWordsAndTheBossByOneSpace) {
  setWindowSize(GetParam());
  addCharacter({.level = 15});
  enterTown();
  pushWake(*this, "Brann", "Ember Vale");
  tapHandler("onMenuItemWakeBossNtyClicked");
  ASSERT_TRUE(wakeNoticeOpen());
  const auto* words = test::findByTags<engine::Label>(hud(), {988000, 1000, 4});
  const auto* name = test::findByTags<engine::Label>(hud(), {988000, 1000, 2});
  ASSERT_TRUE(words && name);
  ASSERT_EQ(name->getString(), bossName());
  const auto widthOf = [words](const std::string& text) {
    return engine::Label(text, words->getFontName(), words->getFontSize()).getContentSize().width;
  };
  const float oneSpace =
      widthOf(words->getString() + " " + name->getString()) - widthOf(words->getString()) - widthOf(name->getString());
  const float gap = name->getWorldBoundingBox().minX() - words->getWorldBoundingBox().maxX();
  EXPECT_NEAR(gap, oneSpace, 1) << "between \"" << words->getString() << "\" and \"" << name->getString() << "\"";
  stage().savePng(fmt::format("hud_marks/wake-notice-{}.png", GetParam().width));
}

INSTANTIATE_TEST_SUITE_P(Journey, WokenBossCard, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

namespace {

/// The red dot of the expand button or of the pets' icon, which the layout puts on each.
engine::Node* dot(const std::string& name) {
  engine::Node* icon = test::findByHandler(hud(), name == "expand" ? "onMenuItemHandClicked" : "onMenuItemPetClicked");
  for (engine::Node* child : icon ? icon->getChildren() : std::vector<engine::Node*>{}) {
    const auto* sprite = dynamic_cast<engine::Sprite*>(child);
    if (sprite && sprite->getImageName() == "ui_dot.png") return child;
  }
  ADD_FAILURE() << "no dot " << name;
  return nullptr;
}

bool lit(const std::string& name) {
  const engine::Node* found = dot(name);
  return found && found->isVisibleInTree();
}

ForceGuidanceTips* guidance() {
  for (engine::Node* node : test::allNodes(hud())) {
    if (auto* tip = dynamic_cast<ForceGuidanceTips*>(node); tip && tip->isRunning()) return tip;
  }
  return nullptr;
}

/// The copy of the button that the guidance leaves to be tapped.
engine::MenuItem& guidedButton() {
  engine::MenuItem* button = guidance() ? test::findByType<engine::MenuItem>(*guidance()) : nullptr;
  EXPECT_NE(button, nullptr) << "a guidance with a button";
  return *button;
}

engine::Point centre(const engine::Node& node) { return node.convertToWorld(node.getContentSize().center()); }

/// Whether the node lies wholly inside the screen's window: the largest panel that the screen draws, leaving out the
/// masks of its guidances.
bool insideTheWindowFrame(engine::Node& screen, const engine::Node& node) {
  engine::Rect frame;
  for (engine::Node* child : screen.getChildren()) {
    if (dynamic_cast<ForceGuidanceTips*>(child)) continue;
    for (engine::Node* panel : test::allNodes(*child)) {
      if (!dynamic_cast<engine::NineSlice*>(panel) || !panel->isVisibleInTree()) continue;
      const engine::Rect box = panel->getWorldBoundingBox();
      if (box.size.width * box.size.height > frame.size.width * frame.size.height) frame = box;
    }
  }
  const engine::Rect box = node.getWorldBoundingBox();
  return frame.contains(box.origin) && frame.contains({box.maxX(), box.maxY()});
}

/// The quest button walks the hero to the NPC whom the quest under way or on offer names, and the talk is read to its
/// end, row by row.
void walkTheQuestPathAndTalk(Journey& journey, const std::string& npc) {
  journey.tapHandler("onMenuItemPathFindingClicked");
  journey.waitUntil([] { return TaskDialog::mCurrent->isShowing(); }, npc, 60);
  for (int line = 0; line < 12 && TaskDialog::mCurrent->isShowing(); ++line) {
    engine::Node* row = test::findByTags(*TaskDialog::mCurrent, {1010, 1013, 1, 1});
    ASSERT_NE(row, nullptr);
    journey.stage().tap(*row);
    journey.waitForAnswers();
  }
}

/// The server tells of a level reached in town, whose guidance covers the town; the announcements are put away.
void reachInTown(Journey& journey, int level, const std::string& guidanceTo) {
  notify_lvl_up reached;
  reached.level = level;
  journey.server().push(reached);
  journey.waitUntil([] { return guidance() != nullptr; }, guidanceTo);
  putAwayAnnouncements(journey);
}

/// The button of the guidance tip that an open screen shows, if it shows one.
engine::MenuItem* screenGuidance(const char* screen) {
  engine::Node* open = uiMgr().find(screen);
  ForceGuidanceTips* tip = open ? test::findByType<ForceGuidanceTips>(*open) : nullptr;
  return tip ? test::findByType<engine::MenuItem>(*tip) : nullptr;
}

/// The texts of the screen, outside its guidance tip, whose letters the tip's bubble covers anywhere on its swing, by
/// more than a point each way.
std::set<std::string> textsUnderTheBubble(Journey& journey, const char* screenName) {
  std::set<std::string> covered;
  for (int frame = 0; frame < 40; ++frame) {  // more than a swing there and back, of 24 frames
    engine::Node& screen = *uiMgr().find(screenName);
    auto* tip = test::findByType<ForceGuidanceTips>(screen);
    auto* prompt = tip ? test::findByType<NewPromptUI>(*tip) : nullptr;
    const auto* bubble = prompt ? test::findByType<engine::NineSlice>(*prompt) : nullptr;
    if (!bubble) return {"no bubble"};
    const std::vector<engine::Node*> own = test::allNodes(*tip);
    for (engine::Node* node : test::allNodes(screen)) {
      auto* label = dynamic_cast<engine::Label*>(node);
      if (!label || label->getString().empty() || !test::isOnScreen(*label) || std::ranges::count(own, node) != 0)
        continue;
      const std::optional<engine::Rect> ink = test::inkInWindow(*label);
      const engine::Rect under = ink ? bubble->getWorldBoundingBox().intersection(*ink) : engine::Rect{};
      if (under.size.width > 1 && under.size.height > 1) covered.insert(label->getString());
    }
    journey.stage().step(1);
  }
  return covered;
}

/// The buttons of the HUD's bottom edge, beside the expand button, of which the bubble that announces a function
/// folded under it covers a part (the icon, its dot or its caption) anywhere on its swing.
std::set<std::string> bottomButtonsUnderTheBubble(Journey& journey) {
  std::set<std::string> covered;
  for (int frame = 0; frame < 40; ++frame) {  // more than a swing there and back, of 24 frames
    auto* prompt = test::findByType<NewPromptUI>(*MainUI::current());
    const auto* bubble = prompt ? test::findByType<engine::NineSlice>(*prompt) : nullptr;
    if (!bubble) return {"no bubble"};
    for (const char* handler : {"onMenuItemTaskClicked", "onMenuItemFriendClicked", "onMenuItemChartClicked"}) {
      engine::Node* button = test::findByHandler(*MainUI::current(), handler);
      if (!button) continue;
      for (const engine::Node* part : test::allNodes(*button)) {
        if (test::isOnScreen(*part) && bubble->getWorldBoundingBox().intersects(part->getWorldBoundingBox()))
          covered.insert(handler);
      }
    }
    journey.stage().step(1);
  }
  return covered;
}

}  // namespace

// A pet given in town lights the pets' dot, which waits folded away until the lists unfold and shows once the pet
// icon has slid out beside it; the expand button's dot stands for it while the lists are folded.
TEST_F(Journey, HudMarksRedDotComesWithANewPetAndSlidesWithTheLists) {
  addCharacter({.level = 3}, [](practice::Character& character) { practice::removeAllPets(character); });
  enterTown();
  EXPECT_FALSE(lit("expand")) << "nothing waits";
  EXPECT_FALSE(lit("pets"));

  server().withSession([](practice::Session& session) {
    practice::tellNewPet(session, practice::addPet(session.character(), kEmberFox));
  });
  waitUntil([] { return lit("expand"); }, "the expand button's dot");
  EXPECT_FALSE(lit("pets")) << "its icon is folded away";
  stage().savePng("hud_marks/dot-folded.png");

  tapHandler("onMenuItemHandClicked");
  EXPECT_FALSE(lit("expand")) << "the lists are out";
  EXPECT_FALSE(lit("pets")) << "the icon is still on its way";
  engine::Node* pets = test::findByHandler(hud(), "onMenuItemPetClicked");
  waitUntil([&] { return lit("pets"); }, "the pets' dot");
  EXPECT_EQ(pets->getActionCount(), 0u) << "the dot shows once its icon has arrived";
  EXPECT_LT(centre(*dot("pets")).distanceTo(centre(*pets)), 60.f) << "the dot rides its icon";
  stage().savePng("hud_marks/dot-unfolded.png");

  tapHandler("onMenuItemHandClicked");
  EXPECT_FALSE(lit("pets"));
  EXPECT_TRUE(lit("expand"));

  // The pet goes, and its marks with it.
  server().withSession([](practice::Session& session) {
    practice::removeAllPets(session.character());
    notify_delete_pet gone;
    for (const PetMonster* pet : Game::mMainRole->getPetList()) gone.petIds.push_back(pet->getServerInstID());
    session.send(gone);
  });
  waitUntil([] { return !lit("expand"); }, "the expand button's dot to go out");
  tapHandler("onMenuItemHandClicked");
  stage().run(0.5f);
  EXPECT_FALSE(lit("pets"));
}

// A hero below the pets' level has a new pet, whose icon is not open yet: nothing under the expand button waits for
// the player until the level opens the icon, which the town then brings out from under it and points at.
TEST_F(Journey, HudMarksExpandDotWaitsForThePetsLevel) {
  addCharacter({.level = 1}, [](practice::Character& character) { practice::removeAllPets(character); });
  enterTown();
  server().withSession([](practice::Session& session) {
    practice::tellNewPet(session, practice::addPet(session.character(), kEmberFox));
  });
  waitUntil([] { return !Game::mMainRole->getPetList().empty(); }, "the new pet");
  waitForAnswers();
  EXPECT_FALSE(lit("expand")) << "the pets open at level 2";
  tapHandler("onMenuItemHandClicked");
  stage().run(0.5f);
  EXPECT_FALSE(iconShown("onMenuItemPetClicked"));
  tapHandler("onMenuItemHandClicked");

  test::reachLevel(*this, 2);
  waitUntil(
      [] {
        const auto* tip = test::findByType<ForceGuidanceTips>(hud());
        return tip && tip->isVisibleInTree() && iconShown("onMenuItemPetClicked");
      },
      "the pets' icon out from under the expand button at level 2, with the town's tip on it");
}

class HudMarksPetEvolutionDot : public Journey, public testing::WithParamInterface<int> {};

// The starting foxes are ready to evolve into the owl, but the pets' dot lights for it only from the level at which
// the evolution's tab opens: the level before, it would lead to a locked page.
TEST_P(HudMarksPetEvolutionDot, LightsOnlyOnceTheEvolutionOpens) {
  int opens = 0;
  int level = 0;
  addCharacter({}, [&](practice::Character& character) {
    PetMonsterUI::petEvolutionFuntionIsOpen(&opens);  // the tables are read by now
    character.level = level = opens + GetParam();
    // Nothing else to mark: no pet is new, the first fights and the others cheer.
    Json::Value& pets = character.saved["pets"]["list"];
    for (Json::ArrayIndex index = 0; index < pets.size(); ++index) {
      pets[index]["isNew"] = 0;
      pets[index]["battle"] = index == 0;
      if (index > 0) character.saved["pets"]["assist"].append(pets[index]["id"]);
    }
  });
  enterTown();
  ASSERT_GT(level, 2) << "the pets' icon is open";
  waitForAnswers();
  tapHandler("onMenuItemHandClicked");
  waitUntil([] { return test::findByHandler(hud(), "onMenuItemPetClicked")->getActionCount() == 0; },
            "the pets' icon to slide out");
  stage().run(0.5f);
  EXPECT_EQ(lit("pets"), GetParam() >= 0) << "the pets' dot at level " << level << ", evolution at " << opens;
}

INSTANTIATE_TEST_SUITE_P(Journey, HudMarksPetEvolutionDot, testing::Values(-1, 0),
                         [](const testing::TestParamInfo<int>& at) {
                           return at.param < 0 ? "LevelBefore" : "OpeningLevel";
                         });

// Handing in a quest whose step opens the trials points at their button: the town is covered but for a copy of it,
// which opens the trials, and the guidance's flag tells their screen.
TEST_F(Journey, HudMarksQuestStepPointsAtTheButtonItNeeds) {
  setWindowSize({960, 640});
  addCharacter({.level = 6}, [](practice::Character& character) {
    for (int quest = 101; quest < kTrialsQuest; ++quest) character.saved["quests"]["finished"].append(quest);
    character.saved["quests"]["doing"][std::to_string(kTrialsQuest)].append(1);
  });
  enterTown();
  ASSERT_EQ(guidance(), nullptr);
  walkTheQuestPathAndTalk(*this, "the captain's dialog");
  if (HasFatalFailure()) return;
  waitUntil([] { return guidance() != nullptr; }, "the guidance to the trials");
  EXPECT_TRUE(NewGuildMgr::mCurrent->mTrialCopyGuide);
  EXPECT_TRUE(shows("The trials are open: try one!"));
  engine::Node* trials = test::findByHandler(hud(), "OnMenuItemEquipPetclicked");
  ASSERT_NE(trials, nullptr);
  EXPECT_LT(guidedButton().getWorldPosition().distanceTo(trials->getWorldPosition()), 2.f);
  stage().savePng("hud_marks/quest-step.png");

  // Anything but the copy is covered.
  stage().tap(centre(*test::findByHandler(hud(), "onMenuItemSkillClicked")));
  stage().step(2);
  EXPECT_FALSE(uiMgr().isOpen("SkillLearningUI"));
  stage().tap(centre(guidedButton()));
  waitUntil([] { return uiMgr().isOpen("OrdinaryActivityUI"); }, "the trials");
  EXPECT_EQ(guidance(), nullptr);
}

/// A quest whose taking points the HUD at the button it needs, and what the screen behind that button shows next.
struct QuestStep {
  const char* name;
  int quest;
  int level;
  int lastMainQuest;  ///< the main line is done up to here, so that the quest is the one on offer
  const char* button;
  bool NewGuildMgr::*flag;
  const char* tip;
  const char* screen;
  const char* screensGuidance;
};

void PrintTo(const QuestStep& step, std::ostream* out) { *out << step.name; }

const QuestStep kQuestSteps[] = {
    {"Strengthen", 3502, 12, 119, "onMenuItemTransformClicked", &NewGuildMgr::mEquipUpgradeGuide,
     "Strengthen your gear here.", "EquipTransformationUI", "Tap here to strengthen the piece."},
    {"LightAStar", 3503, 13, 121, "onMenuItemStarUPClicked", &NewGuildMgr::mStarUpGuide, "Light a star here.", "StarUI",
     "Open Aries."},
    {"RaiseASkill", 3504, 14, 123, "onMenuItemSkillClicked", &NewGuildMgr::mSkillUpgradeGuide, "Raise a skill here.",
     "SkillLearningUI", "Tap here to raise the skill."},
};

class HudMarksQuestTaken : public Journey, public WithParamInterface<QuestStep> {};

// Taking a side quest for a system points at the system's button, folded or not: the town is covered but for a copy of
// it, which opens the system's screen, where the guidance goes on.
TEST_P(HudMarksQuestTaken, PointsAtTheButtonOfItsSystem) {
  const QuestStep& step = GetParam();
  addCharacter({.level = step.level}, [&](practice::Character& character) {
    for (int quest = 101; quest <= step.lastMainQuest; ++quest) character.saved["quests"]["finished"].append(quest);
    for (int quest = 3501; quest < step.quest; ++quest) character.saved["quests"]["finished"].append(quest);
    // The hero knows its skills already: learning one would take the skills' quest without a word.
    for (const int skill : RoleTpltCfg::getCfg(character.roleType)->skill_list)
      character.saved["skills"][std::to_string(skill / SKILLID_MOD_FACTOR)] = skill + 1;
  });
  enterTown();
  walkTheQuestPathAndTalk(*this, "the quest's giver");
  if (HasFatalFailure()) return;
  waitUntil([] { return guidance() != nullptr; }, "the guidance to the system");
  EXPECT_TRUE(NewGuildMgr::mCurrent->*step.flag);
  engine::Node* button = test::findByHandler(hud(), step.button);
  ASSERT_NE(button, nullptr);
  waitUntil([&] { return button->getActionCount() == 0 && test::isOnScreen(guidedButton()); }, "the copy at its icon");
  stage().run(0.5f);
  EXPECT_LT(guidedButton().getWorldPosition().distanceTo(button->getWorldPosition()), 2.f);
  EXPECT_TRUE(shows(step.tip));
  stage().savePng(std::string("hud_marks/quest-taken-") + step.name + ".png");

  stage().tap(centre(guidedButton()));
  waitUntil([&] { return uiMgr().isOpen(step.screen); }, step.screen);
  waitForAnswers();
  EXPECT_EQ(guidance(), nullptr);
  EXPECT_TRUE(shows(step.screensGuidance));
  stage().savePng(std::string("hud_marks/quest-taken-") + step.name + "-screen.png");
}

INSTANTIATE_TEST_SUITE_P(Journey, HudMarksQuestTaken, ValuesIn(kQuestSteps),
                         [](const TestParamInfo<QuestStep>& step) { return std::string(step.param.name); });

/// A hero of each kind, and the window it plays in.
struct HeroInWindow {
  const char* name;
  int templateId;
  engine::Size window;
};

void PrintTo(const HeroInWindow& hero, std::ostream* out) { *out << hero.name; }

const HeroInWindow kHeroesInWindows[] = {
    {"Warrior", 1, {1136, 640}},
    {"Mage", 2, {960, 640}},
    {"Assassin", 3, {1136, 640}},
    {"Eragon", 7, {960, 640}},
};

/// How many of the texts on screen say `text`.
std::ptrdiff_t timesShown(engine::Node& root, const std::string& text) {
  return std::ranges::count(test::visibleTexts(root), text);
}

/// How many of the bubbles on screen say `text`.
std::ptrdiff_t bubblesSaying(engine::Node& root, const std::string& text) {
  std::ptrdiff_t times = 0;
  for (engine::Node* node : test::allNodes(root)) {
    if (auto* bubble = dynamic_cast<NewPromptUI*>(node)) times += timesShown(*bubble, text);
  }
  return times;
}

/// Waits for the HUD's guidance, which shows `text` once over the button of `handler`, and saves its picture.
void expectHudGuidance(Journey& journey, const char* handler, const std::string& text, const std::string& picture) {
  journey.waitUntil([] { return guidance() != nullptr && test::isOnScreen(guidedButton()); }, "the guidance: " + text);
  EXPECT_EQ(timesShown(journey.scene(), text), 1);
  EXPECT_LT(guidedButton().getWorldPosition().distanceTo(test::findByHandler(hud(), handler)->getWorldPosition()), 2.f);
  journey.stage().savePng(picture + ".png");
}

class HudMarksPromotionLesson : public Journey, public WithParamInterface<HeroInWindow> {};

// Handing in the strengthening's quest points the HUD at the equipment again, whose screen leads to the promote tab and
// to the promotion of the weapon, which every kind of hero's first weapon has a print for, and the quest's reward pays.
TEST_P(HudMarksPromotionLesson, LeadsEveryKindOfHeroToPromoteItsWeapon) {
  constexpr int kKeenerEdge = 3502;
  constexpr int kWeaponIndex = 4;
  const HeroInWindow& kind = GetParam();
  setWindowSize(kind.window);
  addCharacter({.templateId = kind.templateId, .level = 12}, [](practice::Character& character) {
    for (int quest = 101; quest <= 119; ++quest) character.saved["quests"]["finished"].append(quest);
    character.saved["quests"]["finished"].append(3501);
    for (const int skill : RoleTpltCfg::getCfg(character.roleType)->skill_list)
      character.saved["skills"][std::to_string(skill / SKILLID_MOD_FACTOR)] = skill + 1;
    character.gold = 100000;
  });
  enterTown();
  const int weapon = Game::mMainRole->mPlayerEquip->GetEquipInfo(kWeaponIndex).itemId;
  const ItemCfgDef* print = ItemCfg::getCfg(ItemCfg::getCfg(weapon)->ReadInt("upgprint"));
  ASSERT_NE(print, nullptr) << "the first weapon's print";
  for (const int material : {101, 102}) EXPECT_EQ(Game::mMainRole->mBackBag->GetItemNum(material), 0);

  walkTheQuestPathAndTalk(*this, "the captain, who gives the quest");
  if (HasFatalFailure()) return;
  waitUntil([] { return guidance() != nullptr && test::isOnScreen(guidedButton()); }, "the guidance to the equipment");
  stage().tap(centre(guidedButton()));
  waitUntil([] { return uiMgr().isOpen("EquipTransformationUI"); }, "the equipment screen");
  waitForAnswers();
  engine::Node* gold = test::findByTags(*uiMgr().find("EquipTransformationUI"), {1500, 8000});
  ASSERT_NE(gold, nullptr);
  stage().tap(centre(*gold));
  waitForAnswers();
  ASSERT_FALSE(NewGuildMgr::mCurrent->mEquipUpgradeGuide) << "the strengthening's lesson is done";
  tapHandler("onMenuItemCloseClicked");
  waitUntil([] { return !uiMgr().isOpen("EquipTransformationUI"); }, "the town");

  walkTheQuestPathAndTalk(*this, "the captain, who takes the quest back");
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Game::mMainRole->mRoleQuestMgr->checkQuestInFinishedList(kKeenerEdge));
  const std::string picture = std::string("hud_marks/promotion-lesson-") + kind.name;
  expectHudGuidance(*this, "onMenuItemTransformClicked", "Promote your gear here.", picture);
  EXPECT_TRUE(NewGuildMgr::mCurrent->mMentionGoodsGuide);
  stage().tap(centre(guidedButton()));
  waitUntil([] { return uiMgr().isOpen("EquipTransformationUI"); }, "the equipment screen");
  waitForAnswers();
  for (const auto& [text, step] : {std::pair{"Promote your equipment here.", "tab"}, {"Promote it now!", "button"}}) {
    engine::MenuItem* tip = screenGuidance("EquipTransformationUI");
    ASSERT_NE(tip, nullptr) << text;
    EXPECT_EQ(timesShown(scene(), text), 1);
    EXPECT_THAT(test::textFitFindings(*uiMgr().find("EquipTransformationUI"), "EquipTransformationUI", {}), IsEmpty());
    stage().savePng(picture + "-" + step + ".png");
    test::expectBubbleLeavesItsNeighboursInView(
        *this, *test::findByType<ForceGuidanceTips>(*uiMgr().find("EquipTransformationUI")), text);
    test::tapWhatTheGuidanceNames(*this, *uiMgr().find("EquipTransformationUI"), step);
  }
  EXPECT_FALSE(NewGuildMgr::mCurrent->mMentionGoodsGuide);
  ASSERT_THAT(server().received<req_promoteEquip>(), SizeIs(1));
  EXPECT_EQ(server().received<req_promoteEquip>()[0].equipIndex, kWeaponIndex);
  EXPECT_EQ(Game::mMainRole->mPlayerEquip->GetEquipInfo(kWeaponIndex).itemId, print->ReadInt("tarid"))
      << "the server promoted the weapon";
}

INSTANTIATE_TEST_SUITE_P(Journey, HudMarksPromotionLesson, ValuesIn(kHeroesInWindows),
                         [](const TestParamInfo<HeroInWindow>& hero) { return std::string(hero.param.name); });

class HudMarksArenaLesson : public Journey, public WithParamInterface<HeroInWindow> {};

// Taking the arena's quest at level 6, while the main line waits for a level, points at the arena: its hub points at
// the ladder, the ladder at its first rival, and the bout fought there is the one that the quest asks for.
TEST_P(HudMarksArenaLesson, LeadsEveryKindOfHeroToItsFirstBout) {
  constexpr int kFirstBout = 3505;
  const HeroInWindow& kind = GetParam();
  setWindowSize(kind.window);
  addCharacter({.templateId = kind.templateId, .level = 6}, [](practice::Character& character) {
    for (int quest = 101; quest <= 111; ++quest) character.saved["quests"]["finished"].append(quest);
  });
  enterTown();
  walkTheQuestPathAndTalk(*this, "the captain, who gives the quest");
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Game::mMainRole->mRoleQuestMgr->checkQuestInDoingList(kFirstBout));
  const std::string picture = std::string("hud_marks/arena-lesson-") + kind.name;
  expectHudGuidance(*this, "onMenuItemTreasureClicked", "Fight your first bout here.", picture);
  EXPECT_TRUE(NewGuildMgr::mCurrent->mTreasureGuide);

  stage().tap(centre(guidedButton()));
  waitUntil([] { return screenGuidance("ArenaActivityUI") != nullptr; }, "the hub's tip on the ladder");
  EXPECT_EQ(timesShown(scene(), "Challenge the heroes of the ladder here."), 1);
  EXPECT_THAT(test::textFitFindings(*uiMgr().find("ArenaActivityUI"), "ArenaActivityUI", {}), IsEmpty());
  stage().savePng(picture + "-hub.png");
  EXPECT_THAT(textsUnderTheBubble(*this, "ArenaActivityUI"), IsEmpty()) << "the bubble leaves the hub's words in view";
  test::expectBubbleLeavesItsNeighboursInView(*this,
                                              *test::findByType<ForceGuidanceTips>(*uiMgr().find("ArenaActivityUI")),
                                              "Challenge the heroes of the ladder here.");
  test::tapWhatTheGuidanceNames(*this, *uiMgr().find("ArenaActivityUI"), "the hub's ladder");
  waitUntil([] { return screenGuidance("ArenaUI") != nullptr; }, "the ladder's tip on its first rival");
  EXPECT_THAT(server().received<req_pvp_freshman_getdata>(), SizeIs(1)) << "the guided bout's own ladder";
  EXPECT_EQ(timesShown(scene(), "Challenge this rival!"), 1);
  EXPECT_THAT(test::textFitFindings(*uiMgr().find("ArenaUI"), "ArenaUI", {}), IsEmpty());
  stage().savePng(picture + "-ladder.png");
  EXPECT_THAT(textsUnderTheBubble(*this, "ArenaUI"), IsEmpty()) << "the bubble leaves the rivals' words in view";
  test::expectBubbleLeavesItsNeighboursInView(*this, *test::findByType<ForceGuidanceTips>(*uiMgr().find("ArenaUI")),
                                              "Challenge this rival!");
  test::tapWhatTheGuidanceNames(*this, *uiMgr().find("ArenaUI"), "the first rival");
  waitUntil([] { return Game::getMainRoleSceneType() == SceneType::Arena && FightingUI::current(); }, "the bout");
  ASSERT_THAT(server().received<req_freshman_begin_pvp>(), SizeIs(1));
  EXPECT_TRUE(Game::mMainRole->mRoleQuestMgr->isCanSubmit(kFirstBout)) << "the bout begun is what the quest asks";
  int counted = 0;
  server().withSession([&](practice::Session& session) {
    counted = session.character().saved["quests"]["doing"][std::to_string(kFirstBout)][0].asInt();
  });
  EXPECT_EQ(counted, 1) << "the server keeps the bout for the next login";

  test::fightUntil(*this, [] { return uiMgr().find<ArenaResultUI>() != nullptr; });
  EXPECT_THAT(server().received<req_freshman_PvpResult>(), SizeIs(1)) << "the guided bout's own result";
  EXPECT_THAT(server().received<req_PvpResult>(), IsEmpty());
  EXPECT_FALSE(NewGuildMgr::mCurrent->mTreasureGuide);
  press(*this, "onMenuItemGoCityClicked");
  waitForTown();
  waitUntil([] { return uiMgr().isOpen("ArenaUI"); }, "the ladder again, which the hero left for the bout");
  EXPECT_EQ(screenGuidance("ArenaUI"), nullptr) << "the lesson is over";
  press(*this, "onMenuItemCloseClicked");
  walkTheQuestPathAndTalk(*this, "the captain, who takes the quest back");
  if (HasFatalFailure()) return;
  EXPECT_TRUE(Game::mMainRole->mRoleQuestMgr->checkQuestInFinishedList(kFirstBout));
}

INSTANTIATE_TEST_SUITE_P(Journey, HudMarksArenaLesson, ValuesIn(kHeroesInWindows),
                         [](const TestParamInfo<HeroInWindow>& hero) { return std::string(hero.param.name); });

// A login between taking the arena's quest and its bout loses no way to the bout that the quest counts: the hub points
// at the ladder again, the ladder at its first rival, and the bout fought there is the quest's.
TEST_F(Journey, HudMarksArenaLessonOutlivesALogin) {
  constexpr int kFirstBout = 3505;
  addCharacter({.level = 6}, [](practice::Character& character) {
    for (int quest = 101; quest <= 111; ++quest) character.saved["quests"]["finished"].append(quest);
  });
  enterTown();
  walkTheQuestPathAndTalk(*this, "the captain, who gives the quest");
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Game::mMainRole->mRoleQuestMgr->checkQuestInDoingList(kFirstBout));

  enterTown();
  ASSERT_TRUE(Game::mMainRole->mRoleQuestMgr->checkQuestInDoingList(kFirstBout));
  EXPECT_FALSE(Game::mMainRole->mRoleQuestMgr->isCanSubmit(kFirstBout));
  tapHandler("onMenuItemTreasureClicked");
  waitUntil([] { return screenGuidance("ArenaActivityUI") != nullptr; }, "the hub's tip on the ladder");
  stage().tap(centre(*screenGuidance("ArenaActivityUI")));
  waitUntil([] { return screenGuidance("ArenaUI") != nullptr; }, "the ladder's tip on its first rival");
  stage().tap(centre(*screenGuidance("ArenaUI")));
  waitUntil([] { return Game::getMainRoleSceneType() == SceneType::Arena && FightingUI::current(); }, "the bout");
  ASSERT_THAT(server().received<req_freshman_begin_pvp>(), SizeIs(1));
  EXPECT_TRUE(Game::mMainRole->mRoleQuestMgr->isCanSubmit(kFirstBout)) << "the bout begun is what the quest asks";

  test::fightUntil(*this, [] { return uiMgr().find<ArenaResultUI>() != nullptr; });
  EXPECT_THAT(server().received<req_freshman_PvpResult>(), SizeIs(1));
  press(*this, "onMenuItemGoCityClicked");
  waitForTown();
  waitUntil([] { return uiMgr().isOpen("ArenaUI"); }, "the ladder again, which the hero left for the bout");
  press(*this, "onMenuItemCloseClicked");
  walkTheQuestPathAndTalk(*this, "the captain, who takes the quest back");
  if (HasFatalFailure()) return;
  EXPECT_TRUE(Game::mMainRole->mRoleQuestMgr->checkQuestInFinishedList(kFirstBout));
}

// The guilds open at level 7, reached in a copy: back in town the HUD unfolds its lists and points at the guild's
// icon, whose copy follows the icon as it slides; the guild list that it opens ends the guidance.
TEST_F(Journey, HudMarksLevelGuidanceFollowsItsSlidingIconUntilItsScreenIsSeen) {
  addCharacter({.level = 6});
  enterTown();
  Game::mMainRole->walkTo({1832, 215}, 0, "run");
  waitForText("Whispering Woods");
  tapHandler("onGoLevelItemTouchUpInsideClicked", kWoods);
  tapText("Enter");
  waitUntil([] { return Game::getState() == GameState::Playing && !Game::mainRoleIsInTown(); }, "the fight");
  notify_lvl_up reached;
  reached.level = 7;
  server().push(reached);
  waitForAnswers();
  EXPECT_TRUE(NewGuildMgr::mCurrent->mGuildGuide) << "the flag waits for the town";
  // The way home opens once the count-down is over.
  waitUntil(
      [this] {
        if (!shows("OK")) test::tapHandler(stage(), "onMenuItemGotoCityClicked");
        return shows("OK");
      },
      "the question whether to leave");
  tapText("OK");
  waitForTown();

  waitUntil([] { return guidance() != nullptr; }, "the guidance to the guilds");
  putAwayAnnouncements(*this);
  engine::Node* guild = test::findByHandler(hud(), "onMenuItemGuildClicked");
  ASSERT_NE(guild, nullptr);
  waitUntil([&] { return guild->getActionCount() == 0 && test::isOnScreen(guidedButton()); }, "the copy at its icon");
  EXPECT_LT(guidedButton().getWorldPosition().distanceTo(guild->getWorldPosition()), 2.f);
  EXPECT_TRUE(shows("Join a guild here."));
  stage().savePng("hud_marks/guild-guidance.png");

  stage().tap(centre(guidedButton()));
  waitUntil([] { return uiMgr().isOpen("GuildList"); }, "the guild list");
  EXPECT_EQ(guidance(), nullptr);
  stage().pressEditKey(engine::EditKey::Escape);
  waitUntil([] { return !uiMgr().isOpen("GuildList"); }, "the close of the guild list");
  EXPECT_FALSE(NewGuildMgr::mCurrent->mGuildGuide);
}

// The totems open at level 11, the last of the row's eight icons, which slides the longest: the copy that the
// guidance leaves to be tapped waits until the icon has arrived and then stands on it, not on a neighbour that the
// icon passed on its way. It opens the totems, whose own guidance points at the first totem with its bubble inside the
// screen's frame, at each width of the window; that guidance takes the player to the totem.
class HudMarksTotemGuidance : public Journey, public WithParamInterface<engine::Size> {};

TEST_P(HudMarksTotemGuidance, WaitsForTheLastIconOfTheRowAndGoesOnInsideTheTotemsFrame) {
  const engine::Size window = GetParam();
  const std::string size = std::to_string(static_cast<int>(window.width));
  setWindowSize(window);
  addCharacter({.level = 10});
  enterTown();
  reachInTown(*this, 11, "the guidance to the totems");
  engine::Node* totems = test::findByHandler(hud(), "onMenuItemPetTotemClicked");
  ASSERT_NE(totems, nullptr);
  waitUntil([&] { return totems->getActionCount() == 0 && test::isOnScreen(guidedButton()); }, "the copy at its icon");
  stage().run(0.5f);
  EXPECT_LT(guidedButton().getWorldPosition().distanceTo(totems->getWorldPosition()), 2.f);
  EXPECT_TRUE(shows("Make offerings at the pet totems."));
  stage().savePng("hud_marks/totem-guidance-" + size + ".png");

  stage().tap(centre(guidedButton()));
  waitUntil([] { return guidance() == nullptr && uiMgr().isOpen("PetTotemUI"); }, "the totems");
  engine::Node& screen = *uiMgr().find("PetTotemUI");
  const auto screenTip = [&screen]() -> ForceGuidanceTips* { return test::findByType<ForceGuidanceTips>(screen); };
  waitUntil([&] { return screenTip() != nullptr; }, "the totems' own guidance");
  waitForAnswers();
  EXPECT_THAT(test::textFitFindings(screen, "PetTotemUI", {}), IsEmpty()) << size;
  const engine::Node* text = test::findByText(screen, localText(68220));
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(insideTheWindowFrame(screen, *text)) << "the bubble's text at " << size;
  stage().savePng("hud_marks/totem-screen-guidance-" + size + ".png");

  ASSERT_NE(screenTip(), nullptr);
  test::expectBubbleLeavesItsNeighboursInView(*this, *screenTip(), localText(68220));
  test::tapWhatTheGuidanceNames(*this, screen, "the first totem");
  stage().step(2);
  EXPECT_EQ(screenTip(), nullptr);
  EXPECT_TRUE(shows("Offer")) << "the first totem's offering";
  tapHandler("onMenuItemCloseClicked");  // back to the groups
  tapHandler("onMenuItemCloseClicked");
  waitUntil([] { return !uiMgr().isOpen("PetTotemUI"); }, "the close of the totems");
  EXPECT_FALSE(NewGuildMgr::mCurrent->mPetTotemGuide);
}

INSTANTIATE_TEST_SUITE_P(Journey, HudMarksTotemGuidance, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

// At level 10 the money tree gives a second free shake a day: the HUD points at the festivals' button in the festivals'
// own word, and the festivals lead on to the tree's card and through its shakes, which bring gold.
TEST_F(Journey, HudMarksFunctionOpenLeadsThroughTheFestivalsToTheMoneyTree) {
  addCharacter({.level = 9});
  enterTown();
  reachInTown(*this, 10, "the guidance to the festivals");
  EXPECT_TRUE(NewGuildMgr::mCurrent->mTreeGuide);
  EXPECT_EQ(NewGuildMgr::mCurrent->mEntertainmentGuideStep, 3);
  engine::Node* festivals = test::findByHandler(hud(), "onMenuItementertainmentClicked");
  ASSERT_NE(festivals, nullptr);
  waitUntil([] { return test::isOnScreen(guidedButton()); }, "the copy at its icon");
  EXPECT_LT(guidedButton().getWorldPosition().distanceTo(festivals->getWorldPosition()), 2.f);
  EXPECT_TRUE(shows("Festivals"));
  stage().savePng("hud_marks/function-open.png");

  stage().tap(centre(guidedButton()));
  waitUntil([] { return guidance() == nullptr && uiMgr().isOpen("FunnyActUI"); }, "the festivals");
  waitUntil([] { return screenGuidance("FunnyActUI") != nullptr; }, "the festivals' tip on the tree");
  EXPECT_TRUE(shows("Shake the money tree: a few shakes a day are free!"));
  stage().tap(centre(*screenGuidance("FunnyActUI")));
  waitUntil([] { return screenGuidance("AdventureAwardUI") != nullptr; }, "the tree's tip on its shake");
  EXPECT_TRUE(shows(localText(68278)));
  stage().savePng("hud_marks/function-open-tree.png");

  for (std::size_t shakes = 1; shakes <= 2; ++shakes) {
    SCOPED_TRACE(shakes);
    const std::int64_t gold = Game::mMainRole->getGold();
    ASSERT_NE(screenGuidance("AdventureAwardUI"), nullptr);
    stage().tap(centre(*screenGuidance("AdventureAwardUI")));
    waitUntil([&] { return server().received<req_moneytreeop>().size() == shakes; }, "the shake");
    waitForAnswers();
    EXPECT_GT(Game::mMainRole->getGold(), gold);
  }
  EXPECT_TRUE(shows("Free shakes left: 0"));
  EXPECT_FALSE(NewGuildMgr::mCurrent->mTreeGuide) << "the guidance ends with the day's free shakes";
  EXPECT_EQ(screenGuidance("AdventureAwardUI"), nullptr) << "no forced tap on a shake for diamonds";
}

// The festivals' guidance on a day whose free shakes are spent already leads to the tree, and no further: it forces no
// tap on a shake that costs diamonds.
TEST_F(Journey, HudMarksFunctionOpenSpendsNoDiamondsOnTheTree) {
  addCharacter({.level = 9}, [](practice::Character& character) {
    character.saved["fun"]["day"] = practice::today();
    character.saved["fun"]["treeUses"] = 2;
  });
  enterTown();
  reachInTown(*this, 10, "the guidance to the festivals");
  waitUntil([] { return test::isOnScreen(guidedButton()); }, "the copy at its icon");
  stage().tap(centre(guidedButton()));
  waitUntil([] { return uiMgr().isOpen("FunnyActUI"); }, "the festivals");
  waitUntil([] { return screenGuidance("FunnyActUI") != nullptr; }, "the festivals' tip on the tree");
  stage().tap(centre(*screenGuidance("FunnyActUI")));
  waitUntil([] { return uiMgr().isOpen("AdventureAwardUI"); }, "the tree");
  waitForAnswers();
  EXPECT_TRUE(shows("Free shakes left: 0"));
  EXPECT_EQ(screenGuidance("AdventureAwardUI"), nullptr);
  EXPECT_FALSE(NewGuildMgr::mCurrent->mTreeGuide);
  EXPECT_THAT(server().received<req_moneytreeop>(), IsEmpty());
}

class HudMarksAngerLesson : public Journey, public WithParamInterface<HeroInWindow> {};

// At level 4 every hero's anger skill can rise a level: the HUD points at the skills, in one bubble, whose screen
// points at the anger skill and then at its learn button, which raises it.
TEST_P(HudMarksAngerLesson, LeadsEveryKindOfHeroToRaiseItsAngerSkill) {
  const HeroInWindow& kind = GetParam();
  setWindowSize(kind.window);
  int anger = 0;  // the hero's anger skill, as it was learned at the start
  addCharacter({.templateId = kind.templateId, .level = 3}, [&](practice::Character& character) {
    character.gold = 10000;
    character.saved["battlePoints"] = 100;
    for (const Json::Value& skill : character.saved["skills"]) {
      const SkillCfgDef* row = SkillCfg::getCfg(skill.asInt());
      if (row && row->getSKillType() == SkillType::Anger) anger = skill.asInt();
    }
  });
  enterTown();
  ASSERT_NE(anger, 0) << "a new hero knows its anger skill";
  server().withSession([](practice::Session& session) { session.character().level = 4; });
  reachInTown(*this, 4, "the guidance to the skills");
  EXPECT_TRUE(NewGuildMgr::mCurrent->mAngerSkillGuide);
  engine::Node* skills = test::findByHandler(hud(), "onMenuItemSkillClicked");
  ASSERT_NE(skills, nullptr);
  waitUntil([] { return test::isOnScreen(guidedButton()); }, "the copy at its icon");
  EXPECT_LT(guidedButton().getWorldPosition().distanceTo(skills->getWorldPosition()), 2.f);
  EXPECT_EQ(timesShown(scene(), "Raise your anger skill here."), 1) << "one bubble says it";
  EXPECT_EQ(bubblesSaying(scene(), "Stars"), 0) << "the constellations, which open at this level too, wait";
  const std::string picture = std::string("hud_marks/anger-lesson-") + kind.name;
  stage().savePng(picture + ".png");

  stage().tap(centre(guidedButton()));
  waitUntil([] { return guidance() == nullptr && uiMgr().isOpen("SkillLearningUI"); }, "the skills");
  waitUntil([] { return screenGuidance("SkillLearningUI") != nullptr; }, "the skills' tip on the anger skill");
  EXPECT_EQ(timesShown(scene(), "This is your anger skill."), 1);
  engine::Node& screen = *uiMgr().find("SkillLearningUI");
  EXPECT_THAT(test::textFitFindings(screen, "SkillLearningUI", {}), IsEmpty());
  const engine::Rect cell = screenGuidance("SkillLearningUI")->getWorldBoundingBox();
  auto* prompt = test::findByType<NewPromptUI>(*test::findByType<ForceGuidanceTips>(screen));
  ASSERT_NE(prompt, nullptr);
  const auto* bubble = test::findByType<engine::NineSlice>(*prompt);
  ASSERT_NE(bubble, nullptr);
  std::vector<engine::Rect> otherSkills;  // their pictures, among which the player finds the one named
  for (engine::Node* node : test::allNodes(screen)) {
    if (node->getTag() != kSkillPicture || !test::isOnScreen(*node)) continue;
    if (const engine::Rect box = node->getWorldBoundingBox(); !cell.contains(box.center())) otherSkills.push_back(box);
  }
  for (int frame = 0; frame < 40; ++frame) {
    const engine::Rect drawn = bubble->getWorldBoundingBox();
    ASSERT_FALSE(drawn.intersects(cell)) << "the bubble covers the anger skill, frame " << frame;
    for (const engine::Rect& other : otherSkills) {
      ASSERT_FALSE(drawn.intersects(other)) << "the bubble covers another skill, frame " << frame;
    }
    stage().step(1);
  }
  test::expectBubbleLeavesItsNeighboursInView(*this, *test::findByType<ForceGuidanceTips>(screen),
                                              "This is your anger skill.");
  stage().savePng(picture + "-skill.png");
  stage().tap(centre(*screenGuidance("SkillLearningUI")));
  // The skill is learned already: the tip says what its button says.
  waitUntil([this] { return shows("Upgrade it now!"); }, "the tip on the upgrade button");
  EXPECT_FALSE(shows("Learn it now!"));
  EXPECT_THAT(test::visibleTexts(*test::findByTags(screen, {1300})), Contains("Upgrade"));
  EXPECT_EQ(timesShown(scene(), "This is your anger skill."), 0) << "the first tip is gone";
  stage().savePng(picture + "-learn.png");
  const std::size_t studied = server().received<req_study_skill>().size();
  stage().tap(centre(*screenGuidance("SkillLearningUI")));
  waitForAnswers();
  EXPECT_FALSE(NewGuildMgr::mCurrent->mAngerSkillGuide);
  ASSERT_THAT(server().received<req_study_skill>(), SizeIs(studied + 1));
  EXPECT_EQ(server().received<req_study_skill>().back().skillId, anger + 1) << "the anger skill's next level";
  EXPECT_THAT(Game::mMainRole->mSkillList, Contains(anger + 1)) << "the server raised it";
  EXPECT_EQ(screenGuidance("SkillLearningUI"), nullptr);
  press(*this, "onMenuItemCloseClicked");
  waitUntil([] { return !uiMgr().isOpen("SkillLearningUI"); }, "the town");
  EXPECT_EQ(bubblesSaying(scene(), "Stars"), 1) << "the lesson over, the constellations' bubble has its turn";
  stage().savePng(picture + "-after.png");
  EXPECT_THAT(bottomButtonsUnderTheBubble(*this), IsEmpty()) << "the quests' button, its dot and caption in view";
  // Wren, who stands where chance puts her, out of the way: over the constellations' button, the bubble would stand
  // aside from her, as the town's fold plays.
  test::standingStill(*this, "Wren").setPosition({1700, 100});
  stage().run(0.1f);
  // The bubble names the button that the expand button spreads out, as its caption reads.
  stage().tap(centre(*test::findByHandler(hud(), "onMenuItemHandClicked")));
  stage().run(0.5f);
  auto* stars = dynamic_cast<engine::MenuItem*>(test::findByHandler(hud(), "onMenuItemStarUPClicked"));
  ASSERT_TRUE(stars && test::isOnScreen(*stars)) << "the constellations' button, spread out";
  ASSERT_NE(stars->getCaption(), nullptr);
  EXPECT_EQ(stars->getCaption()->getString(), NewguidanceCfg::getCfgByName("constellation")->content);
  // Spread out, the button itself has the bubble, which stands over it and leaves it to be tapped.
  const engine::Rect button = stars->getWorldBoundingBox();
  waitUntil([&] { return bubblesSaying(scene(), "Stars") == 1; }, "the bubble on the constellations' button");
  stage().run(0.5f);
  auto* starsPrompt = test::findByType<NewPromptUI>(hud());
  const auto* frame = starsPrompt ? test::findByType<engine::NineSlice>(*starsPrompt) : nullptr;
  ASSERT_NE(frame, nullptr);
  const engine::Rect over = frame->getWorldBoundingBox();
  EXPECT_TRUE(over.minX() < button.center().x && button.center().x < over.maxX() && over.minY() > button.center().y)
      << "the bubble at " << PrintToString(over) << " over the button at " << PrintToString(button);
  EXPECT_FALSE(over.intersects(button)) << "the bubble leaves the button to be seen";
  stage().savePng(picture + "-stars.png");
  // Its screen goes on to the first constellation and its star, which a tap on the middle of each lights.
  stage().tap(button.center());
  waitUntil([] { return uiMgr().isOpen("StarUI"); }, "the constellations");
  EXPECT_EQ(bubblesSaying(scene(), "Stars"), 0) << "followed, the bubble is gone";
  // The first bubble, arrow and all, stands inside the list's window, clear of its border and of the title's ribbon.
  const std::string openOne = NewguidanceCfg::getCfgByName("constellation_2")->content;
  test::followTips(*this, {openOne, NewguidanceCfg::getCfgByName("constellation_3")->content},
                   picture + "-constellations", [&](ForceGuidanceTips& tip, const std::string& text) {
                     if (text != openOne) return;
                     const auto* bubble = test::findByType<NewPromptUI>(tip);
                     engine::Node* list = test::findByTags(*uiMgr().find("StarUI"), {1400, 2000});
                     const auto* window = list ? test::findByType<engine::NineSlice>(*list) : nullptr;
                     ASSERT_TRUE(bubble && window);
                     const engine::Rect reach = bubble->reach();
                     const engine::Rect inside = window->getWorldBoundingBox();
                     EXPECT_TRUE(reach.minX() >= inside.minX() && reach.maxX() <= inside.maxX() &&
                                 reach.minY() >= inside.minY() && reach.maxY() <= inside.maxY())
                         << "the bubble at " << PrintToString(reach) << " in the window at " << PrintToString(inside);
                   });
  if (HasFatalFailure()) return;
  waitForAnswers();
  EXPECT_THAT(server().received<req_constellupg>(), SizeIs(1)) << "a star of the first constellation";
  EXPECT_FALSE(NewGuildMgr::mCurrent->mStarUpGuide) << "the lesson is over";
  press(*this, "onMenuItemCloseClicked");
  waitUntil([] { return !uiMgr().isOpen("StarUI"); }, "the town");
  EXPECT_EQ(bubblesSaying(scene(), "Stars"), 0);
  stage().tap(centre(*test::findByHandler(hud(), "onMenuItemHandClicked")));
  stage().run(0.5f);
  stage().tap(centre(*test::findByHandler(hud(), "onMenuItemTaskClicked")));
  waitUntil([] { return test::isOnScreen(*TaskUI::mCurrent); }, "the quests, at a tap on their button");
}

// A level reached behind a screen that put the HUD aside, as the quest book does, announces the pet album's button all
// the same: once the book is closed, the bubble stands in the window by the expand button, with its words, and not only
// its arrow.
TEST_F(Journey, HudMarksBubbleOfALevelReachedBehindAScreenShowsWithItsWords) {
  setWindowSize({960, 640});
  addCharacter({.templateId = 2, .level = 7});
  enterTown();
  press(*this, "onMenuItemTaskClicked");
  waitUntil([] { return TaskUI::mCurrent && test::isOnScreen(*TaskUI::mCurrent); }, "the quest book");
  ASSERT_TRUE(isParked(hud())) << "the HUD put aside under the book";
  server().withSession([](practice::Session& session) {
    const practice::Character& hero = session.character();
    practice::giveExp(session, RoleCfg::getCfg(RoleType2Job(hero.roleType), hero.level)->getExp() - hero.exp);
  });
  waitUntil([] { return Game::mMainRole->getLvl() == 8; }, "level 8");
  stage().run(1);
  putAwayAnnouncements(*this);
  press(*this, "onMenuItemCloseClicked");
  waitUntil([] { return !isParked(hud()); }, "the town");
  stage().run(0.5f);
  auto* prompt = test::findByType<NewPromptUI>(hud());
  ASSERT_NE(prompt, nullptr) << "the pet album's bubble";
  EXPECT_EQ(bubblesSaying(scene(), "The pet album"), 1);
  const auto* plate = test::findByType<engine::NineSlice>(*prompt);
  ASSERT_NE(plate, nullptr);
  const engine::Rect bubble = plate->getWorldBoundingBox();
  const engine::Rect expand = test::findByHandler(hud(), "onMenuItemHandClicked")->getWorldBoundingBox();
  stage().savePng("hud_marks/level-behind-a-screen.png");
  EXPECT_TRUE(engine::Rect({}, engine::winSize()).contains(bubble.center()))
      << "the bubble at " << PrintToString(bubble) << ", the expand button at " << PrintToString(expand);
  EXPECT_LT(std::abs(bubble.center().x - expand.center().x), bubble.size.width / 2 + expand.size.width)
      << "the bubble at " << PrintToString(bubble) << ", the expand button at " << PrintToString(expand);
}

// The warrior's six skills fill two rows of the narrower window's grid, which leave no room beside the anger skill.
const HeroInWindow kAngerLessonHeroes[] = {
    kHeroesInWindows[0], kHeroesInWindows[1], kHeroesInWindows[2], kHeroesInWindows[3], {"Warrior960", 1, {960, 640}},
};

INSTANTIATE_TEST_SUITE_P(Journey, HudMarksAngerLesson, ValuesIn(kAngerLessonHeroes),
                         [](const TestParamInfo<HeroInWindow>& hero) { return std::string(hero.param.name); });

// An invitation to a team copy and a duel's wait together behind one icon at a time: the team copy's first, pulsing;
// once it is answered, the duel's takes its turn.
TEST_F(Journey, HudMarksInvitationsWaitOneAtATimeTeamCopyFirst) {
  constexpr int kKeep = 505001;
  addCharacter({.level = 15});
  enterTown();
  notify_duel_invite_notice duel;
  duel.inviterId = 123;
  duel.inviterName = "风之 100%";
  duel.invitationNumber = 9;
  server().push(duel);
  waitUntil([] { return iconShown("onMenuItemMakeDuleTipsClicked"); }, "the duel's icon");

  notify_fighting_team_invitation team;
  team.inviterId = 456;
  team.inviterName = "Marian";
  team.roomId = 77;
  team.sceneId = kKeep;
  server().push(team);
  waitUntil([] { return iconShown("onMenuItemSyncTeamCopyTipClicked"); }, "the team copy's icon");
  EXPECT_FALSE(iconShown("onMenuItemMakeDuleTipsClicked")) << "one invitation at a time";
  const engine::Node* teamIcon = test::findByTags(hud(), {9200});
  ASSERT_NE(teamIcon, nullptr);
  EXPECT_GT(teamIcon->getActionCount(), 0u) << "it pulses";
  expectClearOfTheOtherButtons("onMenuItemSyncTeamCopyTipClicked");
  stage().savePng("hud_marks/invitation-icon.png");

  tapHandler("onMenuItemSyncTeamCopyTipClicked");
  stage().step();
  EXPECT_TRUE(shows("Marian asks you to a team copy."));
  EXPECT_FALSE(iconShown("onMenuItemSyncTeamCopyTipClicked"));
  EXPECT_TRUE(iconShown("onMenuItemMakeDuleTipsClicked")) << "the duel's turn";
  expectClearOfTheOtherButtons("onMenuItemMakeDuleTipsClicked");
}

// An invitation, to a duel or to a team copy, stands clear of the HUD's buttons with its bottom bar folded and
// unfolded, in either window: at its old place, unfolded, the duel's lay over Settings.
TEST_F(Journey, HudMarksInvitationsKeepClearOfTheButtonsFoldedOrNot) {
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    for (const bool toADuel : {true, false}) {
      SCOPED_TRACE(fmt::format("{}x{}, {}", window.width, window.height, toADuel ? "a duel" : "a team copy"));
      setWindowSize(window);
      addCharacter({.name = fmt::format("Invited{}{}", window.width, toADuel ? "D" : "T"), .level = 15});
      enterTown();
      const char* handler = toADuel ? "onMenuItemMakeDuleTipsClicked" : "onMenuItemSyncTeamCopyTipClicked";
      if (toADuel) {
        notify_duel_invite_notice duel;
        duel.inviterId = 123;
        duel.inviterName = "Marian";
        duel.invitationNumber = 9;
        server().push(duel);
      } else {
        notify_fighting_team_invitation team;
        team.inviterId = 456;
        team.inviterName = "Marian";
        team.roomId = 77;
        team.sceneId = 505001;
        server().push(team);
      }
      waitUntil([handler] { return iconShown(handler); }, handler);
      for (const bool unfolded : {false, true}) {
        SCOPED_TRACE(unfolded ? "unfolded" : "folded");
        if (unfolded) {
          tapHandler("onMenuItemHandClicked");
          stage().run(1);
        }
        expectClearOfTheOtherButtons(handler);
        stage().savePng(fmt::format("hud_marks/{}-invitation-{}-{}.png", toADuel ? "duel" : "team",
                                    unfolded ? "unfolded" : "folded", static_cast<int>(window.width)));
      }
    }
  }
}

// A VIP gift that waits at login lights the VIP badge's dot as the town opens, not only once a screen has come and
// gone; the dot keeps to the badge, off the energy bar just above it and off the badge's letters. The journey's hero
// has the first level's gift.
TEST_F(Journey, HudMarksVipGiftDotShowsAtOnceOnItsBadge) {
  addCharacter({.level = 40});
  enterTown();
  engine::Node* badge = test::findByHandler(hud(), "onMenuItemVipClicked");
  engine::Node* vipDot = nullptr;
  for (engine::Node* child : badge->getChildren()) {
    const auto* sprite = dynamic_cast<engine::Sprite*>(child);
    if (sprite && sprite->getImageName() == "ui_dot.png") vipDot = child;
  }
  ASSERT_NE(vipDot, nullptr);
  const auto expectOnItsBadge = [&] {
    EXPECT_TRUE(vipDot->isVisibleInTree()) << "the gift waits";
    // The energy bar's track lies under its figure.
    const engine::Node* figure = test::findByTags(hud(), {1100, 1110, 1113});
    int tracks = 0;
    for (const engine::Node* track : figure->getParent()->getChildren()) {
      if (!dynamic_cast<const engine::NineSlice*>(track) || track->getPosition() != figure->getPosition()) continue;
      ++tracks;
      EXPECT_FALSE(vipDot->getWorldBoundingBox().intersects(track->getWorldBoundingBox()));
    }
    EXPECT_EQ(tracks, 1);
  };
  expectOnItsBadge();
  stage().savePng("hud_marks/vip-dot.png");
  // "VIP" stays whole: no pixel of the badge's letters lies under the dot.
  const test::Covering letters = test::covering(stage(), *vipDot, *badge);
  EXPECT_GT(letters.painted, 100u);
  EXPECT_EQ(letters.covered, 0u) << "pixels of the badge's letters under its dot";

  tapHandler("onMenuItemGuildClicked");
  waitForAnswers();
  stage().pressEditKey(engine::EditKey::Escape);
  stage().run(1);
  expectOnItsBadge();
}

namespace {

/// What marks the HUD's icons now: its rings, showcases and animated dots, which are effects, and its icons' dots.
std::vector<engine::Node*> shownMarks() {
  std::vector<engine::Node*> marks;
  for (engine::Node* node : test::allNodes(hud())) {
    const auto* sprite = dynamic_cast<engine::Sprite*>(node);
    const bool dot = sprite && sprite->getImageName() == "ui_dot.png";
    if ((dynamic_cast<Graph*>(node) || dot) && node->isVisibleInTree()) marks.push_back(node);
  }
  return marks;
}

/// The HUD's texts that are shown: its icons' captions, the hero's name and figures, the quest's target.
std::vector<engine::Label*> shownTexts() {
  std::vector<engine::Label*> texts;
  for (engine::Node* node : test::allNodes(hud())) {
    auto* text = dynamic_cast<engine::Label*>(node);
    if (text && text->isVisibleInTree() && !text->getString().empty()) texts.push_back(text);
  }
  return texts;
}

void showAll(const std::vector<engine::Node*>& nodes, bool shown) {
  for (engine::Node* node : nodes) node->setVisible(shown);
}

std::string describe(const engine::Node& mark) {
  const auto* effect = dynamic_cast<const Graph*>(&mark);
  const std::string what = effect ? "effect " + std::to_string(effect->getResID()) : "dot";
  const engine::Point at = mark.getWorldPosition();
  return fmt::format("{} at {},{}", what, at.x, at.y);
}

/// Each mark that shows on a letter of the HUD's texts, with the texts and the number of their pixels that it covers.
/// A mark drawn under a text shows through its letters' edges and between them, and counts too.
std::vector<std::string> marksOnLetters(test::Stage& stage) {
  const std::vector<engine::Node*> marks = shownMarks();
  const std::vector<engine::Label*> texts = shownTexts();
  const std::vector<engine::Node*> textNodes(texts.begin(), texts.end());
  const engine::Image whole = stage.screenshot();
  showAll(marks, false);
  const engine::Image unmarked = stage.screenshot();
  showAll(textNodes, false);
  const std::vector<bool> letters = test::changed(unmarked, stage.screenshot());
  showAll(textNodes, true);
  showAll(marks, true);

  const auto width = static_cast<std::size_t>(whole.width);
  const auto onLetters = [&](const std::vector<bool>& painted) {
    std::map<std::string, int> covered;
    for (std::size_t pixel = 0; pixel < painted.size(); ++pixel) {
      if (!painted[pixel] || !letters[pixel]) continue;
      const engine::Point at{static_cast<float>(pixel % width),
                             static_cast<float>(whole.height - 1) - static_cast<float>(pixel / width)};
      std::string text = "a text";
      for (const engine::Label* label : texts) {
        constexpr float kOutline = 3;
        const engine::Rect box = label->getWorldBoundingBox();
        const engine::Rect outlined({box.origin.x - kOutline, box.origin.y - kOutline},
                                    {box.size.width + 2 * kOutline, box.size.height + 2 * kOutline});
        if (outlined.contains(at)) text = "\"" + label->getString() + "\"";
      }
      ++covered[text];
    }
    return covered;
  };
  std::vector<std::string> findings;
  if (onLetters(test::changed(whole, unmarked)).empty()) return findings;
  for (engine::Node* mark : marks) {
    for (const auto& [text, pixels] : onLetters(test::paintedBy(stage, *mark))) {
      findings.push_back(fmt::format("{} on {} pixels of {}", describe(*mark), pixels, text));
    }
  }
  return findings;
}

}  // namespace

// The rings, showcases and dots that mark the town HUD's icons keep off every letter of the HUD's texts all along
// their animations: off their own icons' captions and off those of the icons above and beside them, at each width of
// the window, with the lists folded and unfolded. The hero of level 20 has an award, a festival, a blessing, a bonus
// and the welcome gift waiting, the helper's notice and a quest at an NPC, and dots on the lists' icons.
class HudMarksOffTheLetters : public Journey, public WithParamInterface<engine::Size> {};

TEST_P(HudMarksOffTheLetters, AllAlongTheirAnimations) {
  const engine::Size window = GetParam();
  const std::string size = std::to_string(static_cast<int>(window.width));
  setWindowSize(window);
  addCharacter({.level = 20});
  enterTown();
  std::multiset<int> effects;
  for (const engine::Node* mark : shownMarks()) {
    if (const auto* effect = dynamic_cast<const Graph*>(mark)) effects.insert(effect->getResID());
  }
  EXPECT_GE(effects.count(SeparateResIDs::sMainUIcircle), 4u) << "the award's, festival's, blessing's and bonus' rings";
  EXPECT_TRUE(effects.contains(SeparateResIDs::sHelperNotice));
  EXPECT_TRUE(effects.contains(SeparateResIDs::sFirstChargeAwardFour)) << "the welcome gift's showcase";
  EXPECT_TRUE(effects.contains(SeparateResIDs::sQuestAcceptable) || effects.contains(SeparateResIDs::sQuestDoing));

  constexpr int kPhases = 8;  // over the rings' second of animation
  for (const bool unfolded : {false, true}) {
    if (unfolded) {
      tapHandler("onMenuItemHandClicked");
      stage().run(0.5f);
    }
    const std::string state = unfolded ? "unfolded" : "folded";
    for (int phase = 0; phase < kPhases; ++phase) {
      EXPECT_THAT(marksOnLetters(stage()), IsEmpty()) << size << ", " << state << ", phase " << phase;
      if (phase % (kPhases / 2) == 0) stage().savePng(fmt::format("hud_marks/rings-{}-{}-{}.png", size, state, phase));
      stage().run(1.f / kPhases);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Journey, HudMarksOffTheLetters, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

namespace {

/// The HUD's texts, outside the guidance, on whose letters the guidance's copy or bubble draws, unless the guidance
/// shows the same words at the same place itself; each with the number of its pixels covered.
std::vector<std::string> textsHiddenByTheGuidance(test::Stage& stage) {
  engine::Node* pieces = guidance() ? guidedButton().getParent()->getParent() : nullptr;  // beside the mask
  if (!pieces) return {"no guidance"};
  const std::vector<engine::Node*> own = test::allNodes(*pieces);
  std::vector<engine::Label*> texts = shownTexts();
  std::erase_if(texts, [&own](engine::Label* text) { return std::ranges::count(own, text) != 0; });
  const std::vector<engine::Node*> textNodes(texts.begin(), texts.end());

  const engine::Image whole = stage.screenshot();
  pieces->setVisible(false);
  const engine::Image bare = stage.screenshot();
  showAll(textNodes, false);
  const std::vector<bool> letters = test::changed(bare, stage.screenshot());
  showAll(textNodes, true);
  pieces->setVisible(true);
  const std::vector<bool> drawn = test::changed(whole, bare);

  std::vector<std::string> findings;
  const auto width = static_cast<std::size_t>(whole.width);
  for (const engine::Label* text : texts) {
    constexpr float kOutline = 3;
    const engine::Rect box = text->getWorldBoundingBox();
    const engine::Rect outlined({box.origin.x - kOutline, box.origin.y - kOutline},
                                {box.size.width + 2 * kOutline, box.size.height + 2 * kOutline});
    int covered = 0;
    for (std::size_t pixel = 0; pixel < drawn.size(); ++pixel) {
      const engine::Point at{static_cast<float>(pixel % width),
                             static_cast<float>(whole.height - 1) - static_cast<float>(pixel / width)};
      if (drawn[pixel] && letters[pixel] && outlined.contains(at)) ++covered;
    }
    if (covered == 0) continue;
    const bool shownAgain = std::ranges::any_of(own, [text, box](engine::Node* node) {
      const auto* like = dynamic_cast<engine::Label*>(node);
      return like && like->isVisibleInTree() && like->getString() == text->getString() &&
             like->getWorldBoundingBox().center().distanceTo(box.center()) < 2;
    });
    if (!shownAgain) findings.push_back(fmt::format("\"{}\" on {} pixels", text->getString(), covered));
  }
  return findings;
}

}  // namespace

// The guidance to the festivals leaves the icon's caption to be read: its copy of the icon, which lies over the dimmed
// icon and its caption, bears the caption itself, and neither the copy nor the bubble covers another text, at each
// width of the window.
class HudMarksFestivalsGuidance : public Journey, public WithParamInterface<engine::Size> {};

TEST_P(HudMarksFestivalsGuidance, LeavesEveryCaptionReadable) {
  const engine::Size window = GetParam();
  setWindowSize(window);
  addCharacter({.level = 9});
  enterTown();
  reachInTown(*this, 10, "the guidance to the festivals");
  waitUntil([] { return test::isOnScreen(guidedButton()); }, "the copy at its icon");
  stage().run(0.5f);
  const engine::Node* festivals = test::findByHandler(hud(), "onMenuItementertainmentClicked");
  ASSERT_NE(festivals, nullptr);
  EXPECT_LT(guidedButton().getWorldPosition().distanceTo(festivals->getWorldPosition()), 2.f);
  stage().savePng(fmt::format("hud_marks/festivals-guidance-{}.png", static_cast<int>(window.width)));
  EXPECT_THAT(textsHiddenByTheGuidance(stage()), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Journey, HudMarksFestivalsGuidance, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

// Events that a level opens since the player last looked at the daily schedule light the dot on its icon, where the
// layout puts it, at each width of the window; a look at the schedule puts it out.
class HudMarksScheduleNews : public Journey, public WithParamInterface<engine::Size> {};

TEST_P(HudMarksScheduleNews, LightsTheScheduleDotUntilItIsSeen) {
  const engine::Size window = GetParam();
  setWindowSize(window);
  addCharacter({.level = 4});
  enterTown();
  engine::Node* today = test::findByHandler(hud(), "onMenuItemDailyScheduleClicked");
  ASSERT_NE(today, nullptr);
  engine::Node* news = nullptr;
  for (engine::Node* child : today->getChildren()) {
    const auto* sprite = dynamic_cast<engine::Sprite*>(child);
    if (sprite && sprite->getImageName() == "ui_dot.png") news = child;
  }
  ASSERT_NE(news, nullptr);
  EXPECT_FALSE(news->isVisibleInTree()) << "nothing new yet";

  notify_lvl_up reached;
  reached.level = 5;  // opens two more of the schedule's events
  server().push(reached);
  waitUntil([news] { return news->isVisibleInTree(); }, "the schedule's dot");
  putAwayAnnouncements(*this);
  stage().savePng(fmt::format("hud_marks/schedule-news-{}.png", static_cast<int>(window.width)));
  EXPECT_LT(centre(*news).distanceTo(centre(*today) + engine::Point{25, 25}), 1.f) << "where the layout puts it";
  const std::vector<bool> painted = test::paintedBy(stage(), *news);
  EXPECT_GT(std::count(painted.begin(), painted.end(), true), 200) << "the dot's pixels";

  tapHandler("onMenuItemDailyScheduleClicked");
  waitUntil([] { return uiMgr().isOpen("DailyScheduleUI"); }, "the daily schedule");
  EXPECT_FALSE(news->isVisibleInTree()) << "seen";
}

INSTANTIATE_TEST_SUITE_P(Journey, HudMarksScheduleNews, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);
