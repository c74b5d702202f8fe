// The one place that joins the inspection of other players to the game.

#include "features/bag/Bag.h"
#include "features/inspect/CheckPlayer.h"
#include "features/inspect/CheckPlayerMgr.h"
#include "features/inspect/RoleBattleFoceMgr.h"
#include "features/social/Social.h"
#include "hooks/Feature.h"
#include "hooks/HudScreenEvents.h"
#include "hooks/InspectionEvents.h"
#include "protocol/messages/Pet.h"
#include "protocol/messages/Session.h"
#include "uilogic/UIMgr.h"

ZORQ_FEATURE(Inspect) {
  feature.manager(CheckPlayerMgr::mCurrent, ManagerRank::CheckPlayer);
  feature.manager(RoleBattleFoceMgr::mCurrent, ManagerRank::RoleBattleFoce);
  feature.on<OwnBattleForceAsked>([](const OwnBattleForceAsked& asked) {
    // The battle force may be asked for while no game lasts; the asker's list then stays as it
    // was.
    if (!RoleBattleFoceMgr::mCurrent) return;
    // Appends one pair per description row in reverse table order, rows worth 0 included.
    for (const BattleForceInfo& part : RoleBattleFoceMgr::mCurrent->mySelf().parts) {
      asked.parts->emplace_back(part.index, part.value);
    }
  });
  feature.button({.handler = "onMenuItemCheeckRoleInforClicked", .action = [] { askSocialPanelPlayerDetails(); }});
  // Asks with the flag off and 0 as server id. current() dereferences mCurrent, so this handler
  // and the two for arriving answers need a manager to exist.
  feature.on<PlayerDetailsAsked>(
      [](const PlayerDetailsAsked& asked) { CheckPlayerMgr::current().reqPersonAttribute(asked.roleId, false, 0); });
  feature.on<FriendsPanelKept>([](const FriendsPanelKept& asked) {
    // Only ever raises the flag: when the inspection screen isn't open, whatever value is already
    // there stands.
    if (uiMgr().find<CheckPlayer>()) *asked.kept = true;
  });
  feature.on<ViewedRoleArrived>(
      [](const ViewedRoleArrived& arrived) { CheckPlayerMgr::current().ackPersonAttribute(*arrived.answer); });
  feature.on<ViewedPetArrived>([](const ViewedPetArrived& arrived) {
    CheckPlayerMgr::current().ackPetAttribute(arrived.answer->pet, arrived.answer->ownerId, arrived.answer->serverId);
  });
}
