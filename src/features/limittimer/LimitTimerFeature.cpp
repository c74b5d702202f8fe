// The one place that joins the time-limited monster copy to the game.

#include "config/pve/TimeLimitKillCopyCfg.h"
#include "core/World.h"
#include "core/object/LivingObject.h"
#include "features/limittimer/LimitTimer.h"
#include "features/limittimer/LimitTimerMgr.h"
#include "features/limittimer/TicketsAcounts.h"
#include "hooks/BattleHudEvents.h"
#include "hooks/Feature.h"
#include "hooks/ModeEvents.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/FightingUI.h"

namespace {

constexpr float kTimerDelay = 3;  // the ready count

LimitTimerMgr*& manager() { return LimitTimerMgr::mCurrent; }

/// Opens the accounts, or keeps them, and says whether the player may go back to the fight from them.
void openAccounts(bool mayFightOn) {
  showTicketsAcounts();
  if (TicketsAcounts* accounts = uiMgr().find<TicketsAcounts>()) accounts->setMenuItemCancelGotoCityEnable(mayFightOn);
}

}  // namespace

ZORQ_FEATURE(LimitTimer) {
  feature.manager(LimitTimerMgr::mCurrent, ManagerRank::LimitTimer);
  feature.outsideTown<TicketsAcounts>(ScreenPlace::Battle);
  feature.on<BattleHudBuilt>([](const BattleHudBuilt& built) {
    if (built.type == SceneType::TimeLimitCopy) built.hud->startModeTimer(manager()->getGameTimer(), kTimerDelay);
  });
  feature.on<LimitTimerMonsterKilled>([](const LimitTimerMonsterKilled& killed) {
    const LivingObject& monster = *killed.monster;
    manager()->reqkillLimitTimerMonsters(monster.getServerInstID(), monster.getTpltID());
    FightingUI* hud = FightingUI::current();
    const TlkMonsterCfgDef* row = TimeLimitKillCopyCfg::getTlkMonsterCfg(manager()->mMapId, monster.getTpltID());
    if (!hud || !row) return;
    const engine::Point soul = monster.getWorldPosition() + engine::Point(0, monster.getBoundingBox().size.height);
    hud->startLimitTimeEffect(soul, row->soulScale);
  });
  // The fall and the end of the time open the accounts anew; the town button keeps them if they are open.
  feature.on<MainRoleDefeated>([](const MainRoleDefeated& defeated) {
    if (defeated.type != SceneType::TimeLimitCopy) return;
    uiMgr().close<TicketsAcounts>();
    openAccounts(false);
  });
  feature.on<ModeTimerRanOut>([](const ModeTimerRanOut& ran) {
    if (ran.type != SceneType::TimeLimitCopy) return;
    uiMgr().close<TicketsAcounts>();
    openAccounts(false);
    World::setState(GameState::Won);
  });
  feature.on<LeaveAsked>([](const LeaveAsked& asked) {
    if (asked.type != SceneType::TimeLimitCopy) return;
    openAccounts(true);
    if (asked.settled) *asked.settled = true;
  });
}
