// Entering a synchronised scene, its areas, the notices that start and end its fights, and leaving it.

#include "core/sync/SyncFightingMgr.h"

#include <algorithm>
#include <cmath>

#include "common/Log.h"
#include "common/MultiLanguageAdapter.h"
#include "config/system/SeparateValues.h"
#include "config/world/SceneCfg.h"
#include "core/CoreSide.h"
#include "core/CreateGameObjFunData.h"
#include "core/World.h"
#include "core/combat/SkillAction.h"
#include "core/combat/SoulStarSkillMod.h"
#include "core/object/CutePetObjInScene.h"
#include "core/object/Monster.h"
#include "core/object/PetMonster.h"
#include "core/object/Scene.h"
#include "core/object/SceneManager.h"
#include "core/role/MainRole.h"
#include "core/sync/SyncDescriptions.h"
#include "engine/scene/Director.h"
#include "graph/MapLayer.h"
#include "hooks/DailyPvpEvents.h"
#include "hooks/Events.h"
#include "hooks/FighterEvents.h"
#include "hooks/ModeEvents.h"
#include "hooks/SyncScreenEvents.h"
#include "hooks/TeamRoomEvents.h"
#include "hooks/TreasureFightEvents.h"
#include "protocol/messages/Scene.h"
#include "protocol/messages/Sync.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"

namespace {

// Takes the client into a scene that the server drives, keeps its fighters in maps by sync id, and
// takes it out again. An accepted entry answer empties the maps and asks for the snapshot, whose
// answer enters the scene and queues the other fighters for building. Later notices add and remove
// fighters, walk the party on to the next area and publish events for the screens. An accepted
// leave answer first clears the shared state and then runs the way out that fits the scene type.
constexpr int kTextLeftTheFight = 66189;
constexpr int kTextJoinedTheFight = 66342;
constexpr int kTextLeftWithScore = 66349;

SceneType sceneType() { return coreSide().getMainRoleSceneType(); }

// The partner events, the last-area check and the events that start and end a team fight apply to
// these two types alone.
bool isTeamCopy(SceneType type) { return type == SceneType::SyncTeamCopy || type == SceneType::ZodiacCopy; }

void centreTip(const std::string& text) { coreSide().showPromptTips(text, false, engine::winSize().center()); }

/// Pairs the records of a list with the positions of the list before it. The server sends them side by side; a record
/// without its position, or a position without its record, is dropped.
template <typename Record, typename Make>
std::vector<Make> pairUp(const std::vector<obj_pos_info>& positions, const std::vector<Record>& records,
                         Make (*make)(const Record&, const obj_pos_info&)) {
  std::vector<Make> made;
  // The shorter list sets the count: 3 positions with 2 records make 2 entries, and an empty list
  // on either side makes none.
  const std::size_t count = std::min(positions.size(), records.size());
  for (std::size_t index = 0; index < count; ++index) made.push_back(make(records[index], positions[index]));
  return made;
}

// A plain function, because pairUp takes a function pointer and deduces both the record and the
// result type from its signature.
SyncMonsterInfor monsterInfor(const obj_worldnpc_info& monster, const obj_pos_info& position) {
  return {monster, position};
}
SyncRetinueInfor retinueInfor(const obj_worldretinue_info& retinue, const obj_pos_info& position) {
  return {retinue, position};
}
SyncCutePetInfor cutePetInfor(const obj_worldcutepet_info& cutePet, const obj_pos_info& position) {
  return {cutePet, position};
}

/// Queues the batch for the game's factory `create`.
template <auto create, typename Description>
void queue(std::vector<Description> batch, const char* progress, const char* done) {
  if (batch.empty()) return;
  // The unary plus turns the captureless lambda into a function pointer. It can name `create`
  // without a capture because that is a template argument.
  CreateGameObjFunData entry(
      +[](const Description& made) { (coreSide().*create)(made); }, std::move(batch));
  entry.progressText = progress;
  entry.doneText = done;
  coreSide().addPreCreateObjData(std::move(entry));
}

// Followers go before the role, through which they are reached. A dead pet or retinue is left
// alone, and the pet, the retinue and the role lose their skill actions before they leave.
void leaveWithFollowers(Role& role) {
  if (PetMonster* pet = role.getPet(); pet && !pet->isDead()) {
    pet->removeAllSkillAction();
    SceneManager::objLeaveScene(pet);
  }
  if (Monster* retinue = role.getRetinue(); retinue && !retinue->isDead()) {
    retinue->removeAllSkillAction();
    SceneManager::objLeaveScene(retinue);
  }
  if (LivingObject* cutePet = role.getCutePet()) {
    // Another kind of cute pet makes the cast null; it has no AI to stop here and simply leaves
    // the scene.
    if (auto* companion = dynamic_cast<CutePetObjInScene*>(cutePet)) companion->MonsterAIStop();
    SceneManager::objLeaveScene(cutePet);
  }
  role.removeAllSkillAction();
  SceneManager::objLeaveScene(&role);
}

// The flag travels in the event unchanged: the team copies pass true on leaving, the other callers
// keep false.
void closeResultScreens(bool passToo = false) { events::publish(SyncResultsClosing{passToo}); }

}  // namespace

