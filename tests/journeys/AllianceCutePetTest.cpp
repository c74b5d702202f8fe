// The cute pets in town: the one taken on walks after the hero and speaks when touched; the tower asks who owns which;
// and odd saves.

#include "app/game/Game.h"
#include "common/Format.h"
#include "core/item/BackBag.h"
#include "core/object/CutePetObjInScene.h"
#include "core/object/Effects.h"
#include "core/role/MainRole.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "features/alliance/AllianceUI.h"
#include "features/alliance/CutePetBag.h"
#include "features/cutepet/CutePetMgr.h"
#include "features/enhance/EquipTransformationUI.h"
#include "graph/Graph.h"
#include "hooks/CutePetEvents.h"
#include "practice_server/features/Bag.h"
#include "practice_server/features/CutePets.h"
#include "protocol/messages/CutePet.h"
#include "support/Finders.h"
#include "support/game/Journey.h"
#include "uilogic/UIMgr.h"

using namespace testing;
using test::Journey;

namespace {

// The sample's modes: Cinder at index 1, Hoot at index 2.
enum Model { kCinder = 1, kHoot = 2, kNoSuchModel = 77 };

CutePetObjInScene* companion() {
  return Game::mMainRole ? dynamic_cast<CutePetObjInScene*>(Game::mMainRole->getCutePet()) : nullptr;
}

AllianceUI* screen() { return uiMgr().find<AllianceUI>(); }

void tapCell(Journey& journey, int index) {
  engine::Node* cell = screen()->previewView()->getContainerRootNodeByIndex(index);
  ASSERT_NE(cell, nullptr) << index;
  journey.stage().tap(*cell);
  journey.stage().step();
}

/// The answers' effects still playing under `node`, beside the preview row's looping mark.
int effectsUnder(const engine::Node& node) {
  int count = 0;
  for (const engine::Node* child : node.getChildren()) {
    if (child == screen()->previewView()) continue;
    if (dynamic_cast<const UIEffect*>(child)) ++count;
    count += effectsUnder(*child);
  }
  return count;
}

float distanceToHero() {
  const engine::Point gap = companion()->getPosition() - Game::mMainRole->getPosition();
  return std::hypot(gap.x, gap.y);
}

}  // namespace

TEST_F(Journey, AllianceCutePetTakenOnFollowsTheHeroInTownAndSpeaksWhenTouched) {
  addCharacter({}, [](practice::Character& character) {
    practice::addCutePet(character, kCinder, 0, 1);
    practice::addCutePet(character, kHoot, 1, -1);
  });
  enterTown();
  EXPECT_THAT(server().received<req_cutePet_list>(), SizeIs(1));
  EXPECT_THAT(server().received<req_cutepetBag>(), SizeIs(1));
  waitUntil([] { return companion() != nullptr; }, "the cute pet at the hero's side");
  EXPECT_EQ(companion()->getServerInstID(), kCinder);
  EXPECT_EQ(companion()->getSceneID(), Game::mMainRole->getSceneID());
  EXPECT_GT(CutePetMgr::mCurrent->bag().GetItemNum(105), 0) << "the starter materials";

  // What the tower asks: the stage counts.
  EXPECT_TRUE(ownsCutePet(kHoot, 1));
  EXPECT_FALSE(ownsCutePet(kHoot, 0));
  EXPECT_FALSE(ownsCutePet(kNoSuchModel, 0));

  // The hero walks off; the cute pet runs after and stops short.
  stage().moveStick({1, 0});
  stage().run(3);
  stage().moveStick({});
  waitUntil([] { return companion()->getState() == ObjState::Idle && distanceToHero() < 200; },
            "the cute pet caught up");
  stage().savePng("cutepet/follows.png");

  // A touch: one of its sayings, gone again after three seconds.
  stage().tap(*companion());
  stage().step();
  ASSERT_NE(companion()->bubble(), nullptr);
  EXPECT_THAT(companion()->bubble()->getString(),
              AnyOf("Wait for me!", "Is it biscuit time?", "Careful, my tail is hot."));
  stage().savePng("cutepet/bubble.png");
  stage().run(3.5f);
  EXPECT_EQ(companion()->bubble(), nullptr);
}

TEST_F(Journey, AllianceCutePetOfAnUnknownModeMakesNoCompanion) {
  addCharacter({}, [](practice::Character& character) { practice::addCutePet(character, kNoSuchModel, 3, 9); });
  enterTown();
  waitUntil([this] { return !server().received<req_cutePet_list>().empty(); }, "the cute pets asked");
  stage().run(1);
  EXPECT_EQ(Game::mMainRole->getCutePet(), nullptr);
  EXPECT_EQ(CutePetMgr::mCurrent->getTakenOnModelId(), kNoSuchModel) << "kept as the server says";
  EXPECT_TRUE(ownsCutePet(kNoSuchModel, 3));
}

