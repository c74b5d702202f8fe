// The one place that joins the team-up panel to the game.

#include "features/teamup/TeamWithFriends.h"
#include "hooks/CopyChooserEvents.h"
#include "hooks/Feature.h"
#include "uilogic/UIMgr.h"

ZORQ_FEATURE(TeamUp) {
  // A team copy takes a friend along.
  feature.on<ChosenCopyCompany>([](const ChosenCopyCompany& company) {
    if (company.kind != SceneType::HireCopy) return;
    uiMgr().showTeamWithFriendsUI(SceneType::HireCopy);
    if (TeamWithFriends* panel = uiMgr().find<TeamWithFriends>()) panel->showFriendsListByScene(true);
  });
}
