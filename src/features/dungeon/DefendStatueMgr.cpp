/*
 * Carries a statue defence from the request to enter through its waves to the won or lost result.
 * An accepted entry moves the hero to the scene; startDefendActivity then resets the counters and
 * launches wave 1, and the statue's timer drives the clock through refreshLabel. Each cleared wave
 * is reported to the server before the next one is launched. Both endings stop the timer, send the
 * leave request and publish DefendStatueEnded. The packet handlers at the end pass the server's
 * answers to the current manager.
 */
#include "features/dungeon/DefendStatueMgr.h"

#include <algorithm>

#include "config/pve/WaveCfg.h"
#include "config/world/MonsterCfg.h"
#include "config/world/SceneCfg.h"
#include "core/AudioManager.h"
#include "core/CoreSide.h"
#include "core/GamePacketHandlers.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/base/Diagnostics.h"
#include "features/activity/Activity.h"
#include "features/dungeon/Dungeon.h"
#include "features/dungeon/DungeonsUI.h"
#include "features/dungeon/Statue.h"
#include "hooks/BossResultEvents.h"
#include "hooks/Events.h"
#include "hooks/TestToolEvents.h"
#include "protocol/messages/Dungeon.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/FightingUI.h"
#include "uilogic/hud/battle/FightingUITags.h"

namespace {

enum ErrorCode { kEntered = 0, kLevelTooLow = 91 };
enum TextId { kTextLevelTooLow = 20007 };
enum Again { kFirstEntry = 0, kOnceMore = 1 };
// What the test tool's one-key pass tells of each wave.
constexpr int kOneKeyWaveSeconds = 15;
constexpr int kOneKeyWaveKills = 12;
constexpr int kStatueActivity = 11;  // its row of the activities' table

/// The statue on the battle HUD's partner panel.
void showStatueOnHud(const Statue& statue) {
  using namespace fighting_ui;
  FightingUI* hud = FightingUI::current();
  if (!hud) return;
  // Without a table row the portrait stays as it was, while level and name are still written.
  if (const MonsterCfgDef* row = MonsterCfg::getCfg(statue.getTpltID())) {
    hud->sprite(kPartner, kPartnerPortrait).setImage(row->monsterHead);
  }
  hud->label(kPartner, kPartnerLevel).setString(std::to_string(statue.getLvl()));
  hud->label(kPartner, kPartnerName).setString(statue.getName());
}

void sendEnter(int level, int sceneId, int again) {
  req_enter_tower_room request;
  request.level = level;
  request.sceneId = sceneId;
  request.again = again;
  Tcp::send(request);
}

}  // namespace

// Entries

void DefendStatueMgr::reqDefendStatueTimes() { Tcp::send(req_get_towerdefense_data{}); }

void DefendStatueMgr::ackDefendStatueTimes(int timesLeft) {
  // The count is stored first because the list reads it through getEnterTimes while it builds.
  setEnterTimes(timesLeft);
  if (isADungeonEntryOpen()) showDungeonsUI(SceneType::DefendStatue);
}

void DefendStatueMgr::reqEnterDefendStatue(int level, int sceneId) {
  // The activity is checked before the lock is taken: a refusal after it would leave the lock held
  // with no answer coming to release it.
  if (!activityentry::mayEnter(kStatueActivity)) return;
  if (!Utils::lockTcpMsg(RequestLock::EnterTowerRoom)) return;
  // Written only once the lock is held, so a second tap cannot change the scene that the pending
  // answer will enter.
  mLevel = level;
  mSceneId = sceneId;
  sendEnter(level, sceneId, kFirstEntry);
}

bool DefendStatueMgr::reqEnterAgain() {
  // When the lock is refused, the labels and preloads of the last copy stay untouched.
  if (!Utils::lockTcpMsg(RequestLock::EnterTowerRoom)) return false;
  deleteLabel();
  clearPreloadMonsterXmls();
  sendEnter(mLevel, mSceneId, kOnceMore);
  return true;
}

void DefendStatueMgr::ackEnterDefendStatue(int errorCode) {
  if (errorCode == kLevelTooLow) return failTip(kTextLevelTooLow);
  // Any other refusal ends here without a tip.
  if (errorCode != kEntered) return;
  const SceneCfgDef* scene = SceneCfg::getCfg(mSceneId);
  if (!scene) return engine::reportFault("scene.ini has no row {}", mSceneId);
  CoreSide& game = coreSide();
  // The town is read from the hero before enterScene, while the hero still stands in it.
  game.setLastTownId(World::mMainRole->getSceneID());
  game.enterScene(mSceneId, {static_cast<float>(scene->bornX), static_cast<float>(scene->bornY)});
  closeDungeonsUI();
}

// The copy

void DefendStatueMgr::startDefendActivity(int level) {
  mPreloads.forget();
  mLevel = level;
  setWaveSum(DefendStatueCfg::getWaveSumforDefengLvl(level));
  // Must be cleared before the launch below, which sets it again at once when the level has a
  // single wave.
  mLastWaveLaunched = false;
  setCurWave(1);
  // Zero, not the clock's negative start, so the first wave's seconds leave out the lead-in:
  // cleared at 20 on the clock, it reports 20, not 23.
  mTimeAtLastClear = 0;
  mKillsAtLastClear = 0;
  setUsedTime(-kLeadInSeconds);
  for (int wave = 1; wave <= getWaveSum(); ++wave) {
    if (const DefendStatueCfgDef* row = DefendStatueCfg::getDefendStatueCfg(level, wave)) mPreloads.load(row->monsters);
  }
  monsterLaunch(getCurWave());
  mLabels.create();
  if (Statue* statue = mStatue) {
    showStatueOnHud(*statue);
    statue->startDefendStatueTimer();
  }
}

