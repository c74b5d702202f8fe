// The one place that joins the team copies and their rooms to the game.

#include "core/World.h"
#include "core/role/Role.h"
#include "features/copy/Copy.h"
#include "features/dailyactivity/DailyActivity.h"
#include "features/guild/Guild.h"
#include "features/teamcopy/SyncTeamCopyMgr.h"
#include "features/teamcopy/TeamCopy.h"
#include "features/teamcopy/TeamCopyEvents.h"
#include "hooks/BattleHudEvents.h"
#include "hooks/CopyResultEvents.h"
#include "hooks/Feature.h"
#include "hooks/InspectionScreenEvents.h"
#include "hooks/ModeEvents.h"
#include "hooks/TeamLobbyEvents.h"
#include "hooks/TeamRoomEvents.h"

namespace {

SyncTeamCopyMgr*& manager() { return SyncTeamCopyMgr::mCurrent; }

bool isTeamFight(SceneType type) { return type == SceneType::SyncTeamCopy || type == SceneType::ZodiacCopy; }

bool isALobbyOpen() { return isLobbyOpen(SceneType::SyncTeamCopy) || isLobbyOpen(SceneType::ZodiacCopy); }

}  // namespace

ZORQ_FEATURE(SyncTeamCopy) {
  addTrialEntry(kTrialSyncTeamCopy, [](int) { showSyncTeamCopy(); });
  feature.manager(SyncTeamCopyMgr::mCurrent, ManagerRank::SyncTeamCopy);
  feature.button({.handler = "onMenuItemSyncTeamCopyTipClicked",
                  .action = [] { manager()->showInviteRespond(); },
                  .steps = kStandFirst});
  feature.on<MainRoleDefeated>([](const MainRoleDefeated& defeated) {
    if (isTeamFight(defeated.type)) manager()->mainRoleDead();
  });
  feature.on<CopyGivenUp>([](const CopyGivenUp& given) {
    if (isTeamFight(static_cast<SceneType>(given.sceneType))) manager()->syncTeamCopyGiveUP();
  });
  feature.on<ModeTimerRanOut>([](const ModeTimerRanOut& ran) {
    if (ran.type == SceneType::ZodiacCopy) manager()->syncTeamCopyGiveUP();
  });
  feature.on<LastMonsterFell>([](const LastMonsterFell& fell) {
    if (isTeamFight(fell.type) && fell.endsFight) *fell.endsFight = fell.allDead && SyncTeamCopyMgr::isLastArea();
  });
  feature.on<PartnerHpChanged>([](const PartnerHpChanged& changed) {
    if (isTeamFight(changed.type)) manager()->partnerHpPro(changed.role);
  });
  feature.on<SyncPartnerJoined>([](const SyncPartnerJoined& joined) { manager()->createPartnerHpUI(joined.partner); });
  feature.on<SyncPartnerLeft>([](const SyncPartnerLeft& left) { manager()->deletePartnerHpUI(left.partner); });
  feature.on<SyncCameraTargetWanted>([](const SyncCameraTargetWanted& wanted) {
    if (manager()->mMainRoleDead && wanted.target) *wanted.target = manager()->changeCameraObj();
  });
  feature.on<SyncLastAreaCleared>([](const SyncLastAreaCleared& cleared) {
    if (cleared.type == SceneType::SyncTeamCopy) manager()->lastAreaMonsterClear();
  });
  feature.on<TeamLobbyOpenAsked>([](const TeamLobbyOpenAsked& asked) {
    if (isALobbyOpen()) *asked.open = true;
  });
  // The lobbies keep the town HUD out of the window, also once a player seen from a seat is closed.
  feature.on<HudHiddenUnderInspectionAsked>([](const HudHiddenUnderInspectionAsked& asked) {
    if (isALobbyOpen()) *asked.hidden = true;
  });
  feature.on<SyncTeamFightLeft>([](const SyncTeamFightLeft& left) { manager()->sceneLeft(left.type); });
  // The lobbies of the team and zodiac copies list the guild's members too.
  feature.on<GuildMembersArrived>([](const GuildMembersArrived& arrived) {
    if (isALobbyOpen() && manager()) manager()->hodeGuildMembers(*arrived.members);
  });
  // A new room for the copy just played, which is also the room's last copy for one who joined it.
  feature.on<CopyPlayAgain>([](const CopyPlayAgain& again) {
    if (again.type != SceneType::SyncTeamCopy) return;
    manager()->setLastMapID(again.sceneId);
    manager()->setIsGomeingAgain(true);
    manager()->syncTeamCopyGiveUP();
  });
  feature.on<AwardSentByMail>([](const AwardSentByMail& mailed) {
    // The server settles the fight first: its award, and the notice with it, come before the last foe falls here.
    if (isTeamFight(World::getMainRoleSceneType())) holdAwardMailedForThePass(mailed, true);
  });
}
