/*
 * Runs a level of the kings' war from the request to enter it to the awards, and passes progress
 * on to the open screens through an event. The answer to the request fills the waves and the boss,
 * preloads skeletons, enters the scene and starts the spawning passes, which count down the wave
 * records in place. The level's end clears the waves, stops the schedule and remembers the
 * outcome, which a later scheduled call sends to the server. The server's answer then decides
 * which result panel appears.
 */
#include "features/kingswar/KingsWarsMgr.h"

#include <numeric>

#include "armature/GxConnectionData.h"
#include "common/Log.h"
#include "common/Rewards.h"
#include "common/StringTokenizer.h"
#include "config/world/MonsterCfg.h"
#include "config/world/ResCfg.h"
#include "config/world/SceneCfg.h"
#include "core/CoreSide.h"
#include "core/GamePacketHandlers.h"
#include "core/World.h"
#include "core/object/Monster.h"
#include "core/object/ObjMgr.h"
#include "core/object/Scene.h"
#include "core/object/ScenePlacing.h"
#include "core/role/MainRole.h"
#include "features/copy/Copy.h"
#include "features/kingswar/KingsWarEvents.h"
#include "features/kingswar/KingsWarObjects.h"
#include "hooks/Events.h"
#include "hooks/MonsterCounter.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/battle/FightingUI.h"

namespace {

constexpr int kDefeatCount = 10;  // what the defeat panel shows of a kings' war
constexpr int kTextNotDone = 68618;

// The manager has to exist before any of the handlers below runs, as the pointer is used untested.
KingsWarsMgr& manager() { return *KingsWarsMgr::mCurrent; }

void hander_ack_kingswar_get_data(const ack_kingswar_get_data& answer) { manager().ackGetKingsWarData(answer); }

void hander_ack_kingswar_begin_battle(const ack_kingswar_begin_battle& answer) {
  manager().ackEnterKingsWarsCopy(answer);
}

void hander_ack_kingswar_battle_result(const ack_kingswar_battle_result& answer) {
  manager().ackKingswarBattleResult(answer);
}

void hander_notify_kingswar_kingscard(const notify_kingswar_kingscard& notice) {
  manager().notifyKingswarKingscard(notice);
}

const GamePacketHandlers<hander_ack_kingswar_get_data, hander_ack_kingswar_begin_battle,
                         hander_ack_kingswar_battle_result, hander_notify_kingswar_kingscard>
    handlers;

/// The open screens show the new progress and king cards.
void refreshScreens() { events::publish(KingsWarProgressChanged{}); }

}  // namespace

// Progress

void KingsWarsMgr::reqGetKingsWarData() { Tcp::send(req_kingswar_get_data()); }

// Only the first war record is read. An answer without records updates the king cards and leaves
// the war's progress as it was; a record with war 0 also sets the list to 0.
void KingsWarsMgr::ackGetKingsWarData(const ack_kingswar_get_data& answer) {
  DataReceived = true;
  KingCards = answer.kingCards;
  if (!answer.wars.empty()) {
    const obj_kingswar_info& record = answer.wars.front();
    WarId = record.warId;
    LevelListId = WarId != 0 ? record.levelListId : 0;
    LevelsTaken = record.levelsTaken;
    LastLevelIndex = record.lastLevelIndex;
  }
  refreshScreens();
}

void KingsWarsMgr::notifyKingswarKingscard(const notify_kingswar_kingscard& notice) {
  KingCards = notice.kingCards;
  refreshScreens();
}

void KingsWarsMgr::resetKingsWarsData() {
  WarId = 0;
  LevelListId = 0;
  LevelsTaken = 0;
  LastLevelIndex = 0;
}

// Entering a level

void KingsWarsMgr::reqEnterKingsWarsCopy(int warId, int levelListId) {
  // The lock is held from here until the answer arrives, which keeps a second request from going
  // out in between.
  if (!Utils::lockTcpMsg(RequestLock::KingsWarBeginBattle)) return;
  req_kingswar_begin_battle request;
  request.warId = warId;
  request.levelListId = levelListId;
  Tcp::send(request);
}