// Defaulted here and not in the header, where Role, Monster and engine::Node are only declared.
SyncFightingMgr::SyncFightingMgr() = default;

SyncFightingMgr::~SyncFightingMgr() {
  Tcp::setIsProcessMultiPackets(false);  // the game may end in mid-fight
  // The references are weak, so a model that was destroyed earlier reads null and is skipped.
  for (auto& [resId, model] : mPreloadedModels) {
    if (model) model->removeFromParent();
  }
}

// Entering

void SyncFightingMgr::ackEnterWorldSecne(const ack_enter_world_scene& answer) {
  if (answer.errorCode != 0) return coreSide().showError(answer.errorCode);
  // The maps are emptied before the snapshot is asked for, so its fighters never mix with those of
  // an earlier scene. The pings and preloaded models stay until clearSyncFightingData.
  mRoles.clear();
  mMonsters.clear();
  mNames.clear();
  mSceneInstID = answer.instanceId;
  // ackgetSceneObjects finds the scene's row by this id, so it has to be set before the request
  // goes out.
  mSceneModID = answer.sceneId;
  mIsAreaClear = false;
  mIsNotifyCutScene = false;
  reqGetSceneObjects();
}

void SyncFightingMgr::reqGetSceneObjects() { Tcp::send(req_get_scene_objects()); }

