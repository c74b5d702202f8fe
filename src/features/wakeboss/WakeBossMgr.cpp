/*
 * Exchanges the wake boss's messages with the server, keeps what the answers bring in the
 * manager's fields and tells the screens through events. Waking the boss leads straight to a
 * request to enter; the entry answer stores the fight's figures and changes the scene, and syncs
 * then renew time, HP and ranking. A kill or a failure stops the controls and opens the ranking,
 * and the answer to leaving brings the player back to town. The free functions at the top pass
 * messages on to the manager, and the refusals of waking and entering end there. Whether a fight
 * is on is judged by the battle HUD being present.
 */
#include "features/wakeboss/WakeBossMgr.h"

#include "common/Format.h"
#include "common/Log.h"
#include "common/MultiLanguageAdapter.h"
#include "config/role/ItemCfg.h"
#include "config/system/NewguidanceCfg.h"
#include "config/world/SceneCfg.h"
#include "core/CoreSide.h"
#include "core/GamePacketHandlers.h"
#include "core/World.h"
#include "core/object/Monster.h"
#include "core/object/SpecialMonsters.h"
#include "core/role/MainRole.h"
#include "features/wakeboss/WakeBoss.h"
#include "features/wakeboss/WakeBossEvents.h"
#include "features/wakeboss/WakeBossRankUI.h"
#include "features/wakeboss/WakeBossUI.h"
#include "features/worldboss/WorldBoss.h"
#include "hooks/Events.h"
#include "hooks/RedDots.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/dialogs/FixDialog.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/hud/battle/FightingUI.h"
#include "uilogic/widgets/FightCues.h"

using namespace engine;

namespace {

enum TextId {
  kTextServerLost = 60027,
  kTextExchanged = 66108,
  kTextExchangeFailed = 68131,
  kTextWakeOther = 68512,
  kTextCenterTitle = 10001,
};

const char kNoticeName[] = "wakeBossUI";  // the guidance row whose level the notice needs

// Needs a live manager: the pointer is dereferenced unchecked by the handlers below.
WakeBossMgr& manager() { return *WakeBossMgr::mCurrent; }

void hander_syn_wake_boss_hp_and_rank(const syn_wake_boss_hp_and_rank& message) {
  manager().synWakeBossHpAndRank(message);
}

void hander_notify_wake_boss_boss_waked(const notify_wake_boss_boss_waked& notice) {
  manager().notifyWakeBossBossWaked(notice);
}

void hander_notify_wake_boss_boss_failed(const notify_wake_boss_boss_failed&) { manager().notifyWakeBossBossFailed(); }

void hander_notify_wake_boss_boss_killed(const notify_wake_boss_boss_killed& notice) {
  manager().notifyWakeBossBossKilled(notice);
}

void hander_notify_wake_boss_center_server_disconnect(const notify_wake_boss_center_server_disconnect&) {
  manager().wakeBossCenterServerDisconnect();
}

void hander_ack_wake_boss_get_data(const ack_wake_boss_get_data& answer) { manager().ackWakeBossGetData(answer); }

void hander_ack_wake_boss_get_wake_rank(const ack_wake_boss_get_wake_rank& answer) {
  manager().ackWakeBossGetWakeRank(answer);
}

void hander_ack_wake_boss_wake_boss(const ack_wake_boss_wake_boss& answer) {
  // Pairs of error code and text id: 581 shows text 10966, 582, 585 and 591 share 68508, and a
  // code without a pair falls back to kTextWakeOther. After a refusal the manager is not called,
  // so the cool-down and awards stay as they were and no entry is requested.
  if (tipIfError(answer.errorCode,
                 {{581, 10966}, {582, 68508}, {585, 68508}, {591, 68508}, {583, 68173}, {586, 68509}, {594, 68018}},
                 kTextWakeOther)) {
    return;
  }
  manager().ackWakeBossWakeBoss(answer);
}

void hander_ack_wake_boss_enter_copy(const ack_wake_boss_enter_copy& answer) {
  // The table is separate from the one for waking because the same code can need another text: 586
  // gives 68520 here and 68509 there. A refused entry leaves the fight's fields and the scene
  // untouched.
  if (tipIfError(answer.errorCode, {{583, 68173}, {584, 68510}, {586, 68520}, {592, 68511}, {594, 68018}},
                 kTextWakeOther)) {
    return;
  }
  manager().ackWakeBossJoinActivity(answer);
}

// Errors are passed on instead of being stopped here, because the manager must release the request
// lock on failure as well.
void hander_ack_wake_boss_get_boss_score_exchange(const ack_wake_boss_get_boss_score_exchange& answer) {
  manager().ackWakeBossGetBossScoreExchange(answer);
}

void hander_ack_wake_boss_leave_copy(const ack_wake_boss_leave_copy&) { manager().ackWakeBossLeaveCopy(); }

// The handlers are named nowhere else in this file, so a new one has to be added to this list to
// be reached.
const GamePacketHandlers<
    hander_syn_wake_boss_hp_and_rank, hander_notify_wake_boss_boss_waked, hander_notify_wake_boss_boss_failed,
    hander_notify_wake_boss_boss_killed, hander_notify_wake_boss_center_server_disconnect,
    hander_ack_wake_boss_get_data, hander_ack_wake_boss_get_wake_rank, hander_ack_wake_boss_wake_boss,
    hander_ack_wake_boss_enter_copy, hander_ack_wake_boss_get_boss_score_exchange, hander_ack_wake_boss_leave_copy>
    handlers;

bool inFight() { return FightingUI::current() != nullptr; }

}  // namespace

