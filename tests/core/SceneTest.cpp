/*
 * Checks how a scene finds, updates and drops its objects, and how the figures and portals of a
 * town answer the player. Tests place objects in the battlefield's copy, or in the town after
 * moveTo, then step the stage and read the outcome. Objects that may be deleted on the way are
 * watched through Weak, which turns false when they go, or kept alive through a Handle. Scenes
 * update their objects by client id, so the test that depends on the order sets the ids itself.
 */
#include "config/world/NpcCfg.h"
#include "config/world/PortalCfg.h"
#include "core/object/NPC.h"
#include "core/object/ObjMgr.h"
#include "core/object/Portal.h"
#include "core/object/SceneManager.h"
#include "features/copy/LevelChooseDialog.h"
#include "support/game/Battlefield.h"
#include "uilogic/UIMgr.h"

namespace {

using engine::Point;
using engine::Weak;
using testing::ElementsAre;
using testing::IsEmpty;

class Scenes : public test::Battlefield {
 protected:
  // Uses the first NPC row of the configuration, whichever that is. The template id set here is
  // what a pick reports as the clicked NPC.
  NPC* addNpc(Point position) {
    const NpcCfgDef& row = NpcCfg::cfg.begin()->second;
    auto* npc = ObjMgr::createAs<NPC>(ObjType::Npc, row.resId);
    npc->setTpltID(row.id);
    place(npc, position, eGroupType::None);
    return npc;
  }
};

// All types draw from one counter that earlier tests have already moved, so the loop runs it up to
// its last id, 9999. The type None gets -1 and uses up no id: the portal still receives 1000 and
// the NPC 1001.
TEST(ClientIds, WrapRoundWithinTheirRange) {
  while (GameObject::generateObjClientInstID(ObjType::Npc) != 9999) continue;
  EXPECT_EQ(GameObject::generateObjClientInstID(ObjType::None), -1);
  EXPECT_EQ(GameObject::generateObjClientInstID(ObjType::Portal), 1000);
  EXPECT_EQ(GameObject::generateObjClientInstID(ObjType::Npc), 1001);
}

// Nearness goes by x alone. From x 500, left is 10 away and farLeft 30, although left stands far
// off in y. Two on the left outweigh the one on the right, which is only 5 away; with one on each
// side the nearer wins. The player is no target of its own.
TEST_F(Scenes, TheTargetIsTheNearestOnTheBusierSide) {
  LivingObject* right = addMonster({505, 390});
  LivingObject* left = addMonster({490, 0});
  LivingObject* farLeft = addMonster({470, 200});
  LivingObject* level = addMonster({500, 50});
  const auto choice = [&](const std::vector<LivingObject*>& candidates) { return player()->getNearestObj(candidates); };

  EXPECT_EQ(choice({farLeft, right, left}), left);
  EXPECT_EQ(choice({left, right}), right);
  EXPECT_EQ(choice({left, level, right}), level);
  EXPECT_EQ(choice({player()}), nullptr);
}

TEST_F(Scenes, OnlyLivingFoesInTheAreaCanBeAttacked) {
  Monster* foe = addMonster({600, 200});
  // Each of these four fails for one reason: outside the area, dead, of no side, or an enemy that
  // may not be attacked.
  addMonster({2100, 200});
  addMonster({600, 200})->setState(ObjState::Dead);
  addMonster({600, 200})->setGroupInfor({eGroupType::None});
  addMonster({600, 200})->setGroupInfor(eGroupType::Enemy, eTeamMateAffect::No, eEnemyBeAtk::No);
  Monster* ally = addMonster({600, 200});
  ally->setGroupInfor({eGroupType::Player});

  EXPECT_THAT(scene().getAreaCanAttackObjs(player(), player()->getGroupInfor(), false), ElementsAre(foe));
  // With the flag set, the player's own side counts too, the player included.
  EXPECT_THAT(scene().getAreaCanAttackObjs(player(), player()->getGroupInfor(), true),
              ElementsAre(player(), foe, ally));
  EXPECT_THAT(scene().getAreaSelfGroup(player(), false), ElementsAre(ally));
  EXPECT_THAT(scene().atkObjs(player()), ElementsAre(foe));

  // Facing left, the blow covers x 340 to 465, so the foe at 600 is out of reach though it may
  // still be attacked.
  player()->setOrient(ObjOrientation::Left);
  EXPECT_EQ(player()->calcAtkRect(), engine::Rect(340, 180, 125, 40));
  EXPECT_THAT(scene().atkObjs(player()), IsEmpty());
}

// Here the group id decides: the monster that shares id 1 with the player is no foe. An invisible
// one is left out, while the one at x 2100 counts, though a monster there is out of the area in a
// local scene.
TEST_F(Scenes, SynchronisedScenesGoByGroupId) {
  player()->setCtrlMode(ObjCtrlMode::Own);
  player()->setGroupID(1);
  addMonster({600, 200})->setGroupID(1);
  addMonster({600, 200})->setInvisible(true);
  Monster* farFoe = addMonster({2100, 200});
  EXPECT_THAT(scene().getAreaCanAttackObjs(player(), player()->getGroupInfor(), false), ElementsAre(farFoe));
}

TEST_F(Scenes, OnlyThePlayerOutlivesItsScene) {
  const Weak<Monster> first = addMonster({600, 200});
  const Weak<Monster> second = addMonster({700, 200});
  const Weak<Monster> marked = addMonster({800, 200});
  // The 2 counts the monsters that remain, second and marked; the player is not among them.
  EXPECT_EQ(scene().objLeave(first), 2);
  // Marking deletes nothing yet; the object goes with the next step.
  marked->readyToDelete();
  stage().step();
  EXPECT_FALSE(first || marked);
  ASSERT_TRUE(second);

  // Moving on removes the old scene together with its last monster. The player is carried over and
  // must come out running and no longer marked as leaving.
  moveTo(kTownID);
  stage().step();
  EXPECT_FALSE(second);
  EXPECT_EQ(SceneManager::getScene(kCopyID), nullptr);
  EXPECT_TRUE(player()->isRunning());
  EXPECT_FALSE(player()->mIsLeavingScene);
}

TEST_F(Scenes, AnObjectKeptAfterLeavingActsInTheNextSceneItJoins) {
  // The handle keeps the monster alive once the scene has let go of it; a Weak would not.
  const engine::Handle<Monster> kept = addMonster({600, 200});
  scene().objLeave(kept.get());
  ASSERT_TRUE(kept->mIsLeavingScene);

  // Joining again has to clear the leaving mark, or the walk ordered next would not be carried
  // out.
  place(kept.get(), {700, 200}, eGroupType::Enemy);
  kept->walkTo({800, 200}, 100, "run");
  stage().run(0.5f);
  EXPECT_FALSE(kept->mIsLeavingScene);
  EXPECT_GT(kept->getPositionX(), 700) << "its walk is carried out";
}

TEST_F(Scenes, AnObjectThatIsDestroyedWithoutLeavingDropsOut) {
  // No objLeave comes first, so the scene has to find out by itself that its entry is gone.
  ObjMgr::remove(addMonster({600, 200}));
  stage().step(2);
  EXPECT_THAT(scene().getObjsByType(ObjType::Monster), IsEmpty());
}

TEST_F(Scenes, AnObjectMayRemoveItsSceneFromItsOwnUpdate) {
  struct Exit : GameObject {
    using GameObject::GameObject;
    // Removes the scene while that scene is still going through its objects, so the pass must bear
    // losing its own list.
    void update(float) override { SceneManager::removeScene(getScene()); }
  };
  auto* exit = engine::make<Exit>(ObjType::Npc, player()->getResID());
  exit->setSceneID(kCopyID);
  SceneManager::objJoinScene(exit);
  // Still in the scene when it is removed, and has to go with it.
  const Weak<Monster> later = addMonster({600, 200});
  stage().step(2);
  EXPECT_THAT(SceneManager::mScenes, IsEmpty());
  EXPECT_FALSE(later);
}

TEST_F(Scenes, AnObjectThatJoinsDuringTheUpdateWaitsForTheNextPass) {
  // The scene updates by ids: one that joins behind the entry that the update visits next is first updated in the
  // next pass, wherever it falls among the others.
  struct Counted : GameObject {
    using GameObject::GameObject;
    void update(float) override { ++updates; }
    int updates = 0;
  };
  struct Spawner : GameObject {
    using GameObject::GameObject;
    // Joins the waiting object in the middle of the scene's pass, and only once, as the pointer is
    // cleared afterwards.
    void update(float) override {
      if (!spawned) return;
      SceneManager::objJoinScene(spawned);
      spawned = nullptr;
    }
    GameObject* spawned = nullptr;
  };
  // The id is set before joining, because it decides the object's place in the pass.
  const auto join = [&](GameObject* obj, int id) {
    obj->setClientInstID(id);
    obj->setSceneID(kCopyID);
    SceneManager::objJoinScene(obj);
  };
  auto* spawner = engine::make<Spawner>(ObjType::Npc, player()->getResID());
  auto* next = engine::make<Counted>(ObjType::Npc, player()->getResID());
  join(spawner, 5000);
  join(next, 5002);
  // 5001 falls between the spawner at 5000 and the next entry at 5002, where a pass under way
  // could still run into it; 4000 falls before the spawner. Both must wait.
  for (const int id : {5001, 4000}) {
    // The handle owns the newcomer until the spawner, which holds a plain pointer, has handed it
    // to the scene.
    const engine::Handle<Counted> newcomer = engine::make<Counted>(ObjType::Npc, player()->getResID());
    newcomer->setClientInstID(id);
    newcomer->setSceneID(kCopyID);
    spawner->spawned = newcomer.get();
    const int before = next->updates;
    scene().update(0.1f);
    EXPECT_EQ(next->updates, before + 1) << "the entry after it is still visited, once";
    EXPECT_EQ(newcomer->updates, 0) << id;
    scene().update(0.1f);
    EXPECT_EQ(newcomer->updates, 1) << id;
  }
}

TEST_F(Scenes, ATownHidesWhatIsOffTheScreen) {
  moveTo(kTownID);
  // An x of exactly 0 still counts as on the screen; one unit further left is hidden.
  const NPC* onTheEdge = addNpc({0, 200});
  const NPC* beyond = addNpc({-1, 200});
  stage().step();
  EXPECT_TRUE(onTheEdge->isVisible());
  EXPECT_FALSE(beyond->isVisible());
}

TEST_F(Scenes, APickedNpcCallsThePlayerOver) {
  moveTo(kTownID);
  NPC* npc = addNpc({1000, 250});
  npc->onPick();
  EXPECT_EQ(Game::current()->getClickNPCid(), npc->getTpltID());
  // The clicked id goes back to 0 once the player has arrived, so it serves as the sign that the
  // walk is over.
  ASSERT_TRUE(stage().runUntil([] { return Game::current()->getClickNPCid() == 0; }));
  EXPECT_TRUE(npc->isRectPickNpc(player()->getBoundingBox()));
  EXPECT_EQ(player()->getState(), ObjState::Idle);
}

TEST_F(Scenes, AnNpcStretchesNowAndThenAndWearsOneSign) {
  moveTo(kTownID);
  NPC* npc = addNpc({800, 200});
  // The second round shows that the wait starts again after a stretch.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(stage().runUntil([&] { return npc->getAnimationName() == "physical_1"; }, 7.1f));
    ASSERT_TRUE(stage().runUntil([&] { return npc->getAnimationName() == "stand"; }, 3));
  }

