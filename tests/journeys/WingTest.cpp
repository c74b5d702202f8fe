// Wings: the chest that the first ones come in, opened from the bag; worn, dyed and given their own colour back,
// starred up, set to cheer, baptised with a line locked, and refined part by part up to the next stage; a refusal by
// the server that loses nothing; and odd data.

#include <optional>

#include "app/game/Game.h"
#include "common/MultiLanguageAdapter.h"
#include "config/role/RoleCfg.h"
#include "config/role/WingsCfg.h"
#include "config/role/WingsRefinementCfg.h"
#include "core/item/BackBag.h"
#include "core/role/MainRole.h"
#include "engine/sprites/NineSlice.h"
#include "engine/widgets/MenuItem.h"
#include "features/bag/BagItemsUI.h"
#include "features/bag/BagUI.h"
#include "features/wing/WingMgr.h"
#include "features/wing/WingUI.h"
#include "practice_server/features/Growth.h"
#include "protocol/messages/Bag.h"
#include "protocol/messages/Wing.h"
#include "support/Finders.h"
#include "support/SizeNames.h"
#include "support/game/Journey.h"
#include "support/game/TextFit.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"

using namespace testing;
using test::Journey;

namespace {

enum Wing { kDawn = 1, kDusk = 2 };
enum Item { kFeather = 109, kLock = 114, kClearDye = 115, kCrimsonDye = 116, kDawnChest = 141 };

void addToBag(practice::Character& character, int itemId, int count) {
  Json::Value grid(Json::arrayValue);
  grid.append(itemId);
  grid.append(count);
  character.saved["bag"].append(grid);
}

/// A hero who owns both wings of the table, one of them with a star already, and what the screens spend.
void winged(practice::Character& character) {
  character.gold = 10000;
  character.rmb = 100;
  Json::Value& wings = character.saved["wings"];
  wings["owned"]["1"]["star"] = 1;
  wings["owned"]["2"]["star"] = 0;
  wings["refiningStones"] = 50;
  wings["refining"]["stage"] = 1;
  wings["refining"]["parts"]["1"]["status"] = 2;
  wings["refining"]["parts"]["1"]["level"] = 1;
  wings["refining"]["parts"]["2"]["status"] = 2;
  wings["refining"]["parts"]["2"]["level"] = 2;
  addToBag(character, kFeather, 40);
  addToBag(character, kCrimsonDye, 3);
  addToBag(character, kClearDye, 1);
  addToBag(character, kLock, 6);
}

class WingJourney : public Journey {
 protected:
  void press(const std::string& handler, int tag = engine::kNoTag) {
    tapHandler(handler, tag);
    waitForAnswers();
  }
  void tapNode(const engine::Node& node) {
    stage().tap(node);
    waitForAnswers();
  }
  void tapCell(ScrollViewBase* list, int index) {
    ASSERT_NE(list, nullptr);
    engine::Node* cell = list->getContainerRootNodeByIndex(index);
    ASSERT_NE(cell, nullptr);
    tapNode(*cell);
  }

  void openWings() {
    tapHandler("onMenuItemHandClicked");
    stage().run(0.5f);
    press("onMenuItemWingsClicked");
    ASSERT_NE(uiMgr().find<WingUI>(), nullptr);
  }

