/*
 * Runs the guild's challenge of monster waves on the client. An accepted entry resets the run and
 * enters the scene, after which showStartChallengeTimer launches the first wave and starts the
 * clock. refreshLabel is one second of that clock and moves on to the next wave or fails the run,
 * while monsterWaveCleared shortens the wait or ends the run in success. Every ending sends a
 * request to leave, and the result is shown when that is answered.
 */
#include "features/guildactivity/ChallengeMgr.h"

#include <algorithm>

#include "config/pve/WaveCfg.h"
#include "config/world/SceneCfg.h"
#include "core/AudioManager.h"
#include "core/CoreSide.h"
#include "core/GamePacketHandlers.h"
#include "core/World.h"
#include "core/object/Monster.h"
#include "core/object/Scene.h"
#include "core/role/MainRole.h"
#include "engine/base/Diagnostics.h"
#include "features/dungeon/Dungeon.h"
#include "features/worldboss/WorldBoss.h"
#include "protocol/messages/Dungeon.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"

namespace {

enum ErrorCode { kEntered = 0, kLevelTooLow = 91 };
enum TextId { kTextLevelTooLow = 20007 };
/// A wave cleared early brings the next one within this many seconds.
constexpr int kSecondsAfterClear = 6;

ChallengeMgr* challenges() { return ChallengeMgr::mCurrent; }

}  // namespace

void ChallengeMgr::reqChallengeTimes() { Tcp::send(req_get_guild_train_data{}); }

void ChallengeMgr::ackChallengeTimes(int timesLeft) {
  setEnterTimes(timesLeft);
  showDungeonsUI(SceneType::Challenge);
}

// The lock drops a second tap until the answer arrives. Level and scene are kept because
// ackEnterChallenge needs them and is given only an error code.
void ChallengeMgr::reqEnterChallenge(int level, int sceneId) {
  if (!Utils::lockTcpMsg(RequestLock::EnterGuildTrainRoom)) return;
  mLevel = level;
  mSceneId = sceneId;
  req_enter_guild_train_room request;
  request.level = level;
  request.sceneId = sceneId;
  Tcp::send(request);
}

void ChallengeMgr::ackEnterChallenge(int errorCode) {
  if (errorCode == kLevelTooLow) return failTip(kTextLevelTooLow);
  if (errorCode != kEntered || !World::mMainRole || !World::mainRoleIsInTown()) return;
  const SceneCfgDef* scene = SceneCfg::getCfg(mSceneId);
  if (!scene) return engine::reportFault("scene.ini has no row {}", mSceneId);
  CoreSide& game = coreSide();
  // The town must be noted before enterScene, while the role is still in it.
  game.setLastTownId(World::mMainRole->getSceneID());
  startChallengeActivity(mLevel);
  game.enterScene(mSceneId, {static_cast<float>(scene->bornX), static_cast<float>(scene->bornY)});
  closeDungeonsUI();
}

int ChallengeMgr::waveTime(int wave) const {
  const ChallengeCfgDef* row = ChallengeCfg::getChallengeCfg(mLevel, wave);
  return row ? row->time : 0;
}

// Clears everything an earlier run left behind: a leftover mLastWaveLaunched would stop the
// clock's count from the start. All waves are loaded ahead, so none has to load during the fight.
void ChallengeMgr::startChallengeActivity(int level) {
  mPreloads.forget();
  mLevel = level;
  setWaveSum(ChallengeCfg::getWaveSumforChallengeLvl(level));
  mLastWaveLaunched = false;
  mFailedByTime = false;
  mSucceeded = false;
  setCurWave(1);
  // The first wave is announced by the first tick in the Playing state, not here, where the scene
  // has not been entered yet.
  mFirstWavePending = true;
  setLeftTime(waveTime(1));
  for (int wave = 1; wave <= getWaveSum(); ++wave) {
    if (const ChallengeCfgDef* row = ChallengeCfg::getChallengeCfg(level, wave)) mPreloads.load(row->monsters);
  }
}

void ChallengeMgr::showStartChallengeTimer() {
  monsterLaunch(getCurWave());
  mLabels.create();
  coreSide().startPerSecTimer();
}

void ChallengeMgr::monsterLaunch(int wave) {
  if (const ChallengeCfgDef* row = ChallengeCfg::getChallengeCfg(mLevel, wave)) {
    std::vector<monsterWave> coming;
    std::copy_if(row->monsters.begin(), row->monsters.end(), std::back_inserter(coming),
                 [](const monsterWave& entry) { return entry.count > 0; });
    waves::launch(coming, World::mMainRole ? World::mMainRole->getPositionX() : 0);
  }
  // This tests the current wave, not the parameter, so callers must set the current wave before
  // launching it.
  if (getCurWave() >= getWaveSum()) mLastWaveLaunched = true;
}