  // Signs are children of the NPC: the second sign replaces the first, so the count rises by one
  // and not by two, and the empty sign takes it back to where it was.
  const int bare = npc->getChildCount();
  npc->showQuestSign(kQuestToAccept);
  npc->showQuestSign(kQuestToHandIn);
  EXPECT_EQ(npc->getChildCount(), bare + 1);
  npc->showQuestSign(kNoQuestSign);
  EXPECT_EQ(npc->getChildCount(), bare);
}

TEST_F(Scenes, APortalFiresOnceForEachStepInside) {
  moveTo(kTownID);
  auto* portal = ObjMgr::createAs<Portal>(ObjType::Portal, PortalCfg::cfg.begin()->second.resID);
  portal->mIsToCopy = true;
  portal->mTargetScenes = {kCopyID};
  // The player stands right on the portal, but a hidden portal does not fire.
  portal->setVisible(false);
  place(portal, kPlayerPosition, eGroupType::None);
  // Each call moves the stage on by one step, so it gives the portal a new chance to fire as well
  // as reading the result.
  const auto hasFired = [&] {
    stage().step();
    return Game::current()->getClickPortalID() == portal->getClientInstID();
  };
  EXPECT_FALSE(hasFired());

  portal->setVisible(true);
  EXPECT_TRUE(hasFired());
  uiMgr().close<LevelChooseDialog>();
  player()->walkTo({1000, 200}, 0, "run");  // it would be stopped again by a second firing
  stage().run(2);
  // Reaching the exact goal shows that the portal did not fire again while the player was still
  // walking out of it.
  EXPECT_EQ(player()->getPosition(), Point(1000, 200));
  EXPECT_FALSE(hasFired());
}

}  // namespace