  WingUI& screen() { return *uiMgr().find<WingUI>(); }
  WingMgr& wings() { return *WingMgr::mCurrent; }
  int bagCount(int itemId) { return Game::mMainRole->mBackBag->GetItemNum(itemId); }
  void tapBagGrid(int itemId) {
    const BackBag& bag = *Game::mMainRole->mBackBag;
    int index = 0;
    while (index < bag.getCapacity() && bag.getItem(index).itemId != itemId) ++index;
    ASSERT_LT(index, bag.getCapacity()) << itemId;
    test::tapTags(stage(), uiMgr().find<BagUI>()->grid(), {BagItemsUI::kButtonTag + index});
    waitForAnswers();
  }
  Json::Value saved() {
    Json::Value copy;
    server().withSession([&](practice::Session& session) { copy = session.character().saved["wings"]; });
    return copy;
  }
  bool isEnabled(const test::TagPath& path) {
    auto* item = test::findByTags<engine::MenuItem>(screen(), path);
    EXPECT_NE(item, nullptr);
    return item && item->isEnabled();
  }
};

TEST_F(WingJourney, WingsMountsWingsAreWornDyedStarredCheeredBaptisedAndRefined) {
  addCharacter({.level = 15}, winged);
  enterTown();
  openWings();

  // The collection: wear the first wings, dye them crimson and give them their own colour back.
  EXPECT_EQ(screen().currentWing(), kDawn);
  EXPECT_TRUE(shows("Dawn Wings"));
  EXPECT_TRUE(shows("Dusk Wings"));
  press("onMenuItemEquipClicked");
  EXPECT_EQ(wings().wornWing(), kDawn);
  EXPECT_EQ(saved()["worn"].asInt(), kDawn);
  EXPECT_TRUE(test::findByTags(screen(), {100, 5000})->isVisible()) << "the take-off group";
  stage().run(1.0f);
  stage().savePng("wings-collection.png");

  tapCell(screen().colourView(), 1);
  EXPECT_TRUE(isEnabled({100, 6000, 1000, 100}));
  press("onMenuItemDyeingClicked");
  EXPECT_TRUE(shows("Crimson Dye  3/2"));
  press("onConfirmDyeingClicked");
  EXPECT_THAT(server().received<req_wings_dyeing>(), ElementsAre(AllOf(Field(&req_wings_dyeing::wingId, kDawn),
                                                                       Field(&req_wings_dyeing::dyeId, kCrimsonDye))));
  EXPECT_EQ(wings().getOwnWingByModID(kDawn)->dyeId, kCrimsonDye);
  EXPECT_EQ(wings().getCurrentWingsResID(), 4032);
  EXPECT_EQ(bagCount(kCrimsonDye), 1);
  tapCell(screen().allWingsView(), 0);
  EXPECT_TRUE(isEnabled({100, 6000, 1000, 200})) << "a dyed wing may get its own colour back";
  press("onMenuItemRestoreClicked");
  press("onSureRestoreClicked");
  EXPECT_EQ(wings().getOwnWingByModID(kDawn)->dyeId, 0);
  EXPECT_EQ(wings().getCurrentWingsResID(), 4031);

  // Star-up: the first try at 80 % slips, the second takes.
  press("onMenuItemPsychicClicked");
  EXPECT_EQ(screen().mode(), WingUI::kStarUp);
  EXPECT_EQ(screen().starUpWing(), kDawn);
  EXPECT_TRUE(shows("80%"));
  press("onMenuItemStarupClicked");
  EXPECT_TRUE(shows(localText(68339)));
  EXPECT_EQ(wings().getOwnWingByModID(kDawn)->starLvl, 1);
  press("onMenuItemStarupClicked");
  EXPECT_TRUE(shows(localText(68338)));
  EXPECT_EQ(wings().getOwnWingByModID(kDawn)->starLvl, 2);
  EXPECT_EQ(bagCount(kFeather), 40 - 4 + 1 - 4) << "a slip gives one feather back";
  stage().savePng("wings-stars.png");

  // Cheer: smelt to level 1 and set the worn wings into slot 1.
  press("onMenuItemFeedClicked");
  EXPECT_EQ(screen().mode(), WingUI::kCheer);
  // The twelve slots of the sample's cheer levels make one page, to which neither arrow leads.
  EXPECT_EQ(test::findByHandler(screen(), "onCheerPageLeftClicked"), nullptr);
  EXPECT_EQ(test::findByHandler(screen(), "onCheerPageRightClicked"), nullptr);
  press("onMenuItemUpClicked");
  EXPECT_THAT(server().received<req_wings_guard_smelting>(), ElementsAre(Field(&req_wings_guard_smelting::count, 3)));
  EXPECT_EQ(wings().cheerLevel(), 1);
  tapNode(screen().node(300, 3000, 1, 20, 21));
  tapCell(screen().wingSelectView(), 0);
  EXPECT_EQ(screen().selectedCheerWing(), kDawn);
  press("onMenuConfirmClicked");
  EXPECT_EQ(wings().getOwnWingByModID(kDawn)->guardSlot, 1);
  EXPECT_EQ(saved()["owned"]["1"]["slot"].asInt(), 1);
  stage().savePng("wings-cheer.png");

  // A wing chosen in a pop-up that was closed is not what the next one confirms.
  press("onMenuItemUpClicked");
  EXPECT_EQ(wings().cheerLevel(), 2);
  tapNode(screen().node(300, 3000, 2, 20, 21));
  tapCell(screen().wingSelectView(), 0);
  EXPECT_EQ(screen().selectedCheerWing(), kDusk);
  press("onSelectWingsListClosed");
  tapNode(screen().node(300, 3000, 2, 20, 21));
  press("onMenuConfirmClicked");
  EXPECT_THAT(server().received<req_wings_guard_setwing>(), SizeIs(1));
  EXPECT_THAT(server().received<req_wings_guard_removewing>(),
              ElementsAre(Field(&req_wings_guard_removewing::slot, 2)));
  EXPECT_EQ(wings().getOwnWingByModID(kDusk)->guardSlot, 0);
  // Escape closes the pop-up as its close does, and leaves the cheer page.
  tapNode(screen().node(300, 3000, 2, 20, 21));
  ASSERT_NE(test::findByHandler(screen(), "onSelectWingsListClosed"), nullptr);
  stage().pressEditKey(engine::EditKey::Escape);
  stage().step();
  ASSERT_NE(uiMgr().find<WingUI>(), nullptr) << "Escape on the cheer's pop-up closed the wings";
  EXPECT_EQ(test::findByHandler(screen(), "onSelectWingsListClosed"), nullptr);
  EXPECT_EQ(screen().mode(), WingUI::kCheer);

  // Baptism: a roll on empty lines, kept; then a roll with the first line locked, dropped.
  press("onMenuItemBaptizeClicked");
  EXPECT_EQ(screen().baptizeWing(), kDawn);
  EXPECT_THAT(server().received<req_wingBaptizeInfo>(), ElementsAre(Field(&req_wingBaptizeInfo::wingId, kDawn)));
  EXPECT_TRUE(shows(localText(68441)));
  press("onBaptizeBtnClicked", 1);
  EXPECT_EQ(wings().getHasBaptizeResultDataByWingid(kDawn), 1);
  press("onBaptizeProReplaceClicked");
  EXPECT_EQ(wings().getHasBaptizeResultDataByWingid(kDawn), 0);
  ASSERT_THAT(wings().getCurreentProByWingid(kDawn), SizeIs(3));
  const std::string firstLine = wings().getCurreentProByWingid(kDawn)[0]->propName;
  EXPECT_FALSE(firstLine.empty());
  press("onLockClicked", 0);
  press("onBaptizeLockTipConfirmClicked");
  EXPECT_TRUE(test::findByTags(screen(), {1100, 100, 0, 20, 1})->isVisible()) << "the first line is locked";
  press("onBaptizeBtnClicked", 1);
  const auto rolls = server().received<req_wingBaptize>();
  ASSERT_THAT(rolls, SizeIs(2));
  EXPECT_THAT(rolls[1].lockFlags, ElementsAre(1, 0, 0));
  EXPECT_EQ(wings().getBaptizeProByWingid(kDawn)[0]->propName, firstLine) << "the locked line stays";
  EXPECT_EQ(bagCount(kLock), 5);
  stage().savePng("wings-baptism.png");
  press("onBaptizeGiveUpClicked");
  EXPECT_EQ(wings().getHasBaptizeResultDataByWingid(kDawn), 0);

  // The answer about other wings does not redraw the panel of these: their locks would go with the next roll.
  ack_wingBaptizeInfo other;
  other.wingId = kDusk;
  other.lockFlags = {0, 1, 1};
  other.currentSlots = {{"atk", 3}, {"def", 2}, {"hp", 20}};
  server().push(other);
  waitForAnswers();
  EXPECT_FALSE(test::findByTags(screen(), {1100, 100, 1, 20, 1})->isVisible());
  EXPECT_TRUE(test::findByTags(screen(), {1100, 100, 0, 20, 1})->isVisible());

  // Refining: the first part's next level asks for an amulet; the first try slips, the second takes; then the stage.
  press("onWingRefinementUIClicked");
  EXPECT_EQ(screen().mode(), WingUI::kRefinement);
  EXPECT_FALSE(isEnabled({1000, 1200, 100, 1, 11})) << "the first part is not at its top";
  tapNode(screen().node(1000, 1100, 1, 16, 161));
  press("onPartUpGradeSureClicked");
  EXPECT_EQ(screen().node(1000, 1500).getPositionX(), 0) << "the amulet panel";
  press("onUseamuletClicked");
  EXPECT_TRUE(shows(localText(68389)));
  EXPECT_EQ(wings().getPartsLvlByPartId(1), 1);
  tapNode(screen().node(1000, 1100, 1, 16, 161));
  press("onPartUpGradeSureClicked");
  press("onUseamuletClicked");
  EXPECT_EQ(wings().getPartsLvlByPartId(1), 2);
  EXPECT_TRUE(wings().canWingsUpStageLvl());
  EXPECT_EQ(Game::mMainRole->getWingsRefinementMaterials(), 30);
  press("onMenuItemCloseUpGradePartClicked");
  press("onStageUpClicked");
  press("onStageUpSureClicked");
  EXPECT_EQ(wings().refinementStage(), 2);
  EXPECT_EQ(Game::mMainRole->getWingsRefinementMaterials(), 10);
  stage().savePng("wings-refining.png");

  // The stages' preview opens on the stage reached; its arrows lead only to stages there are.
  const auto shown = [this](const char* handler) { return test::findByHandler(screen(), handler) != nullptr; };
  const auto previewStage = [this] { return test::textAt(screen(), {1000, 1800, 300, 1}); };
  press("onMenuItemPreviewClicked");
  EXPECT_EQ(previewStage(), "2");
  EXPECT_TRUE(shown("onMenuItemLeftClicked"));
  for (int stage = 3; stage <= WingsStageCfg::maxStageLvl; ++stage) press("onMenuItemRightClicked");
  EXPECT_EQ(previewStage(), std::to_string(WingsStageCfg::maxStageLvl));
  EXPECT_FALSE(shown("onMenuItemRightClicked")) << "no arrow to a stage beyond the last";
  press("onMenuItemLeftClicked");
  EXPECT_TRUE(shown("onMenuItemRightClicked"));
  for (int stage = WingsStageCfg::maxStageLvl - 1; stage > 1; --stage) press("onMenuItemLeftClicked");
  EXPECT_EQ(previewStage(), "1");
  EXPECT_FALSE(shown("onMenuItemLeftClicked")) << "no arrow back from the first stage";
  press("onMenuItemPreviewCloseClicked");

  press("onMenuItemCloseClicked");
  EXPECT_EQ(uiMgr().find<WingUI>(), nullptr);
  enterTown();
  EXPECT_EQ(wings().wornWing(), kDawn) << "the server kept it";
  EXPECT_EQ(wings().getOwnWingByModID(kDawn)->starLvl, 2);
  EXPECT_EQ(wings().refinementStage(), 2);
}

class WingsAtSize : public WingJourney, public WithParamInterface<engine::Size> {};

// The cheer's bar names its material before what the bag has of it and what the next level needs, inside its frame.
TEST_P(WingsAtSize, WingsMountsCheerBarNamesItsMaterial) {
  setWindowSize(GetParam());
  addCharacter({.level = 15}, winged);
  enterTown();
  openWings();
  press("onMenuItemFeedClicked");
  EXPECT_EQ(test::textAt(screen(), {300, 1000, 1113}), "Wing Feather 40/3");
  EXPECT_THAT(test::textFitFindings(screen(), "WingUI", {}), IsEmpty());

  // One feather by "+" is less than the level takes: it stays in the bag, the level stays, and the tip says what the
  // level takes. The next Smelt pays the level in full, and the open slot's words stand inside it.
  press("onMenuItemAddMaterialClicked");
  EXPECT_THAT(server().received<req_wings_guard_smelting>(), ElementsAre(Field(&req_wings_guard_smelting::count, 1)));
  EXPECT_EQ(wings().cheerLevel(), 0);
  EXPECT_EQ(bagCount(kFeather), 40);
  EXPECT_TRUE(shows("The next cheer level takes Wing Feather x3."));
  EXPECT_FALSE(shows(localText(68342)));
  press("onMenuItemUpClicked");
  EXPECT_EQ(wings().cheerLevel(), 1);
  EXPECT_EQ(bagCount(kFeather), 37);
  EXPECT_EQ(test::textAt(screen(), {300, 1000, 1113}), "Wing Feather 37/6");
  EXPECT_THAT(test::textFitFindings(screen(), "WingUI", {}), IsEmpty());
}

// A hero who owns no wings: the cheer pop-up says what it lists and why it lists nothing, inside its frame; a closed
// slot says which cheer level opens it.
TEST_P(WingsAtSize, WingsMountsCheerWithoutWingsSaysWhy) {
  setWindowSize(GetParam());
  addCharacter({.level = 15}, [](practice::Character& character) { addToBag(character, kFeather, 40); });
  enterTown();
  openWings();
  press("onMenuItemFeedClicked");
  press("onMenuItemUpClicked");
  ASSERT_EQ(wings().cheerLevel(), 1);

  tapNode(screen().node(300, 3000, 4, 20, 21));
  EXPECT_TRUE(shows("This slot opens at cheer level 4.")) << "a tap on a closed slot said nothing";
  stage().run(3);  // the tips go

  tapNode(screen().node(300, 3000, 1, 20, 21));
  ASSERT_NE(test::findByHandler(screen(), "onSelectWingsListClosed"), nullptr);
  EXPECT_TRUE(shows("Wings to cheer in this slot"));
  EXPECT_TRUE(shows("You own no wings yet. Wings that you own can cheer here."));
  EXPECT_THAT(test::textFitFindings(screen(), "WingUI", {}), IsEmpty());
  stage().savePng("wings/cheer-none-" + std::to_string(static_cast<int>(GetParam().width)) + ".png");
  press("onSelectWingsListClosed");
}

// The panels of each page (the collection's model, dyes and wings; the stars' lists; the refining's stage and parts)
// stand apart inside the window's border.
TEST_P(WingsAtSize, WingsMountsPanelsOfEachPageStandApart) {
  setWindowSize(GetParam());
  addCharacter({.level = 15}, winged);
  enterTown();
  openWings();
  EXPECT_TRUE(shows("Dawn Wings"));
  EXPECT_THAT(test::panelFaults(screen()), IsEmpty());
  for (const char* tab :
       {"onMenuItemPsychicClicked", "onMenuItemFeedClicked", "onWingRefinementUIClicked", "onMenuItemBaptizeClicked"}) {
    press(tab);
    EXPECT_THAT(test::panelFaults(screen()), IsEmpty()) << tab;
    if (std::string(tab) == "onMenuItemPsychicClicked") {
      // Star up stands wholly inside the smallest panel under its centre, the model's.
      const engine::Rect button = test::findByHandler(screen(), "onMenuItemStarupClicked")->getWorldBoundingBox();
      const engine::Point centre = button.center();
      std::optional<engine::Rect> panel;
      for (engine::Node* node : test::allNodes(screen())) {
        if (!dynamic_cast<engine::NineSlice*>(node) || !test::isOnScreen(*node)) continue;
        const engine::Rect box = node->getWorldBoundingBox();
        if (box.size.width < 150 || !box.contains(centre)) continue;
        if (!panel || box.size.width * box.size.height < panel->size.width * panel->size.height) panel = box;
      }
      ASSERT_TRUE(panel.has_value());
      EXPECT_TRUE(panel->contains(button.origin) && panel->contains({button.maxX(), button.maxY()}))
          << "Star up " << button.minY() << ".." << button.maxY() << " against its panel " << panel->minY() << ".."
          << panel->maxY();
    }
    stage().savePng("wings/" + std::string(tab) + "-" + std::to_string(static_cast<int>(GetParam().width)) + ".png");
  }
  press("onMenuItemCollectRetinueClicked");
  stage().savePng("wings/collection-" + std::to_string(static_cast<int>(GetParam().width)) + ".png");
}

// At the top cheer level "+" says that the level is at its top and asks nothing, as Smelt is grey there; an answer
// that leaves the level there says the same, not what a level after the last would take.
TEST_F(WingJourney, WingsMountsPlusAtTheTopCheerLevelSaysSo) {
  addCharacter({.level = 15}, [](practice::Character& character) {
    winged(character);
    character.saved["wings"]["cheerLevel"] = WingsCheerCfg::getMaxWingsCheerCount();
  });
  enterTown();
  openWings();
  press("onMenuItemFeedClicked");
  ASSERT_EQ(wings().cheerLevel(), WingsCheerCfg::getMaxWingsCheerCount());
  EXPECT_FALSE(isEnabled({300, 6000, 1}));
  press("onMenuItemAddMaterialClicked");
  EXPECT_TRUE(shows("The cheer level is at its top."));
  EXPECT_FALSE(shows("The next cheer level takes")) << "a refusal for the level after the last";
  EXPECT_THAT(server().received<req_wings_guard_smelting>(), IsEmpty());
  stage().run(3);  // the tip goes
  ack_wings_guard_smelting answer;
  answer.guardLvl = WingsCheerCfg::getMaxWingsCheerCount();
  server().push(answer);
  waitForAnswers();
  EXPECT_TRUE(shows("The cheer level is at its top."));
  EXPECT_FALSE(shows("The next cheer level takes"));
}

// Where every wing that the hero owns cheers in another slot, an open slot has none to offer, and says so.
TEST_F(WingJourney, WingsMountsCheerWithEveryWingCheeringElsewhereSaysSo) {
  addCharacter({.level = 15}, [](practice::Character& character) {
    winged(character);
    Json::Value& wings = character.saved["wings"];
    wings["cheerLevel"] = 3;
    wings["owned"]["1"]["slot"] = 1;
    wings["owned"]["2"]["slot"] = 2;
  });
  enterTown();
  openWings();
  press("onMenuItemFeedClicked");
  tapNode(screen().node(300, 3000, 3, 20, 21));
  EXPECT_TRUE(shows("Each of your wings cheers in another slot already."));
  EXPECT_FALSE(shows("You own no wings yet. Wings that you own can cheer here."));
}

INSTANTIATE_TEST_SUITE_P(Sizes, WingsAtSize, Values(engine::Size{960, 640}, engine::Size{1136, 640}),
                         test::namedBySize);

TEST_F(WingJourney, WingsMountsAChestInTheBagGivesItsWings) {
  addCharacter({.level = 11}, [](practice::Character& character) { addToBag(character, kDawnChest, 1); });
  enterTown();
  ASSERT_EQ(bagCount(kDawnChest), 1);
  // The wings open at level 12: the hero who reaches it is handed the chest of the first ones.
  server().withSession(
      [](practice::Session& session) { practice::giveExp(session, RoleCfg::getCfg(0, 11)->getExp()); });
  waitForAnswers();
  for (int card = 0; card < 3 && (stage().run(1.6f), shows("Tap to continue")); ++card) {
    tapText("Tap to continue");  // what the level opens
  }
  ASSERT_EQ(Game::mMainRole->getLvl(), 12);
  ASSERT_EQ(bagCount(kDawnChest), 2);
  ASSERT_EQ(wings().getOwnWingByModID(kDawn), nullptr);

  press("onMenuItemPeopleClicked");
  ASSERT_NE(uiMgr().find<BagUI>(), nullptr);
  stage().step();
  tapBagGrid(kDawnChest);
  EXPECT_TRUE(shows("Dawn Wings Chest"));
  press("onMenuItemOpenGiftClicked");
  ASSERT_NE(wings().getOwnWingByModID(kDawn), nullptr);
  EXPECT_EQ(wings().getOwnWingByModID(kDawn)->starLvl, 0);
  EXPECT_TRUE(shows("You got Dawn Wings!"));
  EXPECT_TRUE(shows("You used Dawn Wings Chest."));
  EXPECT_TRUE(saved()["owned"].isMember("1"));

  // The second chest holds wings that the hero owns: it breaks down into the feathers of the wing row.
  tapBagGrid(kDawnChest);
  EXPECT_TRUE(shows(localText(68312)));
  press("onMenuItemOpenGiftClicked");
  EXPECT_EQ(bagCount(kDawnChest), 0);
  EXPECT_EQ(bagCount(kFeather), 5);
  EXPECT_THAT(wings().ownedWings(), SizeIs(1));

  press("onMenuItemCloseClicked");
  openWings();
  EXPECT_EQ(screen().currentWing(), kDawn);
  EXPECT_TRUE(isEnabled({100, 4000, 4001, 2})) << "owned wings may be worn";
  press("onMenuItemEquipClicked");
  EXPECT_EQ(wings().wornWing(), kDawn);
}

TEST_F(WingJourney, WingsMountsRefusedStarUpLosesNothing) {
  addCharacter({.level = 15}, winged);
  enterTown();
  server().intercept<req_wings_starup>([](practice::Session& session, const req_wings_starup& request) {
    ack_wings_starup answer;
    answer.errorCode = 7;
    answer.success = 1;
    answer.wing = {request.wingId, 0, 3, 0, 0, 0, 0, 0};
    session.send(answer);
  });
  openWings();
  press("onMenuItemPsychicClicked");
  press("onMenuItemStarupClicked");
  EXPECT_EQ(wings().getOwnWingByModID(kDawn)->starLvl, 1) << "a refused answer changes nothing";
  EXPECT_EQ(bagCount(kFeather), 40);
  EXPECT_FALSE(shows(localText(68338)));
}

TEST_F(WingJourney, WingsMountsTakeOddData) {
  overrideValue("wingsmod.ini", "2", "name", "龙%s翼 100%");
  addCharacter({.level = 15});
  enterTown();
  openWings();
  // No wing owned: every wing greyed, the grey Wear says why, and the tabs that need one refuse with a tip.
  EXPECT_TRUE(shows("龙%s翼 100%"));
  EXPECT_FALSE(isEnabled({100, 4000, 4001, 2}));
  test::tapTags(stage(), screen(), {100, 4000, 4001, 2});
  EXPECT_TRUE(shows(localText(68324))) << "a tap on the grey Wear says why";
  press("onMenuItemPsychicClicked");
  EXPECT_EQ(screen().mode(), WingUI::kCollection);
  EXPECT_TRUE(shows(localText(68355)));
  tapCell(screen().allWingsView(), 1);
  EXPECT_TRUE(shows(localText(68324)));
  EXPECT_EQ(screen().node(100, 6000).getPositionX(), 3000) << "wings without colours hide the dye buttons";
  stage().savePng("wings-none.png");

  // A wing that the table lacks, and a baptism answer for a wing that is not shown.
  ack_wings_get_data data;
  data.guardLvl = 30;
  data.wings = {{999, 0, 5, 1, 40, 0, 3, 2000000000}, {kDawn, 0, 2, 0, 1, 0, 0, 12}};
  server().push(data);
  waitForAnswers();
  EXPECT_EQ(wings().wornWing(), 999);
  EXPECT_EQ(wings().getCurrentWingsResID(), 0);
  ack_wingBaptizeInfo info;
  info.wingId = kDusk;
  info.hasPending = 1;
  info.lockFlags = {1, 1, 1};
  server().push(info);
  waitForAnswers();
  EXPECT_EQ(wings().getLockOfUIInfoByWingid(kDusk), std::vector<int>({1, 1, 1}));

  // The bonus lines of refining: rates ten times over and truncated, nothing for what is not above 0; no part is
  // below its top when none is listed.
  ack_wingsRefinement_info refining;
  refining.stage = 1;
  refining.props.hp = -5;
  refining.props.hit = 0.05f;
  refining.props.dodge = 0.15f;
  refining.props.critResist = 3;
  refining.props.critDamage = 4;
  refining.props.tenacity = 5;
  refining.props.holyDamage = 6;
  refining.props.holyDefence = 7;
  server().push(refining);
  waitForAnswers();
  EXPECT_THAT(wings().refinementTexts(), ElementsAre("Dodge+1", "Critical resistance+3", "Critical damage+4",
                                                     "Tenacity+5", "Holy damage+6", "Holy defence+7"));
  EXPECT_TRUE(wings().canWingsUpStageLvl());

  // A long list of wings that the table lacks, one of them cheering beyond the last page: every tab takes it.
  ack_wings_get_data many;
  many.guardLvl = 30;
  for (int id = 1000; id < 1020; ++id) many.wings.push_back({id, 0, 5, 0, id - 995, 0, 0, 1});
  many.wings.push_back({kDawn, 0, 2, 1, 3, 0, kCrimsonDye, 12});
  server().push(many);
  waitForAnswers();
  press("onMenuItemCloseClicked");
  press("onMenuItemWingsClicked");  // the HUD's menu stands open still
  ASSERT_NE(uiMgr().find<WingUI>(), nullptr);
  EXPECT_EQ(screen().currentWing(), kDawn) << "the worn wings come first";
  ScrollViewBase& allWings = *screen().allWingsView();
  allWings.setCurrentPage(allWings.getPageByIndex(21));  // the list holds only the cells of the pages near its view
  EXPECT_NE(allWings.getContainerRootNodeByIndex(21), nullptr) << "and the table's other wings last";
  press("onMenuItemPsychicClicked");
  EXPECT_EQ(screen().starUpWing(), kDawn);
  tapCell(screen().growUpView(), 1);
  EXPECT_EQ(screen().starUpWing(), kDawn) << "a wing without a row is not shown";
  press("onMenuItemFeedClicked");
  EXPECT_TRUE(shows(localText(68194))) << "a cheer level above the table's";
  EXPECT_TRUE(shows("1 / 1"));
  press("onMenuItemBaptizeClicked");
  EXPECT_EQ(screen().baptizeWing(), kDawn);
  press("onWingRefinementUIClicked");
  EXPECT_EQ(screen().mode(), WingUI::kRefinement);
  press("onMenuItemCloseClicked");
}

}  // namespace

