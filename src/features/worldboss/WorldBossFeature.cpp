// The one place that joins the world boss to the game.

#include "config/system/SeparateValues.h"
#include "core/World.h"
#include "core/object/SpecialMonsters.h"
#include "core/role/MainRole.h"
#include "features/activity/Activity.h"
#include "features/copy/Copy.h"
#include "features/guild/Guild.h"
#include "features/worldboss/WorldBoss.h"
#include "features/worldboss/WorldBossMgr.h"
#include "features/worldboss/WorldBossRestoreUI.h"
#include "features/worldboss/WorldBossResultUI.h"
#include "hooks/BattleHudEvents.h"
#include "hooks/BossResultEvents.h"
#include "hooks/Feature.h"
#include "hooks/ModeEvents.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/FightingUI.h"

namespace {

constexpr float kEverySecond = 1;

WorldBossMgr*& manager() { return WorldBossMgr::mCurrent; }

}  // namespace

ZORQ_FEATURE(WorldBoss) {
  addActivityHubEntry(2, [](int) { manager()->reqEnterBossScene(WorldBossMgr::kWorldBoss); });
  feature.manager(WorldBossMgr::mCurrent, ManagerRank::WorldBoss);
  feature.on<DefendStatueEnded>([](const DefendStatueEnded& end) { showDefendStatue(end.won, end.wave, end.seconds); });
  feature.on<FamousHallEnded>([](const FamousHallEnded& end) {
    if (end.awards) return showFamousTips(end.won, *end.awards);
    showFamousTips(end.won, end.first, end.second);
  });
  // Out of its guild, the character leaves the guild boss's scene.
  feature.on<GuildLeft>([](const GuildLeft&) {
    WorldBossMgr* bosses = manager();
    if (bosses && World::getMainRoleSceneType() == SceneType::WorldBoss && bosses->isInBossScene()) {
      bosses->reqLeaveWorldBossScene();
    }
  });
  feature.everySecond([] {
    if (World::getMainRoleSceneType() == SceneType::WorldBoss) manager()->perSecTimer(kEverySecond);
  });
  // The character revives in place; the panel counts the same wait down.
  feature.on<MainRoleDefeated>([](const MainRoleDefeated& defeat) {
    if (defeat.type != SceneType::WorldBoss || !World::mMainRole) return;
    const int wait = bossReviveSeconds(SeparateValues::sWorldbossWaitTime);
    showWorldBossRestore(wait, 0);
    World::mMainRole->reviveInPlaceAfter(wait);
  });
  feature.outsideTown<WorldBossResultUI>(ScreenPlace::Battle);
  feature.on<AwardSentByMail>([](const AwardSentByMail& mailed) {
    WorldBossResultUI* panel = uiMgr().find<WorldBossResultUI>();
    if (!panel) return;  // over the fight; the panel takes it in as it opens
    panel->tellAwardMailed();
    if (mailed.told) *mailed.told = true;
  });
  feature.outsideTown<WorldBossRestoreUI>(ScreenPlace::Battle);
  // The boss of the scene on the HUD's target, with a bar that stays.
  feature.on<BattleHudBuilt>([](const BattleHudBuilt& built) {
    WorldBoss* boss = manager()->mBoss;
    if (built.type != SceneType::WorldBoss || !boss) return;
    FightingUI* hud = built.hud;
    hud->setBlameFixedAttribute(manager()->mBossMonsterId, SceneType::WorldBoss);
    hud->setBlameHP(boss->getHp(), boss->getMaxHp(), true);
  });
  feature.on<BossSceneValuesWanted>([](const BossSceneValuesWanted& wanted) {
    if (World::getMainRoleSceneType() != SceneType::WorldBoss) return;
    if (wanted.elapsedSeconds) *wanted.elapsedSeconds = manager()->getElansTime();
    if (wanted.reviveSeconds) *wanted.reviveSeconds = manager()->getWaitTime();
  });
  feature.on<BossSceneGivenUp>([](const BossSceneGivenUp&) { manager()->reqLeaveWorldBossScene(); });
}