void KingsWarsMgr::ackEnterKingsWarsCopy(const ack_kingswar_begin_battle& answer) {
  // Released before the error test, so that a refused entry can be tried again.
  Utils::unLockTcpMsg(RequestLock::KingsWarBeginBattle);
  if (tipIfError(answer.errorCode)) return;
  const SceneCfgDef* scene = SceneCfg::getCfg(answer.sceneId);
  if (!scene) {
    // Without its row the level has no entry point: the player stays where they are.
    Log::error("kings' war: scene {} has no row", answer.sceneId);
    return failTip(kTextNotDone);
  }
  Waves = answer.waves;
  // The total has to be taken before the first pass, because spawning lowers the spawn counts it
  // is made from.
  calculateDelayMonsterCount();
  WaveIntervals.clear();
  // The interval in a wave is counted down to 0, so the received value is kept here to start it
  // again.
  for (const obj_kingswar_delay_monster_info& wave : Waves) WaveIntervals.push_back(wave.interval);
  Boss = answer.boss;
  ResultReported = false;
  preloadMonsterXml();

  uiMgr().removeAllLayer();
  CoreSide& game = coreSide();
  // The town is noted only when the hero leaves from one; entering from another level keeps the
  // town noted earlier.
  if (MainRole* role = World::mMainRole; role && World::mainRoleIsInTown()) {
    game.setIsFindingPath(false);
    game.setLastTownId(role->getSceneID());
  }
  game.enterScene(answer.sceneId, {static_cast<float>(scene->bornX), static_cast<float>(scene->bornY)});
  // This pass does not ask whether the game is playing; startFreshMonster does, and makes a
  // further pass of its own if so.
  createDelayMonster(0);
  startFreshMonster();
}

// Two waves of 3 monsters in 4 spawns and 2 monsters in 5 spawns give 12 + 10 = 22. The boss is
// not part of the sum.
void KingsWarsMgr::calculateDelayMonsterCount() {
  DelayMonsterCount = std::accumulate(
      Waves.begin(), Waves.end(), 0,
      [](int sum, const obj_kingswar_delay_monster_info& wave) { return sum + wave.countPerSpawn * wave.spawnCount; });
}

void KingsWarsMgr::countWaveMonsterDown() {
  --DelayMonsterCount;
  if (FightingUI* hud = FightingUI::current()) hud->showRemainingMonster(DelayMonsterCount);
}

void KingsWarsMgr::preloadMonsterXml() {
  PreloadedSkeletons.clear();  // what they name stays loaded
  for (const obj_kingswar_delay_monster_info& wave : Waves) {
    const MonsterCfgDef* row = MonsterCfg::getCfg(wave.monsterId);
    const ResCfg* resource = row ? ResCfg::getCfg(row->resID) : nullptr;
    if (!resource) continue;
    const std::string file = resource->path + ".xml";
    GxConnectionData::addSkeletonXmlData(file);
    // Waves that share a skeleton add and list its file once apiece, so the removals later match
    // the additions in number.
    PreloadedSkeletons.push_back(file);
  }
}

void KingsWarsMgr::clearPreloadMonsterXmls() {
  for (const std::string& file : PreloadedSkeletons) GxConnectionData::removeSkeletonXmlData(file);
  PreloadedSkeletons.clear();
}

// The waves

void KingsWarsMgr::createMonster(int monsterId, int x, int y) {
  MainRole* role = World::mMainRole;
  if (!role || World::getMainRoleSceneType() == SceneType::Town) return;
  const MonsterCfgDef* row = requireMonsterRow(monsterId);
  if (!row) return;
  // Counted only once the row is found, so an unknown monster does not raise the counter.
  ++Monsters::mMonsterCounter;
  auto* monster = ObjMgr::createAs<Monster>(ObjType::Monster, row->resID);
  monster->MonsterInit(monsterId);
  const engine::Point place{static_cast<float>(x), static_cast<float>(y)};
  // The monster faces the hero: one that appears to the hero's right looks left.
  monster->setOrient(place.x > role->getPositionX() ? ObjOrientation::Left : ObjOrientation::Right);
  releaseMonster(*monster, place);
}

void KingsWarsMgr::createSomeCommonMonster(int monsterId, int x, int y, int count) {
  for (int i = 0; i < count; ++i) createMonster(monsterId, x, y);
}

void KingsWarsMgr::createMonsterBoss() {
  if (Boss.monsterId != 0) createMonster(Boss.monsterId, Boss.x, Boss.y);
}

// The limit is tested before a spawn, not for each monster of it: with 20 standing, a spawn of 5
// still goes ahead and makes 25. Without a hero or a scene nothing is paused.
bool KingsWarsMgr::isPauseFreshMonster() const {
  const MainRole* role = World::mMainRole;
  const Scene* scene = role ? role->getScene() : nullptr;
  return scene && static_cast<int>(scene->getAreaObjsByType(ObjType::Monster).size()) >= kMostMonstersInArea;
}

