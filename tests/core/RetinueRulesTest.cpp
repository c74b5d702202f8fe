// What the retinue manager makes of the server's answers, and how a retinue follows its owner: the fighting retinue,
// the feed list and its red dot, the summon page, the material bag, the skills and the spirit speak.

#include <gmock/gmock.h>

#include "config/role/RetinueCfg.h"
#include "core/item/BackBag.h"
#include "core/object/RetinueObjInScene.h"
#include "features/retinue/RetinueMgr.h"
#include "features/retinue/RetinueUI.h"
#include "protocol/messages/Retinue.h"
#include "support/game/Battlefield.h"

using namespace testing;

namespace {

// The sample's models: 1 and 2 of the first step, at places 0 and 1, up to level 30; 3 and 4 of the second.
enum Model { kOwlModel = 1, kGoblinModel = 2, kDrakeModel = 3, kWispModel = 4 };
// The goblin is priced at 10 of kToken in the sample, so one stack from bag() pays for it;
// kDrakeShard serves as the item in grids that the bag must refuse.
enum Item { kToken = 117, kDrakeShard = 161 };
// Both models of the first step have to reach this level before the second step opens.
constexpr int kTopLevel = 30;
// Two of the sample's retinue looks.
constexpr int kYoungLook = 1103;
constexpr int kGrownLook = 1102;

// The 500 hit points and property 7 are fixed, so that a test can send other figures in a later
// notice and see which ones the manager kept.
obj_retinue_info record(int id, int model, int level = 1, int fighting = 0) {
  obj_retinue_info info;
  info.retinueId = id;
  info.modelId = model;
  info.level = level;
  info.fighting = fighting;
  info.hp = 500;
  info.propKind = 7;
  return info;
}

// Each test gets its own manager, which stands as the game's current one for as long as the test
// lives; answers are handed to it directly, as if they had just arrived.
class RetinueRules : public test::Battlefield {
 protected:
  RetinueRules() { RetinueMgr::mCurrent = &retinues; }
  // This body runs before the manager and the battlefield are torn down: the player lets go of the
  // creature first, and the static pointer does not outlive the manager it points to.
  ~RetinueRules() override {
    player()->setRetinueBiologyInScene(nullptr);
    RetinueMgr::mCurrent = nullptr;
  }

  // A second call adds to what is held and does not replace it. The feed list test relies on this
  // when it sends the owl and the goblin in separate answers.
  void roster(std::vector<obj_retinue_info> records) {
    ack_get_retinues_info answer;
    answer.retinues = std::move(records);
    retinues.ackRetinueBiologyList(answer);
  }

  // Every item comes as a stack of 20. Grid indexes and the grid count are passed on as given, so
  // a test can also send bad ones.
  void bag(int grids, std::vector<std::pair<int, int>> items) {
    ack_get_retinue_bag answer;
    answer.gridCount = grids;
    for (const auto& [index, itemId] : items) {
      obj_bagItem item;
      item.gridIndex = index;
      item.itemId = itemId;
      item.count = 20;
      answer.items.push_back(item);
    }
    retinues.ackGetRetinueBag(answer);
  }

  std::vector<RetinueTrainInfo> feedList() {
    std::vector<RetinueTrainInfo> list;
    retinues.getShowRetinueTrainList(list);
    return list;
  }

