#include "uilogic/dialogs/NewConfirmDialogPerform.h"

#include "app/GameMgr.h"
#include "app/LoadingLayer.h"
#include "app/game/Game.h"
#include "core/object/Scene.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "uilogic/Huds.h"
#include "uilogic/UIMgr.h"

namespace {

/// Stops all that would go on updating while the game is torn down.
void halt(Game& game) {
  game.unscheduleUpdate();
  if (TownHud::current()) {
    // TODO(MainRole::getPet): unscheduleUpdate() of the main character's pet, if it has one.
  } else if (BattleHud* hud = BattleHud::current()) {
    hud->unscheduleUpdate();
    // TODO(MainRole): if Game::mMainRole->getScene() exists, call its unScheduleUpdateForAllObj() and game.leaveScene(scene).
  }
}

}  // namespace

void NewConfirmDialogPerform::autoUpdateDownloadBegin() {
  if (LoadingLayer* loading = LoadingLayer::ofLoadingScene()) loading->autoUpdateDownLoadBegin();
}

void NewConfirmDialogPerform::quitGame() { engine::Director::get().end(); }

void NewConfirmDialogPerform::showBrowserAndQuitGame() {
  GameMgr::showbrowser(mBrowserUrl);
  quitGame();
}

void NewConfirmDialogPerform::goToLoginUI() {
  GameMgr::closeSocket();
  uiMgr().mIsSwitchingRole = false;
  GameMgr::EndLoading();

  Game* game = Game::current();
  if (!game || engine::Director::get().getRunningScene() != GameMgr::mGameScene) {
    GameMgr::replaceScene(GameMgr::createLogin());
    return;
  }
  halt(*game);
  GameMgr::backToLoginScene();
}
