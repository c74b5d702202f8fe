#include <limits>

#include "common/Clock.h"
#include "config/pet/PetCfg.h"
#include "config/system/SeparateValues.h"
#include "config/world/MonsterCfg.h"
#include "core/object/Monster.h"
#include "core/object/PetMonster.h"
#include "core/sync/SyncFightingMgr.h"
#include "protocol/messages/Scene.h"
#include "protocol/messages/Sync.h"
#include "support/game/Battlefield.h"
#include "tcp/RequestLock.h"

namespace {

constexpr int kPlayerSyncId = 1;
constexpr int kSideOfPlayers = 1;
constexpr int kSideOfMonsters = 2;
constexpr std::time_t kNoon = 1767614400;
constexpr int kKeepID = 505001;  // a synchronised team copy

obj_pos_info at(int syncId, engine::Point point) {
  obj_pos_info position;
  position.syncId = syncId;
  position.facing = static_cast<int>(ObjOrientation::Left);
  position.x = point.x;
  position.y = point.y;
  return position;
}

obj_worldnpc_info npc(int monsterId, int hp = test::Battlefield::kHp) {
  obj_worldnpc_info monster;
  monster.monsterId = monsterId;
  monster.maxHp = test::Battlefield::kHp;
  monster.hp = hp;
  monster.groupId = kSideOfMonsters;
  return monster;
}

obj_attackedTarget blow(int targetSyncId, int hpLeft, int comboStep, int hitType = 2) {
  obj_attackedTarget hit;
  hit.attackerSyncId = kPlayerSyncId;
  hit.targetSyncId = targetSyncId;
  hit.hp = hpLeft;
  hit.hitType = hitType;
  hit.comboStep = comboStep;
  return hit;
}

/// The player stands in a synchronised scene with the manager of the game, which plays back what a test hands it.
class Sync : public test::Battlefield {
 protected:
  Sync() {
    Game::mSyncFightingMgr = &mSync;
    player()->setSyncID(kPlayerSyncId);
    player()->setGroupID(kSideOfPlayers);
    player()->setCtrlMode(ObjCtrlMode::Own);
  }
  ~Sync() override { Game::mSyncFightingMgr = nullptr; }

  /// A monster of the server's, as a snapshot or a notice brings it.
  Monster* addSyncMonster(int syncId, engine::Point point, int hp = kHp) {
    notify_worldnpc_enter_scene notice;
    notice.npcPositions = {at(syncId, point)};
    notice.npcs = {npc(kSlime, hp)};
    mSync.notifyNewMonsters(notice);
    return mSync.getMonsters().contains(syncId) ? mSync.getMonsters().at(syncId).get() : nullptr;
  }

  void damage(std::vector<obj_attackedTarget> hits) {
    notify_sync_damage notice;
    notice.hits = std::move(hits);
    mSync.notifySyncDamage(notice);
  }