  RetinueMgr retinues;
};

// Both records claim to be fighting; the first in the answer wins and the flag of the second is
// cleared.
TEST_F(RetinueRules, OnlyTheFirstRetinueFlaggedFightingFightsAndFollowsTheHero) {
  roster({record(5, kOwlModel, 3, 1), record(6, kGoblinModel, 1, 1)});
  EXPECT_EQ(retinues.getRetinueBiologyByID(5)->getIsFighting(), 1);
  EXPECT_EQ(retinues.getRetinueBiologyByID(6)->getIsFighting(), 0);
  auto* creature = dynamic_cast<RetinueObjInScene*>(player()->getRetinue());
  ASSERT_NE(creature, nullptr);
  EXPECT_EQ(creature->getServerInstID(), 5);
  EXPECT_EQ(creature->getHp(), 500);

  // Sending out another retinue withdraws the one before it: the flag moves from 5 to 6, and the
  // creature beside the player changes with it.
  ack_use_retinue use;
  use.retinueId = 6;
  use.fighting = 1;
  retinues.ackUseRetinue(use);
  EXPECT_EQ(retinues.getRetinueBiologyByID(5)->getIsFighting(), 0);
  EXPECT_EQ(player()->getRetinue()->getServerInstID(), 6);

  // Nobody fights after this, so the unknown id below is tried with an empty place: a null result
  // shows that it brought nothing out.
  use.fighting = 0;
  retinues.ackUseRetinue(use);
  EXPECT_EQ(player()->getRetinue(), nullptr);
  use.retinueId = 99;  // not held: nothing changes
  use.fighting = 1;
  retinues.ackUseRetinue(use);
  EXPECT_EQ(retinues.getFightingRetinue(), nullptr);
}

// Level and attack are taken from the notice, while hit points stay at 500 and the property at 7,
// although the notice says 9999 and 99.
TEST_F(RetinueRules, AGrowthNoticeKeepsHitPointsAndPropertyAndSkipsStrangers) {
  roster({record(5, kOwlModel)});
  notify_retinue_info notice;
  notice.retinue = record(5, kOwlModel, 4);
  notice.retinue.hp = 9999;
  notice.retinue.propKind = 99;
  notice.retinue.attack = 40;
  retinues.notifyFreshRetinueBiologyInfor(notice);
  const RetinueBiology& owl = *retinues.getRetinueBiologyByID(5);
  EXPECT_EQ(owl.getLvl(), 4);
  EXPECT_EQ(owl.getAtk(), 40);
  EXPECT_EQ(owl.getHp(), 500);
  EXPECT_EQ(owl.getRetinueProp(), 7);
  // An id that is not held is passed over, not added: the roster still has one entry.
  notice.retinue.retinueId = 77;
  retinues.notifyFreshRetinueBiologyInfor(notice);
  EXPECT_EQ(retinues.getRetinues().size(), 1u);
}

TEST_F(RetinueRules, TheFightingRetinueIsMadeAnewOnlyWhenItsLevelReachesAnotherLook) {
  // For this test the owl has two looks: to level 15, and to 30.
  struct TwoLooks {
    // The configuration row is shared by the whole process, so the change is undone in the
    // destructor, which also runs when an ASSERT leaves the test early. The reference must be
    // declared before the copy that reads it.
    RetinueModDef& owl = const_cast<RetinueModDef&>(*RetinueCfg::getRetinueModCfg(kOwlModel));
    // This has to be a copy, taken while the members are initialised and so before the constructor
    // body overwrites the looks.
    const std::vector<RetinueOutline> kept = owl.outlines;
    TwoLooks() { owl.outlines = {{15, kYoungLook, "", ""}, {30, kGrownLook, "", ""}}; }
    ~TwoLooks() { owl.outlines = kept; }
  } looks;
  roster({record(5, kOwlModel, 3, 1)});
  // Kept for its address: the same pointer later means that the creature was left alone, another
  // one that it was made anew.
  const Monster* young = player()->getRetinue();
  ASSERT_NE(young, nullptr);
  EXPECT_EQ(young->getResID(), kYoungLook);

  notify_retinue_info notice;
  notice.retinue = record(5, kOwlModel, 15, 1);
  retinues.notifyFreshRetinueBiologyInfor(notice);
  EXPECT_EQ(player()->getRetinue(), young) << "level 15 has the same look";
  // Each look holds up to and including its level: 15 still falls under the first, 16 is the first
  // level of the second.
  notice.retinue.level = 16;
  retinues.notifyFreshRetinueBiologyInfor(notice);
  ASSERT_NE(player()->getRetinue(), nullptr);
  // The old creature may be gone by now, so its pointer is only compared, not followed.
  EXPECT_NE(player()->getRetinue(), young);
  EXPECT_EQ(player()->getRetinue()->getResID(), kGrownLook);
  EXPECT_EQ(retinues.getFightingRetinue()->getRetinueBiologyID(), 5);
}

TEST_F(RetinueRules, TheFeedListOpensTheNextStepOnlyWhenTheStepIsAtItsTop) {
  EXPECT_EQ(retinues.getCurrentRetinueMaxOpenStep(), 1) << "an empty roster";
  EXPECT_TRUE(retinues.isCurrentRetinueMaxLvl(9)) << "a step without models counts as complete";

  // One model at level 30 is not enough while the other of its step is not held. The list
  // therefore stays at two entries: the owl that is held and the goblin that could be had.
  roster({record(1, kOwlModel, kTopLevel)});
  EXPECT_FALSE(retinues.isCurrentRetinueMaxLvl(1)) << "the goblin is missing";
  bag(10, {{0, kToken}});
  std::vector<RetinueTrainInfo> list = feedList();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].retinueId, 1);
  EXPECT_EQ(list[1].modelId, kGoblinModel);
  EXPECT_TRUE(list[1].ready) << "20 tokens of 10";
  EXPECT_EQ(list[1].materials, (std::vector<RetinueTrainInfo::OwnMaterialInfo>{{kToken, 20, 10}}));
  EXPECT_TRUE(retinues.getShowFeedRedNode());

  // With the goblin at 30 as well, step one is complete and the two models of step two join the
  // list. The 20 tokens still in the bag no longer light the dot, as the goblin needs no summoning
  // now.
  roster({record(2, kGoblinModel, kTopLevel)});
  EXPECT_TRUE(retinues.isCurrentRetinueMaxLvl(1));
  list = feedList();
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[2].modelId, kDrakeModel);
  EXPECT_EQ(list[3].modelId, kWispModel);
  EXPECT_FALSE(list[2].ready);
  EXPECT_FALSE(retinues.getShowFeedRedNode());
  EXPECT_EQ(retinues.getOpenSummonPageCount(), 2);
}

