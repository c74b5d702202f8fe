// What keeps a stay in the world up to date: the town and its players, the server's clock, the link check.

#include "app/game/Game.h"
#include "app/game/MainRolePropCheck.h"
#include "core/GamePacketHandlers.h"
#include "core/role/MainRole.h"
#include "core/role/OtherRoleMgr.h"
#include "core/sync/SyncFightingMgr.h"
#include "features/arena/Arena.h"
#include "features/charge/Charge.h"
#include "features/social/Social.h"
#include "hooks/Events.h"
#include "hooks/RoleEvents.h"
#include "protocol/messages/Link.h"
#include "protocol/messages/Payment.h"
#include "protocol/messages/Scene.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"

namespace {

constexpr int kTextCannotEnterTown = 66243;

// Dereferences without a check, so handlers that use it need a game whose manager of other players
// exists.
OtherRoleMgr& others() { return *Game::mOtherRoleMgr; }

// Entering a room calls for no action here; the packet merely gets a taker.
void hander_ack_enterroom(const ack_enterroom&) {}

void hander_ack_enter_city(const ack_enter_city& ack) {
  // A refusal shows the tip and leaves the manager's town and line as they were.
  if (ack.errorCode != 0) return failTip(kTextCannotEnterTown);
  others().ackEnterCity(ack.line);
}

// Empties the scene of players, pets and retinues before it asks for the roles again, so the
// answer fills clean lists and nobody from the earlier stay is left standing.
void hander_notify_backToCity(const notify_backToCity&) {
  others().clearRoleObjInSence();
  others().uiClearSceneRoles();
  others().clearSceneRoleList();
  others().clearOtherRolesPetList();
  others().clearOtherRolesRetinueList();
  others().clearOtherCutePetList();
  others().reqGetSceneRoles();
  SynArenaMgr* arena = SynArenaMgr::mCurrent;
  // The arena panel is refreshed only when an arena exists and the fight manager says that the way
  // leads back to it. The pointer tests have to stay in front of the calls.
  if (arena && Game::mSyncFightingMgr && Game::mSyncFightingMgr->getIsBackToArena()) arena->reqMainRolePanelData();
}

void hander_ack_get_scene_threads(const ack_get_scene_threads& ack) { others().ackGetLineList(ack); }

void hander_ack_getsceneroles(const ack_getsceneroles& ack) {
  // A failed answer is dropped without a tip, and the players already shown remain.
  if (ack.errorCode == 0) others().ackGetSceneRoles(ack.roles);
}

void hander_ack_scene_displayed_pets(const ack_scene_displayed_pets& ack) { others().ackSceneDisplayedPets(ack.pets); }

void hander_ack_scene_displayed_retinues(const ack_scene_displayed_retinues& ack) {
  others().ackSceneDisPlayeredRetinue(ack.retinues);
}

void hander_ack_scene_displayed_cutpets(const ack_scene_displayed_cutpets& ack) {
  others().ackSceneDisPlayeredCutepet(ack.cutePets);
}

void hander_notify_enter_city(const notify_enter_city& notice) { others().notifyRoleEnterCity(notice.role); }

void hander_notify_leave_city(const notify_leave_city& notice) { others().notifyRoleLeaveCitye(notice.roleId); }

// The manager takes the new state before the event goes out. The event carries only the id, so a
// listener that looks the player up must find the new state already there.
void hander_notify_player_state_refresh(const notify_player_state_refresh& notice) {
  others().changeRoleStateCity(notice.roleId, notice.state);
  events::publish(TownRoleStateChanged{notice.roleId});
}

// Friends are kept apart from the players in town, so this notice updates the friends' manager and
// has an event of its own. The order is the same: first the state, then the event.
void hander_notify_friend_state_refresh(const notify_friend_state_refresh& notice) {
  Game::mMainRole->mFriendsMgr->changeRoleStateCity(notice.roleId, notice.state);
  events::publish(FriendStateChanged{notice.roleId});
}

void hander_notify_recharge_success(const notify_recharge_success&) { tellRechargeSucceeded(); }

void hander_syn_server_time(const syn_server_time& notice) {
  // The stamp is dropped when there is no checker to hold it.
  if (Game::mMainRolePropCheck) Game::mMainRolePropCheck->saveServerTimeStamp(notice.serverTime);
}

void hander_ack_linkStateCheck(const ack_linkStateCheck&) { Game::current()->linkStateAnswered(); }

void hander_notify_app_cmd(const notify_app_cmd& notice) { successTip(notice.text); }

// A handler that relies on the game's objects, as those using others() or mMainRole do, belongs in
// this list.
const GamePacketHandlers<hander_ack_enterroom, hander_ack_enter_city, hander_notify_backToCity,
                         hander_ack_get_scene_threads, hander_ack_getsceneroles, hander_ack_scene_displayed_pets,
                         hander_ack_scene_displayed_retinues, hander_ack_scene_displayed_cutpets,
                         hander_notify_enter_city, hander_notify_leave_city, hander_notify_player_state_refresh,
                         hander_notify_friend_state_refresh, hander_notify_recharge_success, hander_syn_server_time,
                         hander_ack_linkStateCheck>
    handlers;
// Registered apart from the others because it only shows a tip and touches no member of Game, so
// it can also serve while no game exists.
const PacketHandlers<hander_notify_app_cmd> handlersForAnyScene;

}  // namespace