  SyncFightingMgr mSync;
};

TEST_F(Sync, ListsOfUnequalLengthAndUnknownRowsBuildOnlyWhatIsWhole) {
  notify_worldnpc_enter_scene monsters;
  monsters.npcPositions = {at(10, {600, 200}), at(11, {700, 200}), at(12, {800, 200})};
  monsters.npcs = {npc(kSlime), npc(999999)};  // the third position has no record, the second no row
  mSync.notifyNewMonsters(monsters);
  ASSERT_EQ(mSync.getMonsters().size(), 1u);
  EXPECT_EQ(mSync.getObj4SyncID(10)->getPosition(), engine::Point(600, 200));
  EXPECT_EQ(mSync.getObj4SyncID(11), nullptr);
  EXPECT_EQ(mSync.getObj4SyncID(12), nullptr);

  notify_new_roles roles;
  roles.rolePositions = {at(20, {600, 250}), at(21, {650, 250})};
  obj_worldrole_info stranger;
  stranger.roleId = 77;
  stranger.name = "Nobody";
  stranger.templateId = 999;  // no such template
  roles.roles = {stranger};
  obj_worldpet_info pet;
  pet.ownerSyncId = 20;  // never made
  pet.templateId = 1;
  roles.petPositions = {at(30, {600, 260})};
  roles.pets = {pet};
  mSync.notifyNewRoles(roles);
  EXPECT_TRUE(mSync.getRoles().empty());
  EXPECT_EQ(mSync.getObj4SyncID(30), nullptr);
  EXPECT_EQ(mSync.getName4SyncID(20), " ");

  // A known player brings a pet of no template; a snapshot of a scene without a row is dropped whole.
  roles.roles[0].templateId = 1;
  roles.pets[0].templateId = 999;
  mSync.notifyNewRoles(roles);
  ASSERT_EQ(mSync.getRoles().size(), 1u);
  EXPECT_EQ(mSync.getRole4SyncID(20)->getPet(), nullptr);
  EXPECT_EQ(mSync.getName4SyncID(20), "Nobody");
  roles.rolePositions.clear();
  roles.pets[0].templateId = 1;
  mSync.notifyNewRoles(roles);
  const LivingObject* fox = mSync.getObj4SyncID(30);
  ASSERT_TRUE(fox) << "a pet is found by its sync id, through its owner";
  EXPECT_EQ(fox, mSync.getRole4SyncID(20)->getPet());
  EXPECT_EQ(fox->getCtrlMode(), ObjCtrlMode::Remote);
  // It strikes with the hit delays of the monster that it fights as, so that its last blow lands when it should.
  const auto* remotePet = static_cast<const PetMonster*>(fox);
  const MonsterCfgDef* body = MonsterCfg::getCfg(remotePet->getMonterTpltID());
  ASSERT_TRUE(body && !body->attackDelayTimes.empty());
  EXPECT_GT(remotePet->getAttackDelay(1), 0);
  EXPECT_EQ(remotePet->getAttackDelay(1), body->attackDelayTimes[0]);
  EXPECT_EQ(remotePet->mGrowthType, body->getGrowthType());
  EXPECT_EQ(remotePet->getStagevalue(), remotePet->mPetCfg->getStageBorn());

  ack_get_scene_objects snapshot;
  snapshot.npcPositions = monsters.npcPositions;
  snapshot.npcs = monsters.npcs;
  player()->setCtrlMode(ObjCtrlMode::Local);
  mSync.setSceneModID(999);
  mSync.ackgetSceneObjects(snapshot);
  EXPECT_EQ(player()->getCtrlMode(), ObjCtrlMode::Local);
  EXPECT_EQ(mSync.getMonsters().size(), 1u);
}

TEST_F(Sync, ADelayedLastBlowIsNotCountedAgainByTheNextFigure) {
  Monster* slime = addSyncMonster(10, {600, 200});
  ASSERT_TRUE(slime);
  const int lastStep = SeparateValues::sRoleMaxCombo;

  // The last blow of a combo waits for its hit delay; the server's next figure already counts it.
  damage({blow(10, 8000, lastStep)});
  EXPECT_EQ(slime->getHp(), kHp);
  damage({blow(10, 7000, 1)});
  stage().run(2);
  EXPECT_EQ(slime->getHp(), 7000);

  // A heal that follows a waiting blow starts from what the blow left.
  damage({blow(10, 5000, lastStep)});
  damage({blow(10, 6000, 1)});
  stage().run(2);
  EXPECT_EQ(slime->getHp(), 6000);

  // Two last blows in a row both land, also from an attacker without hit delays.
  player()->mAttackTimes.clear();
  damage({blow(10, 4000, lastStep), blow(10, 3000, lastStep)});
  stage().run(2);
  EXPECT_EQ(slime->getHp(), 3000);

  // One that is still on its way to the player when the scene is left does not follow it out.
  player()->mAttackTimes = {0.3f};
  damage({blow(kPlayerSyncId, kHp - 500, lastStep)});
  mSync.ackLeaveSyncScene({});
  stage().run(2);
  EXPECT_EQ(player()->getHp(), kHp);
}

TEST_F(Sync, DamageRecordsFollowTheServersFigure) {
  Monster* slime = addSyncMonster(10, {600, 200}, 5000);
  ASSERT_TRUE(slime);
  struct Case {
    int hpLeft, comboStep, hitType, expected;
  };
  for (const Case c : {Case{5000, -2, 2, 5000},  // no change: a 0 and nothing else
                       {4000, 1, 1, 5000},       // a miss does no damage
                       {6000, 3, 1, 6000},       // a rise is a heal, whatever the step and the type
                       {5500, -2, 2, 5500},      // a change that is no blow
                       {5000, 2, 3, 5000}}) {
    damage({blow(10, c.hpLeft, c.comboStep, c.hitType)});
    EXPECT_EQ(slime->getHp(), c.expected) << c.hpLeft << " after step " << c.comboStep;
  }
  damage({blow(99, 1, 1), blow(10, 0, 1)});  // an unknown target is passed over
  EXPECT_TRUE(slime->isDead());
}

TEST_F(Sync, ASoulStarBuffAlwaysRunsOutAndTakesItsGraphicAlong) {
  Monster* slime = addSyncMonster(10, {600, 200});
  ASSERT_TRUE(slime);
  slime->mAreaRect = kArea;  // awake, as in the area that is fought in
  const auto graphics = [&] {
    int count = 0;
    for (const engine::Node* child : slime->getChildren()) {
      const auto* object = dynamic_cast<const GameObject*>(child);
      if (object && object->getObjType() == ObjType::SkillEffect) ++count;
    }
    return count;
  };
  constexpr int kSpeedUp = 12;
  struct Case {
    int kind, durationMs;
    bool shown;
  };
  for (const Case c : {Case{kSpeedUp, 500, true}, {kSpeedUp, 0, true}, {kSpeedUp, -300, true}, {99, 500, false}}) {
    notify_sync_soulskill_buff buff;
    buff.syncId = 10;
    buff.resourceId = 1;
    buff.effectKind = c.kind;
    buff.durationMs = c.durationMs;
    mSync.notifySynSoulSkillEffect(buff);
    EXPECT_EQ(graphics(), c.shown ? 1 : 0) << c.kind << " for " << c.durationMs << " ms";
    stage().run(1);
    EXPECT_EQ(graphics(), 0) << c.kind << " for " << c.durationMs << " ms";
  }

  // A transform hides the fighter for its time, also one of less than a second, and one of none hides nothing.
  constexpr int kTransform = 8;
  for (const int durationMs : {800, 0}) {
    notify_sync_soulskill_buff transform;
    transform.syncId = 10;
    transform.resourceId = 1;
    transform.effectKind = kTransform;
    transform.durationMs = durationMs;
    mSync.notifySynSoulSkillEffect(transform);
    EXPECT_EQ(slime->isVisible(), durationMs == 0) << durationMs << " ms";
    stage().run(1);
    EXPECT_TRUE(slime->isVisible()) << durationMs << " ms";
  }
}

TEST_F(Sync, AStopSnapsNearAndFarAndIsWalkedToInBetween) {
  struct Case {
    float distance;
    bool walks;
  };
  int syncId = 40;
  for (const Case c : {Case{69.9f, false}, {70, true}, {500, true}, {500.1f, false}}) {
    Monster* slime = addSyncMonster(++syncId, {600, 200});
    ASSERT_TRUE(slime);
    notify_sync_stop stop;
    stop.syncId = syncId;
    stop.x = 600 + c.distance;
    stop.y = 200;
    mSync.notifySyncStop(stop);
    stage().step();
    EXPECT_EQ(slime->getState() == ObjState::Walk, c.walks) << c.distance;
    EXPECT_EQ(slime->getPositionX() == stop.x, !c.walks) << c.distance;
  }

  const LivingObject* last = mSync.getObj4SyncID(syncId);
  const engine::Point before = last->getPosition();
  notify_sync_stop wild;
  wild.syncId = syncId;
  wild.x = std::numeric_limits<float>::quiet_NaN();
  mSync.notifySyncStop(wild);
  notify_sync_motion far;
  far.syncId = syncId;
  far.speedX = std::numeric_limits<float>::infinity();
  mSync.notifySyncMotion(far);
  EXPECT_EQ(last->getPosition(), before) << "what is no number moves nothing";
}

TEST_F(Sync, OwnFightersAreFoundAndInvincibilityCountsWholeSeconds) {
  EXPECT_EQ(mSync.getObj4SyncID(kPlayerSyncId), player());
  EXPECT_TRUE(mSync.isMyself(kPlayerSyncId));
  EXPECT_EQ(mSync.getObj4SyncID(-5), nullptr);
  player()->setSyncID(0);
  EXPECT_EQ(mSync.getObj4SyncID(0), nullptr) << "the id of all that stands outside such a scene";
  player()->setSyncID(kPlayerSyncId);

  notify_sync_invincible_state shield;
  shield.syncId = kPlayerSyncId;
  shield.invincibleMs = 999;
  mSync.notifyInvincibleState(shield);
  EXPECT_FALSE(player()->getIsInvincibleState());
  shield.invincibleMs = 2500;
  mSync.notifyInvincibleState(shield);
  EXPECT_TRUE(player()->getIsInvincibleState());
  EXPECT_EQ(player()->getInvincibleTimes(), 2);
}

TEST_F(Sync, APingWaitsForItsAnswerAndARefusedLeaveKeepsTheFight) {
  Clock::set(kNoon);  // the time of a ping is its name
  mSync.refreshPing();
  ASSERT_TRUE(mSync.hasPingOutstanding());
  ack_ping stranger;
  stranger.seconds = 1;
  mSync.ackPing(stranger);
  EXPECT_TRUE(mSync.hasPingOutstanding()) << "an answer to another ping";
  ack_ping echo;
  echo.seconds = static_cast<int>(Clock::nowMicros() / 1'000'000);
  echo.microseconds = static_cast<int>(Clock::nowMicros() % 1'000'000);
  mSync.ackPing(echo);
  EXPECT_FALSE(mSync.hasPingOutstanding());

  ASSERT_TRUE(Utils::lockTcpMsg(RequestLock::TeamCopyRoom));
  ack_leave_world_scene refusal;
  refusal.errorCode = 1;
  mSync.ackLeaveSyncScene(refusal);
  EXPECT_FALSE(Utils::TcpMsgIsLocked(RequestLock::TeamCopyRoom));
  EXPECT_EQ(player()->getCtrlMode(), ObjCtrlMode::Own);
  EXPECT_EQ(player()->getSyncID(), kPlayerSyncId);

  // A ping that is still out when the scene is left does not hold back those of the next scene.
  mSync.refreshPing();
  mSync.ackLeaveSyncScene({});
  EXPECT_FALSE(mSync.hasPingOutstanding());
  EXPECT_EQ(player()->getCtrlMode(), ObjCtrlMode::Local);
  EXPECT_EQ(player()->getSyncID(), 0);
}

TEST_F(Sync, ANextAreaWalksThePartyOnUntilAHitEndsTheWalk) {
  constexpr engine::Point kNextArea{1500, 200};
  mSync.notifySyncCutScene(kNextArea);
  EXPECT_EQ(player()->getState(), ObjState::Idle) << "a copy of this client's own has no such notice";
  EXPECT_EQ(Game::getState(), GameState::Playing);

  moveTo(kKeepID);
  Monster* slime = addSyncMonster(10, {600, 200});
  Monster* afar = addSyncMonster(11, {3000, 200});  // outside the area
  ASSERT_TRUE(slime && afar);
  mSync.notifySyncCutScene(kNextArea);
  EXPECT_EQ(Game::getState(), GameState::MovingOn);
  EXPECT_EQ(player()->getState(), ObjState::Walk);
  EXPECT_FALSE(mSync.getObj4SyncID(10)) << "the area's monsters go";
  EXPECT_EQ(mSync.getObj4SyncID(11), afar);
  EXPECT_FALSE(mSync.getIsNotifyCutScene());

  damage({blow(kPlayerSyncId, kHp - 100, 1)});
  EXPECT_EQ(Game::getState(), GameState::Playing);
  EXPECT_EQ(player()->getHp(), kHp - 100);
}

}  // namespace
