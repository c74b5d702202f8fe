/*
 * Drives one frame of the game: it frees what was queued for removal, opens the next area if one
 * is due, advances the view, lets packets be handled, updates the scene objects and takes a step
 * of any building still queued. A scene starts in the first update that finds the state Entering,
 * and its type decides whether play begins at once, after a count-down or when a dialog ends. What
 * is queued for removal during a frame stays until the head of the next update.
 */
#include "app/GameMgr.h"
#include "app/game/Game.h"
#include "common/Clock.h"
#include "config/system/NewguidanceCfg.h"
#include "core/object/GameObject.h"
#include "core/object/ObjMgr.h"
#include "core/object/SceneManager.h"
#include "core/role/MainRole.h"
#include "engine/scene/Director.h"
#include "features/quest/Quest.h"
#include "features/worldboss/WorldBoss.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/DialogState.h"

namespace {

constexpr int kCountDownFrom = 3;

void startCopyClock() { Game::mUsedTime = Clock::now(); }

RoleQuestMgr& questBook() { return *Game::mMainRole->mRoleQuestMgr; }

/// A quest's story dialog takes the place of the count-down, which it starts when it ends.
bool showQuestDialogOnEntry(int sceneId) {
  int speaker = 0;
  int dialog = 0;
  if (!questBook().checkHasCopyQuestDialog(sceneId, RoleQuestMgr::kOnEntry, &speaker, &dialog)) return false;
  const Newguidance* anger = NewguidanceCfg::getCfgByName("anger");
  const bool tutorial = anger && anger->copyId == sceneId;
  uiMgr().showBattleDialog(speaker, dialog, tutorial ? DialogState::AngerTutorial : DialogState::StartFight);
  return true;
}

void startWithCountDown() {
  uiMgr().showReady(kCountDownFrom);
  startCopyClock();
}

/// Of a copy with several floors only the first has a count-down.
void startFloor(bool& isFirst) {
  // Reads and clears the flag in one go. The first floor counts down and starts the clock; a later
  // one goes straight to Playing and leaves the clock as it is.
  if (std::exchange(isFirst, false)) {
    startWithCountDown();
  } else {
    Game::setState(GameState::Playing);
  }
}

}  // namespace

void Game::update(float dt) {
  deleteMarkedObjs();
  deletePreDeleteObj();
  if (sIsReadyToNextArea) {
    nextArea();
    sIsReadyToNextArea = false;
  }

  const SceneType type = getMainRoleSceneType();
  if (mState == GameState::Entering) startScene(type);
  switch (type) {
    case SceneType::CatcherGiftCopy: break;
    case SceneType::KingsWarBreakingOut: updateBreakingOutCopy(dt); break;
    case SceneType::KingsWarSiege: updateSiegeModeCopyView(dt); break;
    default: updateView(dt);
  }

  // sCurrent is compared first, so once a handler has replaced this game no member of it is read.
  // processPacket receives the test itself, not its result, because a handler may begin a scene
  // change partway.
  const auto mayHandle = [this] {
    return sCurrent == this && !GameMgr::mIsLoading && !mIsSwitchingScene && !engine::Director::get().isChangingScene();
  };
  if (mayHandle()) Tcp::processPacket(mayHandle);
  if (sCurrent != this || !mMainRole) return;  // a handler has ended this game
  SceneManager::updateAll(dt);

  // The loading screen opens in the first update after enterScene asked for the switch. Building
  // then goes one step per frame until finishLoading clears mIsStartLogingSchedule.
  if (mIsSwitchingScene) {
    if (!GameMgr::mIsLoading) GameMgr::BeginLoading("enter scene", LoadingType::SceneSwitch, mCreationSteps);
    if (mIsStartLogingSchedule) createSingleObjData();
  }
  updateLinkStateReq();
  updateLinkStateRespond();
  updateRequestLocks();
  if (mainRoleIsInTown()) createSingleCityObjData();
}

void Game::startScene(SceneType type) {
  mState = GameState::Starting;
  switch (type) {
    case SceneType::Town:
      mState = GameState::Playing;
      if (getIsFindingPath()) questBook().questFindPath(questBook().mPathQuestId);
      break;
    case SceneType::NormalCopy:
      if (!showQuestDialogOnEntry(mMainRole->getSceneID())) startWithCountDown();
      break;
    case SceneType::Dungeon:
    case SceneType::FriendDungeon:
    case SceneType::PetDungeon: startFloor(mIsFirstInDungeon); break;
    case SceneType::VientianeTower: startFloor(mIsFirstInVientianeTower); break;
    case SceneType::Newbie: break;  // its guide hands over the controls
    case SceneType::GuildTreasureFight:
    case SceneType::DailyPvp:
      mState = GameState::Playing;
      startCopyClock();
      break;
    case SceneType::WorldBoss:
      startCopyClock();
      WorldBossMgr::mCurrent->clientReady();
      break;
    default: startWithCountDown();
  }
}

void Game::addMarkDeleteObj(GameObject* object) {
  if (object && object->mIsMarkedDelete) mMarkedObjects.emplace_back(object);
}

void Game::deleteMarkedObjs() {
  // The list is emptied before the loop, so an object marked while another is being removed lands
  // in a fresh list and waits for the next call.
  for (GameObject* object : std::exchange(mMarkedObjects, {})) ObjMgr::remove(object);
}

void Game::addPreDeleteObj(Graph* node) { mPreDeleteNodes.emplace_back(node); }

void Game::deletePreDeleteObj() {
  for (Graph* node : std::exchange(mPreDeleteNodes, {})) {
    if (node) node->removeFromParent();
  }
}
