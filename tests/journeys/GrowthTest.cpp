// The growth screens: skills, soul stars, the constellations and weapon enchanting, from the town HUD.

#include <fmt/format.h>

#include <ostream>
#include <string>

#include "app/game/Game.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Random.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TableView.h"
#include "features/constellation/StarUI.h"
#include "features/enchant/WeaponEnchantUI.h"
#include "features/fashioncollect/FashionCollectMgr.h"
#include "features/fashioncollect/FashionCollectUI.h"
#include "features/fashioncollect/FashionListView.h"
#include "features/fashioncollect/MaterialBagContainer.h"
#include "features/skills/SkillLearningUI.h"
#include "features/soulstar/SoulStarMgr.h"
#include "features/soulstar/SoulStarUI.h"
#include "protocol/messages/Fashion.h"
#include "protocol/messages/Growth.h"
#include "protocol/messages/Property.h"
#include "protocol/messages/Skill.h"
#include "protocol/messages/SoulStar.h"
#include "protocol/records/Item.h"
#include "support/SizeNames.h"
#include "support/game/Contrast.h"
#include "support/game/Guidance.h"
#include "support/game/Journey.h"
#include "support/game/Levels.h"
#include "support/game/TextFit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/hud/battle/CDButton.h"
#include "uilogic/hud/battle/FightingUI.h"
#include "uilogic/hud/battle/SpecialSkill.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/WritingTips.h"

using namespace testing;
using test::Journey;

namespace {

constexpr int kWhirlwind = 105000;  // the warrior's skill that the journey learns
constexpr int kWhirlwindCell = 4;   // after the four basic skills of the active list
constexpr int kMoonDust = 104;
constexpr int kWoods = 503001;
constexpr int kEmberShard = 103;
constexpr int kTextNoSkillWorn = 73617;

/// A warrior who has learned his first skills by hand, and has left the fourth button free.
void seasoned(practice::Character& character) {
  character.gold = 1000;  // two levels of the new skill, and not three
  Json::Value& skills = character.saved["skills"];
  for (const int family : {101, 102, 103, 104, 107}) skills[std::to_string(family)] = family * 1000 + 1;
  for (const int family : {101, 102, 103}) character.saved["skillButtons"].append(family);
  character.saved["skillButtons"].append(0);
  character.saved["battlePoints"] = 500;
  character.saved["bag"][0] = Json::Value(Json::arrayValue);
  character.saved["bag"][0].append(kMoonDust);
  character.saved["bag"][0].append(20);
  character.saved["bag"][1].append(kEmberShard);
  character.saved["bag"][1].append(20);
}

std::vector<int> studied(Journey& journey) {
  std::vector<int> skillIds;
  for (const req_study_skill& request : journey.server().received<req_study_skill>())
    skillIds.push_back(request.skillId);
  return skillIds;
}

int learnedOnServer(Journey& journey, int family) {
  int skillId = 0;
  journey.server().withSession([&](practice::Session& session) {
    skillId = session.character().saved["skills"][std::to_string(family)].asInt();
  });
  return skillId;
}

/// The buttons of the growth screens wait under the HUD's expand button, which stays open once it is.
void openFromHud(Journey& journey, const std::string& handler, bool expand = true) {
  if (expand) {
    journey.tapHandler("onMenuItemHandClicked");
    journey.stage().run(0.5f);
  }
  press(journey, handler);
}

engine::Point placeOf(const engine::Node& node) { return node.getParent()->convertToWorld(node.getPosition()); }

/// The sum of the colour's channels on the screen at the middle of `node`.
int brightnessAt(Journey& journey, const engine::Node& node) {
  const engine::Color color = test::colorAt(journey.stage().screenshot(), placeOf(node));
  return color.r + color.g + color.b;
}

class GrowthJourney : public Journey {
 protected:
  void enter() {
    addCharacter({.level = 15}, seasoned);
    enterTown();
  }

  /// The constellations' list, opened from the HUD of a town in `window`.
  StarUI& openTheConstellationsIn(engine::Size window) {
    setWindowSize(window);
    enterTown();
    openFromHud(*this, "onMenuItemStarUPClicked");
    waitUntil([] { return uiMgr().find<StarUI>() && uiMgr().find<StarUI>()->listView(); }, "the list");
    return *uiMgr().find<StarUI>();
  }