// Requests

void WakeBossMgr::reqWakeBossGetData() { Tcp::send(req_wake_boss_get_data()); }

void WakeBossMgr::reqWakeBossGetWakeRank(int count) {
  req_wake_boss_get_wake_rank request;
  request.count = count;
  Tcp::send(request);
}

void WakeBossMgr::reqWakeBossWakeBoss() { Tcp::send(req_wake_boss_wake_boss()); }

void WakeBossMgr::reqWakeBossJoinActivity() { Tcp::send(req_wake_boss_enter_copy()); }

void WakeBossMgr::reqWakeBossSkillHurt(int monsterId, int attackerKind, int skillId, int effectIndex, int hitFlag,
                                       float timeLeft, int damage) {
  req_wake_boss_skill_hurt request;
  request.monsterId = monsterId;
  request.attackerType = attackerKind;
  request.skillId = skillId;
  request.effectIndex = effectIndex;
  request.critical = hitFlag;
  request.damage = damage;  // on the wire before the time
  request.secondsLeft = timeLeft;
  Tcp::send(request);
}

void WakeBossMgr::reqWakeBossAttack(int monsterId, int attackerKind, int hitFlag, float timeLeft, int damage) {
  req_wake_boss_attack request;
  request.monsterId = monsterId;
  request.attackerType = attackerKind;
  request.critical = hitFlag;
  request.damage = damage;
  request.secondsLeft = timeLeft;
  Tcp::send(request);
}

void WakeBossMgr::reqWakeBossGetBossScoreExchange(int storeId, int count) {
  // A second exchange is dropped while the first awaits its answer;
  // ackWakeBossGetBossScoreExchange releases the lock.
  if (!Utils::lockTcpMsg(RequestLock::WakeBossScoreExchange)) return;
  req_wake_boss_get_boss_score_exchange request;
  request.goodsId = storeId;
  request.count = count;
  Tcp::send(request);
}

void WakeBossMgr::reqWakeBossLeaveCopy() { Tcp::send(req_wake_boss_leave_copy()); }

// The activity

void WakeBossMgr::ackWakeBossGetData(const ack_wake_boss_get_data& answer) {
  IsOpen = answer.isOpen;
  DataValue2 = answer.secondNumber;
  BossMonsterId = answer.bossGroupId;
  NextRefreshCd = static_cast<float>(answer.secondsToRefresh);
  BossState = answer.bossState;
  Waker = answer.waker;
  MultipleKey = answer.awardMultipleKey;
  WakeCd = static_cast<float>(answer.wakeCoolDown);
  DataValue9 = answer.ninthNumber;
  OpenTimeTexts = answer.openTimeTexts;
  // Published last, so listeners that read the manager find the new values. A wake cool-down of 30
  // with no refresh running sends true, false.
  events::publish(WakeBossStateCame{WakeCd > 0, NextRefreshCd > 0});
}

// All four conditions must hold: an open activity with state 0 and no wake cool-down still gives
// false while 12 seconds of refresh remain.
bool WakeBossMgr::isCanWakeBoss() const { return IsOpen == 1 && NextRefreshCd <= 0 && BossState == 0 && WakeCd <= 0; }

