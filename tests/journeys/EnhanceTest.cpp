// The equipment screen: strengthening by a tap and by holding, promotion, gems, composition, baptism and its recovery,
// where equipment does not drop; lucky stones, the experience bar and fusion where it does.

#include <set>
#include <vector>

#include <fmt/format.h>

#include "practice_server/features/Bag.h"
#include "practice_server/features/Growth.h"

#include "app/game/Game.h"
#include "common/MultiLanguageAdapter.h"
#include "config/role/EquipBaptizeCfg.h"
#include "config/role/StarCfg.h"
#include "core/item/BackBag.h"
#include "core/item/Equipment.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/ProgressBar.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "features/bag/BagItemsUI.h"
#include "features/bag/BagUI.h"
#include "features/enhance/BaptizeTableViews.h"
#include "features/enhance/EquipTransformationUI.h"
#include "features/enhance/LuckyStoneChooseTableView.h"
#include "features/enhance/StoneContainer.h"
#include "features/guide/Guide.h"
#include "hooks/Events.h"
#include "hooks/GameEvents.h"
#include "protocol/messages/Bag.h"
#include "support/SizeNames.h"
#include "support/game/Guidance.h"
#include "support/game/Journey.h"
#include "support/game/Levels.h"
#include "support/game/TextFit.h"
#include "support/game/Town.h"
#include "tcp/RequestLock.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/ForceGuidanceTips.h"
#include "uilogic/widgets/NewPromptUI.h"
#include "uilogic/widgets/WritingTips.h"

using namespace testing;
using test::Journey;

namespace {

constexpr int kSwordPos = 5;  // the weapon, the equipment's fifth kind, worn from the start
constexpr int kSwordSlot = kSwordPos - 1;
constexpr int kIronSword = 1001;
constexpr int kEmberBlade = 1021;
constexpr int kWhetstone = 111;
constexpr int kBaptismStone = 113;
constexpr int kIronOre = 101;
constexpr int kWolfPelt = 102;
constexpr int kMoonDust = 104;
constexpr int kRuby = 2001;
constexpr int kClover = 121;
constexpr int kFirstQuest = 101;
constexpr int kLastMainQuestBeforeAKeenerEdge = 119;
constexpr int kHallOfFameQuest = 3501;  // the captain's quest before "A Keener Edge"
constexpr int kKeenerEdgeLevel = 12;
constexpr int kGemsQuest = 3511;  // the Elder's, at level 18
constexpr int kGemsLevel = 18;
constexpr int kLastMainQuestAtTheForge = 125;  // the main line's quests past it ask for one level each, from 17
constexpr int kPetAdventureQuest = 661;

MainRole& hero() { return *Game::mMainRole; }
EquipTransformationUI& screen() { return *uiMgr().find<EquipTransformationUI>(); }
EquipInfo sword() { return hero().mPlayerEquip->GetEquipInfo(kSwordSlot); }
int countOf(int itemId) { return hero().mBackBag->GetItemNum(itemId); }

/// The first bag grid that holds the item, or -1.
int gridOf(int itemId) {
  for (int grid = 0; grid < hero().mBackBag->getCapacity(); ++grid) {
    if (hero().mBackBag->getItem(grid).itemId == itemId) return grid;
  }
  return -1;
}

/// A hero of level 10 with what every tab takes, and the first quest done, which opens promotion.
void stock(practice::Character& character) {
  practice::stockSampleBag(character);
  Json::Value& bag = character.saved["bag"];
  for (const auto& [item, count] :
       {std::pair{kWhetstone, 10}, {kBaptismStone, 3}, {kWolfPelt, 4}, {kClover, 2}, {kIronSword, 1}}) {
    Json::Value& grid = bag.append(Json::arrayValue);
    grid.append(item);
    grid.append(count);
  }
  character.gold = 100000;
  character.rmb = 100;
  character.saved["quests"]["finished"].append(kFirstQuest);
}

/// The same stock for a hero of level 12 with the main line and the side quests of the town done up to the captain's
/// "A Keener Edge", whose taking starts the strengthening's lesson.
void stockBeforeAKeenerEdge(practice::Character& character) {
  stock(character);
  Json::Value& finished = character.saved["quests"]["finished"];
  for (int quest = kFirstQuest + 1; quest <= kLastMainQuestBeforeAKeenerEdge; ++quest) finished.append(quest);
  finished.append(kHallOfFameQuest);
}

struct EnhanceJourney : Journey {
  void press(const std::string& handler) {
    tapHandler(handler);
    waitForAnswers();
  }

  /// The strengthening's lesson as a hero of its level meets it: the captain's quest taken, and the town's tip on the
  /// equipment's button followed into the screen.
  void takeTheStrengtheningLesson() {
    test::takeTheQuest(*this, "A Keener Edge", {"[Side] A Keener Edge (New)", "How?", "I will."});
    followTheTownsTip("Strengthen your gear here.");
  }

  /// The town's tip on the equipment, with its words, followed by a tap on the middle of the button into the screen.
  void followTheTownsTip(const std::string& text) {
    waitUntil([] { return test::findByType<ForceGuidanceTips>(*MainUI::current()) != nullptr; },
              "the town's tip on the equipment");
    stage().run(1);
    EXPECT_TRUE(shows(text));
    test::tapWhatTheGuidanceNames(*this, *MainUI::current(), "the equipment");
    waitUntil([] { return uiMgr().find<EquipTransformationUI>() != nullptr; }, "the equipment screen");
    waitForAnswers();
    stage().step();
  }

  void openScreen() {
    press("onMenuItemTransformClicked");
    waitUntil([] { return uiMgr().find<EquipTransformationUI>() != nullptr; }, "the equipment screen");
    stage().step();
  }

  void tapNode(const engine::Node& node) {
    stage().tap(node);
    waitForAnswers();
  }

  void tapPiece(int pos) {
    test::tapTags(stage(), screen(), {1300, pos, pos});
    waitForAnswers();
  }

  /// The cell of the grid that holds the item; fails when none does.
  void tapGridItem(int itemId) {
    const auto& items = screen().grid().items();
    const auto found = std::ranges::find(items, itemId, &ItemGroup::itemId);
    ASSERT_NE(found, items.end()) << itemId;
    test::tapTags(stage(), screen().grid(), {StoneContainer::kButtonTag + static_cast<int>(found - items.begin())});
    waitForAnswers();
  }

  void holdUpgradeButton(int tag, float seconds) {
    const engine::Node* button = test::findByTags(screen(), {1500, tag});
    ASSERT_NE(button, nullptr);
    const engine::Point centre =
        button->convertToWorld({button->getContentSize().width / 2, button->getContentSize().height / 2});
    stage().touchDown(centre);
    stage().run(seconds);
    stage().touchUp(centre);
    waitForAnswers();
  }

  template <typename View>
  void tapRow(View* view, int row) {
    ASSERT_TRUE(view && view->table());
    engine::Node* cell = view->table()->cellAtIndex(row);
    ASSERT_NE(cell, nullptr) << "row " << row;
    tapNode(*cell);
  }

  /// Baptises the first slot of the piece shown with the first stone: the tab, the stones, the first and its confirm,
  /// the slot and the baptism.
  void baptiseTheFirstSlot() {
    press("onMenuItemBaptizeClicked");
    test::tapTags(stage(), screen(), {5000, 3099});
    waitForAnswers();
    tapRow(screen().mBaptizeRangeView, 0);
    test::tapTags(stage(), screen(), {7000, 7020, 1000});
    waitForAnswers();
    tapRow(screen().mBaptizeSlotView, 0);
    press("onMenuItemBaptizeEquipClicked");
  }

  int guidanceTips() {
    return static_cast<int>(std::ranges::count_if(test::allNodes(screen()), [](engine::Node* node) {
      return dynamic_cast<ForceGuidanceTips*>(node) && node->isRunning();
    }));
  }