// The welcome gift hands a new hero the chest of the first wings long before their screen opens: the chest waits in
// the bag and says so. At the wings' level it gives them, as above.
TEST_F(WingJourney, WingsMountsTheWelcomeGiftsChestOpensWithTheWings) {
  setWindowSize({960, 640});
  addCharacter({.level = 4});
  enterTown();
  press("onMenuItemFirstChargeAwardClicked");
  press("onMenuItemGetAwardsClicked");
  ASSERT_EQ(bagCount(kDawnChest), 1) << "the welcome gift's chest";

  press("onMenuItemPeopleClicked");
  ASSERT_NE(uiMgr().find<BagUI>(), nullptr);
  stage().step();
  tapBagGrid(kDawnChest);
  EXPECT_TRUE(shows("Dawn Wings Chest"));
  EXPECT_TRUE(shows("12")) << "the level it opens at";
  press("onMenuItemOpenGiftClicked");
  EXPECT_TRUE(shows("This opens at level 12.")) << "the grey Use says why";
  EXPECT_EQ(bagCount(kDawnChest), 1);
  EXPECT_EQ(wings().getOwnWingByModID(kDawn), nullptr);
  EXPECT_FALSE(saved()["owned"].isMember("1"));

  // Asked all the same, the world keeps it too.
  const BackBag& bag = *Game::mMainRole->mBackBag;
  req_useitem request;
  while (request.bagIndex < bag.getCapacity() && bag.getItem(request.bagIndex).itemId != kDawnChest) ++request.bagIndex;
  Tcp::send(request);
  waitForAnswers();
  EXPECT_TRUE(shows(localText(40719)));
  EXPECT_EQ(bagCount(kDawnChest), 1);
  EXPECT_FALSE(saved()["owned"].isMember("1"));
}
