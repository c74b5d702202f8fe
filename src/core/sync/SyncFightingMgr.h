#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "config/Property.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

class LivingObject;
class Monster;
class Role;
namespace engine {
class Node;
}
struct ack_enter_world_scene;
struct ack_get_scene_objects;
struct ack_leave_world_scene;
struct ack_ping;
struct ack_sync_attack;
struct ack_sync_motion;
struct ack_sync_skill;
struct ack_sync_stop;
struct notify_new_roles;
struct notify_objects_pos;
struct notify_sync_attack;
struct notify_sync_beatk;
struct notify_sync_beskill;
struct notify_sync_changespeed;
struct notify_sync_damage;
struct notify_sync_invincible_state;
struct notify_sync_motion;
struct notify_sync_pvp_end;
struct notify_sync_pvp_start;
struct notify_sync_skill;
struct notify_sync_soulskill_buff;
struct notify_sync_stop;
struct notify_worldnpc_enter_scene;
struct notify_worldplayer_leave_scene;
struct obj_pos_info;
struct obj_treasurecopy_getscore;
struct obj_worldcutepet_info;
struct obj_worldnpc_info;
struct obj_worldpet_info;
struct obj_worldretinue_info;
struct obj_worldrole_info;

/// The client's side of the scenes whose fights the server drives: `World::mSyncFightingMgr`. The server gives every
/// fighter a sync id, moves the others and resolves every blow; this client reports what its own fighters do and plays
/// back what it is told. A sync id that matches nothing, in a notice or in one of its records, is ignored.
///
/// The maps hold the scene's objects without owning them; an object leaves them when it dies or leaves, and one that
/// is destroyed unannounced reads null. Main thread
/// only; the one value that the receive thread measures, the round trip of a ping, is Tcp::mPingSec.
class SyncFightingMgr {
 public:
  using Point = engine::Point;

  SyncFightingMgr();
  ~SyncFightingMgr();
  SyncFightingMgr(const SyncFightingMgr&) = delete;
  SyncFightingMgr& operator=(const SyncFightingMgr&) = delete;

  ZORQ_PROPERTY(int, SceneInstID)
  ZORQ_PROPERTY(int, SceneModID)  // the scene's row
  ZORQ_PROPERTY(int, BattleTime)  // seconds, as the start of a duel announced them
  ZORQ_PROPERTY(bool, IsAreaClear)
  ZORQ_PROPERTY(bool, IsNotifyCutScene)  // a next area waits to be walked to
  /// Set when a fight of the synchronised arena ends outside a duel: the return to town reopens the arena's panel.
  ZORQ_PROPERTY(bool, IsBackToArena)

  // Entering, and the fighters of the snapshot (SyncFightingMgr.cpp, SyncSceneObjects.cpp)

  /// A refusal changes nothing; otherwise the old fighters are forgotten and the snapshot is asked for.
  void ackEnterWorldSecne(const ack_enter_world_scene& answer);
  void reqGetSceneObjects();
  /// Enters the scene. The other fighters are queued, and built while it loads.
  void ackgetSceneObjects(const ack_get_scene_objects& answer);

  void setMyselfData(const obj_worldrole_info& role, const obj_pos_info& position);
  void setMyPetData(const obj_worldpet_info& pet, const obj_pos_info& position, int mode);
  void setMyRetiuneData(const obj_worldretinue_info& retinue, const obj_pos_info& position);
  void setMyCutePetData(const obj_worldcutepet_info& cutePet, const obj_pos_info& position);

  /// These build nothing for a record whose template, row or owner is unknown.
  void addRole2Scene(const obj_worldrole_info& role, const obj_pos_info& position);
  void addPet2Scene(const obj_worldpet_info& pet, const obj_pos_info& position);
  void addMonster2Scene(const obj_worldnpc_info& monster, const obj_pos_info& position);
  void addRetiune2Scene(const obj_worldretinue_info& retinue, const obj_pos_info& position);
  void addCutePet2Scene(const obj_worldcutepet_info& cutePet, const obj_pos_info& position);

  void notifyNewRoles(const notify_new_roles& notice);
  void notifyNewMonsters(const notify_worldnpc_enter_scene& notice);
  /// The server's view of the positions, which changes nothing here.
  void NotifyObjectsPos(const notify_objects_pos&) {}

  /// Once the scene has been entered: the ping display and its timers.
  void starShowPing();
  void showRoleHPInFightingUI();
  /// Tells the server that this client is ready to fight.
  void startFighting();

  // Who is who