// Enters the scene, applies the own record at once and queues the rest by kind. Roles are queued
// ahead of pets, retinues and cute pets, whose records name an owner by sync id.
void SyncFightingMgr::ackgetSceneObjects(const ack_get_scene_objects& answer) {
  MainRole* self = World::mMainRole;
  const SceneCfgDef* scene = SceneCfg::getCfg(mSceneModID);
  // The row holds the point at which the character enters, so without it the snapshot is dropped
  // before any event or change of state.
  if (!coreSide().isPlaying() || !scene) {
    Log::error("the synchronised scene {} has no row; its snapshot is dropped", mSceneModID);
    return;
  }
  events::publish(SyncSceneEntering{});
  // Has to come before enterScene, while the character's scene id still names the place being
  // left.
  coreSide().setLastTownId(self->getSceneID());
  coreSide().enterScene(mSceneModID, {static_cast<float>(scene->bornX), static_cast<float>(scene->bornY)});
  // Stays on for the length of the stay; ackLeaveSyncScene and the destructor turn it off.
  Tcp::setIsProcessMultiPackets(true);
  self->setCtrlMode(ObjCtrlMode::Own);
  if (PetMonster* pet = self->getPet()) pet->mSoulStarSkillMod->init({});

  const std::size_t roleCount = std::min(answer.rolePositions.size(), answer.roles.size());
  std::vector<SyncRoleInfor> others;
  bool seenSelf = false;
  for (std::size_t index = 0; index < roleCount; ++index) {
    const obj_worldrole_info& role = answer.roles[index];
    if (isMyself(role)) {
      // The snapshot lists this player too. std::exchange returns the old flag, false for the
      // first own record and true for a repeated one, so the data is applied once and no double of
      // the main character is queued.
      if (!std::exchange(seenSelf, true)) setMyselfData(role, answer.rolePositions[index]);
      continue;
    }
    others.push_back({role, answer.rolePositions[index]});
  }
  queue<&CoreSide::createSingleSynRole>(std::move(others), "create syncrole", "create syncrole completed!");

  std::vector<SyncPetInfor> pets;
  const std::size_t petCount = std::min(answer.petPositions.size(), answer.pets.size());
  for (std::size_t index = 0; index < petCount; ++index) {
    // Each pet carries the answer's single control mode. The own pet is not filtered out here, as
    // the own role was above.
    pets.push_back({answer.pets[index], answer.petPositions[index], answer.petControlMode});
  }
  queue<&CoreSide::createSingleSynPet>(std::move(pets), "create syncpet", "create syncpet completed!");
  queue<&CoreSide::createSingleSynMonster>(pairUp(answer.npcPositions, answer.npcs, &monsterInfor),
                                           "create syncmonster", "create syncmonster completed!");
  queue<&CoreSide::createSingleSynRetiune>(pairUp(answer.retinuePositions, answer.retinues, &retinueInfor),
                                           "create syncretinue", "create syncretinue completed!");
  queue<&CoreSide::createSingleSynCutepet>(pairUp(answer.cutePetPositions, answer.cutePets, &cutePetInfor),
                                           "create synccutepet", "create synccutepet completed!");

  const std::vector<SceneType>& quick = SeparateValues::mNoLoagingScenes;
  // Scenes in this list do not wait for a loading phase: the queue is built on the spot, and the
  // hit points follow, since they need the finished fighters.
  if (std::find(quick.begin(), quick.end(), self->getSceneType()) != quick.end()) {
    coreSide().createAllObjData();
    showRoleHPInFightingUI();
  }
}

// Adds latecomers directly, without the creation queue, and again roles before followers. Records
// of this player and of its followers are skipped.
void SyncFightingMgr::notifyNewRoles(const notify_new_roles& notice) {
  const std::size_t roleCount = std::min(notice.rolePositions.size(), notice.roles.size());
  for (std::size_t index = 0; index < roleCount; ++index) {
    const obj_worldrole_info& role = notice.roles[index];
    if (isMyself(role)) continue;
    addRole2Scene(role, notice.rolePositions[index]);
    if (sceneType() == SceneType::GuildTreasureFight)
      centreTip(localText(kTextJoinedTheFight, role.guildName, role.name));
  }
  for (std::size_t index = 0; index < std::min(notice.petPositions.size(), notice.pets.size()); ++index) {
    // The owner's id is tested, not the pet's own, so the test does not depend on the own pet
    // having its sync id yet.
    if (!isMyself(notice.pets[index].ownerSyncId)) addPet2Scene(notice.pets[index], notice.petPositions[index]);
  }
  for (std::size_t index = 0; index < std::min(notice.retinuePositions.size(), notice.retinues.size()); ++index) {
    const obj_worldretinue_info& retinue = notice.retinues[index];
    if (!isMyself(retinue.ownerSyncId)) addRetiune2Scene(retinue, notice.retinuePositions[index]);
  }
  for (std::size_t index = 0; index < std::min(notice.cutePetPositions.size(), notice.cutePets.size()); ++index) {
    const obj_worldcutepet_info& cutePet = notice.cutePets[index];
    if (!isMyself(cutePet.ownerSyncId)) addCutePet2Scene(cutePet, notice.cutePetPositions[index]);
  }
  // Sent once per notice and after all additions, so a listener that counts the players sees the
  // final set.
  if (sceneType() == SceneType::DailyPvp) events::publish(DailyPvpPlayersChanged{});
}