  /// Taps the button of the one guidance tip that stands on the screen, with the text it should show.
  void followGuidance(const std::string& text) {
    ASSERT_EQ(guidanceTips(), 1) << "before \"" << text << "\", each step's tip goes as the next comes";
    ForceGuidanceTips* tip = nullptr;
    for (engine::Node* node : test::allNodes(screen())) {
      if (auto* each = dynamic_cast<ForceGuidanceTips*>(node); each && each->isRunning()) tip = each;
    }
    ASSERT_NE(tip, nullptr) << "no guidance tip for \"" << text << '"';
    EXPECT_THAT(test::visibleTexts(*tip), Contains(text));
    // A player taps the middle of what the bubble names, not of the tip's own button.
    const engine::Node* control = test::guidedControl(*tip, scene());
    ASSERT_NE(control, nullptr) << "before \"" << text << "\", the tip lies over no control";
    stage().tap(control->getWorldBoundingBox().center());
    stage().step();
  }

  /// Opens a recipe of the list of recipes by a tap on its row.
  void tapRecipe(int recipe) {
    ASSERT_NE(screen().mSynthesisScrollView, nullptr) << "a list of recipes";
    const auto rows = test::allNodes(*screen().mSynthesisScrollView);
    const auto row = std::ranges::find_if(
        rows, [&](engine::Node* node) { return dynamic_cast<CItemButton*>(node) && node->getTag() == recipe; });
    ASSERT_NE(row, rows.end()) << "recipe " << recipe;
    tapNode(**row);
  }

  std::int64_t goldOnServer() {
    std::int64_t gold = 0;
    server().withSession([&](practice::Session& session) { gold = session.character().gold; });
    return gold;
  }
};

// The panel's next level reads what a strengthen gives the hero, each factor of the table cut to a whole figure: the
// Leather Cap's Defence 3 stays 4 from level 4 to 6 and gains only at 7, the Padded Coat's 5 stays 6 at level 3.
TEST_F(EnhanceJourney, EnhanceShowsAsTheNextLevelWhatAStrengthenGives) {
  constexpr int kCapPos = 2;
  constexpr int kCoatPos = 3;
  addCharacter({.level = 10}, [](practice::Character& character) {
    stock(character);
    character.saved["wornData"][kCapPos - 1] = R"({"star":4})";
    character.saved["wornData"][kCoatPos - 1] = R"({"star":2})";
  });
  enterTown();
  openScreen();
  struct Level {
    int pos, star;
    const char *now, *next;
  };
  for (const Level level :
       {Level{kCapPos, 4, "4", "4"}, {kCapPos, 5, "4", "4"}, {kCapPos, 6, "4", "5"}, {kCoatPos, 2, "6", "6"}}) {
    SCOPED_TRACE(testing::Message() << "piece " << level.pos << " at level " << level.star);
    const auto piece = [&level] { return hero().mPlayerEquip->GetEquipInfo(level.pos - 1); };
    tapPiece(level.pos);
    ASSERT_EQ(piece().star, level.star);
    EXPECT_EQ(test::textAt(screen(), {1500, 1507}), level.now);
    EXPECT_EQ(test::textAt(screen(), {1500, 1508}), level.next);
    const int defence = hero().getDef();
    holdUpgradeButton(8000, 0.1f);
    ASSERT_EQ(piece().star, level.star + 1);
    EXPECT_EQ(hero().getDef() - defence, std::stoi(level.next) - std::stoi(level.now)) << "the gain shown";
    EXPECT_EQ(test::textAt(screen(), {1500, 1507}), level.next);
  }
}

// The equipment screen's first tab stands where the hero screen's does, on the same window, at both sizes: going from
// one to the other, the row of tabs does not jump.
TEST_F(EnhanceJourney, EnhanceTabsStartWhereTheHeroScreensTabsStart) {
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    addCharacter({.level = 10}, stock);
    enterTown();
    press("onMenuItemPeopleClicked");
    waitUntil([] { return uiMgr().find<BagUI>() != nullptr; }, "the hero screen");
    stage().step();
    // A tab's picture is its button's whole box.
    const engine::Rect hero = test::findByTags(*uiMgr().find<BagUI>(), {1200, 1210, 1211})->getWorldBoundingBox();
    press("onMenuItemCloseClicked");
    waitUntil([] { return uiMgr().find<BagUI>() == nullptr; }, "the hero screen closed");
    openScreen();
    const engine::Rect equipment = test::findByTags(screen(), {1200, 1210, 1211})->getWorldBoundingBox();
    stage().savePng(fmt::format("enhance-tabs-{}.png", window.width));
    ASSERT_GT(hero.size.width, 0);
    EXPECT_NEAR(equipment.minX(), hero.minX(), 0.5) << "the left of the rim";
    EXPECT_NEAR(equipment.maxY(), hero.maxY(), 0.5) << "the top of the rim";
  }
}

/// The worn pieces whose level does not stand wholly on its own slot, with where its letters lie: one that hangs
/// under the slot lies across the slot's rim, and across the next row's.
std::string levelsOffTheirSlots() {
  constexpr int kPieces = 9, kSlots = 1300, kSlot = 1301, kLevel = 1311;
  std::string out;
  for (int piece = 0; piece < kPieces; ++piece) {
    auto* level = test::findByTags<engine::Label>(screen(), {kSlots, kLevel + piece});
    const engine::Node* slot = test::findByTags(screen(), {kSlots, kSlot + piece});
    if (!level || !slot) return fmt::format("no slot or level {}", piece);
    const std::optional<engine::Rect> ink = test::inkInWindow(*level);
    if (!ink) continue;
    const engine::Rect box = slot->getWorldBoundingBox();
    if (!box.contains(ink->origin) || !box.contains({ink->maxX(), ink->maxY()}))
      out += fmt::format("piece {} at y {:.0f}-{:.0f} on a slot of y {:.0f}-{:.0f}; ", piece, ink->minY(), ink->maxY(),
                         box.minY(), box.maxY());
  }
  return out;
}

// Every tab of the equipment screen, at both sizes, with every tab shown: the row of tabs keeps off the corners of the
// panels below it, and the texts of each tab's panels fit.
TEST_F(EnhanceJourney, EnhanceTabsKeepOffTheCornersOfThePanelsAtBothSizes) {
  for (const engine::Size window : {engine::Size{1136, 640}, engine::Size{960, 640}}) {
    SCOPED_TRACE(fmt::format("{}x{}", window.width, window.height));
    setWindowSize(window);
    addCharacter({.level = 10}, stock);
    enterTown();
    openScreen();
    for (const char* tab : {"onMenuItemEquipmentClicked", "onMenuItemPropertyClicked", "onMenuItemMosaicItemClicked",
                            "onMenuItemCombiningItemClicked", "onMenuItemBaptizeClicked"}) {
      SCOPED_TRACE(tab);
      press(tab);
      stage().step();
      stage().savePng(fmt::format("enhance-tab-{}-{}.png", tab, window.width));
      EXPECT_THAT(test::textFitFindings(screen(), "EquipTransformationUI", {}), IsEmpty());
      EXPECT_EQ(levelsOffTheirSlots(), "");
    }
    press("onMenuItemCloseClicked");
  }
}

