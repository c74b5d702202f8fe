// Mounts: fed one food at a time and all at once, staged up, ridden and got off, dressed in an appearance; crystal
// souls set into a hole opened for them, and the footprint that they light worn; a refusal by the server that loses
// nothing; and odd data.

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include <fmt/core.h>

#include "app/game/Game.h"
#include "common/MultiLanguageAdapter.h"
#include "core/item/BackBag.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/MenuItem.h"
#include "features/bag/BagItemsUI.h"
#include "features/bag/BagUI.h"
#include "features/mount/MountEquipContainer.h"
#include "features/mount/MountMgr.h"
#include "features/mount/MountUI.h"
#include "graph/Graph.h"
#include "protocol/messages/Mount.h"
#include "support/SizeNames.h"
#include "support/game/Journey.h"
#include "support/game/TextFit.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"

using namespace testing;
using test::Journey;

namespace {

enum Item { kFodder = 110, kOats = 150, kEmberShard = 103, kEmberSoul = 151, kGraniteSoul = 152, kMossSoul = 153 };
constexpr int kFootprintCharm = 905;
enum Appearance { kEmberStallion = 180, kNightMare = 181 };
enum System { kDuskRunner = 2, kFrostStrider = 3 };
constexpr int kDuskSteps = 4061;

void addToBag(practice::Character& character, int itemId, int count) {
  Json::Value grid(Json::arrayValue);
  grid.append(itemId);
  grid.append(count);
  character.saved["bag"].append(grid);
}

void addToMountBag(practice::Character& character, int itemId) {
  Json::Value grid(Json::arrayValue);
  grid.append(itemId);
  grid.append(1);
  character.saved["mounts"]["bag"].append(grid);
}

/// A hero with a young mount, its food and stage material, one appearance for ever, and three crystal souls.
void mounted(practice::Character& character) {
  character.gold = 5000;
  character.rmb = 100;
  Json::Value& mounts = character.saved["mounts"];
  mounts["level"] = 1;
  mounts["stage"] = 1;
  mounts["fashions"][std::to_string(kEmberStallion)] = -1;
  addToBag(character, kFodder, 10);
  addToBag(character, kOats, 3);
  addToBag(character, kEmberShard, 10);
  addToMountBag(character, kEmberSoul);
  addToMountBag(character, kGraniteSoul);
  addToMountBag(character, kMossSoul);
}

class MountJourney : public Journey {
 protected:
  void press(const std::string& handler, int tag = engine::kNoTag) {
    tapHandler(handler, tag);
    waitForAnswers();
  }
  void tapNode(const engine::Node& node) {
    stage().tap(node);
    waitForAnswers();
  }
  void openMounts() {
    tapHandler("onMenuItemHandClicked");
    stage().run(0.5f);
    press("onMenuItemMountsSysClicked");
    ASSERT_NE(uiMgr().find<MountUI>(), nullptr);
  }