void SyncFightingMgr::notifyNewMonsters(const notify_worldnpc_enter_scene& notice) {
  const std::size_t count = std::min(notice.npcPositions.size(), notice.npcs.size());
  for (std::size_t index = 0; index < count; ++index) addMonster2Scene(notice.npcs[index], notice.npcPositions[index]);
}

// The last known round trip is published before the timers start, so the display has a value ahead
// of the first tick.
void SyncFightingMgr::starShowPing() {
  if (sceneType() == SceneType::GuildTreasureFight) events::publish(TreasureRoomStarting{});
  events::publish(PingShown{Tcp::mPingSec});
  coreSide().startPerSecTimer();
  coreSide().startAnyTimer(0.2f);
  events::publish(MainRoleHpChanged{});
}

// A teammate is announced in a team copy and passed over elsewhere; anyone else is shown only in
// the arena, as the opponent.
void SyncFightingMgr::showRoleHPInFightingUI() {
  const SceneType type = sceneType();
  for (const auto& [syncId, role] : mRoles) {
    if (!role) continue;
    if (role->mIsTeammate) {
      if (isTeamCopy(type)) events::publish(SyncPartnerJoined{type, role});
    } else if (type == SceneType::SyncArena) {
      // The last flag is false because this is a role; refreshHud sets it for a pet.
      events::publish(OpponentHpShown{role->getHp(), role->getMaxHp(), true, false});
      events::publish(OpponentShown{role});
    }
  }
}

void SyncFightingMgr::startFighting() { Tcp::send(req_sync_scene_ready()); }

// Players leaving

void SyncFightingMgr::notifyRoleLeaveScene(const notify_worldplayer_leave_scene& notice) {
  const SceneType type = sceneType();
  if (type == SceneType::Town || isMyself(notice.syncId) || !getObj4SyncID(notice.syncId)) return;
  // Once the arena has no enemies left, a departure is ignored: no tip, no removal and no
  // SyncOpponentsGone.
  if (type == SceneType::SyncArena && isEmenyClear()) return;

  const std::string name = getName4SyncID(notice.syncId);
  // With the last area cleared, a partner's departure from a team copy needs no tip. In an earlier
  // area, or with a monster still in the map, it is announced; without a map layer the area counts
  // as not cleared.
  const bool lastAreaCleared = World::mMapLayer && World::mMapLayer->isLastArea() && mMonsters.empty();
  if (type == SceneType::SyncArena || (isTeamCopy(type) && !lastAreaCleared)) {
    coreSide().showPromptTips(localText(kTextLeftTheFight, name), false, {});
  }
  // Published before the role leaves the scene, so listeners receive a pointer to a role that is
  // still there.
  if (Role* role = getRole4SyncID(notice.syncId); role && isTeamCopy(type)) {
    events::publish(SyncPartnerLeft{type, role});
  }
  if (Role* role = getRole4SyncID(notice.syncId); role && !role->isDead()) {
    // Erasing the entry does not destroy the role, since the map only refers to it; the pointer
    // found above carries it on.
    mRoles.erase(notice.syncId);
    leaveWithFollowers(*role);
  }
  // all_of is true for an empty map, so the departure of the only opponent counts. If 12 is a
  // teammate and 15 an opponent, the event follows when 15 leaves and not before.
  if (sceneType() == SceneType::SyncArena &&
      std::ranges::all_of(mRoles, [](const auto& entry) { return !entry.second || entry.second->mIsTeammate; })) {
    events::publish(SyncOpponentsGone{SceneType::SyncArena});
  }
  if (sceneType() == SceneType::DailyPvp) events::publish(DailyPvpPlayersChanged{});
}

