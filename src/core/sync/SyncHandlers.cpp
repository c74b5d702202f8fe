// The messages of the synchronised scenes, each handed to World::mSyncFightingMgr.

#include "core/GamePacketHandlers.h"
#include "core/World.h"
#include "core/sync/SyncFightingMgr.h"
#include "protocol/messages/Scene.h"
#include "protocol/messages/Sync.h"

namespace {

// Connects the packet types of synchronised scenes to the fight manager. The list of template
// arguments at the end names the functions, and each hands its message to one manager method.
// Nothing is stored or checked on the way: error codes, unknown ids and non-finite numbers are the
// manager's concern. The manager is looked up anew for each message and dereferenced untested, so
// it has to exist before the first one arrives.
SyncFightingMgr& manager() { return *World::mSyncFightingMgr; }

void hander_ack_enter_world_scene(const ack_enter_world_scene& answer) { manager().ackEnterWorldSecne(answer); }
void hander_ack_get_scene_objects(const ack_get_scene_objects& answer) { manager().ackgetSceneObjects(answer); }
void hander_notify_new_roles(const notify_new_roles& notice) { manager().notifyNewRoles(notice); }
void hander_notify_worldnpc_enter_scene(const notify_worldnpc_enter_scene& notice) {
  manager().notifyNewMonsters(notice);
}
// The two coordinates become the Point to walk to; notifySyncCutScene rejects them if they are not
// finite.
void hander_notify_next_scene_area(const notify_next_scene_area& notice) {
  manager().notifySyncCutScene({notice.x, notice.y});
}
// The manager's method is empty, so this message has a handler but changes nothing.
void hander_notify_objects_pos(const notify_objects_pos& notice) { manager().NotifyObjectsPos(notice); }
// An answer concerns this client's own report and matters only when it is a refusal; the notice of
// the same name is what gets played back.
void hander_ack_sync_motion(const ack_sync_motion& answer) { manager().ackSyncMotion(answer); }
void hander_notify_sync_motion(const notify_sync_motion& notice) { manager().notifySyncMotion(notice); }
void hander_ack_sync_stop(const ack_sync_stop& answer) { manager().ackSyncStop(answer); }
void hander_notify_sync_stop(const notify_sync_stop& notice) { manager().notifySyncStop(notice); }
void hander_ack_ping(const ack_ping& answer) { manager().ackPing(answer); }
void hander_notify_sync_damage(const notify_sync_damage& notice) { manager().notifySyncDamage(notice); }
void hander_ack_sync_attack(const ack_sync_attack& answer) { manager().ackSyncAttack(answer); }
void hander_notify_sync_attack(const notify_sync_attack& notice) { manager().notifySyncAttack(notice); }
void hander_notify_sync_beatk(const notify_sync_beatk& notice) { manager().notifySyncBeAttack(notice); }
void hander_ack_sync_skill(const ack_sync_skill& answer) { manager().ackSyncSkill(answer); }
void hander_notify_sync_skill(const notify_sync_skill& notice) { manager().notifySyncSkill(notice); }
void hander_notify_sync_soulskill_buff(const notify_sync_soulskill_buff& notice) {
  manager().notifySynSoulSkillEffect(notice);
}
void hander_notify_sync_beskill(const notify_sync_beskill& notice) { manager().notifySyncBeSkill(notice); }
void hander_notify_sync_changespeed(const notify_sync_changespeed& notice) { manager().notifySyncChangeSpeed(notice); }
void hander_ack_leave_world_scene(const ack_leave_world_scene& answer) { manager().ackLeaveSyncScene(answer); }
void hander_notify_worldplayer_leave_scene(const notify_worldplayer_leave_scene& notice) {
  manager().notifyRoleLeaveScene(notice);
}
void hander_notify_sync_pvp_start(const notify_sync_pvp_start& notice) { manager().notifySyncPvpStart(notice); }
void hander_notify_sync_pvp_end(const notify_sync_pvp_end& notice) { manager().notifySyncPvpEnd(notice); }
// The message's content is not used; notifyFightStart goes by the scene type alone.
void hander_notify_sync_teamcopy_start(const notify_sync_teamcopy_start&) { manager().notifyFightStart(); }
void hander_notify_sync_invincible_state(const notify_sync_invincible_state& notice) {
  manager().notifyInvincibleState(notice);
}

// A new handler must be named here too, since defining the function alone connects it to nothing.
// The object is built during static initialisation, which is possible because the handlers ask for
// the manager only when called.
const GamePacketHandlers<
    hander_ack_enter_world_scene, hander_ack_get_scene_objects, hander_notify_new_roles,
    hander_notify_worldnpc_enter_scene, hander_notify_next_scene_area, hander_notify_objects_pos,
    hander_ack_sync_motion, hander_notify_sync_motion, hander_ack_sync_stop, hander_notify_sync_stop, hander_ack_ping,
    hander_notify_sync_damage, hander_ack_sync_attack, hander_notify_sync_attack, hander_notify_sync_beatk,
    hander_ack_sync_skill, hander_notify_sync_skill, hander_notify_sync_soulskill_buff, hander_notify_sync_beskill,
    hander_notify_sync_changespeed, hander_ack_leave_world_scene, hander_notify_worldplayer_leave_scene,
    hander_notify_sync_pvp_start, hander_notify_sync_pvp_end, hander_notify_sync_teamcopy_start,
    hander_notify_sync_invincible_state>
    handlers;

}  // namespace
