// The one place that joins the guild's activities to the game: the training, and the treasure fight with its result
// and manors; and the ways into them, the boss and the shop from the guild's hall.

#include "config/world/SceneType.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "features/dungeon/Dungeon.h"
#include "features/guild/Guild.h"
#include "features/guildactivity/ChallengeMgr.h"
#include "features/guildactivity/GuildActivity.h"
#include "features/guildactivity/GuildBossUI.h"
#include "features/guildactivity/TreasureFightMgr.h"
#include "features/guildactivity/TreasureResultMgrs.h"
#include "features/quest/Quest.h"
#include "features/worldboss/WorldBoss.h"
#include "hooks/BattleHudEvents.h"
#include "hooks/Feature.h"
#include "hooks/GameEvents.h"
#include "hooks/ModeEvents.h"
#include "hooks/TreasureFightEvents.h"
#include "hooks/WaveCopyEvents.h"
#include "protocol/messages/Guild.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/FightingUI.h"

namespace {

// Events with a `sceneType` field carry it as a plain int, while those with a `type` field carry
// the enum itself; this is the int form for the former.
constexpr int kChallenge = static_cast<int>(SceneType::Challenge);
/// The guild's activities by their ids in the hall's list.
enum ActivityId { kGuildBoss = 41, kGuildChallenge = 42, kGuildTreasureFight = 43 };

// The manager may be null, so handlers test the result before they call through it. The same holds
// for fights() below.
ChallengeMgr* training() { return ChallengeMgr::mCurrent; }
TreasureFightMgr* fights() { return TreasureFightMgr::mCurrent; }

}  // namespace