// State 1 is needed here and state 0 for waking, so the two can never be true together.
bool WakeBossMgr::isCanChallengeWakeBoss() const { return IsOpen == 1 && BossState == 1; }

void WakeBossMgr::ackWakeBossWakeBoss(const ack_wake_boss_wake_boss& answer) {
  WakeCd = static_cast<float>(answer.wakeCoolDown);
  // Kept through the fight and cleared in ackWakeBossLeaveCopy.
  WakeAwards = answer.awards;
  events::publish(WakeBossCountdownBegan{});
  // The waker goes on to the fight without another tap; the scene changes when that answer comes.
  reqWakeBossJoinActivity();
}

void WakeBossMgr::notifyWakeBossBossWaked(const notify_wake_boss_boss_waked& notice) {
  NextRefreshCd = static_cast<float>(notice.secondsToRefresh);
  Waker = notice.waker;
  BossGroupId = notice.bossGroupId;
  events::publish(WakeBossCountdownBegan{});
  const Newguidance* row = NewguidanceCfg::getCfgByName(kNoticeName);
  MainRole* role = World::mMainRole;
  // With a row level of 40, a role at 39 gets no notice and one at 40 does, unless that role is
  // the waker.
  if (row && role && role->getLvl() >= row->level && Waker.roleId != role->getServerInstID()) {
    NoticePending = true;
    RedDots::refresh("wakeBoss");
    if (MainUI* hud = MainUI::current()) hud->showWakeBossNtyIcon(true);
    // The notice does not carry the boss's state or the wake cool-down, so an open screen fetches
    // the full data.
    if (isWakeBossUIOpen()) reqWakeBossGetData();
    return;
  }
  // Reached by the waker, by a role below the level and when the row or the role is absent; a
  // notice still lit from before is put out.
  NoticePending = false;
  RedDots::refresh("wakeBoss");
  if (MainUI* hud = MainUI::current()) hud->showWakeBossNtyIcon(false);
}

// The fight

void WakeBossMgr::ackWakeBossJoinActivity(const ack_wake_boss_enter_copy& answer) {
  // Looked up before any field changes, so a failed entry leaves the previous values whole.
  const SceneCfgDef* scene = SceneCfg::getCfg(answer.sceneId);
  if (!scene) {
    // Without its row the scene has no entry point: the player stays where they are.
    Log::error("wake boss: scene {} has no row", answer.sceneId);
    return;
  }
  CoreSide& game = coreSide();
  // Must come before enterScene, while the role's scene is still the one to return to.
  if (World::mMainRole) game.setLastTownId(World::mMainRole->getSceneID());
  FightSceneId = answer.sceneId;
  FightMonsterId = answer.monsterId;
  BossGroupId = answer.bossGroupId;
  // Held here until the monster exists; setBoss then gives it to the boss.
  BossHp = answer.bossHp;
  FightTimeLeft = answer.secondsLeft;
  NoticePending = false;
  RedDots::refresh("wakeBoss");
  // Comes last because the HUD's set-up and setBoss read the fields filled above.
  game.enterScene(FightSceneId, {static_cast<float>(scene->bornX), static_cast<float>(scene->bornY)});
}

// Null is accepted and leaves the manager without a boss; the HP updates then change just the
// stored figure.
void WakeBossMgr::setBoss(Monster* boss) {
  BossObject = boss;
  if (boss) boss->setHp(BossHp);
}

void WakeBossMgr::synWakeBossHpAndRank(const syn_wake_boss_hp_and_rank& message) {
  // Taken even without a HUD, whereas the HP and ranking of such a message are dropped.
  FightTimeLeft = message.secondsLeft;
  FightingUI* hud = FightingUI::current();
  if (!hud) return;
  notifyWakeBossHP(message.bossHp);
  hud->showWakeBossSortInFightUI(message.ranking, message.self);
}

void WakeBossMgr::notifyWakeBossHP(std::int64_t hp) {
  // Figures that come while the role is absent or in another scene are ignored.
  if (!World::mMainRole || World::mMainRole->getSceneID() != FightSceneId) return;
  // A negative figure becomes 1, so -250 leaves the boss standing at 1, while 0 stays 0. The end
  // of the fight comes from the killed notice, not from this value.
  BossHp = hp < 0 ? 1 : hp;
  Monster* boss = BossObject.get();
  if (boss) boss->setHp(BossHp);
  FightingUI* hud = FightingUI::current();
  if (hud && boss) hud->setBlameHP(boss->getHp(), boss->getMaxHp(), true);
}