TEST_F(RetinueRules, TheSummonPageIsTheLastOpenRowThatTheLevelReaches) {
  // Starts at -1 so that the 0 below shows that the call wrote it.
  int index = -1;
  EXPECT_EQ(retinues.getRecentlySummonDefByLvl(5, &index)->id, 1) << "none reached: the first";
  EXPECT_EQ(index, 0);
  // Completing step one opens the second row, which asks for level 20: level 20 gets row 2, level
  // 19 falls back to row 1.
  roster({record(1, kOwlModel, kTopLevel), record(2, kGoblinModel, kTopLevel)});
  EXPECT_EQ(retinues.getRecentlySummonDefByLvl(20, &index)->id, 2) << "exactly at the open level";
  EXPECT_EQ(index, 1);
  EXPECT_EQ(retinues.getRecentlySummonDefByLvl(19, &index)->id, 1);
}

TEST_F(RetinueRules, TheCoolDownCountsDownToReady) {
  EXPECT_TRUE(retinues.isCoolDown());
  // Three ticks on a count of 2 go 2, 1, 0, 0: the last one must not take it below zero, or the
  // time would read -1.
  retinues.setRetinueCoolDownTime(2);
  EXPECT_FALSE(retinues.isCoolDown());
  retinues.tickCoolDown();
  retinues.tickCoolDown();
  retinues.tickCoolDown();
  EXPECT_EQ(retinues.getRetinueCoolDownTime(), 0);
  EXPECT_TRUE(retinues.isCoolDown());
  // The sum is 90061 seconds; without the 86400 of the day 3661 remain, which is 01:01:01.
  EXPECT_EQ(RetinueUI::freshTimer(86400 + 3600 + 60 + 1), "01:01:01") << "the day is dropped";
}

TEST_F(RetinueRules, TheBagTakesNoBadSizeOrGrid) {
  // A negative size becomes a bag of no grids, which has no room for the item at index 0 either.
  bag(-5, {{0, kToken}});
  EXPECT_EQ(retinues.bag().getCapacity(), 0);
  // Four grids have the indexes 0 to 3: the token in the last one is kept, the shards at 4 and -1
  // are dropped.
  bag(4, {{3, kToken}, {4, kDrakeShard}, {-1, kDrakeShard}});
  EXPECT_EQ(retinues.bag().GetItemNum(kToken), 20);
  EXPECT_EQ(retinues.bag().GetItemNum(kDrakeShard), 0);

  notify_retinue_bag notice;
  obj_addordelItem change;
  change.gridIndex = 3;
  // Item 0 empties the grid. The same change is sent twice, first refused and then accepted, so
  // only the error code makes the difference.
  change.itemId = 0;
  notice.changes = {change};
  notice.errorCode = 1;
  retinues.notifyRetinueBag(notice);
  EXPECT_EQ(retinues.bag().GetItemNum(kToken), 20) << "a refused change";
  notice.errorCode = 0;
  retinues.notifyRetinueBag(notice);
  EXPECT_EQ(retinues.bag().GetItemNum(kToken), 0);
}

