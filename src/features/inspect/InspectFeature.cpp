// The one place that joins the inspection of other players to the game.

#include "features/GameManagers.h"
#include "features/inspect/CheckPlayer.h"
#include "features/inspect/CheckPlayerMgr.h"
#include "features/inspect/RoleBattleFoceMgr.h"
#include "features/social/Social.h"
#include "hooks/Feature.h"
#include "hooks/InspectionEvents.h"
#include "protocol/messages/Pet.h"
#include "protocol/messages/Session.h"

ZORQ_FEATURE(Inspect) {
  feature.manager(
      +[]() -> CheckPlayerMgr*& { return GameManagers::mTinySystemMgr->mCheckPlayerMgr; }, ManagerRank::CheckPlayer);
  feature.manager(
      +[]() -> RoleBattleFoceMgr*& { return GameManagers::mTinySystemMgr->mRoleBattleFoceMgr; },
      ManagerRank::RoleBattleFoce);
  feature.button({.handler = "onMenuItemCheeckRoleInforClicked", .action = [] { askSocialPanelPlayerDetails(); }});
  feature.on<PlayerDetailsAsked>(
      [](const PlayerDetailsAsked& asked) { CheckPlayerMgr::current().reqPersonAttribute(asked.roleId, false, 0); });
  feature.on<ViewedRoleArrived>(
      [](const ViewedRoleArrived& arrived) { CheckPlayerMgr::current().ackPersonAttribute(*arrived.answer); });
  feature.on<ViewedPetArrived>([](const ViewedPetArrived& arrived) {
    CheckPlayerMgr::current().ackPetAttribute(arrived.answer->pet, arrived.answer->ownerId, arrived.answer->serverId);
  });
}
