// The one place that joins the wake boss to the game.

#include "config/system/SeparateValues.h"
#include "core/World.h"
#include "core/object/Monster.h"
#include "core/role/MainRole.h"
#include "features/bag/Bag.h"
#include "features/mount/Mount.h"
#include "features/wakeboss/WakeBoss.h"
#include "features/wakeboss/WakeBossMgr.h"
#include "features/wakeboss/WakeBossRankUI.h"
#include "features/wakeboss/WakeBossUI.h"
#include "features/worldboss/WorldBoss.h"
#include "hooks/BattleHudEvents.h"
#include "hooks/Feature.h"
#include "hooks/ModeEvents.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/FightingUI.h"

namespace {

constexpr int kHudLead = 3;  // seconds: the HUD's countdown starts this much below the server's

WakeBossMgr& manager() { return *WakeBossMgr::mCurrent; }

bool inFight(SceneType type) { return type == SceneType::WakeBoss; }

}  // namespace

/// Opens the screen, whose content the answer brings.
void openWakeBoss() {
  // The request goes out first and the screen opens without waiting; the answer reaches an open
  // screen later as WakeBossStateCame.
  manager().reqWakeBossGetData();
  showWakeBossUI();
}

ZORQ_FEATURE(WakeBoss) {
  feature.manager(WakeBossMgr::mCurrent, ManagerRank::WakeBoss);
  feature.button({.handler = "onMenuItemWakeBossSysClicked", .action = openWakeBoss});
  feature.on<WakeBossTicketUsed>([](const WakeBossTicketUsed&) {
    manager().reqWakeBossGetData();
    showWakeBossUI();
  });
  // The pointer is tested first because the dot may be asked for while no manager exists;
  // NoticePending itself is set and cleared in WakeBossMgr.
  feature.redDot("wakeBoss", [] { return WakeBossMgr::mCurrent && manager().NoticePending; });
  feature.outsideTown<WakeBossRankUI>(ScreenPlace::Battle);
  // The score label is redrawn on the spot if the screen is open; with no screen there is nothing
  // to update.
  feature.on<DeficientCrystalsChanged>([](const DeficientCrystalsChanged&) {
    if (WakeBossUI* open = uiMgr().find<WakeBossUI>()) open->showWakeScoreCountLabel();
  });
  feature.on<BattleHudBuilt>([](const BattleHudBuilt& built) {
    if (!inFight(built.type)) return;
    FightingUI* hud = built.hud;
    hud->setBlameFixedAttribute(manager().FightMonsterId, SceneType::WakeBoss);
    // The boss object may not be set yet when the HUD is built. Its stored HP then serves as the
    // maximum too: 800 HP shows as 800 of 800, against 800 of 1000 once a boss with that maximum
    // exists.
    const std::int64_t max = manager().BossObject ? manager().BossObject->getMaxHp() : manager().BossHp;
    hud->setBlameHP(manager().BossHp, max, true);
    // With 300 seconds left this passes 297 and 3.
    hud->startModeTimer(manager().FightTimeLeft - kHudLead, kHudLead);
  });
  // The hit is reported, not subtracted here: the HP shown follows the server's next
  // synWakeBossHpAndRank.
  feature.on<MonsterHurt>([](const MonsterHurt& hurt) {
    if (!inFight(hurt.type)) return;
    manager().reqWakeBossAttack(manager().FightMonsterId, hurt.attackerType, hurt.critical ? 1 : 0,
                                static_cast<float>(manager().FightTimeLeft), hurt.damage);
  });
  feature.on<BossSkillHurt>([](const BossSkillHurt& hurt) {
    if (!inFight(hurt.type)) return;
    manager().reqWakeBossSkillHurt(manager().FightMonsterId, hurt.attackerType, hurt.skillId, hurt.effectIndex,
                                   hurt.critical ? 1 : 0, static_cast<float>(manager().FightTimeLeft), hurt.damage);
  });
  // The character revives in place, as in the world boss's hall.
  feature.on<MainRoleDefeated>([](const MainRoleDefeated& defeat) {
    if (!inFight(defeat.type) || !World::mMainRole) return;
    // One wait feeds both the panel and the revival, so the two stay in step.
    const int wait = SeparateValues::sWorldbossWaitTime;
    showWorldBossRestore(wait, 0);
    World::mMainRole->reviveInPlaceAfter(wait);
  });
  // This just asks to leave; the return to town happens in ackWakeBossLeaveCopy.
  feature.on<CopyGivenUp>([](const CopyGivenUp& given) {
    if (given.sceneType == static_cast<int>(SceneType::WakeBoss)) manager().reqWakeBossLeaveCopy();
  });
  feature.on<BossServerLost>([](const BossServerLost& lost) {
    if (inFight(lost.type)) manager().reqWakeBossLeaveCopy();
  });
}