TEST_F(Journey, AllianceCutePetIsActivatedAndTakenAlongFromTheAllianceScreen) {
  addCharacter({.level = 16},
               [](practice::Character& character) { practice::fillBag(character, {ItemGroup(105, 10)}); });
  enterTown();
  tapHandler("onMenuItemHandClicked");  // the HUD's grid of feature buttons unfolds
  stage().run(0.5f);
  press(*this, "onMenuItemAllianceSysClicked");
  waitUntil([] { return screen() != nullptr; }, "the alliance's screen");
  EXPECT_EQ(screen()->previewView(), nullptr) << "the screen opens on the bonds";
  press(*this, "onMenuItemCutePetClicked");
  ASSERT_NE(screen()->previewView(), nullptr);
  EXPECT_EQ(screen()->getCutePetId(), kCinder) << "the first cute pet, on show as the tab opens";
  EXPECT_TRUE(shows("Cinder"));
  EXPECT_TRUE(shows("Activate"));
  // The chosen cell's mark plays its own animation.
  stage().step();
  const auto marks = test::allNodes(*screen()->previewView());
  const auto mark = std::ranges::find_if(marks, [](engine::Node* node) {
    const auto* graph = dynamic_cast<Graph*>(node);
    return graph && graph->getResID() == 3751;
  });
  ASSERT_NE(mark, marks.end());
  EXPECT_NE(dynamic_cast<Graph*>(*mark)->getArmature(), nullptr) << "the mark's animation runs";
  stage().savePng("alliance/cutepets.png");

  // Cinder asks for nothing but five biscuits.
  press(*this, "onChangeCutePetModeClicked");
  EXPECT_THAT(texts(), IsSupersetOf({"(0/0)", "10/5"}));
  stage().savePng("alliance/activation.png");
  press(*this, "onSureActiveCutePetClicked");
  waitUntil([] { return CutePetMgr::mCurrent->isActiveCutePet(kCinder); }, "Cinder activated");
  EXPECT_THAT(server().received<req_activate_cutpet>(), ElementsAre(Field(&req_activate_cutpet::modelId, kCinder)));
  EXPECT_TRUE(shows("A new cute pet joins you."));
  EXPECT_TRUE(shows("Take along"));

  press(*this, "onChangeCutePetModeClicked");
  waitUntil([] { return companion() != nullptr; }, "Cinder at the hero's side");
  EXPECT_THAT(server().received<req_takeon_cutpet>(), ElementsAre(AllOf(Field(&req_takeon_cutpet::modelId, kCinder),
                                                                        Field(&req_takeon_cutpet::takeOnIndex, 1))));
  EXPECT_TRUE(shows("Leave home"));

  // Hoot asks for friendship and an alliance that this hero lacks: the screen says so and asks nothing.
  tapCell(*this, 1);
  EXPECT_EQ(screen()->getCutePetId(), kHoot);
  press(*this, "onChangeCutePetModeClicked");
  stage().run(1.5f);  // past the guard against a second press
  press(*this, "onSureActiveCutePetClicked");
  EXPECT_TRUE(shows("It needs more friendship and more alliances first."));
  EXPECT_THAT(server().received<req_activate_cutpet>(), SizeIs(1));
  press(*this, "onCloseActiveDialogClicked");

  // Past the last cute pet: the empty cells and the empty panel.
  tapCell(*this, 3);
  EXPECT_EQ(screen()->getCutePetId(), 0);
  EXPECT_TRUE(shows("More cute pets will come."));

  // Cinder goes home again, and the screen closes to the town.
  tapCell(*this, 0);
  press(*this, "onChangeCutePetModeClicked");
  waitUntil([] { return companion() == nullptr; }, "Cinder home again");
  EXPECT_TRUE(shows("Your cute pet stays at home."));
  press(*this, "onMenuItemCloseClicked");
  EXPECT_EQ(screen(), nullptr);
}

namespace {

void openAlliance(Journey& journey) {
  journey.tapHandler("onMenuItemHandClicked");  // the HUD's grid of feature buttons unfolds
  journey.stage().run(0.5f);
  press(journey, "onMenuItemAllianceSysClicked");
  journey.waitUntil([] { return screen() != nullptr; }, "the alliance's screen");
  press(journey, "onMenuItemCutePetClicked");
}

cute_pet_info cinder() { return CutePetMgr::mCurrent->findWakeCutePetDatasById(kCinder); }

bool onScreen(int tag) { return screen()->getChildByTag(tag)->getPositionX() < 2000; }

bool buttonEnabled(const char* handler) {
  const auto* item = dynamic_cast<const engine::MenuItem*>(test::findByHandler(*screen(), handler));
  return item && item->isEnabled();
}

enum Panel { kKeepPanel = 21000, kEvolvePanel = 22000, kBagPanel = 23000, kMaterialPopup = 18000 };

}  // namespace

