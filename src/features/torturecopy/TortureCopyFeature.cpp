// The one place that joins the torture copy to the game, and its way in from the trials screen.

#include "config/pve/TortureCopyCfg.h"
#include "core/World.h"
#include "core/object/LivingObject.h"
#include "core/object/Scene.h"
#include "core/role/MainRole.h"
#include "features/dailyactivity/DailyActivity.h"
#include "features/torturecopy/TortureCopy.h"
#include "hooks/BattleHudEvents.h"
#include "hooks/DayEvents.h"
#include "hooks/Feature.h"
#include "hooks/ModeEvents.h"
#include "uilogic/hud/battle/FightingUI.h"

namespace {

// A reference to the manager's own pointer, so each call sees the current value, null included.
TortureCopyMgr*& manager() { return TortureCopyMgr::mCurrent; }

// Tests the manager as well as the scene, so the handlers below may dereference manager() once
// this holds.
bool inCopy() { return World::getMainRoleSceneType() == SceneType::TortureCopy && manager(); }

/// The copy's opposing character when its row has one, or else the area's first monster, on a bar that stays.
void showOpponent(FightingUI& hud) {
  // The scene id serves as the copy id: a copy is entered as the scene of the same number.
  const TortureCopyCfgDef* row = TortureCopyCfg::getTortureCopyCfgDefByCopyId(World::mMainRole->getSceneID());
  // A row that asks for a role still gives null while no friend role exists, and the monsters are
  // tried next.
  const LivingObject* opponent = row && row->withrole ? World::mFriendRole.get() : nullptr;
  if (!opponent) {
    const Scene* area = World::mMainRole->getScene();
    const auto monsters = area ? area->getAreaObjsByType(ObjType::Monster) : std::vector<GameObject*>();
    if (!monsters.empty()) opponent = static_cast<const LivingObject*>(monsters.front());
  }
  if (!opponent) return;
  hud.setBlameFixedAttribute(opponent);
  // Both values are the maximum, so the bar starts full.
  hud.setBlameHP(opponent->getMaxHp(), opponent->getMaxHp(), true);
}

}  // namespace

ZORQ_FEATURE(TortureCopy) {
  addTrialEntry(kTrialTortureCopy, [](int) {
    // Before the first information answer the manager holds only its defaults, so the screen stays
    // closed.
    if (!manager()->getInfoReceived()) return letTrialGoAgain();
    showTortureCopyUI();
  });
  feature.manager(TortureCopyMgr::mCurrent, ManagerRank::TortureCopy);
  feature.startUp(BurstRank::TortureCopy, [] {
    manager()->reqTortureCopyInfo();
    manager()->reqMaxBattleForceInHistory();
  });
  feature.on<DayRefreshed>([](const DayRefreshed&) {
    if (!manager()) return;
    // Clearing comes before the request, so that the server's answer has the last word on whether
    // the day is done.
    manager()->startNewDay();
    manager()->reqTortureCopyInfo();
  });
  feature.on<BattleHudBuilt>([](const BattleHudBuilt& built) {
    if (built.type == SceneType::TortureCopy && inCopy()) showOpponent(*built.hud);
  });
  feature.on<ModeTimerRanOut>([](const ModeTimerRanOut& ran) {
    // Running out of time, defeat and giving up all report a loss; only a cleared copy reports a
    // win. The world's state changes when the server answers, not here.
    if (ran.type == SceneType::TortureCopy && inCopy()) manager()->reqTortureCopyResult(false);
  });
  feature.on<CopyCleared>([](const CopyCleared& cleared) {
    if (cleared.type == SceneType::TortureCopy && inCopy()) manager()->reqTortureCopyResult(true);
  });
  feature.on<MainRoleDefeated>([](const MainRoleDefeated& fell) {
    if (fell.type == SceneType::TortureCopy && inCopy()) manager()->reqTortureCopyResult(false);
  });
  feature.on<CopyGivenUp>([](const CopyGivenUp& given) {
    if (given.sceneType == static_cast<int>(SceneType::TortureCopy) && inCopy()) manager()->reqTortureCopyResult(false);
  });
}