// The handlers capture nothing: they look up their manager or screen at the moment the event
// comes, so one that finds neither leaves everything as it is.
ZORQ_FEATURE(GuildActivities) {
  feature.manager(ChallengeMgr::mCurrent, ManagerRank::Challenge);
  feature.manager(TreasureFightMgr::mCurrent, ManagerRank::TreasureFight);
  feature.manager(TreasureManorsMgr::mCurrent, ManagerRank::TreasureManors);
  feature.manager(TreasureScoreMgr::mCurrent, ManagerRank::TreasureScore);
  // Without a manager nothing is written, so the asker keeps the value it put there beforehand.
  feature.on<TrainingEntriesAsked>([](const TrainingEntriesAsked& asked) {
    if (ChallengeMgr::mCurrent && asked.entries) *asked.entries = ChallengeMgr::mCurrent->getEnterTimes();
  });
  feature.on<TrainingStarted>([](const TrainingStarted& started) {
    if (ChallengeMgr::mCurrent) ChallengeMgr::mCurrent->reqEnterChallenge(started.difficulty, started.sceneId);
  });
  feature.on<ManorKeeperAsked>([](const ManorKeeperAsked&) { TreasureManorsMgr::reqTreasureManorData(); });

  GuildHallWays& ways = guildHallWays();
  // The screen opens without waiting for the experience it shows. The figure comes in later
  // through GuildBossExpArrived, which redraws the screen if it is still open.
  ways.play[kGuildBoss] = [] {
    showGuildBossUI();
    Tcp::send(req_guild_boss_exp());
  };
  // The dungeon list does not open here: ackChallengeTimes opens it once the count of entries has
  // come.
  ways.play[kGuildChallenge] = [] {
    if (training()) training()->reqChallengeTimes();
  };
  ways.play[kGuildTreasureFight] = [] {
    if (fights()) fights()->reqEnterTreasureFightActUI();
  };
  ways.shop = [] { showGuildShop(); };
  ways.manors = [] { TreasureManorsMgr::reqTreasureManorData(); };
  // The figures of all three views are rewritten first, then updataItemChoose empties the slots
  // and reads the bag afresh, since the fed items are gone. `shown` is set only when the screen
  // was open, so the sender can tell whether the feeding was displayed.
  feature.on<GuildBossFed>([](const GuildBossFed& fed) {
    GuildBossUI* boss = uiMgr().find<GuildBossUI>();
    if (!boss) return;
    boss->initBossFeedItemUiData();
    boss->initBossRmbFeedUiData();
    boss->initBoss();
    boss->updataItemChoose();
    if (fed.shown) *fed.shown = true;
  });
  // ackBossExp goes first because it stores the experience from which the later calls work out
  // level, threshold and price.
  feature.on<GuildBossExpArrived>([](const GuildBossExpArrived& told) {
    GuildBossUI* boss = uiMgr().find<GuildBossUI>();
    if (!boss) return;
    boss->ackBossExp(told.exp);
    boss->initBoss();
    boss->initBossFeedItemUiData();
    boss->initBossRmbFeedUiData();
  });
  // The screen closes on the way into the boss's scene, and the handler below opens it anew on the
  // way out.
  feature.on<BossSceneEntering>([](const BossSceneEntering&) { uiMgr().close<GuildBossUI>(); });
  feature.on<GuildBossSceneLeft>([](const GuildBossSceneLeft&) { showGuildBossUI(); });
  feature.on<ChallengeResultLeft>([](const ChallengeResultLeft&) {
    if (!training()) return;
    training()->deleteLabel();
    training()->clearPreloadMonsterXmls();
  });
  // With `left` false the pointer stays null and nothing happens. Otherwise the town HUD is moved
  // back as well, because GuildBossUI::onEnter had sent it to its parking place.
  feature.on<GuildLeft>([](const GuildLeft& gone) {
    GuildBossUI* boss = gone.left ? uiMgr().find<GuildBossUI>() : nullptr;
    if (!boss) return;
    boss->close();
    uiMgr().moveTownHud({});
  });

  feature.on<SceneEntered>([](const SceneEntered& entered) {
    if (entered.sceneType == kChallenge && training()) training()->showStartChallengeTimer();
    TreasureManorsMgr* manors = TreasureManorsMgr::mCurrent;
    if (entered.sceneType == static_cast<int>(SceneType::Town) && manors) manors->townEntered();
  });
  // The tick itself knows nothing of scenes, so this test is what keeps the training's clock still
  // elsewhere.
  feature.everySecond([] {
    if (World::getMainRoleSceneType() == SceneType::Challenge && training()) training()->refreshLabel();
  });
  // For another scene type nothing is written and the asker's value stands.
  feature.on<WaveCopyWavesAsked>([](const WaveCopyWavesAsked& asked) {
    if (asked.sceneType == kChallenge && training()) *asked.lastWave = training()->lastWaveLaunched();
  });
  feature.on<CopyCleared>([](const CopyCleared& cleared) {
    if (cleared.type == SceneType::Challenge && training()) training()->monsterWaveCleared();
  });
  feature.on<MainRoleDefeated>([](const MainRoleDefeated& defeated) {
    if (defeated.type == SceneType::Challenge && training()) training()->challengeFail();
  });
  // Two kinds of copy share this event, so the scene type decides which manager hears that the
  // player gave up.
  feature.on<CopyGivenUp>([](const CopyGivenUp& given) {
    if (given.sceneType == kChallenge && training()) training()->challengeGiveUp();
    if (given.sceneType == static_cast<int>(SceneType::GuildTreasureFight) && fights()) fights()->treasureFightGiveUp();
  });

  feature.on<TreasureRoomStarting>([](const TreasureRoomStarting&) {
    if (fights()) fights()->enterTreasureFightScene();
  });
  feature.on<TreasureRoomLeft>([](const TreasureRoomLeft&) {
    if (fights()) fights()->quitOrDeadCallBack();
  });
  feature.on<TreasureRoomNameWanted>([](const TreasureRoomNameWanted& wanted) {
    if (fights() && wanted.name) *wanted.name = fights()->mRoomName;
  });
  // The timer is started one second short of the stored length: 600 seconds would show as 599.
  feature.on<BattleHudBuilt>([](const BattleHudBuilt& built) {
    if (built.type == SceneType::GuildTreasureFight && fights() && built.hud) {
      built.hud->showTreasureFightTimer(fights()->mActivitySeconds - 1);
    }
  });
  // Each call returns nothing, so `return` merely ends the handler; a kind outside the three cases
  // does nothing.
  feature.on<TreasureRankWanted>([](const TreasureRankWanted& wanted) {
    TreasureFightMgr* manager = fights();
    if (!manager) return;
    switch (wanted.kind) {
      case TreasureRankWanted::kKillers: return manager->reqTreasurecopyGetPalyerKillerRank();
      case TreasureRankWanted::kGuilds: return manager->reqTreasurecopyGetGuildRank();
      case TreasureRankWanted::kOwnPoints: return manager->showTreasureFightPoint();
    }
  });
}