  bool isMyself(const obj_worldrole_info& role) const;
  bool isMyself(const obj_pos_info& position) const;
  bool isMyself(int syncId) const;
  bool isMyPet(int syncId) const;
  bool isMyRetinue(int syncId) const;
  bool isMyCutePet(int syncId) const;
  bool isMyPartner(const LivingObject* object) const;
  Role* getRole4SyncID(int syncId) const;
  /// The main character and its followers, the other players and theirs, then the monsters; null for none. Other
  /// players' cute pets are not found.
  LivingObject* getObj4SyncID(int syncId) const;
  /// " " for an id without a name.
  std::string getName4SyncID(int syncId) const;
  Role* getMyParter() const;
  bool isEmenyClear() const;
  bool isCurMonsterClear() const { return mMonsters.empty(); }
  /// By sync id; an object that has gone since reads null.
  const std::map<int, engine::Weak<Role>>& getRoles() const { return mRoles; }
  const std::map<int, engine::Weak<Monster>>& getMonsters() const { return mMonsters; }

  /// Only forget the object; its name stays known.
  void removeRoleFromSyncScene(int syncId) { mRoles.erase(syncId); }
  void removeMonserFromSyncScene(int syncId) { mMonsters.erase(syncId); }

  /// The models that the map's monsters need in scenes where the server places them, by resource id.
  bool hasPreloadedModel(int resId) const { return mPreloadedModels.contains(resId); }
  void addPreloadedModel(int resId, engine::Node* model);

  // Players leaving, areas, and the start and end of fights (SyncFightingMgr.cpp)

  void notifyRoleLeaveScene(const notify_worldplayer_leave_scene& notice);
  void notifyRoleLeaveTreasureFightScene(int syncId, const std::vector<obj_treasurecopy_getscore>& scores);
  void notifySyncCutScene(Point point);
  void notifySyncPvpStart(const notify_sync_pvp_start& notice);
  void notifySyncPvpEnd(const notify_sync_pvp_end& notice);
  void notifyFightStart();
  void removeAreaMonstersFromSynScene();
  /// Walks the party to the next area, if one is waiting.
  void checkCutScene();
  /// The last monster of an area has finished dying.
  void syncAreaMonsterClear();

  // Leaving (SyncFightingMgr.cpp)

  void reqLeaveSyncScene();
  void syncFightingFail() { reqLeaveSyncScene(); }
  void syncFightingGiveUp() { reqLeaveSyncScene(); }
  /// A refusal only frees the lock of the lobby's requests; the client stays in the scene.
  void ackLeaveSyncScene(const ack_leave_world_scene& answer);
  void clearSyncFightingData();

  // Reports of the own fighters (SyncPlayback.cpp). Nothing is sent for an object that is not found.

  void reqSyncMotion(int syncId, Point speed, Point target);
  void reqSyncStop(int syncId);
  void reqSyncAttack(const LivingObject* object, int comboStep);
  void reqSyncSkill(const LivingObject* object, int skillId);
  void reqEndInvincibleState(const LivingObject* object);

  /// The wait for the server's echo of the main character's motion.
  void startRecordNetworkStuck(float seconds);
  void endRecordNetworkStuck();
  void networkStucked();
  bool isNetworkStuck() const { return mIsNetworkStuck; }

  // Playing back the server (SyncPlayback.cpp)

  void ackSyncMotion(const ack_sync_motion& answer);
  void notifySyncMotion(const notify_sync_motion& notice);
  void ackSyncStop(const ack_sync_stop& answer);
  void notifySyncStop(const notify_sync_stop& notice);
  void ackSyncAttack(const ack_sync_attack&) {}
  void notifySyncAttack(const notify_sync_attack& notice);
  void ackSyncSkill(const ack_sync_skill& answer);
  void notifySyncSkill(const notify_sync_skill& notice);
  void notifySyncBeAttack(const notify_sync_beatk& notice);
  void notifySyncBeSkill(const notify_sync_beskill& notice);
  /// A pending delayed hit of a target is taken before its next record, which already counts it.
  void notifySyncDamage(const notify_sync_damage& notice);
  void notifySyncChangeSpeed(const notify_sync_changespeed& notice);
  void notifySynSoulSkillEffect(const notify_sync_soulskill_buff& notice);
  void notifyInvincibleState(const notify_sync_invincible_state& notice);

  // The ping (SyncPlayback.cpp). At most one is in flight.

  void reqPing();
  void refreshPing(float dt = 0);
  void ackPing(const ack_ping& answer);
  /// Shows the age of the unanswered ping when it exceeds the last round trip.
  void showPing(float dt = 0);
  bool hasPingOutstanding() const { return !mPings.empty(); }

 private:
  struct SentPing {
    std::int64_t seconds = 0;
    std::int64_t microseconds = 0;
  };

  void refreshHud(LivingObject& target) const;

  std::deque<SentPing> mPings;
  std::map<int, engine::Weak<Role>> mRoles;
  std::map<int, engine::Weak<Monster>> mMonsters;
  std::map<int, std::string> mNames;
  std::map<int, engine::Weak<engine::Node>> mPreloadedModels;
  Point mCutScenePoint;
  bool mIsStuckTimerRunning = false;
  bool mIsNetworkStuck = false;
};
