// The one place that joins the team-up panel to the game.

#include "features/dungeon/Dungeon.h"
#include "features/guild/Guild.h"
#include "features/sweep/Sweep.h"
#include "features/teamup/TeamTableView.h"
#include "features/teamup/TeamUp.h"
#include "features/teamup/TeamWithFriends.h"
#include "hooks/CopyChooserEvents.h"
#include "hooks/Feature.h"
#include "uilogic/UIMgr.h"

ZORQ_FEATURE(TeamUp) {
  feature.on<GuildMemberBlessed>([](const GuildMemberBlessed&) {
    if (auto* chooser = uiMgr().find<TeamWithFriends>()) chooser->showGuildMemberBlessTo();
  });
  // A team copy takes a friend along.
  feature.on<ChosenCopyCompany>([](const ChosenCopyCompany& company) {
    if (company.kind != SceneType::HireCopy) return;
    showTeamWithFriendsList(SceneType::HireCopy);
  });
  // A friend or pet dungeon takes a friend along.
  feature.on<DungeonPartnerWanted>([](const DungeonPartnerWanted& wanted) { showTeamWithFriendsList(wanted.kind); });
  // The guild hall's bless: the members to bless.
  feature.on<GuildBlessChoiceDue>([](const GuildBlessChoiceDue&) {
    showTeamWithFriendsUI(SceneType::Challenge);
    if (TeamWithFriends* panel = uiMgr().find<TeamWithFriends>()) panel->showGuildMemberBlessTo();
  });
  // The friend who helped has no more help to give today: the list is read again, with nobody chosen.
  feature.on<TeamCopySweptWithFriend>([](const TeamCopySweptWithFriend&) {
    TeamTableView::mCellClickedIndex = TeamTableView::kNone;
    if (TeamWithFriends* panel = uiMgr().find<TeamWithFriends>()) panel->showFriendsListByScene(true);
  });
}