TEST_F(Journey, AllianceCutePetIsFedToItsCapEvolvedAndRefusedWithoutLoss) {
  // Three stages for Cinder: the first try always fails and the chance it adds makes the second certain.
  overrideValue("cutePetmode.ini", "1", "addLvl", "5;5;5");
  overrideValue("cutePetmode.ini", "1", "evolveSuccessRate", "0");
  overrideValue("cutePetmode.ini", "1", "evolveAddRate", "1");
  addCharacter({.level = 16}, [](practice::Character& character) {
    character.gold = 100000;
    practice::addCutePet(character, kCinder, 0, -1);
  });
  enterTown();
  openAlliance(*this);
  EXPECT_TRUE(buttonEnabled("onKeepClicked"));
  EXPECT_TRUE(buttonEnabled("onEvolveClicked"));

  press(*this, "onKeepClicked");
  EXPECT_TRUE(onScreen(kKeepPanel));
  EXPECT_THAT(texts(), IsSupersetOf({"Cinder", "Lv1", "Lv2", "0/50", "100", "20"}));
  stage().savePng("alliance/keep.png");
  press(*this, "onSureKeepClicked");
  waitUntil([] { return cinder().exp > 0 || cinder().level > 1; }, "one feeding");
  EXPECT_THAT(server().received<req_cutepet_lvl_up>(), ElementsAre(Field(&req_cutepet_lvl_up::modelId, kCinder)));
  EXPECT_TRUE(shows(strFormat("%d/%d", cinder().exp, cinder().level == 1 ? 50 : 100)));

  // All at once, up to the stage's cap: the buttons stay, for the top cap lies three stages on.
  press(*this, "onSureKeepAllUseClicked");
  waitUntil([] { return cinder().level == 5; }, "Cinder at its stage's cap");
  EXPECT_TRUE(shows("Lv5"));
  EXPECT_TRUE(buttonEnabled("onSureKeepClicked"));
  stage().savePng("alliance/keep-cap.png");

  // The server refuses a feeding past the stage's cap: its tip, and nothing is lost.
  const int biscuits = CutePetMgr::mCurrent->bag().GetItemNum(105);
  const std::int64_t gold = Game::mMainRole->getGold();
  press(*this, "onSureKeepClicked");
  waitUntil([this] { return server().received<req_cutepet_lvl_up>().size() == 2; }, "the refused feeding");
  waitForAnswers();
  EXPECT_EQ(CutePetMgr::mCurrent->bag().GetItemNum(105), biscuits);
  EXPECT_EQ(Game::mMainRole->getGold(), gold);
  EXPECT_EQ(cinder().level, 5);
  press(*this, "onKeepCloseClicked");
  EXPECT_FALSE(onScreen(kKeepPanel));

  // Evolving: the confirm waits for the exact cap; the preview walks through the three stages to come.
  press(*this, "onEvolveClicked");
  EXPECT_TRUE(onScreen(kEvolvePanel));
  EXPECT_THAT(texts(), IsSupersetOf<std::vector<std::string>>({"0/3", "Lv5", "0%", "8/2", UIMgr::setShowNum(2000)}));
  EXPECT_THAT(screen()->previewStages(), ElementsAre(0, 1, 2));
  EXPECT_FALSE(buttonEnabled("onCutePetEvnPreviewLeftClicked"));
  press(*this, "onCutePetEvnPreviewRightClicked");
  press(*this, "onCutePetEvnPreviewRightClicked");
  EXPECT_EQ(screen()->previewIndex(), 2);
  EXPECT_FALSE(buttonEnabled("onCutePetEvnPreviewRightClicked"));
  EXPECT_TRUE(buttonEnabled("onCutePetEvnPreviewLeftClicked"));
  stage().savePng("alliance/evolve.png");

  press(*this, "onSureEvolveClicked");
  waitUntil([] { return cinder().stageUpChance > 0.5f; }, "the failed try");
  EXPECT_EQ(cinder().stage, 0);
  EXPECT_TRUE(shows("100%"));
  EXPECT_TRUE(shows("6/2"));
  press(*this, "onSureEvolveClicked");
  waitUntil([] { return cinder().stage == 1; }, "Cinder at stage 1");
  EXPECT_TRUE(shows("1/3"));
  EXPECT_TRUE(shows("Lv10"));
  EXPECT_FALSE(buttonEnabled("onSureEvolveClicked")) << "level 5 is below the new cap";
  EXPECT_THAT(screen()->previewStages(), ElementsAre(1, 2));

  // The effects of the feedings and the stage-ups play once and leave the screen.
  EXPECT_GT(effectsUnder(*screen()), 0);
  stage().run(6);
  EXPECT_EQ(effectsUnder(*screen()), 0);
}