TEST_F(EnhanceJourney, EnhanceServesEveryTabFromTheTransformButton) {
  addCharacter({.level = 10}, stock);
  enterTown();
  openScreen();
  EXPECT_EQ(MainUI::current()->getPosition(), engine::Point(3000, 3000)) << "the HUD makes way";
  EXPECT_EQ(screen().mEquipPos, 1) << "the first worn piece";
  stage().savePng("enhance.png");
  // The worn pieces stand below the tabs, which lie over the top edge of the frame that holds them.
  for (int slot = 1301; slot <= 1309; ++slot) {
    const engine::Rect piece = test::findByTags(screen(), {1300, slot})->getWorldBoundingBox();
    for (const int tab : {1211, 1212, 1213, 1214, 1215, 1216}) {
      const engine::Node* shown = test::findByTags(screen(), {1200, 1210, tab});
      if (!shown || !shown->isVisible()) continue;
      EXPECT_FALSE(shown->getWorldBoundingBox().intersects(piece)) << "the piece " << slot << " under the tab " << tab;
    }
  }
  // The frame of the worn pieces shows its top edge under the tabs.
  const auto* wornFrame = test::findByType<engine::NineSlice>(*test::findByTags(screen(), {1300}));
  ASSERT_NE(wornFrame, nullptr);
  for (const int tab : {1211, 1212, 1213, 1214, 1215, 1216}) {
    const engine::Node* shown = test::findByTags(screen(), {1200, 1210, tab});
    if (!shown || !shown->isVisible()) continue;
    EXPECT_LE(wornFrame->getWorldBoundingBox().maxY(), shown->getWorldBoundingBox().minY()) << "the tab " << tab;
  }
  // The middle ones pass under the title's ribbon, clear of its tails.
  const engine::Rect ribbon = test::titleRibbon(screen())->getWorldBoundingBox();
  for (const int tab : {1211, 1212, 1213, 1214, 1215, 1216}) {
    const engine::Node* shown = test::findByTags(screen(), {1200, 1210, tab});
    if (!shown || !shown->isVisible()) continue;
    const engine::Rect box = shown->getWorldBoundingBox();
    if (box.maxX() <= ribbon.minX() || box.minX() >= ribbon.maxX()) continue;
    EXPECT_LE(box.maxY(), ribbon.minY()) << "the tab " << tab;
  }

  // A tap raises the sword one level for gold, at once and without a check of its own.
  tapPiece(kSwordPos);
  const std::int64_t gold = goldOnServer();
  const int attack = hero().getAtk();
  const int force = hero().getBattleForce();
  holdUpgradeButton(8000, 0.1f);
  ASSERT_THAT(server().received<req_upgEquip>(), SizeIs(1));
  EXPECT_EQ(server().received<req_upgEquip>()[0].levels, 1);
  EXPECT_EQ(server().received<req_upgEquip>()[0].equipIndex, kSwordSlot);
  EXPECT_EQ(sword().star, 1);
  EXPECT_EQ(goldOnServer(), gold - 100);
  EXPECT_EQ(test::textAt(screen(), {1300, 1310 + kSwordPos}), "Lv.1");

  // The bag holds whetstones for more levels than one, and the mark over their button says how to take them.
  EXPECT_TRUE(shows("Hold for more"));
  // Held on the stone button, it simulates a level at 0.5 s, 0.83 s and 1.08 s, and sends the three on release.
  holdUpgradeButton(8001, 1.2f);
  ASSERT_THAT(server().received<req_upgEquip>(), SizeIs(2));
  EXPECT_EQ(server().received<req_upgEquip>()[1].levels, 3);
  EXPECT_EQ(server().received<req_upgEquip>()[1].costKind, 1);
  EXPECT_EQ(sword().star, 4);
  EXPECT_EQ(countOf(kWhetstone), 5) << "level 2 takes one, levels 3 and 4 two each";
  // What strengthening adds to the sword counts in the hero's attack and battle force too.
  EXPECT_GT(hero().getAtk(), attack);
  EXPECT_GT(hero().getBattleForce(), force);
  stage().savePng("enhance_strengthened.png");

  // Promotion turns the sword into the Ember Blade for ore and pelts; the sword itself is no material.
  press("onMenuItemPropertyClicked");
  EXPECT_EQ(test::textAt(screen(), {1600, 1620, 1621}), "Ember Blade");
  EXPECT_EQ(test::textAt(screen(), {1600, 1620, 1622}), "Lv.3");
  EXPECT_TRUE(shows("12/3") && shows("4/2"));
  stage().savePng("enhance_promote.png");
  press("onMenuItemMentiongoodsClicked");
  ASSERT_THAT(server().received<req_promoteEquip>(), SizeIs(1));
  EXPECT_EQ(sword().itemId, kEmberBlade);
  EXPECT_EQ(sword().star, 3);
  EXPECT_EQ(countOf(kIronOre), 9);
  EXPECT_EQ(countOf(kIronSword), 1) << "the spare stays";

  // A ruby goes into the first hole, and comes out again.
  press("onMenuItemMosaicItemClicked");
  tapGridItem(kRuby);
  stage().savePng("enhance_gems.png");
  press("onMenuItemsyntheticClicked");
  ASSERT_THAT(server().received<req_attachEquip>(), SizeIs(1));
  EXPECT_EQ(sword().stones[0], kRuby);
  EXPECT_EQ(countOf(kRuby), 2);
  const auto shownRubies = [&] {
    const auto& shown = screen().grid().items();
    const auto ruby = std::ranges::find(shown, kRuby, &ItemGroup::itemId);
    return ruby == shown.end() ? 0 : ruby->count;
  };
  EXPECT_EQ(shownRubies(), 2) << "the gems' grid follows the bag";
  EXPECT_EQ(test::textAt(screen(), {1900, 1906}), "Attack+5") << "the hole names the gem's figure as its card does";
  test::tapTags(stage(), screen(), {1900, 1911, 30000});
  waitForAnswers();
  {
    // The gem's card opens beside its hole, inside the window's gilt.
    engine::Rect window;
    for (engine::Node* node : test::allNodes(screen())) {
      if (!dynamic_cast<engine::NineSlice*>(node) || !test::isOnScreen(*node)) continue;
      const engine::Rect box = node->getWorldBoundingBox();
      if (box.size.width * box.size.height > window.size.width * window.size.height) window = box;
    }
    const engine::Rect card = test::findByTags(screen(), {1900, 3000})->getChildren().front()->getWorldBoundingBox();
    constexpr float kGilt = 12;
    EXPECT_GE(card.minX(), window.minX() + kGilt) << "the gem's card lies across the window's left border";
    EXPECT_THAT(test::textFitFindings(screen(), "EquipTransformationUI", {}), IsEmpty());
    stage().savePng("enhance_gem_card.png");
  }
  press("onMenuItemTakeOffClicked");
  ASSERT_THAT(server().received<req_deattachEquip>(), SizeIs(1));
  EXPECT_EQ(server().received<req_deattachEquip>()[0].hole, 1);
  EXPECT_EQ(sword().stones[0], 0);
  EXPECT_EQ(countOf(kRuby), 3);
  EXPECT_EQ(shownRubies(), 3);

  // Iron Ore has two recipes: the list comes first, then the one chosen, and it is composed.
  press("onMenuItemCombiningItemClicked");
  tapGridItem(kIronOre);
  press("onMenuItemsyntheticClicked");
  tapRecipe(10);
  EXPECT_EQ(screen().mSynthesisScrollView, nullptr);
  EXPECT_EQ(screen().mSynthesisId, 10);
  stage().savePng("enhance_compose.png");
  const int dustBefore = countOf(kMoonDust);
  press("onMenuItemCombineClicked");
  ASSERT_THAT(server().received<req_composeItem>(), SizeIs(1));
  EXPECT_EQ(server().received<req_composeItem>()[0].recipeId, 10);
  EXPECT_EQ(countOf(kMoonDust), dustBefore + 1);
  EXPECT_EQ(countOf(kIronOre), 4);

  // Baptism: a stone, the first slot, the result kept; then another roll, and the old one recovered.
  press("onMenuItemBaptizeClicked");
  press("onMenuItemBaptizeEquipClicked");
  EXPECT_TRUE(shows("Choose a baptism stone first.")) << "no stone chosen";
  test::tapTags(stage(), screen(), {5000, 3099});
  waitForAnswers();
  tapRow(screen().mBaptizeRangeView, 0);
  EXPECT_EQ(screen().mBaptizeStoneId, kBaptismStone);
  stage().savePng("enhance_stones.png");
  // Escape puts the stones away as their OK does, the stone chosen, and leaves the screen.
  stage().pressEditKey(engine::EditKey::Escape);
  waitForAnswers();
  ASSERT_NE(uiMgr().find<EquipTransformationUI>(), nullptr) << "Escape on the baptism stones closed the screen";
  EXPECT_TRUE(isParked(screen().node(7000)));
  EXPECT_EQ(screen().mBaptizeStoneId, kBaptismStone);
  test::tapTags(stage(), screen(), {5000, 3099});
  waitForAnswers();
  test::tapTags(stage(), screen(), {7000, 7020, 1000});
  waitForAnswers();
  EXPECT_EQ(test::textAt(screen(), {5000, 3000, 3020}), "3/1");
  tapRow(screen().mBaptizeSlotView, 0);
  EXPECT_EQ(screen().mSelectedBaptizeSlot.quality, 1);
  press("onMenuItemBaptizeEquipClicked");
  ASSERT_THAT(server().received<req_equip_baptize>(), SizeIs(1));
  EXPECT_EQ(screen().node(6000).getPosition().x, Game::getWidth() / 2) << "the result shows";
  EXPECT_FALSE(screen().menuItem(6000, 9000, 9002).isEnabled()) << "nothing to recover at a first baptism";
  stage().savePng("enhance_baptized.png");
  test::tapTags(stage(), screen(), {6000, 9000, 9001});
  waitForAnswers();
  const BaptizeProp first = EquipBaptizeCfg::getBaptizeProp(sword().text, 1, 1);
  EXPECT_FALSE(first.first.empty());
  tapRow(screen().mBaptizeSlotView, 0);
  press("onMenuItemBaptizeEquipClicked");
  ASSERT_THAT(server().received<req_equip_baptize>(), SizeIs(2));
  EXPECT_TRUE(screen().menuItem(6000, 9000, 9002).isEnabled());
  test::tapTags(stage(), screen(), {6000, 9000, 9002});
  waitForAnswers();
  ASSERT_THAT(server().received<req_equip_baptize_recover>(), SizeIs(1));
  EXPECT_EQ(EquipBaptizeCfg::getBaptizeProp(sword().text, 1, 1), first) << "the old attribute is back";
  EXPECT_EQ(hero().getRmb(), 90);
  EXPECT_EQ(countOf(kBaptismStone), 1);

  // Closing gives the town its HUD again.
  press("onMenuItemCloseClicked");
  EXPECT_EQ(uiMgr().find<EquipTransformationUI>(), nullptr);
  EXPECT_EQ(MainUI::current()->getPosition(), engine::Point(0, 0));

  // From the bag, a worn piece's tip opens the baptism tab on that piece; closing brings the bag back.
  press("onMenuItemPeopleClicked");
  waitUntil([] { return uiMgr().find<BagUI>() != nullptr; }, "the bag");
  test::tapTags(stage(), *uiMgr().find<BagUI>(), {1700, 1710, 30000 + kSwordPos, 30000 + kSwordPos});
  waitForAnswers();
  press("onMenuItemBaptizeClicked");
  waitUntil([] { return uiMgr().find<EquipTransformationUI>() != nullptr; }, "the equipment screen");
  EXPECT_EQ(uiMgr().find<BagUI>(), nullptr);
  EXPECT_EQ(screen().mTabType, EquipTransformationUI::kBaptizeTab);
  EXPECT_EQ(screen().mEquipPos, kSwordPos);
  press("onMenuItemCloseClicked");
  waitUntil([] { return uiMgr().find<BagUI>() != nullptr; }, "the bag again");

  // A material's compose button in the bag opens the composition tab on its recipes.
  BagUI& bag = *uiMgr().find<BagUI>();
  const int ore = gridOf(kIronOre);
  ASSERT_GE(ore, 0);
  test::tapTags(stage(), bag.grid(), {BagItemsUI::kButtonTag + ore});
  waitForAnswers();
  press("onMenuItemsyntheticClicked");
  waitUntil([] { return uiMgr().find<EquipTransformationUI>() != nullptr; }, "the composition tab");
  EXPECT_EQ(screen().mTabType, EquipTransformationUI::kComposeTab);
  EXPECT_EQ(screen().mSynthesisMaterialId, kIronOre);

  // Ore and pelts for two whetstones: all that can be made goes in one request.
  tapRecipe(11);
  const int stonesBefore = countOf(kWhetstone);
  press("onMenuItemCombineAllClicked");
  ASSERT_THAT(server().received<req_composeItem>(), SizeIs(2));
  EXPECT_EQ(server().received<req_composeItem>()[1].count, 2);
  EXPECT_EQ(countOf(kWhetstone), stonesBefore + 2);
  EXPECT_EQ(countOf(kIronOre), 0);
  press("onMenuItemCloseClicked");
  waitUntil([] { return uiMgr().find<BagUI>() != nullptr; }, "the bag after the composition");
}