int ChallengeMgr::getCurMonsterNum() const {
  const Scene* scene = World::mMainRole ? World::mMainRole->getScene() : nullptr;
  if (!scene) return 0;
  const std::vector<Monster*> monsters = scene->getIsVisibleMonster();
  return static_cast<int>(
      std::count_if(monsters.begin(), monsters.end(), [](const Monster* one) { return !one->isDead(); }));
}

void ChallengeMgr::refreshLabel() {
  if (World::getState() != GameState::Playing) return;
  if (std::exchange(mFirstWavePending, false)) showWave(1);
  mLabels.setWave(getCurWave(), getWaveSum());
  if (mLastWaveLaunched) return;  // the last wave has no time
  setLeftTime(getLeftTime() - 1);
  // A wave given 2 seconds shows 1, then 0, and is judged on the third tick, at -1.
  if (getLeftTime() >= 0) return mLabels.setTime(waves::clockText(getLeftTime()));
  mLabels.setTime(waves::clockText(0));
  const ChallengeCfgDef* row = ChallengeCfg::getChallengeCfg(mLevel, getCurWave());
  // Up to failsNum living monsters are forgiven: with 3, three left pass and four fail.
  if (row && getCurMonsterNum() <= row->failsNum) {
    // The request carries the current wave, so it must go out before the number rises. Launch and
    // time then need the new number.
    reqNextWave();
    setCurWave(getCurWave() + 1);
    monsterLaunch(getCurWave());
    showWave(getCurWave());
    setLeftTime(waveTime(getCurWave()));
    return;
  }
  if (World::getState() == GameState::Lost) return;
  uiMgr().closeCommonDialog();
  mFailedByTime = true;
  challengeFail();
}

// Clearing a wave does not launch the next one but cuts the wait: 40 seconds left become 6, while
// 3 stay 3. Playing is set because refreshLabel does not count in other states.
void ChallengeMgr::monsterWaveCleared() {
  if (mLastWaveLaunched) return challengeSuccess();
  World::setState(GameState::Playing);
  setLeftTime(std::min(getLeftTime(), kSecondsAfterClear));
}

void ChallengeMgr::reqNextWave() const {
  req_guild_train_room_next_wave request;
  request.wave = getCurWave();
  Tcp::send(request);
}

void ChallengeMgr::stopClock() const { coreSide().stopPerSecTimer(); }

void ChallengeMgr::challengeSuccess() {
  // The last wave has no timed change to report it, so it is reported here.
  reqNextWave();
  AudioManager::playAudio(AudioManager::sWinAudioID);
  mSucceeded = true;
  stopClock();
  reqLeaveChallenge();
}

void ChallengeMgr::challengeFail() {
  AudioManager::playAudio(AudioManager::sLoseAudioID);
  stopClock();
  reqLeaveChallenge();
  World::setState(GameState::Lost);
}

// Ends like a failure but without the sound, and mFailedByTime stays false for the result.
void ChallengeMgr::challengeGiveUp() {
  stopClock();
  reqLeaveChallenge();
  World::setState(GameState::Lost);
}

void ChallengeMgr::reqLeaveChallenge() const { Tcp::send(req_leave_guild_train_room{}); }

void ChallengeMgr::ackLeaveChallenge(int errorCode, int first, int second) {
  if (errorCode != 0) return;
  // A run lost in wave 4 has passed 3 waves; one won in wave 10 has passed all 10.
  const int passed = mSucceeded ? getCurWave() : getCurWave() - 1;
  showChallenge(getCurWave() > 1, passed, first, second, mFailedByTime);
}

namespace {

void hander_ack_get_guild_train_data(const ack_get_guild_train_data& answer) {
  if (ChallengeMgr* manager = challenges()) manager->ackChallengeTimes(answer.timesLeft);
}

void hander_ack_enter_guild_train_room(const ack_enter_guild_train_room& answer) {
  if (ChallengeMgr* manager = challenges()) manager->ackEnterChallenge(answer.errorCode);
  // Unlocks whatever the answer was, or a refused entry would block the next attempt.
  Utils::unLockTcpMsg(RequestLock::EnterGuildTrainRoom);
}

void hander_ack_leave_guild_train_room(const ack_leave_guild_train_room& answer) {
  if (ChallengeMgr* manager = challenges())
    manager->ackLeaveChallenge(answer.errorCode, answer.firstFigure, answer.secondFigure);
}

const GamePacketHandlers<hander_ack_get_guild_train_data, hander_ack_enter_guild_train_room,
                         hander_ack_leave_guild_train_room>
    handlers;

}  // namespace
