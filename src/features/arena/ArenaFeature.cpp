// The one place that joins the arena to the game: its managers, the town HUD's PvP and duel buttons, and what the
// arena's fights and the character's record tell them.

#include "config/pvp/SyncPvpModelCfg.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "features/activity/Activity.h"
#include "features/arena/Arena.h"
#include "features/arena/ArenaActivityUI.h"
#include "features/arena/ArenaResultUI.h"
#include "features/arena/ArenaUI.h"
#include "features/arena/PvPMgr.h"
#include "features/arena/SynArenaMgr.h"
#include "features/arena/SynPvpUI.h"
#include "features/copy/Copy.h"
#include "features/guide/Guide.h"
#include "features/social/Social.h"
#include "hooks/BattleHudEvents.h"
#include "hooks/DayEvents.h"
#include "hooks/Feature.h"
#include "hooks/HudEvents.h"
#include "hooks/InspectionScreenEvents.h"
#include "hooks/ModeEvents.h"
#include "hooks/RoleEvents.h"
#include "hooks/SyncScreenEvents.h"
#include "hooks/TeamRoomEvents.h"
#include "protocol/messages/Arena.h"
#include "protocol/messages/Link.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/hud/battle/FightingUI.h"

namespace {

// Dereferences without a test, so call it after inArena has said yes, as the callers of
// reportOutcome do.
PvPMgr& manager() { return *PvPMgr::mCurrent; }

// Checks the manager together with the scene, which lets the handlers below go straight on to
// manager().
bool inArena(SceneType type) { return type == SceneType::Arena && PvPMgr::mCurrent; }

/// The fight's outcome, to the server: through the first guided fight's own request while the guidance runs, which
/// then ends.
void reportOutcome(bool win) {
  // The flag is cleared before the request goes out, so the guided request reports one outcome and
  // the next fight goes through reqPvpResult.
  NewGuildMgr* guide = NewGuildMgr::mCurrent;
  if (guide && guide->mTreasureGuide) {
    guide->mTreasureGuide = false;
    return manager().reqFirstPvpResult(win);
  }
  manager().reqPvpResult(win);
}

SynArenaMgr* realTime() { return SynArenaMgr::mCurrent; }

bool inRealTimeFight(SceneType type) { return type == SceneType::SyncArena || type == SceneType::SyncPvp; }

// Carries no outcome: a win, a defeat, a fallen fighter, vanished opponents and the end of the
// fight all lead here, and the manager is told to show its result. Other scene types pass without
// effect.
void showRealTimeResult(SceneType type) {
  if (inRealTimeFight(type) && realTime()) realTime()->showPvpResult();
}

/// The role that the real-time arena lends the player fights at its model's level.
void showLentLevel(const BattleHudBuilt& built) {
  // Applies to the real-time arena alone, not to SyncPvp, and not where the player keeps the own
  // look. A hero of level 35 lent a model whose row says 60 is shown as 60; without a row the HUD
  // keeps the level it has.
  if (built.type != SceneType::SyncArena || !realTime() || realTime()->keepsOwnLook() || !World::mMainRole) return;
  if (const SyncPVPMatchingModelCfgDef* model = SyncPVPMatchingModelCfg::getCfgDef(World::mMainRole->getTpltID())) {
    built.hud->setPlayerLevel(model->lvl);
  }
}

// The hub opens without waiting for the two answers. Its points label starts with what PvPMgr
// holds and is repainted when ArenaPointsTold comes.
void openHub() {
  Tcp::send(req_server_time{});
  Tcp::send(req_pvp_point{});
  showArenaActivityUI();
}

}  // namespace