// A baptised slot names its attribute and then its figure, in one row: the longest name of the sample game leaves
// room for the figure beside it.
TEST_F(EnhanceJourney, EnhanceSetsABaptisedSlotsFigureBesideItsName) {
  for (const char* other : {"atk", "hp"}) overrideValue("equipBaptizeAttri.ini", other, "pro", "0");
  addCharacter({.level = 10}, stock);
  enterTown();
  openScreen();
  baptiseTheFirstSlot();
  test::tapTags(stage(), screen(), {6000, 9000, 9001});
  waitForAnswers();
  stage().step();
  stage().savePng("enhance_baptised_slot.png");
  EXPECT_TRUE(shows("Defence  +"));
  EXPECT_THAT(test::textFitFindings(screen(), "EquipTransformationUI", {}), IsEmpty());
}

// The captain's "A Keener Edge" leads through the strengthening as it is taken, and through the promotion as it is
// handed in.
TEST_F(EnhanceJourney, EnhanceLeadsANewPlayerThroughItsLessons) {
  addCharacter({.level = kKeenerEdgeLevel}, stockBeforeAKeenerEdge);
  enterTown();
  const NewGuildMgr& guide = *NewGuildMgr::mCurrent;

  // The strengthening lesson, from the captain's quest, holds the screen open until the gold button is pressed.
  takeTheStrengtheningLesson();
  EXPECT_FALSE(screen().menuItem(8100, 1000).isEnabled());
  EXPECT_TRUE(shows("Tap here to strengthen the piece."));
  holdUpgradeButton(8000, 0.1f);
  EXPECT_TRUE(screen().menuItem(8100, 1000).isEnabled());
  EXPECT_FALSE(shows("Tap here to strengthen the piece."));
  EXPECT_FALSE(guide.mEquipUpgradeGuide);
  press("onMenuItemCloseClicked");

  // The promotion lesson, as the quest goes back to the captain, leads to the sword, whatever was chosen, and
  // promotes it.
  test::handIn(*this, {"[Side] A Keener Edge (Complete)", "I will."});
  followTheTownsTip("Promote your gear here.");
  followGuidance("Promote your equipment here.");
  EXPECT_EQ(screen().mTabType, EquipTransformationUI::kPromoteTab);
  EXPECT_EQ(screen().mEquipPos, kSwordPos);
  EXPECT_FALSE(guide.mMentionGoodsGuide);
  followGuidance("Promote it now!");
  waitForAnswers();
  ASSERT_THAT(server().received<req_promoteEquip>(), SizeIs(1));
  EXPECT_EQ(sword().itemId, kEmberBlade);
  EXPECT_EQ(guidanceTips(), 0);
}

// Past the first hours, the Elder's "Gems for the Blade" leads through setting its ruby as it is handed in, and level
// 19 through a baptism: tab, slot, stone, the stone's row, its confirm and the baptism, each step from the tip of the
// one before.
TEST_F(EnhanceJourney, EnhanceLeadsAHeroPastTheFirstHoursThroughGemsAndBaptism) {
  addCharacter({.level = kGemsLevel}, [](practice::Character& character) {
    stock(character);
    test::finishTheQuestsUpTo(character, kGemsQuest - 1);
    Json::Value& finished = character.saved["quests"]["finished"];
    // The main line's quests of the levels past the forge, one a level, and the pet adventure's first.
    for (int quest = kLastMainQuestAtTheForge + 1; quest <= kLastMainQuestAtTheForge + kGemsLevel - 16; ++quest)
      finished.append(quest);
    finished.append(kPetAdventureQuest);
    character.saved["quests"]["doing"][std::to_string(kGemsQuest)].append(0);
  });
  enterTown();
  const NewGuildMgr& guide = *NewGuildMgr::mCurrent;

  // The gem lesson: the tab, the first gem of the grid, its inlay button.
  test::handIn(*this, {"[Side] Gems for the Blade (Talk)", "Show me.", "Thank you."});
  followTheTownsTip("Improve your gear here.");
  followGuidance(localText(68262));
  EXPECT_EQ(screen().mTabType, EquipTransformationUI::kInlayTab);
  followGuidance(localText(68263));
  followGuidance(localText(68262));
  waitForAnswers();
  ASSERT_THAT(server().received<req_attachEquip>(), SizeIs(1));
  EXPECT_EQ(server().received<req_attachEquip>()[0].gemId, kRuby);
  EXPECT_FALSE(guide.mMosaicGuide);
  press("onMenuItemCloseClicked");

  // The baptism lesson, from the next level.
  test::riseALevel(*this);
  followTheTownsTip("Improve your gear here.");
  followGuidance(localText(68257));
  EXPECT_EQ(screen().mTabType, EquipTransformationUI::kBaptizeTab);
  followGuidance(localText(68258));
  EXPECT_EQ(screen().mSelectedBaptizeSlot.quality, 1) << "the first slot";
  followGuidance(localText(68259));
  EXPECT_EQ(screen().node(7000).getPosition(), screenCenter()) << "the stones";
  followGuidance(localText(68260));
  EXPECT_EQ(screen().mBaptizeStoneId, kBaptismStone);
  followGuidance(localText(68261));
  EXPECT_EQ(screen().node(7000).getPosition(), engine::Point(3000, 3000));
  followGuidance(localText(68257));
  waitForAnswers();
  ASSERT_THAT(server().received<req_equip_baptize>(), SizeIs(1));
  EXPECT_EQ(server().received<req_equip_baptize>()[0].stoneId, kBaptismStone);
  EXPECT_FALSE(guide.mBaptizeGuide);
  EXPECT_EQ(guidanceTips(), 0);
  test::tapTags(stage(), screen(), {6000, 9000, 9001});
  waitForAnswers();
  press("onMenuItemCloseClicked");
  waitUntil([] { return uiMgr().find<EquipTransformationUI>() == nullptr; }, "the town, at a tap on the close button");
}