// Only shows a tip and removes nobody. It joins the name of the player who left to the points in
// this player's own entry; without such an entry nothing is shown.
void SyncFightingMgr::notifyRoleLeaveTreasureFightScene(int syncId,
                                                        const std::vector<obj_treasurecopy_getscore>& scores) {
  const SceneType type = sceneType();
  if (type == SceneType::Town || isMyself(syncId) || !getObj4SyncID(syncId) || !World::mMainRole) return;
  for (const obj_treasurecopy_getscore& score : scores) {
    if (score.syncId == World::mMainRole->getSyncID() && type == SceneType::GuildTreasureFight) {
      centreTip(localText(kTextLeftWithScore, getName4SyncID(syncId), score.points));
      break;
    }
  }
}

// Areas

void SyncFightingMgr::notifySyncCutScene(Point point) {
  // Outside such a scene there is no next area, and a town must not be walked across.
  if (!isSynchronised(sceneType()) || !std::isfinite(point.x) || !std::isfinite(point.y)) return;
  removeAreaMonstersFromSynScene();
  // checkCutScene acts only while this is set and clears it itself, so one notice is not walked
  // twice.
  mIsNotifyCutScene = true;
  mCutScenePoint = point;
  checkCutScene();
}

void SyncFightingMgr::removeAreaMonstersFromSynScene() {
  const Scene* scene = World::mMainRole ? World::mMainRole->getScene() : nullptr;
  if (!scene) return;
  for (GameObject* object : scene->getAreaObjsByType(ObjType::Monster)) {
    auto* monster = static_cast<Monster*>(object);
    if (monster->isDead()) continue;
    // Forgotten at once, so that isCurMonsterClear no longer counts a monster that is on its way
    // out.
    mMonsters.erase(monster->getSyncID());
    monster->removeAllNoOverlapAction();
    monster->removeAllSkillAction();
    monster->readyToDelete();
  }
}

// Clears the running actions, sends the own character and its pet to the point, and enters
// MovingOn, which notifySyncDamage can turn back to Playing. Other players are not walked here;
// notifySyncMotion moves them.
void SyncFightingMgr::checkCutScene() {
  if (!mIsNotifyCutScene) return;
  SkillAction::clearAllSkillAction();
  coreSide().clearNoOverlapActions();
  for (const auto& [syncId, role] : mRoles) {
    if (role && role->mIsTeammate && !role->isDead()) role->clearState();
  }
  if (MainRole* self = World::mMainRole; self && !self->isDead()) {
    self->walkToStrongly(mCutScenePoint, "run");
    if (PetMonster* pet = self->getPet(); pet && !pet->isDead()) {
      // Without a target the pet's AI has nothing to turn back to during the walk.
      pet->mAiTarget = nullptr;
      pet->walkToStrongly(mCutScenePoint, "run");
    }
    coreSide().showGoGo();
  }
  World::setState(GameState::MovingOn);
  // Reset even when the main character is dead or gone, so the notice is used up either way.
  mIsAreaClear = false;
  mIsNotifyCutScene = false;
}

// In the last area the screens are told that it is cleared; in an earlier one the map layer goes
// on to the next.
void SyncFightingMgr::syncAreaMonsterClear() {
  const SceneType type = sceneType();
  if (!isTeamCopy(type) || !World::mMapLayer) return;
  if (World::mMapLayer->isLastArea()) {
    events::publish(SyncLastAreaCleared{type});
    return;
  }
  World::mMapLayer->goNextArea();
}

// The start and end of fights

void SyncFightingMgr::notifySyncPvpStart(const notify_sync_pvp_start& notice) {
  // Stored before the event, so a listener can already read it.
  mBattleTime = notice.battleTime;
  events::publish(SyncPvpStarted{});
}

void SyncFightingMgr::notifySyncPvpEnd(const notify_sync_pvp_end& notice) {
  if (notice.errorCode != 0) return;
  events::publish(SyncPvpEnded{});
}