TEST_F(RetinueRules, AnEquipOutsideTheThreePlacesOrRefusedChangesNothing) {
  ack_get_retinue_equiped_skills equipped;
  // The id in a place is the base id plus the level: 701000 at level 1 gives 701001. A record of
  // zeros leaves its place empty.
  equipped.skills = {{701000, 1}, {702000, 2}, {0, 0}, {701000, 3}};
  retinues.ackEquipedSkills(equipped);
  EXPECT_EQ(retinues.gethasEquipedSkills()[0].SkillId, 701001);
  EXPECT_EQ(retinues.gethasEquipedSkills()[1].SkillId, 702002);
  EXPECT_EQ(retinues.gethasEquipedSkills()[2].SkillId, 0) << "four records fill three places";

  // The first two answers are accepted but name a place outside 0 to 2; the third names a good
  // place but is refused.
  for (const auto& [error, slot] : {std::pair{0, -1}, {0, 3}, {1, 2}}) {
    ack_equip_retinue_skill answer;
    answer.errorCode = error;
    answer.slot = slot;
    answer.skillId = 702002;
    retinues.ackEquipSkill(answer);
    EXPECT_EQ(retinues.gethasEquipedSkills()[2].SkillId, 0) << "error " << error << ", slot " << slot;
  }

  // Learning 701000 at level 2 yields 701002, which also replaces the 701001 equipped in the first
  // place.
  ack_study_retinue_skill learned;
  learned.baseSkillId = 701000;
  learned.level = 2;
  retinues.ackLearnSkill(learned);
  EXPECT_EQ(retinues.getLearnedSkills(), std::vector<int>{701002}) << "a new family is appended";
  EXPECT_EQ(retinues.gethasEquipedSkills()[0].SkillId, 701002) << "and the equipped place follows";
  // A family that has not been learned is shown by its base id, hence 702000, even though 702002
  // is equipped.
  EXPECT_EQ(retinues.getSkillUIShowList(), (std::vector<int>{701002, 702000}));
}

TEST_F(RetinueRules, TheSpiritSpeakKeepsOneEntryAStepAndLightsForAnEmptyPlaceThatCouldBeFilled) {
  roster({record(1, kOwlModel)});
  ack_get_spiritspeak_info list;
  obj_spiritspeak_info entry;
  entry.spiritSpeakId = 1;
  entry.retinueIds = {0, 0, 0, 0};
  list.steps = {entry};
  retinues.ackGetSpiritspeakInfo(list);
  EXPECT_TRUE(retinues.getShowPsychicRedNode()) << "the owl fits the first place";

  // The answer carries the same step again, so it replaces the entry held. The other three places
  // stay empty, but the only retinue is bound now and the dot goes out.
  ack_do_spiritspeak bound;
  bound.step = entry;
  bound.step.retinueIds = {1, 0, 0, 0};
  bound.step.attack = 12;
  retinues.ackDoSpiritSpeak(bound);
  ASSERT_EQ(retinues.getSpiritSpeak().size(), 1u);
  EXPECT_EQ(retinues.getSpiritSpeak()[0].Atk, 12);
  EXPECT_EQ(retinues.getRetinueIDByStepAndPos(1, 0), 1);
  // A place beyond the four reads as empty.
  EXPECT_EQ(retinues.getRetinueIDByStepAndPos(1, 7), 0);
  EXPECT_FALSE(retinues.getShowPsychicRedNode());
}

// Following: the owner faces right at x 500, so the place to stand is x 400, give or take 20.
TEST_F(RetinueRules, ARetinueWalksOnlyWhenItStraysFromItsPlace) {
  // toX is looked at only for the cases that walk.
  struct Case {
    engine::Point at;
    bool walks;
    float toX;
  };
  // The cases sit on the edges: 380, 420 and y 220 are still near enough, one unit further starts
  // a walk. That walk goes to the place itself, not just back to within 20 of it.
  const Case cases[] = {
      {{380, 200}, false, 0},  {{420, 200}, false, 0}, {{379, 200}, true, 400},
      {{421, 200}, true, 400}, {{400, 220}, false, 0}, {{400, 221}, true, 400},
  };
  roster({record(1, kOwlModel, 1, 1)});
  auto* retinue = dynamic_cast<RetinueObjInScene*>(player()->getRetinue());
  ASSERT_NE(retinue, nullptr);
  player()->setPosition(500, 200);
  player()->setOrient(ObjOrientation::Right);
  for (const Case& c : cases) {
    // Ends the walk of the case before, which would otherwise carry the retinue away from the
    // position set next.
    retinue->MonsterAIStop();
    retinue->standStrongly("stand");
    retinue->setPosition(c.at);
    EXPECT_EQ(retinue->MonsterFallow(player()), c.walks) << c.at.x << "," << c.at.y;
    if (c.walks) {
      stage().run(3);
      EXPECT_NEAR(retinue->getPositionX(), c.toX, 1) << c.at.x << "," << c.at.y;
      EXPECT_NEAR(retinue->getPositionY(), 200, 1);
    }
  }
}

}  // namespace