ZORQ_FEATURE(Arena) {
  feature.manager(PvPMgr::mCurrent, ManagerRank::PvP);
  feature.on<SyncSceneEntering>([](const SyncSceneEntering&) { uiMgr().close<SynPvpUI>(); });
  feature.on<SynPvpActivityStateChanged>([](const SynPvpActivityStateChanged& changed) {
    // A closed hub needs no word of the change, as it reads the open ids anew when it enters.
    if (ArenaActivityUI* hub = uiMgr().find<ArenaActivityUI>())
      hub->setRefreshActivityData(changed.activityId, changed.state);
  });
  feature.on<DuelAsked>([](const DuelAsked& asked) {
    if (SynArenaMgr* arena = SynArenaMgr::mCurrent) arena->reqInvitePk(asked.roleId);
  });
  feature.button(
      {.handler = "onMenuItemTreasureClicked", .action = openHub, .steps = kStandFirst, .arrow = "arenaAct"});
  feature.manager(SynArenaMgr::mCurrent, ManagerRank::SynArena);
  feature.button({.handler = "onMenuItemMakeDuleTipsClicked",
                  .action = [] { realTime()->showPkMakeSureDialog(); },
                  .steps = kStandFirst});
  feature.outsideTown<ArenaResultUI>(ScreenPlace::Battle);
  // The order matters: the lent level concerns a scene that the return below shuts out, and the
  // mail notice must be cleared for a Trial of Fangs too, and for an arena fight whose opponent is
  // not there yet.
  feature.on<BattleHudBuilt>([](const BattleHudBuilt& built) {
    showLentLevel(built);
    if (inArena(built.type) || built.type == SceneType::TortureCopy) arenaFightBegun();
    if (!inArena(built.type) || !World::mFriendRole) return;
    const LivingObject& opponent = *World::mFriendRole;
    built.hud->setBlameFixedAttribute(&opponent);
    // Current and maximum are the same value, so the opponent's bar starts full: 5000 of 5000.
    built.hud->setBlameHP(opponent.getMaxHp(), opponent.getMaxHp(), true);
  });
  feature.on<AwardSentByMail>([](const AwardSentByMail& mailed) {
    // awardSentByMail is called first because it does the telling or keeps the notice, even when
    // nobody wants the answer. `told` may be null, and it is raised but never lowered, so a yes
    // from another listener stands.
    if (awardSentByMail() && mailed.told) *mailed.told = true;
  });
  feature.on<CopyCleared>([](const CopyCleared& cleared) {
    if (inArena(cleared.type)) reportOutcome(true);
  });
  // The two calls cannot both act on one defeat: the arena's scene type is not among the real-time
  // ones.
  feature.on<MainRoleDefeated>([](const MainRoleDefeated& defeat) {
    if (inArena(defeat.type)) reportOutcome(false);
    showRealTimeResult(defeat.type);
  });
  feature.on<SyncFightWon>([](const SyncFightWon& won) { showRealTimeResult(won.type); });
  feature.on<SyncFighterFell>([](const SyncFighterFell& fell) { showRealTimeResult(fell.type); });
  feature.on<SyncOpponentsGone>([](const SyncOpponentsGone& gone) { showRealTimeResult(gone.type); });
  // The scene is read at the moment of the event, so a player who has already left the fight gets
  // no result.
  feature.on<SyncPvpEnded>([](const SyncPvpEnded&) { showRealTimeResult(World::getMainRoleSceneType()); });
  // After a duel by invitation the player does not go back to the arena's screen; after a matched
  // fight he does. Without a manager the sender's own value stays.
  feature.on<SyncArenaLeft>([](const SyncArenaLeft& left) {
    if (left.backToArena && realTime()) *left.backToArena = !realTime()->isDuelResult();
  });
  // A new town HUD shows the duel icon of an offer that came while the hero was away.
  feature.on<TownHudBuilt>([](const TownHudBuilt&) {
    if (MainUI* hud = MainUI::current()) hud->showBeInvitedIcon();
  });
  feature.on<ChatScreenClosed>([](const ChatScreenClosed&) {
    if (SynPvpUI* screen = uiMgr().find<SynPvpUI>()) screen->chatClosed();
  });
  feature.on<HudParkedUnderInspectionAsked>([](const HudParkedUnderInspectionAsked& asked) {
    if (uiMgr().find<SynPvpUI>()) *asked.parked = true;
  });
  // Giving up an arena fight is reported as a defeat.
  feature.on<CopyGivenUp>([](const CopyGivenUp& given) {
    if (inArena(static_cast<SceneType>(given.sceneType))) reportOutcome(false);
  });
  feature.on<RoleRefreshed>([](const RoleRefreshed&) {
    if (ArenaUI* screen = uiMgr().find<ArenaUI>()) screen->showMyBattleforce();
  });
  // Shares setArenaNum with the server's ArenaChallengesLeft, so both sources write the same
  // label.
  feature.on<ArenaEntriesChanged>([](const ArenaEntriesChanged& changed) {
    if (ArenaUI* screen = uiMgr().find<ArenaUI>()) screen->setArenaNum(changed.times);
  });
}
