// The one place that joins the dragon trial to the game, and its way in from the trials screen.

#include "core/World.h"
#include "engine/widgets/TableView.h"
#include "features/GameManagers.h"
#include "features/copy/Copy.h"
#include "features/dailyactivity/DailyActivity.h"
#include "features/dragontrial/DragonTrial.h"
#include "features/dragontrial/DragonTrialDamageRankTableView.h"
#include "features/dragontrial/DragonTrialMgr.h"
#include "features/dragontrial/DragonTrialUI.h"
#include "features/rank/Rank.h"
#include "hooks/BattleHudEvents.h"
#include "hooks/DayEvents.h"
#include "hooks/DialogEvents.h"
#include "hooks/Feature.h"
#include "hooks/InspectionScreenEvents.h"
#include "hooks/ModeEvents.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/FightingUI.h"

namespace {

constexpr float kTimerDelay = 3;  // the copy's count-down

DragonTrialMgr*& manager() { return DragonTrialMgr::mCurrent; }

// The scene type alone is not enough, since the handlers below use the manager without a further
// check.
bool inTrial() { return World::getMainRoleSceneType() == SceneType::DragonTrial && manager(); }

/// Each road out of a run but the leave dialog reports the damage dealt.
void endRun() { manager()->reqLeaveDragonTrialCopy(DragonTrialMgr::kRunEnded, manager()->getAttackDamage()); }

/// The place of a role on the damage ranking, 0 when it is not there.
int placeOf(int roleId) {
  // Gives the rank number the record carries, not its position in the list. The list holds what
  // the pages received so far have brought.
  for (const CSDamageData& row : manager()->DamageRankList) {
    if (row.RoleKey == roleId) return row.RankNo;
  }
  return 0;
}

/// The looks of the ranking's first three arrived: the podium's row shows them.
void takeTopThreeLooks(const std::vector<obj_crossServiceRoleFashion_info>& records) {
  DragonTrialUI* trial = uiMgr().find<DragonTrialUI>();
  // The answer may arrive after the screen was closed; then there is no podium to show it and it
  // is dropped.
  if (!trial || !manager() || !RankMgr::mCurrent) return;
  auto& topThree = RankMgr::mCurrent->dragonTopThree();
  for (const obj_crossServiceRoleFashion_info& record : records) {
    // The records are placed by the role's rank, so their order in the answer does not matter. A
    // role missing from the ranking gives 0 and is skipped, as is one ranked beyond the places
    // kept. Rank 2 goes to index 1.
    const int place = placeOf(record.roleId);
    if (place < 1 || place > std::ssize(topThree)) continue;
    topThree[static_cast<std::size_t>(place - 1)] = record;
  }
  // Rebuilds the podium cell alone, which picks up the stored looks in fillPodium; the other rows
  // do not depend on them.
  if (trial->mRankTable && trial->mRankTable->table()) trial->mRankTable->table()->updateCellAtIndex(0);
}

}  // namespace

ZORQ_FEATURE(DragonTrial) {
  addTrialEntry(kTrialDragonTrial, [](int) { showDragonTrialUI(); });
  feature.manager(DragonTrialMgr::mCurrent, ManagerRank::DragonTrial);
  // This flag ends the requests that the table would otherwise repeat with each cell it builds.
  feature.on<CrossServerLooksAsked>([](const CrossServerLooksAsked&) {
    if (DragonTrialUI* trial = uiMgr().find<DragonTrialUI>()) trial->mFashionRequested = true;
  });
  feature.on<HudParkedUnderInspectionAsked>([](const HudParkedUnderInspectionAsked& asked) {
    if (uiMgr().find<DragonTrialUI>()) *asked.parked = true;
  });
  feature.on<CrossServerLooksArrived>([](const CrossServerLooksArrived& arrived) {
    // The event also carries a kind, and looks asked for by another list must not end up on this
    // podium.
    if (arrived.kind == RankMgr::kDragonTrialLooks) takeTopThreeLooks(*arrived.records);
  });
  feature.startUp(BurstRank::DragonTrial, [] { manager()->reqDragonTrialData(); });
  feature.on<DayRefreshed>([](const DayRefreshed&) {
    if (!manager()) return;
    // The awards are rebuilt from the configuration first, which drops yesterday's claimed and
    // reached marks. The requests after it bring the tries and the award states of the new day.
    manager()->refreshProgressAward();
    manager()->reqDragonTrialData();
    manager()->reqDragonProgressAwardState();
  });
  feature.on<BattleHudBuilt>([](const BattleHudBuilt& built) {
    // Both the event's own type and the scene the hero is in must be the trial, so an event from
    // another copy leaves this run alone. The handlers for damage, timer, clearing and defeat test
    // the same pair.
    if (built.type == SceneType::DragonTrial && inTrial()) {
      built.hud->startModeTimer(manager()->getCopyLimtTime(), kTimerDelay);
    }
  });
  feature.on<DamageCollected>([](const DamageCollected& dealt) {
    if (dealt.type == SceneType::DragonTrial && inTrial()) manager()->addAttackDamage(dealt.damage);
  });
  // Time running out, a cleared copy and a defeat all end in endRun. If two of them come close
  // together, the scene lock taken by the first request turns the second away while the answer is
  // awaited.
  feature.on<ModeTimerRanOut>([](const ModeTimerRanOut& ran) {
    if (ran.type == SceneType::DragonTrial && inTrial()) endRun();
  });
  feature.on<CopyCleared>([](const CopyCleared& cleared) {
    if (cleared.type == SceneType::DragonTrial && inTrial()) endRun();
  });
  feature.on<MainRoleDefeated>([](const MainRoleDefeated& fell) {
    if (fell.type == SceneType::DragonTrial && inTrial()) endRun();
  });
  feature.on<CopyGivenUp>([](const CopyGivenUp& given) {
    if (given.sceneType == static_cast<int>(SceneType::DragonTrial) && inTrial()) {
      manager()->giveUp();
    }
  });
  // Tests the manager alone, as buying tries does not depend on being inside a run.
  feature.on<DragonTrialTimesConfirmed>([](const DragonTrialTimesConfirmed&) {
    if (manager()) manager()->reqBuyDragonTrialTimes();
  });
  feature.on<AwardSentByMail>([](const AwardSentByMail& mailed) {
    if (World::getMainRoleSceneType() == SceneType::DragonTrial) holdAwardMailedForThePass(mailed);
  });
}