// A hold whose answer never comes gives back what it took ahead, as a refusal does, and the answer that comes late
// gives it back no second time.
TEST_F(EnhanceJourney, EnhanceGivesAHoldBackWhenNoAnswerComesAndOnceWhenItComesLate) {
  addCharacter({.level = 10}, stock);
  enterTown();
  server().intercept<req_upgEquip>(
      [](practice::Session& session, const req_upgEquip&) { session.answer<ack_upgEquip>(15); });
  server().holdBack<ack_upgEquip>();
  openScreen();
  tapPiece(kSwordPos);
  const std::int64_t gold = goldOnServer();
  const auto goldButton = [&] { return test::findByTags<CItemButton>(screen(), {1500, 8000}); };
  holdUpgradeButton(8000, 0.9f);
  ASSERT_THAT(server().received<req_upgEquip>(), SizeIs(1));
  EXPECT_LT(hero().getGold(), gold) << "the hold takes its gold ahead of the answer";
  EXPECT_FALSE(goldButton()->isEnabled());

  waitForText("No answer came. Please try again.", Utils::kTcpMsgLockWait + 2);
  EXPECT_EQ(hero().getGold(), gold);
  EXPECT_EQ(test::textAt(screen(), {1300, 1310 + kSwordPos}), "Lv.0");
  EXPECT_TRUE(goldButton()->isEnabled());
  stage().savePng("enhance_unanswered.png");

  stage().run(3);
  server().sendHeldBack();
  waitForAnswers();
  EXPECT_TRUE(shows("You have too little gold.")) << PrintToString(texts());
  EXPECT_EQ(hero().getGold(), gold) << "the late refusal gives nothing back twice";
  holdUpgradeButton(8000, 0.1f);
  EXPECT_THAT(server().received<req_upgEquip>(), SizeIs(2));
}

TEST_F(EnhanceJourney, EnhanceLosesNothingWhenTheServerRefuses) {
  addCharacter({.level = 10}, stock);
  enterTown();
  server().intercept<req_upgEquip>(
      [](practice::Session& session, const req_upgEquip&) { session.answer<ack_upgEquip>(15); });
  openScreen();
  tapPiece(kSwordPos);
  const std::int64_t gold = goldOnServer();
  holdUpgradeButton(8000, 0.9f);
  ASSERT_THAT(server().received<req_upgEquip>(), SizeIs(1));
  EXPECT_EQ(server().received<req_upgEquip>()[0].levels, 2);
  EXPECT_EQ(sword().star, 0) << "the simulated levels give way to the real piece";
  EXPECT_EQ(goldOnServer(), gold);
  EXPECT_EQ(hero().getGold(), gold) << "the gold that the hold took ahead comes back";
  EXPECT_EQ(test::textAt(screen(), {1300, 1310 + kSwordPos}), "Lv.0");
  EXPECT_THAT(server().received<req_PlayerEquip>(), Not(IsEmpty())) << "the real pieces are asked for again";

  // A ruby of a kind that is set already is refused on the spot.
  press("onMenuItemMosaicItemClicked");
  tapGridItem(kRuby);
  press("onMenuItemsyntheticClicked");
  tapGridItem(kRuby);
  press("onMenuItemsyntheticClicked");
  EXPECT_THAT(server().received<req_attachEquip>(), SizeIs(1)) << "the sword has one hole";
  EXPECT_TRUE(shows(localText(11661)) || shows(localText(11660)));

  // A refused baptism takes the mask away again, and keeps the stones and the slot as they were.
  server().intercept<req_equip_baptize>([](practice::Session& session, const req_equip_baptize& request) {
    ack_equip_baptize answer;
    answer.errorCode = 372;
    answer.equipIndex = request.equipIndex;
    session.send(answer);
  });
  baptiseTheFirstSlot();
  ASSERT_THAT(server().received<req_equip_baptize>(), SizeIs(1));
  EXPECT_TRUE(shows(localText(68162)));
  EXPECT_EQ(screen().node(8000).getPosition(), engine::Point(3000, 3000)) << "the mask has gone";
  EXPECT_GE(screen().node(6000).getPositionX(), 3000) << "no result to show";
  EXPECT_EQ(countOf(kBaptismStone), 3);
  EXPECT_EQ(test::textAt(screen(), {5000, 3000, 3020}), "3/1");
  press("onMenuItemBaptizeEquipClicked");
  EXPECT_THAT(server().received<req_equip_baptize>(), SizeIs(2)) << "the player may try again";
}

TEST_F(EnhanceJourney, EnhanceTakesOddDataInItsStride) {
  addCharacter({.level = 1}, [](practice::Character& character) { character.saved["worn"] = Json::arrayValue; });
  enterTown();
  openScreen();
  EXPECT_EQ(screen().mEquipPos, -1) << "nothing is worn";
  EXPECT_FALSE(screen().node(1500).isVisible());
  for (const int tab : {1212, 1213, 1214, 1216}) {
    EXPECT_FALSE(screen().node(1200, 1210, tab).isVisible()) << tab << " is locked at level 1";
  }

  // A piece that no table knows, with instance data that is no JSON, and one whose name holds CJK and a % sign.
  notify_PlayerEquip notice;
  for (const auto& [slot, item, data] : {std::tuple{0, 99999, std::string("{not json")},
                                         {4, kIronSword, std::string(R"({"star":"%s%d","stone1":99999})")}}) {
    obj_updateEquip& change = notice.changes.emplace_back();
    change.equipIndex = slot;
    change.itemId = item;
    change.instanceData = data;
  }
  // Whoever hears of the new weapon finds it worn already.
  int wornWhenHeard = 0;
  const events::Subscription heard = events::subscribe<WeaponReplaced>(
      [&](const WeaponReplaced&) { wornWhenHeard = hero().mPlayerEquip->getItem(PlayerEquip::kWeaponSlot).itemId; });
  server().push(notice);
  waitForAnswers();
  EXPECT_EQ(wornWhenHeard, kIronSword);
  tapPiece(kSwordPos);
  EXPECT_EQ(test::textAt(screen(), {1300, 1310 + kSwordPos}), "Lv.0");
  screen().cutTable(EquipTransformationUI::kComposeTab);  // as the guide screen does, before the tab opens
  stage().step();
  EXPECT_EQ(screen().grid().shownCount(), 0) << "an empty bag has no materials";
  press("onMenuItemCloseClicked");
  EXPECT_EQ(uiMgr().find<EquipTransformationUI>(), nullptr);
}

