// The retinues: summoning, composing, training, the spirit speak and fighting, skills and the material bag.

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>

#include "practice_server/features/Retinues.h"

#include "app/game/Game.h"
#include "config/role/RetinueCfg.h"
#include "core/item/BackBag.h"
#include "core/object/RetinueObjInScene.h"
#include "core/role/MainRole.h"
#include "engine/scene/Director.h"
#include "engine/sprites/TextureCache.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "features/quest/RoleQuestMgr.h"
#include "features/retinue/PetListView.h"
#include "features/retinue/RetinueMgr.h"
#include "features/retinue/RetinueUI.h"
#include "protocol/messages/Property.h"
#include "protocol/messages/Retinue.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/Stage.h"
#include "support/game/Journey.h"
#include "support/game/Levels.h"
#include "support/game/TextFit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/hud/battle/FightingUI.h"
#include "uilogic/hud/battle/RetinueButton.h"
#include "uilogic/hud/battle/SpecialSkill.h"
#include "uilogic/widgets/CItemButton.h"

using namespace testing;
using test::Journey;

namespace {

enum Item { kSpiritToken = 117, kDrakeShard = 161, kRation = 163, kStarSpark = 164, kUnknownItem = 9999 };
enum Model { kOwl = 1, kGoblin = 2 };
constexpr int kWoods = 503001;

void stockUp(practice::Character& character) {
  character.rmb = 500;
  practice::addRetinueMaterial(character, kSpiritToken, 10);
  practice::addRetinueMaterial(character, kRation, 10);
  practice::addRetinueMaterial(character, kStarSpark, 6);
}

RetinueUI& screen() {
  RetinueUI* open = uiMgr().find<RetinueUI>();
  EXPECT_NE(open, nullptr);
  return *open;
}

std::string textOf(const std::vector<int>& path) { return test::textAt(screen(), path); }

/// The contrast of a text's letters with what touches them: the median, over the pixels next to its letters, of how
/// far their lightness stands from the letters' own colour, from 1 (alike) to 21 (black on white).
double contrastAroundLetters(test::Stage& stage, engine::Label& label) {
  const engine::Color ink = label.getColor();
  const engine::Image shot = stage.screenshot();
  const std::vector<bool> painted = test::paintedBy(stage, label);
  const auto lightness = [](engine::Color c) {
    const auto linear = [](int channel) {
      const double v = channel / 255.0;
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
  };
  // The painted pixels go row by row as the picture's own rows do.
  const auto colour = [&](int x, int y) { return shot.colorAt(x, y); };
  // A letter's pixel is one that the label paints in its own colour, give or take the smoothing of its edge.
  const auto letter = [&](int x, int y) {
    if (!painted[static_cast<std::size_t>(y * shot.width + x)]) return false;
    const engine::Color c = colour(x, y);
    return std::abs(c.r - ink.r) + std::abs(c.g - ink.g) + std::abs(c.b - ink.b) < 90;
  };
  std::vector<double> ratios;
  for (int y = 2; y + 2 < shot.height; ++y) {
    for (int x = 2; x + 2 < shot.width; ++x) {
      if (letter(x, y) || !(letter(x - 2, y) || letter(x + 2, y) || letter(x, y - 2) || letter(x, y + 2))) continue;
      const double a = lightness(ink);
      const double b = lightness(colour(x, y));
      ratios.push_back((std::max(a, b) + 0.05) / (std::min(a, b) + 0.05));
    }
  }
  if (ratios.empty()) return 0;
  std::ranges::nth_element(ratios, ratios.begin() + std::ssize(ratios) / 2);
  return ratios[ratios.size() / 2];
}

/// The retinue button lies in the HUD's folding menu.
void openRetinues(Journey& journey) {
  journey.tapHandler("onMenuItemHandClicked");
  journey.stage().run(0.5f);
  press(journey, "onMenuItemRetinueClicked");
  ASSERT_NE(uiMgr().find<RetinueUI>(), nullptr);
}

/// A button that a part of the screen made in code, by its tag.
CItemButton* codeButton(engine::Node& root, int tag) {
  for (engine::Node* node : test::allNodes(root)) {
    if (auto* button = dynamic_cast<CItemButton*>(node); button && node->getTag() == tag && test::isOnScreen(*node)) {
      return button;
    }
  }
  return nullptr;
}

/// Whether the paging arrow of that handler leads anywhere; one that does not is greyed, and takes no tap.
bool arrowLeads(const std::string& handler) {
  const auto* arrow = dynamic_cast<engine::MenuItem*>(test::findByHandler(screen(), handler));
  EXPECT_NE(arrow, nullptr) << handler;
  if (!arrow) return false;
  EXPECT_EQ(arrow->getNormalImage()->isGrey(), !arrow->isEnabled()) << handler;
  return arrow->isEnabled();
}

void escape(Journey& journey) {
  journey.stage().pressEditKey(engine::EditKey::Escape);
  journey.waitForAnswers();
}

void tapButton(Journey& journey, int tag) {
  CItemButton* button = codeButton(screen(), tag);
  ASSERT_NE(button, nullptr) << "no button " << tag;
  journey.stage().tap(*button);
  journey.waitForAnswers();
}

Json::Value savedRetinues(Journey& journey) {
  Json::Value retinues;
  journey.server().withSession([&](practice::Session& session) { retinues = session.character().saved["retinues"]; });
  return retinues;
}

int bagCount(int itemId) { return RetinueMgr::mCurrent->bag().GetItemNum(itemId); }

/// The last grid of the retinue bag that holds the item; -1 for none.
int gridOf(int itemId) {
  const BackBag& bag = RetinueMgr::mCurrent->bag();
  int grid = -1;
  for (int i = 0; i < bag.getCapacity(); ++i) {
    if (bag.getItem(i).itemId == itemId) grid = i;
  }
  return grid;
}

}  // namespace

TEST_F(Journey, RetinueSummonsComposesTrainsBindsAndFollows) {
  addCharacter({.level = 12}, stockUp);
  enterTown();
  const engine::Point hudPlace = MainUI::current()->getPosition();
  openRetinues(*this);
  EXPECT_EQ(MainUI::current()->getPosition(), engine::Point(3000, 3000));
  EXPECT_TRUE(shows("Forest Shrine"));
  // One place of summoning, whose four awards fill one page: no arrow leads anywhere.
  ASSERT_EQ(screen().collectPageCount(), 1);
  ASSERT_EQ(screen().dropPageCount(), 1);
  for (const char* arrow :
       {"onMenuItemLeftClicked", "onMenuItemRightClicked", "onMenuItemDILeftClicked", "onMenuItemDIRightClicked"}) {
    EXPECT_FALSE(arrowLeads(arrow)) << arrow;
  }

  // A free summon: its rewards show two seconds later, and the wait for the next one runs.
  const int tokens = bagCount(kSpiritToken);
  press(*this, "onMenuItemBasicRetinueClicked");
  ASSERT_THAT(server().received<req_retinue_summon>(), SizeIs(1));
  EXPECT_EQ(server().received<req_retinue_summon>()[0].summonId, 1);
  EXPECT_EQ(server().received<req_retinue_summon>()[0].paid, 0);
  EXPECT_GT(bagCount(kSpiritToken), tokens);
  EXPECT_EQ(screen().node(1600).getPosition(), engine::Point(6000, 6000));
  stage().run(2.1f);
  EXPECT_EQ(screen().node(1600).getPosition(), engine::Point(Game::getWidth() / 2, Game::getHeight() * 0.626f));
  ASSERT_NE(screen().resultView(), nullptr);
  EXPECT_EQ(screen().resultPageCount(), 1);
  EXPECT_FALSE(RetinueMgr::mCurrent->isCoolDown());
  const std::string before = textOf({1000, 203});
  EXPECT_THAT(before, StartsWith("00:59:"));
  stage().run(1.1f);
  EXPECT_NE(textOf({1000, 203}), before);
  // Under the result list the tabs take no taps, and the summoning tab alone still looks selected.
  for (int tab = 1; tab <= 5; ++tab) {
    const engine::MenuItem& item = screen().menuItem(1500, 1510, 1510 + tab);
    EXPECT_EQ(item.getNormalImage()->isVisible(), tab != 1) << "tab " << tab;
  }
  EXPECT_FALSE(screen().menu(1500, 1510).isEnabled());
  EXPECT_FALSE(arrowLeads("onMenuItemSucceedLeftClicked"));
  EXPECT_FALSE(arrowLeads("onMenuItemSucceedRightClicked"));
  stage().savePng("retinue-summoned.png");
  press(*this, "onMenuItemCloseScrollViewClicked");
  EXPECT_FALSE(arrowLeads("onMenuItemRightClicked")) << "closing the results frees no arrow that leads nowhere";
  EXPECT_EQ(screen().node(1600).getPosition(), engine::Point(6000, 6000));
  EXPECT_TRUE(screen().menuItem(1000, 100, 10, 1).isEnabled()) << "the paid summon, while the free one waits";
  EXPECT_TRUE(screen().menuItem(1000, 200, 20, 1).isEnabled()) << "the end of the wait";

  // The wait is ended for diamonds, and a paid summon takes one of the day's five.
  EXPECT_EQ(textOf({1000, 200, 202}), "3");
  press(*this, "onMenuItemCoolTimeClicked");
  ASSERT_THAT(server().received<req_remove_retinue_summon_cooldown>(), SizeIs(1));
  EXPECT_TRUE(shows("The wait is over: summon again."));
  EXPECT_TRUE(RetinueMgr::mCurrent->isCoolDown());
  EXPECT_EQ(textOf({1000, 200, 202}), "2");
  stage().run(1.1f);
  EXPECT_TRUE(screen().node(1000, 500).isVisible());
  EXPECT_TRUE(screen().menuItem(1000, 500, 10, 2).isEnabled());
  press(*this, "onMenuItemHighRetinueClicked");
  ASSERT_THAT(server().received<req_retinue_summon>(), SizeIs(2));
  EXPECT_EQ(server().received<req_retinue_summon>()[1].paid, 1);
  EXPECT_EQ(textOf({1000, 100, 2}), "4");
  EXPECT_EQ(Game::mMainRole->getRmb(), 500 - 10 - 20);
  stage().run(2.1f);
  // Escape takes back one thing at a time, as the close buttons do: an award's tip, then the results.
  CItemButton* award = nullptr;
  for (engine::Node* node : test::allNodes(*screen().resultView())) {
    if (auto* button = dynamic_cast<CItemButton*>(node); button && test::isOnScreen(*button)) award = button;
  }
  ASSERT_NE(award, nullptr);
  stage().tap(*award);
  ASSERT_TRUE(test::isOnScreen(screen().node(1700))) << "the award's tip";
  escape(*this);
  ASSERT_NE(uiMgr().find<RetinueUI>(), nullptr) << "Escape closed the screen under the results";
  EXPECT_FALSE(test::isOnScreen(screen().node(1700)));
  EXPECT_EQ(screen().node(1600).getPosition(), engine::Point(Game::getWidth() / 2, Game::getHeight() * 0.626f));
  escape(*this);
  ASSERT_NE(uiMgr().find<RetinueUI>(), nullptr) << "Escape closed the screen under the results";
  EXPECT_EQ(screen().node(1600).getPosition(), engine::Point(6000, 6000));
  EXPECT_TRUE(screen().menu(1500, 1510).isEnabled()) << "the tabs take taps again";

  // The goblin squire is composed from spirit tokens.
  press(*this, "onMenuItemFeedClicked");
  EXPECT_TRUE(shows("Wise Owl"));
  tapText("Goblin Squire");
  waitForAnswers();
  EXPECT_TRUE(screen().node(1400, 1410).isVisible());
  press(*this, "onMenuItemCompoundClicked");
  ASSERT_THAT(server().received<req_compose_retinue>(), SizeIs(1));
  EXPECT_EQ(server().received<req_compose_retinue>()[0].modelId, kGoblin);
  EXPECT_EQ(RetinueMgr::mCurrent->getRetinues().size(), 2u);
  EXPECT_FALSE(screen().node(1400, 1410).isVisible());
  EXPECT_EQ(textOf({1400, 1420, 100, 102}), "1");

  // The owl is fed by holding the level-up button, and raised a star.
  tapText("Wise Owl");
  waitForAnswers();
  CItemButton* upgrade = nullptr;
  for (engine::Node* node : test::allNodes(screen().node(1400, 1420, 100))) {
    if (auto* button = dynamic_cast<CItemButton*>(node)) upgrade = button;
  }
  ASSERT_NE(upgrade, nullptr);
  const engine::Point at = upgrade->getWorldPosition();
  stage().touchDown(at);
  for (int i = 0; i < 6; ++i) {
    stage().run(0.1f);
    waitForAnswers();
  }
  stage().touchUp(at);
  waitForAnswers();
  EXPECT_GE(server().received<req_retinue_lvlup>().size(), 2u);
  const RetinueBiology* owl = RetinueMgr::mCurrent->getRetinues().front().get();
  EXPECT_GT(owl->getLvl(), 1);
  EXPECT_EQ(textOf({1400, 1420, 100, 102}), std::to_string(owl->getLvl()));
  press(*this, "onMenuItemUpRetinueStarClicked");
  ASSERT_THAT(server().received<req_retinue_starup>(), SizeIs(1));
  EXPECT_EQ(owl->getStar(), 1);
  EXPECT_EQ(savedRetinues(*this)["list"][0]["star"].asInt(), 1);

  // A pet and the owl are bound to the first step, and the owl goes to fight.
  press(*this, "onMenuItemPsychicClicked");
  press(*this, "onMenuItemPetChooseClicked");
  const auto choosing = [] {
    return std::ranges::any_of(test::allNodes(screen()),
                               [](engine::Node* node) { return dynamic_cast<PetListView*>(node) != nullptr; });
  };
  ASSERT_TRUE(choosing());
  escape(*this);  // puts the choice away, and leaves the spirit speak
  ASSERT_NE(uiMgr().find<RetinueUI>(), nullptr) << "Escape on the choice of a pet closed the screen";
  EXPECT_FALSE(choosing());
  press(*this, "onMenuItemPetChooseClicked");
  tapText("Storm Owl");
  tapText("OK");
  waitForAnswers();
  ASSERT_THAT(server().received<req_do_spiritspeak>(), SizeIs(1));
  EXPECT_EQ(server().received<req_do_spiritspeak>()[0].position, -1);
  EXPECT_NE(RetinueMgr::mCurrent->getRetinueMosterInfoByStep(1)->petId, 0);
  tapButton(*this, 10000);  // the first place of the first step
  tapText("Wise Owl");
  tapText("OK");
  waitForAnswers();
  ASSERT_THAT(server().received<req_do_spiritspeak>(), SizeIs(2));
  EXPECT_EQ(server().received<req_do_spiritspeak>()[1].retinueId, owl->getRetinueBiologyID());
  EXPECT_EQ(RetinueMgr::mCurrent->getRetinueIDByStepAndPos(1, 0), owl->getRetinueBiologyID());
  EXPECT_NE(textOf({1100, 1120, 300, 1}), "+0");
  tapButton(*this, 100000);  // its fight button
  ASSERT_THAT(server().received<req_use_retinue>(), SizeIs(1));
  EXPECT_EQ(server().received<req_use_retinue>()[0].fighting, 1);
  EXPECT_EQ(owl->getIsFighting(), 1);
  EXPECT_TRUE(shows("Rest"));

  // The skills: the first is learned and equipped.
  press(*this, "onMenuItemSkillClicked");
  EXPECT_TRUE(shows("Mending Light"));
  press(*this, "onMenuItemCompoundSkillClicked");
  ASSERT_THAT(server().received<req_study_retinue_skill>(), SizeIs(1));
  EXPECT_EQ(RetinueMgr::mCurrent->getLearnedSkills(), std::vector<int>{701001});
  EXPECT_EQ(textOf({1200, 1220, 100, 1700, 1702}), "LV1");
  press(*this, "onTakeOnEquipSkillImageClicked");
  ASSERT_THAT(server().received<req_equip_retinue_skill>(), SizeIs(1));
  EXPECT_EQ(RetinueMgr::mCurrent->gethasEquipedSkills()[0].SkillId, 701001);
  EXPECT_EQ(textOf({1200, 1220, 200, 1314}), "Take off");

  // The bag is sorted, twice: each answer frees the next request.
  press(*this, "onMenuItemBagClicked");
  press(*this, "onMenuItemClearUpClicked");
  press(*this, "onMenuItemClearUpClicked");
  EXPECT_THAT(server().received<req_sort_retinuebag>(), SizeIs(2));
  const BackBag& sorted = RetinueMgr::mCurrent->bag();
  EXPECT_GT(sorted.getItem(0).itemId, 0) << "the stacks close up from the first grid";
  for (int i = 1; i < sorted.getCapacity() && sorted.getItem(i).itemId > 0; ++i) {
    EXPECT_GT(sorted.getItem(i).itemId, sorted.getItem(i - 1).itemId) << "grid " << i;
  }
  EXPECT_NE(codeButton(screen(), 30000), nullptr);

  // Rations become spirit tokens; a star spark turns into nothing and is not ticked.
  press(*this, "onMenuItemTransformClicked");
  const int rations = bagCount(kRation);
  const int grid = gridOf(kRation);
  ASSERT_GE(grid, 0);
  ASSERT_LT(grid, 20);  // on the first page
  ASSERT_LT(gridOf(kStarSpark), 20);
  tapButton(*this, 30000 + gridOf(kStarSpark));
  EXPECT_TRUE(shows("This material turns into nothing."));
  EXPECT_TRUE(RetinueUI::mTransformMaterialIdVec.empty());
  // Held down, the ration tells what it is on the sixth frame; let go, it is ticked.
  CItemButton* ration = codeButton(screen(), 30000 + grid);
  ASSERT_NE(ration, nullptr);
  const engine::Point rationAt = ration->getWorldPosition();
  stage().touchDown(rationAt);
  int frames = 0;
  for (; frames < 20 && !shows("Every retinue grows on it."); ++frames) stage().step();
  EXPECT_EQ(frames, 5) << "one frame comes with the touch";
  stage().touchUp(rationAt);
  waitForAnswers();
  EXPECT_FALSE(shows("Every retinue grows on it."));
  EXPECT_EQ(RetinueUI::mTransformMaterialIdVec, std::vector<int>{grid});
  EXPECT_EQ(textOf({1300, 100, 10, 1}), std::to_string(rations));
  const int tokensBefore = bagCount(kSpiritToken);
  press(*this, "onMenuItemDoTransformClicked");
  ASSERT_THAT(server().received<req_convert_materials>(), SizeIs(1));
  EXPECT_TRUE(shows("The materials were transformed."));
  EXPECT_EQ(bagCount(kRation), 0);
  EXPECT_EQ(bagCount(kSpiritToken), tokensBefore + rations);
  EXPECT_TRUE(RetinueUI::mTransformMaterialIdVec.empty());

  press(*this, "onMenuItemCloseClicked");
  EXPECT_EQ(uiMgr().find<RetinueUI>(), nullptr);
  EXPECT_EQ(MainUI::current()->getPosition(), hudPlace);

  // In town the owl follows the hero.
  auto* follower = dynamic_cast<RetinueObjInScene*>(Game::mMainRole->getRetinue());
  ASSERT_NE(follower, nullptr);
  EXPECT_EQ(follower->getServerInstID(), owl->getRetinueBiologyID());
  EXPECT_EQ(follower->skills(), std::vector<int>{});  // it was made before the skill was equipped
  const engine::Point start = Game::mMainRole->getPosition();
  Game::mMainRole->walkTo(start + engine::Point(300, 0), 0, "run");
  stage().run(2);
  EXPECT_NEAR(follower->getPositionX(), Game::mMainRole->getPositionX() - 100, 25);

  // In a copy it comes along with the skill now equipped, which the battle HUD's button casts once.
  Game::mMainRole->walkTo({1832, 215}, 0, "run");
  waitForText("Whispering Woods");
  tapHandler("onGoLevelItemTouchUpInsideClicked", kWoods);
  tapText("Enter");
  waitUntil([] { return FightingUI::current() && Game::getState() == GameState::Playing; }, "the fight");
  ASSERT_EQ(Game::mMainRole->getRetinue(), follower);
  EXPECT_EQ(follower->getSceneID(), Game::mMainRole->getSceneID());
  EXPECT_TRUE(follower->isVisible());
  EXPECT_EQ(follower->skills(), std::vector<int>{701001});
  SpecialSkill* bar = SpecialSkill::current();
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(bar->getRetinueButton(), nullptr);
  EXPECT_FALSE(bar->RetinueButtonIsCoolding());
  stage().tap(*bar->getRetinueButton());
  EXPECT_EQ(follower->getCanReleaseSkillIndex(), 1);
  EXPECT_FALSE(follower->anCanReleaseSkill());
  EXPECT_TRUE(bar->RetinueButtonIsCoolding()) << "its only skill is used";
}

TEST_F(Journey, RetinueSummonPlacesPreviewTheirAwardsFromTheFirstPage) {
  addCharacter({.level = 12}, [](practice::Character& character) {
    practice::removeAllRetinues(character);
    practice::addRetinue(character, kOwl, 30);  // the first step at its top opens the second place
    practice::addRetinue(character, kGoblin, 30);
  });
  enterTown();
  EXPECT_TRUE(engine::TextureCache::get().find("Summon_shrine.png")) << "the first page's picture is decoded in town";
  EXPECT_FALSE(engine::TextureCache::get().find("Summon_altar.png")) << "the hero is too low for the altar";
  openRetinues(*this);
  ASSERT_EQ(screen().collectPageCount(), 2);
  const auto previewAt = [] { return screen().dropView()->getContentOffset().x; };
  // Each arrow leads on where there is a page to go to, and is greyed at the ends.
  const auto leading = [] {
    return std::vector<bool>{arrowLeads("onMenuItemLeftClicked"), arrowLeads("onMenuItemRightClicked"),
                             arrowLeads("onMenuItemDILeftClicked"), arrowLeads("onMenuItemDIRightClicked")};
  };
  EXPECT_THAT(leading(), ElementsAre(false, true, false, false));
  press(*this, "onMenuItemRightClicked");  // the ember altar: nine awards, two pages
  EXPECT_THAT(leading(), ElementsAre(true, false, false, true));
  press(*this, "onMenuItemDIRightClicked");
  EXPECT_EQ(previewAt(), -270);
  EXPECT_THAT(leading(), ElementsAre(true, false, true, false));
  press(*this, "onMenuItemLeftClicked");  // the forest shrine: four awards, one page
  EXPECT_EQ(previewAt(), 0);
  EXPECT_THAT(leading(), ElementsAre(false, true, false, false));
  press(*this, "onMenuItemRightClicked");
  EXPECT_EQ(previewAt(), 0);
  press(*this, "onMenuItemDIRightClicked");
  EXPECT_EQ(previewAt(), -270) << "the altar's second page is one page on again";
  press(*this, "onMenuItemDILeftClicked");
  EXPECT_EQ(previewAt(), 0);
  EXPECT_THAT(leading(), ElementsAre(true, false, false, true));

  // A drag of the pages back to the shrine greys what leads nowhere there, as the arrows do.
  engine::ScrollView& pages = *screen().collectView();
  const engine::Point middle = pages.convertToWorld(pages.getViewSize().center());
  stage().drag(middle, middle + engine::Point(500, 0));
  stage().run(0.3f);
  EXPECT_EQ(screen().currentCollectPage(), 1);
  EXPECT_THAT(leading(), ElementsAre(false, true, false, false));
}

TEST_F(Journey, RetinueQuestToSummonPointsAtTheFreeSummonAndEndsWithIt) {
  // A quest to summon any retinue, and the hint that points at the free summon while the quest is under way.
  constexpr int kQuest = 901;
  const std::vector<std::pair<std::string, std::string>> quest = {{"questId", "901"},
                                                                  {"name", "A Retinue of Your Own"},
                                                                  {"type", "2"},
                                                                  {"minLvl", "1"},
                                                                  {"maxLvl", "99"},
                                                                  {"preQuestId", "0"},
                                                                  {"getQuestNpc", "2001*11"},
                                                                  {"submitQuestNpc", "2001*11"},
                                                                  {"conditions", "collectretinue -1*1"},
                                                                  {"rewards", "gold 10*1"}};
  for (const auto& [key, value] : quest) overrideValue("quests.ini", "901", key, value);
  const std::vector<std::pair<std::string, std::string>> hint = {
      {"type", "collectretinue"}, {"taskID", "901"}, {"content", "Summon one here"}, {"direction", "1"}};
  for (const auto& [key, value] : hint) overrideValue("newguidance.ini", "901", key, value);
  addCharacter({.level = 12}, [](practice::Character& character) {
    character.saved["quests"]["doing"][std::to_string(kQuest)].append(0);
  });
  enterTown();
  openRetinues(*this);
  EXPECT_TRUE(shows("Summon one here"));
  press(*this, "onMenuItemBasicRetinueClicked");
  EXPECT_FALSE(shows("Summon one here"));
  int done = 0;
  int needed = 0;
  ASSERT_TRUE(Game::mMainRole->mRoleQuestMgr->getDoingQuestProgress(kQuest, done, needed));
  EXPECT_EQ(done, needed);
}

TEST_F(Journey, RetinueRefusalsLoseNothing) {
  addCharacter({.level = 12}, [](practice::Character& character) {
    stockUp(character);
    character.rmb = 0;
  });
  enterTown();
  server().intercept<req_retinue_summon>(
      [](practice::Session& session, const req_retinue_summon&) { session.answer<ack_retinue_summon>(1); });
  openRetinues(*this);
  const int tokens = bagCount(kSpiritToken);
  press(*this, "onMenuItemBasicRetinueClicked");
  ASSERT_THAT(server().received<req_retinue_summon>(), SizeIs(1));
  EXPECT_TRUE(shows("The summoning failed."));
  EXPECT_EQ(bagCount(kSpiritToken), tokens);
  EXPECT_TRUE(RetinueMgr::mCurrent->isCoolDown());
  EXPECT_TRUE(screen().menuItem(1000, 500, 10, 2).isEnabled());
  stage().run(2.1f);
  EXPECT_EQ(screen().node(1600).getPosition(), engine::Point(6000, 6000));

  // A paid summon without diamonds is refused before it is sent.
  press(*this, "onMenuItemHighRetinueClicked");
  EXPECT_THAT(server().received<req_retinue_summon>(), SizeIs(1));
  EXPECT_TRUE(shows("You have too few diamonds."));

  // A refused equip does not look equipped.
  server().intercept<req_equip_retinue_skill>([](practice::Session& session, const req_equip_retinue_skill& request) {
    ack_equip_retinue_skill answer;
    answer.errorCode = 1;
    answer.slot = request.slot;
    answer.skillId = request.skillId;
    session.send(answer);
  });
  press(*this, "onMenuItemSkillClicked");
  press(*this, "onMenuItemCompoundSkillClicked");
  press(*this, "onTakeOnEquipSkillImageClicked");
  ASSERT_THAT(server().received<req_equip_retinue_skill>(), SizeIs(1));
  EXPECT_EQ(RetinueMgr::mCurrent->gethasEquipedSkills()[0].SkillId, 0);
  EXPECT_TRUE(shows("The skill could not be equipped."));

  // A refused transform keeps the materials and the choice, and frees the button for another try.
  server().intercept<req_convert_materials>(
      [](practice::Session& session, const req_convert_materials&) { session.answer<ack_convert_materials>(1); });
  press(*this, "onMenuItemBagClicked");
  press(*this, "onMenuItemTransformClicked");
  press(*this, "onMenuItemDoTransformClicked");
  EXPECT_THAT(server().received<req_convert_materials>(), IsEmpty()) << "nothing was chosen";
  const int rations = bagCount(kRation);
  tapButton(*this, 30000 + gridOf(kRation));
  press(*this, "onMenuItemDoTransformClicked");
  ASSERT_THAT(server().received<req_convert_materials>(), SizeIs(1));
  EXPECT_TRUE(shows("The transform failed."));
  EXPECT_EQ(bagCount(kRation), rations);
  EXPECT_EQ(RetinueUI::mTransformMaterialIdVec, std::vector<int>{gridOf(kRation)});
  press(*this, "onMenuItemDoTransformClicked");
  EXPECT_THAT(server().received<req_convert_materials>(), SizeIs(2));

  // Every other refusal is told too.
  const auto refused = [](auto answer) {
    answer.errorCode = 1;
    return answer;
  };
  const std::pair<std::function<void()>, const char*> refusals[] = {
      {[&] { server().push(refused(ack_use_retinue())); }, "The retinue could not be sent out."},
      {[&] { server().push(refused(ack_retinue_lvlup())); }, "The level-up failed."},
      {[&] { server().push(refused(ack_retinue_starup())); }, "The star-up failed."},
      {[&] { server().push(refused(ack_compose_retinue())); }, "The compose failed."},
      {[&] { server().push(refused(ack_do_spiritspeak())); }, "The spirit speak failed."},
  };
  for (const auto& [refuse, tip] : refusals) {
    refuse();
    waitForAnswers();
    EXPECT_TRUE(shows(tip)) << tip;
  }

  // While a summon is awaited its three items stay off, whatever else the finger touches.
  server().intercept<req_retinue_summon>([](practice::Session&, const req_retinue_summon&) {});
  press(*this, "onMenuItemCollectRetinueClicked");
  press(*this, "onMenuItemBasicRetinueClicked");
  ASSERT_THAT(server().received<req_retinue_summon>(), SizeIs(2));
  for (const engine::Point at : {engine::Point(10, 10), screen().node(1000).getPosition() + engine::Point(0, -180)}) {
    stage().tap(at);
    EXPECT_FALSE(screen().menuItem(1000, 100, 10, 1).isEnabled()) << "the paid summon, after a tap at " << at.x;
    EXPECT_FALSE(screen().menuItem(1000, 500, 10, 2).isEnabled()) << "the free summon, after a tap at " << at.x;
    EXPECT_FALSE(screen().menuItem(1000, 200, 20, 1).isEnabled()) << "the removal, after a tap at " << at.x;
  }
}

TEST_F(Journey, RetinueScreenTakesOddData) {
  overrideValue("retinuemod.ini", "1", "name", "灵枭 100% %s");
  addCharacter({.level = 12}, [](practice::Character& character) {
    stockUp(character);
    practice::addRetinueMaterial(character, kUnknownItem, 1);
    for (int i = 0; i < 12; ++i) practice::addRetinue(character, kOwl, 1 + i);
    practice::addRetinue(character, 99, 1);  // a model that the table lacks
    for (int item = 101; item <= 118; ++item) practice::addRetinueMaterial(character, item, 1);
    for (Json::Value& grid : character.saved["retinues"]["bag"]) {  // stacks as large as a count can be
      if (grid.size() == 2 && (grid[0].asInt() == kSpiritToken || grid[0].asInt() == kDrakeShard)) grid[1] = INT_MAX;
    }
  });
  enterTown();
  openRetinues(*this);
  press(*this, "onMenuItemFeedClicked");
  EXPECT_TRUE(shows("灵枭 100% %s"));
  EXPECT_THAT(textOf({1400, 1420, 200, 204}), StartsWith("2147483647/")) << "the owl's star materials, summed";
  press(*this, "onMenuItemPsychicClicked");
  tapButton(*this, 10000);
  EXPECT_TRUE(shows("灵枭 100% %s"));
  tapText("OK");  // nothing chosen for an empty place
  waitForAnswers();
  EXPECT_TRUE(shows("Choose a retinue first."));
  EXPECT_THAT(server().received<req_do_spiritspeak>(), IsEmpty());

  press(*this, "onMenuItemBagClicked");
  ASSERT_LT(gridOf(kUnknownItem), 20);
  ASSERT_LT(gridOf(kDrakeShard), 20);
  tapButton(*this, 30000 + gridOf(kUnknownItem));
  EXPECT_TRUE(shows("This item is unknown."));
  press(*this, "onMenuItemTransformClicked");
  tapButton(*this, 30000 + gridOf(kDrakeShard));
  EXPECT_EQ(textOf({1300, 100, 10, 1}), "2147483647");
  press(*this, "onMenuItemSkillClicked");
  press(*this, "onMenuItemCollectRetinueClicked");
  press(*this, "onMenuItemCloseClicked");
  EXPECT_EQ(uiMgr().find<RetinueUI>(), nullptr);
}

TEST_F(Journey, RetinueButtonWaitsForARetinue) {
  addCharacter({.level = 12}, [](practice::Character& character) { practice::removeAllRetinues(character); });
  enterTown();
  tapHandler("onMenuItemHandClicked");
  stage().run(0.5f);
  press(*this, "onMenuItemRetinueClicked");
  EXPECT_EQ(uiMgr().find<RetinueUI>(), nullptr);
}

class RetinueMetByPlay : public Journey, public WithParamInterface<engine::Size> {};

// At level 9 a new hero's town announces the retinues and shows their button, whose screen lists the wise owl that
// every hero starts with. The owl is fed from the starter rations by holding its level-up button; the place of
// summoning, which opens a level later, says so at a tap on its free summon and sends nothing; and news of a retinue
// that the hero does not have, or of the owl at the top of its table with a negative experience, leaves the
// screen whole.
TEST_P(RetinueMetByPlay, FromTheTownAtItsLevel) {
  setWindowSize(GetParam());
  const std::string size = std::to_string(static_cast<int>(GetParam().width));
  addCharacter({.level = 8});
  enterTown();
  const auto buttonShown = [] {
    const engine::MenuItem* icon = MainUI::current()->getOpenImagesByString("retinue");
    return icon && icon->isVisible();
  };
  EXPECT_FALSE(buttonShown()) << "the retinues before their level";

  server().withSession([](practice::Session& session) { session.character().level = 9; });
  notify_lvl_up reached;
  reached.level = 9;
  server().push(reached);
  waitUntil([] { return uiMgr().isOpen("NewConfirmDialog"); }, "the announcement of the level");
  stage().run(1);
  EXPECT_TRUE(shows("Retinues"));
  stage().savePng("retinue/announced-" + size + ".png");
  test::putAwayAnnouncements(*this);
  EXPECT_TRUE(buttonShown());

  openRetinues(*this);
  stage().run(1);
  stage().savePng("retinue/opened-" + size + ".png");
  EXPECT_TRUE(shows("Opens at level 10"));
  auto* lock = dynamic_cast<engine::Label*>(test::findByText(screen(), "Opens at level 10"));
  ASSERT_NE(lock, nullptr);
  EXPECT_GE(contrastAroundLetters(stage(), *lock), 4.5) << "the red words on the place's picture";
  press(*this, "onMenuItemBasicRetinueClicked");
  EXPECT_TRUE(shows("This place of summoning opens at level 10."));
  EXPECT_THAT(server().received<req_retinue_summon>(), IsEmpty());

  press(*this, "onMenuItemFeedClicked");
  tapText("Wise Owl");
  waitForAnswers();
  stage().savePng("retinue/feed-" + size + ".png");
  const RetinueBiology* owl = RetinueMgr::mCurrent->getRetinues().front().get();
  ASSERT_EQ(owl->getLvl(), 1);
  CItemButton* upgrade = nullptr;
  for (engine::Node* node : test::allNodes(screen().node(1400, 1420, 100))) {
    if (auto* button = dynamic_cast<CItemButton*>(node)) upgrade = button;
  }
  ASSERT_NE(upgrade, nullptr);
  const engine::Point at = upgrade->getWorldBoundingBox().center();
  stage().touchDown(at);
  for (int i = 0; i < 6; ++i) {
    stage().run(0.1f);
    waitForAnswers();
  }
  stage().touchUp(at);
  waitForAnswers();
  EXPECT_GE(server().received<req_retinue_lvlup>().size(), 1u);
  EXPECT_GT(owl->getLvl(), 1);
  EXPECT_EQ(textOf({1400, 1420, 100, 102}), std::to_string(owl->getLvl()));
  EXPECT_EQ(savedRetinues(*this)["list"][0]["level"].asInt(), owl->getLvl());

  const int level = owl->getLvl();
  notify_retinue_info stranger;
  stranger.retinue.retinueId = owl->getRetinueBiologyID() + 1000;
  stranger.retinue.modelId = 99;
  stranger.retinue.level = 50;
  server().push(stranger);
  waitForAnswers();
  EXPECT_EQ(owl->getLvl(), level) << "news of a retinue that the hero does not have";
  // The owl at the top of its table, with a negative experience: the bar says so instead of a figure.
  notify_retinue_info top;
  top.retinue.retinueId = owl->getRetinueBiologyID();
  top.retinue.modelId = owl->modelId();
  top.retinue.level = owl->model()->maxlvl;
  top.retinue.exp = -1;
  server().push(top);
  waitForAnswers();
  stage().run(0.5f);
  stage().savePng("retinue/top-" + size + ".png");
  EXPECT_EQ(textOf({1400, 1420, 100, 102}), std::to_string(owl->model()->maxlvl));
  EXPECT_TRUE(shows("Top level"));
  EXPECT_FALSE(shows("-1 / 0"));
  press(*this, "onMenuItemCloseClicked");
  EXPECT_EQ(uiMgr().find<RetinueUI>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Journey, RetinueMetByPlay, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

// The pictures of the spirit-speak places and of the training list keep inside what holds them, at both sizes: the
// first and last rings inside the places' scroll view, the cover of a retinue not yet owned inside its portrait's
// frame.
TEST_F(Journey, RetinuePicturesKeepInsideTheirPlacesAndFrames) {
  addCharacter({.level = 12}, stockUp);
  for (const engine::Size window : {engine::Size(1136, 640), engine::Size(960, 640)}) {
    SCOPED_TRACE(testing::Message() << window.width);
    setWindowSize(window);
    enterTown();
    openRetinues(*this);
    press(*this, "onMenuItemPsychicClicked");
    ASSERT_NE(screen().psychicView(), nullptr);
    const engine::Rect view = screen().psychicView()->getWorldBoundingBox();
    int rings = 0;
    for (engine::Node* node : test::allNodes(*screen().psychicView())) {
      const auto* ring = dynamic_cast<engine::Sprite*>(node);
      if (!ring || ring->getImageName() != "Team_base2.png") continue;
      const engine::Rect box = ring->getWorldBoundingBox();
      if (!box.intersects(view)) continue;  // a later step's page
      ++rings;
      EXPECT_GE(box.minX(), view.minX()) << "a ring cut at its left, at x " << box.minX();
      EXPECT_LE(box.maxX(), view.maxX()) << "a ring cut at its right, at x " << box.maxX();
    }
    EXPECT_EQ(rings, 4);
    // The page's arrows keep inside the window's gilt, and the spirit's figure stands apart from Choose pet.
    EXPECT_THAT(test::textFitFindings(screen(), "RetinueUI", {}), IsEmpty());
    const engine::Rect choose = test::findByHandler(screen(), "onMenuItemPetChooseClicked")->getWorldBoundingBox();
    constexpr float kApart = 8;
    for (const engine::Node* figure :
         {test::findByText(screen(), "Spirit"), test::findByTags(screen(), {1100, 1120, 200})}) {
      ASSERT_NE(figure, nullptr);
      EXPECT_LE(figure->getWorldBoundingBox().maxX() + kApart, choose.minX())
          << "the spirit's figure touches Choose pet";
    }
    stage().savePng("retinue/spirits-" + std::to_string(static_cast<int>(window.width)) + ".png");

    press(*this, "onMenuItemFeedClicked");
    EXPECT_TRUE(shows("Goblin Squire"));
    int covers = 0;
    for (engine::Node* node : test::allNodes(screen())) {
      if (node->getTag() != 30000 || !test::isOnScreen(*node)) continue;  // the cover of one not owned
      ++covers;
      const engine::Node* frame = node->getParent()->getChildByTag(1011);
      ASSERT_NE(frame, nullptr);
      const engine::Rect outer = frame->getWorldBoundingBox();
      const engine::Rect cover = node->getWorldBoundingBox();
      EXPECT_TRUE(outer.contains(cover.origin) && outer.contains({cover.maxX(), cover.maxY()}))
          << "the cover stands out of the portrait's frame: " << cover.size.width << " px against " << outer.size.width;
    }
    EXPECT_EQ(covers, 1) << "the goblin squire, not yet composed";
    stage().savePng("retinue/train-" + std::to_string(static_cast<int>(window.width)) + ".png");
    escape(*this);
  }
}
