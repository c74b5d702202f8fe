// The one place that joins the daily PvP copy to the game: its manager, the day's counts asked for after the login,
// the news on the town HUD's daily task button, and what the copy's scene tells it.

#include "core/World.h"
#include "features/dailypvp/DailyPvpMgr.h"
#include "hooks/BattleHudEvents.h"
#include "hooks/DailyPvpEvents.h"
#include "hooks/Feature.h"
#include "hooks/GameEvents.h"
#include "hooks/ModeEvents.h"
#include "uilogic/hud/battle/FightingUI.h"

namespace {

DailyPvpMgr* pvp() { return DailyPvpMgr::mCurrent; }

}  // namespace

ZORQ_FEATURE(DailyPvp) {
  feature.manager(DailyPvpMgr::mCurrent, ManagerRank::DailyPvp);
  feature.startUp(BurstRank::DailyPvp, [] { DailyPvpMgr::reqDailyPvpRoleInfor(); });
  feature.redDot("dailyTask", [] { return pvp() && pvp()->mEffectState == 1; });
  feature.on<BattleHudBuilt>([](const BattleHudBuilt& built) {
    if (built.type != SceneType::DailyPvp || !pvp()) return;
    built.hud->showDailyPvpTimer(pvp()->getDailyPvpBattleTime());
    built.hud->setDailyPvpFigures({pvp()->common_kill_count, pvp()->special_kill_count, pvp()->summon_times});
    // The HUD drew the players' box before it had the day's kills: drawn again with them, a hero back in the pit the
    // same day reads the kills that he made before, as the daily PvP page does.
    built.hud->showDailyPvpSort();
  });
  feature.on<DailyPvpSummonAsked>([](const DailyPvpSummonAsked&) {
    if (!pvp()) return;
    DailyPvpMgr::reqSummonDailyPvpMonster();
  });
  feature.on<DuelRoomPortalEntered>(
      [](const DuelRoomPortalEntered& entered) { DailyPvpMgr::reqChangeDailyPvpCopy(entered.sceneId); });
  feature.on<CopyGivenUp>([](const CopyGivenUp& given) {
    if (given.sceneType == static_cast<int>(SceneType::DailyPvp) && pvp()) pvp()->mLeaveReason = DailyPvpMgr::kGaveUp;
  });
  feature.on<DailyPvpHeroFell>([](const DailyPvpHeroFell&) {
    if (pvp() && pvp()->mLeaveReason == DailyPvpMgr::kStays) pvp()->mLeaveReason = DailyPvpMgr::kFell;
  });
  feature.on<DailyPvpCopyLeft>([](const DailyPvpCopyLeft&) {
    if (pvp()) pvp()->leftTheCopy();
  });
  feature.on<SceneEntered>([](const SceneEntered& entered) {
    if (entered.sceneType == static_cast<int>(SceneType::Town) && pvp()) pvp()->townEntered();
  });
}