void SyncFightingMgr::notifyFightStart() {
  if (isTeamCopy(sceneType())) events::publish(SyncTeamFightStarted{sceneType()});
}

// Leaving

void SyncFightingMgr::reqLeaveSyncScene() {
  // Ends the timers that starShowPing began, without waiting for the answer. The rest of the
  // clean-up belongs to ackLeaveSyncScene.
  coreSide().stopPerSecTimer();
  coreSide().stopAnyTimer();
  Tcp::send(req_leave_world_scene());
}

void SyncFightingMgr::ackLeaveSyncScene(const ack_leave_world_scene& answer) {
  Utils::unLockTcpMsg(RequestLock::TeamCopyRoom);
  if (answer.errorCode != 0) return coreSide().showError(answer.errorCode);
  MainRole* self = World::mMainRole;
  if (!coreSide().isPlaying()) return;
  Tcp::setIsProcessMultiPackets(false);
  self->removeAllSkillAction();
  // Kept in a local, because it is still used after copyBackToTown has taken the character away.
  const SceneType type = self->getSceneType();
  // Runs before the switch, so listeners find the fighters forgotten and the main character under
  // local control.
  clearSyncFightingData();

  switch (type) {
    case SceneType::SyncArena:
      mIsBackToArena = false;
      // The event carries the member's address, so a listener can set it. The reset just before
      // keeps an earlier departure from counting.
      events::publish(SyncArenaLeft{&mIsBackToArena});
      coreSide().copyBackToTown();
      closeResultScreens();
      break;
    case SceneType::GuildTreasureFight:
      events::publish(TreasureRoomLeft{});
      // The casts give the list one element type. The pet may be null, hence the check before its
      // invincibility is ended.
      for (LivingObject* fighter : {static_cast<LivingObject*>(self), static_cast<LivingObject*>(self->getPet())}) {
        if (fighter && fighter->getIsInvincibleState()) {
          fighter->setInvincibleTimes(0);
          fighter->removeInvincibleStateCountDown();
        }
      }
      break;
    case SceneType::SyncTeamCopy:
      // The team copies close their screens before the return to town, the arena and the daily
      // fight after it.
      closeResultScreens(true);
      coreSide().copyBackToTown();
      events::publish(SyncTeamFightLeft{type});
      break;
    case SceneType::ZodiacCopy:
      closeResultScreens(true);
      coreSide().copyBackToTown();
      events::publish(SyncTeamFightLeft{type});
      break;
    case SceneType::DailyPvp:
      coreSide().copyBackToTown();
      events::publish(DailyPvpCopyLeft{});
      closeResultScreens();
      break;
    default: break;
  }
}

void SyncFightingMgr::clearSyncFightingData() {
  // Ends the wait for an echo that can no longer come, so it cannot report a stuck network in the
  // next scene.
  endRecordNetworkStuck();
  mSceneInstID = 0;
  mSceneModID = 0;
  mBattleTime = 0;
  mRoles.clear();
  mMonsters.clear();
  mNames.clear();
  mPings.clear();
  if (MainRole* self = World::mMainRole) {
    // A blow that the server reported here must not land wherever the party goes next.
    self->dropDelayedHits();
    self->setSyncID(0);
    self->setCtrlMode(ObjCtrlMode::Local);
    if (PetMonster* pet = self->getPet()) {
      pet->dropDelayedHits();
      pet->setSyncID(0);
      pet->setCtrlMode(ObjCtrlMode::Local);
    }
  }
  // The exchange empties the member before the first removal, so the loop walks its own map and
  // hasPreloadedModel already answers false.
  for (auto& [resId, model] : std::exchange(mPreloadedModels, {})) {
    if (model) model->removeFromParent();
  }
}

// Keeps the first entry for a resource id; a second call with the same id changes nothing. The
// reference is weak, so the node must be held elsewhere, such as by its parent.
void SyncFightingMgr::addPreloadedModel(int resId, engine::Node* model) { mPreloadedModels.try_emplace(resId, model); }