void KingsWarsMgr::spawnWave(obj_kingswar_delay_monster_info& wave) {
  createSomeCommonMonster(wave.monsterId, wave.x, wave.y, wave.countPerSpawn);
  --wave.spawnCount;
}

// A positive delay counts down, 0 means the first spawn is due, and -1 means the interval is
// counting. With delay 2, interval 3 and 2 spawns, passes 1 and 2 bring the delay to 0, pass 3
// spawns, passes 4 to 6 bring the interval to 0, and pass 7 spawns again and removes the wave.
void KingsWarsMgr::createDelayMonster(int /*unused*/) {
  if (Waves.empty()) {
    coreSide().stopFreshKingsWarsMonster();
    return;
  }
  for (std::size_t i = 0; i < Waves.size();) {
    obj_kingswar_delay_monster_info& wave = Waves[i];
    bool spawned = false;
    if (wave.delay == 0) {
      // A full area ends the whole pass, so the waves after this one do not count down either.
      // This one stays due and is tried again at the next pass.
      if (isPauseFreshMonster()) return;
      spawnWave(wave);
      wave.delay = -1;
      spawned = true;
    } else if (wave.delay == -1) {
      if (wave.interval != 0) {
        --wave.interval;
      } else {
        if (isPauseFreshMonster()) return;
        spawnWave(wave);
        wave.interval = WaveIntervals[i];
        spawned = true;
      }
    } else {
      --wave.delay;
    }
    if (spawned && wave.spawnCount <= 0) {
      // Both vectors lose the same index, which keeps each interval beside its wave. The next wave
      // moves into this index, so the loop goes on without raising it.
      Waves.erase(Waves.begin() + static_cast<std::ptrdiff_t>(i));
      WaveIntervals.erase(WaveIntervals.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    ++i;
  }
}

void KingsWarsMgr::startFreshMonster() {
  CoreSide& game = coreSide();
  if (!game.isPlaying() || game.getKingsWarsScheduleExist()) return;
  createDelayMonster(0);
  // With the area full no schedule starts; a later call makes another pass and tests again.
  if (!Waves.empty() && !isPauseFreshMonster()) game.startFreshKingsWarsMonster();
}

void KingsWarsMgr::closeAllMortarArmyAI() {
  const MainRole* role = World::mMainRole;
  const Scene* scene = role ? role->getScene() : nullptr;
  if (!scene) return;
  for (GameObject* object : scene->getObjsByType(ObjType::MortarArmy)) {
    auto* mortar = dynamic_cast<MortarArmyObj*>(object);  // its own stop, which also ends its run
    if (mortar && !mortar->isDead()) mortar->MonsterAIStop();
  }
}

// The result

void KingsWarsMgr::reqKingswarBattleResult(bool won) {
  // An obstruction may fall as the time runs out: the level's first end holds.
  if (ResultReported) return;
  // Set before the steps below, so that a report raised by one of them returns at once.
  ResultReported = true;
  Waves.clear();
  WaveIntervals.clear();
  coreSide().stopFreshKingsWarsMonster();
  closeAllMortarArmyAI();
  const GameState end = won ? GameState::Won : GameState::Lost;
  if (World::getState() != end) World::setState(end);
  if (FightingUI* hud = FightingUI::current()) hud->closeShowCSTimer();
  uiMgr().closeCommonDialog();
  clearPreloadMonsterXmls();
  // Kept for sendKingswarBattleResult, which runs later from the schedule and has no argument for
  // the outcome.
  IsWin = won;
  coreSide().startReqKingsWarResultSchedule();
}

void KingsWarsMgr::sendKingswarBattleResult() {
  req_kingswar_battle_result request;
  request.won = IsWin ? 1 : 0;
  Tcp::send(request);
  // Asked after the result has gone out, so that the progress that comes back can include this
  // level.
  reqGetKingsWarData();
}

void KingsWarsMgr::ackKingswarBattleResult(const ack_kingswar_battle_result& answer) {
  if (answer.won == 0) return showFail("", kDefeatCount);
  std::vector<ItemGroup> items = rewardContentsOf(answer.award.awardText).items;
  MainRole* role = World::mMainRole;
  if (!role) return;
  showPass(role->getSceneID(), role->getPassTime(), role->getMaxHitStatistics(), role->getBeHitStatistics(), true,
           false);
  // The hits taken are cleared only after showPass has been given them.
  role->ResetBeHitStatistic();
  const obj_copyaward& award = answer.award;
  setPassAwards(std::move(items), RewardStruct{.exp = award.exp,
                                               .gold = award.gold,
                                               .batpoint = award.battlePoint,
                                               .consval = award.constellVal,
                                               .petexp = award.petExp});
}