TEST_F(EnhanceJourney, EnhanceShowsNamesWithCjkAndPercentSigns) {
  constexpr const char* kOddName = "铁矿 100%s %d";
  overrideValue("material.ini", "101", "name", kOddName);
  addCharacter({.level = 10}, stock);
  enterTown();
  openScreen();
  tapPiece(kSwordPos);

  // The promotion's material tip, and the composition grid's panel, show the name as it stands.
  press("onMenuItemPropertyClicked");
  engine::Node* materials = test::findByTags(screen(), {1600, 1639});
  ASSERT_NE(materials, nullptr);
  const auto& buttons = materials->getChildren();
  const auto first = std::ranges::find_if(buttons, [](engine::Node* button) { return button->getTag() != 1640; });
  ASSERT_NE(first, buttons.end()) << "the materials' buttons";
  tapNode(**first);
  EXPECT_EQ(test::textAt(screen(), {1600, 1690, 1692}), kOddName);
  press("onMenuItemCombiningItemClicked");
  tapGridItem(kIronOre);
  EXPECT_TRUE(shows(kOddName));
}

TEST_F(EnhanceJourney, EnhanceScrollsAListLongerThanItsView) {
  overrideValue("equipBaptizeSlot.ini", "1", "slotNum", "5");
  for (const char* recipe : {"12", "13", "14", "15"}) {  // seven recipes of Iron Ore, on two pages
    overrideValue("synthesis.ini", recipe, "synthesis_lvl", "1");
    overrideValue("synthesis.ini", recipe, "synthesis_gold", "10");
    overrideValue("synthesis.ini", recipe, "materials", "101*1");
    overrideValue("synthesis.ini", recipe, "synthetics", "104*1");
  }
  addCharacter({.level = 10}, stock);
  enterTown();
  openScreen();
  tapPiece(kSwordPos);
  press("onMenuItemBaptizeClicked");

  // Five slots and the locked tier after them, three rows at a time: the arrow points down, then up at the end, then
  // down again back at the top.
  BaptizeSlotTableView& slots = *screen().mBaptizeSlotView;
  ASSERT_NE(slots.table(), nullptr);
  EXPECT_EQ(slots.numberOfCellsInTableView(slots.table()), 6);
  ASSERT_TRUE(slots.arrow()->isVisible());
  EXPECT_EQ(slots.arrow()->getRotation(), 180);
  const engine::Point middle = slots.table()->convertToWorld(
      {slots.table()->getContentSize().width / 2, slots.table()->getContentSize().height / 2});
  stage().drag(middle, middle + engine::Point(0, 400));
  stage().run(2);
  EXPECT_EQ(slots.arrow()->getRotation(), 0) << "the end is reached";
  tapRow(&slots, 4);
  EXPECT_EQ(screen().mSelectedBaptizeSlot.index, 5) << "the last open slot";
  stage().drag(middle, middle + engine::Point(0, -400));
  stage().run(2);
  EXPECT_EQ(slots.arrow()->getRotation(), 180) << "back at the top";

  // The recipes page up and down: a drag of a third of a page turns to the second, whose rows open as they are tapped.
  press("onMenuItemCombiningItemClicked");
  tapGridItem(kIronOre);
  press("onMenuItemsyntheticClicked");
  engine::ScrollView* recipes = screen().mSynthesisScrollView;
  ASSERT_NE(recipes, nullptr);
  EXPECT_EQ(recipes->getContainerSize().height, 800);
  EXPECT_EQ(recipes->getContentOffset(), engine::Point(0, -400)) << "the first page";
  const engine::Point list = recipes->convertToWorld({225, 200});
  stage().drag(list, list + engine::Point(0, 140));
  stage().run(1);
  EXPECT_EQ(recipes->getContentOffset(), engine::Point(0, 0)) << "the second page";
  const auto rows = test::allNodes(*recipes);
  const auto last = std::ranges::find_if(rows, [](engine::Node* node) {
    return dynamic_cast<CItemButton*>(node) && node->getParent()->getPositionY() == 150;
  });
  ASSERT_NE(last, rows.end()) << "a row at the foot of the second page";
  const int recipe = (*last)->getTag();
  tapNode(**last);
  EXPECT_EQ(screen().mSynthesisScrollView, nullptr);
  EXPECT_EQ(screen().mSynthesisId, recipe);
}

TEST_F(EnhanceJourney, EnhanceWhereEquipmentDropsUsesLuckyStonesTheBarAndFusion) {
  overrideValue("gameFunction.ini", "equip", "state", "multipleEquipDrop");
  addCharacter({.level = kKeenerEdgeLevel}, stockBeforeAKeenerEdge);
  enterTown();

  // The strengthening lesson holds the screen open until its button is pressed.
  takeTheStrengtheningLesson();
  EXPECT_FALSE(screen().menuItem(8100, 1000).isEnabled()) << "the lesson holds the screen";
  EXPECT_TRUE(shows("Tap here to strengthen the piece."));
  press("onMenuItemStrengthenClicked");
  EXPECT_TRUE(screen().menuItem(8100, 1000).isEnabled());
  EXPECT_FALSE(NewGuildMgr::mCurrent->mEquipUpgradeGuide);
  press("onMenuItemCloseClicked");
  server().forgetReceived();
  openScreen();
  EXPECT_TRUE(screen().menuItem(8100, 1000).isEnabled()) << "the lesson is over";
  tapPiece(kSwordPos);
  ASSERT_NE(screen().mExpProgress, nullptr);
  EXPECT_EQ(screen().mExpLabel->getString(), "0/10");

  // Escape puts the chooser away, as its Cancel does, and leaves the screen.
  press("onMenuItemLuckyStoneClicked");
  ASSERT_NE(screen().mLuckyStoneChooser, nullptr);
  stage().pressEditKey(engine::EditKey::Escape);
  waitForAnswers();
  ASSERT_NE(uiMgr().find<EquipTransformationUI>(), nullptr) << "Escape on the lucky stones closed the screen";
  EXPECT_TRUE(isParked(*screen().mLuckyStoneChooser));

  // A clover is chosen in the chooser, and goes with the strengthening.
  press("onMenuItemLuckyStoneClicked");
  ASSERT_NE(screen().mLuckyStoneChooser, nullptr);
  EXPECT_EQ(screen().mLuckyStoneChooser->getPosition(), engine::Point(0, 0));
  ASSERT_THAT(screen().mLuckyStoneList, SizeIs(2));
  EXPECT_EQ(screen().mLuckyStoneList[0].stone.itemId, kClover) << "the owned stone first";
  tapRow(screen().mLuckyStoneChooser, 0);
  test::tapTags(stage(), *screen().mLuckyStoneChooser, {60000, 60001});
  waitForAnswers();
  EXPECT_EQ(screen().mLuckyStone.itemId, kClover);
  press("onMenuItemStrengthenClicked");
  ASSERT_THAT(server().received<req_upgEquip>(), SizeIs(1));
  EXPECT_EQ(server().received<req_upgEquip>()[0].luckyStoneId, kClover);
  EXPECT_EQ(countOf(kClover), 1);
  EXPECT_GE(sword().star, 1) << "the least amount fills the first level";
  // After each try the bar has run through the levels gained and rests on what the server says of the sword.
  const auto barShowsTheSword = [&] {
    stage().run(1);
    const int needs[] = {10, 30, 60};
    const bool atTop = sword().star >= 3;
    const int need = needs[std::min(sword().star, 2)];
    const int shown = atTop ? need : sword().starExp;
    EXPECT_EQ(screen().mExpLabel->getString(), std::to_string(shown) + "/" + std::to_string(need));
    EXPECT_FLOAT_EQ(screen().mExpProgress->getPercentage(), atTop ? 100.f : static_cast<float>(shown * 100 / need));
  };
  barShowsTheSword();
  press("onMenuItemStrengthenClicked");
  ASSERT_THAT(server().received<req_upgEquip>(), SizeIs(2));
  barShowsTheSword();

  // A try that gains a level and more (a roll of 50 on 10 of 30): the bar fills, the level-up shows, and it fills
  // again to the rest.
  server().intercept<req_upgEquip>([](practice::Session& session, const req_upgEquip& request) {
    notify_PlayerEquip notice;
    obj_updateEquip& change = notice.changes.emplace_back();
    change.equipIndex = request.equipIndex;
    change.itemId = kIronSword;
    change.instanceData = R"({"star":2,"star_exp":20})";
    session.send(notice);
    ack_upgEquip answer;
    answer.equipIndex = request.equipIndex;
    answer.expGained = 50;
    answer.level = 2;
    session.send(answer);
  });
  press("onMenuItemStrengthenClicked");
  barShowsTheSword();
  EXPECT_EQ(screen().mExpLabel->getString(), "20/60");
  EXPECT_TRUE(shows(localText(60049))) << "the level gained";

  // Fusion takes the spare sword from the bag; told that the spare is the stronger, it asks first.
  const int spare = gridOf(kIronSword);
  ASSERT_GE(spare, 0);
  notify_playerbag stronger;
  obj_addordelItem& change = stronger.changes.emplace_back();
  change.gridIndex = spare;
  change.itemId = kIronSword;
  change.count = 1;
  change.instanceData = R"({"star":9})";
  server().push(stronger);
  waitForAnswers();
  press("onMenuItemBlendIItemClicked");
  EXPECT_EQ(test::textAt(screen(), {2100, 2130, 2134}), "X 1");
  stage().step();  // the frame that the player sees
  EXPECT_FALSE(shows(localText(60049))) << "the strengthening's tip, with no room on the fusion page";
  stage().savePng("enhance-fusion.png");
  EXPECT_THAT(test::textFitFindings(screen(), "EquipTransformationUI", {}), IsEmpty()) << "six tabs over the panels";
  press("onMenuItemBlendEquipClicked");
  EXPECT_THAT(server().received<req_fusionEquip>(), IsEmpty()) << "nothing goes before the player agrees";
  ASSERT_TRUE(shows(localText(66115)));
  tapText(localText(10002));
  waitForAnswers();
  ASSERT_THAT(server().received<req_fusionEquip>(), SizeIs(1));
  EXPECT_FALSE(shows(localText(66115))) << "the question has gone";
  EXPECT_EQ(sword().fusionLvl, 1);
  EXPECT_EQ(countOf(kIronSword), 0);

  // A refused strengthening gives the button back, so that the player may try again.
  server().intercept<req_upgEquip>(
      [](practice::Session& session, const req_upgEquip&) { session.answer<ack_upgEquip>(25); });
  press("onMenuItemEquipmentClicked");
  press("onMenuItemStrengthenClicked");
  ASSERT_THAT(server().received<req_upgEquip>(), SizeIs(4));
  EXPECT_TRUE(screen().menuItem(1500, 1511, 1512).isEnabled());
}

