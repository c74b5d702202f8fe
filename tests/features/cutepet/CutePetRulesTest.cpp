// What the cute pets' manager makes of the server's answers, and how a cute pet follows its owner: the one taken on,
// the stages, the bag of materials, the look of a stage and the follow rule.

#include <gmock/gmock.h>

#include "config/pet/CutePetCfg.h"
#include "core/item/BackBag.h"
#include "core/object/CutePetObjInScene.h"
#include "features/cutepet/CutePetMgr.h"
#include "protocol/messages/CutePet.h"
#include "support/game/Battlefield.h"

using namespace testing;

namespace {

// The sample's modes: Cinder (index 1, looks 1101 and then 1101) and Hoot (index 2).
enum Model { kCinder = 1, kHoot = 2, kNoSuchModel = 99 };
// The look expected of a stage that has no entry in the row's evolveResid; the look test below
// meets it at stages 0 and 5.
constexpr int kCinderLook = 1101;

// A takeOnIndex of -1 stands for a pet that is owned but not taken on, so pet(kHoot) is a Hoot at
// stage 0 that stays in the list.
cute_pet_info pet(int model, int takenOn = -1, int stage = 0) {
  cute_pet_info info;
  info.modelId = model;
  info.takeOnIndex = takenOn;
  info.stage = stage;
  info.level = 1;
  return info;
}

class CutePetRules : public test::Battlefield {
 protected:
  // Publishes the fixture's own manager through the static pointer, so that code which reaches the
  // manager by mCurrent works on the same data as the test's direct calls.
  CutePetRules() { CutePetMgr::mCurrent = &cutePets; }
  // Runs before the member cutePets and the Battlefield base are destroyed. The player therefore
  // gives up its companion while both still exist, and mCurrent does not outlive the manager that
  // it points to.
  ~CutePetRules() override {
    player()->setCutePetBiologyInScene(nullptr);
    CutePetMgr::mCurrent = nullptr;
  }

  // Null both when the player has no cute pet and when the creature at its side is of another
  // type; a test asserts it before using it.
  CutePetObjInScene* companion() const { return dynamic_cast<CutePetObjInScene*>(player()->getCutePet()); }