  CItemButton& upgradeButton() {
    auto* button = dynamic_cast<CItemButton*>(test::findByHandler(scene(), "onUpgradeTouchDownClicked"));
    EXPECT_NE(button, nullptr);
    return *button;
  }
};

TEST_F(GrowthJourney, GrowthSkillIsLearnedHeldUpTwoLevelsAndEquipped) {
  enter();
  press(*this, "onMenuItemSkillClicked");
  ASSERT_NE(uiMgr().find<SkillLearningUI>(), nullptr);
  const engine::Node* guildTab = test::findByHandler(*uiMgr().find<SkillLearningUI>(), "onMenuItemGuildSkillClicked");
  EXPECT_TRUE(guildTab && test::isOnScreen(*guildTab)) << "the guild tab leads to the guild skills";
  press(*this, "onReceiveTouchUpInsideClicked", kWhirlwindCell);
  EXPECT_TRUE(shows("Whirlwind"));

  press(*this, "onUpgradeTouchUpInsideClicked");  // a tap learns it
  EXPECT_EQ(learnedOnServer(*this, 105), kWhirlwind + 1);
  EXPECT_TRUE(shows("Whirlwind: learned!"));
  EXPECT_THAT(test::textAt(*uiMgr().find<SkillLearningUI>(), {2000, 1700, 1707}), MatchesRegex("[0-9]+"))
      << "the level that the next one asks for, beside its caption \"Hero level\"";

  // Held, it climbs a level at 0.5 s and another 1/3 s later; the third is more than the gold pays for.
  const engine::Point button = placeOf(upgradeButton());
  stage().touchDown(button);
  waitUntil([&] { return shows("Upgraded 2 times"); }, "two steps of the hold");
  waitUntil([&] { return std::ssize(studied(*this)) >= 2; }, "the level reached to be sent");
  stage().touchUp(button);
  waitForAnswers();
  EXPECT_THAT(studied(*this), ElementsAre(kWhirlwind + 1, kWhirlwind + 3));
  EXPECT_EQ(learnedOnServer(*this, 105), kWhirlwind + 3);
  EXPECT_TRUE(shows("You need more gold for the next level."));
  EXPECT_EQ(Game::mMainRole->getGold(), 300);

  press(*this, "onTakeOnEquipSkillImageClicked");
  EXPECT_THAT(server().received<req_equip_skill>(), ElementsAre(Field(&req_equip_skill::slotIndex, 3)));
  EXPECT_TRUE(shows("The skill is on its button."));
  EXPECT_TRUE(shows("Take off"));
  stage().savePng("growth-skills.png");

  press(*this, "onMenuItemPassiveSkillClicked");
  EXPECT_TRUE(shows("Iron Skin"));
  press(*this, "onMenuItemCloseClicked");
  EXPECT_EQ(uiMgr().find<SkillLearningUI>(), nullptr);
}

/// Each job's fourth skill comes at level 4: it is learned and goes on the fourth button by itself, as the first three
/// did, stays there when the hero comes back, and is cast from the fourth button of a fight.
struct JobsFourthSkill {
  int templateId;
  const char* job;
  const char* skill;
};
void PrintTo(const JobsFourthSkill& row, std::ostream* out) { *out << row.job; }
struct FourthSkillOfEachJob : Journey, WithParamInterface<JobsFourthSkill> {};

TEST_P(FourthSkillOfEachJob, GrowthFourthSkillGoesOnTheFourthButtonAtItsLevel) {
  constexpr int kFourth = 3;
  addCharacter({.templateId = GetParam().templateId, .level = 3});
  for (const engine::Size size : {engine::Size(960, 640), engine::Size(1136, 640)}) {
    SCOPED_TRACE(size.width);
    setWindowSize(size);
    enterTown();
    if (Game::mMainRole->getLvl() < 4) test::riseALevel(*this);
    press(*this, "onMenuItemSkillClicked");
    auto& screen = *uiMgr().find<SkillLearningUI>();
    if (size.width == 960) {  // the level's lesson on the anger skill comes first
      test::tapWhatTheGuidanceNames(*this, screen, "This is your anger skill.");
      test::tapWhatTheGuidanceNames(*this, screen, "Upgrade it now!");
    }
    press(*this, "onEquipSkillDescClicked", kFourth);
    EXPECT_EQ(test::textAt(screen, {2000, 1700, 1701}), GetParam().skill);
    EXPECT_EQ(test::textAt(screen, {2000, 1700, 1702}), "LV1");
    stage().savePng(fmt::format("growth-fourth-skill-{}-{}.png", GetParam().job, static_cast<int>(size.width)));
    press(*this, "onMenuItemCloseClicked");
  }

  Game::mMainRole->walkTo({1832, 215}, 0, "run");
  waitForText("Whispering Woods");
  tapHandler("onGoLevelItemTouchUpInsideClicked", kWoods);
  tapText("Enter");
  waitUntil([] { return FightingUI::current() && Game::getState() == GameState::Playing; }, "the fight");
  SpecialSkill& bar = *SpecialSkill::current();
  ASSERT_TRUE(bar.getButtonSate(kFourth));
  const int skillId = bar.getCDBtton(kFourth)->getSkillid();
  EXPECT_EQ(skillId / 1000 % 100, 4) << "the fourth basic skill";
  Game::mMainRole->setIsUnhurtState(true);
  stage().tap(bar.getCDBtton(kFourth)->getWorldPosition());
  waitUntil([&] { return !server().received<req_emit_skill>().empty(); }, "the cast");
  EXPECT_EQ(server().received<req_emit_skill>().back().skillId, skillId);
  EXPECT_TRUE(bar.skillIsCoolding(kFourth));
  stage().savePng(fmt::format("growth-fourth-skill-{}-fight.png", GetParam().job));
}

INSTANTIATE_TEST_SUITE_P(Journey, FourthSkillOfEachJob,
                         Values(JobsFourthSkill{1, "Warrior", "Shield Bash"}, JobsFourthSkill{2, "Mage", "Frost Lance"},
                                JobsFourthSkill{3, "Assassin", "Nerve Strike"},
                                JobsFourthSkill{7, "Eragon", "Tail Sweep"}),
                         [](const TestParamInfo<JobsFourthSkill>& info) { return std::string(info.param.job); });

// A hero without a guild finds its skills' guild tab empty but for a word of where guild skills come from.
// What the next level needs stands under a heading that names that level, its captions of one size, inside the panel.
TEST_F(GrowthJourney, GrowthSkillNeedsStandUnderTheirHeadingAtEverySize) {
  addCharacter({.level = 15}, seasoned);
  for (const engine::Size size : {engine::Size(960, 640), engine::Size(1136, 640)}) {
    SCOPED_TRACE(size.width);
    setWindowSize(size);
    enterTown();
    press(*this, "onMenuItemSkillClicked");
    press(*this, "onReceiveTouchUpInsideClicked", 0);  // Cleave, at its first level
    auto& screen = *uiMgr().find<SkillLearningUI>();
    EXPECT_EQ(test::textAt(screen, {2000, 1700, 1702}), "LV1");
    EXPECT_EQ(test::textAt(screen, {2000, 1700, 1713}), "Needed for LV2");
    EXPECT_EQ(test::textAt(screen, {2000, 1700, 1710}), "Hero level");
    const auto height = [&](int tag) { return test::findByTags(screen, {2000, 1700, tag})->getContentSize().height; };
    EXPECT_EQ(height(1712), height(1710)) << "\"Battle points\" as large as the other captions";
    // The hold hint under the block keeps a line's gap below its last row, for a skill learned and one still to learn.
    const auto expectHintBelow = [&](std::initializer_list<int> lastRow) {
      auto* row = dynamic_cast<engine::Label*>(test::findByTags(screen, lastRow));
      auto* hint = dynamic_cast<engine::Label*>(test::findByTags(screen, {5000, 5001}));
      ASSERT_TRUE(row && hint);
      const auto rowInk = test::inkInWindow(*row);
      const auto hintInk = test::inkInWindow(*hint);
      ASSERT_TRUE(rowInk && hintInk);
      EXPECT_GE(rowInk->minY() - hintInk->maxY(), 6) << "\"" << row->getString() << "\" over the hold hint";
    };
    expectHintBelow({2000, 1700, 1712});
    EXPECT_THAT(test::textFitFindings(screen, "SkillLearningUI", {}), IsEmpty());
    stage().savePng("growth-skill-needs.png");
    press(*this, "onReceiveTouchUpInsideClicked", kWhirlwindCell);  // not learned yet
    ASSERT_TRUE(test::isOnScreen(*test::findByTags(screen, {2000, 1900})));
    expectHintBelow({2000, 1900, 1905});
    EXPECT_THAT(test::textFitFindings(screen, "SkillLearningUI", {}), IsEmpty());
    stage().savePng("growth-skill-needs-to-learn.png");
    press(*this, "onMenuItemCloseClicked");
  }
}

// Below the level that opens passive skills, their tab's lock stands on the tab's corner, clear of its caption.
TEST_F(GrowthJourney, GrowthPassiveTabsLockLeavesItsCaptionToBeRead) {
  addCharacter({.level = 1});
  for (const engine::Size size : {engine::Size(960, 640), engine::Size(1136, 640)}) {
    SCOPED_TRACE(size.width);
    setWindowSize(size);
    enterTown();
    press(*this, "onMenuItemSkillClicked");
    auto& screen = *uiMgr().find<SkillLearningUI>();
    auto* tab = dynamic_cast<engine::MenuItem*>(test::findByHandler(screen, "onMenuItemPassiveSkillClicked"));
    engine::Node* lock = test::findByTags(screen, {1200, 1231});
    ASSERT_TRUE(tab && tab->getCaption() && lock);
    const auto caption = test::inkInWindow(*tab->getCaption());
    ASSERT_TRUE(caption);
    EXPECT_FALSE(test::picturesBox(*lock).intersects(*caption)) << "the lock over \"Passive\"";
    EXPECT_TRUE(test::picturesBox(*tab).intersects(test::picturesBox(*lock))) << "the lock on its tab";
    press(*this, "onMenuItemCloseClicked");
  }
}

TEST_F(GrowthJourney, GrowthGuildTabWithoutAGuildSaysWhereItsSkillsComeFrom) {
  enter();
  ASSERT_EQ(Game::mMainRole->mGuildID, 0);
  press(*this, "onMenuItemSkillClicked");
  press(*this, "onMenuItemGuildSkillClicked");
  EXPECT_TRUE(shows(localText(71796)));
  auto* screen = uiMgr().find<SkillLearningUI>();
  ASSERT_NE(screen, nullptr);
  EXPECT_THAT(test::textFitFindings(*screen, "SkillLearningUI", {}), IsEmpty());
  stage().savePng("growth/guild-tab-without-a-guild.png");
}

TEST_F(GrowthJourney, GrowthSkillRefusedByTheServerKeepsItsLevel) {
  enter();
  server().intercept<req_study_skill>([](practice::Session& session, const req_study_skill& request) {
    ack_study_skill answer;
    answer.errorCode = 1;
    answer.skillId = request.skillId - 1;
    session.send(answer);
  });
  press(*this, "onMenuItemSkillClicked");
  press(*this, "onReceiveTouchUpInsideClicked", kWhirlwindCell);
  press(*this, "onUpgradeTouchUpInsideClicked");
  EXPECT_TRUE(shows("The skill could not be learned."));
  EXPECT_FALSE(shows("Whirlwind: learned!"));
  EXPECT_EQ(SkillLearningUI::getInitiativeSkillList().at(kWhirlwindCell), kWhirlwind);
  EXPECT_TRUE(upgradeButton().isEnabled());  // the answer gave it back
}

// A tap on Upgrade asks the server for the next level without a check of its own; when the server refuses a level that
// the hero has not reached, the refusal says so, as the held press does, and the level shown stays.
TEST_F(GrowthJourney, GrowthSkillTappedBelowItsLevelSaysTheLevelIsTooLow) {
  constexpr int kCleave = 101000;  // its third level asks for level 7
  addCharacter({.level = 6}, [](practice::Character& character) {
    seasoned(character);
    character.saved["skills"]["101"] = kCleave + 2;
  });
  enterTown();
  press(*this, "onMenuItemSkillClicked");
  press(*this, "onReceiveTouchUpInsideClicked", 0);
  ASSERT_TRUE(shows("Cleave"));
  press(*this, "onUpgradeTouchUpInsideClicked");
  waitForAnswers();
  EXPECT_THAT(studied(*this), ElementsAre(kCleave + 3));
  EXPECT_TRUE(shows("Your level is too low for that yet."));
  EXPECT_FALSE(shows("The skill could not be learned."));
  stage().savePng("growth-skill-level-too-low.png");
  // It stands inside one of the screen's panels or beside them, never across the border between the list and the
  // skill's page.
  engine::Rect plate;
  for (engine::Node* part : uiMgr().getWritingTips()->getChildren()) {
    if (dynamic_cast<engine::NineSlice*>(part) && part->isVisible()) plate = part->getWorldBoundingBox();
  }
  ASSERT_GT(plate.size.width, 0) << "the refusal's plate";
  for (engine::Node* node : test::allNodes(*uiMgr().find<SkillLearningUI>())) {
    const engine::Rect panel = node->getWorldBoundingBox();
    if (!dynamic_cast<engine::NineSlice*>(node) || !test::isOnScreen(*node) || panel.size.width < 200 ||
        panel.size.height < 200 || dynamic_cast<engine::MenuItem*>(node->getParent()))
      continue;
    const bool inside = panel.contains(plate.origin) && panel.contains({plate.maxX(), plate.maxY()});
    const engine::Rect both = panel.intersection(plate);
    EXPECT_TRUE(inside || both.size.width <= 0 || both.size.height <= 0)
        << "the refusal at " << PrintToString(plate) << " across the panel at " << PrintToString(panel);
  }
  EXPECT_EQ(learnedOnServer(*this, 101), kCleave + 2);
  EXPECT_EQ(SkillLearningUI::getInitiativeSkillList().front(), kCleave + 2);
}

/// What a hero has for the second level of Cleave, which asks for level 4, 400 gold and 20 battle points.
struct Shortage {
  const char* what;
  int gold, battlePoints;
  const char* tip;
};
void PrintTo(const Shortage& row, std::ostream* out) { *out << row.what; }
struct SkillShortage : GrowthJourney, WithParamInterface<Shortage> {};

// Short of the next level's cost, a plain tap still asks the server, which refuses: the refusal says what is short,
// and so does every tap or held press on the grey Upgrade after it, which sends nothing more.
TEST_P(SkillShortage, GrowthSkillShortOfItsCostSaysSoOnTheTapAndOnTheGreyButton) {
  constexpr int kCleave = 101000;
  addCharacter({.level = 20}, [](practice::Character& character) {
    seasoned(character);
    character.gold = GetParam().gold;
    character.saved["battlePoints"] = GetParam().battlePoints;
  });
  setWindowSize({960, 640});
  enterTown();
  press(*this, "onMenuItemSkillClicked");
  press(*this, "onReceiveTouchUpInsideClicked", 0);
  ASSERT_TRUE(shows("Cleave"));
  const auto said = [&] { return std::ranges::count(texts(), std::string(GetParam().tip)); };
  press(*this, "onUpgradeTouchUpInsideClicked");
  EXPECT_THAT(studied(*this), ElementsAre(kCleave + 2));
  EXPECT_EQ(said(), 1) << testing::PrintToString(texts());
  EXPECT_FALSE(shows("The skill could not be learned."));
  stage().savePng(std::string("growth-skill-short-of-") + GetParam().what + "-960.png");
  ASSERT_FALSE(upgradeButton().isEnabled()) << "a level that the hero cannot pay for gives the button no colour";

  const engine::Point button = placeOf(upgradeButton());
  for (const float held : {0.0f, 1.5f}) {
    stage().run(2.5f);  // the tip before goes
    const auto before = said();
    stage().touchDown(button);
    stage().run(held);
    stage().touchUp(button);
    waitForAnswers();
    EXPECT_GT(said(), before) << "pressed for " << held << " s: " << testing::PrintToString(texts());
  }
  EXPECT_THAT(studied(*this), ElementsAre(kCleave + 2)) << "the grey button sends nothing";
  EXPECT_EQ(learnedOnServer(*this, 101), kCleave + 1);
}

INSTANTIATE_TEST_SUITE_P(Journey, SkillShortage,
                         Values(Shortage{"points", 1000, 10, "You need more battle points for the next level."},
                                Shortage{"gold", 100, 500, "You need more gold for the next level."},
                                Shortage{"both", 100, 10, "You need more gold and battle points for the next level."}),
                         [](const TestParamInfo<Shortage>& info) { return std::string(info.param.what); });

// At the top level, a tap on Upgrade asks for nothing and says why, as does every tap on the grey button after it.
TEST_F(GrowthJourney, GrowthSkillAtItsTopLevelSaysSoOnEveryTap) {
  constexpr int kCleave = 101000;
  addCharacter({.level = 20}, [](practice::Character& character) {
    seasoned(character);
    character.saved["skills"]["101"] = kCleave + 5;
  });
  enterTown();
  press(*this, "onMenuItemSkillClicked");
  press(*this, "onReceiveTouchUpInsideClicked", 0);
  ASSERT_TRUE(shows("Cleave"));
  const auto said = [&] { return std::ranges::count(texts(), std::string("That skill is at its top level.")); };
  for (int tap = 0; tap < 2; ++tap) {
    stage().run(2.5f);  // the tip before goes
    const auto before = said();
    stage().tap(placeOf(upgradeButton()));
    waitForAnswers();
    EXPECT_GT(said(), before) << "tap " << tap << ": " << testing::PrintToString(texts());
  }
  stage().run(0.5f);
  EXPECT_FALSE(shows("Hold the button")) << "nothing to hold for at the top level";
  stage().savePng("growth-skill-top-level.png");
  EXPECT_THAT(studied(*this), IsEmpty());
}

// The battle points and gold at the top of the screen fall by what the cost rows say, for a skill learned and for its
// next level, and stay so when the screen is opened again.
TEST_F(GrowthJourney, GrowthSkillTakesWhatItsCostRowsSayFromTheFiguresOnTheScreen) {
  setWindowSize({960, 640});
  enter();
  press(*this, "onMenuItemSkillClicked");
  press(*this, "onMenuItemPassiveSkillClicked");
  ASSERT_TRUE(shows("Iron Skin"));
  stage().savePng("growth-skill-learning-costs.png");
  const auto figure = [&](int tag) { return std::stoi(test::textAt(*uiMgr().find<SkillLearningUI>(), {1600, tag})); };
  const auto cost = [&](int frame, int label) {
    return std::stoi(test::textAt(*uiMgr().find<SkillLearningUI>(), {2000, frame, label}));
  };
  struct Step {
    const char* what;
    int frame, goldLabel, pointsLabel;
  };
  for (const Step& step : {Step{"learning", 1900, 1904, 1905}, Step{"the second level", 1700, 1708, 1709}}) {
    SCOPED_TRACE(step.what);
    const int gold = figure(1603), points = figure(1601);
    const int goldCost = cost(step.frame, step.goldLabel), pointsCost = cost(step.frame, step.pointsLabel);
    stage().run(2.5f);  // a press within the tip of the last does as well, but the picture shows one at a time
    press(*this, "onUpgradeTouchUpInsideClicked");
    EXPECT_EQ(figure(1603), gold - goldCost);
    EXPECT_EQ(figure(1601), points - pointsCost);
  }
  stage().savePng("growth-skill-figures.png");
  EXPECT_EQ(learnedOnServer(*this, 106), 106002);
  const int gold = figure(1603), points = figure(1601);
  press(*this, "onMenuItemCloseClicked");
  press(*this, "onMenuItemSkillClicked");
  EXPECT_EQ(figure(1603), gold);
  EXPECT_EQ(figure(1601), points);
  // A copy's award or a guild's gift may change them while the screen is open.
  notify_syn_batpoint award;
  award.battlePoint = points + 25;
  server().push(award);
  waitForAnswers();
  EXPECT_EQ(figure(1601), points + 25);
}

// The gold that a skill costs shows in the short figures of the HUD and of the skill screen: a few hundred off 200,000
// leave 199k, not the 190k of a figure that kept only its ten thousands.
TEST_F(GrowthJourney, GrowthSkillPaidForLeavesTheShortFigureOfTheGoldRight) {
  addCharacter({.level = 15}, [](practice::Character& character) {
    seasoned(character);
    character.gold = 200'000;
  });
  enterTown();
  const auto hudGold = [] { return test::textAt(*MainUI::current(), {1100, 1110, 1112}); };
  EXPECT_EQ(hudGold(), "200k");
  press(*this, "onMenuItemSkillClicked");
  press(*this, "onReceiveTouchUpInsideClicked", kWhirlwindCell);
  press(*this, "onUpgradeTouchUpInsideClicked");  // learned, for nothing
  press(*this, "onUpgradeTouchUpInsideClicked");  // its second level, for gold
  ASSERT_EQ(learnedOnServer(*this, 105), kWhirlwind + 2);
  const std::int64_t gold = Game::mMainRole->getGold();
  ASSERT_GE(gold, 199'000);
  ASSERT_LT(gold, 200'000);
  EXPECT_TRUE(shows("199k")) << "the skill screen's gold";
  press(*this, "onMenuItemCloseClicked");
  EXPECT_EQ(hudGold(), "199k");
  stage().savePng("growth-gold-short-figure.png");
}

// As the quest path's passive step opens it: on the passive list, with a dot for its one page.
TEST_F(GrowthJourney, GrowthSkillScreenOpensOnThePassiveList) {
  enter();
  Game::current()->setIsPassiveskill(true);
  press(*this, "onMenuItemSkillClicked");
  EXPECT_TRUE(shows("Iron Skin"));
  stage().savePng("growth-passive.png");
  EXPECT_THAT(test::textAt(*uiMgr().find<SkillLearningUI>(), {2000, 1900, 1903}), MatchesRegex("[0-9]+"))
      << "the level that it asks for, beside its caption \"Lv\"";
  const engine::Node* dots = test::findByTags(*uiMgr().find<SkillLearningUI>(), {6000, 2200});
  ASSERT_NE(dots, nullptr);
  EXPECT_EQ(dots->getChildren().size(), 1);
  press(*this, "onMenuItemActiveSkillClicked");
  EXPECT_TRUE(dots->getChildren().empty()) << "the active list has no dots";
}

// A hero whose job lists no passive skill, past the passive list's level: nothing to raise or put on is offered there.
TEST_F(GrowthJourney, GrowthSkillScreenOffersNoButtonsOverAnEmptyList) {
  addCharacter({.templateId = 2, .level = 5});
  enterTown();
  // Odd data: every job of the game has one.
  for (const int passive : SkillLearningUI::getPassiveSkillList()) std::erase(Game::mMainRole->mSkillList, passive);
  press(*this, "onMenuItemSkillClicked");
  press(*this, "onMenuItemPassiveSkillClicked");
  stage().savePng("growth-passive-empty.png");
  ASSERT_TRUE(SkillLearningUI::getPassiveSkillList().empty()) << "the mage has a passive skill";
  for (const char* handler : {"onUpgradeTouchDownClicked", "onTakeOnEquipSkillImageClicked"}) {
    const engine::Node* button = test::findByHandler(scene(), handler);
    EXPECT_FALSE(button && test::isOnScreen(*button)) << handler;
  }
  EXPECT_FALSE(shows("Hold the button")) << "there is no button to hold";
}

/// A new hero of each job meets its own passive skill on the tab that its level opens.
struct JobsPassive {
  int templateId;
  const char* job;
  const char* passive;
};
void PrintTo(const JobsPassive& row, std::ostream* out) { *out << row.job; }
struct PassiveOfEachJob : Journey, WithParamInterface<JobsPassive> {};

TEST_P(PassiveOfEachJob, GrowthPassiveTabShowsTheJobsOwnSkill) {
  addCharacter({.templateId = GetParam().templateId, .level = 3});
  enterTown();
  press(*this, "onMenuItemSkillClicked");
  press(*this, "onMenuItemPassiveSkillClicked");
  stage().savePng(std::string("growth-passive-") + GetParam().job + ".png");
  EXPECT_TRUE(shows(GetParam().passive)) << testing::PrintToString(texts());
  EXPECT_THAT(test::textAt(*uiMgr().find<SkillLearningUI>(), {2000, 1900, 1903}), MatchesRegex("[0-9]+"))
      << "the level that it asks for";
}

INSTANTIATE_TEST_SUITE_P(Journey, PassiveOfEachJob,
                         Values(JobsPassive{1, "Warrior", "Iron Skin"}, JobsPassive{2, "Mage", "Arcane Mind"},
                                JobsPassive{3, "Assassin", "Keen Edge"}, JobsPassive{7, "Eragon", "Dragon Hide"}),
                         [](const TestParamInfo<JobsPassive>& info) { return std::string(info.param.job); });

TEST_F(GrowthJourney, GrowthSoulStarIsActivatedRaisedAndEquipped) {
  enter();
  openFromHud(*this, "onMenuItemSoulStarSysClicked");
  ASSERT_NE(uiMgr().find<SoulStarUI>(), nullptr);
  EXPECT_TRUE(shows("Star of Might"));
  auto* might = test::findByTags(*uiMgr().find<SoulStarUI>(), {1000, 8010, 801});
  ASSERT_NE(might, nullptr);
  const int asleep = brightnessAt(*this, *might);
  // The count under the material names it, so that it reads as what the bag has and what is needed, not a fraction.
  EXPECT_THAT(test::textAt(*uiMgr().find<SoulStarUI>(), {2000, 2002, 1000, 1001, 40, 3}),
              MatchesRegex("Moon Dust [0-9]+/2"));

  press(*this, "onSoulStarActivateClicked");
  EXPECT_THAT(server().received<req_active_soulstar_skill>(), SizeIs(1));
  EXPECT_TRUE(shows("The soul star is awake!"));
  EXPECT_GT(brightnessAt(*this, *might), asleep + 60) << "a star not yet awake is shown dimmed";
  stage().run(1.1f);  // a press within a second of the last counts for nothing
  press(*this, "onSoulStarUpgradeClicked");
  EXPECT_TRUE(shows("The soul star rose a level!"));
  EXPECT_TRUE(shows("Lv2"));
  EXPECT_THAT(test::textAt(*uiMgr().find<SoulStarUI>(), {2000, 2002, 1000, 1002, 60, 3}),
              MatchesRegex("Ember Shard [0-9]+/[0-9]+"));
  EXPECT_THAT(test::textFitFindings(*uiMgr().find<SoulStarUI>(), "SoulStarUI", {}), IsEmpty())
      << "the stage's and the level's materials side by side";
  stage().run(1.1f);
  press(*this, "onSoulStarEquipClicked");
  EXPECT_THAT(server().received<req_equip_soulstar_skill>(), ElementsAre(Field(&req_equip_soulstar_skill::slot, 1)));
  ASSERT_EQ(Game::mMainRole->mEquipSoulStarSkills.size(), 1);
  EXPECT_EQ(Game::mMainRole->mEquipSoulStarSkills.front()->skillId, 801);
  stage().savePng("growth-soulstars.png");

  // A second press at once is ignored.
  press(*this, "onSoulStarEquipClicked");
  EXPECT_THAT(server().received<req_unequip_soulstar_skill>(), IsEmpty());
}

TEST_F(GrowthJourney, GrowthConstellationStarIsLitAndAFailureRaisesTheChance) {
  addCharacter({.level = 15}, [](practice::Character& character) {
    seasoned(character);
    character.saved["constellations"]["points"] = 2000;
    character.saved["constellations"]["lit"]["1"] = 9;  // the tenth star of Aries is lit at 40% and 10% more a failure
  });
  Random::pin(11);
  enterTown();
  openFromHud(*this, "onMenuItemStarUPClicked");
  ASSERT_NE(uiMgr().find<StarUI>(), nullptr);
  waitUntil([&] { return uiMgr().find<StarUI>()->listView() != nullptr; }, "the list");

  // A finger that drags the list from between the cells, rests and lifts there still leaves it on a whole page.
  // Taurus, of which nothing is lit, shows its sign dimmed rather than an empty circle.
  const engine::Node* taurus = test::findByHandler(*uiMgr().find<StarUI>(), "onDescTouchUpInsideClicked", 8002);
  ASSERT_NE(taurus, nullptr);
  EXPECT_GT(brightnessAt(*this, *taurus), 130) << "an empty dark circle is about 85";
  engine::ScrollView& list = *uiMgr().find<StarUI>()->listView();
  const engine::Point between = list.convertToWorld({302, 248});
  stage().touchDown(between);
  for (int step = 1; step <= 6; ++step) stage().touchMove(between - engine::Point(50.0f * step, 0));
  stage().run(0.3f);
  stage().touchUp(between - engine::Point(300, 0));
  stage().run(0.5f);
  EXPECT_FLOAT_EQ(list.getContentOffset().x, -820) << "the second page of six constellations";
  press(*this, "onMenuItemPreClicked");
  EXPECT_FLOAT_EQ(list.getContentOffset().x, 0);

  press(*this, "onDescTouchUpInsideClicked", 8001);
  EXPECT_TRUE(shows("40%"));
  EXPECT_FALSE(shows("Too few")) << "enough points: the light is the one button";

  bool failed = false;
  for (int tries = 0; tries < 20 && !failed; ++tries) {
    const std::string rate = test::textAt(*uiMgr().find<StarUI>(), {1100, 1151});
    press(*this, "onMenuItemStarClicked");
    failed = shows("The star did not light. Your next try has a better chance.");
    if (failed) {
      EXPECT_NE(test::textAt(*uiMgr().find<StarUI>(), {1100, 1151}), rate);
    }
  }
  EXPECT_TRUE(failed);
  EXPECT_THAT(server().received<req_constellupg>(), Not(IsEmpty()));
  stage().savePng("growth-constellation.png");

  // A refused request lights nothing, and the button that it took away comes back.
  server().intercept<req_constellupg>([](practice::Session& session, const req_constellupg& request) {
    ack_constellupg answer;
    answer.errorCode = 1;
    answer.constellId = request.constellId;
    session.send(answer);
  });
  const std::string value = test::textAt(*uiMgr().find<StarUI>(), {1100, 1103});
  press(*this, "onMenuItemStarClicked");
  auto* light = test::findByTags<engine::MenuItem>(*uiMgr().find<StarUI>(), {1100, 1104, 1105});
  ASSERT_NE(light, nullptr);
  EXPECT_TRUE(light->isEnabled());
  EXPECT_EQ(test::textAt(*uiMgr().find<StarUI>(), {1100, 1103}), value);

  press(*this, "onMenuItemGoBackClick");
  waitUntil([&] { return uiMgr().find<StarUI>()->listView() != nullptr; }, "the list again");
  press(*this, "onMenuItemCloseClicked");
}

// On a sign's page the controls along the bottom stand inside the window's gilt: the round back button, at the
// bottom left, lies across no part of its border, in either window.
TEST_F(GrowthJourney, GrowthConstellationSignsControlsStandInsideTheWindow) {
  addCharacter({.level = 15}, seasoned);
  for (const engine::Size window : {engine::Size{960, 640}, engine::Size{1136, 640}}) {
    SCOPED_TRACE(window.width);
    openTheConstellationsIn(window);
    press(*this, "onDescTouchUpInsideClicked", 8001);
    StarUI& stars = *uiMgr().find<StarUI>();
    const engine::Node* frame = test::findByTags(stars, {1400, 1000});
    ASSERT_NE(frame, nullptr);
    ASSERT_FALSE(frame->getChildren().empty());
    engine::Rect outer;  // the window's picture, the largest that its panel draws
    for (engine::Node* part : test::allNodes(*frame->getChildren().front())) {
      const engine::Rect box = part->getWorldBoundingBox();
      if (box.size.width * box.size.height > outer.size.width * outer.size.height) outer = box;
    }
    constexpr float kGilt = 16;  // the window's border, from its edge in
    for (const char* handler : {"onMenuItemGoBackClick", "onMenuItemLeftClicked", "onMenuItemStarClicked"}) {
      const engine::Node* button = test::findByHandler(stars, handler);
      ASSERT_NE(button, nullptr) << handler;
      const engine::Rect box = button->getWorldBoundingBox();
      EXPECT_GE(box.minX(), outer.minX() + kGilt)
          << handler << " at " << PrintToString(box) << " in the window at " << PrintToString(outer);
      EXPECT_GE(box.minY(), outer.minY() + kGilt) << handler << " at " << PrintToString(box);
    }
    stage().savePng(fmt::format("growth-constellation-sign-{}.png", window.width));
    press(*this, "onMenuItemCloseClicked");
  }
}

// The signs' names over the list's first row stand under the window's top gilt, not on it, in either window.
TEST_F(GrowthJourney, GrowthConstellationNamesStandUnderTheWindowsTopGilt) {
  constexpr float kGilt = 12;  // the window's top edge to the foot of its gilt's inner line
  addCharacter({.level = 15}, seasoned);
  for (const engine::Size window : {engine::Size{960, 640}, engine::Size{1136, 640}}) {
    SCOPED_TRACE(window.width);
    StarUI& stars = openTheConstellationsIn(window);
    const engine::Node* frame = test::findByTags(stars, {1400, 2000});
    ASSERT_TRUE(frame && !frame->getChildren().empty());
    const float top = frame->getChildren().front()->getWorldBoundingBox().maxY();
    int names = 0;
    for (engine::Node* node : test::allNodes(stars)) {
      const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
      if (!sprite || !test::isOnScreen(*node) || !sprite->getImageName().starts_with("StarUI_StarLable_")) continue;
      ++names;
      EXPECT_LE(node->getWorldBoundingBox().maxY(), top - kGilt) << sprite->getImageName();
    }
    EXPECT_EQ(names, 6);
    stage().savePng(fmt::format("growth-constellation-names-{}.png", window.width));
    press(*this, "onMenuItemCloseClicked");
  }
}

// "The star is lit!" rises inside the window, clear of its title's ribbon, of the border and of the line between the
// sign's two panels, all the way up, in either window.
TEST_F(GrowthJourney, GrowthConstellationLitStarsTipRisesClearOfTheWindowsBorders) {
  addCharacter({.level = 15}, [](practice::Character& character) {
    seasoned(character);
    character.saved["constellations"]["points"] = 2000;
  });
  for (const engine::Size window : {engine::Size{960, 640}, engine::Size{1136, 640}}) {
    SCOPED_TRACE(window.width);
    openTheConstellationsIn(window);
    press(*this, "onDescTouchUpInsideClicked", 8001);
    bool lit = false;  // a star after the first lights by chance
    for (int tries = 0; tries < 20 && !lit; ++tries) {
      press(*this, "onMenuItemStarClicked");
      lit = test::findByText(stage().scene(), "The star is lit!") != nullptr;
    }
    ASSERT_TRUE(lit);
    for (int frame = 0; frame < 60; frame += 10) {
      EXPECT_THAT(test::textFitFindings(*uiMgr().find<StarUI>(), "StarUI", {}), IsEmpty()) << frame << " frames up";
      stage().step(10);
    }
    stage().savePng(fmt::format("growth-constellation-lit-{}.png", window.width));
    press(*this, "onMenuItemCloseClicked");
  }
}

TEST_F(GrowthJourney, GrowthEnchantAtRandomThenHeldUpThreeStepsInOneRequest) {
  addCharacter({.level = 15}, [](practice::Character& character) {
    seasoned(character);
    character.saved["enchant"]["dust"] = 20;
    character.saved["enchant"]["gold"] = 20;
    character.saved["enchant"]["states"]["1"]["level"] = 3;  // Flame and Frost are at their top level, and the
    character.saved["enchant"]["states"]["2"]["level"] = 3;  // server lets Flame, the first, be worn
  });
  enterTown();
  openFromHud(*this, "onMenuItemWeaponEnchantClicked");
  ASSERT_NE(uiMgr().find<WeaponEnchantUI>(), nullptr);
  press(*this, "onMenuItemRandomClicked");
  EXPECT_THAT(server().received<req_random_enchant>(), ElementsAre(Field(&req_random_enchant::count, 1)));

  auto* plus = dynamic_cast<CItemButton*>(test::findByHandler(scene(), "onUpgradeTouchDownClicked"));
  ASSERT_NE(plus, nullptr);
  const engine::Point place = placeOf(*plus);
  const int dust = Game::mMainRole->getEnchantDust();
  stage().touchDown(place);
  waitUntil([&] { return Game::mMainRole->getEnchantDust() == dust - 3; }, "three steps of the hold");
  stage().touchUp(place);
  waitForAnswers();
  EXPECT_THAT(server().received<req_sure_enchant>(), ElementsAre(Field(&req_sure_enchant::count, 3)));
  EXPECT_EQ(Game::mMainRole->getEnchantDust(), dust - 3);

  EXPECT_EQ(Game::mMainRole->getEnchantId(), 1);
  press(*this, "onMenuItemEnchantDetailClicked", 2);  // a tap on the other wears it
  EXPECT_THAT(server().received<req_choose_enchant>(), ElementsAre(Field(&req_choose_enchant::enchantId, 2)));
  EXPECT_TRUE(shows("Your weapon shows the new enchantment."));
  EXPECT_EQ(Game::mMainRole->getEnchantId(), 2);
  EXPECT_EQ(Game::mMainRole->getEnchantLvl(), 3);
  EXPECT_FALSE(test::textAt(*uiMgr().find<WeaponEnchantUI>(), {2000, 2100, 1006}).empty()) << "the worn skill";
  EXPECT_FALSE(shows(localText(kTextNoSkillWorn)));
  stage().savePng("growth-enchant.png");
}

// Let go after the step that spent the last dust, before the next: the steps taken still reach the server.
TEST_F(GrowthJourney, GrowthEnchantHeldToTheLastDustSendsTheStepsTaken) {
  addCharacter({.level = 15}, [](practice::Character& character) {
    seasoned(character);
    character.saved["enchant"]["dust"] = 2;
    character.saved["enchant"]["gold"] = 20;
  });
  enterTown();
  openFromHud(*this, "onMenuItemWeaponEnchantClicked");
  auto* plus = dynamic_cast<CItemButton*>(test::findByHandler(scene(), "onUpgradeTouchDownClicked"));
  ASSERT_NE(plus, nullptr);
  const engine::Point place = placeOf(*plus);
  stage().touchDown(place);
  waitUntil([&] { return Game::mMainRole->getEnchantDust() == 0; }, "two steps of the hold");
  stage().touchUp(place);
  waitForAnswers();
  EXPECT_THAT(server().received<req_sure_enchant>(), ElementsAre(Field(&req_sure_enchant::count, 2)));
}

/// The enchanting screen of a hero who has enchanted nothing yet, at each size of window.
struct EnchantAtSize : GrowthJourney, WithParamInterface<engine::Size> {};

// Before any enchantment is worn, the worn skill's heading says how to wear one rather than heading nothing; the
// first enchantment worn at its top level puts its skill there instead.
TEST_P(EnchantAtSize, GrowthEnchantWithNoneWornSaysHowToWearOne) {
  setWindowSize(GetParam());
  addCharacter({.level = 15}, [](practice::Character& character) {
    seasoned(character);
    character.saved["enchant"]["dust"] = 20;
    character.saved["enchant"]["gold"] = 20;
  });
  enterTown();
  openFromHud(*this, "onMenuItemWeaponEnchantClicked");
  WeaponEnchantUI* screen = uiMgr().find<WeaponEnchantUI>();
  ASSERT_NE(screen, nullptr);
  stage().savePng(fmt::format("growth-enchant-none-worn-{}.png", static_cast<int>(GetParam().width)));
  const std::string none = localText(kTextNoSkillWorn);
  EXPECT_TRUE(shows(none)) << "\"Skill worn\" over nothing";
  EXPECT_THAT(test::textFitFindings(*screen, "WeaponEnchantUI", {}), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, EnchantAtSize, Values(engine::Size{960, 640}, engine::Size{1136, 640}),
                         test::namedBySize);

// The collection opens on its base tab, which shows itself chosen, with the base collections listed and the first one's
// page filled.
TEST_F(GrowthJourney, GrowthFashionOpensOnItsBaseTabWithItsPageFilled) {
  enter();
  openFromHud(*this, "onMenuItemFashionCollectClicked");
  FashionCollectUI* screen = uiMgr().find<FashionCollectUI>();
  ASSERT_NE(screen, nullptr);
  stage().run(0.5f);
  stage().savePng("growth-fashion-opened.png");
  auto* base = test::findByTags<engine::MenuItem>(*screen, {1000, 1210, 1211});
  ASSERT_NE(base, nullptr);
  EXPECT_FALSE(base->isEnabled()) << "the base tab is the chosen one";
  for (const int other : {1212, 1213, 1214}) {
    EXPECT_TRUE(test::findByTags<engine::MenuItem>(*screen, {1000, 1210, other})->isEnabled()) << other;
  }
  EXPECT_TRUE(shows("Festival Garb"));
  EXPECT_TRUE(shows("0/3"));

  // The material dialog leaves the tabs inert, and each looks as it did: only the base tab chosen.
  auto looksChosen = [&](int tab) {
    const auto* item = test::findByTags<engine::MenuItem>(*screen, {1000, 1210, tab});
    return item->getDisabledImage() && item->getDisabledImage()->isVisible() && !item->getNormalImage()->isVisible();
  };
  for (const bool dialog : {true, false}) {
    SCOPED_TRACE(dialog ? "the dialog open" : "the dialog closed");
    tapHandler(dialog ? "touchDownMaterialBtn" : "onMenuItemPutOnCancelClicked", dialog ? 101 : engine::kNoTag);
    ASSERT_EQ(shows("Put on"), dialog);
    EXPECT_TRUE(looksChosen(1211));
    for (const int other : {1212, 1213, 1214}) {
      EXPECT_FALSE(looksChosen(other)) << other;
      EXPECT_EQ(test::findByTags<engine::MenuItem>(*screen, {1000, 1210, other})->isEnabled(), !dialog) << other;
    }
  }
}

// Every kind of hero has its own fashion in the base collection; the sample's weapon collection is a warrior's, so an
// eragon's weapon tab says that there is nothing to collect rather than show headings over empty values, and the
// clothes, which any job may wear, show the panel again.
TEST_F(GrowthJourney, GrowthFashionSaysWhenTheHeroHasNothingToCollect) {
  addCharacter({.templateId = 7, .level = 15}, seasoned);
  for (const engine::Size size : {engine::Size(960, 640), engine::Size(1136, 640)}) {
    SCOPED_TRACE(size.width);
    setWindowSize(size);
    enterTown();
    openFromHud(*this, "onMenuItemFashionCollectClicked");
    FashionCollectUI& screen = *uiMgr().find<FashionCollectUI>();
    stage().run(0.5f);
    EXPECT_TRUE(shows("Festival Scales")) << "the eragon's own base fashion";
    EXPECT_FALSE(shows("Festival Garb"));
    EXPECT_TRUE(shows("Stage"));
    EXPECT_THAT(test::textFitFindings(screen, "FashionCollectUI", {}), IsEmpty());
    stage().savePng(fmt::format("growth-fashion-eragon-{}.png", static_cast<int>(size.width)));
    press(*this, "onMenuItemWeaponClicked");
    stage().savePng(fmt::format("growth-fashion-nothing-{}.png", static_cast<int>(size.width)));
    EXPECT_TRUE(shows("Nothing of this kind to collect for your hero yet."));
    EXPECT_FALSE(shows("Stage"));
    EXPECT_THAT(test::textFitFindings(screen, "FashionCollectUI", {}), IsEmpty());
    press(*this, "onMenuItemClothesClicked");
    EXPECT_TRUE(shows("Lantern Coat"));
    EXPECT_FALSE(shows("Nothing of this kind to collect for your hero yet."));
    EXPECT_TRUE(shows("Stage"));
    press(*this, "onMenuItemCloseClicked");
  }
}

// A fashion's description stands under its name, its lines centred on the name's middle, as the name is over the
// figure, at both sizes.
TEST_F(GrowthJourney, GrowthFashionCentresItsDescriptionUnderItsName) {
  addCharacter({.templateId = 4, .level = 15}, seasoned);
  for (const engine::Size size : {engine::Size(960, 640), engine::Size(1136, 640)}) {
    SCOPED_TRACE(size.width);
    setWindowSize(size);
    enterTown();
    openFromHud(*this, "onMenuItemFashionCollectClicked");
    FashionCollectUI& screen = *uiMgr().find<FashionCollectUI>();
    stage().run(0.5f);
    stage().savePng(fmt::format("growth-fashion-description-{}.png", static_cast<int>(size.width)));
    ASSERT_TRUE(shows("A dress for the dance of embers."));
    const auto name = test::inkInWindow(*test::findByTags<engine::Label>(screen, {1200, 1220, 1222}));
    const auto description = test::inkInWindow(*test::findByTags<engine::Label>(screen, {1200, 1220, 1223}));
    ASSERT_TRUE(name && description);
    EXPECT_NEAR(description->center().x, name->center().x, 2) << "the description beside its name's middle";
    EXPECT_THAT(test::textFitFindings(screen, "FashionCollectUI", {}), IsEmpty());
    press(*this, "onMenuItemCloseClicked");
  }
}

// A mage girl collects the base collection's first stage: what she receives is her own fashion, not another hero's,
// and the tip's entries stand apart.
TEST_F(GrowthJourney, GrowthFashionGivesAHeroineTheFashionOfHerJobAndSex) {
  addCharacter({.templateId = 5, .level = 15}, seasoned);
  enterTown();
  openFromHud(*this, "onMenuItemFashionCollectClicked");
  ASSERT_NE(uiMgr().find<FashionCollectUI>(), nullptr);
  EXPECT_TRUE(shows("Festival Gown"));
  EXPECT_TRUE(shows("0/3"));
  stage().run(0.5f);
  stage().savePng("growth-fashion-heroine.png");
  for (const int slot : {101, 102}) {
    press(*this, "touchDownMaterialBtn", slot);
    press(*this, "onMenuItemMaxClicked");
    press(*this, "onMenuItemPutOnClicked");
  }
  EXPECT_THAT(server().received<req_collectFashion>(), ElementsAre(Field(&req_collectFashion::entryId, 1)));
  waitForText("Collected! You receive:", 4);
  const std::vector<std::string> shown = texts();
  const auto received =
      std::ranges::find_if(shown, [](const std::string& text) { return text.starts_with("Collected! You receive:"); });
  ASSERT_NE(received, shown.end());
  EXPECT_EQ(*received, "Collected! You receive: Festival Gown*1, Gold Pouch*1");
}

TEST_F(GrowthJourney, GrowthFashionIsCollectedByItselfAndAMaterialIsRecycled) {
  enter();
  openFromHud(*this, "onMenuItemFashionCollectClicked");
  ASSERT_NE(uiMgr().find<FashionCollectUI>(), nullptr);
  EXPECT_TRUE(shows("Festival Garb"));
  EXPECT_TRUE(shows("0/3"));

  for (const int slot : {101, 102}) {  // both materials, as many as the collection needs
    press(*this, "touchDownMaterialBtn", slot);
    press(*this, "onMenuItemMaxClicked");
    press(*this, "onMenuItemPutOnClicked");
  }
  EXPECT_THAT(server().received<req_puton_fashioncollect_material>(),
              ElementsAre(Field(&req_puton_fashioncollect_material::count, 3),
                          Field(&req_puton_fashioncollect_material::count, 2)));
  EXPECT_THAT(server().received<req_collectFashion>(), ElementsAre(Field(&req_collectFashion::entryId, 1)));
  waitForText("Collected! You receive:", 4);
  stage().run(1.5f);
  EXPECT_EQ(uiMgr().find<FashionCollectUI>()->list().getClickedFashionId(), 2);
  EXPECT_TRUE(shows("0/6"));  // the next stage
  stage().savePng("growth-fashion.png");

  press(*this, "onMenuItemMaterialClicked");
  press(*this, "onItemTouchUpInsideClicked", 30000);  // the silk thread left in the first grid
  EXPECT_TRUE(shows("Silk Thread"));
  press(*this, "onMenuSingleRecycleClicked");
  press(*this, "onMenuItemSingleRightClicked");
  press(*this, "onMenuItemSingleRightClicked");
  EXPECT_TRUE(shows("x3"));
  press(*this, "onMenuItemSingleRecycleOkClicked");
  EXPECT_THAT(server().received<req_fashionCollect_recycle_single_material>(),
              ElementsAre(AllOf(Field(&req_fashionCollect_recycle_single_material::gridIndex, 0),
                                Field(&req_fashionCollect_recycle_single_material::count, 3))));
  EXPECT_TRUE(shows("The materials are recycled."));
  EXPECT_TRUE(shows("30/100"));
  stage().savePng("growth-recycling.png");

  // A material that comes into the second page of the bag is there once the bag is turned, and not before.
  notify_fashioncollect_materialbox arrived;
  obj_addordelItem& dye = arrived.changes.emplace_back();
  dye.gridIndex = 25;  // page 1, row 1, column 0
  dye.itemId = 131;
  dye.count = 4;
  server().push(arrived);
  waitForAnswers();
  MaterialBagContainer& bag = *uiMgr().find<FashionCollectUI>()->bag();
  const engine::Node* arrivedButton = bag.getChildByTag(30025);
  ASSERT_NE(arrivedButton, nullptr);
  EXPECT_FALSE(test::isOnScreen(*arrivedButton));
  const engine::Point emptyGrid = bag.convertToWorld(bag.placeOf(19));
  stage().touchDown(emptyGrid);
  for (int step = 1; step <= 4; ++step) stage().touchMove(emptyGrid - engine::Point(50.0f * step, 0));
  stage().run(0.3f);
  stage().touchUp(emptyGrid - engine::Point(200, 0));
  stage().run(0.5f);
  EXPECT_TRUE(test::isOnScreen(*arrivedButton));
  press(*this, "onItemTouchUpInsideClicked", 30025);
  EXPECT_TRUE(shows("Bright Dye"));
}

// Materials chosen and recycled: the emptied grid's frame and tick go with them and Recycle greys until another is
// chosen, so a second tap on it is no press that answers nothing.
TEST_F(GrowthJourney, GrowthFashionMaterialsRecycledLeaveNothingChosen) {
  setWindowSize({960, 640});
  enter();
  openFromHud(*this, "onMenuItemFashionCollectClicked");
  press(*this, "onMenuItemMaterialClicked");
  press(*this, "onMenuItemMaterialSelectClicked");
  auto& screen = *uiMgr().find<FashionCollectUI>();
  const auto* found = dynamic_cast<engine::MenuItem*>(test::findByHandler(screen, "onMenuItemSelectOkClicked"));
  ASSERT_NE(found, nullptr) << "no Recycle button answers onMenuItemSelectOkClicked";
  const engine::MenuItem& recycle = *found;
  EXPECT_FALSE(recycle.isEnabled());
  press(*this, "onItemTouchUpInsideClicked", 30000);  // the silk thread in the first grid
  EXPECT_TRUE(recycle.isEnabled());
  press(*this, "onMenuItemSelectOkClicked");
  waitForText("The materials are recycled.", 4);
  waitForAnswers();
  stage().savePng("growth-fashion-materials-recycled-960.png");
  MaterialBagContainer& bag = *screen.bag();
  EXPECT_FALSE(recycle.isEnabled()) << "Recycle waits for a choice";
  const engine::Node* tick = bag.getChildByTag(40000);
  EXPECT_FALSE(tick && test::isOnScreen(*tick)) << "the emptied grid keeps its tick";
  const engine::Node* frame = bag.getChildByTag(1600);
  ASSERT_NE(frame, nullptr);
  EXPECT_FALSE(frame->isVisible() && frame->getPosition() == bag.placeOf(0)) << "the emptied grid keeps its frame";
  EXPECT_THAT(server().received<req_fashionCollect_recycle_material>(), SizeIs(1));
}

// A material's tip, which a tap beside it puts away, goes on Escape too, and the collection stays.
TEST_F(GrowthJourney, GrowthFashionMaterialsTipGoesOnEscape) {
  enter();
  openFromHud(*this, "onMenuItemFashionCollectClicked");
  press(*this, "onMenuItemMaterialClicked");
  press(*this, "onItemTouchUpInsideClicked", 30000);  // the silk thread in the first grid
  ASSERT_NE(test::findByHandler(*uiMgr().find<FashionCollectUI>(), "onMenuSingleRecycleClicked"), nullptr);
  stage().pressEditKey(engine::EditKey::Escape);
  stage().step();
  ASSERT_NE(uiMgr().find<FashionCollectUI>(), nullptr) << "Escape on the material's tip closed the collection";
  EXPECT_EQ(test::findByHandler(*uiMgr().find<FashionCollectUI>(), "onMenuSingleRecycleClicked"), nullptr);
}

// A material recycled from the collection's own store: the words that tell so rise inside the window, off the faint
// inner line of its gilt, over the bag that the material left, at both sizes.
TEST_F(GrowthJourney, GrowthFashionTellsOfAMaterialRecycledInsideTheWindowsGilt) {
  enter();
  for (const engine::Size size : {engine::Size(960, 640), engine::Size(1136, 640)}) {
    SCOPED_TRACE(size.width);
    setWindowSize(size);
    enterTown();
    openFromHud(*this, "onMenuItemFashionCollectClicked");
    press(*this, "onMenuItemMaterialClicked");
    press(*this, "onItemTouchUpInsideClicked", 30000);  // the silk thread in the first grid
    press(*this, "onMenuSingleRecycleClicked");
    press(*this, "onMenuItemSingleRecycleOkClicked");
    waitForText("The materials are recycled.", 4);
    stage().savePng(fmt::format("growth-fashion-recycled-{}.png", static_cast<int>(size.width)));
    EXPECT_THAT(test::textFitFindings(*uiMgr().find<FashionCollectUI>(), "FashionCollectUI", {}), IsEmpty());
    press(*this, "onMenuItemCloseClicked");
  }
  EXPECT_EQ(server().received<req_fashionCollect_recycle_single_material>().size(), 2u);
}

// The collection's words rise by its materials, inside the window's gilt, at both sizes: the labels that the page
// leaves blank under the empty slots are no words that they have to keep clear of.
TEST_F(GrowthJourney, GrowthFashionTellsOfMaterialsPutOnInsideTheWindow) {
  addCharacter({.templateId = 5, .level = 15}, seasoned);
  // The thread at the first size, which leaves the stage short of the pelts, and the pelts at the second, which
  // complete it: the stage is collected by itself.
  for (const auto& [size, slot] : {std::pair{engine::Size(1136, 640), 101}, std::pair{engine::Size(960, 640), 102}}) {
    SCOPED_TRACE(size.width);
    const int width = static_cast<int>(size.width);
    setWindowSize(size);
    enterTown();
    openFromHud(*this, "onMenuItemFashionCollectClicked");
    FashionCollectUI& screen = *uiMgr().find<FashionCollectUI>();
    stage().run(0.5f);
    engine::Rect window;
    for (engine::Node* node : test::allNodes(screen)) {
      if (!dynamic_cast<engine::NineSlice*>(node) || !test::isOnScreen(*node)) continue;
      const engine::Rect box = node->getWorldBoundingBox();
      if (box.size.width * box.size.height > window.size.width * window.size.height) window = box;
    }
    const engine::Rect material = test::findByTags(screen, {1200, 1210, 1213, 1})->getWorldBoundingBox();
    const auto risesInsideTheWindow = [&](const std::string& text) {
      SCOPED_TRACE(text);
      waitForText(text, 4);
      engine::Node* tip = test::findByText(scene(), text);
      ASSERT_NE(tip, nullptr);
      const auto* plate = test::findByType<engine::NineSlice>(*tip);
      const engine::Rect shown = (plate ? plate : tip)->getWorldBoundingBox();
      constexpr float kGilt = 12;
      EXPECT_GE(shown.minX(), window.minX() + kGilt) << "the tip lies across the window's left border";
      EXPECT_LE(shown.maxX(), window.maxX() - kGilt) << "the tip lies across the window's right border";
      EXPECT_GE(shown.maxX(), material.minX()) << "the tip rises far from the materials";
      EXPECT_THAT(test::textFitFindings(screen, "FashionCollectUI", {}), IsEmpty());
    };
    press(*this, "touchDownMaterialBtn", slot);
    // The dialog counts what the collection's own store holds, and names it as the tab that shows that store does,
    // not as the hero's bag, which holds another figure.
    const std::string store = test::textAt(screen, {1000, 1210, 1214});
    EXPECT_THAT(test::visibleTexts(*test::findByTags(screen, {1400})), Contains(HasSubstr(store)));
    stage().savePng(fmt::format("growth-fashion-material-dialog-{}.png", width));
    press(*this, "onMenuItemMaxClicked");
    press(*this, "onMenuItemPutOnClicked");
    if (slot == 101) {
      risesInsideTheWindow("The materials are on the collection.");
      stage().savePng(fmt::format("growth-fashion-put-on-{}.png", width));
    } else {
      risesInsideTheWindow("The collection is complete.");
      risesInsideTheWindow("Collected! You receive: Festival Gown*1, Gold Pouch*1");
      stage().savePng(fmt::format("growth-fashion-collected-{}.png", width));
    }
    // The recycling's help button stands inside its panel, off the panel's rim.
    press(*this, "onMenuItemMaterialClicked");
    stage().savePng(fmt::format("growth-fashion-materials-{}.png", width));
    const engine::Rect help = test::findByTags(screen, {1300, 1310, 3})->getChildren().front()->getWorldBoundingBox();
    const engine::Rect panel =
        test::findByType<engine::NineSlice>(*test::findByTags(screen, {1300}))->getWorldBoundingBox();
    constexpr float kRim = 3;
    const engine::Rect inside(panel.origin + engine::Point(kRim, kRim),
                              engine::Size(panel.size.width - 2 * kRim, panel.size.height - 2 * kRim));
    EXPECT_TRUE(inside.contains(help.origin) && inside.contains({help.maxX(), help.maxY()}))
        << "the help button " << PrintToString(help) << " lies across the edge of its panel " << PrintToString(panel);
    press(*this, "onMenuItemCloseClicked");
  }
}

// The counts on the materials' icons read on the art beneath them, at both sizes: the thread's green "3/3", whose first
// digit lies on the spool's pale foot, and the pelts' white "0/2" on the wolf's white muzzle.
TEST_F(GrowthJourney, GrowthFashionCountsReadOnTheirMaterials) {
  addCharacter({.templateId = 5, .level = 15}, seasoned);
  for (const engine::Size size : {engine::Size(1136, 640), engine::Size(960, 640)}) {
    SCOPED_TRACE(size.width);
    setWindowSize(size);
    enterTown();
    openFromHud(*this, "onMenuItemFashionCollectClicked");
    FashionCollectUI& screen = *uiMgr().find<FashionCollectUI>();
    if (size.width > 960) {  // the thread, which leaves the stage short of the pelts; at the next size it is on
      press(*this, "touchDownMaterialBtn", 101);
      press(*this, "onMenuItemMaxClicked");
      press(*this, "onMenuItemPutOnClicked");
      waitForText("The materials are on the collection.", 4);
    }
    stage().savePng(fmt::format("growth-fashion-counts-{}.png", static_cast<int>(size.width)));
    for (const auto& [slot, count, colour] :
         {std::tuple{1, "3/3", engine::Color(0, 255, 0)}, std::tuple{2, "0/2", engine::color::kWhite}}) {
      auto* label = dynamic_cast<engine::Label*>(test::findByTags(screen, {1200, 1210, 1213, slot, 200 + slot}));
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->getString(), count);
      EXPECT_EQ(label->getColor(), colour) << count;
      EXPECT_GE(test::contrastAtTheRim(stage(), *label), test::kLeastLegibleContrast) << count << " on its icon";
    }
    press(*this, "onMenuItemCloseClicked");
  }
}

// A material's tip opens beside it, below one in the upper rows and above one in the lower, and stays whole inside the
// bag's view, which cuts off what passes its edges: its words and its Recycle show for a material in every row.
TEST_F(GrowthJourney, GrowthFashionMaterialTipsStayWholeInsideTheBag) {
  enter();
  openFromHud(*this, "onMenuItemFashionCollectClicked");
  press(*this, "onMenuItemMaterialClicked");
  notify_fashioncollect_materialbox arrived;
  for (const int grid : {5, 10, 15}) {  // rows 1 to 3 of the first page, column 0
    obj_addordelItem& dye = arrived.changes.emplace_back();
    dye.gridIndex = grid;
    dye.itemId = 131;
    dye.count = 4;
  }
  server().push(arrived);
  waitForAnswers();
  FashionCollectUI& screen = *uiMgr().find<FashionCollectUI>();
  const engine::Rect view = screen.bagView()->getWorldBoundingBox();
  for (const int grid : {0, 5, 10, 15}) {
    press(*this, "onItemTouchUpInsideClicked", 30000 + grid);
    const engine::Rect tip = test::findByTags(*screen.bag(), {1500, 1510})->getWorldBoundingBox();
    EXPECT_GE(tip.minY(), view.minY()) << "the tip of the grid " << grid;
    EXPECT_LE(tip.maxY(), view.maxY()) << "the tip of the grid " << grid;
    EXPECT_TRUE(test::isOnScreen(*test::findByTags(*screen.bag(), {1500, 1505, 1506}))) << "Recycle of " << grid;
    if (grid == 5) stage().savePng("growth-fashion-material-tip.png");
  }
}

// Names with CJK and % signs, records that the tables lack, lists out of order and an empty one.
TEST_F(GrowthJourney, GrowthScreensSurviveOddData) {
  overrideValue("skill.ini", "10500", "name", "旋风 100%s %d");
  overrideValue("soulStarSkill.ini", "802", "skillName", "石之星 %n");
  for (const int id : {3, 4, 5, 6, 7}) {  // six base collections, one more than the list shows
    const std::string section = std::to_string(id);
    overrideValue("fashionCollect.ini", section, "id", section);
    overrideValue("fashionCollect.ini", section, "type", "1");
    overrideValue("fashionCollect.ini", section, "stage", "1");
    overrideValue("fashionCollect.ini", section, "award_fashion", "3001");
    overrideValue("fashionCollect.ini", section, "materials_id", "118*1");
  }
  enter();

  ack_soulstar_skill_list stars;
  stars.skills = {{999, 1, 1, 2}, {801, 2, 1, 0}, {802, 1, 1, 7}};  // a star without a row, and a slot beyond three
  server().push(stars);
  ack_constellstate constellations;
  constellations.constellVal = 50;
  constellations.constellations = {{999, 4}, {1, 3}};
  server().push(constellations);
  ack_fashionCollect_list fashions;
  for (const int id : {20, 10, 999, 1, 7, 5, 3, 6, 4}) {
    obj_fashionCollect_info& entry = fashions.entries.emplace_back();
    entry.entryId = id;
    entry.kind = id / 10 + 1;
    entry.stage = 1;
  }
  server().push(fashions);
  waitForAnswers();

  EXPECT_EQ(FashionCollectMgr::mCurrent->getJobFashionVec(2), std::vector<int>{10});
  EXPECT_EQ(FashionCollectMgr::mCurrent->getFashionCollectInfoData(999), nullptr);
  EXPECT_EQ(Game::mMainRole->mEquipSoulStarSkills.size(), 1);  // only the star in slot 2

  ack_equip_soulstar_skill moved;  // the star of slot 2 is put into slot 1: it leaves slot 2
  moved.skill = {999, 1, 1, 1};
  server().push(moved);
  waitForAnswers();
  EXPECT_THAT(SoulStarMgr::mCurrent->slots(), ElementsAre(999, SoulStarMgr::kEmpty, SoulStarMgr::kEmpty));
  EXPECT_EQ(Game::mMainRole->mEquipSoulStarSkills.size(), 1);

  press(*this, "onMenuItemSkillClicked");
  EXPECT_TRUE(shows("旋风 100%s %d"));
  press(*this, "onMenuItemCloseClicked");

  openFromHud(*this, "onMenuItemSoulStarSysClicked");
  EXPECT_TRUE(shows("石之星 %n"));
  press(*this, "onMenuItemCloseClicked");

  openFromHud(*this, "onMenuItemStarUPClicked", false);
  waitUntil([&] { return uiMgr().find<StarUI>()->listView() != nullptr; }, "the list");
  EXPECT_TRUE(shows("3/12"));
  press(*this, "onMenuItemCloseClicked");

  // Six base collections, in order: the arrow under the list points down, up once the last rows are in view, and
  // down again back at the first.
  openFromHud(*this, "onMenuItemFashionCollectClicked", false);
  FashionListView& list = uiMgr().find<FashionCollectUI>()->list();
  EXPECT_EQ(FashionCollectMgr::mCurrent->getJobFashionVec(1), (std::vector<int>{1, 3, 4, 5, 6, 7}));
  const engine::Node& arrow = *list.arrowHolder().getChildren().front();
  EXPECT_TRUE(arrow.isVisible());
  EXPECT_FLOAT_EQ(arrow.getRotation(), 90);
  const engine::Point rows = list.table()->convertToWorld({124, 240});
  stage().drag(rows, rows + engine::Point(0, 150));
  stage().run(1);
  EXPECT_FLOAT_EQ(arrow.getRotation(), 270);
  stage().drag(rows, rows - engine::Point(0, 150));
  stage().run(1);
  EXPECT_FLOAT_EQ(list.table()->getContentOffset().y, list.table()->minContentOffset().y);
  EXPECT_FLOAT_EQ(arrow.getRotation(), 90);

  // The clothes of a mage are not listed for a warrior; a kind without collections shows an empty list.
  press(*this, "onMenuItemClothesClicked");
  EXPECT_TRUE(shows("Lantern Coat"));
  EXPECT_FALSE(shows("Starlit Robe"));
  ack_fashionCollect_list none;
  server().push(none);
  waitForAnswers();
  press(*this, "onMenuItemWeaponClicked");
  press(*this, "onMenuItemBaseClicked");
  EXPECT_TRUE(shows("Festival Garb"));
}

// Tables with no rows: every screen opens empty, selects nothing and closes.
TEST_F(GrowthJourney, GrowthScreensOpenOnEmptyTables) {
  overrideTable("soulStarSkill.ini",
                "[common]\nsystemOpenLvl=10\nmaxEquipSkillCount=3\nequipSkillOpenLvl=10;20;30\n"
                "equipSkillOpenCount=1;2;3\n");
  overrideTable("Constellation.ini", "");
  overrideTable("weaponEnchants.ini", "[common]\ntypenum=0\nenchantTimes=10\n");
  overrideTable("fashionCollect.ini", "");
  enter();

  openFromHud(*this, "onMenuItemSoulStarSysClicked");
  ASSERT_NE(uiMgr().find<SoulStarUI>(), nullptr);
  EXPECT_EQ(uiMgr().find<SoulStarUI>()->selectedStar(), 0);
  EXPECT_FALSE(shows("Star of Might"));
  EXPECT_TRUE(shows("Free")) << "the slot that the role's level opens";
  press(*this, "onMenuItemCloseClicked");

  openFromHud(*this, "onMenuItemStarUPClicked", false);
  waitUntil([&] { return uiMgr().find<StarUI>()->listView() != nullptr; }, "the list");
  EXPECT_FALSE(shows("0/12"));
  press(*this, "onMenuItemCloseClicked");

  openFromHud(*this, "onMenuItemWeaponEnchantClicked", false);
  ASSERT_NE(uiMgr().find<WeaponEnchantUI>(), nullptr);
  press(*this, "onMenuItemCloseClicked");

  openFromHud(*this, "onMenuItemFashionCollectClicked", false);
  ASSERT_NE(uiMgr().find<FashionCollectUI>(), nullptr);
  EXPECT_FALSE(shows("Festival Garb"));
  EXPECT_EQ(uiMgr().find<FashionCollectUI>()->list().table(), nullptr);
  press(*this, "onMenuItemClothesClicked");
  press(*this, "onMenuItemCloseClicked");
  EXPECT_EQ(uiMgr().find<FashionCollectUI>(), nullptr);
}

}  // namespace