/// A window and the way the game strengthens: with gold or stones, or with the pieces that drop.
struct LessonBubbleCase {
  engine::Size window;
  bool piecesDrop;
};

class EnhanceLessonBubble : public EnhanceJourney, public WithParamInterface<LessonBubbleCase> {};

// The strengthening lesson's bubble points at its button without covering it (nor, with gold, the tip above it, nor,
// where pieces drop, the costs) anywhere on its swing, and stays inside the screen's frame, at both window widths.
TEST_P(EnhanceLessonBubble, LeavesItsButtonFreeInsideTheFrame) {
  const auto [window, piecesDrop] = GetParam();
  setWindowSize(window);
  if (piecesDrop) overrideValue("gameFunction.ini", "equip", "state", "multipleEquipDrop");
  addCharacter({.level = kKeenerEdgeLevel}, stockBeforeAKeenerEdge);
  enterTown();
  takeTheStrengtheningLesson();
  ASSERT_TRUE(shows("Tap here to strengthen the piece."));
  const auto nodes = test::allNodes(screen());
  const auto prompt = std::ranges::find_if(nodes, [](engine::Node* node) { return dynamic_cast<NewPromptUI*>(node); });
  ASSERT_NE(prompt, nodes.end());
  const engine::Node& bubble = *test::findByType<engine::NineSlice>(**prompt);
  const engine::Rect button =
      test::findByTags(screen(), piecesDrop ? test::TagPath{1500, 1511, 1512} : test::TagPath{1500, 8000})
          ->getWorldBoundingBox();
  // Where a hold gives two more levels, a tip says so over each upgrade button. The gold button's stands just above
  // it, where the arrow would end on the tip: it waits for the lesson to end, so that the arrow ends on the button that
  // the lesson names. The stone button's stays, and the bubble keeps off it.
  std::vector<const engine::Node*> tips;
  const engine::Node* overTheButton = nullptr;
  for (engine::Node* node : test::allNodes(screen())) {
    const auto* label = dynamic_cast<engine::Label*>(node);
    if (!label || label->getString() != localText(66627)) continue;
    tips.push_back(node);
    const engine::Rect box = node->getWorldBoundingBox();
    if (box.minY() >= button.maxY() && box.minX() < button.maxX() && box.maxX() > button.minX()) overTheButton = node;
  }
  if (!piecesDrop) {
    ASSERT_THAT(tips, SizeIs(2)) << "the tips that a hold gives two more levels";
    ASSERT_NE(overTheButton, nullptr) << "the tip over the gold button";
    EXPECT_FALSE(overTheButton->isVisible())
        << "the tip over the lesson's button, at " << PrintToString(overTheButton->getWorldBoundingBox());
  }
  const engine::Node* arrow = nullptr;
  for (engine::Node* node : test::allNodes(**prompt)) {
    if (dynamic_cast<engine::Sprite*>(node) && !dynamic_cast<engine::Label*>(node)) arrow = node;
  }
  ASSERT_NE(arrow, nullptr) << "the bubble's arrow";
  std::vector<engine::Rect> costs;  // the label, the gold's icon and its figure
  for (const int tag : {1510, 1516, 1519}) {
    if (piecesDrop) costs.push_back(test::findByTags(screen(), {1500, tag})->getWorldBoundingBox());
  }
  constexpr float kBorder = 16;  // the frame's gold border, and the edges of the panels within it
  const engine::Rect outer =
      test::findByType<engine::NineSlice>(*test::findByTags(screen(), {9100}))->getWorldBoundingBox();
  const engine::Rect frame(outer.minX() + kBorder, outer.minY() + kBorder, outer.size.width - 2 * kBorder,
                           outer.size.height - 2 * kBorder);
  bool pointsAtTheButton = false;  // the arrow's point comes near enough to the button to name it, on its swing
  engine::Rect restingPoint;
  for (int frameStep = 0; frameStep < 40; ++frameStep) {  // over a whole swing and more
    const engine::Rect box = bubble.getWorldBoundingBox();
    EXPECT_FALSE(box.intersects(button)) << PrintToString(box) << " covers " << PrintToString(button);
    for (const engine::Node* tip : tips) {
      if (tip->isVisible()) {
        EXPECT_FALSE(box.intersects(tip->getWorldBoundingBox())) << PrintToString(box) << " covers a tip";
      }
    }
    const engine::Rect point = NewPromptUI::pointOf(arrow->getWorldBoundingBox(), box);
    if (!pointsAtTheButton && NewPromptUI::arrowNamesItsTarget(point, button)) pointsAtTheButton = true;
    if (frameStep == 0) restingPoint = point;
    for (const engine::Rect& cost : costs) {
      EXPECT_FALSE(box.intersects(cost)) << PrintToString(box) << " covers the cost at " << PrintToString(cost);
    }
    EXPECT_TRUE(frame.contains(box.origin) && frame.contains({box.maxX(), box.maxY()}))
        << PrintToString(box) << " leaves " << PrintToString(frame);
    if (HasFailure()) break;
    stage().step();
  }
  EXPECT_TRUE(pointsAtTheButton) << "the arrow's point at " << PrintToString(restingPoint) << " ends off the button at "
                                 << PrintToString(button);
  stage().savePng(
      fmt::format("enhance/lesson-bubble-{}x{}{}.png", window.width, window.height, piecesDrop ? "-pieces-drop" : ""));
  // The button is free to take the tap that the lesson asks for.
  if (piecesDrop) {
    press("onMenuItemStrengthenClicked");
  } else {
    holdUpgradeButton(8000, 0.1f);
  }
  EXPECT_FALSE(shows("Tap here to strengthen the piece."));
  EXPECT_FALSE(NewGuildMgr::mCurrent->mEquipUpgradeGuide);
  if (overTheButton) {
    EXPECT_TRUE(overTheButton->isVisible()) << "the gold button's tip, back once the lesson ends";
  }
}