  CutePetMgr cutePets;
};

TEST_F(CutePetRules, OfTwoTakenOnTheLaterFollowsTheHeroAndTheQueriesFindTheirOwn) {
  // Cinder is listed twice, once taken on at stage 0 and once not taken on at stage 2, so a query
  // that returns the first match can be told from one that returns the last.
  cutePets.ackCutePetList({pet(kCinder, 1), pet(kHoot, 2, 1), pet(kCinder, -1, 2)});
  ASSERT_NE(companion(), nullptr);
  EXPECT_EQ(companion()->getServerInstID(), kHoot);
  EXPECT_EQ(companion()->getOwner(), player());
  EXPECT_EQ(cutePets.getTakenOnModelId(), kHoot);
  EXPECT_EQ(cutePets.getActiveCutePet().modelId, kCinder) << "the first one taken on";
  EXPECT_EQ(cutePets.findWakeCutePetDatasById(kCinder).stage, 2) << "the last of the model";
  EXPECT_EQ(cutePets.findWakeCutePetDatasById(kNoSuchModel).modelId, 0);
  EXPECT_TRUE(cutePets.isActiveCutePet(kHoot));
  // Hoot is at stage 1. Asking for stage 0 fails, so the stage must match exactly; having passed
  // it is not enough.
  EXPECT_TRUE(cutePets.isOwnerCutePet(kHoot, 1));
  EXPECT_FALSE(cutePets.isOwnerCutePet(kHoot, 0));
  EXPECT_FALSE(cutePets.isActiveCutePet(kNoSuchModel));

  const CutePetObjInScene* before = companion();
  // Neither Cinder nor Hoot is taken on in this list. The taken-on id moves to 99 although no
  // creature can be made for it, so that id and the creature at the hero's side may differ.
  cutePets.ackCutePetList({pet(kCinder), pet(kNoSuchModel, 7)});
  EXPECT_EQ(companion(), before) << "a mode without a row makes no creature, and the one at the side stays";
  EXPECT_EQ(cutePets.getTakenOnModelId(), kNoSuchModel);
}

TEST_F(CutePetRules, AStageUpAnswerKeepsTheChanceOnAFailAndRemakesTheCompanionOnASuccess) {
  struct Case {
    int answered;
    int stage;
    float chance;
  };
  // From stage 1 with a chance of 0.1: the same stage fails, a higher one succeeds, a lower one changes nothing.
  const Case cases[] = {{1, 1, 0.3f}, {2, 2, 0.5f}, {0, 2, 0.5f}};
  // Cinder is taken on so that there is a companion to remake; Hoot is in the list to show that an
  // answer for one model leaves the other alone.
  cutePets.ackCutePetList({pet(kCinder, 1, 1), pet(kHoot)});
  const CutePetObjInScene* before = companion();
  ASSERT_NE(before, nullptr);
  for (const Case& c : cases) {
    // The cases run on one manager and build on each other: the third starts from stage 2 and 0.5,
    // where the second ended. It sends 0.9 instead of the expected 0.5, so a stale answer that was
    // stored after all would show.
    cutePets.ackCutepetStageUp(kCinder, c.answered, c.answered == 0 ? 0.9f : c.chance);
    const cute_pet_info cinder = cutePets.findWakeCutePetDatasById(kCinder);
    EXPECT_EQ(cinder.stage, c.stage) << c.answered;
    EXPECT_FLOAT_EQ(cinder.stageUpChance, c.chance) << c.answered;
  }
  EXPECT_NE(companion(), before) << "the companion is made anew at its new stage";
  EXPECT_EQ(cutePets.findWakeCutePetDatasById(kHoot).stage, 0);
}

TEST_F(CutePetRules, TheBagTakesOnlyItsOwnGridsAndANoticeOfNothingEmptiesAGrid) {
  ack_cutepetBag answer;
  answer.gridCount = 84;
  // Each of the three carries 4 of item 105. A total of 4, not 8 or 12, shows that just one grid
  // was filled: 3 lies within the 84 grids, 90 is past them and -1 is before them.
  for (const int grid : {3, 90, -1}) {
    obj_bagItem item;
    item.gridIndex = grid;
    item.itemId = 105;
    item.count = 4;
    answer.items.push_back(item);
  }
  cutePets.ackCutepetBag(answer);
  EXPECT_EQ(cutePets.bag().getCapacity(), 84);
  EXPECT_EQ(cutePets.bag().GetItemNum(105), 4) << "grids 90 and -1 are skipped";

  notify_cutepetBag notice;
  // Grid 3 is named with itemId and count left at their defaults, which is how a notice says that
  // the grid is now empty.
  obj_addordelItem gone;
  gone.gridIndex = 3;
  obj_addordelItem beyond;
  // With 84 grids the last index is 83, so 84 is the first one outside and tests the bound itself.
  beyond.gridIndex = 84;
  beyond.itemId = 104;
  beyond.count = 1;
  notice.changes = {gone, beyond};
  cutePets.notifyCutepetBag(notice);
  EXPECT_EQ(cutePets.bag().GetItemNum(105), 0);
  EXPECT_EQ(cutePets.bag().GetItemNum(104), 0);

  // A negative grid count is taken as a bag of no grids.
  answer.gridCount = -5;
  cutePets.ackCutepetBag(answer);
  EXPECT_EQ(cutePets.bag().getCapacity(), 0);
}

TEST_F(CutePetRules, AStageTakesItsLookAndAModeWithoutARowMakesNothing) {
  struct Case {
    int stage;
    bool evolved;
  };
  const CutePetmodeCfgDef* row = CutePetmodeCfg::getCutePetmodeCfgDefBy_modid(kCinder);
  ASSERT_NE(row, nullptr);
  // The loop reads evolveResid[0], so an empty list has to end the test here.
  ASSERT_FALSE(row->evolveResid.empty());
  // Stage 1 takes entry 0 of evolveResid. Stage 0 comes before the first entry and stage 5 expects
  // the basic look again instead of a read past the list.
  for (const Case& c : {Case{0, false}, Case{1, true}, Case{5, false}}) {
    // The model and the stage travel as one packed argument; getServerInstID must still give the
    // bare model back.
    CutePetObjInScene* creature = CutePetObjInScene::createWithStage(CutePetObjInScene::pack(kCinder, c.stage));
    ASSERT_NE(creature, nullptr) << c.stage;
    EXPECT_EQ(creature->getResID(), c.evolved ? row->evolveResid[0] : kCinderLook) << c.stage;
    EXPECT_EQ(creature->getServerInstID(), kCinder);
    EXPECT_EQ(creature->model(), row);
    player()->setCutePetBiologyInScene(creature);
  }
  EXPECT_EQ(CutePetObjInScene::createWithStage(CutePetObjInScene::pack(kNoSuchModel, 1)), nullptr);
}

// Following: the owner stands at (500, 200).
TEST_F(CutePetRules, ACutePetWalksOnlyWhenItsOwnerIsFarAndStopsShortOfIt) {
  struct Case {
    engine::Point at;
    bool walks;
    engine::Point to;
  };
  // The owner's distance decides: sideways 150 is near enough and 181 is not, upwards 85 is and 95
  // is not. Where walks is false the target is left empty, as it is not read.
  const Case cases[] = {
      {{350, 200}, false, {}},         // 150 to the side
      {{319, 200}, true, {400, 180}},  // 181: to 100 short and 20 below
      {{700, 200}, true, {600, 180}},  // from the other side
      {{500, 105}, true, {500, 120}},  // 95 above: to 80 short, keeping x
      {{500, 115}, false, {}},         // 85 above
      {{250, 300}, true, {400, 160}},  // both: 20 below the owner, then 20 more for the 100 upwards
  };
  cutePets.ackCutePetList({pet(kCinder, 1)});
  CutePetObjInScene* creature = companion();
  ASSERT_NE(creature, nullptr);
  player()->setPosition(500, 200);
  for (const Case& c : cases) {
    // One creature serves all the cases. Its AI is stopped and it is made to stand before it is
    // moved, so that a walk left from the case before cannot carry it away from the new place.
    creature->MonsterAIStop();
    creature->standStrongly("stand");
    creature->setPosition(c.at);
    EXPECT_EQ(creature->MonsterFallow(player()), c.walks) << c.at.x << "," << c.at.y;
    if (!c.walks) continue;
    // The walk takes time, so the stage runs on before the position is compared, with a tolerance
    // of one point.
    stage().run(5);
    EXPECT_NEAR(creature->getPositionX(), c.to.x, 1) << c.at.x << "," << c.at.y;
    EXPECT_NEAR(creature->getPositionY(), c.to.y, 1) << c.at.x << "," << c.at.y;
  }
}

}  // namespace