TEST_F(Journey, AllianceCutePetBagShowsItsMaterialsSortsAndLeadsToTheSynthesis) {
  setWindowSize({960, 640});
  addCharacter({.level = 16}, [](practice::Character& character) {
    Json::Value& bag = character.saved["cutepets"]["bag"];
    bag[20] = Json::Value(Json::arrayValue);
    bag[20].append(9999);  // an item that the table lacks
    bag[20].append(1);
    bag[13] = Json::Value(Json::arrayValue);
    bag[13].append(101);  // iron ore, which is pressed into moon dust
    bag[13].append(5);
    practice::addCutePet(character, kCinder, 0, -1);
  });
  enterTown();
  openAlliance(*this);
  press(*this, "onCutePetBagClicked");
  ASSERT_NE(screen()->bagView(), nullptr);
  EXPECT_TRUE(onScreen(kBagPanel));
  // The bag's masks keep the page's own buttons from a touch while it is open.
  ASSERT_TRUE(buttonEnabled("onKeepClicked"));
  tapHandler("onKeepClicked");
  EXPECT_FALSE(onScreen(kKeepPanel));
  EXPECT_EQ(screen()->bagPageCount(), 7);
  stage().savePng("alliance/bag.png");
  engine::Node& grid = *screen()->bagView()->getContainer();
  const auto cell = [&grid](int index) { return grid.getChildByTag(CutePetBagContainer::kButtonTag + index); };
  ASSERT_NE(cell(0), nullptr);
  EXPECT_EQ(cell(2), nullptr);

  stage().tap(*cell(0));
  stage().step();
  EXPECT_TRUE(shows("Pet Biscuit"));
  EXPECT_EQ(screen()->chosenMaterial(), 105);
  stage().savePng("alliance/bag-item.png");
  press(*this, "onCutePetBagMatSyntheticClicked");
  EXPECT_TRUE(shows("Nothing is made from this."));

  // The second page: an unknown item refuses, iron ore opens its synthesis.
  screen()->bagView()->setContentOffset({-CutePetBagContainer::kPageWidth, 0});
  stage().tap(*cell(20));
  stage().step();
  EXPECT_EQ(screen()->bagPage(), 2);
  EXPECT_TRUE(shows("This item is unknown."));

  // Sorting asks the server, whose new order arrives as the bag's answer.
  press(*this, "onCutePetBagMatSettleClicked");
  waitUntil([this] { return !server().received<req_cutepetBag_sort>().empty(); }, "the sort asked");
  waitUntil([&] { return cell(2) != nullptr && cell(13) == nullptr; }, "the bag in its new order");

  screen()->bagView()->setContentOffset({0, 0});
  stage().tap(*cell(0));
  stage().step();
  EXPECT_TRUE(shows("Iron Ore"));
  press(*this, "onCutePetBagMatSyntheticClicked");
  waitUntil([] { return uiMgr().find<EquipTransformationUI>() != nullptr; }, "the synthesis");
  EXPECT_EQ(screen(), nullptr);
}

TEST_F(Journey, AllianceCutePetThatAsksForAnAllyIsActivatedByAPlayerWhoHasOne) {
  addCharacter({.level = 16}, [](practice::Character& character) {
    practice::fillBag(character, {ItemGroup(105, 10)});
    character.rmb = 100;
    // Brann, whose friendship with the player is 12, is already an ally.
    Json::Value& ally = character.saved["alliance"]["allies"]["910001"];
    ally["proposer"] = 910001;
    ally["days"] = 3;
  });
  enterTown();
  openAlliance(*this);
  tapCell(*this, 1);
  ASSERT_EQ(screen()->getCutePetId(), kHoot);
  press(*this, "onChangeCutePetModeClicked");
  EXPECT_THAT(texts(), IsSupersetOf({"(12/10)", "(1/1)"})) << "the friendship and the alliances that the server told";
  press(*this, "onSureActiveCutePetClicked");
  waitUntil([] { return CutePetMgr::mCurrent->isActiveCutePet(kHoot); }, "Hoot activated");
  EXPECT_EQ(Game::mMainRole->getRmb(), 50);
}