INSTANTIATE_TEST_SUITE_P(Journey, EnhanceLessonBubble,
                         Values(LessonBubbleCase{{1136, 640}, false}, LessonBubbleCase{{960, 640}, false},
                                LessonBubbleCase{{1136, 640}, true}, LessonBubbleCase{{960, 640}, true}),
                         [](const TestParamInfo<LessonBubbleCase>& each) {
                           return test::sizeName(each.param.window) + (each.param.piecesDrop ? "PiecesDrop" : "");
                         });

/// The card of a gem in the grid, at each size of window.
class EnhanceGemCard : public EnhanceJourney, public WithParamInterface<engine::Size> {};

// The card of a gem tapped in the grid sets Inlay in the middle of its button, as the set gem's card sets Take off,
// and the bar down its left side runs its whole height.
TEST_P(EnhanceGemCard, SetsItsCaptionOnItsButtonAndItsBarDownItsWholeSide) {
  setWindowSize(GetParam());
  addCharacter({.level = 10}, stock);
  enterTown();
  openScreen();
  press("onMenuItemMosaicItemClicked");
  tapGridItem(kRuby);
  stage().savePng(fmt::format("enhance_gem_card_inlay_{}.png", static_cast<int>(GetParam().width)));
  StoneContainer& grid = screen().grid();
  auto* caption = test::findByTags<engine::Label>(grid, {1500, 1505});
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->getString(), "Inlay");
  const std::optional<engine::Rect> letters = test::inkInWindow(*caption);
  ASSERT_TRUE(letters);
  const engine::Rect button = test::findByTags(grid, {1500, 1524, 1525})->getWorldBoundingBox();
  EXPECT_NEAR(letters->center().y, button.center().y, 3) << "Inlay lies off the middle of its button";
  const engine::Rect card = test::findByTags(grid, {1500, 1510})->getWorldBoundingBox();
  const engine::Rect bar = test::findByTags(grid, {1500, 1520, 1000})->getWorldBoundingBox();
  EXPECT_NEAR(bar.maxY(), card.maxY(), 1);
  EXPECT_NEAR(bar.minY(), card.minY(), 1) << "the bar stops part of the way down the card";
  EXPECT_THAT(test::textFitFindings(screen(), "EquipTransformationUI", {}), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Journey, EnhanceGemCard, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

/// Tips that come together, as a player who works through the tabs quickly meets them: each is read, none hidden
/// under the plate of the next.
class EnhanceTipsTogether : public EnhanceJourney, public WithParamInterface<engine::Size> {};

TEST_P(EnhanceTipsTogether, StackOrWaitSoThatEachIsRead) {
  setWindowSize(GetParam());
  addCharacter({.level = 10}, stock);
  enterTown();
  openScreen();
  const std::string shot = fmt::format("enhance_tips_{}.png", static_cast<int>(GetParam().width));
  std::set<std::string> read;
  std::set<std::string> findings;
  // What the tips say, as far as no other tip's plate hides it, and what the check finds, frame by frame.
  const auto look = [&] {
    WritingTips* tips = uiMgr().getWritingTips();
    ASSERT_NE(tips, nullptr);
    for (const std::string& found : test::textFitFindings(screen(), "EquipTransformationUI", {})) {
      // Where it is found, as the tips rise, says no more than the first place.
      if (const auto at = found.find("lies under the plate"); at != std::string::npos) {
        findings.insert(found.substr(0, found.rfind(", at (")));
      }
    }
    for (const std::string& text : test::visibleTexts(*tips)) read.insert(text);
  };
  const auto lookFor = [&](float seconds) {
    for (float passed = 0; passed < seconds; passed += test::Stage::kFrame) {
      look();
      stage().step();
    }
  };

  // A ruby in and out on the gems' tab, a composition, and Baptise before a stone is chosen, each at once after the
  // one before: two successes, another and a refusal, in well under the second that each tip takes to rise.
  press("onMenuItemMosaicItemClicked");
  tapGridItem(kRuby);
  press("onMenuItemsyntheticClicked");
  test::tapTags(stage(), screen(), {1900, 1911, 30000});
  waitForAnswers();
  press("onMenuItemTakeOffClicked");
  press("onMenuItemCombiningItemClicked");
  tapGridItem(kIronOre);
  press("onMenuItemsyntheticClicked");
  tapRecipe(10);
  press("onMenuItemCombineClicked");
  press("onMenuItemBaptizeClicked");
  press("onMenuItemBaptizeEquipClicked");
  look();
  stage().savePng(shot);
  lookFor(4);
  EXPECT_THAT(findings, IsEmpty());
  EXPECT_THAT(read, IsSupersetOf({"The stone is set.", "Composed!", "Choose a baptism stone first."}));
  // A tip of a page that the player leaves crosses a border of the next page rather than go unread, where that page
  // leaves it no clear way: "The stone is back in your bag." is wider than either panel of the compose page, in
  // either window.
  EXPECT_THAT(read, Contains("The stone is back in your bag."));
}

INSTANTIATE_TEST_SUITE_P(Journey, EnhanceTipsTogether, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

/// A hero whose worn pieces are all at the top level, as a player who strengthened them all meets the screen.
class EnhanceAtTheTopLevel : public EnhanceJourney, public WithParamInterface<engine::Size> {};

// A hold can take a piece up only as far as its top level: "Hold for more" stands over a button only where two more
// levels are open, and each button's caption sits well inside its plate.
TEST_P(EnhanceAtTheTopLevel, OffersAHoldOnlyWithTwoLevelsToGoAndKeepsItsCaptionsOffTheRims) {
  setWindowSize(GetParam());
  // The strengthening table's top level; the characters are made once the game has read its tables.
  addCharacter({.level = 30}, [](practice::Character& character) {
    stock(character);
    for (int slot = 0; slot < 9; ++slot) {
      if (character.saved["worn"][slot].asInt() != 0) {
        character.saved["wornData"][slot] = fmt::format(R"({{"star":{}}})", StarCfg::MAX_STAR_LVL);
      }
    }
  });
  enterTown();
  openScreen();
  stage().run(0.5f);
  stage().savePng(fmt::format("enhance_top_level_{}.png", static_cast<int>(GetParam().width)));
  EXPECT_TRUE(shows("Top level"));
  EXPECT_FALSE(shows("Hold for more")) << "the first piece, at its top level, opens the screen";
  for (const int caption : {1514, 1532}) {
    auto* label = test::findByTags<engine::Label>(screen(), {1500, caption});
    ASSERT_NE(label, nullptr);
    const std::optional<engine::Rect> letters = test::inkInWindow(*label);
    ASSERT_TRUE(letters) << caption;
    const engine::Rect plate = test::findByTags(screen(), {1500, 8000 + (caption == 1532)})->getWorldBoundingBox();
    EXPECT_GE(letters->minX() - plate.minX(), 8) << label->getString() << " against its button's left rim";
    EXPECT_GE(plate.maxX() - letters->maxX(), 8) << label->getString() << " against its button's right rim";
  }
  EXPECT_THAT(test::textFitFindings(screen(), "EquipTransformationUI", {}), IsEmpty());

  // With gold for any level, the tip over Use gold comes with two levels to go, and not with one.
  const int top = StarCfg::MAX_STAR_LVL;
  for (const auto& [star, offered] : {std::pair{top - 2, true}, {top - 1, false}}) {
    SCOPED_TRACE(star);
    notify_PlayerEquip notice;
    obj_updateEquip& change = notice.changes.emplace_back();
    change.equipIndex = kSwordSlot;
    change.itemId = sword().itemId;
    change.instanceData = fmt::format(R"({{"star":{}}})", star);
    server().push(notice);
    waitForAnswers();
    tapPiece(kSwordPos);
    EXPECT_EQ(shows("Hold for more"), offered);
  }
}

INSTANTIATE_TEST_SUITE_P(Journey, EnhanceAtTheTopLevel, Values(engine::Size{1136, 640}, engine::Size{960, 640}),
                         test::namedBySize);

}  // namespace