void DefendStatueMgr::refreshLabel() {
  mLabels.setWave(getCurWave(), getWaveSum());
  setUsedTime(getUsedTime() + 1);
  mLabels.setTime(waves::clockText(getUsedTime()));
  // The clock starts at -3 and gains one a tick, so the fourth tick reaches 1 and announces the
  // first wave.
  if (getUsedTime() == 1) showWave(1);
}

void DefendStatueMgr::monsterLaunch(int wave) {
  if (const DefendStatueCfgDef* row = DefendStatueCfg::getDefendStatueCfg(mLevel, wave)) {
    const Statue* statue = mStatue;
    waves::launch(row->monsters, statue ? statue->getPositionX() : 0);
  }
  // Compares the current wave, not the parameter, so setCurWave has to run before each launch. The
  // flag is set even when the wave has no row.
  if (getCurWave() >= getWaveSum()) mLastWaveLaunched = true;
}

// Reports differences between running totals. With clears at 20 s and 12 kills, then at 50 s and
// 30 kills, the second report says 30 s and 18 kills.
void DefendStatueMgr::monsterWaveCleared() {
  const int kills = World::mMainRole->getMonsterDeadNum();
  const int waveSeconds = getUsedTime() - mTimeAtLastClear;
  const int waveKills = kills - mKillsAtLastClear;
  mTimeAtLastClear = getUsedTime();
  mKillsAtLastClear = kills;
  reqNextWave(waveSeconds, waveKills, getCurWave());
  // After the last wave the won state is left standing, which makes defendFail ignore a later fall
  // of the statue.
  if (mLastWaveLaunched) return defendSuccess();
  setCurWave(getCurWave() + 1);
  monsterLaunch(getCurWave());
  // Takes back the won state that the game set when the area was empty, so that play goes on.
  World::setState(GameState::Playing);
  showWave(getCurWave());
}

void DefendStatueMgr::reqNextWave(int seconds, int kills, int wave) const {
  req_tower_room_next_wave request;
  request.level = mLevel;
  request.secondsUsed = seconds;
  request.monstersKilled = kills;
  request.wave = wave;
  Tcp::send(request);
}

void DefendStatueMgr::defendSuccess() {
  AudioManager::playAudio(AudioManager::sWinAudioID);
  stopStatueTimer();
  reqLeaveDefendStatue();
  events::publish(DefendStatueEnded{true, getCurWave(), timeUsed()});
}

void DefendStatueMgr::passAtOnce(int waves) {
  for (int wave = 1; wave <= waves; ++wave) reqNextWave(kOneKeyWaveSeconds, kOneKeyWaveKills, wave);
  // No real clear set this state here, and defendSuccess does not set it itself.
  World::setState(GameState::Won);
  defendSuccess();
}

void DefendStatueMgr::defendFail() {
  if (World::getState() == GameState::Won || World::getState() == GameState::Lost) return;
  uiMgr().closeCommonDialog();
  AudioManager::playAudio(AudioManager::sLoseAudioID);
  endLost();
}

// Unlike defendFail, this does not look at the game's state and plays no sound.
void DefendStatueMgr::defendGiveUp() { endLost(); }

void DefendStatueMgr::endLost() {
  stopStatueTimer();
  reqLeaveDefendStatue();
  // The current wave was not cleared: a loss in wave 4 reports 3, one in the first wave 0.
  events::publish(DefendStatueEnded{false, getCurWave() - 1, timeUsed()});
  World::setState(GameState::Lost);
}

// An end during the lead-in, say at -2, counts as 0 seconds.
int DefendStatueMgr::timeUsed() const { return std::max(getUsedTime(), 0); }

void DefendStatueMgr::setStatue(Statue* statue) { mStatue = statue; }

Statue* DefendStatueMgr::getStatue() const { return mStatue; }

void DefendStatueMgr::reqLeaveDefendStatue() const { Tcp::send(req_leave_tower_room{}); }

void DefendStatueMgr::stopStatueTimer() const {
  if (Statue* statue = mStatue) statue->stopDefendStatueTimer();
}

namespace {

void hander_ack_get_towerdefense_data(const ack_get_towerdefense_data& answer) {
  bool taken = false;
  // The listener answers through the pointer during publish. Once it has taken the answer, the
  // manager's count stays unchanged and no list opens.
  events::publish(TestToolStatueEntries{answer.timesLeft, &taken});
  if (!taken) DefendStatueMgr::mCurrent->ackDefendStatueTimes(answer.timesLeft);
}

void hander_ack_enter_tower_room(const ack_enter_tower_room& answer) {
  DefendStatueMgr::mCurrent->ackEnterDefendStatue(answer.errorCode);
  // Released here, after the manager's handling, so its early returns on an error or a missing
  // scene row release the lock too.
  Utils::unLockTcpMsg(RequestLock::EnterTowerRoom);
}

void hander_ack_leave_tower_room(const ack_leave_tower_room& answer) {
  DefendStatueMgr::mCurrent->ackLeaveDefendStatue(answer.errorCode);
}

const GamePacketHandlers<hander_ack_get_towerdefense_data, hander_ack_enter_tower_room, hander_ack_leave_tower_room>
    handlers;

}  // namespace
