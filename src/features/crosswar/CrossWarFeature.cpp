// The one place that joins the cross-server war to the game: its manager, and what its fights tell it.

#include "core/World.h"
#include "core/role/MainRole.h"
#include "features/arena/Arena.h"
#include "features/crosswar/CrossServiceWarMgr.h"
#include "features/crosswar/CrossServiceWarUI.h"
#include "features/crosswar/CrossWar.h"
#include "features/quest/Quest.h"
#include "hooks/BattleHudEvents.h"
#include "hooks/Feature.h"
#include "hooks/InspectionScreenEvents.h"
#include "hooks/ModeEvents.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/FightingUI.h"

namespace {

// Read anew at each use, so no handler holds on to a manager; null while none is set.
CrossServiceWarMgr* war() { return CrossServiceWarMgr::mCurrent; }

// The null test here is what lets the handlers below call through war() without a check of their
// own.
bool inWar(SceneType type) { return type == SceneType::CrossServerWar && war(); }

}  // namespace

ZORQ_FEATURE(CrossServiceWar) {
  feature.on<CrossServerWarChosen>([](const CrossServerWarChosen&) {
    showCrossServiceWarUI();
    // Looked up only after the opening call, which does nothing while no game exists, so the
    // result can be null. Within this block the local name hides the function war().
    if (CrossServiceWarUI* war = uiMgr().find<CrossServiceWarUI>(); war && World::mMainRole) {
      war->setCrossServiceWarNum(World::mMainRole->getCrossServiceWarTimes());
    }
  });
  feature.manager(CrossServiceWarMgr::mCurrent, ManagerRank::CrossServiceWar);
  feature.on<PvpResultLeft>([](const PvpResultLeft& left) {
    // A static call, so the scene type alone decides and no manager has to exist.
    if (left.type == SceneType::CrossServerWar) CrossServiceWarMgr::reqRoleInfo();
  });
  feature.on<HudParkedUnderInspectionAsked>([](const HudParkedUnderInspectionAsked& asked) {
    // Only ever writes true, so an answer already set by another listener survives.
    if (isCrossServiceWarUIOpen()) *asked.parked = true;
  });
  feature.on<QuestInspireGuided>([](const QuestInspireGuided&) { showCrossServiceWarUI(); });
  feature.on<BattleHudBuilt>([](const BattleHudBuilt& built) {
    if (!inWar(built.type) || !World::mFriendRole) return;
    const LivingObject& opponent = *World::mFriendRole;
    built.hud->setBlameFixedAttribute(&opponent);
    // The maximum goes in for both values; the opponent's current health is not read.
    built.hud->setBlameHP(opponent.getMaxHp(), opponent.getMaxHp(), true);
  });
  feature.on<CopyCleared>([](const CopyCleared& cleared) {
    if (inWar(cleared.type)) war()->reqCSResult(true);
  });
  feature.on<MainRoleDefeated>([](const MainRoleDefeated& defeat) {
    if (inWar(defeat.type)) war()->reqCSResult(false);
  });
  feature.on<CopyGivenUp>([](const CopyGivenUp& given) {
    // Giving up is reported as a loss, just like a defeat.
    if (inWar(static_cast<SceneType>(given.sceneType))) war()->reqCSResult(false);
  });
  feature.on<OpponentWanted>([](const OpponentWanted& wanted) {
    // Outside this war the asker's value stays untouched.
    if (inWar(wanted.type) && wanted.roleId) *wanted.roleId = war()->opponent().roleId;
  });
}
