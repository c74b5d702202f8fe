// The team-up panel, as a team copy's invite opens it.

#include "config/world/SceneType.h"
#include "features/teamup/TeamUp.h"
#include "features/teamup/TeamWithFriends.h"
#include "sweep/Openers.h"
#include "uilogic/UIMgr.h"

ZORQ_SWEEP_OPENER(TeamWithFriends) {
  showTeamWithFriendsUI(SceneType::HireCopy);
  if (TeamWithFriends* panel = uiMgr().find<TeamWithFriends>()) panel->showFriendsListByScene(true);
}