  MountUI& screen() { return *uiMgr().find<MountUI>(); }
  MountMgr& mounts() { return *MountMgr::mCurrent; }
  int bagCount(int itemId) { return Game::mMainRole->mBackBag->GetItemNum(itemId); }
  Json::Value saved() {
    Json::Value copy;
    server().withSession([&](practice::Session& session) { copy = session.character().saved["mounts"]; });
    return copy;
  }
  std::string text(const test::TagPath& path) { return test::textAt(screen(), path); }
  bool isEnabled(const test::TagPath& path) {
    auto* item = test::findByTags<engine::MenuItem>(screen(), path);
    EXPECT_NE(item, nullptr);
    return item && item->isEnabled();
  }
  bool isVisible(const test::TagPath& path) {
    engine::Node* node = test::findByTags(screen(), path);
    EXPECT_NE(node, nullptr);
    return node && node->isVisible();
  }
  /// Whether a control with this handler is on screen.
  bool shown(const std::string& handler) { return test::findByHandler(screen(), handler) != nullptr; }
  /// A hero of level 15 whose two crystal-soul mounts are at the second stage, on the crystal souls' tab.
  void openCrystalSoulsOfTwoMountsAtTheSecondStage() {
    addCharacter({.level = 15}, [](practice::Character& character) {
      mounted(character);
      character.saved["mounts"]["stage"] = 2;
    });
    enterTown();
    openMounts();
    openCrystalSouls();
  }
  void openCrystalSouls() {
    press("onMenuItemMountFootPrintClicked");
    ASSERT_NE(screen().chooseView(), nullptr);
  }
  void useFromBag(int itemId, const std::string& button) {
    press("onMenuItemPeopleClicked");
    waitUntil([] { return uiMgr().find<BagUI>() != nullptr; }, "the bag");
    stage().step();
    const BackBag& bag = *Game::mMainRole->mBackBag;
    int index = -1;
    for (int grid = 0; grid < bag.getCapacity() && index < 0; ++grid) {
      if (bag.getItem(grid).itemId == itemId) index = grid;
    }
    ASSERT_GE(index, 0) << itemId;
    test::tapTags(stage(), uiMgr().find<BagUI>()->grid(), {BagItemsUI::kButtonTag + index});
    waitForAnswers();
    press(button);
  }
  void tapSystem(int index) {
    engine::TableViewCell* cell = screen().chooseView()->table()->cellAtIndex(index);
    ASSERT_NE(cell, nullptr);
    tapNode(*cell);
  }
};

TEST_F(MountJourney, WingsMountsMountIsFedStagedRiddenAndDressed) {
  addCharacter({.level = 15}, mounted);
  enterTown();
  openMounts();

  // The mount page: the first stage's mount cannot be ridden, and says from which stage one can.
  EXPECT_FALSE(isEnabled({1000, 1100, 10})) << "the mount tab is shown";
  EXPECT_TRUE(isEnabled({1000, 1100, 20}));
  EXPECT_TRUE(shows("Fox Cub"));
  EXPECT_TRUE(shows(localText(68437, 2)));
  EXPECT_FALSE(isVisible({2000, 400})) << "no ride button for a mount that only follows";
  stage().savePng("mounts-page.png");

  // Growth: one food gives experience, the next a level, and at the stage's cap the client refuses by itself.
  press("onMenuItemGrowthClicked");
  EXPECT_FALSE(isEnabled({1000, 1100, 20}));
  EXPECT_TRUE(isEnabled({1000, 1100, 10}));
  EXPECT_EQ(text({3000, 1400, 100, 11}), "10");
  press("onEatExpMatClicked", kFodder);
  EXPECT_EQ(mounts().mount().mountExp, 20);
  EXPECT_EQ(mounts().mount().mountLvl, 1);
  EXPECT_EQ(text({3000, 1300, 40}), "20/40");
  press("onEatExpMatClicked", kFodder);
  EXPECT_EQ(mounts().mount().mountLvl, 2);
  EXPECT_EQ(bagCount(kFodder), 8);
  EXPECT_FALSE(isVisible({3000, 1600})) << "the first stage feeds one at a time";
  press("onEatExpMatClicked", kFodder);
  EXPECT_TRUE(shows(localText(68395)));
  EXPECT_THAT(server().received<req_mounts_eat_exp_medicine>(), SizeIs(2));

  // The stage: the level is at the cap and the material is there.
  press("onMenuItemStageClicked");
  EXPECT_EQ(text({4000, 500, 30, 20}), "10/3");
  EXPECT_TRUE(isEnabled({4000, 500, 20, 1}));
  press("onStageUpClicked");
  EXPECT_EQ(mounts().mount().mountStage, 2);
  EXPECT_EQ(saved()["stage"].asInt(), 2);
  EXPECT_EQ(bagCount(kEmberShard), 7);
  EXPECT_FALSE(isEnabled({4000, 500, 20, 1})) << "the next stage waits for level 4";
  EXPECT_EQ(text({4000, 300, 1}), "Stage 2-Dusk Runner");
  EXPECT_TRUE(shows(localText(68394, 4)));
  stage().savePng("mounts-stage.png");

  // Feed all: the second stage opens it, and the food runs up to the stage's cap.
  press("onMenuItemGrowthClicked");
  EXPECT_TRUE(isVisible({3000, 1600}));
  press("onEatMatOnceDownClicked");
  EXPECT_THAT(server().received<req_mounts_eat_exp_medicine_once_down>(), SizeIs(1));
  EXPECT_EQ(mounts().mount().mountLvl, 4);
  EXPECT_TRUE(isEnabled({3000, 1600, 10, 1})) << "an answer with a new level enables the button again";
  EXPECT_LT(bagCount(kFodder) + bagCount(kOats), 11) << "food was eaten";
  stage().savePng("mounts-growth.png");

  // Ride the second stage's mount, and see it under the hero in the town.
  press("onMenuItemMountsClicked");
  EXPECT_FALSE(shows(localText(68437, 2)));
  EXPECT_TRUE(isVisible({2000, 400}));
  press("onEquipClicked");
  EXPECT_EQ(mounts().mount().rideState, 1);
  EXPECT_EQ(mounts().mount().rideMountId, 2);
  EXPECT_NE(Game::mMainRole->getMountEffect(), nullptr);
  EXPECT_TRUE(isVisible({2000, 300})) << "the get-off group";
  EXPECT_TRUE(shows("Dusk Runner"));
  EXPECT_FALSE(test::findByHandler(screen(), "onMenuItemPreviewClicked")
                   ->getWorldBoundingBox()
                   .intersects(test::findByHandler(screen(), "onUnEquipClicked")->getWorldBoundingBox()))
      << "Preview beside Get off";

  // The preview: the third stage is not reached, the owned appearance can be used.
  press("onMenuItemPreviewClicked");
  EXPECT_EQ(screen().previewMode(), MountUI::kPreviewStages);
  EXPECT_TRUE(isVisible({2000, 800, 1500})) << "the ridden mount is marked";
  EXPECT_TRUE(shown("onMenuItemLeftClicked"));
  press("onMenuItemRightClicked");
  EXPECT_EQ(screen().previewStage(), 3);
  EXPECT_FALSE(isEnabled({2000, 800, 1300, 1301, 1}));
  EXPECT_FALSE(shown("onMenuItemRightClicked")) << "no arrow to a stage beyond the last";
  EXPECT_TRUE(shown("onMenuItemLeftClicked"));
  press("onShowMountsFashionClicked");
  EXPECT_EQ(screen().appearances(), std::vector<int>({kEmberStallion, kNightMare}));
  EXPECT_EQ(text({2000, 800, 1100, 100}), "Ember Stallion");
  EXPECT_EQ(text({2000, 800, 1600}), localText(11007) + "+25," + localText(12808) + "+3");
  EXPECT_EQ(text({2000, 800, 1400, 1401}), localText(68507));
  press("onUseMountsModelClicked");
  EXPECT_EQ(mounts().mount().rideMountId, kEmberStallion);
  EXPECT_TRUE(isVisible({2000, 800, 1500}));
  EXPECT_EQ(text({2000, 200, 10}), "Ember Stallion");
  EXPECT_FALSE(shown("onMenuItemLeftClicked")) << "no arrow back from the first appearance";
  press("onMenuItemRightClicked");
  EXPECT_FALSE(isEnabled({2000, 800, 1300, 1301, 1})) << "an appearance not owned";
  EXPECT_FALSE(shown("onMenuItemRightClicked")) << "no arrow on from the last appearance";
  EXPECT_FALSE(isVisible({2000, 800, 1400}));
  stage().savePng("mounts-preview.png");
  press("onMenuItemPreviewCloseClicked");
  EXPECT_EQ(screen().previewMode(), MountUI::kPreviewClosed);

  // Timed appearances: 90 minutes left read as 2 hours, a little under three days as 3 days, while the clock runs.
  ack_mounts_prop_info timed;
  timed.mount = mounts().mount();
  timed.fashions = {{kEmberStallion, 5400}, {kNightMare, 3 * 86400 - 100}};
  server().push(timed);
  waitForAnswers();
  stage().run(2);
  press("onMenuItemPreviewClicked");
  press("onShowMountsFashionClicked");
  EXPECT_EQ(text({2000, 800, 1400, 1401}), localText(66237, 2));
  press("onMenuItemRightClicked");
  EXPECT_EQ(text({2000, 800, 1400, 1401}), localText(66236, 3));
  press("onMenuItemPreviewCloseClicked");

  press("onUnEquipClicked");
  EXPECT_EQ(mounts().mount().rideState, 0);
  EXPECT_EQ(Game::mMainRole->getMountEffect(), nullptr);
  press("onMenuItemCloseClicked");
  EXPECT_EQ(uiMgr().find<MountUI>(), nullptr);
}

class MountsAtSize : public MountJourney, public WithParamInterface<engine::Size> {};

// Each stage and each appearance of the preview shows a picture of its own, and its bonus line keeps off the arrows.
TEST_P(MountsAtSize, WingsMountsPreviewShowsEachMountAsItself) {
  setWindowSize(GetParam());
  addCharacter({.level = 15}, mounted);
  enterTown();
  openMounts();
  press("onMenuItemMountsClicked");
  EXPECT_THAT(texts(), AllOf(IsSupersetOf({"Life", "Crit resist"}), Not(Contains("Anti-critical"))))
      << "the properties by the names that the pets' use";
  press("onMenuItemPreviewClicked");
  const auto picture = [this] {
    auto* model = dynamic_cast<Graph*>(test::findByTags(screen(), {2000, 800, 100, 99}));
    return model ? model->getResID() : 0;
  };
  std::set<int> pictures;
  while (shown("onMenuItemLeftClicked")) press("onMenuItemLeftClicked");
  for (bool more = true; more;) {
    pictures.insert(picture());
    more = shown("onMenuItemRightClicked");
    if (more) press("onMenuItemRightClicked");
  }
  press("onShowMountsFashionClicked");
  for (const int appearance : {kEmberStallion, kNightMare}) {
    SCOPED_TRACE(appearance);
    EXPECT_TRUE(pictures.insert(picture()).second) << "a picture of its own";
    EXPECT_THAT(test::textFitFindings(screen(), "MountUI", {}), IsEmpty());
    if (appearance == kEmberStallion) {
      const engine::Rect bonus = test::findByTags(screen(), {2000, 800, 1600})->getWorldBoundingBox();
      const engine::Node* on = test::findByHandler(screen(), "onMenuItemRightClicked");
      ASSERT_NE(on, nullptr);
      EXPECT_FALSE(bonus.intersects(on->getWorldBoundingBox())) << "the bonus line runs under the arrow";
    }
    stage().savePng(fmt::format("mounts/appearance-{}-{}.png", appearance, static_cast<int>(GetParam().width)));
    if (appearance == kEmberStallion) press("onMenuItemRightClicked");
  }
  EXPECT_EQ(pictures.count(0), 0U);
}

// The crystal souls' bag panel, with Sort and Break up, keeps off the window's right gilt, as the mount list on the
// left keeps off its left one.
TEST_P(MountsAtSize, WingsMountsCrystalSoulsKeepAMarginOnTheRightOfTheWindow) {
  constexpr float kMargin = 20;
  setWindowSize(GetParam());
  addCharacter({.level = 15}, mounted);
  enterTown();
  openMounts();
  openCrystalSouls();
  engine::Rect window;  // the window's frame, the widest plate of the screen
  float right = 0;
  for (engine::Node* node : test::allNodes(screen())) {
    if (!dynamic_cast<engine::NineSlice*>(node) || !test::isOnScreen(*node)) continue;
    const engine::Rect box = node->getWorldBoundingBox();
    if (box.size.width > window.size.width) window = box;
    if (test::findByTags(screen(), {5000}) == node->getParent()->getParent()) right = std::max(right, box.maxX());
  }
  for (const char* handler : {"onMenuItemMountBagUpdateClicked", "onMenuItemMountBagDeComposeClicked"}) {
    right = std::max(right, test::findByHandler(screen(), handler)->getWorldBoundingBox().maxX());
  }
  EXPECT_GE(window.maxX() - right, kMargin) << "the bag's panel or its buttons on the window's right gilt";
  stage().savePng(fmt::format("mounts/crystal-souls-{}.png", test::sizeName(GetParam())));
}

// The crystal souls' foot buttons sit inside their panels or on the window's floor: none across a panel's lower edge or
// the window's, and none over the bag's page dots.
TEST_P(MountsAtSize, WingsMountsCrystalSoulsFootButtonsStandClearOfTheEdges) {
  constexpr float kFrameGilt = 10;  // the window's frame, from its box to the inside of its gold line
  setWindowSize(GetParam());
  addCharacter({.level = 15}, mounted);
  enterTown();
  openMounts();
  openCrystalSouls();
  engine::Node* page = test::findByTags(screen(), {5000});
  ASSERT_NE(page, nullptr);
  engine::Rect window;
  std::vector<engine::Rect> panels;
  std::vector<engine::Rect> dots;
  for (engine::Node* node : test::allNodes(screen())) {
    if (!test::isOnScreen(*node)) continue;
    const engine::Rect box = node->getWorldBoundingBox();
    if (!dynamic_cast<engine::NineSlice*>(node)) continue;
    if (box.size.width > window.size.width) window = box;
    if (node->getParent() == page || node->getParent()->getParent() == page) panels.push_back(box);
  }
  for (engine::Node* node : test::allNodes(*page)) {
    if (const auto* dot = dynamic_cast<engine::Sprite*>(node);
        dot && dot->getImageName().starts_with("Page-") && test::isOnScreen(*dot))
      dots.push_back(dot->getWorldBoundingBox());
  }
  ASSERT_THAT(panels, SizeIs(2));
  ASSERT_THAT(dots, Not(IsEmpty()));
  for (const char* handler : {"onMenuItemMountFootPrintRuleClicked", "onMenuItemMountFootPrintDscClicked",
                              "onMenuItemMountBagUpdateClicked", "onMenuItemMountBagDeComposeClicked"}) {
    const engine::Rect button = test::findByHandler(screen(), handler)->getWorldBoundingBox();
    EXPECT_GE(button.minY(), window.minY() + kFrameGilt) << handler << " on the window's lower gilt";
    for (const engine::Rect& panel : panels) {
      const bool across = button.maxX() > panel.minX() && button.minX() < panel.maxX();
      EXPECT_FALSE(across && button.minY() < panel.minY() && panel.minY() < button.maxY())
          << handler << " at " << testing::PrintToString(button) << " across the lower edge of a panel at "
          << testing::PrintToString(panel);
    }
    for (const engine::Rect& dot : dots) EXPECT_FALSE(button.intersects(dot)) << handler << " over a page dot";
  }
}

// With neither Ride nor Get off, Preview stands alone in the middle of the model's panel, under the mount's name.
TEST_P(MountsAtSize, WingsMountsPreviewAloneStandsInTheMiddleOfItsPanel) {
  setWindowSize(GetParam());
  addCharacter({.level = 15}, mounted);
  enterTown();
  openMounts();
  ASSERT_FALSE(isVisible({2000, 400}));
  ASSERT_FALSE(isVisible({2000, 300}));
  engine::Node* name = test::findByText(screen(), "Fox Cub");
  engine::Node* preview = test::findByHandler(screen(), "onMenuItemPreviewClicked");
  ASSERT_TRUE(name && preview);
  const engine::Point middle = name->getWorldBoundingBox().center();
  std::optional<engine::Rect> panel;
  for (engine::Node* node : test::allNodes(*test::findByTags(screen(), {2000}))) {
    if (!dynamic_cast<engine::NineSlice*>(node) || !test::isOnScreen(*node)) continue;
    if (const engine::Rect box = node->getWorldBoundingBox(); box.contains(middle)) panel = box;
  }
  ASSERT_TRUE(panel) << "the model's panel";
  EXPECT_NEAR(preview->getWorldBoundingBox().center().x, panel->center().x, 2) << "Preview off the panel's middle";
  EXPECT_TRUE(panel->contains(preview->getWorldBoundingBox().center()));
}

// A locked mount's shade lies on its own card in the list, over none of its neighbours'.
TEST_P(MountsAtSize, WingsMountsCrystalSoulsShadeOnlyTheLockedCard) {
  setWindowSize(GetParam());
  addCharacter({.level = 15}, mounted);
  enterTown();
  openMounts();
  openCrystalSouls();
  engine::TableView& table = *screen().chooseView()->table();
  std::vector<engine::Rect> cards;
  std::vector<engine::Rect> shades;
  for (int index = 0; engine::TableViewCell* cell = table.cellAtIndex(index); ++index) {
    cards.push_back(cell->getChildByTag(3000)->getWorldBoundingBox());
    if (engine::Node* shade = cell->getChildByTag(2000); shade->isVisible())
      shades.push_back(shade->getWorldBoundingBox());
  }
  ASSERT_THAT(cards, SizeIs(2));
  ASSERT_THAT(shades, SizeIs(1)) << "Frost Strider is locked at the first stage";
  EXPECT_FALSE(shades[0].intersects(cards[0])) << "the second card's shade over the first card";
  EXPECT_TRUE(shades[0].contains(cards[1].center()));
  EXPECT_LE(shades[0].size.height, cards[1].size.height + 1) << "the shade reaches past its card";
  stage().savePng(fmt::format("mounts/crystal-souls-list-{}.png", test::sizeName(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Sizes, MountsAtSize, Values(engine::Size{960, 640}, engine::Size{1136, 640}),
                         test::namedBySize);

TEST_F(MountJourney, WingsMountsCrystalSoulIsSetAndItsFootprintWorn) {
  openCrystalSoulsOfTwoMountsAtTheSecondStage();

  // Both crystal-soul mounts are open at the second stage; the higher id comes first and is chosen.
  ASSERT_THAT(mounts().mountList(), SizeIs(2));
  EXPECT_EQ(mounts().mountList()[0].id, kFrostStrider);
  EXPECT_EQ(screen().selectedSystem(), kFrostStrider);
  EXPECT_EQ(text({5000, 5201}), "Frost Strider");
  EXPECT_EQ(text({5000, 5301}), "0");
  tapSystem(1);
  EXPECT_EQ(screen().selectedSystem(), kDuskRunner);
  EXPECT_EQ(screen().selectedField(), 1);
  ASSERT_THAT(mounts().holes(), SizeIs(2)) << "a field without a record has its holes closed";
  EXPECT_EQ(mounts().holes()[0].opened, 0);

  // Open the first hole: its cost is listed, paid and the hole opened.
  press("onMenuItemMountHoleClicked", 5531);
  EXPECT_EQ(text({6200, 6201}), "Opening this hole costs:\nGold * 1000") << "the price on a line of its own";
  press("onMenuItemHoleOpenClicked");
  EXPECT_TRUE(shows(localText(68494)));
  EXPECT_EQ(mounts().holes()[0].opened, 1);
  EXPECT_EQ(Game::mMainRole->getGold(), 4000);

  // Set the attack soul from the bag into it.
  ASSERT_NE(screen().bagGrid(), nullptr);
  EXPECT_EQ(screen().bagGrid()->capacity(), 84);
  press("onItemTouchUpInsideClicked", MountEquipContainer::kButtonTag);
  EXPECT_TRUE(shows("Ember Soul"));
  EXPECT_TRUE(shows("30+" + localText(11007)));
  press("onMenuItemPutOnClicked");
  EXPECT_EQ(mounts().holes()[0].crySoulId, kEmberSoul);
  EXPECT_EQ(mounts().bag().getItem(0).itemId, 0);
  EXPECT_EQ(screen().bagGrid()->getChildByTag(MountEquipContainer::kButtonTag), nullptr);
  EXPECT_EQ(mounts().battleForceOf(kDuskRunner), 60);
  EXPECT_EQ(text({5000, 5301}), "60");
  EXPECT_EQ(text({5000, 5500, 5511}), "30+" + localText(11007));
  stage().savePng("mounts-crystal-souls.png");

  // The soul lights the mount's footprint: wear it, and the hero leaves its marks.
  press("onMenuItemMountFootPrintDscClicked");
  EXPECT_EQ(text({6300, 6310, 6311}), "Ember Steps");
  EXPECT_THAT(text({6300, 6325}), EndsWith("1/1"));
  EXPECT_TRUE(isEnabled({6300, 6320, 6321, 6322}));
  EXPECT_EQ(text({6300, 6320, 6323}), localText(68493));
  press("onMenuItemFootPrintUseClicked");
  EXPECT_EQ(mounts().footprintInUse(), kDuskSteps);
  EXPECT_EQ(text({6300, 6320, 6323}), localText(68492));
  EXPECT_TRUE(mounts().mountList()[1].inUse);
  stage().run(1.6f);
  EXPECT_EQ(screen().footprintStep(), 5);
  stage().run(0.3f);
  EXPECT_EQ(screen().footprintStep(), 1) << "the sixth step is drawn at the first place again";
  stage().savePng("mounts-footprint.png");
  press("onMenuItemFootPrintCloseClicked");
  const int step = screen().footprintStep();
  stage().run(1);
  EXPECT_EQ(screen().footprintStep(), step) << "closing stops the steps";

  // The rules lie over the list and the bag, which take no touches meanwhile; the title keeps its size when pressed.
  auto* title = test::findByTags<engine::ControlButton>(screen(), {5000, 6400, 6401});
  ASSERT_NE(title, nullptr);
  EXPECT_FALSE(title->getZoomOnTouchDown());
  tapNode(*title);
  EXPECT_FALSE(isParked(screen().node(6400)));
  EXPECT_FALSE(screen().chooseView()->table()->isTouchEnabled());
  press("onMenuItemCloseMountEquipIntroducesClicked");
  EXPECT_TRUE(isParked(screen().node(6400)));
  EXPECT_TRUE(screen().chooseView()->table()->isTouchEnabled());

  // A pop-up of this page does not stay over another page: leaving the page closes it.
  press("onMenuItemMountFootPrintDscClicked");
  press("onMenuItemMountBagDeComposeClicked");
  press("onMenuItemMountsClicked");
  EXPECT_TRUE(isParked(screen().node(6300)));
  EXPECT_TRUE(isParked(*test::findByTags(screen(), {7000, 7000})));
  const int stepAway = screen().footprintStep();
  stage().run(1);
  EXPECT_EQ(screen().footprintStep(), stepAway) << "and its steps stop";
  openCrystalSouls();
  tapSystem(1);

  // Take the soul out again; the footprint goes dark and comes off.
  press("onMenuItemMountHoleClicked", 5531);
  press("onMenuItemMountEquipUnloadClicked");
  EXPECT_EQ(mounts().holes()[0].crySoulId, 0);
  EXPECT_EQ(mounts().footprintInUse(), 0);
  EXPECT_EQ(saved()["footprint"].asInt(), 0);

  // Break up the moss soul by its quality, after the tip for no quality chosen.
  press("onMenuItemMountBagDeComposeClicked");
  press("onMenuItemOneKeyComposeClicked");
  EXPECT_TRUE(shows(localText(68475)));
  press("onMenuItemCheckQuaClicked", 5);
  press("onMenuItemCheckQuaClicked", 1);
  EXPECT_TRUE(mounts().getMountMaterialStateByIndex(1));
  EXPECT_TRUE(isVisible({7000, 7000, 1200, 1250, 1}));
  EXPECT_FALSE(mounts().getMountMaterialStateByIndex(0));
  EXPECT_FALSE(mounts().getMountMaterialStateByIndex(6));
  press("onMenuItemOneKeyComposeClicked");
  EXPECT_THAT(server().received<req_mountsCrystalSoul_decomposeByQuas>(),
              ElementsAre(Field(&req_mountsCrystalSoul_decomposeByQuas::qualities, ElementsAre(1, 5))));
  EXPECT_EQ(mounts().bag().getItem(1).itemId, kGraniteSoul) << "a soul of another quality stays";
  EXPECT_EQ(mounts().deficientCrystals(), 2);
  EXPECT_EQ(text({5000, 5401}), "2");
  EXPECT_EQ(mounts().bag().getItem(2).itemId, 0);
  press("onMenuItemCloseClicked");
}

// Escape, a phone's back key, leaves the footprint's pop-up alone, and the mounts' screen stays under it; a second
// Escape closes the screen.
TEST_F(MountJourney, WingsMountsFootprintPopUpClosesAloneOnEscape) {
  openCrystalSoulsOfTwoMountsAtTheSecondStage();
  press("onMenuItemMountFootPrintDscClicked");
  ASSERT_FALSE(isParked(screen().node(6300)));
  stage().pressEditKey(engine::EditKey::Escape);
  stage().step();
  ASSERT_NE(uiMgr().find<MountUI>(), nullptr) << "the screen under the pop-up went too";
  EXPECT_TRUE(isParked(screen().node(6300)));
  stage().pressEditKey(engine::EditKey::Escape);
  waitUntil([] { return uiMgr().find<MountUI>() == nullptr; }, "the screen closed by the second Escape");
}

TEST_F(MountJourney, WingsMountsCrystalSoulPanelStaysInANarrowWindow) {
  setWindowSize({960, 640});
  addCharacter({.level = 15}, mounted);
  enterTown();
  openMounts();
  openCrystalSouls();
  press("onItemTouchUpInsideClicked", MountEquipContainer::kButtonTag + 2);
  EXPECT_TRUE(shows("Moss Soul"));
  const engine::Node& panel = screen().node(6000);
  EXPECT_LE(panel.getPositionX() + 130, 960) << "the panel of the right-hand column is on the screen";
  stage().savePng("mounts-crystal-souls-960.png");
}

TEST_F(MountJourney, WingsMountsBagOpensTheMountScreenAndItsFootprints) {
  addCharacter({.level = 15}, [](practice::Character& character) {
    mounted(character);
    addToBag(character, kFootprintCharm, 1);
  });
  enterTown();
  useFromBag(kFodder, "onMenuItemOpenGiftClicked");
  ASSERT_NE(uiMgr().find<MountUI>(), nullptr) << "food opens the mount screen";
  EXPECT_FALSE(isEnabled({1000, 1100, 10}));
  EXPECT_EQ(bagCount(kFodder), 10) << "and is not eaten by the bag";
  press("onMenuItemCloseClicked");
  waitUntil([] { return uiMgr().find<MountUI>() == nullptr; }, "the mount screen closed");
  if (uiMgr().find<BagUI>()) press("onMenuItemCloseClicked");

  useFromBag(kFootprintCharm, "onMenuItemsyntheticClicked");
  ASSERT_NE(uiMgr().find<MountUI>(), nullptr) << "the charm opens the crystal souls";
  EXPECT_FALSE(isEnabled({1000, 1100, 40}));
  EXPECT_NE(screen().chooseView(), nullptr);
  EXPECT_EQ(bagCount(kFootprintCharm), 1);
}

TEST_F(MountJourney, WingsMountsRefusalsLoseNothing) {
  addCharacter({.level = 15}, [](practice::Character& character) {
    mounted(character);
    character.gold = 0;
    character.saved["mounts"]["level"] = 2;
  });
  enterTown();
  server().intercept<req_mounts_stage_up>([](practice::Session& session, const req_mounts_stage_up&) {
    ack_mounts_stage_up answer;
    answer.errorCode = 3;
    answer.mount.mountStage = 3;
    answer.mount.mountLvl = 9;
    session.send(answer);
  });
  openMounts();
  press("onMenuItemStageClicked");
  press("onStageUpClicked");
  EXPECT_EQ(mounts().mount().mountStage, 1) << "a refused answer changes nothing";
  EXPECT_EQ(mounts().mount().mountLvl, 2);
  EXPECT_EQ(bagCount(kEmberShard), 10);

  // Without gold the hole stays closed and nothing is paid.
  openCrystalSouls();
  press("onMenuItemMountHoleClicked", 5531);
  press("onMenuItemHoleOpenClicked");
  EXPECT_TRUE(shows(localText(68496)));
  EXPECT_THAT(mounts().holes(), Each(Field(&obj_mounts_hole::opened, 0)));

  // A soul into a closed hole, and a ride that the server refuses.
  press("onItemTouchUpInsideClicked", MountEquipContainer::kButtonTag);
  press("onMenuItemPutOnClicked");
  EXPECT_TRUE(shows(localText(68504)));
  EXPECT_EQ(mounts().bag().getItem(0).itemId, kEmberSoul);

  // The client holds a stage that the server has not granted: it offers the ride, which the server refuses.
  ack_mounts_prop_info ahead;
  ahead.mount = mounts().mount();
  ahead.mount.mountStage = 2;
  server().push(ahead);
  waitForAnswers();
  press("onMenuItemMountsClicked");
  ASSERT_TRUE(isEnabled({2000, 400, 10, 1}));
  press("onEquipClicked");
  EXPECT_TRUE(shows(localText(68400)));
  EXPECT_EQ(mounts().mount().rideState, 0);
  EXPECT_FALSE(isVisible({2000, 300})) << "no get-off button";
  EXPECT_EQ(saved()["riding"].asInt(), 0);
}

TEST_F(MountJourney, WingsMountsTakeOddData) {
  overrideValue("mountsInfo.ini", "1", "name", "龙%s骑士 100%");
  overrideValue("material.ini", "151", "name", "魂%d晶 50%");
  addCharacter({.level = 15});
  enterTown();
  openMounts();
  EXPECT_TRUE(shows("龙%s骑士 100%"));

  // An empty bag and growth at a level that the table lacks: a full bar, no crash.
  obj_mounts_info odd{};
  odd.mountLvl = 40;
  odd.mountStage = 9;
  odd.mountExp = 7;
  ack_mounts_prop_info answer;
  answer.mount = odd;
  answer.fashions = {{999, -1}, {kDuskRunner, -1}};
  server().push(answer);
  waitForAnswers();
  EXPECT_EQ(text({2000, 600, 601}), "9");
  EXPECT_EQ(text({2000, 600, 602}), "40");
  press("onMenuItemCloseClicked");
  press("onMenuItemMountsSysClicked");
  press("onMenuItemGrowthClicked");
  EXPECT_EQ(text({3000, 1300, 40}), localText(68438));
  press("onEatExpMatClicked", kFodder);
  EXPECT_TRUE(shows("You do not have enough of that item.")) << "the tip for no food";
  press("onMenuItemStageClicked");
  EXPECT_TRUE(shows(localText(68434)));

  // A feeding answer of a great bonus plays the second growth effect, even without a new level.
  ack_mounts_eat_exp_medicine fed;
  fed.exp = 9;
  fed.bonusRate = 151;
  server().push(fed);
  waitForAnswers();
  const auto* effect = test::findByType<MountEffect>(screen().node(3000));
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->getResID(), 4003);
  EXPECT_EQ(mounts().mount().mountExp, 9);
  EXPECT_EQ(mounts().mount().mountLvl, 40) << "only the experience changed";

  // A long bag with a soul, an item the table lacks and grids outside the bag; the missing row's tip.
  ack_mountsBag bag;
  bag.gridCount = 36;
  for (int grid = 0; grid < 40; ++grid) bag.items.push_back({grid, grid == 1 ? 999 : kEmberSoul, 1, 0, 0, 1, ""});
  bag.items.push_back({-1, kEmberSoul, 1, 0, 0, 1, ""});
  server().push(bag);
  waitForAnswers();
  EXPECT_EQ(mounts().bag().getCapacity(), 36);
  openCrystalSouls();
  EXPECT_EQ(screen().bagGrid()->capacity(), 36);
  press("onItemTouchUpInsideClicked", MountEquipContainer::kButtonTag + 1);
  EXPECT_TRUE(shows(localText(11001)));
  press("onItemTouchUpInsideClicked", MountEquipContainer::kButtonTag);
  EXPECT_TRUE(shows("魂%d晶 50%"));

  // A change of the bag: a grid emptied, one filled anew, one outside the bag.
  const auto bagGrid = [](int grid, int itemId) {
    obj_addordelItem item;
    item.changeKind = itemId > 0 ? 1 : 0;
    item.gridIndex = grid;
    item.itemId = itemId;
    item.count = 1;
    return item;
  };
  notify_mountsBag changes;
  changes.changes = {bagGrid(0, 0), bagGrid(2, kMossSoul), bagGrid(50, kMossSoul)};
  server().push(changes);
  waitForAnswers();
  MountEquipContainer& grid = *screen().bagGrid();
  EXPECT_EQ(grid.getChildByTag(MountEquipContainer::kButtonTag), nullptr);
  ASSERT_NE(grid.getChildByTag(MountEquipContainer::kButtonTag + 2), nullptr);
  EXPECT_EQ(mounts().bag().getItem(2).itemId, kMossSoul);
  EXPECT_EQ(grid.getChildByTag(MountEquipContainer::kButtonTag + 50), nullptr);

  // A field answer with a hole of a soul the table lacks, a second force answer and a footprint of no mount.
  ack_mountsFieldCrySoulInfo field;
  field.systemId = screen().selectedSystem();
  field.fieldId = 1;
  field.holes = {{1, 0, 999, 0}, {1, 1, kEmberSoul, 0}};
  server().push(field);
  ack_mountsCrystalSoulSystamBattleProp forces;
  forces.battleForces = {{7, 10}};
  server().push(forces);
  ack_mountsCrystalSoulSystamBattleProp again;
  again.battleForces = {{7, 99}};
  server().push(again);
  notify_mountsCrystalSoulSystem_footprint_change change;
  change.footprintId = 0;
  change.footprint = {77, 1, 5};
  server().push(change);
  waitForAnswers();
  EXPECT_EQ(mounts().battleForceOf(7), 10) << "a second answer keeps what is stored";
  EXPECT_EQ(screen().selectedSystem(), kDuskRunner) << "the mount that a fashion opens comes first";
  ASSERT_THAT(mounts().holes(), SizeIs(2));
  press("onMenuItemMountHoleClicked", 5531);
  EXPECT_TRUE(shows(localText(68501)));
  press("onMenuItemMountEquipPartClicked", 5126);
  EXPECT_EQ(screen().selectedField(), 6);
  press("onMenuItemCloseClicked");
}

}  // namespace
