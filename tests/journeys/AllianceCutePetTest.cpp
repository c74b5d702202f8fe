// The cute pets in town: the one taken on walks after the hero and speaks when touched; the tower asks who owns which;
// and odd saves.

#include "app/game/Game.h"
#include "core/item/BackBag.h"
#include "core/object/CutePetObjInScene.h"
#include "core/role/MainRole.h"
#include "engine/text/Label.h"
#include "features/alliance/AllianceUI.h"
#include "features/cutepet/CutePetMgr.h"
#include "hooks/CutePetEvents.h"
#include "practice_server/features/Bag.h"
#include "practice_server/features/CutePets.h"
#include "protocol/messages/CutePet.h"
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
  EXPECT_GT(Game::mCutePetMgr->bag().GetItemNum(105), 0) << "the starter materials";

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
  EXPECT_EQ(Game::mCutePetMgr->getTakenOnModelId(), kNoSuchModel) << "kept as the server says";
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
  ASSERT_NE(screen()->previewView(), nullptr);
  EXPECT_EQ(screen()->getCutePetId(), kCinder) << "the first cute pet, on show as the screen opens";
  EXPECT_TRUE(shows("Cinder"));
  EXPECT_TRUE(shows("Activate"));
  stage().savePng("alliance/cutepets.png");

  // Cinder asks for nothing but five biscuits.
  press(*this, "onChangeCutePetModeClicked");
  EXPECT_THAT(texts(), IsSupersetOf({"(0/0)", "10/5"}));
  stage().savePng("alliance/activation.png");
  press(*this, "onSureActiveCutePetClicked");
  waitUntil([] { return Game::mCutePetMgr->isActiveCutePet(kCinder); }, "Cinder activated");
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