void WakeBossMgr::notifyWakeBossBossKilled(const notify_wake_boss_boss_killed& notice) {
  if (inFight()) {
    KillFirst = notice.self;
    KillSecond = notice.killer;
    // Rows are appended, so those already in the list stay in front of the new ones.
    KillRankList.insert(KillRankList.end(), notice.ranking.begin(), notice.ranking.end());
    // The boss may stand at 1, as the server's figures left it: its bar reads none from now on, whatever still lands.
    if (auto* boss = dynamic_cast<WorldBoss*>(BossObject.get())) boss->fall();
    stopFightControls();
    World::setState(GameState::Won);
    showWakeBossRankUI();
  }
  // Also runs outside a fight, so a player looking at the hall sees the boss's new state.
  if (isWakeBossUIOpen()) reqWakeBossGetData();
}

void WakeBossMgr::notifyWakeBossBossFailed() {
  if (inFight()) {
    stopFightControls();
    World::setState(GameState::Lost);
    showWakeBossRankUI();
    // Published after the ranking is opened, so a screen created by that call can already hear it.
    events::publish(WakeBossFightFailed{});
  }
  if (isWakeBossUIOpen()) reqWakeBossGetData();
}

void WakeBossMgr::wakeBossCenterServerDisconnect() {
  if (!inFight()) return;
  FixDialog::createOneButtonAlert(localText(kTextCenterTitle), localText(kTextServerLost), false, [] {
    // The HUD is looked up again at the press, since it may have gone while the alert was open.
    if (FightingUI* hud = FightingUI::current()) hud->wakeBossCenterServerDisconnect();
  });
}

void WakeBossMgr::ackWakeBossLeaveCopy() {
  WakeAwards.clear();
  // The role is revived before the scene changes, so a defeated one does not return to town
  // fallen.
  if (World::mMainRole) World::mMainRole->reBornInFighting(0);
  if (isWakeBossRankUIOpen()) {
    closeWakeBossUI();
    closeWakeBossRankUI();
  }
  // Closed whether or not the ranking is open, as the player may leave while still waiting to
  // revive.
  closeWorldBossRestore();
  coreSide().copyBackToTown();
}

// The wake ranking and the store

void WakeBossMgr::ackWakeBossGetWakeRank(const ack_wake_boss_get_wake_rank& answer) {
  // Appends as well: a second answer of ten rows makes twenty, unless the list was cleared
  // between. The player's own rank and count are replaced.
  WakeRankList.insert(WakeRankList.end(), answer.ranking.begin(), answer.ranking.end());
  OwnWakeRank = answer.self.wakeRank;
  OwnWakeCount = answer.self.wakeCount;
  events::publish(WakeBossRanksCame{});
}

void WakeBossMgr::ackWakeBossGetBossScoreExchange(const ack_wake_boss_get_boss_score_exchange& answer) {
  // Released before the error check; otherwise a refused exchange would block later ones.
  Utils::unLockTcpMsg(RequestLock::WakeBossScoreExchange);
  if (answer.errorCode != 0) return failTip(kTextExchangeFailed);
  successTip(kTextExchanged);
  events::publish(WakeBossScoreChanged{});
}

void WakeBossMgr::showFloatAward(const std::vector<obj_wake_award>& awards, float seconds) {
  std::vector<std::string> texts;
  std::vector<Color> colours;
  for (const obj_wake_award& award : awards) {
    // Awards of another kind, or whose item has no row, are skipped, and texts and colours grow
    // together so that their indexes match. Three of an item named Potion read "Potion * 3" in the
    // colour of its quality.
    const ItemCfgDef* item = award.kind == "item" ? ItemCfg::getCfg(award.itemId) : nullptr;
    if (!item) continue;
    texts.push_back(strFormat("%s * %d", item->ReadStr("name"), award.count));
    colours.push_back(UIMgr::getColorfromInI(item->qua));
  }
  // With nothing left to show, no tip is opened.
  if (!texts.empty()) uiMgr().showPromptTips(texts, colours, seconds);
}
